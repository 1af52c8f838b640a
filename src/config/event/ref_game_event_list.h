#pragma once
/// The random event table: the adventure events that a run can present, and the draw of one
/// that the current chapter has unlocked. What an event's choices do belongs to the fight.
#include <span>
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace game {

struct GameEventData {
    /// The panel kinds: `Type` − 1 picks the fight's panel.
    static constexpr int kChoiceType = 1;
    static constexpr int kShopType = 2;

    int ID = 0;
    int Type = 0;
    /// 0: drawn in any chapter; above 0: drawn from that chapter on; below 0: never drawn,
    /// reached only by its id.
    int UnLockChapter = 0;
    std::string IconName;
    /// Action lists of choices 1 to 3, "Kind|value|extra;…"; empty leaves the choice out.
    std::string EventItem1;
    std::string EventItem2;
    std::string EventItem3;
    std::string Title;
    std::string TitleEnglish;
    std::string Desc;
    std::string DescEnglish;
    std::string Choice1;
    std::string Choice1English;
    std::string Choice1Desc;
    std::string Choice1DescEnglish;
    std::string Choice2;
    std::string Choice2English;
    std::string Choice2Desc;
    std::string Choice2DescEnglish;
    std::string Choice3;
    std::string Choice3English;
    std::string Choice3Desc;
    std::string Choice3DescEnglish;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("Type", Type)("UnLockChapter", UnLockChapter)("IconName", IconName);
        v("EventItem1", EventItem1)("EventItem2", EventItem2)("EventItem3", EventItem3);
        v("Title", Title)("TitleEnglish", TitleEnglish)("Desc", Desc)("DescEnglish", DescEnglish);
        v("Choice1", Choice1)("Choice1English", Choice1English)("Choice1Desc", Choice1Desc);
        v("Choice1DescEnglish", Choice1DescEnglish);
        v("Choice2", Choice2)("Choice2English", Choice2English)("Choice2Desc", Choice2Desc);
        v("Choice2DescEnglish", Choice2DescEnglish);
        v("Choice3", Choice3)("Choice3English", Choice3English)("Choice3Desc", Choice3Desc);
        v("Choice3DescEnglish", Choice3DescEnglish);
    }

    /// The texts in the saved interface language: the English columns only for "English",
    /// the Chinese ones for every other value. With arguments the text is filled with them
    /// ("{0}" takes the first); without, it comes back as written, braces and all.
    using TextArgs = std::span<const engine::FormatArg>;
    std::string GetTitle(TextArgs args = {}) const;
    std::string GetDesc(TextArgs args = {}) const;
    std::string GetChoice1(TextArgs args = {}) const;
    std::string GetChoice2(TextArgs args = {}) const;
    std::string GetChoice3(TextArgs args = {}) const;
    std::string GetChoice1Desc(TextArgs args = {}) const;
    std::string GetChoice2Desc(TextArgs args = {}) const;
    std::string GetChoice3Desc(TextArgs args = {}) const;
    /// Choice `n` (1 to 3) and its result text; empty for any other `n`.
    std::string GetChoice(int n, TextArgs args = {}) const;
    std::string GetChoiceDesc(int n, TextArgs args = {}) const;
    /// The action list of choice `n` (1 to 3); empty for any other `n`.
    const std::string& EventItem(int n) const;

    /// The number of an action kind given by its name or number, as the action lists write it;
    /// -1 for anything else.
    static int ActionKind(std::string_view kind);

    /// Whether a draw in `chapter` may give this event.
    bool UnlockedIn(int chapter) const {
        return UnLockChapter == 0 || (UnLockChapter > 0 && UnLockChapter <= chapter);
    }
};

class RefGameEventList : public BaseRefDataSingleton<RefGameEventList, GameEventData> {
public:
    std::string_view AssetPath() const override { return "GameEvent"; }

    const GameEventData* Get(int ID) const;
    /// The id of an event drawn uniformly among those unlocked in `chapter`; 0 when none is.
    int Random(int chapter) const;

    void CheckRows(TableCheck& check) override;
};

}  // namespace game

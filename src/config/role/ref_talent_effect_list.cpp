/*
 * Chooses a talent's texts by the current language, fills in the value it has at a level, and
 * tests the rows against what this and the level table need. GetDescriptionByLevel computes the
 * value and hands it to GetDescription, which picks the text and formats it. CheckRows notes each
 * fault in the TableCheck and carries on, so one run covers the whole table.
 */
#include "config/role/ref_talent_effect_list.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "config/level/ref_level_list.h"
#include "config/text/system_language.h"

namespace game {

namespace {

constexpr int kFirstKind = static_cast<int>(TalentEffectType::HpMax);
constexpr int kLastKind = static_cast<int>(TalentEffectType::HeroExpAdd);
constexpr int kHighestQuality = 5;

// A description must take the value as {0}, and nothing beyond it.
void CheckDescription(TableCheck& check, size_t row, const std::string& key, std::string_view field,
                      const std::string& text) {
    // An empty text stops here, or the missing placeholder would be reported as a second fault of
    // the same cell.
    if (text.empty()) {
        check.Fault(row, key, field, "is empty");
        return;
    }
    // The search leaves out the closing brace, so a placeholder with a format after the number
    // counts as well.
    if (text.find("{0") == std::string::npos) check.Fault(row, key, field, "does not show the value {0}");
    // The sample has a fraction because Upgarde is a float and can lead to such values. It is the
    // only argument, so a text that asks for {1} fails here.
    check.Cell(row, key, field, [&] { engine::Format(text, 1.5f); });
}

}  // namespace

const std::string& TalentEffectData::GetName() const {
    return Language::ReadsEnglish(SystemLanguage.Get()) ? Title_enUS : Title;
}

std::string TalentEffectData::GetDescription(std::span<const engine::FormatArg> args) const {
    const std::string& text = Language::ReadsEnglish(SystemLanguage.Get()) ? Description_enUS : Description;
    return engine::FormatList(text, args);
}

std::string TalentEffectData::GetDescriptionByLevel(int level) const {
    // BaseValue already holds level 1, so growth counts from there: BaseValue 10 and Upgarde 2.5
    // give 10 + 2.5 × 2 = 15 at level 3.
    const float value = static_cast<float>(BaseValue) + Upgarde * static_cast<float>(level - 1);
    const std::array<engine::FormatArg, 1> args{engine::FormatArg(value)};
    return GetDescription(args);
}

void RefTalentEffectList::CheckRows(TableCheck& check) {
    RefLevelList& levels = RefLevelList::Instance();
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const TalentEffectData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        // The result is not used: a repeated row still has its other fields checked.
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        if (row.ID < kFirstKind || row.ID > kLastKind)
            check.Fault(i, key, "ID", fmt::format("is no talent kind ({} to {})", kFirstKind, kLastKind));
        if (row.Quality < 1 || row.Quality > kHighestQuality)
            check.Fault(i, key, "Quality", fmt::format("is outside 1 to {}", kHighestQuality));
        if (row.Cost <= 0) check.Fault(i, key, "Cost", "must be above 0, or upgrades cost nothing");
        // A level beyond the last one belongs to a chapter still to come: the talent waits for it.
        if (row.UnlockLv > 0 && row.UnlockLv <= levels.LastLevel() && !levels.Get(row.UnlockLv))
            check.Fault(i, key, "UnlockLv",
                        fmt::format("names no level {}: a talent unlocks on a level of RefData/Level, or on "
                                    "one beyond the last for the chapters to come",
                                    row.UnlockLv));
        if (row.Title.empty()) check.Fault(i, key, "Title", "is empty, so Chinese players see no name");
        if (row.Title_enUS.empty())
            check.Fault(i, key, "Title_enUS", "is empty, so English players see no name");
        if (row.Icon.empty()) check.Fault(i, key, "Icon", "is empty");
        CheckDescription(check, i, key, "Description", row.Description);
        CheckDescription(check, i, key, "Description_enUS", row.Description_enUS);
    }
}

}  // namespace game

#pragma once
/// The endless page, a page of the lobby pager: five entries, Monday's fire to Friday's challenge
/// without element, each at the best stage reached on it, with a fight button that starts its
/// endless run; above them the runs left today and the VIP level that would raise them.
///
/// An entry plays on its own weekday and at weekends; on other days its cover lies over it and
/// takes the presses (the press itself does not look at the day). The first run of a day is
/// free, the others need a rewarded video; the counts refill on the first look at a later day,
/// also while the page stays up, through its one-second tick. Endless runs cost no energy.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class Timer;
struct EndlessConfigData;

/// One entry of the page; its parts are children named like its fields.
class WndChallengeItem : public engine::Component {
public:
    static constexpr int kFightText = 2038;
    static constexpr int kLockedText = 2039;
    static constexpr int kNoneLeftText = 2017;

    /// The entry's row of the endless table; null when the table has none for it.
    const EndlessConfigData* data = nullptr;
    engine::Ref<engine::Label> TxtLvlName;
    engine::Ref<engine::Label> TxtDayDesc;
    engine::Ref<engine::Label> TxtLanguageFight;
    engine::Ref<engine::GameObject> Btn_Fight;
    /// Covers the entry on the days it cannot be played.
    engine::Ref<engine::GameObject> UnUseMask;

    /// The entry view on `entry`, added when missing, with its parts found by name.
    static WndChallengeItem& AttachTo(engine::GameObject& entry);
    void FindParts();

    /// Shows the row (or an empty entry for none), covers the entry when today does not play it
    /// and binds the fight button.
    void Init(const EndlessConfigData* row);
    /// The fight button: spends one of the day's runs (the free one, or one behind a video)
    /// and starts the run. Ignored while a run is being launched or played.
    void OnClickEndless(engine::GameObject* go);
    /// Starts the entry's run without spending anything; the lobby tutorial's endless guide.
    void OnClickFreeEndless();
    /// The name, weekday text and button label in the saved language.
    void RefreshText();

protected:
    void OnDestroy() override;

private:
    void StartRun();
    void OnVideoPaid();

    bool listening_ = false;
};

class WndChallengeMono : public BaseMono {
public:
    static constexpr size_t kEntries = 5;

    engine::Ref<engine::GameObject> BgRoot;
    engine::Ref<engine::GameObject> ContentRoot;
    engine::Ref<engine::Label> TxtEndlessLv;
    engine::Ref<engine::Label> TxtEndlessVipDes;
    /// Monday's fire, ice, water, thunder and Friday's without element, in that order.
    std::array<engine::Ref<WndChallengeItem>, kEntries> ChallengeItems;

    /// The entry's node name in the layout: "ChallengeItem0" to "ChallengeItem4".
    static constexpr std::string_view kEntryPrefix = "ChallengeItem";

    /// Shown as a pager page, the page's window opens.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndChallenge : public BaseWndSingleton<WndChallenge, WndChallengeMono> {
public:
    static constexpr int kCountText = 2101;
    static constexpr int kVipText = 2255;
    static constexpr std::string_view kTickFlag = "SecTick";

    /// The page's one-second tick; one at a time, ended with the view it writes to.
    std::shared_ptr<Timer> timer;

    using BaseWndSingleton::OnInit;
    void OnInit(WndChallengeMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    /// The daily refill: on a later day than the latest endless start the runs are full again
    /// and the count text shows it; with `force` the count text is written in any case.
    void CheckEndLessCounter(bool force);
    /// The count text and the VIP hint.
    void SetEndlessInfo();
    /// The texts again in the saved language.
    void RefreshLocalText();
    /// The one-second tick: the refill check once endless runs are unlocked.
    void SecTick();

    /// The level id from which endless runs are allowed.
    static int UnlockLevel();

private:
    void Bind();
    void StartTick();
    void StopTick();
};

}  // namespace game

#pragma once
/// The lobby tutorial. `CheckStep` is the lobby's first-screen decision: a player who has not
/// finished the fight tutorial goes straight into the tutorial run; a saved run is offered back;
/// otherwise the next due lobby guide opens.
///
/// A guide is a short chain of highlights on a layer above the lobby: each lifts a live copy of
/// the button to press onto the layer, with a glow, a bobbing hand and a text box, and a press
/// on the copy calls the owning window directly and leads on. The highlights' looks are rows of
/// `tutorial::kSteps`; the presses and waits are here.
///
/// The tutorial step `HandGuideLevel` is shared with the fight tutorial (0 to 5, 6 when the
/// tutorial run ends); the lobby chain moves it 6 → 8 → 9 → 10 → 11 (7 is never written). The
/// properties below are read afresh from the save on every call.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/prefs.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/lobby/tutorial_steps.h"

namespace engine {
class Tween;
}

namespace game {

class Timer;

class WndToutorialMono : public BaseMono {
public:
    // The layer lies over the lobby; the windows under it stay shown.
    WndToutorialMono() { isALLWnd = false; }

    /// The pointing hand.
    engine::Ref<engine::RectTransform> rectPoint;
    /// A step marker, hidden at every binding and never shown again; its label is not written.
    engine::Ref<engine::RectTransform> rectStep;
    engine::Ref<engine::Label> txtStep;
    /// The text box.
    engine::Ref<engine::GameObject> newWndRoot;
    engine::Ref<engine::Label> txtWndTitle;
    engine::Ref<engine::Label> txtWndDes;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndToutorial : public BaseWndSingleton<WndToutorial, WndToutorialMono> {
public:
    enum class GuideType : int {
        UpgradeWeapon = 0,
        OpenChest = 1,
        UseNewEqiup = 2,
        LearnTalent = 3,
        UseNewRelic = 4,
        LearnTrial = 5,
        FirstEndlessBattle = 6,
        UseExtraWeapon = 7,
    };

    static constexpr int FristWeaponId = 20001;
    static constexpr int FristArmorId = 31004;
    static constexpr float Smooth_Time = 0.3f;
    static constexpr int Step_LearnTalent = 7;
    static constexpr int Step_OpenChest = 8;
    static constexpr int Step_UseEquip = 9;
    static constexpr int Step_EquipUpgrade = 10;
    static constexpr int Step_RelicUse = 11;
    static constexpr std::string_view AddRelicOnceKey = "PrefKey_AddRelicOnceKey";
    static constexpr std::string_view FirstEndlessKey = "PrefKey_FirstEndlessGuideKey";
    /// 1 once the relic guide gave its free relic.
    static constexpr Pref<int> AddRelicOnce{AddRelicOnceKey, 0};
    /// 1 once the first-endless guide started its run.
    static constexpr Pref<int> FirstEndlessGuide{FirstEndlessKey, 0};

    /// The flag of the 0.3 s timer between a tab and the step on its page.
    static constexpr std::string_view kGuideTimer = "guide";
    /// A chooser's list is looked at this often, and given up on after `kListWaitLimitMs`:
    /// the chooser and the layer close and the chain moves on without the highlight.
    static constexpr int kListPollMs = 100;
    static constexpr int kListWaitLimitMs = 3000;
    static constexpr int kRelicListDelayMs = 200;
    /// The hand bobs this far and back, in this time.
    static constexpr engine::Vec2 kHandMove{0, 10};
    static constexpr float kHandSeconds = 0.5f;

    /// The hand's running looping tween, or none.
    engine::Ref<engine::Tween> tweener;
    /// The hand offset that the tween applied at its last update.
    engine::Vec2 diffMove{};

    /// The fight tutorial is not over yet (step below 6).
    static bool FristLogin();
    static bool CombatGuideOver();
    static bool ChestIsUnLock();
    static bool GetNewEquip();
    static bool GetUpgradeWpon();
    static bool GetNewRelic();
    static bool FirstEndlessBattle();
    static bool LearnTalent();
    static bool LearnTrial();
    /// The pager shows page 1, the VIP level is above 1 and the extra-weapon guide is not done.
    static bool UseExtraWeapon();

    /// Decides what the lobby does now (see the file comment). A hero who died while a revive
    /// video was pending (`DieWaitForAds` 1) loses the saved run, and the decision starts again.
    static void CheckStep();
    /// The guide that `CheckStep` opens now, in its order, or none.
    static std::optional<GuideType> DueGuide();

    /// Opens the layer and starts the guide; `LearnTrial` starts none.
    void Open(GuideType type);

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndToutorialMono* view) override;
    void OnClose() override;

    // The highlight helpers.
    /// A copy of `target` that follows it, under `parent` (the layer when null); null without a
    /// target.
    engine::Transform* CreateGuideButton(engine::Transform* target, engine::Transform* parent = nullptr);
    /// Shows the hand at `target` plus `offset`, bobbing by `move` in `duration` s, following it.
    void CreateGuideHandAni(engine::Transform* target, engine::Vec2 offset, engine::Vec2 move,
                            float duration);
    void OpenNewWindow(int titleNum, int desNum, float wndPos);
    void CloseNewWindow();
    /// The equipment tab with description `descLanguageId`; `action` follows 0.3 s after the
    /// press.
    void OpenNewEquip(int descLanguageId, std::function<void()> action);

    // Steps that the chain reaches on its own (named for the lab and the tests).
    void ClickReplaceWponBtn();
    void WaittingEquipList();
    void WaittingRelicList();
    /// Waits for the feed upgrade's bar to end before the close step.
    void WaittingFeed();
    // The guides' steps after their tabs, in the order the chain meets them.
    void ChestStep();
    void WeaponSlotStep(bool newEquip);
    void ChooseWeaponStep();
    void FastPutStep();
    void UpgradeStep();
    void CloseUpgradeStep();
    void RelicSlotStep();
    void ChooseRelicStep();
    void EndlessEntryStep();
    void TalentRowStep();
    void ExtraWeaponStep();

    /// The copy of the step now on screen, or null between steps.
    engine::GameObject* CurrentCopy() const { return current_.TryGet(); }
    /// What a press on the current copy reaches: the copy or its named part.
    engine::GameObject* CurrentPress() const { return press_.TryGet(); }
    /// The hand's offset from what it follows, as the last highlight set it.
    engine::Vec2 HandOffsetNow() const { return handOffset_; }
    /// Every copy made since the layer was bound; used ones stay, hidden.
    const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return copies_; }

private:
    /// What a highlight lifts and where its press goes.
    struct Lift {
        engine::Transform* target = nullptr;
        /// The size the copy takes, when the step sets one (the slot's, a tab's height).
        std::optional<engine::Vec2> size;
        /// The named part of the copy that takes the press, and the one that carries the glow
        /// (the copy itself when empty).
        std::string_view pressPart;
        std::string_view glowPart;
        /// The copy is a slot cell or a card: a tap anywhere on it, its buttons too, reaches the
        /// press.
        bool wholeCell = false;
        /// The named part of the copy that the hand points at (the copy itself when empty).
        std::string_view handPart;
        /// The box height when the row leaves it to the step.
        std::optional<float> boxY;
    };
    /// The one highlight routine: box, copy, glow and hand by the row; the press runs `press`
    /// once. Null (and the layer closed) when there is nothing to lift.
    engine::GameObject* Highlight(const tutorial::StepRow& row, const Lift& lift,
                                  std::function<void()> press);
    /// The first step of the guides that begin at a pager tab.
    void TabStep(const tutorial::StepRow& row, std::string_view key, std::function<void()> next);
    /// Runs `next` after the tab's slide, on the "guide" timer.
    void After(float seconds, std::function<void()> next);
    void AfterMs(int ms, std::function<void()> next);
    void StopTimers();
    void StopHand();
    /// The hand at what it follows, plus its offset and the bob.
    void PlaceHand();
    void HidePress();
    void Report(std::string_view guideId);
    void StartGuide(GuideType type);
    /// The chain at an upgrade-panel button that is not shown: on to the relic.
    void SkipToRelic();

    /// A chooser stayed empty: close it and the layer, and move the chain on to `nextLevel`.
    void GiveUpWait(bool relic, int nextLevel);

    engine::Ref<engine::Transform> handTarget_;
    engine::Vec2 handOffset_{};
    /// An upright hand below its copy never points from beyond the copy's lower edge: a step's
    /// offset that reaches past it is shortened until the fingertip meets the edge.
    bool handUpToEdge_ = false;
    engine::Ref<engine::GameObject> current_;
    engine::Ref<engine::GameObject> press_;
    std::vector<engine::Ref<engine::GameObject>> copies_;
    std::shared_ptr<Timer> guideTimer_;
    TimerSystem::TimerHandle waitTimer_;
    int waitedMs_ = 0;
    /// Each highlight's number; a press of an older one is stale.
    int serial_ = 0;
};

}  // namespace game

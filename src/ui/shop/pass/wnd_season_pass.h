#pragma once
/// The season pass window: a task tab with the special task and the season tasks, whose claims
/// pay season points, and a reward tab with one row per season level, each with a free reward
/// and one on the second track, paid once the track is unlocked (`WndSeasonPassUnlock`, 300
/// diamonds). Above them the level with its points bar and the time left in the season; below
/// the reward list a tip points at the next milestone row out of sight.
///
/// Progress, claims and saving belong to the season model (`MgrSeasonPass`): the window reads
/// it, calls its claim operations and follows its events while open. Rows are made the first
/// time a list is filled, one per frame, and reused by index from then on; a new binding
/// drops them with the view they lived in.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class UiImage;
}  // namespace engine

namespace game {

class Timer;
class WndItemRewardMono;
struct SeasonPassData;

/// One season level: the second-track reward, the free reward and the level badge.
class WndItemSPRewardMono : public engine::Component {
public:
    static constexpr int kFreeTitleText = 2124;
    static constexpr int kSecondTitleText = 2125;
    static constexpr int kLockedTip = 2126;
    static constexpr int kNotReachedTip = 2109;

    /// The row's level record; null until filled.
    const SeasonPassData* Data = nullptr;

    engine::Ref<engine::GameObject> goPurchase;
    engine::Ref<WndItemRewardMono> itemPurchase;
    engine::Ref<engine::Label> txtPurchaseTitle;
    engine::Ref<engine::GameObject> goLockPurchase, goRecvPurchase, goRedPointPurchase;
    engine::Ref<engine::GameObject> goFree;
    engine::Ref<WndItemRewardMono> itemFree;
    engine::Ref<engine::Label> txtFreeTitle;
    engine::Ref<engine::GameObject> goRecvFree, goRedPointFree;
    engine::Ref<engine::UiImage> imgLevel;
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::GameObject> goSplit, goRecvTip, goFx;

    /// The row view on `row`, added when missing, with its parts found and its buttons bound.
    static WndItemSPRewardMono& AttachTo(engine::GameObject& row);

    bool IsPurchaseRecved() const;
    bool IsFreeRecved() const;

    /// Shows level record `data` at row `index` of the table.
    void SetData(const SeasonPassData& data, int index);
    void PurchaseReward1OnClick(engine::GameObject* go = nullptr);
    void FreeRewardOnClick(engine::GameObject* go = nullptr);

private:
    void FindParts();
    void Refill();

    int index_ = 0;
};

/// One task row; the special task's row is also the template of the others.
class WndItemSPTaskMono : public engine::Component {
public:
    static constexpr int kRewardCaptionText = 2119;
    static constexpr int kClaimedText = 2120;
    static constexpr int kClaimableText = 2121;
    static constexpr int kRunningText = 2122;

    engine::Ref<engine::UiImage> imgBg;
    engine::Ref<engine::Label> txtName, txtDesc;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Label> txtProgress;
    engine::Ref<engine::GameObject> goGet, goMask;
    engine::Ref<engine::Label> txtRewardCaption, txtPoints, txtState;
    engine::Ref<engine::GameObject> goRecved;
    engine::Ref<engine::Label> txtRecved;
    engine::Ref<engine::GameObject> goGetTip;
    /// The task that the claim button claims; 0 when none.
    int taskId = 0;

    static WndItemSPTaskMono& AttachTo(engine::GameObject& row);

    /// Shows a task of the season model: (id, count, status 0 running / 1 claimable / 2 claimed).
    void SetData(int id, int64_t num, int status);
    void RecvOnClick(engine::GameObject* go = nullptr);

private:
    void FindParts();
};

class WndSeasonPassMono : public BaseMono {
public:
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtClose;
    engine::Ref<engine::GameObject> goPurchase;
    engine::Ref<engine::Label> txtPassName;
    engine::Ref<engine::GameObject> goPurchaseTip;
    engine::Ref<engine::Label> txtPurchaseTip;
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Label> txtPointsCaption;
    engine::Ref<engine::Slider> sliderExp;
    engine::Ref<engine::Label> txtExp, txtLevel;
    engine::Ref<engine::Toggle> toggleTask, toggleReward;
    engine::Ref<engine::Label> txtTaskTab, txtRewardTab;
    engine::Ref<engine::GameObject> goRedPoint;
    engine::Ref<engine::ScrollRect> scrollTask;
    engine::Ref<engine::GameObject> wndItemSPTaskMono;
    engine::Ref<engine::ScrollRect> scrollReward;
    engine::Ref<engine::GameObject> wndItemSPRewardMono1, wndItemSPRewardMono2;
    engine::Ref<engine::GameObject> goRewardTip;
    engine::Ref<WndItemRewardMono> tipReward;
    engine::Ref<engine::Label> txtRewardTip;
    engine::Ref<engine::GameObject> goRewardFx, tranFlyTo, goUnlockFx;

    /// Shown as a pager page: the window opens and its lists pass side drags to the pager.
    void OpenAsMdiWnd() override;

    /// Fills rows one per frame on this view; `fill(i)` fills row i.
    void StartFill(bool task, int count);
    void StopFills();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    engine::Routine FillRows(bool task, int count);

    engine::Ref<engine::RoutineState> taskFill_, rewardFill_;
};

class WndSeasonPass : public BaseWndSingleton<WndSeasonPass, WndSeasonPassMono> {
public:
    static constexpr int kTitleText = 2110;
    static constexpr int kPassNameText = 2111;
    static constexpr int kUnlockEntryText = 2112;
    static constexpr int kCountdownText = 2113;
    static constexpr int kPointsCaptionText = 2116;
    static constexpr int kTaskTabText = 2117;
    static constexpr int kRewardTabText = 2118;
    static constexpr int kCloseText = 2044;
    static constexpr int kTipText = 2123;
    static constexpr std::string_view kTimerFlag = "SeasonCountdown";
    /// Seconds before the level bar starts to move, while the claimed points fly.
    static constexpr float flyDuration = 0.3f;
    static constexpr float kBarSeconds = 1.0f;
    static constexpr float kTipSeconds = 0.5f;
    static constexpr float kUnlockFxSeconds = 10.0f;

    std::shared_ptr<Timer> timer;
    bool hasInit = false;
    bool hasTaskLoaded = false;
    bool hasRewardLoaded = false;
    std::vector<WndItemSPTaskMono*> taskLst;
    /// Reward rows from row 1 on.
    std::vector<WndItemSPRewardMono*> rewardLst;
    std::vector<int> lstTip;
    int currentTip = 0;
    engine::Ref<engine::CanvasGroup> cgReward, cgTask;

    using BaseWndSingleton::OnInit;
    void OnInit(WndSeasonPassMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

    void RefreshLocalText();
    void RefreshSeasonInfo();
    void RefreshSeasonReward();
    void RefreshSeasonState();
    void RefreshUnlockState();
    void PlayUnlockAni();
    void SeasonCountdown();
    void UpdateSeasonLevelSlider(int oldPoints, int newPoints, int oldLevel, int newLevel);
    void ToggleOnValueChanged(bool on);
    void GridRewardOnValueChanged(engine::Vec2 position = {});
    void RefreshRewardTip(int level);
    void RewardTipOnClick(engine::GameObject* go = nullptr);
    void PurchaseOnClick(engine::GameObject* go = nullptr);
    void PlayTaskRewardAni(engine::Vec3 start);

    /// Row `index` of a list, made when missing; null without a view.
    WndItemSPTaskMono* TaskRow(int index);
    WndItemSPRewardMono* RewardRow(int index);
    /// Fills row `index` of a list from the model or the table.
    void FillTaskRow(int index);
    void FillRewardRow(int index);
    /// A one-per-frame fill finished.
    void TaskLoaded();
    void RewardLoaded();

    /// Scrolls `list` so that `cell` comes to the middle (or, with `toTop`, to the top).
    static void MoveToItem(engine::ScrollRect& list, engine::RectTransform& cell, float time, bool toTop);
    /// The centre of `rect` in the local space of `frame`.
    static engine::Vec2 GetWorldPointInWidget(engine::RectTransform& frame, engine::RectTransform& rect);

private:
    void Bind();
    void StopTimer();
    void SetSeasonLevel();
    void FillData_Task();
    void FillData_Reward();
    void OnClickClose(engine::GameObject* go);
    void OnRedDot(std::string_view count);
    void OnLevelSlider(std::vector<int> values);
    void SetBar(int points, int need, int level);
};

}  // namespace game

#pragma once
/// The daily task window: the day's six tasks, each claimed for its diamonds and 20 stars or,
/// after a rewarded video, three times both; and the star bar with three chests that open once
/// a day when enough stars are collected. The star state belongs to one calendar day and
/// starts afresh on the first opening of a later day.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "profile/links/task_links.h"
#include "profile/tasks/daily_task_data.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/shop/tasks/task_rules.h"

namespace game {

class Timer;

/// One task row; its parts are children named like its fields.
class WndItemDailyTaskMono : public engine::Component {
public:
    using SeasonTask = DailyTaskData::SeasonTask;

    static constexpr int kTripleCaption = 2213;
    static constexpr int kClaimedText = 2120;
    static constexpr int kRewardCaption = 2119;
    static constexpr int kClaimableText = 2121;
    static constexpr int kRunningText = 2122;

    engine::Ref<engine::UiImage> imgBg;
    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::UiImage> imgProgress;
    engine::Ref<engine::Label> txtProgress;
    engine::Ref<engine::GameObject> goGet;
    engine::Ref<engine::GameObject> goMask;
    engine::Ref<engine::Label> txtReward;
    engine::Ref<engine::Label> txtNumber;
    engine::Ref<engine::Label> txtState;
    engine::Ref<engine::GameObject> goGetTip;
    engine::Ref<engine::GameObject> goRecved;
    engine::Ref<engine::Label> txtRecved;
    engine::Ref<engine::Label> txtStarNum;
    engine::Ref<engine::Toggle> toggleTriple;
    engine::Ref<engine::Label> txtToggle;
    engine::Ref<engine::GameObject> tripleGet;
    engine::Ref<engine::GameObject> tripleMask;
    engine::Ref<engine::GameObject> tripleRedPoint;
    engine::Ref<engine::Label> txtTripleNumber;
    engine::Ref<engine::Label> txtTriple;

    int taskId = 0;
    /// The row's task, as the model held it at the last fill.
    SeasonTask seasonTask;
    int starNum = task_rules::kStarsPerClaim;
    /// Whether the rewards line shows the tripled amounts. Off at first, so that a row opens
    /// with what its plain claim pays; the tripled amount stands on the video button.
    bool tripleIsOn = false;

    /// Finds the parts by name, binds the buttons and the toggle, and hides the ready hint.
    void FindParts();
    void SetData(const SeasonTask& task);

    /// The plain claim.
    void RecvOnClick(engine::GameObject* go);
    /// The claim three times over after a rewarded video.
    void RecvOnClickTriple(engine::GameObject* go);
    void RecvToggle(bool on);

protected:
    void OnDestroy() override;

private:
    /// The row's task record; null when the task has none.
    const TaskData* Record() const;
    int Diamonds() const;

    bool found_ = false;
};

class WndDailyTaskMono : public BaseMono {
public:
    WndDailyTaskMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    /// The list's content, holding the template row.
    engine::Ref<engine::GameObject> rectContent;
    engine::Ref<engine::Label> txtTaskState;
    engine::Ref<engine::GameObject> btnDayBonus;
    engine::Ref<engine::Label> txtDayBonus;
    engine::Ref<engine::GameObject> goDayBonusRecved;
    engine::Ref<engine::Label> txtDayBonusRecved;
    engine::Ref<engine::Label> txtStarTotal;
    std::array<engine::Ref<engine::GameObject>, task_rules::kChests> btnBonus;
    std::array<engine::Ref<engine::GameObject>, task_rules::kChests> goBonusFx;
    std::array<engine::Ref<engine::GameObject>, task_rules::kChests> goBonusOpened;
    engine::Ref<engine::UiImage> imgStarFill;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndDailyTask : public BaseWndSingleton<WndDailyTask, WndDailyTaskMono>, public DailyTaskWindow {
public:
    static constexpr int kTitleText = 2207;
    static constexpr int kStatusText = 2208;
    static constexpr int kDayBonusText = 1014;
    static constexpr int kDayBonusRecvedText = 1021;
    /// Wall-clock delay of the list's refresh after a tripled claim.
    static constexpr float kTripleRefreshDelay = 0.2f;

    /// The six rows, index = task position; created on the first opening after a binding.
    std::vector<WndItemDailyTaskMono*> itemTasks;
    std::array<int, task_rules::kChests> starLevelNum = task_rules::kStarThresholds;
    /// Opens a chest window; the lobby's chest window unless a test records the openings.
    std::function<void(int type, int count, int level)> openChest;

    WndDailyTask();

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndDailyTaskMono* view) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    bool BonusCanRecv() override;
    void RefreshTaskUI();
    void RefreshBonus();
    void Bonus_1_OnClick(engine::GameObject* go);
    void Bonus_2_OnClick(engine::GameObject* go);
    void Bonus_3_OnClick(engine::GameObject* go);

    /// The day's stars and chests as saved.
    static task_rules::StarDay SavedDay();
    /// Adds stars to the day's count and the VIP task points.
    static void AddStars(int stars);
    /// The list's refresh after a tripled claim, one at a time.
    void RefreshLater();

private:
    void Bind();
    void OpenBonus(int k);
    void OnClickClose(engine::GameObject* go);

    std::shared_ptr<Timer> refreshTimer_;
};

}  // namespace game

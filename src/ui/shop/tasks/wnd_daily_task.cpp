/*
 * Fills the daily task rows and the star bar from the task model and the saved star state, and
 * turns taps into claims. A tap goes from a row to DailyTaskData, which must accept the claim
 * before stars and diamonds are paid; then RefreshBonus repaints the bar and a RefreshDailyTask
 * broadcast repaints the list. Stars and chest flags live in the save, so rows add stars through
 * the static AddStars and the window reads them back with SavedDay. Bind has to run for a view
 * before OnOpen, which starts a new day's stars and creates the rows.
 */
#include "ui/shop/tasks/wnd_daily_task.h"

#include <map>
#include <string>

#include "config/task/ref_task_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/lobby_sections.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kDiamond = "钻石";
// These two labels split the diamond reports: kMethod carries the plain amount, kAdsMethod the
// part added by the video. They are sent as data, so changing the text changes what is reported.
constexpr std::string_view kMethod = "每日任务获取";
constexpr std::string_view kAdsMethod = "每日任务广告额外获取";
constexpr std::string_view kRefreshFlag = "DailyTaskRefresh";
constexpr std::string_view kRowName = "itemTask_";

// Index k stands for chest k + 1. A saved value of 1 means the chest was opened today; OnOpen puts
// all three back to 0 on a new date.
const std::array<const Pref<int>*, task_rules::kChests> kChestFlags = {
    &Save::DailyTaskBonus_1, &Save::DailyTaskBonus_2, &Save::DailyTaskBonus_3};

void ReportDiamonds(std::string_view method, int count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kDiamond, method, count);
}

}  // namespace

// --- A row ------------------------------------------------------------------------------------

void WndItemDailyTaskMono::FindParts() {
    // SetData calls this on every fill, so the flag limits the name search and the button binding
    // to the first one.
    if (found_) return;
    found_ = true;
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "imgBg", imgBg);
    Find(root, "txtName", txtName);
    Find(root, "txtDesc", txtDesc);
    Find(root, "imgProgress", imgProgress);
    Find(root, "txtProgress", txtProgress);
    Find(root, "goGet", goGet);
    Find(root, "goMask", goMask);
    Find(root, "txtReward", txtReward);
    Find(root, "txtNumber", txtNumber);
    Find(root, "txtState", txtState);
    Find(root, "goGetTip", goGetTip);
    Find(root, "goRecved", goRecved);
    Find(root, "txtRecved", txtRecved);
    Find(root, "txtStarNum", txtStarNum);
    engine::GameObject* toggleObject = passive_parts::FindObject(root, "toggleTriple");
    toggleTriple =
        engine::Ref<engine::Toggle>(toggleObject ? toggleObject->GetComponent<engine::Toggle>() : nullptr);
    Find(root, "txtToggle", txtToggle);
    Find(root, "tripleGet", tripleGet);
    Find(root, "tripleMask", tripleMask);
    Find(root, "tripleRedPoint", tripleRedPoint);
    Find(root, "txtTripleNumber", txtTripleNumber);
    Find(root, "txtTriple", txtTriple);
    // Hidden until SetData knows whether the task is claimable.
    SetObjActive(goGetTip, false);
    SetButtonClick(goGet.TryGet(), VoidDelegate::Bind<&WndItemDailyTaskMono::RecvOnClick>(*this));
    SetButtonClick(tripleGet.TryGet(), VoidDelegate::Bind<&WndItemDailyTaskMono::RecvOnClickTriple>(*this));
    if (engine::Toggle* toggle = toggleTriple.TryGet()) {
        // Each row its own mark: a reference written in the template would point into the template.
        if (engine::Transform* check = toggle->Transform().Find("Box/Check"))
            toggle->Checkmark = engine::Ref<engine::GameObject>(&check->GameObject());
        // Removing this row's handler before adding it keeps one subscription, so one flip of the
        // toggle runs RecvToggle once.
        toggle->onValueChanged.RemoveTarget(this);
        toggle->onValueChanged.Add(
            engine::Delegate<void(bool)>::Bind<&WndItemDailyTaskMono::RecvToggle>(*this));
    }
}

void WndItemDailyTaskMono::OnDestroy() {
    // The toggle's event holds a delegate bound to this row; it has to go before the row does, or
    // a later change would call into a destroyed object.
    if (engine::Toggle* toggle = toggleTriple.TryGet()) toggle->onValueChanged.RemoveTarget(this);
}

// Prefers the record already loaded into the row's task copy and falls back to the table by
// taskId. The result can still be null, which the claim handlers treat as nothing to claim.
const TaskData* WndItemDailyTaskMono::Record() const {
    if (const TaskData* data = seasonTask.Data()) return data;
    return RefTaskList::Instance().Get(taskId);
}

// Gives 0 both for a missing record and for a reward text that holds no diamonds, so such a task
// can still be claimed for its stars.
int WndItemDailyTaskMono::Diamonds() const {
    const TaskData* data = Record();
    return data ? task_rules::RewardDiamonds(data->Rewards).value_or(0) : 0;
}

// Copies the task into the row, so the row shows a snapshot until the next fill. seasonTask and
// taskId have to be set before RecvToggle runs further down, because it finds the reward through
// Record.
void WndItemDailyTaskMono::SetData(const SeasonTask& task) {
    FindParts();
    seasonTask = task;
    taskId = task.Id;
    if (seasonTask.IsNull()) seasonTask.LoadData();
    const TaskData* data = seasonTask.Data();
    SetText(txtName, data ? data->GetName() : std::string());
    SetText(txtDesc, data ? data->GetDesc() : std::string());
    const int target = data ? data->Num() : 0;
    SetText(txtProgress, std::to_string(seasonTask.Num) + "/" + std::to_string(target));
    if (engine::UiImage* bar = imgProgress.TryGet()) bar->SetFillAmount(seasonTask.GetCompletePercent());
    // Set without notification because RecvToggle is called directly just below; a notifying
    // setter would not fire when the mark is unchanged, and the amounts of a new task would stay
    // unwritten.
    if (engine::Toggle* toggle = toggleTriple.TryGet()) toggle->SetIsOnWithoutNotify(tripleIsOn);
    // The amounts follow the toggle's mark: plain amounts beside a ticked "Show video reward" would
    // contradict it, and the mark starts off, so the line says what the plain claim pays.
    RecvToggle(tripleIsOn);
    if (const std::optional<int> diamonds = data ? task_rules::RewardDiamonds(data->Rewards) : std::nullopt) {
        // The video button shows the tripled amount whatever the toggle says: a reward of 10
        // diamonds reads 30 here.
        SetText(txtTripleNumber, std::to_string(task_rules::kTripleMultiple * *diamonds));
        SetText(txtTriple.TryGet(), kTripleCaption);
    }
    // Status 2 is claimed, 1 is claimable, and other values count as still running. A claimed row
    // hides both claim buttons and leaves early, since the parts below belong to unclaimed rows.
    if (seasonTask.Status == 2) {
        SetObjActive(goRecved, true);
        SetText(txtRecved.TryGet(), kClaimedText);
        SetObjActive(goGetTip, false);
        SetObjActive(goGet, false);
        SetObjActive(tripleGet, false);
        return;
    }
    SetObjActive(goRecved, false);
    SetText(txtReward.TryGet(), kRewardCaption);
    const bool claimable = seasonTask.Status == 1;
    SetObjActive(goGetTip, claimable);
    SetText(txtState.TryGet(), claimable ? kClaimableText : kRunningText);
    // The masks cover both claim buttons while the task runs. The buttons themselves are switched
    // on again below because an earlier fill may have hidden them for a claimed task.
    SetObjActive(goMask, !claimable);
    SetObjActive(tripleMask, !claimable);
    SetObjActive(tripleRedPoint, claimable);
    SetObjActive(goGet, true);
    SetObjActive(tripleGet, true);
}

// Pays one share of the reward. Stars are added before RefreshBonus, which reads the saved count,
// and the broadcast comes last so that the list is refilled from the model after the claim.
void WndItemDailyTaskMono::RecvOnClick(engine::GameObject* /*go*/) {
    if (!DailyTaskData::Instance().CanGetTaskReward(taskId) || !Record()) return;
    const int diamonds = Diamonds();
    ReportDiamonds(kMethod, diamonds);
    // The claim is saved before anything is paid, so a second tap finds it claimed.
    if (!DailyTaskData::Instance().GetTaskReward(taskId)) return;
    WndDailyTask::AddStars(task_rules::kStarsPerClaim);
    CommonFunction::ProcessingPlayerCT(diamonds, true);
    WndDailyTask::Instance().RefreshBonus();
    Messenger::Broadcast(MessengerEvent::RefreshDailyTask);
}

// Starts the video and leaves the payment to its callback. The task id and the diamond amount are
// read now and captured by value, and the callback claims by that id before it pays.
void WndItemDailyTaskMono::RecvOnClickTriple(engine::GameObject* /*go*/) {
    if (!DailyTaskData::Instance().CanGetTaskReward(taskId) || !Record()) return;
    const int id = taskId;
    const int diamonds = Diamonds();
    ReportDiamonds(kMethod, diamonds);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The row may be gone or show another task when the video ends: the claim keeps its own.
    ads->ShowRewardVideo(ADType::Ads_DailyTask_Triple, Callback<>::From([id, diamonds] {
                             if (!DailyTaskData::Instance().GetTaskReward(id)) return;
                             WndDailyTask::AddStars(task_rules::kTripleMultiple * task_rules::kStarsPerClaim);
                             CommonFunction::ProcessingPlayerCT(task_rules::kTripleMultiple * diamonds, true);
                             WndDailyTask& window = WndDailyTask::Instance();
                             window.RefreshBonus();
                             window.RefreshLater();
                             // Reports just what the video added: for 10 diamonds the callback
                             // pays 30 and reports 20 here, the plain 10 being reported under
                             // kMethod.
                             ReportDiamonds(kAdsMethod, (task_rules::kTripleMultiple - 1) * diamonds);
                         }));
}

// Changes the displayed amounts and nothing else; what a claim pays depends on which button is
// pressed. With 20 stars and 10 diamonds, on shows 60 and x30, off shows 20 and x10. A reward
// without diamonds is shown as its raw text, the same in both positions.
void WndItemDailyTaskMono::RecvToggle(bool on) {
    tripleIsOn = on;
    const int multiple = on ? task_rules::kTripleMultiple : 1;
    SetText(txtStarNum, std::to_string(multiple * task_rules::kStarsPerClaim));
    const TaskData* data = Record();
    const std::string rewards = data ? data->Rewards : std::string();
    if (const std::optional<int> diamonds = task_rules::RewardDiamonds(rewards))
        SetText(txtNumber, "x" + std::to_string(multiple * *diamonds));
    else
        SetText(txtNumber, rewards);
}

// --- The window -------------------------------------------------------------------------------

void WndDailyTaskMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
// The macro passes the field's own name as the node name, so renaming a field also changes the
// node it is looked up by.
#define KEEP(field) Keep(name, object, #field, field)
    if (KEEP(btnClose) || KEEP(objCloseBg) || KEEP(txtTitle) || KEEP(rectContent) || KEEP(txtTaskState) ||
        KEEP(btnDayBonus) || KEEP(txtDayBonus) || KEEP(goDayBonusRecved) || KEEP(txtDayBonusRecved) ||
        KEEP(txtStarTotal) || KEEP(imgStarFill))
        return;
#undef KEEP
    // Node names count from 1 while the arrays count from 0: btnBonus_1 goes into btnBonus[0].
    for (size_t k = 0; k < task_rules::kChests; ++k) {
        const std::string n = std::to_string(k + 1);
        if (Keep(name, object, "btnBonus_" + n, btnBonus[k]) ||
            Keep(name, object, "goBonusFx_" + n, goBonusFx[k]) ||
            Keep(name, object, "goBonusOpened_" + n, goBonusOpened[k]))
            return;
    }
}

WndDailyTask::WndDailyTask() : openChest(ShowChestCustom) {}

void WndDailyTask::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndDailyTask::OnInit(WndDailyTaskMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndDailyTask::Bind() {
    // The rows and the pending refresh belonged to the view of an earlier binding.
    itemTasks.clear();
    // A refresh still pending from a tripled claim is cancelled along with the old rows.
    if (refreshTimer_) Timer::DelTimer(refreshTimer_);
    refreshTimer_ = nullptr;
    WndDailyTaskMono* view = mono.TryGet();
    if (!view) {
        // Without a view the link is cut, so that code asking through TaskLinks does not reach a
        // window that shows nothing.
        TaskLinks::Current().dailyTaskWindow.Disconnect();
        return;
    }
    TaskLinks::Current().dailyTaskWindow.Connect(*this);
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndDailyTask::OnClickClose>(*this));
    using D = VoidDelegate;
    // The order of the handlers is the order of the chests, since index k is paired with
    // btnBonus[k].
    const std::array<D, task_rules::kChests> handlers = {D::Bind<&WndDailyTask::Bonus_1_OnClick>(*this),
                                                         D::Bind<&WndDailyTask::Bonus_2_OnClick>(*this),
                                                         D::Bind<&WndDailyTask::Bonus_3_OnClick>(*this)};
    for (size_t k = 0; k < task_rules::kChests; ++k) SetButtonClick(view->btnBonus[k].TryGet(), handlers[k]);
}

void WndDailyTask::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndDailyTask::OnOpen() {
    BaseWndSingleton::OnOpen();
    const int today = CommonFunction::GetDateTime(MgrNewMain::Now());
    // Any other date resets the state, an earlier one included. This has to come before
    // RefreshBonus, or the bar would show the previous day's stars and chests.
    if (Save::DailyTaskRecardDay.Get() != today) {
        Save::DailyTaskRecardDay.Set(today);
        for (const Pref<int>* flag : kChestFlags) flag->Set(0);
        Save::DailyTaskBonus_StarNum.Set(0);
    }
    RefreshBonus();
    WndDailyTaskMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    // Rows are created once per binding and kept over later openings; Bind empties itemTasks to
    // have them made again for a new view.
    if (itemTasks.empty() && view->rectContent) {
        std::vector<WndItemDailyTaskMono*> pool;
        for (int i = 0; i < task_rules::kTasksPerDay; ++i) {
            WndItemDailyTaskMono* row = CommonFunction::GetNewItem(pool, i, view->rectContent->Transform());
            if (!row) continue;
            // Named by position, so that each row can be told apart.
            row->GameObject().SetName(std::string(kRowName) + std::to_string(i));
            itemTasks.push_back(row);
        }
    }
    RefreshTaskUI();
}

void WndDailyTask::AddListener() {
    Messenger::AddListener(MessengerEvent::RefreshDailyTask,
                           Callback<>::Bind<&WndDailyTask::RefreshTaskUI>(*this));
}

// Binds the same method and object as AddListener, so that the removal names the listener that was
// added.
void WndDailyTask::RemoveListener() {
    Messenger::RemoveListener(MessengerEvent::RefreshDailyTask,
                              Callback<>::Bind<&WndDailyTask::RefreshTaskUI>(*this));
}

// Builds a fresh copy from the save on each call, so callers see stars and flags written a moment
// before.
task_rules::StarDay WndDailyTask::SavedDay() {
    task_rules::StarDay day;
    day.stars = Save::DailyTaskBonus_StarNum.Get();
    for (size_t k = 0; k < task_rules::kChests; ++k) day.opened[k] = kChestFlags[k]->Get() == 1;
    return day;
}

// Writes the save and draws nothing; callers follow it with RefreshBonus. The VIP total grows by
// the same number but is not touched by the daily reset in OnOpen.
void WndDailyTask::AddStars(int stars) {
    Save::DailyTaskBonus_StarNum.Set(Save::DailyTaskBonus_StarNum.Get() + stars);
    Save::VIP_TaskTotalNum.Set(Save::VIP_TaskTotalNum.Get() + stars);
}

bool WndDailyTask::BonusCanRecv() { return task_rules::BonusCanRecv(SavedDay()); }

void WndDailyTask::RefreshTaskUI() {
    WndDailyTaskMono* view = mono.TryGet();
    if (!view) return;
    DailyTaskData& model = DailyTaskData::Instance();
    // Stops at the shorter of the two lists, so a model with fewer tasks than rows leaves the
    // remaining rows as they were.
    for (size_t i = 0; i < itemTasks.size() && i < model.Data.size(); ++i)
        if (itemTasks[i]) itemTasks[i]->SetData(model.Data[i]);
    SetText(view->txtTaskState.TryGet(), kStatusText, model.Count, task_rules::kTasksPerDay);
    const bool allClaimed = model.Count >= task_rules::kTasksPerDay;
    // A collected day bonus swaps the button for its mark. Otherwise the button stays visible,
    // gray until model.Count reaches the day's number of tasks.
    if (model.Recved) {
        SetObjActive(view->btnDayBonus, false);
        SetObjActive(view->goDayBonusRecved, true);
        SetText(view->txtDayBonusRecved.TryGet(), kDayBonusRecvedText);
        return;
    }
    SetObjActive(view->btnDayBonus, true);
    SetObjActive(view->goDayBonusRecved, false);
    SetText(view->txtDayBonus.TryGet(), kDayBonusText);
    CommonFunction::SetGray(view->btnDayBonus.TryGet(), !allClaimed, true);
}

void WndDailyTask::RefreshBonus() {
    WndDailyTaskMono* view = mono.TryGet();
    if (!view) return;
    const task_rules::StarDay day = SavedDay();
    // Three looks per chest: half transparent and deaf to taps below its threshold, opaque with
    // the effect once reached, and replaced by the opened mark after opening.
    for (size_t k = 0; k < task_rules::kChests; ++k) {
        const bool reached = task_rules::Reached(day, static_cast<int>(k));
        engine::GameObject* chest = view->btnBonus[k].TryGet();
        if (engine::UiImage* image = chest ? chest->GetComponent<engine::UiImage>() : nullptr) {
            image->SetColor({1, 1, 1, reached ? 1.0f : 0.5f});
            image->SetRaycastTarget(reached);
        }
        SetObjActive(chest, !day.opened[k]);
        SetObjActive(view->goBonusFx[k], reached && !day.opened[k]);
        SetObjActive(view->goBonusOpened[k], day.opened[k]);
    }
    if (engine::UiImage* fill = view->imgStarFill.TryGet())
        fill->SetFillAmount(task_rules::StarFill(day.stars));
    SetText(view->txtStarTotal, std::to_string(day.stars));
}

void WndDailyTask::Bonus_1_OnClick(engine::GameObject* /*go*/) { OpenBonus(0); }
void WndDailyTask::Bonus_2_OnClick(engine::GameObject* /*go*/) { OpenBonus(1); }
void WndDailyTask::Bonus_3_OnClick(engine::GameObject* /*go*/) { OpenBonus(2); }

// Takes the chest index from 0 to 2. The rule is checked against the save again at the tap, and
// the flag is written before the chest window opens, so a repeated call finds the chest already
// opened.
void WndDailyTask::OpenBonus(int k) {
    if (!task_rules::CanOpenChest(SavedDay(), k)) return;
    const auto i = static_cast<size_t>(k);
    kChestFlags[i]->Set(1);
    const task_rules::ChestOpening chest = task_rules::kChestOpenings[i];
    if (openChest) openChest(chest.type, chest.count, chest.level);
    RefreshBonus();
    Messenger::Broadcast(MessengerEvent::RefreshDailyTask);
}

// Restarts the wait if one is pending: two tripled claims within 0.2 seconds end in one refresh,
// 0.2 seconds after the second. The callback captures nothing, so it does not depend on this
// window's view.
void WndDailyTask::RefreshLater() {
    if (refreshTimer_) Timer::DelTimer(refreshTimer_);
    refreshTimer_ = Timer::AddTimer(kTripleRefreshDelay, kRefreshFlag, false, true);
    refreshTimer_->OnCompleted(
        Callback<>::From([] { Messenger::Broadcast(MessengerEvent::RefreshDailyTask); }));
}

}  // namespace game

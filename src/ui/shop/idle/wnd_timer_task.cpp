/*
 * Runs the timed tasks: each saved entry holds an end time, and what the player sees is worked out
 * from it and the clock. WndTimerTask picks the tasks, fills the rows and updates them every
 * second; a row or its badge starts and claims a task through SaveEntryStarted and
 * SaveEntryClaimed. In both, lastTime above zero means running, zero means ready and below zero
 * means not started. Ready tasks are listed through UpdateTaskState for the red dot, while a
 * running one makes the row's zombie dance. The level must be known before the rows are filled,
 * because their lock depends on the chapter.
 */
#include "ui/shop/idle/wnd_timer_task.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/ui/graphic.h"
#include "foundation/core/random_tool.h"
#include "foundation/decor/material_animators.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/fx/ui_model_renderer.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/time_tasks.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/rewards/wnd_reward_info.h"
#include "ui/framework/text_components.h"
#include "ui/framework/ui_cache.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/idle/idle_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kCoinType = "金币";
constexpr std::string_view kDanceMethod = "僵尸跳舞获取";
constexpr std::string_view kDanceAdsMethod = "僵尸跳舞广告额外获取";
constexpr int kSecondsPerHour = 3600;

void ReportCoins(std::string_view method, int64_t count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kCoinType, method, count);
}

// Reads the digits at the start of the text and stops at the first other character, so "12_5"
// gives 12. Text without a leading number, or with one too large for int, gives 0.
int FirstNumber(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The progress bar's fill: a bar node with a "Fill" image.
void SetBar(const engine::Ref<engine::GameObject>& bar, float value) {
    // A missing bar, fill node or image leaves the screen as it is; the value is held between 0
    // and 1.
    engine::GameObject* node = bar.TryGet();
    if (!node) return;
    if (engine::GameObject* fill = passive_parts::FindObject(node->Transform(), "Fill"))
        if (auto* image = fill->GetComponent<engine::UiImage>())
            image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// Splits a list such as "101|102" into 101 and 102. Empty parts are skipped, so "101||102" gives
// the same two ids and an empty text gives none.
std::vector<int> RewardIds(std::string_view rewards) {
    std::vector<int> ids;
    while (!rewards.empty()) {
        const size_t bar = rewards.find('|');
        const std::string_view part = rewards.substr(0, bar);
        if (!part.empty()) ids.push_back(FirstNumber(part));
        if (bar == std::string_view::npos) break;
        rewards.remove_prefix(bar + 1);
    }
    return ids;
}

/// The countdown in the player's language: hours only from an hour, minutes from a minute.
std::string CountdownText(int left) {
    // A negative hours or minutes part means that it is left out of the text; the seconds are
    // written in any case.
    const idle_rules::CountdownParts parts = idle_rules::SplitCountdown(left);
    RefLanguageList& texts = RefLanguageList::Instance();
    std::string text;
    if (parts.hours >= 0) text += texts.GetNewLanguage(WndItemTimerTaskMono::kHoursText, parts.hours);
    if (parts.minutes >= 0) text += texts.GetNewLanguage(WndItemTimerTaskMono::kMinutesText, parts.minutes);
    text += texts.GetNewLanguage(WndItemTimerTaskMono::kSecondsText, parts.seconds);
    return text;
}

/// Two digits, as the badge's clock writes each number.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Stores the moment the task ends, not the moment it began: started at 1000 with a duration of
// 3600, Time is 4600. The countdown therefore goes on while the page is closed.
void SaveEntryStarted(int id, int64_t now, int duration) {
    if (TimeTasks::Info* entry = Save::PlayerTimeTasks().Get(id)) {
        entry->Cooling = false;
        entry->Time = now + duration;
    }
    Save::SavePlayerTimeTasks();
}

void SaveEntryClaimed(int id) {
    if (TimeTasks::Info* entry = Save::PlayerTimeTasks().Get(id)) {
        // Number goes down first, so that CheckCooling sees the entry after the claim. The Time of
        // 0 clears the old end time, which would otherwise still read as a finished task.
        entry->Number -= 1;
        entry->Cooling = entry->CheckCooling();
        entry->Time = 0;
    }
    Save::SavePlayerTimeTasks();
}

}  // namespace

// --- The zombie -------------------------------------------------------------------------------

const std::vector<TaskModelCtrl::Config> TaskModelCtrl::Datas = {
    {"Model/Zombie3", 4.2f, 1.0f, -1.2f},         {"Model/Zombie4", 4.2f, 1.0f, -1.2f},
    {"Model/Zombie_BangQiu", 3.6f, 1.0f, -1.0f},  {"Model/Zombie_Boomer", 3.6f, 1.0f, -1.0f},
    {"Model/Zombie_Jorvek_1", 4.4f, 1.0f, -1.2f},
};

// Places outside the table take its nearest end: with five entries, place 7 uses the last and -1
// the first.
void TaskModelCtrl::SetPos(int pos) {
    Data = Datas[static_cast<size_t>(std::clamp(pos, 0, static_cast<int>(Datas.size()) - 1))];
}

void TaskModelCtrl::SetState(int state) {
    // Without an animator the state is not even stored; RefreshState of the row keeps it in that
    // case. A repeated state returns here as well, so the per-second updates do not restart the
    // clip.
    if (state == State || !Animator) return;
    State = state;
    // State 2 dances and state 1 stands idle. These are the model's own numbers and differ from
    // those of the badge, where 1 is running and 2 is ready.
    if (state == 2) PlayDance();
    if (state == 1) Stop();
}

void TaskModelCtrl::PlayDance() { Play("Dance" + std::to_string(RandomTool::Range(1, 4))); }
void TaskModelCtrl::Stop() { Play("Zombie Idle"); }
void TaskModelCtrl::PlayRun() { Play("RugbyPlayer_Run"); }
void TaskModelCtrl::PlayEnter() { Play("Zombie_jumpDown2"); }

void TaskModelCtrl::Play(std::string_view clip) {
    if (engine::Animator* animator = Animator.TryGet()) animator->Play(clip);
}

// --- The badge --------------------------------------------------------------------------------

void WndItemTimerTaskState::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "goState", goState);
    Find(root, "txtState", txtState);
    Find(root, "slider", slider);
    Find(root, "goRecvTip", goRecvTip);
    Find(root, "btnRecvTask", btnRecvTask);
    Find(root, "txtRecvTask", txtRecvTask);
    Find(root, "btnRecvReward", btnRecvReward);
    Find(root, "txtRecvReward", txtRecvReward);
    SetButtonClick(btnRecvTask.TryGet(), VoidDelegate::Bind<&WndItemTimerTaskState::RecvTaskOnClick>(*this));
    SetButtonClick(btnRecvReward.TryGet(),
                   VoidDelegate::Bind<&WndItemTimerTaskState::RecvRewardOnClick>(*this));
}

// As in the row's methods, dt is the present time from MgrNewMain::Now and not a difference
// between two times.
void WndItemTimerTaskState::SetData(const TaskData* data, int64_t dt) {
    Data = data;
    Refresh(dt);
}

void WndItemTimerTaskState::RefreshLocalText() {
    SetText(txtRecvTask.TryGet(), kStartText);
    SetText(txtRecvReward.TryGet(), kClaimText);
}

void WndItemTimerTaskState::Refresh(int64_t dt) {
    RefreshLocalText();
    // Without a task or a saved entry there is nothing to count, so the bar and the text are
    // cleared and RefreshState is not run.
    const TimeTasks::Info* entry = Data ? Save::PlayerTimeTasks().Get(Data->Id) : nullptr;
    if (!entry) {
        lastTime = 0;
        SetObjActive(slider, false);
        SetText(txtState, "");
        return;
    }
    isCooling = entry->Cooling;
    lastTime = idle_rules::SecondsLeft(entry->Time, dt);
    RefreshState();
}

// Turns the sign of lastTime into the badge's states: 1 running, 2 ready to claim, 3 not started.
// With 90 seconds left it is 1, at exactly 0 it is 2 and at -1 it is 3.
int WndItemTimerTaskState::State() const {
    if (lastTime > 0) return 1;
    if (lastTime == 0) return 2;
    return 3;
}

void WndItemTimerTaskState::RefreshState() {
    SetObjActive(goRecvTip, false);
    switch (State()) {
        case 1:
            SetObjActive(slider, true);
            SetObjActive(btnRecvTask, false);
            SetObjActive(btnRecvReward, false);
            // Writes the clock and bar at once; false keeps this drawing from using up a second.
            Countdown(false);
            break;
        case 3:
            SetText(txtState, "");
            SetObjActive(slider, false);
            SetObjActive(btnRecvTask, true);
            SetObjActive(btnRecvReward, false);
            break;
        default:
            SetObjActive(slider, true);
            SetBar(slider, 1);
            SetObjActive(btnRecvTask, false);
            SetObjActive(btnRecvReward, true);
            SetText(txtState.TryGet(), kReadyText);
            // May be reached many times for one ready task; UpdateTaskState ignores an id that it
            // already holds.
            if (Data) WndTimerTask::Instance().UpdateTaskState(true, Data->Id);
            break;
    }
}

void WndItemTimerTaskState::Countdown(bool count) {
    if (lastTime <= 0 || !Data) return;
    std::string text;
    // The hours appear only from a full hour: 3725 seconds gives 01:02:05, while 125 seconds gives
    // 02:05.
    if (lastTime >= 3600) text += TwoDigits(lastTime / 3600) + ":";
    text += TwoDigits((lastTime % 3600) / 60) + ":" + TwoDigits(lastTime % 60);
    SetText(txtState, text);
    SetBar(slider, idle_rules::Elapsed(Data->Num(), lastTime));
    // Only a counting call takes a second off, after the old value has been drawn. Refresh later
    // replaces the result with the time worked out from the saved entry.
    if (count) --lastTime;
}

void WndItemTimerTaskState::RecvTaskOnClick(engine::GameObject* /*go*/) {
    // Starting is allowed only from the not-started state, so a second tap cannot push the end
    // time of a running task further out.
    if (!Data || State() != 3) return;
    const int64_t now = MgrNewMain::Now();
    SaveEntryStarted(Data->Id, now, Data->Num());
    // The same now is used for saving and for drawing, so the clock starts at the full duration.
    Refresh(now);
}

void WndItemTimerTaskState::RecvRewardOnClick(engine::GameObject* /*go*/) {
    if (!Data || State() != 2) return;
    const int id = Data->Id;
    // The badge pays once each, without the popup and its multiple. The amounts come from the
    // shared reward table, which the rows rewrite in SetRewardData.
    for (int rewardId : RewardIds(Data->Rewards))
        CommonFunction::AddNewReward(RefRewardList::Instance().Get(rewardId), 1);
    // Once the entry is saved as claimed, the id leaves the red-dot list, and the refresh then
    // draws the badge from the new entry.
    SaveEntryClaimed(id);
    WndTimerTask::Instance().UpdateTaskState(false, id);
    Refresh(MgrNewMain::Now());
}

// --- A row ------------------------------------------------------------------------------------

void WndItemTimerTaskMono::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "txtName", txtName);
    Find(root, "txtDesc", txtDesc);
    Find(root, "txtReward", txtReward);
    Find(root, "transGrid", transGrid);
    Find(root, "goState", goState);
    Find(root, "txtState", txtState);
    Find(root, "slider", slider);
    Find(root, "txtCountdown", txtCountdown);
    Find(root, "btnRecvTask", btnRecvTask);
    Find(root, "txtRecvTask", txtRecvTask);
    Find(root, "btnRecvReward", btnRecvReward);
    Find(root, "txtRecvReward", txtRecvReward);
    Find(root, "txtChapterOpen", txtChapterOpen);
    Find(root, "goRenderTexture", goRenderTexture);
    Find(root, "goFx", goFx);
    // Emptied first, so that a row without the effect does not keep a reference found earlier.
    motion = {};
    if (engine::GameObject* fx = goFx.TryGet())
        if (auto* uv = fx->GetComponentInChildren<EasyUVAnimation>(true))
            motion = engine::Ref<EasyUVAnimation>(uv);
    // The cells of a copied row are the copy's own.
    lstReward.clear();
    SetButtonClick(btnRecvTask.TryGet(), VoidDelegate::Bind<&WndItemTimerTaskMono::RecvTaskOnClick>(*this));
    // The method has two overloads, and the cast picks the one for a tap, not the one that takes
    // the popup's multiple.
    SetButtonClick(btnRecvReward.TryGet(),
                   VoidDelegate::Bind<static_cast<void (WndItemTimerTaskMono::*)(engine::GameObject*)>(
                       &WndItemTimerTaskMono::RecvRewardOnClick)>(*this));
}

void WndItemTimerTaskMono::SetData(const TaskData* data, int64_t dt) {
    Data = data;
    // The amounts grow with the hours that TaskHours makes of the task's Value. Refresh runs even
    // without a task and then hides the controls.
    if (data) SetRewardData(data->Rewards, idle_rules::TaskHours(data->Value));
    Refresh(dt);
}

void WndItemTimerTaskMono::SetModel(int pos) {
    engine::GameObject* target = goRenderTexture.TryGet();
    if (!target) return;
    // The renderer is made once for a row and used again on later openings.
    if (!modelRenderer) {
        if (UIModelRenderer* renderer = UIModelRenderer::Create(*target, 600, 400, 1, false))
            modelRenderer = engine::Ref<UIModelRenderer>(renderer);
    }
    // The place must be set before the request below: it names the model to load, and OnModel
    // reads its size and offset from the same Data.
    modelCtrl.SetPos(pos);
    // The model may arrive after the row has gone, so the callback holds a reference it can test
    // instead of a bare this.
    const engine::Ref<WndItemTimerTaskMono> self(this);
    MgrModel::Instance().GetModelObj(modelCtrl.Data.Name,
                                     Callback<UiModelItem&>::From([self](UiModelItem& item) {
                                         if (!self || !item.obj) return;
                                         self->OnModel(item.obj->Instantiate());
                                     }));
}

void WndItemTimerTaskMono::OnModel(const engine::Ref<engine::GameObject>& model) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    // Either can be missing by now, and then the model's fields stay untouched.
    if (!renderer || !model) return;
    modelCtrl.Model = model;
    const TaskModelCtrl::Config& config = modelCtrl.Data;
    renderer->SetModel(model.TryGet(), config.Height, config.Scale, config.OffsetY, 5);
    // Cleared so that a model without an animator does not leave the previous model's in use.
    modelCtrl.Animator = {};
    if (auto* animator = model->GetComponentInChildren<engine::Animator>(true))
        modelCtrl.Animator = engine::Ref<engine::Animator>(animator);
    // The state reached before the model came is played now.
    const int wanted = std::max(modelCtrl.State, 1);
    // SetState ignores a state that is already stored, so the stored one is set to 0 first. If the
    // row was already running, wanted is 2 and the dance starts now; with nothing stored it is 1,
    // the idle clip.
    modelCtrl.State = 0;
    modelCtrl.SetState(wanted);
}

void WndItemTimerTaskMono::SetRewardData(const std::string& rewards, int hours) {
    engine::GameObject* grid = transGrid.TryGet();
    if (!grid) return;
    RefRewardList& table = RefRewardList::Instance();
    const std::vector<int> ids = RewardIds(rewards);
    // The cells are gathered only once for a row; later calls reuse the list, and GetNewItem is
    // asked for each place in it.
    if (lstReward.empty()) {
        // Every cell of the grid is a reward cell; the layout's first is the template.
        std::vector<engine::GameObject*> cells;
        for (engine::Transform* child : grid->Transform().Children()) cells.push_back(&child->GameObject());
        for (engine::GameObject* cell : cells) lstReward.push_back(&WndItemRewardMono::AttachTo(*cell));
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        WndItemRewardMono* cell =
            CommonFunction::GetNewItem(lstReward, static_cast<int>(i), grid->Transform());
        RewardData* record = table.Get(ids[i]);
        // An id that the table does not know is passed over, and the other rewards are still
        // shown.
        if (!cell || !record) continue;
        cell->FindParts();
        cell->GameObject().SetActive(true);
        // The amounts follow the player's progress: the table's own record is rewritten, so
        // every later display and grant of it pays the same.
        if (record->RewardType == RewardType::Item) {
            // Keeps the part before the underscore as the item's id; without an underscore it is
            // the whole text.
            const std::string itemId = record->RewardParam.substr(0, record->RewardParam.find('_'));
            // For 2 hours at 50 per hour, "35_10" becomes "35_100". The old amount is thrown away
            // and not multiplied, so running this again with the same rate gives the same text.
            record->RewardParam =
                itemId + "_" + std::to_string(hours * CommonFunction::GetBagEquipsCostMatMax());
        } else if (record->RewardType == RewardType::Gold) {
            // Plain digits without an id: 4 hours at 500 per hour gives "2000". The row's claim
            // reads this number back with FirstNumber for its report.
            record->RewardParam = std::to_string(hours * WndTrain::Instance().GetAllCost());
        }
        cell->SetData(*record, true, 0);
        // The click handler outlives this loop, so it gets its own copy of the id.
        const int rewardId = ids[i];
        if (engine::UiImage* frame = cell->imgQuality.TryGet())
            SetButtonClick(&frame->GameObject(), VoidDelegate::From([rewardId](engine::GameObject*) {
                WndRewardInfo::Instance().Show(rewardId, 0);
            }));
    }
    // Cells left over from a longer list are hidden, not destroyed, and come back when a later
    // list needs them.
    for (size_t i = ids.size(); i < lstReward.size(); ++i) lstReward[i]->GameObject().SetActive(false);
}

void WndItemTimerTaskMono::RefreshRewardData() {
    // The rewards must be written again because their hourly costs may have changed; Refresh then
    // draws the state by the present clock.
    if (Data) SetRewardData(Data->Rewards, idle_rules::TaskHours(Data->Value));
    Refresh(MgrNewMain::Now());
}

void WndItemTimerTaskMono::Refresh(int64_t dt) {
    SetText(txtReward.TryGet(), kRewardsText);
    SetText(txtName, Data ? Data->GetName() : std::string());
    SetText(txtDesc, Data ? Data->GetDesc() : std::string());
    SetText(txtRecvTask.TryGet(), kStartText);
    SetText(txtRecvReward.TryGet(), kClaimText);
    const TimeTasks::Info* entry = Data ? Save::PlayerTimeTasks().Get(Data->Id) : nullptr;
    // With no saved entry every control is hidden, since there is neither a task to start nor one
    // to claim.
    if (!entry) {
        lastTime = 0;
        SetObjActive(slider, false);
        SetObjActive(btnRecvTask, false);
        SetObjActive(btnRecvReward, false);
        SetObjActive(goState, false);
        SetText(txtState, "");
        return;
    }
    isCooling = entry->Cooling;
    // The time is worked out first, because RefreshState chooses its branch by the sign of
    // lastTime.
    UpdateCountdownTime(dt);
    RefreshState();
}

void WndItemTimerTaskMono::UpdateCountdownTime(int64_t dt) {
    const TimeTasks::Info* entry = Data ? Save::PlayerTimeTasks().Get(Data->Id) : nullptr;
    // Worked out from the saved end time rather than by taking off a second, so a late tick, a
    // pause or a time cut by video is made up at the next call. Without an entry the old value
    // stays.
    if (entry) lastTime = idle_rules::SecondsLeft(entry->Time, dt);
}

void WndItemTimerTaskMono::RefreshState() {
    if (!Data) return;
    int state = 1;
    // The limit itself is still locked: a task with a limit of 3 opens in chapter 4. Before OnOpen
    // has read the level the chapter is 0, so tasks with a limit of 0 or more are locked.
    if (WndTimerTask::Instance().CurrentChapter() <= Data->LimitChapter()) {
        SetObjActive(txtChapterOpen ? &txtChapterOpen->GameObject() : nullptr, true);
        SetText(txtChapterOpen.TryGet(), kLockedText, Data->LimitChapter());
        SetText(txtState, "");
        SetObjActive(goState, false);
        SetObjActive(btnRecvTask, false);
        SetObjActive(btnRecvReward, false);
        SetObjActive(slider, false);
    } else {
        SetObjActive(txtChapterOpen ? &txtChapterOpen->GameObject() : nullptr, false);
        if (lastTime > 0) {
            SetText(txtState.TryGet(), kRunningText);
            SetObjActive(goState, true);
            SetObjActive(slider, true);
            SetObjActive(btnRecvTask, false);
            SetObjActive(btnRecvReward, false);
            // Draws the countdown now instead of at the next tick. This does not loop, because
            // Countdown comes back here only at zero and this branch needs more than zero.
            Countdown(0);
            state = 2;
        } else if (lastTime < 0) {
            SetText(txtState, "");
            SetObjActive(goState, false);
            SetObjActive(slider, false);
            SetObjActive(btnRecvTask, true);
            SetObjActive(btnRecvReward, false);
        } else {
            SetText(txtState, "");
            SetObjActive(goState, false);
            SetObjActive(slider, false);
            SetObjActive(btnRecvTask, false);
            SetObjActive(btnRecvReward, true);
            // A task becomes ready without any tap, so it is reported from here; being called
            // again each second does no harm, as a known id is ignored.
            WndTimerTask::Instance().UpdateTaskState(true, Data->Id);
        }
    }
    // The model has only two looks: 2 while the task runs, and 1 when it is locked, not started or
    // ready.
    modelCtrl.SetState(state);
    // Before the model arrives the wanted state is kept for it.
    if (!modelCtrl.Animator) modelCtrl.State = state;
    // The effect shows only while the task runs, and its animation is switched with it, so it does
    // not work behind a hidden object.
    SetObjActive(goFx, modelCtrl.State == 2);
    if (EasyUVAnimation* uv = motion.TryGet()) uv->SetEnabled(goFx && goFx->ActiveSelf());
}

void WndItemTimerTaskMono::Countdown(int /*count*/) {
    // The tick reaches zero here, and the row changes from the countdown to the claim button.
    if (lastTime == 0) {
        RefreshState();
        return;
    }
    if (lastTime < 0 || !Data) return;
    SetText(txtCountdown, CountdownText(lastTime));
    SetBar(slider, idle_rules::Elapsed(Data->Num(), lastTime));
}

void WndItemTimerTaskMono::MoveFlyTo(const engine::Ref<engine::GameObject>& button) {
    // Hands the main page the place of the pressed button. The callers do this first, while that
    // button is still shown, since RefreshState hides it.
    if (engine::GameObject* target = button.TryGet()) {
        WndNewMain::Instance().SetUIFXPos(&target->Transform());
    }
}

void WndItemTimerTaskMono::RecvTaskOnClick(engine::GameObject* /*go*/) {
    // A running, ready or locked task has no start to press.
    if (!Data || lastTime >= 0 || WndTimerTask::Instance().CurrentChapter() <= Data->LimitChapter()) return;
    MoveFlyTo(btnRecvTask);
    const int64_t now = MgrNewMain::Now();
    SaveEntryStarted(Data->Id, now, Data->Num());
    // Set directly, as the entry was saved with this very duration; RefreshState then shows the
    // task as running.
    lastTime = Data->Num();
    RefreshState();
    // The badge keeps its own lastTime, so it has to be told of a change made in the row.
    if (WndItemTimerTaskState* badge = State.TryGet()) badge->Refresh(now);
}

void WndItemTimerTaskMono::RecvRewardOnClick(engine::GameObject* /*go*/) {
    // The popup opens only for a ready task. The payment waits for its answer, and by then the row
    // may be gone, which is why the callback tests self.
    if (!Data || lastTime != 0) return;
    const engine::Ref<WndItemTimerTaskMono> self(this);
    WndRewardInfo::Instance().ShowTimerTaskReward(Data->Rewards, 1,
                                                  Callback<float>::From([self](float multiple) {
                                                      if (self) self->RecvRewardOnClick(multiple);
                                                  }));
}

void WndItemTimerTaskMono::RecvRewardOnClick(float multiple) {
    // The popup answers once; a task that is no longer ready (claimed by the badge) pays nothing.
    const TimeTasks::Info* entry = Data ? Save::PlayerTimeTasks().Get(Data->Id) : nullptr;
    const int64_t now = MgrNewMain::Now();
    // The saved entry decides here and not lastTime, which may be out of date after the popup has
    // been open for a while.
    if (!entry || idle_rules::SecondsLeft(entry->Time, now) != 0) return;
    MoveFlyTo(btnRecvReward);
    const int id = Data->Id;
    RefRewardList& table = RefRewardList::Instance();
    for (int rewardId : RewardIds(Data->Rewards)) {
        RewardData* record = table.Get(rewardId);
        if (!record) continue;
        // The multiple is applied to the grant, while the table's record keeps the plain amount
        // that the report below reads.
        CommonFunction::AddNewReward(record, multiple);
        if (record->RewardType != RewardType::Gold) continue;
        const int amount = FirstNumber(record->RewardParam);
        ReportCoins(kDanceMethod, amount);
        if (multiple > 1)
            ReportCoins(kDanceAdsMethod,
                        static_cast<int64_t>(std::ceil((multiple - 1) * static_cast<float>(amount))));
    }
    // The entry is closed after the rewards are added, and the id then leaves the red-dot list.
    SaveEntryClaimed(id);
    WndTimerTask::Instance().UpdateTaskState(false, id);
    // Marks the task as not started; RecvTaskOnClick at the end refuses any value of zero or more.
    lastTime = -1;
    RefreshState();
    if (WndItemTimerTaskState* badge = State.TryGet()) badge->Refresh(now);
    // Claiming starts the task over at once, so the player need not press again. The call makes
    // its own checks, and a task whose chapter is locked stays stopped.
    RecvTaskOnClick(nullptr);
}

// --- The page ---------------------------------------------------------------------------------

void WndTimerTaskMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    // Opening the view in this way also runs the page's own opening, which fills the rows and
    // starts the tick.
    WndTimerTask::Instance().OnOpen();
}

void WndTimerTaskMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "tranGrid", tranGrid) || Keep(name, object, "btnAdsReduse", btnAdsReduse) ||
        Keep(name, object, "btnAdsReduse_txt", btnAdsReduse_txt) ||
        Keep(name, object, "btnAdsReduse_Count_txt", btnAdsReduse_Count_txt))
        return;
    if (name == "wndItemTimerTask") {
        // The template row gets its component while the view is bound; FillData later takes it as
        // the first row.
        WndItemTimerTaskMono& row = object.GetOrAddComponent<WndItemTimerTaskMono>();
        row.FindParts();
        wndItemTimerTask = engine::Ref<WndItemTimerTaskMono>(&row);
    }
}

// A save without this key counts as having the full number.
int WndTimerTask::ExtraRewardCount() { return Save::GetInt(Key_ExtraRewardCount, ExtraRewardMaxCount); }
void WndTimerTask::SetExtraRewardCount(int value) { Save::SetInt(Key_ExtraRewardCount, value); }
int64_t WndTimerTask::ExtraRewardDate() { return Save::GetLong(Key_ExtraRewardDate, 0); }
void WndTimerTask::SetExtraRewardDate(int64_t value) { Save::SetLong(Key_ExtraRewardDate, value); }
int64_t WndTimerTask::TimerTaskExtraAdsCount_Time() {
    return Save::GetLong(Key_TimerTaskExtraAdsMax_Time, 0);
}
void WndTimerTask::SetTimerTaskExtraAdsCount_Time(int64_t value) {
    Save::SetLong(Key_TimerTaskExtraAdsMax_Time, value);
}

void WndTimerTask::OnInit(WndTimerTaskMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndTimerTask::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndTimerTask::Bind() {
    // The rows and the tick of an earlier binding belong to a view that is gone.
    StopTick();
    lstTask.clear();
    complete.clear();
    levelData = nullptr;
}

void WndTimerTask::StopTick() {
    // Clearing the pointer makes a second call harmless, and several places rely on that by
    // stopping without a test.
    if (timer) Timer::DelTimer(timer);
    timer = nullptr;
}

// Gives 0 until OnOpen has found a level.
int WndTimerTask::CurrentChapter() const { return levelData ? levelData->Chapter : 0; }

void WndTimerTask::OnOpen() {
    BaseWndSingleton::OnOpen();
    RefLevelList& levels = RefLevelList::Instance();
    // Read before FillData, whose rows ask CurrentChapter for their lock. The cap keeps a level
    // beyond the table on its last row.
    levelData = levels.Get(std::min(Save::CurrentLevel.Get(), levels.LastLevel()));
    WndTimerTaskMono* view = mono.TryGet();
    if (!view) return;
    RefreshCaptions(view->GameObject());
    SetButtonClick(view->btnAdsReduse.TryGet(), VoidDelegate::Bind<&WndTimerTask::OnClickAdsReduse>(*this));
    SetText(view->btnAdsReduse_txt.TryGet(), kTimeCutText, reduseAdsTime_Hour);
    RefreshLocalADS();
    FillData();
    // A page opened twice would otherwise tick twice a second, with the first timer lost to
    // StopTick.
    StopTick();
    timer = Timer::AddTimer(1, kTickFlag, true, false);
    timer->OnCompleted(Callback<>::Bind<&WndTimerTask::TaskCountdown>(*this));
}

void WndTimerTask::FillData() {
    WndTimerTaskMono* view = mono.TryGet();
    if (!view || !view->tranGrid) return;
    const int64_t dt = MgrNewMain::Now();
    RefTaskList& table = RefTaskList::Instance();
    TimeTasks& record = Save::PlayerTimeTasks();
    // Tasks are picked only when the record is empty. Otherwise the saved ones are shown again, so
    // reopening the page does not draw new tasks or lose a running one.
    if (record.Data.empty()) {
        std::vector<int> ids;
        for (const TaskData* row : table.GetTasksByGroup(kTimedGroup)) ids.push_back(row->Id);
        for (int id : idle_rules::PickTimedTasks(ids))
            if (const TaskData* row = table.Get(id)) record.Add(TimeTasks::Info(*row));
    }
    // The layout's own row serves as row 0, so with three tasks GetNewItem has only places 1 and 2
    // to add.
    if (lstTask.empty() && view->wndItemTimerTask) lstTask.push_back(view->wndItemTimerTask.TryGet());
    for (size_t i = 0; i < record.Data.size(); ++i) {
        WndItemTimerTaskMono* row =
            CommonFunction::GetNewItem(lstTask, static_cast<int>(i), view->tranGrid->Transform());
        if (!row) continue;
        // A copy's parts are its own children, found afresh; each copy is named for its place.
        row->FindParts();
        if (i > 0) row->GameObject().SetName("wndItemTimerTask" + std::to_string(i));
        row->GameObject().SetActive(true);
        // The model goes by the row's place and not by the task, and SetModel comes before
        // SetData, which sets the state the model is to play.
        row->SetModel(static_cast<int>(i));
        row->SetData(table.Get(record.Data[i].Id), dt);
    }
    // Rows beyond the record stay in the list but hidden, and TaskCountdown passes over them.
    for (size_t i = record.Data.size(); i < lstTask.size(); ++i) lstTask[i]->GameObject().SetActive(false);
}

void WndTimerTask::TaskCountdown() {
    // The timer is not tied to the view, so it ends itself here once the window or the view is
    // gone.
    if (!wnd || !mono) {
        StopTick();
        return;
    }
    const int64_t dt = MgrNewMain::Now();
    for (WndItemTimerTaskMono* row : lstTask) {
        if (!row || !row->GameObject().ActiveSelf()) continue;
        // The time is renewed before the drawing, so a task that ends in this second turns ready
        // in the same tick.
        row->UpdateCountdownTime(dt);
        row->Countdown(0);
    }
}

void WndTimerTask::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndTimerTask::RefreshLocalText>(*this));
    Messenger::AddListener(E::RefreshEquipWhenUpdate,
                           Callback<>::Bind<&WndTimerTask::RefreshLocalReward>(*this));
}

// Mirrors AddListener with the same events and methods; a listener added to one of them belongs in
// the other too.
void WndTimerTask::RemoveListener() {
    using E = MessengerEvent;
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndTimerTask::RefreshLocalText>(*this));
    Messenger::RemoveListener(E::RefreshEquipWhenUpdate,
                              Callback<>::Bind<&WndTimerTask::RefreshLocalReward>(*this));
}

void WndTimerTask::RefreshLocalText() {
    const int64_t dt = MgrNewMain::Now();
    for (WndItemTimerTaskMono* row : lstTask)
        if (row && row->Data) row->Refresh(dt);
    WndTimerTaskMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->btnAdsReduse_txt.TryGet(), kTimeCutText, reduseAdsTime_Hour);
    // The page stays enabled through a change of language, so its captions write anew.
    RefreshCaptions(view->GameObject());
}

void WndTimerTask::RefreshLocalReward() {
    // Runs after an equipment upgrade, when the hourly costs behind the rewards may be higher.
    for (WndItemTimerTaskMono* row : lstTask)
        if (row && row->Data) row->RefreshRewardData();
}

void WndTimerTask::UpdateTaskState(bool add, int id) {
    const auto at = std::find(complete.begin(), complete.end(), id);
    // Returns when nothing would change: an id to add that is already listed, or one to remove
    // that is not. This keeps ids single and the red dot quiet during the ticks.
    if (add == (at != complete.end())) return;
    if (add)
        complete.push_back(id);
    else
        complete.erase(at);
    // With no ready tasks the text sent is empty and not "0"; with two it is "2".
    const std::string count = complete.empty() ? std::string() : std::to_string(complete.size());
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Trial, count);
}

void WndTimerTask::RefreshLocalADS() {
    const int64_t now = MgrNewMain::Now();
    // On a new day the videos are filled up and the day is stored with them, so the next call on
    // the same day leaves the number alone. This comes before the view check and so works without
    // a view.
    if (CommonFunction::GetDays(now, TimerTaskExtraAdsCount_Time()) > 0) {
        SetTimerTaskExtraAdsCount_Time(now);
        Save::TimerTaskExtraAdsCount.Set(TimerTaskExtraAdsMax);
    }
    WndTimerTaskMono* view = mono.TryGet();
    if (!view) return;
    const int left = Save::TimerTaskExtraAdsCount.Get();
    SetText(view->btnAdsReduse_Count_txt, std::to_string(left));
    CommonFunction::SetGray(view->btnAdsReduse.TryGet(), left <= 0, true);
    // The number sits on a badge that is its parent object; the whole badge is hidden when no
    // videos are left.
    if (engine::Label* count = view->btnAdsReduse_Count_txt.TryGet())
        if (engine::Transform* badge = count->Transform().Parent()) badge->GameObject().SetActive(left > 0);
}

void WndTimerTask::OnClickAdsReduse(engine::GameObject* /*go*/) {
    // Tested before the video and again in OnTimeCutPaid, since the number may change while it
    // plays.
    if (Save::TimerTaskExtraAdsCount.Get() <= 0) return;
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_TimerTask_ReduceCD,
                             Callback<>::Bind<&WndTimerTask::OnTimeCutPaid>(*this));
}

void WndTimerTask::OnTimeCutPaid() {
    // A video that ended after the last use was spent elsewhere pays nothing more.
    const int left = Save::TimerTaskExtraAdsCount.Get();
    if (left <= 0) return;
    const int64_t now = MgrNewMain::Now();
    TimeTasks& record = Save::PlayerTimeTasks();
    // One video shortens the saved entries of the whole group together, not just one row. The rows
    // are not drawn here: their next tick reads the new end times.
    for (const TaskData* row : RefTaskList::Instance().GetTasksByGroup(kTimedGroup)) {
        if (TimeTasks::Info* entry = record.Get(row->Id))
            entry->Time = idle_rules::AfterTimeCut(entry->Time, now, reduseAdsTime_Hour * kSecondsPerHour);
    }
    // The use is taken off before RefreshLocalADS draws the number that is left.
    Save::TimerTaskExtraAdsCount.Set(left - 1);
    Save::SavePlayerTimeTasks();
    RefreshLocalADS();
}

}  // namespace game

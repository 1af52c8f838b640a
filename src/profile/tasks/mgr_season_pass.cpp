/*
 * Runs the season pass: counts task events, turns claimed tasks into points and levels, hands out
 * level rewards and starts a new season when the old one ends. `Init` reads the saved record and
 * then asks for the network time, whose arrival leads to computing the end date or checking it.
 * Events sent through `Broadcast` run inside a scope that gives the listeners one shared answer
 * about chests opened on consecutive days. `data_` is the table row in a `SeasonTask` but the
 * whole saved record in `MgrSeasonPass`.
 */
#include "profile/tasks/mgr_season_pass.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/level/global_params.h"
#include "config/task/ref_season_pass_list.h"
#include "engine/core/log.h"
#include "foundation/core/random_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/links/task_links.h"
#include "profile/lobby/lobby_actions.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/task_record_io.h"
#include "services/report/event_report_manager.h"
#include "services/time/network_time.h"

namespace game {

namespace {

using TaskRecordCallback = Callback<MgrSeasonPass::TaskType, std::string_view, int64_t>;

void Report(ReportType type, std::string_view value) {
    if (EventReportManager* reports = EventReportManager::Ins()) reports->Report(type, value);
}

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- SeasonTask ----

MgrSeasonPass::SeasonTask::SeasonTask(int id) : Id(id) { LoadData(); }

MgrSeasonPass::SeasonTask::SeasonTask(TaskData* data) : Id(data ? data->Id : 0), data_(data) {}

void MgrSeasonPass::SeasonTask::LoadData() {
    TaskData* row = RefTaskList::Instance().Get(Id);
    // A missing row is logged and `data_` keeps what it held; a task that was never bound then
    // matches no event.
    if (!row) {
        engine::log::Error("任务{}不存在", Id);
        return;
    }
    data_ = row;
}

MgrSeasonPass::SeasonTask& MgrSeasonPass::SeasonTask::SetData(TaskData* data) {
    data_ = data;
    return *this;
}

// Although const, this can move `LastOpenChest` by asking `IsContinuousOpen`. A chest event on a
// continuous row and a skill kill on a kill row match whatever the condition; everything else
// needs the same type and the exact condition.
bool MgrSeasonPass::SeasonTask::Contains(TaskType type, std::string_view condition) const {
    if (!data_) return false;
    const auto rowType = static_cast<TaskType>(data_->Type);
    if (type == TaskType::OpenChest_Total && rowType == TaskType::OpenChest_Continuous &&
        MgrSeasonPass::Instance().IsContinuousOpen())
        return true;
    if (type == TaskType::SkillToKill && rowType == TaskType::Kill) return true;
    return rowType == type && data_->Condition() == condition;
}

MgrSeasonPass::SeasonTask* MgrSeasonPass::SeasonTask::Find(std::vector<SeasonTask>& tasks, int id) {
    return const_cast<SeasonTask*>(Find(std::as_const(tasks), id));
}

const MgrSeasonPass::SeasonTask* MgrSeasonPass::SeasonTask::Find(const std::vector<SeasonTask>& tasks,
                                                                 int id) {
    const auto task =
        std::find_if(tasks.begin(), tasks.end(), [id](const SeasonTask& entry) { return entry.Id == id; });
    return task == tasks.end() ? nullptr : &*task;
}

void MgrSeasonPass::SeasonTask::UpdateNum(int64_t num) {
    if (Status != 0) return;
    Num += num;
    // Overshoot is cut to the goal: at 8 of 10, an event of 5 makes 13, which is stored as 10 with
    // status 1. Without a row `Num` grows with no goal to reach.
    if (data_ && Num >= data_->Num()) {
        Num = data_->Num();
        Status = 1;
    }
}

void MgrSeasonPass::SeasonTask::Reset() {
    Num = 0;
    Status = 0;
}

// Needs a bound row with a goal above 0, as it divides by that goal.
float MgrSeasonPass::SeasonTask::GetCompletePercent() const {
    return static_cast<float>(Num) / static_cast<float>(data_->Num());
}

// ---- MgrSeasonPass ----

MgrSeasonPass::MgrSeasonPass() {
    Messenger::AddListener(MessengerEvent::TaskRecord,
                           TaskRecordCallback::Bind<&MgrSeasonPass::OnTaskRecord>(*this));
}

MgrSeasonPass::EventScope::EventScope() {
    MgrSeasonPass& self = Instance();
    // Scopes nest: the first one opens the event and clears the stored answer, while inner ones,
    // such as those in `Record`, change nothing at either end.
    outermost_ = !self.inEvent_;
    if (outermost_) {
        self.inEvent_ = true;
        self.continuousThisEvent_.reset();
    }
}

MgrSeasonPass::EventScope::~EventScope() {
    if (!outermost_ || !engine::World::Exists()) return;
    MgrSeasonPass& self = Instance();
    self.inEvent_ = false;
    self.continuousThisEvent_.reset();
}

void MgrSeasonPass::Broadcast(TaskType type, std::string_view condition, int64_t num) {
    // One event, one continuous-opening answer, whichever listener asks first.
    const EventScope event;
    Messenger::Broadcast<TaskType, std::string_view, int64_t>(MessengerEvent::TaskRecord, type, condition,
                                                              num);
}

void MgrSeasonPass::OnTaskRecord(TaskType type, std::string_view condition, int64_t num) {
    Record(type, condition, num);
}

void MgrSeasonPass::Init() {
    if (!ReadTaskRecord(GameDataManager::SeasonPass.key, data_)) {
        ResetSeasonData();
    } else {
        data_.SpecialTask.LoadData();
        for (SeasonTask& task : data_.Tasks) task.LoadData();
    }
    NetworkTime::Instance().GetNetworkTime(
        Callback<engine::DateTime>::Bind<&MgrSeasonPass::OnNetworkTime>(*this));
}

void MgrSeasonPass::OnNetworkTime(engine::DateTime time) {
    ValidDate = time;
    // An `EndDate` of 0 stands for a season whose end is not worked out yet, because that needs
    // the network time.
    if (data_.EndDate == 0)
        CheckEndDate();
    else
        CheckSeasonState();
}

void MgrSeasonPass::Save() { WriteTaskRecord(GameDataManager::SeasonPass.key, data_); }

bool MgrSeasonPass::TryTask(SeasonTask& task, TaskType type, std::string_view condition, int64_t num) {
    if (task.IsNull() || task.Status > 0 || !task.Contains(type, condition)) return false;
    task.UpdateNum(num);
    Save();
    return task.Status == 1;
}

void MgrSeasonPass::Record(TaskType type, std::string_view condition, int64_t num) {
    if (!isOpen) return;
    const EventScope event;
    isComplete = false;
    if (TryTask(data_.SpecialTask, type, condition, num)) isComplete = true;
    for (SeasonTask& task : data_.Tasks)
        if (TryTask(task, type, condition, num)) isComplete = true;
    Messenger::Broadcast<int>(MessengerEvent::RefreshSeasonTask, ClaimableCount());
    if (isComplete) Messenger::Broadcast(MessengerEvent::RefreshSeasonInfo);
}

int MgrSeasonPass::ClaimableCount() const {
    int count = data_.SpecialTask.Status == 1 ? 1 : 0;
    for (const SeasonTask& task : data_.Tasks)
        if (task.Status == 1) ++count;
    return count;
}

bool MgrSeasonPass::IsContinuousOpen() {
    // The first call may move `LastOpenChest` to now, after which the day count would be 0. With
    // the last chest opened yesterday, the first task gets 1 and true; without the stored answer
    // the next one would get 0 and false.
    if (continuousThisEvent_) return *continuousThisEvent_;
    engine::Clock& clock = engine::World::Current().Clock();
    const int days = NetworkTime::Instance().GetDays(engine::ToLocal(clock, data_.LastOpenChest));
    // A gap of several days also moves the date, so counting starts again from today although the
    // answer is false.
    if (days > 0) data_.LastOpenChest = NetworkUnixNow();
    if (inEvent_) continuousThisEvent_ = days == 1;
    return days == 1;
}

int64_t MgrSeasonPass::NetworkUnixNow() const {
    return engine::LocalToUnixSeconds(engine::World::Current().Clock(), NetworkTime::Instance().NtpDateTime);
}

void MgrSeasonPass::ResetSeasonData() {
    data_ = SeasonPass{};
    SetSpecialTask(true);
    for (TaskData* row : RefTaskList::Instance().GetTasksByGroup(TaskGroup::SeasonPass)) {
        const bool listed = std::any_of(data_.Tasks.begin(), data_.Tasks.end(),
                                        [row](const SeasonTask& task) { return task.Id == row->Id; });
        if (!listed) data_.Tasks.emplace_back(row->Id);
    }
}

void MgrSeasonPass::SetSpecialTask(bool reset) {
    data_.SpecialIndex = reset ? 0 : data_.SpecialIndex + 1;
    std::vector<TaskData*> rows = RefTaskList::Instance().GetTasksByGroup(TaskGroup::SeasonPassSpecial);
    TaskData* chosen = nullptr;
    // With three rows, indices 0, 1 and 2 take them in table order; from 3 on the row is drawn at
    // random from the other two.
    if (data_.SpecialIndex < static_cast<int>(rows.size())) {
        chosen = rows[data_.SpecialIndex];
    } else {
        const int current = data_.SpecialTask.Id;
        std::erase_if(rows, [current](const TaskData* row) { return row->Id == current; });
        // With no other row left, the current one comes round again.
        if (rows.empty())
            chosen = data_.SpecialTask.Data();
        else
            chosen = rows[RandomTool::Range(0, static_cast<int>(rows.size()))];
    }
    data_.SpecialTask = chosen ? SeasonTask(chosen) : SeasonTask{};
}

void MgrSeasonPass::CheckEndDate() {
    constexpr int64_t kZone = 28800;
    constexpr int64_t kDay = 86400;
    const int64_t now = NetworkUnixNow();
    // Rounds down to midnight eight hours ahead of UTC, on a scale shifted by `kZone`: for `now`
    // 100000, 128800 / 86400 is 1 and `a` is 86400, which is 57600 in real Unix time.
    const int64_t a = ((now + kZone) / kDay) * kDay;
    const int64_t b = (a - StartDate) / kDay;
    const int64_t r = b % DurationDays;
    // Today's midnight, less the days already run, plus a full season. If `DurationDays` were 30
    // and `b` 65, `r` would be 5 and the end would lie 25 days after that midnight.
    data_.EndDate = a - kZone - r * kDay + DurationDays * kDay;
}

void MgrSeasonPass::CheckSeasonState() {
    if (!NetworkTime::Instance().IsConnected()) return;
    if (data_.EndDate < NetworkUnixNow()) {
        ResetData();
        return;
    }
    LobbyActions::Current().Dispatch(Callback<>::Owned(*this, [this] {
        // Deleting the timer of the same name first leaves a single countdown when this runs
        // again.
        Timer::DelTimer(kCountdownTimer);
        Timer::AddTimer(1, kCountdownTimer, true)
            ->OnCompleted(Callback<>::Bind<&MgrSeasonPass::SeasonCountdown>(*this));
    }));
}

void MgrSeasonPass::SeasonCountdown() {
    // `ResetData` moves `EndDate` beyond now, so the next tick does not reset again.
    if (NetworkTime::Instance().GetSeconds(data_.EndDate) <= 0) ResetData();
}

void MgrSeasonPass::ResetData() {
    // This replaces the whole record, `EndDate` included, so the new end has to be computed after
    // it.
    ResetSeasonData();
    CheckEndDate();
    LobbyActions::Current().Dispatch(Callback<>::From([] {
        Messenger::Broadcast(MessengerEvent::RefreshSeasonInfo);
        Messenger::Broadcast(MessengerEvent::RefreshSeasonReward);
        Messenger::Broadcast<int>(MessengerEvent::RefreshSeasonTask, 0);
        Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_SPReward, "1");
    }));
}

bool MgrSeasonPass::ClaimTask(SeasonTask& task) {
    if (task.Status != 1) return false;
    task.Status = 2;
    data_.Point += task.Data() ? task.Data()->RewardPoints() : 0;
    Report(ReportType::Quest_FinishCount, "1");
    const int before = data_.Lv;
    CheckUpgrade();
    if (data_.Lv > before) {
        Report(ReportType::Pass_Level, std::to_string(data_.Lv));
        CheckSeasonRewardState();
    }
    return true;
}

// `Point` holds what is left towards the next level, not a total. At level 1 with 250 points and
// steps of 100, 120 and 50, the loop ends at level 3 with 30 left. A missing next row ends it at
// the top level, where points pile up.
void MgrSeasonPass::CheckUpgrade() {
    while (const SeasonPassData* next = RefSeasonPassList::Instance().Get(data_.Lv + 1)) {
        if (data_.Point < next->Points) break;
        ++data_.Lv;
        data_.Point -= next->Points;
    }
}

void MgrSeasonPass::GetTaskReward(int id) {
    const int pointBefore = data_.Point;
    const int lvBefore = data_.Lv;
    if (id == data_.SpecialTask.Id) {
        // The claim reads the points of the current row, so it comes before the special task is
        // replaced.
        ClaimTask(data_.SpecialTask);
        SetSpecialTask(false);
    } else {
        if (SeasonTask* task = SeasonTask::Find(data_.Tasks, id)) ClaimTask(*task);
    }
    Save();
    Messenger::Broadcast(MessengerEvent::RefreshSeasonInfo);
    Messenger::Broadcast<std::vector<int>>(MessengerEvent::UpdateSeasonLevelSlider,
                                           {pointBefore, data_.Point, lvBefore, data_.Lv});
}

void MgrSeasonPass::GetSeasonReward(int lv, bool adv) {
    if (data_.Lv < lv) return;
    const SeasonPassData* row = RefSeasonPassList::Instance().Get(lv);
    if (!row) return;
    (adv ? data_.RewardRcv : data_.FreeRcv).push_back(row->ID);
    // The claim is saved before the reward is granted, so that a kill cannot pay it twice.
    Save();
    if (RewardGranter* granter = TaskLinks::Current().rewards.Get())
        granter->AddNewReward(adv ? row->Reward : row->FreeReward, 1);
    CheckSeasonRewardState();
}

bool MgrSeasonPass::IsRewardRecved(int id, bool adv) const {
    return Holds(adv ? data_.RewardRcv : data_.FreeRcv, id);
}

void MgrSeasonPass::PurchaseForUnLock() {
    data_.UnLock = true;
    Save();
    Messenger::Broadcast(MessengerEvent::UnlockSeason);
    Messenger::Broadcast(MessengerEvent::RefreshSeasonReward);
    // The paid rewards of levels already reached count as unclaimed from now on, so the number is
    // worked out again.
    CheckSeasonRewardState();
    Report(ReportType::Pass_Purchase, "Game");
}

int MgrSeasonPass::UnlockLevel(const GlobalParams& params) { return params.GetFuncLimit("SeasonPass"); }

void MgrSeasonPass::CheckSeasonRewardState() {
    if (!isOpen) return;
    int unclaimed = 0;
    // Level 0 and the current level both count. At level 2 with the pass unlocked, free rewards 0
    // and 1 taken and paid reward 0 taken, 1 free and 2 paid remain, and the message says "3". The
    // lists hold row IDs, so this relies on a row's `ID` being its level.
    for (int level = 0; level <= data_.Lv; ++level) {
        if (!Holds(data_.FreeRcv, level)) ++unclaimed;
        if (data_.UnLock && !Holds(data_.RewardRcv, level)) ++unclaimed;
    }
    // Nothing left to claim is sent as an empty text, not as "0".
    const std::string count = unclaimed == 0 ? std::string() : std::to_string(unclaimed);
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_SPReward, count);
    Messenger::Broadcast<int>(MessengerEvent::RefreshSeasonTask, ClaimableCount());
}

}  // namespace game

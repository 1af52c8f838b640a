#pragma once
/// The season pass, and the vocabulary of countable deeds that it shares with the achievements
/// and the daily tasks.
///
/// Anything countable calls `MgrSeasonPass::Broadcast(type, condition, amount)`, which raises
/// the lobby event "TaskRecord"; the season pass, the achievements and the daily tasks listen
/// and advance their matching tasks.
///
/// Seasons last 14 days on network time; season tasks earn points, points raise the pass level,
/// each level has a free reward and one on a second track bought for 300 diamonds. The record
/// is saved whole under "SeasonPass". The lobby switches the pass off at each start (`isOpen`),
/// and then no event counts.
///
/// Threads: the network-time answer comes back on the game thread (see `NetworkTime`); window
/// events and the countdown timer go through the lobby's action queue (`LobbyActions`), so that
/// they run only while a lobby exists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/task/ref_task_list.h"
#include "engine/core/calendar.h"
#include "engine/core/fields.h"
#include "foundation/core/singleton.h"

namespace game {

struct GlobalParams;

class MgrSeasonPass : public BaseMgrSingleton<MgrSeasonPass> {
public:
    enum class TaskType : int32_t {
        SkillCombine = 1,
        SkillLearn = 2,
        Reborn = 3,
        AdPlay = 4,
        EquipCombine = 5,
        EquipUpgrade = 6,
        GetRing = 7,
        GetWeapon = 8,
        GetArmor = 9,
        OpenChest_Continuous = 10,
        Kill = 11,
        GetMoney_Total = 12,
        OpenChest_Total = 13,
        SkillTrigger = 14,
        SkillToKill = 15,
        SkillSelectAll = 16,
        SkillDoubleEffect = 17,
    };

    /// The progress of one task; `Data` is bound after loading and not saved.
    class SeasonTask {
    public:
        int Id = 0;
        int64_t Num = 0;
        /// 0 running, 1 complete and claimable, 2 claimed.
        int Status = 0;

        SeasonTask() = default;
        /// `Id`, then `LoadData`.
        explicit SeasonTask(int id);
        explicit SeasonTask(TaskData* data);

        TaskData* Data() const { return data_; }
        /// Binds the row of `Id`; a missing row is logged and leaves `Data` as it was.
        void LoadData();
        SeasonTask& SetData(TaskData* data);
        /// Whether an event counts for this task.
        bool Contains(TaskType type, std::string_view condition) const;
        void UpdateNum(int64_t num);
        bool IsNull() const { return data_ == nullptr; }
        void Reset();
        float GetCompletePercent() const;

        /// The first task of `id` in `tasks`, or null.
        static SeasonTask* Find(std::vector<SeasonTask>& tasks, int id);
        static const SeasonTask* Find(const std::vector<SeasonTask>& tasks, int id);

        void Fields(engine::FieldVisitor& v) { v("Id", Id)("Num", Num)("Status", Status); }

    private:
        TaskData* data_ = nullptr;
    };

    /// The saved record.
    struct SeasonPass {
        int Lv = 0;
        int Point = 0;
        std::vector<int> FreeRcv;
        std::vector<int> RewardRcv;
        std::vector<SeasonTask> Tasks;
        int SpecialIndex = 0;
        SeasonTask SpecialTask;
        /// Unix seconds of the last chest opening that counted as continuous.
        int64_t LastOpenChest = 0;
        /// Unix seconds at which the season ends; 0 until computed.
        int64_t EndDate = 0;
        bool UnLock = false;

        void Fields(engine::FieldVisitor& v) {
            v("Lv", Lv)("Point", Point)("FreeRcv", FreeRcv)("RewardRcv", RewardRcv)("Tasks", Tasks);
            v("SpecialIndex", SpecialIndex)("SpecialTask", SpecialTask)("LastOpenChest", LastOpenChest);
            v("EndDate", EndDate)("UnLock", UnLock);
        }
    };

    static constexpr int64_t StartDate = 1577808000;
    static constexpr int DurationDays = 14;
    static constexpr std::string_view kCountdownTimer = "CheckSeasonState";

    /// One counted event: while a scope is open, the continuous-opening check is made at most
    /// once and its answer reused. Scopes nest; the outermost one ends the event.
    class EventScope {
    public:
        EventScope();
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        bool outermost_;
    };

    /// Adds `Record` as a listener of "TaskRecord".
    MgrSeasonPass();

    /// Raises "TaskRecord" with (type, condition, num).
    static void Broadcast(TaskType type, std::string_view condition = {}, int64_t num = 1);

    SeasonPass& Data() { return data_; }
    engine::DateTime ValidDate;
    bool isOpen = false;
    bool isComplete = false;

    /// At login: loads the record (or starts a season) and asks for network time.
    void Init();
    void Save();
    void Record(TaskType type, std::string_view condition, int64_t num);
    void GetSeasonReward(int lv, bool adv);
    void GetTaskReward(int id);
    bool IsRewardRecved(int id, bool adv) const;
    void PurchaseForUnLock();
    bool UnLock() const { return data_.UnLock; }
    /// The level at which the pass opens, from the global parameters.
    static int UnlockLevel(const GlobalParams& params);
    void CheckSeasonRewardState();
    void CheckOpen() { isOpen = false; }

    /// Whether a chest opened now continues a daily run: the calendar days from the last
    /// counted opening to today by the network clock are exactly 1. A later day moves the
    /// stored day to now. Asked at most once per event: later asks within one event get the
    /// first answer.
    bool IsContinuousOpen();

    void ResetSeasonData();
    void SetSpecialTask(bool reset);
    void CheckEndDate();
    void CheckSeasonState();
    void ResetData();
    void SeasonCountdown();
    void CheckUpgrade();
    /// Special task and season tasks with `Status` 1.
    int ClaimableCount() const;

private:
    void OnNetworkTime(engine::DateTime time);
    void OnTaskRecord(TaskType type, std::string_view condition, int64_t num);
    bool TryTask(SeasonTask& task, TaskType type, std::string_view condition, int64_t num);
    bool ClaimTask(SeasonTask& task);
    int64_t NetworkUnixNow() const;

    SeasonPass data_;
    std::optional<bool> continuousThisEvent_;
    bool inEvent_ = false;
};

}  // namespace game

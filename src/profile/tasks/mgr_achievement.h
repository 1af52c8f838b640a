#pragma once
/// Achievements: lasting goals (task group 5) counted from the progress event "TaskRecord".
/// Achievements of one kind form a chain: an event advances only the lowest-numbered
/// unfinished one that it matches, so the next starts counting once the earlier is claimed.
/// Saved whole under "MgrAchievement"; the achievement window grants a row's reward and then
/// calls `GetTaskReward`.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "foundation/core/prefs.h"
#include "profile/save/base_pref_data.h"
#include "profile/tasks/mgr_season_pass.h"

namespace game {

namespace GameDataManager {
/// 1 once the achievement list has been built.
inline constexpr Pref<int> AchievementInit{"Key_AchievementInit", 0};
}  // namespace GameDataManager

class MgrAchievement : public BasePrefData<MgrAchievement> {
public:
    using SeasonTask = MgrSeasonPass::SeasonTask;
    using TaskType = MgrSeasonPass::TaskType;

    static constexpr std::string_view kTypeName = "MgrAchievement";
    static constexpr std::string_view AchievementInitKey = GameDataManager::AchievementInit.key;

    bool isOpen = false;
    std::vector<SeasonTask> Data;
    int64_t Timespan = 0;
    bool Recved = false;
    bool isComplete = false;

    /// At login: builds the list once per installation, then binds every entry's row.
    void Init();
    void ResetData();
    /// Adds the "TaskRecord" listener (once per running game).
    MgrAchievement();

    void OnLoad() override {}
    bool CheckOpen() const { return true; }
    bool CanRecv() const;
    /// The unclaimed entry closest to done (claimable first), or null when all are claimed.
    SeasonTask* GetTopTask();
    void Record(TaskType type, std::string_view condition, int64_t num);
    bool GetTaskReward(int id);
    bool CanGetTaskReward(int id) const;

    void Fields(engine::FieldVisitor& v) { v("Data", Data)("Timespan", Timespan)("Recved", Recved); }
};

}  // namespace game

#pragma once
/// The endless challenge table: one row per challenge (one per element and one without) and
/// stage, with its names, monster strength, monster groups and end rewards.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/monster/region_id.h"
#include "config/ref_base.h"
#include "engine/core/fields.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

struct EndlessConfigData {
    int Id = 0;
    /// Stage of the challenge, 1 to 20.
    int Level = 0;
    /// Challenge number: 1 fire, 2 ice, 3 water, 4 thunder, 5 without element; also the weekday
    /// (Monday 1) on which the lobby opens it.
    int DayOfWeek = 0;
    std::string DayName;
    std::string DayName_US;
    std::string DayDesc;
    std::string DayDesc_US;
    /// Monster health of the stage; its spawning stops when it is used up.
    int TotalHp = 0;
    /// Health added to every monster of the stage.
    int BaseHp = 0;
    /// Monster group ids "a_b", both included.
    std::string MonsterPool;
    /// Weighted reward id ranges "min_max_weight;…", max not included.
    std::string DropReward;
    int LevelAttack = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Level", Level)("DayOfWeek", DayOfWeek)("DayName", DayName)("DayName_US", DayName_US);
        v("DayDesc", DayDesc)("DayDesc_US", DayDesc_US)("TotalHp", TotalHp)("BaseHp", BaseHp);
        v("MonsterPool", MonsterPool)("DropReward", DropReward)("LevelAttack", LevelAttack);
    }
};

class RefEndlessConfigList : public BaseRefDataSingleton<RefEndlessConfigList, EndlessConfigData> {
public:
    static constexpr int kChallenges = 5;
    static constexpr int kFirstStage = 1;
    static constexpr int kLastStage = 20;
    /// End rewards drawn per stage.
    static constexpr int kRewardDraws = 3;

    /// One parsed `DropReward` entry: ids from `MinId` up to `MaxId` − 1, and the weight.
    struct RewardEntity {
        int MinId = 0;
        int MaxId = 0;
        int Rd = 0;
    };

    std::string_view AssetPath() const override { return "EndlessConfig"; }

    const EndlessConfigData* Get(int Id) const;
    /// The row of the challenge and stage, the stage clamped to 1 to 20; null when missing.
    const EndlessConfigData* GetByDayAndLvl(int dayOfWeek, int lvl) const;
    /// The row of `data`'s challenge with stage `lvl` (not clamped); null when missing.
    const EndlessConfigData* GetByLvl(const EndlessConfigData& data, int lvl) const;
    /// The stage below; null for stage 1.
    const EndlessConfigData* GetPreLvlData(const EndlessConfigData& configData) const;
    /// The challenge's name: Chinese for "Chinese" and "Chinese2", English for "English", the
    /// empty text for any other saved language.
    std::string GetName(const EndlessConfigData& data) const;
    std::string GetDayDesc(const EndlessConfigData& data) const;
    /// A new region list of a group drawn uniformly from the stage's pool; empty when that
    /// group is missing. A malformed pool throws.
    std::vector<RegionId> GetRegionByDayTime(const EndlessConfigData& ecData) const;
    /// Three weighted draws of a reward id (the same id may come twice); a draw gives nothing
    /// when the weights add up to 0. Empty for no row; a malformed entry throws.
    std::optional<std::vector<int>> GetRewardsByDay(const EndlessConfigData* configData) const;

    /// The parsed `DropReward` of a row; throws on an entry with fewer than three numbers.
    static std::vector<RewardEntity> ParseRewards(std::string_view dropReward);
    /// The group id range of `MonsterPool`; throws when it lacks its two numbers.
    static IdRange ParsePool(std::string_view monsterPool);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game

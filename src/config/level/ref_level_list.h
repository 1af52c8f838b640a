#pragma once
/// The level table: one row per level of the campaign, the chapter index built from it, the
/// one correction of the profile that loading it makes, and the level's reward draws.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "config/table_keys.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace game {

struct LevelData {
    /// Level id; rows of id 0 or below are in no chapter's list.
    int Id = 0;
    int Chapter = 0;
    /// The level's number shown to the player and used by the difficulty formulas.
    int Level = 0;
    std::string Name;
    std::string Icon;
    /// 0 or below: none; else 1 fire, 2 ice, 3 water, 4 thunder.
    int Element = 0;
    /// The level's scene; its part before the first "_" names the chapter icon.
    std::string ResName;
    /// "Boss" on a chapter's last level turns on the fight's roulette reward.
    std::string GameEvent;
    /// Reward id ranges shown for the level: "min_max;…".
    std::string ShowReward;
    /// Equipment drops: "rate|max".
    std::string DropEquip_New;
    /// Material drops: "rate|max".
    std::string DropMat_New;
    /// Weighted reward id ranges, both ends included: "min_max_weight;…".
    std::string DropReward;
    /// Weighted number of reward draws: "count;weight|…".
    std::string DropCount;
    std::string BossDropReward;
    std::string BossDropCount;
    /// "x|y|z".
    std::string RoleStartPos;
    /// "x|y|z".
    std::string CamStartPos;
    /// Reward ids of the lobby's level-pass reward window, joined by ";".
    std::string PassReward;
    /// Share of the fight's experience bar that each stage of the level fills.
    float BattleExp = 0;
    /// Player experience for winning the level.
    int Exp = 0;
    /// Base factor of monster health.
    float LevelDifficultyIncrease = 0;
    /// Factor of monster attack.
    float LevelDifficultyIncreaseDmg = 0;
    /// Carried with the row; nothing reads it.
    int MaxLevel = 0;
    /// Percentage of players the result window says the player outdid.
    float Exceed = 0;
    /// Hero defence at which the damage the hero takes is halved; below 1 it is always halved.
    int Defence = 0;

    /// `ResName` up to its first "_".
    std::string_view ChapterIconName() const;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Chapter", Chapter)("Level", Level)("Name", Name)("Icon", Icon)("Element", Element)(
            "ResName", ResName)("GameEvent", GameEvent)("ShowReward", ShowReward)(
            "DropEquip_New", DropEquip_New)("DropMat_New", DropMat_New)("DropReward", DropReward)(
            "DropCount", DropCount)("BossDropReward", BossDropReward)("BossDropCount", BossDropCount)(
            "RoleStartPos", RoleStartPos)("CamStartPos", CamStartPos)("PassReward", PassReward)(
            "BattleExp", BattleExp)("Exp", Exp)("LevelDifficultyIncrease", LevelDifficultyIncrease)(
            "LevelDifficultyIncreaseDmg", LevelDifficultyIncreaseDmg)("MaxLevel", MaxLevel)("Exceed", Exceed)(
            "Defence", Defence);
    }
};

class RefLevelList : public BaseRefDataSingleton<RefLevelList, LevelData> {
public:
    std::string_view AssetPath() const override { return "Level"; }

    LevelData* Get(int Id) { return First(&LevelData::Id, Id); }
    /// The `level`-th row (from 1) of the chapter's list, or null.
    LevelData* Get(int chapter, int level);
    /// The number of chapters in the index.
    int GetChapterCount() const { return static_cast<int>(m_dic.Size()); }
    /// The number of rows in the chapter's list; 0 for a chapter without rows.
    int GetLevelCount(int chapter) const;
    /// The id of the last row in file order whose id is above 0; 0 before loading.
    int LastLevel() const { return lastLevel_; }
    /// The chapter index: for every chapter, its rows of id above 0 in file order.
    const engine::OrderedMap<int, std::vector<LevelData*>>& ChapterIndex() const { return m_dic; }
    /// The chapter of the profile's current level, or 0 (logged) when that level has no row.
    int CurrentChapter();

    /// Reward ids for the end of the level, in draw order; empty for a level without row or
    /// without `DropReward`. The same id may come twice.
    std::vector<int> GetReward(int levelId);
    /// The same from the boss columns.
    std::vector<int> GetRewardBoss(int levelId);
    /// One reward id from the `DropReward` of the chapter's last level, or 0 (logged).
    int GetChapterRewardNormalRandom(int chapter);
    /// Every id of the `DropReward` and `BossDropReward` ranges of the chapter's levels, once each.
    std::vector<int> GetChapterRewardsAll(int chapter);
    /// Every id of the chapter's `ShowReward` ranges, once each.
    std::vector<int> GetChapterRewards(int chapter);
    /// Every id of the chapter's `DropReward` ranges, once each.
    std::vector<int> GetChapterRewardsNormal(int chapter);

    /// Builds the chapter index and, when the table now holds levels beyond the one the player
    /// finished the game on, puts the player on the next chapter.
    void OnLoaded() override;
    void CheckRows(TableCheck& check) override;

private:
    /// Whether the row is the last of its chapter's list.
    bool LastOfChapter(const LevelData& row) const;
    std::vector<int> Draw(int levelId, std::string LevelData::*counts, std::string LevelData::*ranges);
    std::vector<int> ChapterIds(int chapter, std::initializer_list<std::string LevelData::*> columns);

    engine::OrderedMap<int, std::vector<LevelData*>> m_dic;
    int lastLevel_ = 0;
};

}  // namespace game

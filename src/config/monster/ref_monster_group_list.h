#pragma once
/// The monster group table: a wave's monsters, up to five of them with how many of each, and
/// which chapters and level elements the group fits.
#include <string>
#include <string_view>
#include <vector>

#include "config/monster/region_id.h"
#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct LevelData;

/// The family of a group, its `ID` / 10000.
enum class MonsterGroupType {
    Normal = 0,
    TD = 1,
    TD_Follow = 2,
};

struct MonsterGroupData {
    /// The number of monster slots of a group.
    static constexpr int kSlots = 5;
    /// Groups whose ids lie this far apart are of different families.
    static constexpr int kIdsPerType = 10000;
    /// The element that fits every level.
    static constexpr int kAnyElement = -1;

    int ID = 0;
    int Element = kAnyElement;
    int UnlockMin = 0;
    int UnlockMax = 0;
    int Active = 0;
    int Group1 = 0;
    int Group1Count = 0;
    int Group2 = 0;
    int Group2Count = 0;
    int Group3 = 0;
    int Group3Count = 0;
    int Group4 = 0;
    int Group4Count = 0;
    int Group5 = 0;
    int Group5Count = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("Element", Element)("UnlockMin", UnlockMin)("UnlockMax", UnlockMax)("Active", Active);
        v("Group1", Group1)("Group1Count", Group1Count)("Group2", Group2)("Group2Count", Group2Count);
        v("Group3", Group3)("Group3Count", Group3Count)("Group4", Group4)("Group4Count", Group4Count);
        v("Group5", Group5)("Group5Count", Group5Count);
    }

    MonsterGroupType GroupType() const { return static_cast<MonsterGroupType>(ID / kIdsPerType); }
    /// The monster and count of slot 0 to 4.
    int SlotMonster(int slot) const;
    int SlotCount(int slot) const;
    /// One region per slot whose count is above 0, in slot order, each with that count.
    std::vector<RegionId> Regions() const;
};

class RefMonsterGroupList : public BaseRefDataSingleton<RefMonsterGroupList, MonsterGroupData> {
public:
    /// Chapters above this one draw the groups of this one.
    static constexpr int kLastWaveChapter = 7;

    std::string_view AssetPath() const override { return "MonsterGroup"; }

    const MonsterGroupData* Get(int ID) const;
    /// A new region list of the group; empty when there is no such group.
    std::vector<RegionId> GetRegion(int monsterGrounpId) const;
    /// A new region list of a group drawn uniformly among those that fit the chapter (at most
    /// `kLastWaveChapter`) and the element, of the given family. Throws `std::out_of_range`
    /// when no group fits: the table must serve every chapter, element and family asked for.
    std::vector<RegionId> GetRegionByChapter(int chapter, int element, MonsterGroupType groupType) const;
    /// The same for a level's chapter and element.
    std::vector<RegionId> GetRegionByChapter(const LevelData& level, MonsterGroupType groupType) const;

    void CheckRows(TableCheck& check) override;
};

}  // namespace game

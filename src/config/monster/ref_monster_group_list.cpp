/*
 * Turns rows of the monster group table into the spawn regions of a wave. A group is either named
 * by id or drawn at random among those that fit a chapter, an element and a family, and in both
 * cases `Regions` builds a new list from its filled slots. The check at the end compares the
 * groups with the monster table, whose rows must be available by then.
 */
#include "config/monster/ref_monster_group_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/scene/world.h"

namespace game {

int MonsterGroupData::SlotMonster(int slot) const {
    // The index is not checked: `slot` must be from 0 to `kSlots` - 1. The order must also match
    // that of `SlotCount`, which pairs with it by index.
    const int monsters[kSlots] = {Group1, Group2, Group3, Group4, Group5};
    return monsters[slot];
}

int MonsterGroupData::SlotCount(int slot) const {
    const int counts[kSlots] = {Group1Count, Group2Count, Group3Count, Group4Count, Group5Count};
    return counts[slot];
}

std::vector<RegionId> MonsterGroupData::Regions() const {
    std::vector<RegionId> regions;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (SlotCount(slot) > 0) regions.push_back({SlotMonster(slot), SlotCount(slot), 1});
    }
    return regions;
}

const MonsterGroupData* RefMonsterGroupList::Get(int ID) const {
    for (const MonsterGroupData& row : refList) {
        if (row.ID == ID) return &row;
    }
    return nullptr;
}

std::vector<RegionId> RefMonsterGroupList::GetRegion(int monsterGrounpId) const {
    const MonsterGroupData* group = Get(monsterGrounpId);
    // An unknown id yields an empty list here, whereas a chapter draw without a match throws.
    return group ? group->Regions() : std::vector<RegionId>{};
}

std::vector<RegionId> RefMonsterGroupList::GetRegionByChapter(const LevelData& level,
                                                              MonsterGroupType groupType) const {
    return GetRegionByChapter(level.Chapter, level.Element, groupType);
}

std::vector<RegionId> RefMonsterGroupList::GetRegionByChapter(int chapter, int element,
                                                              MonsterGroupType groupType) const {
    // Chapter 9 draws the groups of chapter 7; the error message below still names the chapter
    // that was asked for.
    const int waveChapter = std::min(kLastWaveChapter, chapter);
    std::vector<const MonsterGroupData*> candidates;
    for (const MonsterGroupData& row : refList) {
        const bool fitsElement = row.Element == MonsterGroupData::kAnyElement || row.Element == element;
        // Both ends belong to the range: a group with `UnlockMin` 2 and `UnlockMax` 4 fits
        // chapters 2, 3 and 4.
        const bool fitsChapter = row.UnlockMin <= waveChapter && waveChapter <= row.UnlockMax;
        if (fitsElement && fitsChapter && row.GroupType() == groupType) candidates.push_back(&row);
    }
    if (candidates.empty()) {
        throw std::out_of_range(fmt::format("no monster group of family {} fits chapter {} and element {}",
                                            static_cast<int>(groupType), chapter, element));
    }
    // `pick` is used as an index as it comes, so the upper bound must be exclusive. The list is
    // known not to be empty at this point.
    const int pick = engine::World::Current().Random().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(pick)]->Regions();
}

void RefMonsterGroupList::CheckRows(TableCheck& check) {
    constexpr int kLastType = static_cast<int>(MonsterGroupType::TD_Follow);
    constexpr int kLastElement = 4;
    const RefMonsterList& monsters = RefMonsterList::Instance();
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const MonsterGroupData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        // Negative ids need their own test, because integer division rounds toward zero: -5 /
        // 10000 is 0 and would pass as the normal family.
        if (row.ID < 0 || row.ID / MonsterGroupData::kIdsPerType > kLastType)
            check.Fault(i, key, "ID",
                        "is of no family: ID / 10000 must be 0 (normal), 1 (TD) or 2 (TD_Follow)");
        if (row.Element < MonsterGroupData::kAnyElement || row.Element > kLastElement)
            check.Fault(i, key, "Element", "must be -1 (any) or an element from 0 to 4");
        if (row.UnlockMin > row.UnlockMax)
            check.Fault(i, key, "UnlockMax", "is below UnlockMin, so the group fits no chapter");
        std::set<int> listed;
        for (int slot = 0; slot < MonsterGroupData::kSlots; ++slot) {
            // An unused slot may hold any monster id, since `Regions` skips it as well.
            if (row.SlotCount(slot) <= 0) continue;
            const int monster = row.SlotMonster(slot);
            const std::string field = fmt::format("Group{}", slot + 1);
            if (!monsters.Get(monster))
                check.Fault(i, key, field, fmt::format("names no monster {}", monster));
            if (!listed.insert(monster).second)
                check.Fault(i, key, field, fmt::format("lists monster {} a second time", monster));
        }
        // Every slot with a count enters `listed`, even one that names an unknown monster, so an
        // empty set means that no slot is filled.
        if (listed.empty())
            check.Fault(i, key, "Group1Count", "no slot has a count above 0, so the wave is empty");
    }
}

}  // namespace game

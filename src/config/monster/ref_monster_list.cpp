/*
 * Finds monster rows, draws the next monster of a wave or a boss, adds up health and checks the
 * table. Wave draws take the caller's regions and charge each spawn to them through `ChargeSpawn`.
 * Boss draws go through `PickBoss`, which can avoid the model family of the last boss and the
 * bosses that missions use. The table keeps state between calls: the current run of one monster,
 * the last boss family and the list of mission bosses. The order of calls therefore affects the
 * results.
 */
#include "config/monster/ref_monster_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "config/level/ref_mission_config_list.h"
#include "config/monster/monster_scaling.h"
#include "config/monster/ref_ai_action_list.h"
#include "engine/assets/resources.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "engine/model/model.h"
#include "engine/scene/world.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

// Parts of parts are allowed; a chain deeper than this is a cycle in the table.
constexpr int kMaxPartDepth = 16;

// Returns early for an empty cell, so a monster without `Extend` has no parts and nothing is
// parsed.
std::vector<int> ExtendIds(const MonsterData& monster) {
    if (monster.Extend.empty()) return {};
    return ValueParseTool::ToInts(monster.Extend, '|');
}

/// Whether the row's `Extend` holds values rather than monster ids: those of a pick-up (its
/// buff) or of a monster whose death heals the hero (the heal per orb).
bool ExtendHoldsValues(const MonsterData& monster) {
    // Compares whole ids between the separators, so a longer id that merely contains one of these
    // does not match.
    for (std::string_view id : engine::Split(monster.Skills, '|')) {
        if (id == "200003" || id == "200004") return true;
    }
    return false;
}

}  // namespace

// Builds a default row and assigns field by field, so a field that is not assigned here keeps its
// default in the copy.
MonsterData MonsterData::Clone() const {
    MonsterData copy;
    copy.ID = ID;
    copy.Name = Name;
    copy.Type = Type;
    copy.Hp = Hp;
    copy.TopHp = TopHp;
    copy.MoveSpeed = MoveSpeed;
    copy.LevelRate = LevelRate;
    copy.Model = Model;
    copy.Radius = Radius;
    copy.Scale = Scale;
    copy.Skills = Skills;
    copy.BeHitSound = BeHitSound;
    copy.AIIds = AIIds;
    copy.Extend = Extend;
    return copy;
}

MonsterData* RefMonsterList::Get(int ID) { return First(&MonsterData::ID, ID); }

const MonsterData* RefMonsterList::Get(int ID) const { return const_cast<RefMonsterList*>(this)->Get(ID); }

// Draws monsters in runs. A region is picked uniformly, and its monster is then returned for as
// many calls as its `SpawnsTick` says, with `lastRegion` carrying the run from call to call.
MonsterData* RefMonsterList::GetByGroup(std::vector<RegionId>& regions) {
    std::vector<const RegionId*> candidates;
    for (const RegionId& region : regions) {
        if (!region.HasSpawnsLeft()) continue;
        // The late monster joins a wave only when it stands first among the regions left.
        if (region.MonsterId == kLateMonster && !candidates.empty()) continue;
        candidates.push_back(&region);
    }
    // Used when no region has spawns left; nothing is charged then and the current run stays as it
    // was. An id without a row also ends at this monster.
    int id = kFallbackMonster;
    if (!candidates.empty()) {
        if (!lastRegion || lastRegion->LimitCount <= 0) {
            const int pick = RandomTool::Range(0, static_cast<int>(candidates.size()));
            const RegionId& start = *candidates[static_cast<size_t>(pick)];
            // In this copy `LimitCount` means the spawns left in the run, not the region's limit.
            // A tick of 3 counts down 3, 2, 1, 0 over three calls, and the fourth call picks a new
            // region.
            lastRegion = RegionId{start.MonsterId, start.SpawnsTick, 1};
        }
        id = lastRegion->MonsterId;
        --lastRegion->LimitCount;
        ChargeSpawn(regions, id);
    }
    if (MonsterData* monster = Get(id)) return monster;
    return Get(kFallbackMonster);
}

MonsterData* RefMonsterList::Get(std::vector<RegionId>& regions) {
    // Accepts any monster that has a row. The result is null when no region can spawn, unlike
    // `GetByGroup`, which falls back to a fixed monster.
    return DrawFromRegions(regions, [](const MonsterData&) { return true; });
}

MonsterData* RefMonsterList::GetByHp(int hp, std::vector<RegionId>& regions) {
    return DrawFromRegions(
        regions, [hp](const MonsterData& monster) { return monster.Hp <= hp && hp <= monster.TopHp; });
}

MonsterData* RefMonsterList::DrawFromRegions(std::vector<RegionId>& regions,
                                             const std::function<bool(const MonsterData&)>& fits) {
    std::vector<int> candidates;
    for (const RegionId& region : regions) {
        const MonsterData* monster = Get(region.MonsterId);
        // Each fitting region enters once, so the draw ignores `SpawnsTick`. Ids without a row are
        // left out here, which is why the final lookup finds its monster.
        if (region.HasSpawnsLeft() && monster && fits(*monster)) candidates.push_back(region.MonsterId);
    }
    if (candidates.empty()) return nullptr;
    const int pick = RandomTool::Range(0, static_cast<int>(candidates.size()));
    const int id = candidates[static_cast<size_t>(pick)];
    ChargeSpawn(regions, id);
    return Get(id);
}

int RefMonsterList::GetMaxHp(const std::vector<RegionId>& regions) const {
    int64_t total = 0;
    for (const RegionId& region : regions) {
        if (const MonsterData* monster = Get(region.MonsterId))
            total += int64_t{monster->Hp} * region.LimitCount;
    }
    // The sum is kept in 64 bits and limited only at the end: 1000 monsters of 3,000,000 health
    // make 3,000,000,000, which is returned as `INT_MAX`.
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

std::string RefMonsterList::ModelFamily(std::string_view model) {
    std::string family;
    for (char c : model) {
        // Removes digits wherever they stand, so "Boss12" and "Boss3" both give "Boss". The cast
        // is needed because `std::isdigit` is undefined for negative `char` values.
        if (!std::isdigit(static_cast<unsigned char>(c))) family += c;
    }
    return family;
}

MonsterData& RefMonsterList::GetRandomBoss2(bool excludeLast) {
    // The mission table is read on the first call only; later changes to its rows do not reach the
    // list through this method.
    if (!excludeListBuilt) {
        for (const MissionConfigData& mission : RefMissionConfigList::Instance().Rows())
            AddMissionBoss(mission.MissonType, mission.MissionParam);
        excludeListBuilt = true;
    }
    return PickBoss(excludeLast, true);
}

MonsterData& RefMonsterList::GetRandomBoss(bool excludeLast) { return PickBoss(excludeLast, false); }

MonsterData& RefMonsterList::PickBoss(bool excludeLast, bool leaveOutMissionBosses) {
    // With no family remembered yet, the test must be off: every name starts with the empty
    // string, so every boss would be dropped.
    const bool avoidFamily = excludeLast && !lastModel.empty();
    std::vector<MonsterData*> candidates;
    for (MonsterData& monster : refList) {
        if (monster.Type != MonsterData::kBossType) continue;
        if (avoidFamily && monster.Model.starts_with(lastModel)) continue;
        if (leaveOutMissionBosses &&
            std::find(excludeLst.begin(), excludeLst.end(), monster.ID) != excludeLst.end())
            continue;
        candidates.push_back(&monster);
    }
    if (candidates.empty()) throw std::out_of_range("no boss is left to draw");
    const int pick = engine::World::Current().Random().Range(0, static_cast<int>(candidates.size()));
    MonsterData& boss = *candidates[static_cast<size_t>(pick)];
    // Only draws that avoid the last family also remember their own; the others leave the memory
    // untouched.
    if (excludeLast) lastModel = ModelFamily(boss.Model);
    return boss;
}

void RefMonsterList::AddMissionBoss(int missionType, std::string_view missionParam) {
    if (missionType != kBossMissionType) return;
    // The boss id is the first field: "1001|5" gives 1001.
    const std::vector<std::string> fields = ValueParseTool::ToStrs(missionParam, '|');
    const int boss = ValueParseTool::ToInt(fields.front());
    // An id of 0 is not recorded, and a boss shared by several missions enters the list once.
    if (boss == 0 || std::find(excludeLst.begin(), excludeLst.end(), boss) != excludeLst.end()) return;
    excludeLst.push_back(boss);
}

void RefMonsterList::SetExcludeModel(int id) {
    const MonsterData* monster = Get(id);
    if (!monster) throw std::out_of_range(fmt::format("no monster {}", id));
    // Makes this family count as the last one drawn, so the next boss draw with `excludeLast`
    // avoids it. An unknown id throws before the memory changes.
    lastModel = ModelFamily(monster->Model);
}

bool RefMonsterList::isCombineBoss(int bid) const {
    const MonsterData* boss = Get(bid);
    if (!boss) throw std::out_of_range(fmt::format("no monster {}", bid));
    const std::vector<int> parts = ExtendIds(*boss);
    if (parts.empty()) return false;
    // The first id alone decides. If it names no row, the boss does not count as combined.
    const MonsterData* first = Get(parts.front());
    return first && first->Type == MonsterData::kBossPartType;
}

int RefMonsterList::GetSubHpTotal(int mid) const {
    const MonsterData* monster = Get(mid);
    if (!monster) throw std::out_of_range(fmt::format("no monster {}", mid));
    return SubHpTotal(*monster, 0);
}

// Adds the health of all parts, depth first, to the monster's own. Scaling and rounding apply to
// each monster separately, not to the sum.
int RefMonsterList::SubHpTotal(const MonsterData& monster, int depth) const {
    // The starting monster has depth 0, so 16 levels of parts pass. A cycle ends in this exception
    // instead of exhausting the stack.
    if (depth > kMaxPartDepth)
        throw std::out_of_range(
            fmt::format("monster {} has parts nested deeper than {}", monster.ID, kMaxPartDepth));
    int64_t total = 0;
    for (int part : ExtendIds(monster)) {
        const MonsterData* row = Get(part);
        if (!row) throw std::out_of_range(fmt::format("monster {} names no part {}", monster.ID, part));
        total += SubHpTotal(*row, depth + 1);
    }
    const MonsterScaling& scaling = MonsterScaling::Current();
    // Outside a fight there is no level, and the plain `TopHp` counts.
    int own = monster.TopHp;
    if (const std::optional<ScalingLevel> level = scaling.CurrentLevel()) {
        const DifficultySettings settings = scaling.Difficulty();
        // Level 1 adds nothing to the level's own increase. With the default settings, an increase
        // of 1, level 6 and a `TopHp` of 1000, the factor is 1 + 0.1 * 5 = 1.5 and the result 1.5
        // * 1.5 * 1000 = 2250.
        const float increase =
            level->LevelDifficultyIncrease + settings.LevelDifficulty * static_cast<float>(level->Level - 1);
        own = engine::CeilToInt(settings.LevelDifficultyPercent *
                                (increase * static_cast<float>(monster.TopHp)));
    }
    total += own;
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

void RefMonsterList::CheckRows(TableCheck& check) {
    constexpr int kLowestType = -2;  // -1 pickups, -2 chests
    constexpr int kHighestType = MonsterData::kBossPartType;
    constexpr int kLastElement = 4;
    const RefAIActionList& actions = RefAIActionList::Instance();
    const std::filesystem::path root = engine::Resources::Current().Root();
    // A model counts as present when a file exists under any one of the resource extensions.
    auto modelExists = [&](const std::string& name) {
        for (std::string_view extension : engine::Model::kResourceExtensions) {
            if (std::filesystem::is_regular_file(root / fmt::format("Models/{}{}", name, extension)))
                return true;
        }
        return false;
    };

    std::set<int> seen;
    std::set<std::string> bossFamilies;
    std::map<int, std::vector<int>> parts;
    for (size_t i = 0; i < refList.size(); ++i) {
        const MonsterData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        if (row.Type < kLowestType || row.Type > kHighestType)
            check.Fault(i, key, "Type", "is no character kind (-2 to 5; 1 boss, 5 boss part)");
        if (row.Type == MonsterData::kBossType) bossFamilies.insert(ModelFamily(row.Model));
        if (row.Attribute < 0 || row.Attribute > kLastElement)
            check.Fault(i, key, "Attribute", "must be an element from 0 to 4");
        if (row.Hp <= 0)
            check.Fault(i, key, "Hp", "must be above 0: wave budgets count it and shields divide by it");
        if (row.TopHp < row.Hp) check.Fault(i, key, "TopHp", "is below Hp");
        if (row.Shield < 0) check.Fault(i, key, "Shield", "is negative");
        if (row.MoveSpeed < 0.0f) check.Fault(i, key, "MoveSpeed", "is negative");
        if (row.Radius <= 0.0f) check.Fault(i, key, "Radius", "must be above 0");
        if (row.Model.empty() || !modelExists(row.Model))
            check.Fault(i, key, "Model", fmt::format("no model \"Models/{}\"", row.Model));
        // The cell checks signal a bad value by throwing, so each reports at most the first
        // problem of its cell.
        check.Cell(i, key, "Scale", [&] {
            if (row.Scale.empty()) throw std::out_of_range("is empty: a spawn picks one of its scales");
            for (float scale : ValueParseTool::ToFloats(row.Scale, '|'))
                if (scale <= 0.0f) throw std::out_of_range(fmt::format("scale {} is not above 0", scale));
        });
        // The parsed numbers are dropped; only whether the cell can be parsed matters here.
        check.Cell(i, key, "Skills", [&] { ValueParseTool::ToInts(row.Skills, '|'); });
        check.Cell(i, key, "BuffOffset", [&] { ValueParseTool::ToVector(row.BuffOffset, '|'); });
        check.Cell(i, key, "AIIds", [&] {
            // A monster without AI actions is allowed.
            if (row.AIIds.empty()) return;
            for (int id : ValueParseTool::ToInts(row.AIIds, '|'))
                if (!actions.Get(id)) throw std::out_of_range(fmt::format("names no AI action {}", id));
        });
        check.Cell(i, key, "Extend", [&] {
            const std::vector<int> values = ExtendIds(row);
            // Rows whose `Extend` holds values get no entry, so their numbers are not mistaken for
            // monster ids in the part checks below.
            if (!ExtendHoldsValues(row)) parts[row.ID] = values;
        });
    }

    if (!Get(kFallbackMonster)) check.Fault("has no monster 1, which every wave falls back to");
    // With a single family, a draw that avoids the last one would find no candidate, and
    // `PickBoss` would throw.
    if (bossFamilies.size() < 2)
        check.Fault(
            "needs bosses (Type 1) of at least two model families, so a boss pick can avoid the last one");

    // Parts must exist, and following them must never lead back to where it started.
    std::map<int, int> state;  // 1 visiting, 2 done
    // Walks the parts depth first. Meeting an id still being visited means a cycle: in 10, 11, 12,
    // 10 the second 10 is still marked 1. The mark 2 spares a part shared by several monsters a
    // second walk.
    std::function<bool(int)> cycles = [&](int id) {
        if (state[id] == 1) return true;
        if (state[id] == 2) return false;
        state[id] = 1;
        for (int part : parts[id])
            if (parts.count(part) && cycles(part)) return true;
        state[id] = 2;
        return false;
    };
    // A second pass is needed because a part may stand later in the file than the monster that
    // names it; only now are all ids known.
    for (size_t i = 0; i < refList.size(); ++i) {
        const MonsterData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        for (int part : parts[row.ID]) {
            if (!seen.count(part)) check.Fault(i, key, "Extend", fmt::format("names no monster {}", part));
        }
        // A search that finds a cycle returns without clearing its marks of 1. Left in place, they
        // would make a later row look cyclic.
        state.clear();
        if (cycles(row.ID)) check.Fault(i, key, "Extend", "leads back to this monster through its parts");
    }
}

}  // namespace game

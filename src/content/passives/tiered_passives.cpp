// The tiered stat passives differ only in their list of stat buffs, so each is one call of
// `TieredPassive` with that list.
#include "content/passives/tiered_passives.h"

#include <string>
#include <utility>
#include <vector>

namespace game::content {

namespace {

using T = SkillEffectType;

/// Copies of one passive stack onto one buff without a practical limit.
constexpr int kStackable = 999;

// One entry of a passive's list: the stat to raise and the amount. An entry left at its defaults
// would become a `None` buff of zero, so each list entry should give both values.
struct Stat {
    T type = T::None;
    float value = 0.0f;
};

// Starts from the shared `PropertyData` record and gives it one buff per entry, in list order. For
// example, 420401 ends up with three buffs: AddEle_Ice 0.08, AddFreezeTime 0.8 and
// AddCriticalWhenFreeze 0.15, each with a stack limit of 999. An empty list gives a passive
// without buffs.
PassiveDef TieredPassive(std::string id, const std::vector<Stat>& stats) {
    SkillData data = PropertyData();
    std::vector<SelfBuff> buffs;
    buffs.reserve(stats.size());
    // Buff fields that are not named here keep their declared defaults.
    for (const Stat& stat : stats)
        buffs.push_back({.type = stat.type, .value = stat.value, .maxStacks = kStackable});
    // The list is assigned whole, so buffs already in the starting record would be replaced, not
    // extended.
    data.functionBuffs = std::move(buffs);
    return PassiveDef{.id = std::move(id), .data = std::move(data)};
}

}  // namespace

// The `extern` declarations in the header give these constants external linkage; a namespace-scope
// `const` without one is local to its file and could not be linked from elsewhere. The single-stat
// tiers double each time: 0.1, 0.2, 0.4.
const PassiveDef Passive_410101 = TieredPassive("410101", {{T::AddEle_Thunder, 0.1f}});
const PassiveDef Passive_410102 = TieredPassive("410102", {{T::AddEle_Thunder, 0.2f}});
const PassiveDef Passive_410103 = TieredPassive("410103", {{T::AddEle_Thunder, 0.4f}});
const PassiveDef Passive_410201 = TieredPassive("410201", {{T::AddEle_Fire, 0.1f}});
const PassiveDef Passive_410202 = TieredPassive("410202", {{T::AddEle_Fire, 0.2f}});
const PassiveDef Passive_410203 = TieredPassive("410203", {{T::AddEle_Fire, 0.4f}});
const PassiveDef Passive_410301 = TieredPassive("410301", {{T::AddEle_Water, 0.1f}});
const PassiveDef Passive_410302 = TieredPassive("410302", {{T::AddEle_Water, 0.2f}});
const PassiveDef Passive_410303 = TieredPassive("410303", {{T::AddEle_Water, 0.4f}});
const PassiveDef Passive_410401 = TieredPassive("410401", {{T::AddEle_Ice, 0.1f}});
const PassiveDef Passive_410402 = TieredPassive("410402", {{T::AddEle_Ice, 0.2f}});
const PassiveDef Passive_410403 = TieredPassive("410403", {{T::AddEle_Ice, 0.4f}});
const PassiveDef Passive_410501 = TieredPassive("410501", {{T::AddAttack, 0.1f}});
const PassiveDef Passive_410502 = TieredPassive("410502", {{T::AddAttack, 0.2f}});
const PassiveDef Passive_410503 = TieredPassive("410503", {{T::AddAttack, 0.4f}});
const PassiveDef Passive_420101 =
    TieredPassive("420101", {{T::AddEle_Thunder, 0.1f}, {T::AddCriticalDmg, 0.3f}});
const PassiveDef Passive_420102 =
    TieredPassive("420102", {{T::AddEle_Thunder, 0.2f}, {T::AddCriticalDmg, 0.6f}});
// Companion values do not scale with the main stat: here AddEle_Fire doubles between the tiers
// while AddReactionDmg_Fire goes from 0.2 to 0.45, so each tier spells out its own numbers.
const PassiveDef Passive_420201 =
    TieredPassive("420201", {{T::AddEle_Fire, 0.1f}, {T::AddReactionDmg_Fire, 0.2f}});
const PassiveDef Passive_420202 =
    TieredPassive("420202", {{T::AddEle_Fire, 0.2f}, {T::AddReactionDmg_Fire, 0.45f}});
const PassiveDef Passive_420301 =
    TieredPassive("420301", {{T::AddEle_Water, 0.08f}, {T::AddReactionDmg_Water, 0.2f}});
const PassiveDef Passive_420302 =
    TieredPassive("420302", {{T::AddEle_Water, 0.15f}, {T::AddReactionDmg_Water, 0.45f}});
const PassiveDef Passive_420401 = TieredPassive(
    "420401", {{T::AddEle_Ice, 0.08f}, {T::AddFreezeTime, 0.8f}, {T::AddCriticalWhenFreeze, 0.15f}});
const PassiveDef Passive_420402 = TieredPassive(
    "420402", {{T::AddEle_Ice, 0.15f}, {T::AddFreezeTime, 1.5f}, {T::AddCriticalWhenFreeze, 0.3f}});
const PassiveDef Passive_420501 =
    TieredPassive("420501", {{T::AddAttack, 0.1f}, {T::AddDmgWhenNoneEle, 0.15f}});
const PassiveDef Passive_420502 =
    TieredPassive("420502", {{T::AddAttack, 0.2f}, {T::AddDmgWhenNoneEle, 0.3f}});

}  // namespace game::content

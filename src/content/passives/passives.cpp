/*
 * Keeps one ordered list of plain passive definitions, ring weapons and passives with their own
 * configuration, and derives the rest from it. `RegisterPassives` walks the list to make the
 * configurations, `RegisteredPassiveIds` walks it in the same way to name them, and `Passives`
 * picks out the plain definitions. The list holds addresses of global constants, so building it
 * reads none of them; the first two walks do read through the addresses and must run after those
 * constants have been initialized.
 */
#include "content/passives/passives.h"

#include "content/passives/full_fire_power.h"
#include "content/passives/hero_passives.h"
#include "content/passives/laser_passives.h"
#include "content/passives/monster_passives.h"
#include "content/passives/ring_weapons.h"
#include "content/passives/tiered_passives.h"

namespace game::content {

namespace {

/// One place in the registry's order: a passive definition, a ring weapon (followed by its
/// element editions, when it has them) or a passive with a configuration of its own.
struct Registered {
    // The constructors are not `explicit`, so the list can be written as bare addresses: the type
    // of each pointer picks the constructor and with it the kind of the entry.
    Registered(const PassiveDef* passive) : passive(passive) {}
    Registered(const RingDef* ring) : ring(ring) {}
    Registered(const ConfiguredPassive* own) : own(own) {}

    // Each constructor sets one of the three and leaves the other two null; the walks below tell
    // an entry's kind by testing which one is set.
    const PassiveDef* passive = nullptr;
    const RingDef* ring = nullptr;
    const ConfiguredPassive* own = nullptr;
};

/// The hero's passives, the weapons (each ring followed by its editions), the monsters'
/// passives, then the tiered stat passives group by group.
const std::vector<Registered>& RegistryOrder() {
    // The order is not numeric: 200013 comes after 200043, and 420101 stands between 410101 and
    // 410102. A passive missing from this list is neither registered by `RegisterPassives` nor
    // named by `RegisteredPassiveIds`. The vector is built at the first call and kept, so the
    // returned reference stays valid.
    static const std::vector<Registered> ordered = {
        &Passive_100000,       &Passive_100001,         &Passive_100002,           &Passive_100003,
        &Passive_100004,       &Passive_100005,         &Passive_100006,           &Passive_100007,
        &Passive_100008,       &Passive_100009,         &Passive_100010,           &Passive_100011,
        &Passive_100012,       &Passive_100013,         &Passive_100014,           &Passive_100015,
        &Passive_100016,       &Passive_100017,         &Passive_100018,           &Passive_100019,
        &Passive_100020,       &Passive_100021,         &Passive_100023,           &Passive_100024,
        &Passive_100025,       &Passive_100026,         &Passive_100027,           &Passive_100028,
        &Passive_100029,       &Passive_100030,         &Passive_100031,           &Passive_100032,
        &Passive_100033,       &Passive_100034,         &Passive_100035,           &Passive_100036,
        &Passive_100037,       &Passive_100038,         &Passive_100039,           &Passive_100040,
        &Passive_100041,       &Passive_100042,         &Passive_100043,           &Passive_100044,
        &Passive_100045,       &Passive_100046,         &Passive_100047,           &Passive_100048,
        &Passive_100049,       &Passive_100050,         &Passive_100051,           &Passive_100052,
        &Passive_100053,       &Passive_100054,         &Passive_100055,           &Passive_100056,
        &Passive_100057,       &Passive_100058,         &Passive_100059,           &Passive_100060,
        &Passive_100061,       &Passive_100062,         &Passive_100063,           &Passive_100064,
        &Passive_100065,       &Passive_100066,         &Passive_100067,           &Passive_200014,
        &Passive_200018,       &Passive_200019,         &Passive_200020,           &Passive_200021,
        &Passive_200022,       &Passive_200023,         &Passive_200024,           &Passive_200025,
        &Passive_200026,       &Passive_200027,         &Passive_200028,           &Passive_200029,
        &Passive_200030,       &Passive_200032,         &Passive_200033,           &Passive_200034,
        &Passive_200035,       &Passive_200036,         &Passive_200037,           &Passive_200038,
        &Passive_200039,       &Passive_200040,         &Passive_200041,           &Passive_200042,
        &Passive_200043,       &Passive_200013,         &Passive_300001,           &Passive_300002,
        &Passive_300003,       &Passive_300004,         &Passive_300005,           &Passive_300006,
        &Passive_300007,       &Passive_300008,         &Passive_300009,           &Passive_300010,
        &Passive_300011,       &Passive_300012,         &Passive_300013,           &SkillConfig_SiWangFenLie,
        &SkillConfig_BuffDrop, &SkillConfig_BuffAttach, &SkillConfig_SiWangHuiXue, &Passive_410101,
        &Passive_420101,       &Passive_410102,         &Passive_410103,           &Passive_420102,
        &Passive_410201,       &Passive_420201,         &Passive_410202,           &Passive_410203,
        &Passive_420202,       &Passive_410301,         &Passive_420301,           &Passive_410302,
        &Passive_410303,       &Passive_420302,         &Passive_410401,           &Passive_420401,
        &Passive_410402,       &Passive_410403,         &Passive_420402,           &Passive_410501,
        &Passive_420501,       &Passive_410502,         &Passive_410503,           &Passive_420502,
    };
    return ordered;
}

}  // namespace

// Rings and passives with their own configuration are left out, so a position in this list need
// not match the one in `RegisteredPassiveIds`.
const std::vector<const PassiveDef*>& Passives() {
    static const std::vector<const PassiveDef*> definitions = [] {
        std::vector<const PassiveDef*> list;
        for (const Registered& entry : RegistryOrder()) {
            if (entry.passive) list.push_back(entry.passive);
        }
        return list;
    }();
    return definitions;
}

// Builds a new list at every call, in the order in which `RegisterPassives` registers. A ring with
// two editions gives three ids: its own, then one for each edition. A new kind of entry needs a
// branch in both functions, or the ids would no longer match what is registered.
std::vector<std::string> RegisteredPassiveIds() {
    std::vector<std::string> ids;
    for (const Registered& entry : RegistryOrder()) {
        if (entry.passive) ids.push_back(entry.passive->id);
        if (entry.own) ids.push_back(entry.own->id);
        // For the other two kinds `ring` is null, so they have to leave here before it is
        // dereferenced.
        if (!entry.ring) continue;
        ids.push_back(entry.ring->id);
        for (const RingDef* edition : ElementEditions(*entry.ring)) ids.push_back(edition->id);
    }
    return ids;
}

void RegisterPassives() {
    for (const Registered& entry : RegistryOrder()) {
        if (entry.passive) RegisterPassive(*entry.passive);
        if (entry.own) entry.own->make();
        if (!entry.ring) continue;
        // The ring itself goes first, then its editions; for a ring without editions the loop does
        // nothing.
        RegisterRingWeapon(*entry.ring);
        for (const RingDef* edition : ElementEditions(*entry.ring)) RegisterRingWeapon(*edition);
    }
}

}  // namespace game::content

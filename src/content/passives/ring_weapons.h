#pragma once
/// The hero's orbiting weapons: each passive is one ring of blades, bullets, knights, guns or
/// fists circling the hero. A worn weapon's slot attaches its ring id with the slot key, and the
/// ring is built when the passive fires; a few rings are built only as ordinary passives.
///
///     const RingDef Passive_200022{.id = "200022", .side = RingSide::Outer, ...};
///
/// Every ring shares one build: per blade an orbit sub-skill with its effect, its orbit
/// trigger, a collider check and a hit. The definitions hold the values in which they differ.
#include <string>
#include <vector>

#include "ui/framework/common/common_element.h"

namespace game::content {

enum class RingSide { Outer, Inner };
/// Where a ring reads its blade count, blade effect, radius and start offset: from the slot
/// key, from the first slot of its side whatever the key, or the plain count and the record's
/// own projectile.
enum class RingValues { ByKey, SlotOne, PlainCount };
/// The built path: the equipment's slot (keyed) or the ordinary passive list (unkeyed).
enum class RingPath { Equipment, Passive };
enum class RingMain { Around, Bullet, FlyCircle };
/// How the blades move: each kind is its own orbit trigger over the ring's values.
enum class RingOrbit {
    Fly,
    DirFly,
    FlyBulletGroup,
    FlyBulletTurnBack,
    FlyBulletAimTarget,
    FlyCircle,
    KnightSys,
    Longer,
    ChainBullet,
    Gun,
    Fist
};
enum class RingHit { Plain, BladeSlowDown, ChangeDmg };
enum class RingFinish { NextSkill, Base };

struct RingDef {
    std::string id;
    RingSide side = RingSide::Outer;
    RingPath path = RingPath::Equipment;
    RingValues values = RingValues::ByKey;
    std::string projectile = "109011";
    std::string hit = "109019";
    RingMain main = RingMain::Around;
    /// Each blade's sub-skill id is the ring's id and its index, not the ring's id and "1".
    bool numberedBlades = false;
    RingOrbit orbit = RingOrbit::FlyBulletGroup;
    /// The full-power glow trigger before the collider check.
    bool fullPower = false;
    /// The idle/attack animation trigger: before the orbit (inner) or after it (outer).
    bool fxAnimation = false;
    /// Colliders on the fighters and walls, or on the fighters and the hero's layer.
    bool wallLayers = true;
    float checkInterval = 0.2f;
    RingHit hitKind = RingHit::Plain;
    /// The damage factor of `ChangeDmg` while the blades fly.
    float flyingDamage = 1.0f;
    RingFinish finish = RingFinish::NextSkill;
    /// Roots the owner for as long as the passive holds.
    bool rootsOwner = false;
    /// The skill the knight fires (`KnightSys` only).
    std::string fireId{};
    /// The element its hits carry; only the element editions have one.
    Element element = Element::None;
};

extern const RingDef Passive_200014;
extern const RingDef Passive_200018;
extern const RingDef Passive_200020;
extern const RingDef Passive_200021;
extern const RingDef Passive_200022;
extern const RingDef Passive_200023;
extern const RingDef Passive_200024;
extern const RingDef Passive_200025;
extern const RingDef Passive_200026;
extern const RingDef Passive_200027;
extern const RingDef Passive_200028;
extern const RingDef Passive_200029;
extern const RingDef Passive_200032;
extern const RingDef Passive_200033;
extern const RingDef Passive_200034;
extern const RingDef Passive_200035;
extern const RingDef Passive_200036;
extern const RingDef Passive_200037;
extern const RingDef Passive_200038;
extern const RingDef Passive_200039;
extern const RingDef Passive_200040;
extern const RingDef Passive_200041;
extern const RingDef Passive_200042;
extern const RingDef Passive_200043;

/// Every ring weapon, by id (the element editions apart).
const std::vector<const RingDef*>& RingWeapons();

/// The element editions of `base` in the registry's order (fire, water, thunder, ice), or none.
/// An edition builds the very ring of its base; its id has the element's number as its second
/// digit (200022: 210022 fire, 220022 ice, 230022 water, 240022 thunder), its hits carry that
/// element, and an edition's knights fire the laser of that element.
const std::vector<const RingDef*>& ElementEditions(const RingDef& base);

/// Makes the configuration of `def`, which builds its record and registers it as a passive.
void RegisterRingWeapon(const RingDef& def);

}  // namespace game::content

#pragma once
/// The active skills by family, each list in no particular order: `ActiveSkills` puts them all
/// in the registry's order. A family is the definitions of one file.
#include <vector>

namespace game::content {

struct SkillDef;
using SkillFamily = std::vector<const SkillDef*>;

/// The hero's basic weapon attacks.
const SkillFamily& BasicAttacks();
/// Attacks that the hero's hits fire: chain lightning, cross light, chain flash, chain and splitting shots.
const SkillFamily& HitFiredAttacks();
/// The shots of orbiting weapons: the knight's laser with its element editions and the gun's blast.
const SkillFamily& RingWeaponShots();
/// Charges, leaps, summon barrages and the other generic monster attacks.
const SkillFamily& GenericMonsterAttacks();
/// The hero's blade and projectile skills that passives grant.
const SkillFamily& HeroBladeSkills();
/// The hero's ghost, beam and field skills.
const SkillFamily& HeroFieldSkills();
/// The screen-wide strikes that only table data names.
const SkillFamily& ScreenStrikes();
/// Shot, lob and channelled monster attacks.
const SkillFamily& ShotAttacks();
/// The Orc's and the EvilMage's attacks.
const SkillFamily& OrcAndMageAttacks();
/// The burrowing monster's attacks.
const SkillFamily& BurrowerAttacks();
/// The Golem's attacks.
const SkillFamily& GolemAttacks();
/// The Swordman's attacks.
const SkillFamily& SwordmanAttacks();
/// Teleport, volley and run-around attacks.
const SkillFamily& TeleportAttacks();
/// The CrossMan's attacks.
const SkillFamily& CrossManAttacks();
/// The MageMan's attacks.
const SkillFamily& MageManAttacks();
/// The KingMan's and the raise-dead attacks.
const SkillFamily& KingManAttacks();
/// The GruntMan's, Bee's, Flower's and Spider's attacks.
const SkillFamily& GruntAndCritterAttacks();
/// The fire beast's slam, lob and charge.
const SkillFamily& FireChargeAttacks();

}  // namespace game::content

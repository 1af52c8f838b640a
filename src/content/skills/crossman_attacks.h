#pragma once
/// What the CrossMan's and the MageMan's attacks share: the data set-up that makes the caster
/// immune to debuffs while it casts, the plain hit of their shots, and the timed
/// bullet that sprays out of the caster's shoot point.
#include <string>

#include "content/skills/skill_def.h"
#include "fight/skill/triggers/collider_triggers.h"

namespace game::content {

/// The record of a ranged boss attack: aimed at a fighter 100 away, cool-down 2 s, not cooling
/// down at the fight's start, and the caster immune to debuffs while the cast lasts.
SkillData ImmuneCasterData(std::string cast, std::string projectile, std::string hit, std::string animation);

/// The shots' hit: one attack's worth, no limit on contacts, showing `hitFx`.
cast::Hit StandardHit(const std::string& hitFx);

/// One bullet of a spray, fired from the caster's shoot point `startTime` seconds after the
/// sub-skill starts; it lives 2 s.
struct TimedBullet {
    /// The sub-skill id's suffix.
    int index = 0;
    float startTime = 0.0f;
    std::string effectName{};
    float tarScale = 1.0f;
    float tarSpeed = 10.0f;
    float tarDistance = 10.0f;
    /// When the cast is shut down before the bullet is due, it is not fired at all.
    bool cancelWhenShutDown = false;
    /// Put in the cast's first step, so that its time counts from the cast's start; otherwise
    /// it waits for a finish behaviour to start it.
    bool firstStep = false;
};

/// The bullet's sub-skill.
SubSkillPtr GetAnBulletSSBTime(CastBuilder& cast, const TimedBullet& bullet);

/// A muzzle flash at the caster's shoot point, `deleyTime` seconds after the sub-skill starts;
/// the sub-skill id ends in `index`. Not put in any step.
SubSkillPtr GetAnEffectSSBTime(CastBuilder& cast, int index, float deleyTime, const std::string& effectName);

}  // namespace game::content

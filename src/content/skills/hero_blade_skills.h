#pragma once
/// The hero's blade and projectile skills, which hero passives grant for the rest of a run and
/// the hero's AI casts by itself: the blade ring, the ring with tornadoes, the freezing piercer,
/// the poison star, the two big swords and the line strikes.
#include "engine/core/math.h"

namespace game {
class CastBuilder;
}

namespace game::content {

struct SkillDef;

extern const SkillDef Skill_20000028;
extern const SkillDef Skill_20000057;
extern const SkillDef Skill_20000058;
extern const SkillDef Skill_20000062;
extern const SkillDef Skill_20000064;
extern const SkillDef Skill_20000065;

/// Writes the five tornadoes of the ring with tornadoes: they show round the caster, ride
/// with it, then drift slowly outward, striking for a tenth of the skill's damage with the
/// record's hit effects.
void Tornado(CastBuilder& cast);
/// Writes one cut from `startPoint` along `qua`, laid after `delayTime` s: it holds the
/// fighters it touches without damage.
void DrawLine(CastBuilder& cast, engine::Vec3 startPoint, engine::Quat qua, float delayTime);
/// Writes the bullet that flies along a cut once the cut has held, `delay` s later than the
/// first bullet, dealing the skill's damage.
void BulletSkill(CastBuilder& cast, engine::Vec3 startPoint, engine::Quat qua, float delay);

}  // namespace game::content

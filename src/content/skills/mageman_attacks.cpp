// The MageMan's attacks, in both editions: three blasts fanned to one side, an aimed bolt and
// a spinning walk that sprays up to fifty bullets. The second editions show their own effects
// ("_a") on the first editions' trees.
#include <memory>
#include <string>
#include <utility>

#include "content/skills/crossman_attacks.h"
#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {

/// A re-hit interval this long strikes each fighter once.
constexpr float kOncePerFighterSeconds = 999.0f;

// ---- Triple blast ------------------------------------------------------------------------

constexpr int kBlasts = 3;
/// The blasts fan to one side of the cast's direction: 0, then 45 and 90 degrees off it.
constexpr float kBlastStepDegrees = -45.0f;
constexpr float kBlastSeconds = 1.5f;
constexpr float kBlastScale = 0.5f;
/// The blast hurts only once it has grown out.
constexpr float kBlastArmedSeconds = 0.8f;

// Writes three sub-skills, all named "2", all put in the first step and none delayed, so the
// blasts go off together. They share one effect description and differ in the direction of their
// aim.
void TripleBlastTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    const cast::PlayFx blast{.fxName = fx.projectile,
                             .fxOffset = "0|0.5|0",
                             .isAddToTarget = true,
                             .lifeTime = kBlastSeconds,
                             .fxScale = kBlastScale,
                             .relativeOffset = true,
                             .bip = BodyBips::BodyEffectRoot};
    float yaw = 0.0f;
    // The yaw steps after each pass: 0, then -45, then -90 degrees. A fourth blast would stand at
    // -135, so raising kBlasts widens the fan instead of filling it in.
    for (int pass = 0; pass < kBlasts; ++pass, yaw += kBlastStepDegrees) {
        auto sub = cast.Sub("2");
        sub.Opening();
        // The turned aim belongs to the sub-skill itself, which is how one effect description can
        // point three ways. The hold is written in every pass and takes number 1, so the triggers
        // after it count from 2.
        MonsterHold(sub.Aim(TurnedTarget(record, {0.0f, yaw, 0.0f})));
        // Only the first blast plays the animation and turns the caster; the fan keeps its angles.
        if (pass == 0) {
            // In this pass the turn, the blast and the animation are numbers 2, 3 and 4; in the
            // other two the blast is number 2. Anything that looks a trigger up by number has to
            // allow for that.
            sub.At(0.0f, cast::AimTarget{.once = true, .update = false, .changeSkillEuler = false})
                .At(0.0f, blast)
                .At(0.0f, cast::PlayAnimation{.animName = fx.animation});
        } else {
            sub.At(0.0f, blast);
        }
        sub.OnFx(StayingVolume(kOncePerFighterSeconds, kBlastArmedSeconds))
            .OnFx(StandardHit(fx.hit))
            .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
            .Finish<SkillPerf_NextSkillInheritPos>();
    }
}

// ---- Aimed bolt --------------------------------------------------------------------------

constexpr float kBoltSpeed = 40.0f;
constexpr float kBoltRange = 120.0f;
// At speed 40 the range of 120 is used up in exactly 3 s, the life given here. Change the speed or
// the range and this must follow, or the bolt vanishes short of its range.
constexpr float kBoltSeconds = 3.0f;
constexpr float kCastFlashSeconds = 1.0f;

// Splits the attack in two sub-skills that open together: "1" holds, animates and turns the
// caster, and "2" carries the bolt. The second plays no animation of its own; its bolt waits for
// "StartAttack".
void AimedBoltTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto action = cast.Sub("1");
    action.Opening();
    // Here "EndAttack" ends the trigger with `finish` true, while the bolt's sub-skill passes
    // false, so that the end of the caster's animation is not treated as the end of the bolt.
    MonsterHold(action)
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        // It turns to the target only when its arm comes up.
        .On("Aim", cast::AimTarget{.once = true, .update = false, .changeSkillEuler = true})
        .At(0.0f, cast::PlayFxAtAtkPos{.fxName = fx.cast,
                                       .lifeTime = kCastFlashSeconds,
                                       .relative = true,
                                       .addToTarget = true,
                                       .useBulletPoint = false})
        .Finish<SkillPerf_NextSkill>();

    auto bolt = cast.Sub("2");
    bolt.Opening();
    // The effect is not attached to the target, so the caster's later moves do not drag it along;
    // the flight started by the same message is what carries it.
    bolt.On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                        .fxOffset = "0|0|0",
                                        .isAddToTarget = false,
                                        .lifeTime = kBoltSeconds,
                                        .fxScale = 1.0f,
                                        .relativeOffset = true,
                                        .bip = BodyBips::BodyEffectRoot})
        .On("StartAttack", cast::Fly{.flyType = FlyType::Line,
                                     .param = std::make_shared<FlyParam>(kBoltSpeed, kBoltRange),
                                     .delayTime = 0.0f,
                                     .setEuler = false,
                                     .followForward = true})
        .OnFx(StayingVolume(kOncePerFighterSeconds))
        .OnFx(StandardHit(fx.hit))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .Finish<SkillPerf_NextSkill>();
}

// ---- Spinning barrage --------------------------------------------------------------------

constexpr int kFirstBulletIndex = 2;
// Both ends are included: 51 - 2 + 1 gives the fifty bullets.
constexpr int kLastBulletIndex = 51;
constexpr float kFirstBulletSeconds = 1.5f;
constexpr float kBulletStepSeconds = 0.12f;
constexpr float kBulletSpeed = 15.0f;
// At speed 15 a bullet needs 4 s to cover this range, so many are in the air at once when they
// leave 0.12 s apart.
constexpr float kBulletRange = 60.0f;
constexpr float kRoarRingsSeconds = 0.9f;

// The roar, the walk and the spin are one sub-skill, and the bullets are written onto the cast
// beside it. Their times are constants: a longer record distance lengthens the walk but adds no
// bullets and moves none.
void SpinningBarrageTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto spin = cast.Sub("0");
    spin.Opening();
    // It may walk while it roars; the spin itself starts at "AniEnd" and ends the whole cast.
    MonsterHold(spin, false)
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .On("AniEnd", cast::PlayAnimation{.animName = "idle"})
        .On("AniEnd", cast::MoveAndRotate{.delay = 0.0f, .distance = record.Distance, .interrupt = 0.0f})
        .At(0.0f, cast::PlayFxAtAtkPos{.fxName = "ScreamingToFuck",
                                       .lifeTime = kRoarRingsSeconds,
                                       .relative = false,
                                       .addToTarget = true})
        .Finish<SkillPerf_NextSkill>();

    // Timed from the cast's start; a spin that ends early cancels the bullets not yet due.
    float at = kFirstBulletSeconds;
    // Bullet 2 leaves at 1.5 s, bullet 3 at 1.62 s and bullet 51 at 1.5 + 49 * 0.12 = 7.38 s. A
    // spin that outlasts this goes on without firing.
    for (int index = kFirstBulletIndex; index <= kLastBulletIndex; ++index, at += kBulletStepSeconds) {
        GetAnBulletSSBTime(cast, {.index = index,
                                  .startTime = at,
                                  .effectName = fx.projectile,
                                  .tarScale = 1.0f,
                                  .tarSpeed = kBulletSpeed,
                                  .tarDistance = kBulletRange,
                                  .cancelWhenShutDown = true,
                                  .firstStep = true});
    }
}

// The tree is a plain function pointer and can carry no values of its own. It reads names and
// numbers from the cast's record, which is what lets two editions share one tree.
SkillDef MageManSkill(std::string id, std::string castFx, std::string projectile, std::string hit,
                      std::string animation, void (*tree)(CastBuilder&)) {
    return {std::move(id),
            ImmuneCasterData(std::move(castFx), std::move(projectile), std::move(hit), std::move(animation)),
            tree};
}

}  // namespace

// TripleBlastTree does not read the record's cast effect, so a name put in that place would not
// show.
const SkillDef Skill_20000043 =
    MageManSkill("20000043", "", "MageMan_attack1", "MageMan_attack1_hit", "attack_1", TripleBlastTree);
const SkillDef Skill_20000097 =
    MageManSkill("20000097", "", "MageMan_attack1_a", "MageMan_attack1_hit", "attack_1", TripleBlastTree);
const SkillDef Skill_20000044 = MageManSkill("20000044", "MageMan_attack2_cast", "MageMan_attack2_projectile",
                                             "MageMan_attack2_hit", "attack_2", AimedBoltTree);
// The cast flash and the bolt change with the edition; the hit effect is the first edition's.
const SkillDef Skill_20000098 =
    MageManSkill("20000098", "MageMan_attack2_cast_a", "MageMan_attack2_projectile_a", "MageMan_attack2_hit",
                 "attack_2", AimedBoltTree);
const SkillDef Skill_20000045 =
    MageManSkill("20000045", "", "MageMan_attack3", "", "roar", SpinningBarrageTree);
const SkillDef Skill_20000099 =
    MageManSkill("20000099", "", "MageMan_attack3_a", "", "roar", SpinningBarrageTree);

const SkillFamily& MageManAttacks() {
    // Built on the first call and kept, so the returned reference stays valid. It holds addresses,
    // not copies, and a new skill joins the family only by being listed here.
    static const SkillFamily defs = {&Skill_20000043, &Skill_20000044, &Skill_20000045,
                                     &Skill_20000097, &Skill_20000098, &Skill_20000099};
    return defs;
}

}  // namespace game::content

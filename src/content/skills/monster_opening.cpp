/*
 * Writes the runs of triggers that monster attacks have in common onto a sub-skill and hands the
 * same builder back, so that the caller can go on chaining. The opening and the sweep both begin
 * with the hold, and MonsterOpeningSub makes the sub-skill before passing it to the opening; the
 * lob writes a hold of its own. Triggers are numbered in the order they are written unless Index
 * sets the number, so moving a line here also renumbers what callers add after it. Nothing is kept
 * between calls.
 */
#include "content/skills/monster_opening.h"

#include "content/skills/skill_def.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {
constexpr int kHoldIndex = 1;
constexpr float kSweepWarningDelaySeconds = 0.1f;
// With the delay of 0.1 s the strip is gone at 0.8 s. The beam waits for "StartAttack" instead, so
// the two have to be matched through the animation.
constexpr float kSweepWarningSeconds = 0.7f;
}  // namespace

SubSkillBuilder& MonsterHold(SubSkillBuilder& sub, bool limitMove) {
    // Index sets the count back to 1 whatever came before, so call this first: triggers already
    // written would share numbers with the later ones.
    return sub.Index(kHoldIndex).At(0.0f, cast::AttackMoveHolding{.limitMove = limitMove});
}

SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values) {
    const RuneFxData& fx = data.runeFxData();
    // The sound waits for the record's delay while the animation and the turn start at once; the
    // delay does not move the attack.
    return MonsterHold(sub, values.limitMove)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::AimTarget{.once = true, .update = values.aimUpdate});
}

SubSkillBuilder MonsterOpeningSub(CastBuilder& cast, MonsterOpeningValues values) {
    SubSkillBuilder sub = cast.Sub("1");
    sub.Opening();
    // The returned reference is dropped because it is `sub` itself, which then goes to the caller
    // by value.
    MonsterOpening(sub, cast.Data(), values);
    return sub;
}

SubSkillBuilder& MonsterLob(SubSkillBuilder& sub, const RuneFxData& fx, const MonsterLobValues& values) {
    // The second Index(3) sets the count back so that the hold shares the animation's number, and
    // Index(5) skips 4. The projectile is then 6, its drop 7, the end trigger 8 and the release 9.
    return sub.At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .Index(3)
        .At(fx.fxDelay, cast::PlayAnimation{.animName = fx.animation})
        .Index(3)
        .At(0.0f, cast::AttackMoveHolding{})
        .Index(5)
        .At(0.0f, cast::AimTarget{})
        .On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                        .fxOffset = values.offset,
                                        .relativeOffset = true,
                                        .bip = BodyBips::BodyEffectRoot})
        .OnFx(cast::CurveDrop{})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .On("EndAttack", cast::AttackMoveHolding{.limitMove = false, .isAttack = false})
        .Finish<SkillPerfFly_NextSkill>(values.landingFx);
}

// By default the turn takes 90 / 90 = 1 s. No Finish is written here, unlike in the lob, so the
// caller adds one.
SubSkillBuilder& MonsterSweep(SubSkillBuilder& sub, const RuneSkillData& data, MonsterSweepValues values) {
    const RuneFxData& fx = data.runeFxData();
    return MonsterHold(sub)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(kSweepWarningDelaySeconds, cast::PlayFxAtAtkPos{.fxName = "LineWarning",
                                                            .lifeTime = kSweepWarningSeconds,
                                                            .offset = values.warningOffset,
                                                            .relative = true,
                                                            .addToTarget = true,
                                                            .scale = values.warningScale})
        .At(0.0f, cast::AimTarget{})
        .Index(7)
        .On("StartAttack", cast::RotateBody{.rotateSpeed = values.turnSpeed, .angle = values.turnAngle})
        // Parented to the model itself, so the beam turns with the body.
        .On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                        .fxOffset = fx.position,
                                        .isAddToTarget = true,
                                        .lifeTime = 0.0f,
                                        .fxScale = data.FxScale,
                                        .relativeOffset = true,
                                        .bip = BodyBips::None})
        .OnFx(RecordCollider(data))
        .OnFx(RecordHit(data, fx.HitCount));
}

}  // namespace game::content

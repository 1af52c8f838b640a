// The GruntMan's, Bee's, Flower's and Spider's attacks.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {

// Passed as the first argument of StayingVolume in each tree here. It must stay far above the
// longest effect lifetime in this file, 6 s, so that a wait of this length outlasts the volume.
constexpr float kOnceEach = 999.0f;
// A large count rather than a true "unlimited". The spit is the exception and passes the record's
// own HitCount to RecordHit.
constexpr int kNoHitLimit = 999;

// ---- GruntMan ----------------------------------------------------------------------------

SkillData GruntData(PointerType pointer, std::string projectile, std::string animation, float cd) {
    // The three attacks differ only in pointer, projectile, animation and cooldown; the speed, the
    // distance and the debuff immunity, one stack at most, are common to them. `hitCount` stays at
    // its default because the trees pass `kNoHitLimit` themselves.
    return {
        .pointer = pointer,
        .speed = 10.0f,
        .distance = 100.0f,
        .projectile = std::move(projectile),
        .animation = std::move(animation),
        .functionBuffs =
            std::vector<SelfBuff>{{.type = SkillEffectType::ImmuneDeBuff, .maxStacks = 1, .idNumber = 23}},
        .cd = cd,
        .ignoreInitCd = true};
}

/// The record's effect hung on the caster and turned with it.
cast::PlayFxInSelfRotation BodyFx(std::string fxName, float lifeTime, bool needFinish) {
    // The name comes from the caller, so it need not be the record's: the double swing's second
    // blow passes a fixed one. `needFinish` is true for both blows of the double swing and false
    // for the single swing and the landing.
    return {.fxName = std::move(fxName),
            .lifeTime = lifeTime,
            .relative = true,
            .addToTarget = true,
            .needFinish = needFinish};
}

// The volume opens 0.75 s into the effect, which lasts 0.95 s, leaving about 0.2 s in which the
// swing can hit. Keep the opening below the lifetime, or the blow never lands.
constexpr float kSwingFxSeconds = 0.95f;
constexpr float kSwingOpensSeconds = 0.75f;

// Effect, animation and turn all start at once, so the hit is timed from the start of the cast and
// not from an animation mark. The animation must still carry "EndAttack", because that mark
// finishes the sub-skill.
void SwingTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(0.0f, BodyFx(fx.projectile, kSwingFxSeconds, false))
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .OnFx(StayingVolume(kOnceEach, kSwingOpensSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .Finish<SkillPerf_NextSkill>();
}

// Lifetime of the extra effect at the start of the double swing; it has no part in the timing of
// the blows.
constexpr float kRoarSeconds = 0.9f;
// Much longer than the other body effects here. It is passed with `needFinish` set, unlike the
// single swing's 0.95 s.
constexpr float kFirstBlowFxSeconds = 6.0f;
constexpr float kFirstBlowOpensSeconds = 0.5f;
// Counted from "StartAttack2", not from the start of the cast: the volume opens 0.1 s after the
// mark and the effect ends at 0.4 s, a window of about 0.3 s.
constexpr float kSecondBlowFxSeconds = 0.4f;
constexpr float kSecondBlowOpensSeconds = 0.1f;

// Both sub-skills are openings, so they start together and neither follows from the other. Only
// the first holds the caster and plays the animation; the second depends on that animation for its
// marks. Without "StartAttack2" the second blow never comes. Each sub-skill watches "EndAttack"
// for itself. The caster aims at the start and again at the second mark, so a target that moved
// between the blows is followed.
void DoubleSwingTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto first = cast.Sub("1");
    first.Opening();
    MonsterHold(first)
        .At(0.0f, cast::PlayFxAtAtkPos{.fxName = "ScreamingToFuck",
                                       .lifeTime = kRoarSeconds,
                                       .relative = false,
                                       .addToTarget = true})
        .At(0.0f, BodyFx(fx.projectile, kFirstBlowFxSeconds, true))
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .OnFx(StayingVolume(kOnceEach, kFirstBlowOpensSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .Finish<SkillPerf_NextSkill>();
    // The second blow waits for its own mark in the same swing; both editions share its look.
    cast.Sub("2")
        .Opening()
        .On("StartAttack2", BodyFx("GruntMan_attack2_sec_Collider", kSecondBlowFxSeconds, true))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .OnFx(StayingVolume(kOnceEach, kSecondBlowOpensSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .On("StartAttack2", cast::AimTarget{})
        .Finish<SkillPerf_NextSkill>();
}

// Length of the flight, counted from "StartAni". The jump sub-skill ends on the "EndAni" mark
// instead, so keep the two in step when the animation or this value changes.
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 12.0f;
// The landing volume opens 0.5 s into an effect of 1.3 s, so it can hit for about the last 0.8 s.
constexpr float kLandingFxSeconds = 1.3f;
constexpr float kLandingOpensSeconds = 0.5f;

// The landing is built first because the jump's Then needs the finished sub-skill, though it runs
// second. It has no Opening, so it is reached only through the jump; marking it as an opening
// would start it along with the take-off. It sets its own AttackMoveHolding, since MonsterHold is
// applied to the jump alone. `landing` is moved into Then and must not be used afterwards.
void LeapTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    SubSkillPtr landing = cast.Sub("2")
                              .Index(1)
                              .At(0.0f, cast::AttackMoveHolding{})
                              .At(0.0f, BodyFx(fx.projectile, kLandingFxSeconds, false))
                              .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
                              .OnFx(StayingVolume(kOnceEach, kLandingOpensSeconds))
                              .OnFx(RecordHit(record, kNoHitLimit))
                              .Finish<SkillPerf_NextSkill>()
                              .Done();
    // No turn to the target: the caster leaps the way the jump takes it.
    auto jump = cast.Sub("1");
    // MonsterHold takes the sub-skill and returns the chain that the triggers are added to, so the
    // sub-skill is kept in a named variable first.
    jump.Opening();
    MonsterHold(jump)
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAni", .finish = true})
        .On("StartAni",
            cast::JumpIgnoreTerrain2{.delay = 0.0f, .duration = kJumpSeconds, .jumpHeight = kJumpHeight})
        .Finish<SkillPerf_NextSkill>()
        .Then({std::move(landing)});
}

// ---- Bee, Flower and Spider --------------------------------------------------------------

SkillData CritterData(float speed, std::string hit, float cd) {
    // No projectile is set, so the trees name their effects themselves. The animation is the same
    // for all three critters, and each tree passes WindUp the name it really plays.
    return {.pointer = PointerType::Appoint,
            .speed = speed,
            .distance = 100.0f,
            .hit = std::move(hit),
            .animation = "Cast Spell",
            .cd = cd,
            .ignoreInitCd = true};
}

/// The wind-up that holds the critter, plays `animation` until "EndAttack" and turns it to
/// its target; the attack itself is the next sub-skill of the first step.
void WindUp(CastBuilder& cast, const std::string& animation) {
    // The attack sub-skills are openings too, so they run beside this one and wait for marks in
    // the animation that it plays. "EndAttack" finishes this sub-skill, while the attack
    // sub-skills watch the same mark with `finish` false.
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(0.0f, cast::PlayAnimation{.animName = animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .Finish<SkillPerf_NextSkill>();
}

// Counted from "StartAttack". With the volume opening at 0.05 s, the ray can hit for about 0.45 s.
constexpr float kStingRaySeconds = 0.5f;
// The warning strip shows from 0.3 s to 1.1 s of the cast.
constexpr float kStingWarningDelaySeconds = 0.3f;
constexpr float kStingWarningSeconds = 0.8f;
// Only the width is fixed here; the length follows the record, whose row gives a distance of 100.
constexpr float kStingWarningWidth = 0.5f;
constexpr float kStingOpensSeconds = 0.05f;

// The warning runs on the clock and the ray on the animation's mark, so the time to step aside
// depends on the animation: a mark at 0.9 s leaves 0.6 s after the strip appears. Moving the mark
// before 0.3 s would fire the ray ahead of its warning.
void StingTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    WindUp(cast, "Cast Spell");
    cast.Sub("2")
        .Opening()
        .On("StartAttack", cast::PlayFx{.fxName = "Bee_Attack1",
                                        .fxOffset = "0|0|0",
                                        .isAddToTarget = false,
                                        .lifeTime = kStingRaySeconds,
                                        .relativeOffset = false,
                                        .bip = BodyBips::BodyEffectRoot})
        // The warning strip runs the record's whole distance ahead of the bee.
        .At(kStingWarningDelaySeconds,
            cast::PlayFxAtAtkPos{.fxName = "LineWarning",
                                 .lifeTime = kStingWarningSeconds,
                                 .offset = {0.0f, 1.0f, 1.0f},
                                 .relative = true,
                                 .addToTarget = true,
                                 .scale = {kStingWarningWidth, 1.0f, record.Distance}})
        .OnFx(StayingVolume(kOnceEach, kStingOpensSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .Finish<SkillPerf_NextSkillKillReady>();
}

// The jaws stay where they rose and the volume opens after 1.0 s, so the target has a second to
// step away. The remaining 0.3 s of the effect is the time in which the bite can hit.
constexpr float kJawsSeconds = 1.3f;
constexpr float kJawsCloseSeconds = 1.0f;
constexpr float kBiteFlashSeconds = 0.8f;

// Three opening sub-skills run side by side: the wind-up, the jaws that do the damage, and a flash
// on the caster. The jaws wait for "StartAttack", which "Bite Attack" must carry.
void BiteTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    // The bite has its own animation, not the record's.
    WindUp(cast, "Bite Attack");
    // The jaws rise under the target fighter, where it stood when the bite came.
    cast.Sub("2")
        .Opening()
        .On("StartAttack", cast::PlayFxAtTargetIdPos{.fxName = "Flower_attack",
                                                     .fxOffset = "0|1|0",
                                                     .isAddToTarget = false,
                                                     .lifeTime = kJawsSeconds,
                                                     .relativeOffset = false})
        .OnFx(StayingVolume(kOnceEach, kJawsCloseSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .Finish<SkillPerf_NextSkillKillReady>();
    // Only for show: it has no volume and no hit, and starts with the cast rather than on the
    // mark.
    cast.Sub("3")
        .Opening()
        .At(0.0f, cast::PlayFxAtAtkPos{.fxName = "Flower_attack_cast",
                                       .lifeTime = kBiteFlashSeconds,
                                       .offset = {0.0f, 0.15f, 0.0f},
                                       .relative = false,
                                       .addToTarget = true})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .Finish<SkillPerf_NextSkill>();
}

constexpr float kSpitSeconds = 6.0f;
// The spit keeps its own pace and reach, not the record's pointer.
constexpr float kSpitSpeed = 12.0f;
// At speed 12 the spit covers 40 in about 3.3 s, well inside its 6 s lifetime, so the range ends
// the flight. Beyond 72 (12 times 6) the lifetime would cut it short first. The row's own speed 15
// and distance 100 would need about 6.7 s.
constexpr float kSpitRange = 40.0f;

// The effect and its flight wait for the same mark, so the spit moves as soon as it appears.
// StayingVolume gets no opening time here, unlike in the other trees. A new FlyParam is made each
// time the tree is built, so casts do not share one.
void SpitTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    WindUp(cast, "Cast Spell");
    cast.Sub("2")
        .Opening()
        .On("StartAttack", cast::PlayFx{.fxName = "Spider_attack",
                                        .fxOffset = "0|0.5|0",
                                        .isAddToTarget = false,
                                        .lifeTime = kSpitSeconds,
                                        .relativeOffset = true,
                                        .bip = BodyBips::BodyEffectRoot})
        .On("StartAttack", cast::Fly{.flyType = FlyType::Line,
                                     .param = std::make_shared<FlyParam>(kSpitSpeed, kSpitRange),
                                     .setEuler = false,
                                     .followForward = true})
        .OnFx(StayingVolume(kOnceEach))
        .OnFx(RecordHit(record, record.runeFxData().HitCount))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .Finish<SkillPerf_NextSkill>();
}

}  // namespace

// The editions of each GruntMan attack share the tree and differ in the projectile; the second id
// is the first plus 44, as in 47 and 91.
const SkillDef Skill_20000047{
    "20000047", GruntData(PointerType::Appoint, "GruntMan_attack1", "attack_1", 5.0f), SwingTree};
const SkillDef Skill_20000091{
    "20000091", GruntData(PointerType::Appoint, "GruntMan_attack1_a", "attack_1", 5.0f), SwingTree};
// The projectile reaches only the first blow; the second plays the effect named in the tree,
// whichever edition is cast.
const SkillDef Skill_20000048{"20000048", GruntData(PointerType::SelfArea, "GruntMan_attack2", "swing", 2.0f),
                              DoubleSwingTree};
const SkillDef Skill_20000092{
    "20000092", GruntData(PointerType::SelfArea, "GruntMan_attack2_a", "swing", 2.0f), DoubleSwingTree};
const SkillDef Skill_20000049{"20000049", GruntData(PointerType::SelfArea, "GruntMan_attack3", "jump", 2.0f),
                              LeapTree};
const SkillDef Skill_20000093{"20000093",
                              GruntData(PointerType::SelfArea, "GruntMan_attack3_a", "jump", 2.0f), LeapTree};
const SkillDef Skill_20000053{"20000053", CritterData(10.0f, "Bee_Attack1_hit", 6.0f), StingTree};
// The record says "Cast Spell", but the tree plays "Bite Attack", so changing the animation in the
// row does not change the wind-up.
const SkillDef Skill_20000054{"20000054", CritterData(10.0f, "", 4.0f), BiteTree};
// CritterData has no parameter for the hit count, so the row is built as a local, adjusted and
// returned, which lets the global itself stay const.
const SkillDef Skill_20000055 = [] {
    SkillDef def{"20000055", CritterData(15.0f, "Spider_attack_hit", 3.0f), SpitTree};
    def.data.hitCount = 1;
    return def;
}();

// Lists the rows by address, with the two editions of a GruntMan attack side by side and the
// single-edition critters last. A row left out would still be defined but not belong to the
// family.
const SkillFamily& GruntAndCritterAttacks() {
    static const SkillFamily defs = {&Skill_20000047, &Skill_20000091, &Skill_20000048,
                                     &Skill_20000092, &Skill_20000049, &Skill_20000093,
                                     &Skill_20000053, &Skill_20000054, &Skill_20000055};
    return defs;
}

}  // namespace game::content

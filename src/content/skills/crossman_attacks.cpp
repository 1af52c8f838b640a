// The CrossMan's attacks, in both editions: a warned triple shot, a spray of twenty bullets
// and a slow homing orb that blooms where it ends. The second editions are whole copies with
// their own effects; only the homing orb's range differs besides.
#include "content/skills/crossman_attacks.h"

#include <memory>
#include <string>
#include <utility>

#include "content/skills/monster_opening.h"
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

using engine::Vec3;

constexpr int kUnlimitedHits = 999;
// StayingVolume takes this as the pause before it may strike the same fighter again. It far
// outlasts a bullet's 2 s or a bloom's 0.75 s, so a fighter who stays inside one of them is struck
// once by it.
constexpr float kOncePerFighterSeconds = 999.0f;
// With speed counted per second, a barrage bullet at speed 20 covers about 40 in this time, well
// short of its range of 100. The lifetime, not the range, therefore ends it, and raising
// kBarrageRange alone would not make it fly farther.
constexpr float kBulletSeconds = 2.0f;
constexpr float kSubSkillLeaveSeconds = 0.1f;
constexpr float kMuzzleFlashSeconds = 0.9f;
constexpr float kCastFlashSeconds = 1.0f;

/// The strip that shows where a shot of the triple will fly.
cast::PlayFxWarning GroundWarning() {
    // The small lift on y keeps the strip off the floor plane, and the long z scale makes it point
    // along the shot. Started at 0.1 s with a life of 0.8 s, it is gone by 0.9 s, whenever
    // "StartAttack" comes.
    return {.fxName = "CubeWarningTween",
            .lifeTime = 0.8f,
            .offset = {0.0f, 0.075f, 0.0f},
            .relative = true,
            .addToTarget = true,
            .scale = {0.4f, 1.0f, 15.0f},
            .tweenerTime = 0.5f};
}
constexpr float kWarningSeconds = 0.1f;

// For the sub-skills that hang on the caster's clip but are not the caster's own action. They pass
// `finish` as false, while the action passes true for the same "EndAttack" event, so the two are
// not interchangeable.
cast::EndTriggerForAni LeaveOnEndAttack() { return {.animName = "EndAttack", .finish = false}; }

// ---- Triple shot -------------------------------------------------------------------------

constexpr float kTripleShotSpeed = 60.0f;
constexpr float kTripleShotRange = 120.0f;
// Used once as a positive and once as a negative yaw, so the three bolts fan over 60 degrees with
// the centre one along the caster's facing.
constexpr float kSideShotDegrees = 30.0f;

// What differs between the two editions. The hit effect and the clip are not here: TripleShot
// writes them into the record, so both editions share them.
struct TripleShotValues {
    std::string id{};
    std::string shotFx{};
    std::string flashFx{};
};

/// One bolt of the triple, leaving on "StartAttack": along the caster's facing when `forward`,
/// else along the sub-skill's own angle.
SubSkillBuilder TripleBolt(CastBuilder& cast, const std::string& suffix, const std::string& shotFx,
                           Vec3 euler, bool forward) {
    // The sub-skill joins the cast's first step and then waits for its events. `setEuler` and
    // `followForward` are kept exact opposites below: with `forward` the bolt takes the caster's
    // facing and `euler` stays zero, otherwise the yaw in `euler` steers it.
    auto sub = cast.Sub(suffix);
    sub.Opening();
    sub.Aim(TurnedTarget(cast.Data(), euler))
        .On("StartAttack", cast::PlayFx{.fxName = shotFx,
                                        .fxOffset = "0|0.5|0",
                                        .isAddToTarget = false,
                                        .lifeTime = 0.0f,
                                        .fxScale = 1.0f,
                                        .relativeOffset = true,
                                        .bip = BodyBips::BodyEffectRoot})
        .On("StartAttack", cast::Fly{.flyType = FlyType::Line,
                                     .param = std::make_shared<FlyParam>(kTripleShotSpeed, kTripleShotRange),
                                     .delayTime = 0.0f,
                                     .setEuler = !forward,
                                     .followForward = forward})
        .OnFx(StayingVolume(kOncePerFighterSeconds))
        .OnFx(StandardHit(cast.Data().runeFxData().hit))
        .At(0.0f, LeaveOnEndAttack())
        .Finish<SkillPerf_NextSkill>();
    // Handed back as a builder, without Done(), so that the side bolts can still hang their own
    // warning strip on it. The centre bolt needs nothing more, and its result is dropped.
    return sub;
}

// The record is filled once, while the tree is built by the lambda for each cast from its own copy
// of `v`. Braced initialisers run left to right, so `v.id` may already have been moved out when
// `v` is captured; the tree must not read it.
SkillDef TripleShot(TripleShotValues v) {
    SkillData data = ImmuneCasterData("", "", "CrossMan_attack01_hit", "attack_2");
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                const RuneFxData& fx = cast.Data().runeFxData();
                // All five sub-skills open together and are kept in step by the clip's events, not
                // by calling each other. A clip put in the record must raise "StartAttack", or no
                // bolt or flash appears, and "EndAttack", on which each of them is told to end.
                auto action = cast.Sub("1");
                action.Opening();
                // The aim is taken at time 0 and not updated, ahead of the warning at 0.1 s. Strip
                // and bolt thus share one facing; if the caster kept turning, the shot could leave
                // the line that was shown.
                MonsterHold(action)
                    .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
                    .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
                    .At(0.0f, cast::AimTarget{.once = true, .update = false, .changeSkillEuler = true})
                    .At(kWarningSeconds, GroundWarning())
                    .Finish<SkillPerf_NextSkill>();

                // No strip is added here, because the caster's action above already shows the one
                // for the straight shot.
                TripleBolt(cast, "2", v.shotFx, {}, true);

                auto flash = cast.Sub("21");
                flash.Opening();
                flash
                    .On("StartAttack", cast::PlayFxAtAtkPos{.fxName = v.flashFx,
                                                            .lifeTime = kCastFlashSeconds,
                                                            .relative = true,
                                                            .addToTarget = true})
                    .At(0.0f, LeaveOnEndAttack())
                    .Finish<SkillPerf_NextSkill>();

                // Each side bolt shows its own strip, since the strip has to lie along that
                // sub-skill's turned target and not along the caster's facing.
                TripleBolt(cast, "3", v.shotFx, {0.0f, kSideShotDegrees, 0.0f}, false)
                    .At(kWarningSeconds, GroundWarning());
                // The left bolt's warning is number 7; nothing is number 6 there.
                TripleBolt(cast, "4", v.shotFx, {0.0f, -kSideShotDegrees, 0.0f}, false)
                    .Index(7)
                    .At(kWarningSeconds, GroundWarning());
            }};
}

// ---- Barrage -----------------------------------------------------------------------------

constexpr int kBarrageBullets = 20;
// Bullet k leaves at k * 0.1 s, so the last of 20 leaves at 1.9 s and its sub-skill ends at 2.0 s,
// just inside the action's 2.1 s. After a change to the count or the step, work out
// kBarrageActionSeconds again, or the caster walks off while still firing.
constexpr float kBarrageStepSeconds = 0.1f;
constexpr float kBarrageScale = 2.0f;
constexpr float kBarrageSpeed = 20.0f;
constexpr float kBarrageRange = 100.0f;
/// The caster's action ends this long after "AniEnd", when the last bullet is out.
constexpr float kBarrageActionSeconds = 2.1f;
constexpr float kRoarRingsSeconds = 0.9f;

struct BarrageValues {
    std::string id{};
    std::string bulletFx{};
    std::string muzzleFx{};
};

// Runs in two stages split by the "AniEnd" event: first the roar with its rings, then the shooting
// clip with the spray. As in TripleShot, the lambda must not read `v.id`, which may have been
// moved out before the capture.
SkillDef Barrage(BarrageValues v) {
    SkillData data = ImmuneCasterData("", "", "CrossMan_attack03_hit", "roar");
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                // The roar and the barrage's starter share one target object.
                SkillTargetPtr target = TurnedTarget(record, {});

                auto action = cast.Sub("0");
                action.Opening();
                // "AniEnd" does three things at once: it switches to the shooting clip, turns the
                // caster once more toward its target, and starts the 2.1 s timer that closes the
                // action into "walk". The second turn matters because the target may have moved
                // during the roar.
                MonsterHold(action.Aim(target))
                    .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
                    .On("AniEnd", cast::PlayAnimation{.animName = "attack_3"})
                    .On("AniEnd",
                        cast::EndTriggerForTime{
                            .endTime = kBarrageActionSeconds, .finish = true, .finishAni = "walk"})
                    .On("AniEnd", cast::AimTarget{.once = true, .update = false, .changeSkillEuler = true})
                    .At(0.0f, cast::PlayFxAtAtkPos{.fxName = "ScreamingToFuck",
                                                   .lifeTime = kRoarRingsSeconds,
                                                   .relative = false,
                                                   .addToTarget = true})
                    .Finish<SkillPerf_NextSkill>();

                // Collected here first, because the starter below takes the whole spray in one go.
                // None of these sub-skills is put in the first step, so their start times count
                // from the starter's finish and not from the cast's start.
                SubSkillQueue spray;
                float at = 0.0f;
                for (int k = 0; k < kBarrageBullets; ++k) {
                    // Bullets take the even suffixes and flashes the odd ones: k = 0 gives 2 and
                    // 3, k = 19 gives 40 and 41. Suffixes 0 and 1 belong to the action and the
                    // starter, so no two sub-skills of the cast share an id.
                    spray.push_back(GetAnBulletSSBTime(cast, {.index = 2 + 2 * k,
                                                              .startTime = at,
                                                              .effectName = v.bulletFx,
                                                              .tarScale = kBarrageScale,
                                                              .tarSpeed = kBarrageSpeed,
                                                              .tarDistance = kBarrageRange}));
                    spray.push_back(GetAnEffectSSBTime(cast, 3 + 2 * k, at, v.muzzleFx));
                    at += kBarrageStepSeconds;
                }
                // Does nothing itself but wait: on "AniEnd" it ends with no delay, and its finish
                // releases the spray. Without it the bullets would have nothing to start them, and
                // if they were opened directly they would fly during the roar.
                auto starter = cast.Sub("1");
                starter.Opening();
                starter.Aim(target)
                    .On("AniEnd", cast::EndTriggerForTime{.endTime = 0.0f, .finish = true})
                    .Finish<SkillPerf_NextSkill>()
                    .Then(std::move(spray));
            }};
}

// ---- Homing shot with bloom --------------------------------------------------------------

constexpr float kBloomSeconds = 0.75f;

struct HomingValues {
    std::string id{};
    std::string orbFx{};
    std::string bloomFx{};
    std::string flashFx{};
    float tarScale = 1.0f;
    float tarSpeed = 10.0f;
    // The limit of the chase: at speed 10 this allows about 5 s of pursuit, and the second
    // edition's 70 about 7 s.
    float tarDistance = 50.0f;
};

// The orb and its bloom are two sub-skills with separate volumes, so a fighter touched by the orb
// can be struck again by the bloom. The lambda keeps its own copy of `v` but must not read `v.id`,
// which may have been moved out before the capture.
SkillDef HomingShot(HomingValues v) {
    SkillData data = ImmuneCasterData("", "", "", "attack_2");
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                const RuneFxData& fx = cast.Data().runeFxData();
                auto action = cast.Sub("1");
                action.Opening();
                MonsterHold(action)
                    .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
                    .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
                    // Keeps turning until it faces the target: the orb leaves along its facing.
                    .At(0.0f, cast::AimTarget{.once = true, .update = true, .changeSkillEuler = true})
                    .Finish<SkillPerf_NextSkill>();

                // Built before the orb because the orb's finish takes it over. It is left out of
                // the first step, as it must wait for the orb to end. Effect and sub-skill both
                // last 0.75 s, so the volume does not outlive what the player sees.
                SubSkillPtr bloom =
                    cast.Sub("211")
                        .At(0.0f, cast::PlayFx{.fxName = v.bloomFx,
                                               .fxOffset = "0|0|0",
                                               .isAddToTarget = false,
                                               .lifeTime = kBloomSeconds,
                                               .fxScale = 1.0f,
                                               .relativeOffset = true,
                                               .bip = BodyBips::BodyEffectRoot})
                        .OnFx(StayingVolume(kOncePerFighterSeconds))
                        .OnFx(StandardHit(fx.hit))
                        .At(0.0f, cast::EndTriggerForTime{.endTime = kBloomSeconds, .finish = true})
                        .Finish<SkillPerf_NextSkill>()
                        .Done();

                // Its finish behaviour is the position-inheriting one, unlike the others in this
                // file: that is what puts the bloom where the orb ended. With the plain
                // SkillPerf_NextSkill the bloom would not be handed that place.
                auto orb = cast.Sub("2");
                orb.Opening();
                orb.On("StartAttack", cast::PlayFx{.fxName = v.orbFx,
                                                   .fxOffset = "0|0|0",
                                                   .isAddToTarget = false,
                                                   .lifeTime = 0.0f,
                                                   .fxScale = v.tarScale,
                                                   .relativeOffset = true,
                                                   .bip = BodyBips::BodyEffectRoot})
                    .On("StartAttack",
                        cast::Fly{.flyType = FlyType::Follow,
                                  .param = std::make_shared<FlyParam>(v.tarSpeed, v.tarDistance),
                                  .delayTime = 0.0f,
                                  .setEuler = true,
                                  .followForward = false})
                    .OnFx(StayingVolume(kOncePerFighterSeconds))
                    .OnFx(StandardHit(fx.hit))
                    .At(0.0f, LeaveOnEndAttack())
                    .Finish<SkillPerf_NextSkillInheritPos>()
                    .Then({std::move(bloom)});

                auto flash = cast.Sub("21");
                flash.Opening();
                flash
                    .On("StartAttack", cast::PlayFxAtAtkPos{.fxName = v.flashFx,
                                                            .lifeTime = kCastFlashSeconds,
                                                            .offset = {0.0f, 1.0f, 0.0f},
                                                            .relative = true,
                                                            .addToTarget = true})
                    .At(0.0f, LeaveOnEndAttack())
                    .Finish<SkillPerf_NextSkill>();
            }};
}

}  // namespace

// Four strings in a row, so arguments in the wrong order still compile: cast, projectile, hit,
// animation. `speed` and `distance` here do not steer the shots, whose flights carry their own
// numbers. The buff's id is the enum value itself, so it follows the enum if that is renumbered.
SkillData ImmuneCasterData(std::string cast, std::string projectile, std::string hit, std::string animation) {
    return {
        .pointer = PointerType::Appoint,
        .speed = 10.0f,
        .distance = 100.0f,
        .cast = std::move(cast),
        .projectile = std::move(projectile),
        .hit = std::move(hit),
        .animation = std::move(animation),
        .functionBuffs = std::vector<SelfBuff>{{.type = SkillEffectType::ImmuneDeBuff,
                                                .value = 0.0f,
                                                .time = -1.0f,
                                                .maxStacks = 1,
                                                .idNumber = static_cast<int>(SkillEffectType::ImmuneDeBuff)}},
        .cd = 2.0f,
        .ignoreInitCd = true};
}

// With contacts unlimited, how often a fighter is hurt is decided by the interval of the volume
// this is paired with; a short interval there would turn one hit into a stream.
cast::Hit StandardHit(const std::string& hitFx) {
    return {.damageType = DamageType::AttackPercent,
            .hitCount = kUnlimitedHits,
            .hitFxName = hitFx,
            .damage = 1.0f};
}

SubSkillPtr GetAnBulletSSBTime(CastBuilder& cast, const TimedBullet& bullet) {
    auto sub = cast.Sub(std::to_string(bullet.index));
    // Without this flag the caller has to pass the result to some Then(), as Barrage does;
    // otherwise nothing starts the bullet.
    if (bullet.firstStep) sub.Opening();
    sub.At(bullet.startTime, cast::PlayFx{.fxName = bullet.effectName,
                                          .fxOffset = "0|0|0",
                                          .isAddToTarget = false,
                                          .lifeTime = kBulletSeconds,
                                          .fxScale = bullet.tarScale,
                                          .relativeOffset = true,
                                          .bip = BodyBips::BodyEffectRoot})
        .At(bullet.startTime, cast::EndTriggerForTime{.endTime = kSubSkillLeaveSeconds, .finish = false})
        .At(bullet.startTime,
            cast::FlyFromBulletPoint{.flyType = FlyType::Line,
                                     .param = std::make_shared<FlyParam>(bullet.tarSpeed, bullet.tarDistance),
                                     .delayTime = 0.0f})
        .OnFx(StayingVolume(kOncePerFighterSeconds))
        .OnFx(StandardHit(cast.Data().runeFxData().hit));
    // The finish behaviour is a template argument, fixed at compile time, so the run-time flag
    // needs two separate calls.
    if (bullet.cancelWhenShutDown) {
        sub.Finish<SkillPerf_NextSkillKillReady>();
    } else {
        sub.Finish<SkillPerf_NextSkill>();
    }
    return sub.Done();
}

// Timed like the bullet, so equal start times make flash and bullet appear together. The effect
// stays 0.9 s although the sub-skill ends after 0.1 s.
SubSkillPtr GetAnEffectSSBTime(CastBuilder& cast, int index, float deleyTime, const std::string& effectName) {
    return cast.Sub(std::to_string(index))
        .At(deleyTime, cast::PlayFxAtAtkPos{.fxName = effectName,
                                            .lifeTime = kMuzzleFlashSeconds,
                                            .offset = {0.0f, 1.0f, 0.0f},
                                            .relative = false,
                                            .addToTarget = true,
                                            .useBulletPoint = true})
        .At(deleyTime, cast::EndTriggerForTime{.endTime = kSubSkillLeaveSeconds, .finish = true})
        .Finish<SkillPerf_NextSkill>()
        .Done();
}

const SkillDef Skill_20000040 = TripleShot({
    .id = "20000040",
    .shotFx = "CrossMan_attack01_projectile",
    .flashFx = "CrossMan_attack02_cast",
});
// Second editions carry the first edition's id plus 60: 40 becomes 100, 41 becomes 101, 42 becomes
// 102.
const SkillDef Skill_20000100 = TripleShot({
    .id = "20000100",
    .shotFx = "CrossMan_attack01_projectile_a",
    .flashFx = "CrossMan_attack02_cast_a",
});
const SkillDef Skill_20000041 = Barrage({
    .id = "20000041",
    .bulletFx = "CrossMan_attack03_projectile",
    .muzzleFx = "CrossMan_attack03_cast",
});
const SkillDef Skill_20000101 = Barrage({
    .id = "20000101",
    .bulletFx = "CrossMan_attack03_projectile_a",
    .muzzleFx = "CrossMan_attack03_cast_a",
});
// The first edition's orb values are the configuration's own fields; the second's are fixed.
const SkillDef Skill_20000042 = HomingShot({
    .id = "20000042",
    .orbFx = "CrossMan_attack02_projectile",
    .bloomFx = "CrossMan_attack02_bloom",
    .flashFx = "CrossMan_attack02_cast",
    .tarScale = 1.0f,
    .tarSpeed = 10.0f,
    .tarDistance = 50.0f,
});
const SkillDef Skill_20000102 = HomingShot({
    .id = "20000102",
    .orbFx = "CrossMan_attack02_projectile_a",
    .bloomFx = "CrossMan_attack02_bloom_a",
    .flashFx = "CrossMan_attack02_cast_a",
    .tarScale = 1.0f,
    .tarSpeed = 10.0f,
    .tarDistance = 70.0f,
});

// Holds addresses of the constants above, not copies. Taking them is fine at any time, but reading
// the skills from another source file's static initialiser could come before they are built.
const SkillFamily& CrossManAttacks() {
    static const SkillFamily defs = {&Skill_20000040, &Skill_20000041, &Skill_20000042,
                                     &Skill_20000100, &Skill_20000101, &Skill_20000102};
    return defs;
}

}  // namespace game::content

// Teleport, alternating volley and run-around attacks, in both editions. Each second edition
// shows its own effect ("_a") and keeps the first edition's tree.
#include <memory>
#include <string>
#include <utility>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/area_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"

namespace game::content {

namespace {

using engine::Vec3;

// AttackData gives this count to all six skills here, so it caps a cast at 999 hits, a ceiling
// rather than a special value.
constexpr int kUnlimitedHits = 999;

// Fills the part of the record that the three attacks have in common, so the builders below pass
// only what differs. The strings come by value and are moved on, which lets callers hand over
// temporaries or move their own.
SkillData AttackData(PointerType pointer, float speed, float distance, std::string projectile,
                     std::string animation, std::string position, float fxScale, float cd) {
    // Designated initializers must follow the order in which SkillData declares its members, so a
    // new field goes in at its declared place. Members not named here keep their defaults.
    return {.pointer = pointer,
            .speed = speed,
            .distance = distance,
            .projectile = std::move(projectile),
            .animation = std::move(animation),
            .position = std::move(position),
            .fxScale = fxScale,
            .hitCount = kUnlimitedHits,
            .functionBuffs = std::vector<SelfBuff>{},
            .cd = cd,
            .ignoreInitCd = true};
}

// ---- Teleport strike ---------------------------------------------------------------------

constexpr float kBlinkSeconds = 0.1f;
constexpr float kReappearDistance = 4.0f;
/// The pause before the caster shows again is 4 to 11 tenths of a second.
constexpr int kFewestPauseTenths = 4;
// This bound is inclusive: the draw below passes 11 + 1 so that 11 itself can come up.
constexpr int kMostPauseTenths = 11;
constexpr float kTenthSeconds = 0.1f;
// Counted from the moment the caster shows again, not from the start of the cast.
constexpr float kStrikeDelaySeconds = 0.1f;
constexpr float kStrikeFxSeconds = 0.8f;

// The steps run on one clock that starts with the cast. With a drawn pause of 7 tenths, the caster
// vanishes at 0 s, is moved at 0.1 s, shows and aims at 0.7 s, and starts its animation and effect
// at 0.8 s. The hit check waits for "StartAttack" instead of a time, so it follows the animation's
// own pace.
void TeleportStrikeTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // Drawn anew at every cast, the direction first.
    const int yawDegrees = RandomTool::Range(0, 360);
    // Whole tenths are drawn, giving eight possible pauses from 0.4 to 1.1 s. The shortest must
    // stay above kBlinkSeconds, or the caster would show at its old place before it is moved.
    const int pauseTenths = RandomTool::Range(kFewestPauseTenths, kMostPauseTenths + 1);
    const float pause = static_cast<float>(pauseTenths) * kTenthSeconds;
    // Only the yaw varies, so the offset has length 4 for each of the drawn directions; a yaw of
    // 180 gives the exact opposite of a yaw of 0.
    const Vec3 away =
        engine::Quat::Euler(0.0f, static_cast<float>(yawDegrees), 0.0f) * Vec3::Forward() * kReappearDistance;

    auto sub = cast.Sub("1");
    sub.Opening();
    // The two ActiveSelf steps belong together: the first hides the caster and takes it off the
    // fighters' layer, the second undoes both. Aiming comes after the move, because the direction
    // to the target must be measured from the new spot, and before the animation, so that the
    // strike already faces the right way.
    MonsterHold(sub)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayCastFx{.fxName = "109031_Hit2", .relativeOffset = true})
        .At(0.0f, cast::ActiveSelf{.active = false, .layer = LayerManager::LAYER_ACTIVESKIN})
        .At(kBlinkSeconds, cast::FlashToPosition{.sendEndMsg = false, .rightNowPos = true, .offset = away})
        // Back among the fighters: a teleporter must be hittable again when it shows.
        .At(pause, cast::ActiveSelf{.active = true, .layer = LayerManager::LAYER_PLAYER_MONSTER})
        .At(pause, cast::AimTarget{.once = true, .update = false, .changeSkillEuler = true})
        .At(pause + kStrikeDelaySeconds, cast::PlayAnimation{.animName = fx.animation})
        .At(pause + kStrikeDelaySeconds, cast::PlayFx{.fxName = fx.projectile,
                                                      .fxOffset = fx.position,
                                                      .isAddToTarget = false,
                                                      .lifeTime = kStrikeFxSeconds,
                                                      .fxScale = record.FxScale,
                                                      .relativeOffset = true,
                                                      .bip = BodyBips::BodyEffectRoot})
        .On("StartAttack", OncePerFighter(fx, FighterLayers()))
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerf_NextSkill>();
}

// ---- Alternating volley ------------------------------------------------------------------

constexpr int kVolleyShots = 12;
// With a step of 0.1 s, shot 0 fires at 0.2 s, shot 5 at 0.7 s and shot 11, the last, at 1.3 s.
constexpr float kFirstShotSeconds = 0.2f;
constexpr float kShotStepSeconds = 0.1f;
/// Each shot's sub-skill leaves the caster's running list this long after it fires; the shot
/// flies on.
constexpr float kShotLeaveSeconds = 0.15f;
// A straight flight reads only speed and distance; the bounces and lifetime are carried.
constexpr int kCarriedBounces = 3;
constexpr float kCarriedLifetime = -1.0f;

// Builds twelve sub-skills, one for each shot, instead of one long chain, so that every shot has
// its own aim, effect, flight and hit record. Only the first holds the caster and starts the
// animation, and only the last releases it.
void VolleyTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int shot = 0; shot < kVolleyShots; ++shot) {
        // The time is measured from the sub-skill's opening, not from the previous shot. The
        // spacing therefore relies on all the sub-skills being opened together.
        const float at = kFirstShotSeconds + kShotStepSeconds * static_cast<float>(shot);
        // Left on even shots, right on odd ones: the volley starts left and ends right.
        const char* side = shot % 2 == 0 ? "-0.8|0|0" : "0.8|0|0";
        auto sub = cast.Sub("1");
        sub.Opening();
        // The hold and the animation cover the whole volley, so repeating them for later shots
        // would restart the animation every tenth of a second.
        if (shot == 0) {
            sub.At(at, cast::AttackMoveHolding{}).At(at, cast::PlayAnimation{.animName = fx.animation});
        }
        // Each shot aims for itself just before its effect appears, so the volley can follow a
        // target that moves between shots.
        sub.At(at, cast::AimTarget{.once = true, .update = true, .changeSkillEuler = true})
            .At(at, cast::PlaySound{.soundName = fx.fxSound})
            .At(at, cast::PlayFx{.fxName = fx.projectile,
                                 .fxOffset = side,
                                 .isAddToTarget = false,
                                 .lifeTime = 0.0f,
                                 .fxScale = record.FxScale,
                                 .relativeOffset = true,
                                 .bip = BodyBips::BodyEffectRoot});
        // Comparing with the last index keeps the release on the final shot when kVolleyShots
        // changes. Without it, the hold taken by shot 0 would not be lifted here.
        if (shot == kVolleyShots - 1) {
            // The last shot lets the caster go.
            sub.At(at, cast::AttackMoveHolding{.limitMove = false, .isAttack = false, .autoFinish = true});
        }
        // The end is counted from the shot: shot 0 fires at 0.2 s and leaves at 0.35 s, when shot
        // 1 is already out. The OnFx steps work on the effect played above: it flies in a line,
        // looks for fighters as they enter it, and records the hits.
        sub.At(at, cast::EndTriggerForTime{.endTime = kShotLeaveSeconds, .finish = false})
            .OnFx(cast::Fly{.flyType = FlyType::Line,
                            .param = std::make_shared<FlyParam_Reflect>(record.Speed, record.Distance,
                                                                        kCarriedBounces, kCarriedLifetime),
                            .delayTime = 0.0f,
                            .setEuler = true,
                            .followForward = false})
            .OnFx(OncePerFighter(fx, FighterLayers(), 0.0f, OnTriggerType::Enter))
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerf_NextSkill>();
    }
}

// ---- Run-around strike -------------------------------------------------------------------

/// Sent on the sub-skill's bus when the caster has reached its spot beside the target.
constexpr const char* kArrivedKey = "PlayAnim";
// Serves both as the effect's lifetime and as the sub-skill's end, so the two stop together. A
// sweep longer than kSweepRehitSeconds would leave room for a second hit on the same fighter.
constexpr float kSweepSeconds = 1.0f;
/// The same fighter is struck at most once a second.
constexpr float kSweepRehitSeconds = 1.0f;

// Driven by events rather than by a timetable, since the length of the run is not known
// beforehand. AttackAround moves the caster; its arrival key triggers the aim and the animation;
// "StartAttack" then brings the effect and starts the one-second countdown to the end. The tree
// has no other end step, so the countdown depends on that event.
void RunAroundTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    sub.At(0.0f, cast::AttackAround{})
        .OnKey(kArrivedKey, cast::AimTarget{.once = true, .update = false, .changeSkillEuler = true})
        .OnKey(kArrivedKey, cast::PlayAnimation{.animName = fx.animation})
        .On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                        .fxOffset = fx.position,
                                        .isAddToTarget = true,
                                        .lifeTime = kSweepSeconds,
                                        .fxScale = record.FxScale,
                                        .relativeOffset = true,
                                        .bip = BodyBips::None})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::Enter,
                                  .hitLayers = FighterLayers(),
                                  .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                  .checkInterval = kSweepRehitSeconds})
        .OnFx(RecordHit(record, fx.HitCount))
        .On("StartAttack",
            cast::EndTriggerForTime{.endTime = kSweepSeconds, .finish = false, .finishAni = "Run"})
        .Finish<SkillPerf_NextSkill>();
}

// The tree reads neither the speed nor the distance given here; the length of the jump comes from
// kReappearDistance.
SkillDef TeleportStrike(std::string id, std::string projectile) {
    return {
        std::move(id),
        AttackData(PointerType::SelfArea, 8.0f, 30.0f, std::move(projectile), "Skill1", "0|0|0", 3.0f, 4.0f),
        TeleportStrikeTree};
}

// Speed and distance go into the flight: at 20 a second, 40 takes about two seconds, far longer
// than the sub-skill that fired the shot. The position is not read, as the tree picks its own left
// and right offsets.
SkillDef Volley(std::string id, std::string projectile) {
    return {std::move(id),
            AttackData(PointerType::Fly, 20.0f, 40.0f, std::move(projectile), "Skill3", "0|0|0", 1.0f, 12.0f),
            VolleyTree};
}

// The "0|0|1" offset reaches the tree as fx.position and shifts the sweep's effect by one along
// the third axis. Speed and distance are not read by this tree.
SkillDef RunAroundStrike(std::string id, std::string projectile) {
    return {
        std::move(id),
        AttackData(PointerType::Fly, 20.0f, 40.0f, std::move(projectile), "Skill1Cast", "0|0|1", 1.0f, 6.0f),
        RunAroundTree};
}

}  // namespace

const SkillDef Skill_20000077 = TeleportStrike("20000077", "109059_3");
const SkillDef Skill_20000114 = TeleportStrike("20000114", "109059_3_a");
const SkillDef Skill_20000078 = Volley("20000078", "109059_1");
const SkillDef Skill_20000115 = Volley("20000115", "109059_1_a");
const SkillDef Skill_20000079 = RunAroundStrike("20000079", "109060");
const SkillDef Skill_20000124 = RunAroundStrike("20000124", "109060_a");

// The list holds addresses, so the definitions must live as long as the program, as the constants
// above do. A new skill joins the family only when its address is added here.
const SkillFamily& TeleportAttacks() {
    static const SkillFamily defs = {&Skill_20000077, &Skill_20000114, &Skill_20000078,
                                     &Skill_20000115, &Skill_20000079, &Skill_20000124};
    return defs;
}

}  // namespace game::content

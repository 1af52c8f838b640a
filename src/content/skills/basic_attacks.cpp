/*
 * Defines four attacks, each as a data record paired with a function that builds its tree of
 * sub-skills. `BasicData` fills in the columns that the four share, and the tree functions read
 * speed, distance, effects and damage back from the cast's record, so most tuning happens in the
 * definitions at the end. A typical sub-skill plays a sound, shows an effect, and then attaches
 * flight, collision check and hit to that effect. The shield and the throws also chain a return
 * flight through `AddChild`, which must run before the cast is complete.
 */
#include "content/skills/basic_attacks.h"
#include "content/skills/skill_families.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/slow_down_hit_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

using SearchType = RuneSkillData::SearchEnemyType;

// Shared by all four attacks, and also the base of the shield's flight time in `ShieldTree`.
constexpr float kBasicCdSeconds = 20.0f;
/// The shield is back just before the next throw.
constexpr float kShieldEarlySeconds = 0.5f;
// The way home is flown at a multiple of the record's speed: the shield's 25 becomes 50, the
// throws' 15 becomes 30.
constexpr float kReturnSpeedFactor = 2.0f;
constexpr float kReturnRehitSeconds = 0.5f;
// Hit and bounce limits high enough not to matter in practice; the flights end by their time
// instead.
constexpr int kUnlimitedHits = 999;
constexpr int kUnlimitedBounces = 999;

constexpr int kFists = 5;
constexpr float kFistSpacingSeconds = 0.15f;
// Together with the 60 degree yaw step this closes a full circle: 6 * 60 = 360. Change one and the
// other has to follow, or the ring gets a gap or an overlap.
constexpr int kThrows = 6;
constexpr float kThrowYawDegrees = 60.0f;
// The step and base of the throws' flight time; `ThrowsTree` multiplies the step by its running
// index, so later throws fly longer.
constexpr float kThrowLifeStepSeconds = 0.15f;
constexpr float kThrowLifeBaseSeconds = 2.0f;

/// Bouncing projectiles also strike walls.
std::vector<int> BouncingLayers() {
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_WALL,
            LayerManager::LAYER_PLAYER_IGNOREWALL};
}
// The same as `BouncingLayers` without the wall layer, for projectiles that should not react to
// walls.
std::vector<int> MonsterLayers() {
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_IGNOREWALL};
}

// Completes a partial record with the shared columns. These assignments overwrite whatever the
// caller passed, so a `cd` or `element` given in a definition has no effect; change it here or
// after the call.
SkillData BasicData(SkillData data) {
    data.functionType = FunctionType::Damage;
    data.damageType = DamageType::AttackPercent;
    data.cd = kBasicCdSeconds;
    data.element = Element::None;
    data.fxSound = "1";
    data.hitSound = "1001";
    // Empty buff columns unless the attack's hits carry effects.
    if (data.damageBuffs.empty()) data.functionBuffs = std::vector<SelfBuff>{};
    return data;
}

// Builds the record's hit with an unlimited count and adds a slow-down of the projectile's flight
// to it.
cast::Hit_FlySlowDown SlowingHit(const RuneSkillData& record, float speedDown, float slowDownTime) {
    cast::Hit_FlySlowDown hit;
    // Assigns just the `Hit` base part of the derived object, which leaves the slow-down fields to
    // be set below.
    static_cast<cast::Hit&>(hit) = RecordHit(record, kUnlimitedHits);
    hit.speedDown = speedDown;
    hit.slowDownTime = slowDownTime;
    return hit;
}

/// The hit of a throw on its way out: the record's, without its hit list.
cast::Hit ThrowHit(const RuneSkillData& record) {
    // Uses the record's own hit count, unlike the other hits here that pass the unlimited one.
    // That is why 10000004 sets `hitCount` to 999 in its definition.
    cast::Hit hit = RecordHit(record, record.runeFxData().HitCount);
    hit.buffList = {};
    return hit;
}

/// The flight home of a thrown weapon, handed to `parent`'s finish as its one next sub-skill.
void AddChild(CastBuilder& cast, SubSkillBuilder& parent) {
    // Call this after the parent's own chain is set up. The return flight reuses the record's
    // effect, strikes enemies again at half-second checks, and carries the record's full hit,
    // including the buff list that `ThrowHit` clears for the way out.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto back = cast.Sub("2");
    PlaySoundIfNamed(back, fx)
        .At(fx.fxDelay, RecordFx(record))
        .OnFx(cast::DartBackFly{
            .param = std::make_shared<FlyParam>(kReturnSpeedFactor * record.Speed, record.Distance)})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = BouncingLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = kReturnRehitSeconds})
        .OnFx(RecordHit(record, kUnlimitedHits))
        .Finish<SkillPerfBase>();
    // `Done` closes the return sub-skill, and the parent takes it over as the only entry of its
    // next list.
    parent.Then({back.Done()});
}

// One shield that reflects off what it strikes until its time runs out, then flies home. The
// flight time is the cool-down less the early margin: 20 - 0.5 = 19.5 seconds. Shortening the
// cool-down therefore shortens the flight as well.
void ShieldTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto out = cast.Sub("1");
    out.Opening();
    PlaySoundIfNamed(out, fx)
        .At(fx.fxDelay, RecordFx(record))
        .OnFx(
            cast::Fly{.flyType = FlyType::Reflect,
                      .param = std::make_shared<FlyParam_Reflect>(
                          record.Speed, record.Distance, kUnlimitedBounces, record.CD - kShieldEarlySeconds),
                      .setEuler = true,
                      .followForward = false})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = BouncingLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = 0.1f})
        .OnFx(SlowingHit(record, 0.2f, 0.3f))
        .Finish<SkillPerfFly_SameFx>();
    AddChild(cast, out);
}

constexpr float kBurstSeconds = 3.0f;
// With a life of 3 seconds and a check every 0.2, an enemy that stays inside can be struck about
// 15 times.
constexpr float kBurstRehitSeconds = 0.2f;

// A standing area at the target's position: there is no `Fly` here, so the record's speed and
// distance play no part in this tree. The pull and the slow come from the record's `damageBuffs`,
// not from a trigger.
void BurstTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    PlaySoundIfNamed(sub, fx)
        .Index(2)
        .At(fx.fxDelay, cast::PlayFxAtTargetPos{.fxName = fx.projectile,
                                                .fxOffset = fx.position,
                                                .isAddToTarget = false,
                                                .lifeTime = kBurstSeconds,
                                                .fxScale = record.FxScale,
                                                .delayShowTime = 0.0f,
                                                .relativeOffset = true})
        .Index(4)
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = BouncingLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = kBurstRehitSeconds})
        .OnFx(RecordHit(record, kUnlimitedHits))
        .Finish<SkillPerfBase>();
}

// Five separate opening sub-skills, named "10" to "14", that start 0.15 seconds apart: 0, 0.15,
// 0.3, 0.45 and 0.6. Each one searches for a target of its own before its fist appears.
void FistsTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int c = 0; c < kFists; ++c) {
        auto strike = cast.Sub("1" + std::to_string(c));
        strike.Opening().Delay(kFistSpacingSeconds * static_cast<float>(c));
        // Indices are set by hand and do not follow the order of the calls: the target change
        // carries 6, the effect after it 2.
        PlaySoundIfNamed(strike, fx)
            .Index(6)
            .At(fx.fxDelay, cast::ChangeSkillTarget{.searchType = record.SearchType, .ignoreRepeat = true})
            .Index(2)
            .At(fx.fxDelay, RecordFx(record))
            .OnFx(cast::Fly{.flyType = FlyType::FollowAndForward,
                            .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                            .setEuler = true,
                            .followForward = false})
            .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                      .hitLayers = MonsterLayers(),
                                      .targetType = SkillTargetEnum::Enemy,
                                      .checkInterval = 0.1f})
            .OnFx(SlowingHit(record, 0.4f, 0.05f))
            .Finish<SkillPerfBase>();
    }
}

/// The one-unit world offset at `yawDegrees`: "x|0|z".
std::string DirectionText(float yawDegrees) {
    // Yaw is measured from +z towards +x, so sine gives x and cosine gives z: 0 degrees is (0, 0,
    // 1), 90 degrees is (1, 0, 0), and 60 degrees is about (0.87, 0, 0.5).
    const float radians = yawDegrees * std::numbers::pi_v<float> / 180.0f;
    return OffsetText({std::sin(radians), 0.0f, std::cos(radians)});
}

// Six throws leave at once in a ring, 60 degrees apart, and each gets its own return flight. The
// running number `n` sets both the trigger indices and the flight times, so a change to the
// numbering also changes how long the throws fly.
void ThrowsTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // One numbering across all six throws.
    int n = 1;
    for (int k = 0; k < kThrows; ++k) {
        const float yaw = kThrowYawDegrees * static_cast<float>(k);
        auto out = cast.Sub(std::to_string(k));
        // The same yaw turns the aim here and places the effect one unit out in `DirectionText`,
        // so each weapon starts on the side it flies towards.
        out.Opening().Aim(TurnedTarget(record, {0.0f, yaw, 0.0f}));
        // Only the first throw adds the outgoing sound, so the volley sounds once and not six
        // times. The extra step in `n` shifts the numbers of all later throws.
        if (k == 0) {
            // This throw's sound is built even without a sound name.
            out.Index(n).At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound});
            ++n;
        }
        out.Index(n + 1)
            .At(0.0f, cast::PlayFx{.fxName = fx.projectile,
                                   .fxOffset = DirectionText(yaw),
                                   .isAddToTarget = false,
                                   .lifeTime = 0.0f,
                                   .fxScale = fx.fxScale,
                                   .relativeOffset = false,
                                   .bip = BodyBips::BodyEffectRoot})
            .OnFx(cast::Fly{.flyType = FlyType::ReflectFollow,
                            .param = std::make_shared<FlyParam_Reflect>(
                                record.Speed, record.Distance, kUnlimitedBounces,
                                static_cast<float>(n + 2) * kThrowLifeStepSeconds + kThrowLifeBaseSeconds),
                            .setEuler = true,
                            .followForward = false})
            .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                      .hitLayers = FighterLayers(),
                                      .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                      .checkInterval = 0.3f})
            .OnFx(ThrowHit(record))
            .Finish<SkillPerfFly_SameFx>();
        // Each throw takes four numbers. At the flight time above, `n` is 2, 6, 10, 14, 18 and 22,
        // which gives (2 + 2) * 0.15 + 2 = 2.6 seconds for the first throw, then 3.2, 3.8, 4.4,
        // 5.0 and 5.6.
        n += 4;
        AddChild(cast, out);
    }
}

}  // namespace

const SkillDef Skill_10000001{"10000001",
                              BasicData({.pointer = PointerType::Fly,
                                         .speed = 25.0f,
                                         .distance = 999.0f,
                                         .projectile = "Captain_Shield",
                                         .hit = "109019",
                                         .position = "0|3|0",
                                         .fxScale = 1.0f,
                                         .damage = 3.0f}),
                              ShieldTree};

// The one attack here with `damageBuffs`, so `BasicData` leaves its `functionBuffs` as they are
// instead of setting an empty list.
const SkillDef Skill_10000002{
    "10000002",
    BasicData(
        {.pointer = PointerType::TargetArea,
         .speed = 25.0f,
         .distance = 999.0f,
         .projectile = "Gyrix_001",
         .hit = "109014",
         .position = "0|2|0",
         .fxScale = 1.5f,
         .damageBuffs =
             {{.type = SkillEffectType::Haul, .value = 4.0f, .time = 0.3f, .interval = 0.01f, .maxStacks = 1},
              {.type = SkillEffectType::SpeedDown,
               .value = -0.2f,
               .time = 0.3f,
               .interval = 0.1f,
               .maxStacks = 1}},
         .damage = 3.0f,
         .searchType = SearchType::Random}),
    BurstTree};

const SkillDef Skill_10000003{"10000003",
                              BasicData({.pointer = PointerType::Fly,
                                         .speed = 32.0f,
                                         .distance = 80.0f,
                                         .projectile = "Tamble_hand",
                                         .hit = "Tamble_hand_hit",
                                         .position = "0|0|0",
                                         .fxScale = 1.0f,
                                         .damage = 4.0f,
                                         .searchType = SearchType::Random}),
                              FistsTree};

const SkillDef Skill_10000004{"10000004",
                              BasicData({.pointer = PointerType::Fly,
                                         .speed = 15.0f,
                                         .distance = 80.0f,
                                         .projectile = "109048",
                                         .hit = "109019",
                                         .position = "0|0|0",
                                         .fxScale = 1.0f,
                                         .hitCount = 999,
                                         .damage = 4.0f,
                                         .searchType = SearchType::Random}),
                              ThrowsTree};

// Stores addresses alone and reads none of the definitions, so it can be called before they are
// initialised.
const SkillFamily& BasicAttacks() {
    static const SkillFamily defs = {&Skill_10000001, &Skill_10000002, &Skill_10000003, &Skill_10000004};
    return defs;
}

}  // namespace game::content

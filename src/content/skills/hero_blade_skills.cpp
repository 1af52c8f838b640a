// The hero's blade and projectile skills that passives grant: the blade ring (alone and with
// tornadoes), the freezing piercer, the poison star, the two big swords and the line strikes.
#include "content/skills/hero_blade_skills.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "engine/core/random.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_tools.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"

namespace game::content {

namespace {

using SearchType = RuneSkillData::SearchEnemyType;

constexpr int kUnlimitedHits = 999;
/// The ring's effects stand one unit above the caster's effect point.
constexpr engine::Vec3 kCastFxOffset{0.0f, 1.0f, 0.0f};

constexpr int kRingBlades = 12;
constexpr float kRingRadius = 5.0f;
constexpr float kBladeYawStepDegrees = 30.0f;
/// The blades appear one by one this far apart, after a first wait.
constexpr float kAppearStepSeconds = 0.05f;
constexpr float kFirstAppearSeconds = 0.1f;
constexpr float kBladeLifeSeconds = 5.0f;
/// They ride with the caster, then fly outward a little after letting go.
constexpr float kRideSeconds = 1.1f;
constexpr float kFlyDelaySeconds = 1.2f;
constexpr float kTurnSeconds = 0.1f;
/// An outward direction is a quarter turn past the ring point's yaw.
constexpr float kOutwardDegrees = 90.0f;
constexpr float kBladeRehitSeconds = 0.3f;
/// The blades of the ring with tornadoes are larger.
constexpr float kTornadoRingBladeScale = 1.15f;

constexpr int kTornadoes = 5;
constexpr float kTornadoYawStepDegrees = 72.0f;
constexpr float kTornadoSpeed = 4.0f;
constexpr float kTornadoDistance = 15.0f;
constexpr float kTornadoRehitSeconds = 0.5f;
constexpr float kTornadoDamageShare = 0.1f;

constexpr float kPiercerShowSeconds = 0.2f;
constexpr float kIceWaveSeconds = 2.5f;
/// The piercer ends where the ice wave that is seen ends.
constexpr float kPiercerDistance = 23.0f;
constexpr float kPiercerRehitSeconds = 0.2f;

constexpr int kDarts = 6;
constexpr float kDartYawStepDegrees = 60.0f;
constexpr float kDartRingRadius = 1.0f;
constexpr float kDartHeight = 1.5f;
constexpr float kDartRehitSeconds = 0.3f;

constexpr int kSwords = 2;
constexpr float kSwordYawStepDegrees = 180.0f;
constexpr float kSwordLifeSeconds = 5.0f;
constexpr float kSwordSpinDegreesPerSecond = 270.0f;
/// The swords spin until their effects' lives end them.
constexpr float kSpinUntilEnd = -1.0f;
constexpr float kSwordRehitSeconds = 0.1f;

constexpr int kLineStrikes = 8;
/// Each pair of strikes crosses a point of the middle third of the screen (as these shares).
constexpr float kScreenLowShare = 0.333f;
constexpr float kScreenHighShare = 0.666f;
constexpr float kGroundRayLength = 999.0f;
constexpr uint32_t kGroundMask = 1u << LayerManager::LAYER_GROUND;
/// A line runs from this far before its point to as far beyond, this high above it.
constexpr float kLineHalfLength = 40.0f;
constexpr float kLineHeight = 2.0f;
constexpr float kStrikeStepSeconds = 0.05f;
/// Yaws of the lines, the upper bound left out.
constexpr int kLowestYawDegrees = -180;
constexpr int kYawBoundDegrees = 180;
/// The bullet flies this long after its line is laid, and the line holds that long.
constexpr float kLineSeconds = 1.2f;
/// Each fighter is struck once by a line and once by its bullet.
constexpr float kOnceRehitSeconds = 999.0f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

engine::Quat Yaw(float degrees) { return engine::Quat::Euler(0.0f, degrees, 0.0f); }

/// The +X axis turned by `yawDegrees` about the up axis, `radius` long, at `height`.
engine::Vec3 RingPoint(float radius, float yawDegrees, float height = 0.0f) {
    const float a = Radians(yawDegrees);
    return {radius * std::cos(a), height, -radius * std::sin(a)};
}

SkillTargetEnum Side(const RuneFxData& fx) { return static_cast<SkillTargetEnum>(fx.skillTarget); }

cast::CheckCollider Contacts(const RuneFxData& fx, float checkInterval) {
    return {.triggerType = OnTriggerType::EnterAndStay,
            .hitLayers = FighterLayers(),
            .targetType = Side(fx),
            .checkInterval = checkInterval,
            .startTime = 0.0f,
            .useFrame = false};
}

cast::Fly Straight(float speed, float distance, float delaySeconds, bool setEuler) {
    return {.flyType = FlyType::Line,
            .param = std::make_shared<FlyParam>(speed, distance),
            .delayTime = delaySeconds,
            .setEuler = setEuler,
            .followForward = false};
}

/// The record's sound; these skills build it even when the record names none.
cast::PlaySound RecordSound(const RuneFxData& fx) { return {.soundName = fx.fxSound, .volPercent = 1.0f}; }

/// The record's projectile at an offset from the caster's effect point in world space.
cast::PlayFx ProjectileAt(const RuneSkillData& record, engine::Vec3 offset, float lifeSeconds, float scale) {
    return {.fxName = record.runeFxData().projectile,
            .fxOffset = OffsetText(offset),
            .isAddToTarget = false,
            .lifeTime = lifeSeconds,
            .fxScale = scale,
            .delayShowTime = 0.0f,
            .relativeOffset = false,
            .bip = BodyBips::BodyEffectRoot};
}

/// One missile of a ring round the caster: it shows at its ring point, rides with the caster,
/// turns outward and then flies off.
struct RingMissile {
    cast::PlayFx fx;
    float appearSeconds = 0.0f;
    engine::Vec3 ringPoint{};
    float yawDegrees = 0.0f;
    cast::Fly flight;
    float rehitSeconds = 0.0f;
    cast::Hit hit;
};

void AddRingMissile(SubSkillBuilder& sub, const RuneFxData& data, const RingMissile& missile) {
    const engine::Quat outward = Yaw(missile.yawDegrees + kOutwardDegrees);
    sub.At(missile.appearSeconds, missile.fx)
        .OnFx(cast::FollowAtker{
            .offset = missile.ringPoint, .relative = false, .followTime = kRideSeconds, .lerp = 1.0f})
        .OnFx(cast::FxRotation{
            .startQua = outward, .endQua = outward, .rotateTime = kTurnSeconds, .delayTime = 0.0f})
        .OnFx(missile.flight)
        .OnFx(Contacts(data, missile.rehitSeconds))
        .OnFx(missile.hit);
}

/// The twelve blades; the ring with tornadoes shows them larger, with the jade spark and without
/// the record's hit effects, which belong to its tornadoes.
void BladeRing(CastBuilder& cast, bool withTornadoes) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::Hit hit = RecordHit(record, fx.HitCount);
    float scale = fx.fxScale;
    if (withTornadoes) {
        scale *= kTornadoRingBladeScale;
        hit.hitFxName = "Greenhit_002";
        hit.buffList = {};
    }
    // One numbering across all twelve blades.
    int n = 1;
    for (int i = 0; i < kRingBlades; ++i) {
        const float yaw = kBladeYawStepDegrees * static_cast<float>(i);
        const engine::Vec3 point = RingPoint(kRingRadius, yaw);
        auto blade = cast.Sub(std::to_string(i));
        blade.Opening();
        if (i == 0) {
            blade.Index(n).At(fx.fxDelay, RecordSound(fx));
            ++n;
        }
        blade.Index(n + 1).At(0.0f, cast::PlayCastFx{.fxName = fx.cast,
                                                     .fxOffset = kCastFxOffset,
                                                     .isAddToTarget = false,
                                                     .fxScale = 1.0f,
                                                     .justFollow = true,
                                                     .relativeOffset = true});
        AddRingMissile(blade, fx,
                       {.fx = ProjectileAt(record, point, kBladeLifeSeconds, scale),
                        .appearSeconds = kAppearStepSeconds * static_cast<float>(i) + kFirstAppearSeconds,
                        .ringPoint = point,
                        .yawDegrees = yaw,
                        .flight = Straight(record.Speed, record.Distance, kFlyDelaySeconds, true),
                        .rehitSeconds = kBladeRehitSeconds,
                        .hit = hit});
        blade.Finish<SkillPerfBase>();
        n += 7;
    }
}

void BladeRingTree(CastBuilder& cast) { BladeRing(cast, false); }

}  // namespace

void Tornado(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::Hit hit = RecordHit(record, fx.HitCount);
    hit.damage = record.Damage * kTornadoDamageShare;
    int m = 1;
    for (int j = 0; j < kTornadoes; ++j) {
        const float yaw = kTornadoYawStepDegrees * static_cast<float>(j);
        const engine::Vec3 point = RingPoint(kRingRadius, yaw);
        cast::PlayFx look = ProjectileAt(record, point, 0.0f, 1.0f);
        look.fxName = "109045";
        auto tornado = cast.Sub(std::to_string(j) + "_2");
        tornado.Opening();
        if (j == 0) {
            tornado.Index(m).At(fx.fxDelay, RecordSound(fx));
            ++m;
        }
        tornado.Index(m + 1);
        AddRingMissile(tornado, fx,
                       {.fx = look,
                        .appearSeconds = kAppearStepSeconds * static_cast<float>(j) + kFirstAppearSeconds,
                        .ringPoint = point,
                        .yawDegrees = yaw,
                        .flight = Straight(kTornadoSpeed, kTornadoDistance, kFlyDelaySeconds, true),
                        .rehitSeconds = kTornadoRehitSeconds,
                        .hit = hit});
        tornado.Finish<SkillPerfBase>();
        m += 6;
    }
}

namespace {

void BladeRingAndTornadoesTree(CastBuilder& cast) {
    BladeRing(cast, true);
    Tornado(cast);
}

/// An unseen piercer that freezes what it passes, under the ice wave that is seen.
void FreezingPiercerTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto piercer = cast.Sub("1");
    piercer.Opening()
        .At(fx.fxDelay, RecordSound(fx))
        .Index(3)
        .At(kPiercerShowSeconds, RecordFx(record))
        .At(kPiercerShowSeconds, cast::PlayFxAtAtkPos{.fxName = "109046",
                                                      .lifeTime = kIceWaveSeconds,
                                                      .offset = kCastFxOffset,
                                                      .relative = false,
                                                      .addToTarget = false,
                                                      .scale = {1.0f, 1.0f, 1.0f},
                                                      .useBulletPoint = false})
        .OnFx(Straight(record.Speed, kPiercerDistance, 0.0f, true))
        .OnFx(Contacts(fx, kPiercerRehitSeconds))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerfBase>();
}

/// Six darts leaving the caster 60 degrees apart, each ending at its first strike. They fly on
/// when the caster dies, so that a kill by their poison can cast the star again.
void PoisonStarTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int i = 0; i < kDarts; ++i) {
        const float yaw = kDartYawStepDegrees * static_cast<float>(i);
        auto dart = cast.Sub(std::to_string(i));
        dart.Skill()->SetUseLimits(SubSkillBase::UseLimits::None);
        dart.Opening().Aim(TurnedTarget(record, {0.0f, yaw, 0.0f}));
        if (i == 0) {
            dart.At(fx.fxDelay, RecordSound(fx))
                .Index(3)
                .At(0.0f, cast::PlayCastFx{.fxName = fx.cast,
                                           .fxOffset = kCastFxOffset,
                                           .isAddToTarget = false,
                                           .fxScale = 1.0f,
                                           .justFollow = true,
                                           .relativeOffset = true});
        }
        const int n = 3 + 4 * i;
        dart.Index(n + 1)
            .At(0.0f, ProjectileAt(record, RingPoint(kDartRingRadius, yaw, kDartHeight), 0.0f, fx.fxScale))
            .OnFx(Straight(record.Speed, record.Distance, 0.0f, true))
            .OnFx(Contacts(fx, kDartRehitSeconds))
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfBase>();
    }
}

/// Two big swords on opposite sides, spinning round the caster until their effects' lives end.
void BigSwordsTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::Hit hit = RecordHit(record, fx.HitCount);
    hit.buffList = {};
    cast::PlayFx sword = ProjectileAt(record, {}, kSwordLifeSeconds, fx.fxScale);
    sword.fxOffset = "0|1|0";
    for (int i = 0; i < kSwords; ++i) {
        // Both swords carry the skill's own id, and both play the sound.
        auto sub = cast.Sub("");
        sub.Opening()
            .Aim(TurnedTarget(record, {0.0f, kSwordYawStepDegrees * static_cast<float>(i), 0.0f}))
            .At(fx.fxDelay, RecordSound(fx))
            .At(0.0f, sword)
            .OnFx(cast::BigSwordRotation{.rotateSpeed = kSwordSpinDegreesPerSecond,
                                         .rotateTime = kSpinUntilEnd})
            .OnFx(Contacts(fx, kSwordRehitSeconds))
            .OnFx(hit)
            .Finish<SkillPerfBase>();
    }
}

/// The point of the ground under a screen point drawn from the middle third of the screen;
/// `point` stays as it is when the ray finds no ground.
void DrawStrikePoint(engine::Vec3& point) {
    engine::Random& random = engine::World::Current().Random();
    const float x = random.Range(kScreenLowShare * static_cast<float>(engine::kScreenWidth),
                                 kScreenHighShare * static_cast<float>(engine::kScreenWidth));
    const float y = random.Range(kScreenLowShare * static_cast<float>(engine::kScreenHeight),
                                 kScreenHighShare * static_cast<float>(engine::kScreenHeight));
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({x, y, 0.0f});
    engine::Vec3 hit;
    engine::Vec3 normal;
    if (ai_tools::Raycast(ray.origin, ray.direction, kGroundRayLength, kGroundMask, hit, normal)) point = hit;
}

}  // namespace

void DrawLine(CastBuilder& cast, engine::Vec3 startPoint, engine::Quat qua, float delayTime) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // The line only holds the fighters it touches; the bullet behind it deals the damage.
    cast::Hit hold = RecordHit(record, fx.HitCount);
    hold.damage = 0.0f;
    hold.hitFxName = "";
    auto line = cast.Sub("");
    line.Opening()
        .At(delayTime, RecordSound(fx))
        .At(delayTime,
            cast::LineFx{
                .fxName = fx.projectile, .startPoint = startPoint, .qua = qua, .lifeTime = kLineSeconds})
        .OnFx(Contacts(fx, kOnceRehitSeconds))
        .OnFx(hold)
        .Finish<SkillPerfBase>();
}

void BulletSkill(CastBuilder& cast, engine::Vec3 startPoint, engine::Quat qua, float delay) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::PlayFx bullet = RecordFx(record);
    bullet.fxName = "109054_1";
    bullet.fxScale = fx.fxScale;
    cast::Hit hit = RecordHit(record, fx.HitCount);
    hit.buffList = {};
    auto sub = cast.Sub("");
    sub.Opening()
        .Aim(std::make_shared<SkillTarget>(engine::Vec3{0.0f, 0.0f, 0.0f}, startPoint, "0", Side(fx), false))
        .At(kLineSeconds + delay, RecordSound(fx))
        .At(kLineSeconds + delay, bullet)
        .OnFx(cast::FxRotation{.startQua = qua, .endQua = qua, .rotateTime = 0.0f, .delayTime = 0.0f})
        .OnFx(Straight(record.Speed, record.Distance, 0.0f, false))
        .OnFx(Contacts(fx, kOnceRehitSeconds))
        .OnFx(hit)
        .Finish<SkillPerfBase>();
}

namespace {

/// Eight cuts across the middle of the screen, each followed by a bullet along it. Pairs of
/// cuts share a point; a ray that finds no ground keeps the last point (the origin at first).
void LineStrikesTree(CastBuilder& cast) {
    engine::Vec3 point{0.0f, 0.0f, 0.0f};
    for (int k = 0; k < kLineStrikes; ++k) {
        if (k % 2 == 0) DrawStrikePoint(point);
        const float yaw = static_cast<float>(RandomTool::Range(kLowestYawDegrees, kYawBoundDegrees));
        const engine::Vec3 along{std::sin(Radians(yaw)), 0.0f, std::cos(Radians(yaw))};
        const engine::Vec3 start = point - along * kLineHalfLength + engine::Vec3{0.0f, kLineHeight, 0.0f};
        const engine::Quat qua = engine::Quat::LookRotation(along);
        const float delay = kStrikeStepSeconds * static_cast<float>(k);
        DrawLine(cast, start, qua, delay);
        BulletSkill(cast, start, qua, delay);
    }
}

/// The records of these skills: fighter damage by attack, no element.
SkillData HeroSkillData(SkillData data) {
    data.pointer = PointerType::Fly;
    data.functionType = FunctionType::Damage;
    data.damageType = DamageType::AttackPercent;
    data.element = Element::None;
    return data;
}

}  // namespace

const SkillDef Skill_20000028{"20000028",
                              HeroSkillData({.speed = 30.0f,
                                             .distance = 90.0f,
                                             .projectile = "SB5_001",
                                             .hit = "Greenhit_002",
                                             .animation = "Skill3",
                                             .fxScale = 1.15f,
                                             .fxSound = "Blade_Whirl",
                                             .hitCount = kUnlimitedHits,
                                             .damage = 3.0f,
                                             .cd = 15.0f,
                                             .searchType = SearchType::Random}),
                              BladeRingTree};

const SkillDef Skill_20000057{"20000057",
                              HeroSkillData({.speed = 30.0f,
                                             .distance = 90.0f,
                                             .projectile = "SB5_001",
                                             .hit = "109019",
                                             .animation = "Skill3",
                                             .fxScale = 1.0f,
                                             .fxSound = "Blade_Whirl",
                                             .hitCount = kUnlimitedHits,
                                             .damageBuffs = {{.type = SkillEffectType::Tornado,
                                                              .value = 0.0f,
                                                              .time = 1.0f,
                                                              .interval = 0.01f,
                                                              .maxStacks = 1},
                                                             {.type = SkillEffectType::SpeedDown,
                                                              .value = -1.0f,
                                                              .time = 1.0f,
                                                              .interval = 0.01f,
                                                              .maxStacks = 1,
                                                              .damageType = DamageType::Fixed}},
                                             .damage = 3.0f,
                                             .cd = 15.0f,
                                             .searchType = SearchType::Random}),
                              BladeRingAndTornadoesTree};

const SkillDef Skill_20000058{
    "20000058",
    HeroSkillData(
        {.speed = 13.5f,
         .distance = 999.0f,
         .projectile = "109046_Collider",
         .hit = "BlueHit_002",
         .animation = "Skill2_Cast",
         .fxScale = 1.0f,
         .fxSound = "Skill_Frost",
         .hitCount = kUnlimitedHits,
         .damageBuffs = {{.type = SkillEffectType::Freeze,
                          .value = 0.0f,
                          .time = 2.0f,
                          .interval = -1.0f,
                          .maxStacks = 1},
                         {.type = SkillEffectType::Dot,
                          .value = 0.4f,
                          .time = 2.0f,
                          .interval = 0.25f,
                          .maxStacks = 1,
                          .fxName = "109005",
                          .damageType = DamageType::AttackPercent,
                          .skillId = "20000058"}},
         .damage = 6.0f,
         .cd = 12.0f,
         .ignoreInitCd = true,
         .cameraShake =
             CameraShake{.type = SkillShakeType::Hit, .delay = 0.0f, .power = 0.3f, .duration = 0.2f}}),
    FreezingPiercerTree};

const SkillDef Skill_20000062{"20000062",
                              HeroSkillData({.speed = 14.0f,
                                             .distance = 20.0f,
                                             .projectile = "109053_2",
                                             .fxScale = 1.3f,
                                             .fxSound = "Skill_Poison",
                                             .hitCount = 1,
                                             .damageBuffs = {{.type = SkillEffectType::PoisonDot_SSS,
                                                              .value = 0.25f,
                                                              .time = -1.0f,
                                                              .interval = 0.25f,
                                                              .maxStacks = 1,
                                                              .fxName = "109053_1",
                                                              .damageType = DamageType::AttackPercent,
                                                              .skillId = "20000062"}},
                                             .damage = 0.25f,
                                             .cd = 12.0f}),
                              PoisonStarTree};

const SkillDef Skill_20000064{
    "20000064",
    HeroSkillData(
        {.speed = 10.0f,
         .distance = 30.0f,
         .projectile = "109051",
         .hit = "FireHit_001",
         .fxScale = 2.0f,
         .fxSound = "Blade_Heavy",
         .hitCount = kUnlimitedHits,
         // Empty buff columns: the swords' hits carry nothing.
         .functionBuffs = std::vector<SelfBuff>{},
         .damage = 2.0f,
         .cd = 7.0f,
         .cameraShake =
             CameraShake{.type = SkillShakeType::Hit, .delay = 0.0f, .power = 0.1f, .duration = 0.1f}}),
    BigSwordsTree};

const SkillDef Skill_20000065{"20000065",
                              HeroSkillData({.speed = 25.0f,
                                             .distance = 60.0f,
                                             .projectile = "109054",
                                             .hit = "109054_hit",
                                             .fxScale = 1.0f,
                                             .fxSound = "Skill_Slash",
                                             .hitCount = kUnlimitedHits,
                                             .damageBuffs = {{.type = SkillEffectType::Vacuum,
                                                              .value = 1.0f,
                                                              .time = kLineSeconds,
                                                              .interval = -1.0f,
                                                              .maxStacks = 1,
                                                              .damageType = DamageType::AttackPercent}},
                                             .damage = 4.0f,
                                             .cd = 20.0f}),
                              LineStrikesTree};

const SkillFamily& HeroBladeSkills() {
    static const SkillFamily defs = {&Skill_20000028, &Skill_20000057, &Skill_20000058,
                                     &Skill_20000062, &Skill_20000064, &Skill_20000065};
    return defs;
}

}  // namespace game::content

// The hero's passives that act through casts of their own: the knife that orbits the hero
// (100002), the aura that strikes whatever touches the hero (100003) and the explosions where a
// weapon of the hero kills (100023, 100024) and the poison cast anew where a poisoned enemy
// dies (100059). 100022, a strike on any kill, is written but never registered.
#include <utility>

#include "content/passives/hero_passives.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game::content {

namespace {

constexpr int kSoundIndex = 1;
constexpr int kFxIndex = 2;
constexpr int kUnlimitedHits = 999;

/// The record values of a passive that strikes enemies.
SkillData StrikeData(SkillData data) {
    data.functionType = FunctionType::Damage;
    data.side = SkillTargetEnum::Enemy;
    data.fxScale = 1.0f;
    return data;
}

/// The presentation's sound at `fxDelay`, when it names one.
void PlaySoundIfNamed(SubSkillBuilder& sub, const RuneFxData& fx) {
    if (fx.fxSound.empty()) return;
    sub.Index(kSoundIndex)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound, .type = SoundType::Sound3D});
}

/// The presentation's `projectile` effect where the cast starts, on its own (not on the
/// target), for `lifeTime` seconds (0: until the cast is stopped).
cast::PlayFx Projectile(const RuneSkillData& record, float lifeTime) {
    const RuneFxData& fx = record.runeFxData();
    return {.fxName = fx.projectile,
            .fxOffset = fx.position,
            .isAddToTarget = false,
            .lifeTime = lifeTime,
            .fxScale = record.FxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = true,
            .bip = BodyBips::BodyEffectRoot};
}

// ---- The orbiting knife --------------------------------------------------------------------

constexpr float kKnifeRehitSeconds = 0.5f;

/// The record's hit without a limit, its effect shown round the struck fighter.
cast::Hit SurroundHit(const RuneSkillData& record) {
    cast::Hit hit = RecordHit(record, kUnlimitedHits);
    hit.body = BodyBips::BodySurroundRoot;
    return hit;
}

void OrbitingKnife(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub<SubSkillAround>("_1", 0);
    sub.Opening();
    PlaySoundIfNamed(sub, fx);
    sub.Index(kFxIndex)
        .At(fx.fxDelay, Projectile(record, 0.0f))
        .OnFx(cast::PlayAround{.speed = record.Speed,
                               .radius = record.Distance,
                               .startAngle = 0.0f,
                               .forward = 1,
                               .bodyBip = BodyBips::None,
                               .angleOffset = -20.0f,
                               .hide = true})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::Enter,
                                  .hitLayers = FighterLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = kKnifeRehitSeconds})
        .OnFx(SurroundHit(record))
        .Finish<SkillPerfSpecial_NextSkill>(std::string());
}

// ---- The contact aura ----------------------------------------------------------------------

/// Shorter than any frame: the reach is checked every frame.
constexpr float kEveryFrameSeconds = 0.00001f;

void ContactAura(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    auto sub = cast.Sub("0");
    sub.Opening()
        .At(0.0f, cast::CheckDistance{.dis = cast.Caster().ppData->ModelRadius + 1.0f,
                                      .checkInterval = kEveryFrameSeconds,
                                      .update = true})
        .OnFx(cast::Hit{.damageType = record.damageType,
                        .hitCount = kUnlimitedHits,
                        .buffList = record.BuffList(),
                        .damage = record.Damage,
                        .body = BodyBips::BodySurroundRoot})
        .Finish<SkillPerfSpecial_NextSkill>(std::string());
}

// ---- The explosions of a weapon kill -------------------------------------------------------

constexpr float kExplosionSeconds = 1.23f;
constexpr float kExplosionStrikeSeconds = 0.83f;
/// Longer than the explosion: each enemy is struck once.
constexpr float kStrikeOnceSeconds = 999.0f;
constexpr int kColliderIndex = 4;

struct ExplosionValues {
    std::string id{};
    float damage = 1.0f;
    std::string projectile{};
    std::vector<HitBuff> onHit{};
};

void Explosion(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    PlaySoundIfNamed(sub, fx);
    sub.Index(kFxIndex)
        .At(fx.fxDelay, Projectile(record, kExplosionSeconds))
        .Index(kColliderIndex)
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::Enter,
                                  .hitLayers = FighterLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = kStrikeOnceSeconds,
                                  .startTime = kExplosionStrikeSeconds})
        .OnFx(cast::Hit{.damageType = record.damageType,
                        .hitCount = fx.HitCount,
                        .buffList = record.BuffList(),
                        .damage = record.Damage,
                        .body = BodyBips::BodySurroundRoot});
}

PassiveDef KillExplosion(ExplosionValues v) {
    SkillData data{.projectile = std::move(v.projectile),
                   .hitCount = kUnlimitedHits,
                   .damageBuffs = std::move(v.onHit),
                   .damageType = DamageType::AttackPercent,
                   .damage = v.damage};
    return PassiveDef{.id = std::move(v.id),
                      .data = StrikeData(std::move(data)),
                      .event = ConditionType::KillPlayerByWpon,
                      .tree = Explosion};
}

// ---- The poison cast anew ------------------------------------------------------------------

/// The skill whose poison marks the enemies that 100059 answers.
constexpr const char* kPoisonSkill = "20000062";

/// A fresh cast of the poison skill where the poisoned enemy died, whatever its cool-down, even
/// while the hero is down.
void PoisonRecast(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    auto sub = cast.Sub("1");
    sub.Skill()->SetUseLimits(SubSkillBase::UseLimits::None);
    sub.Opening().Index(0).At(record.runeFxData().fxDelay, cast::UseSkill{.skillId = kPoisonSkill});
}

}  // namespace

const PassiveDef Passive_100002{.id = "100002",
                                .data = StrikeData({.pointer = PointerType::Fly,
                                                    .speed = 400.0f,
                                                    .distance = 0.5f,
                                                    .projectile = "Knife_2",
                                                    .hit = "Rune_2001_Hit",
                                                    .damageType = DamageType::Fixed,
                                                    .damage = 40.0f}),
                                .tree = OrbitingKnife,
                                .orbits = true};

const PassiveDef Passive_100003{
    .id = "100003",
    .data = StrikeData(
        {.pointer = PointerType::SelfArea, .damageType = DamageType::AttackPercent, .damage = 1.0f}),
    .tree = ContactAura};

const PassiveDef Passive_100022{.id = "100022", .data = PropertyData(), .event = ConditionType::KillPlayer};

const PassiveDef Passive_100023 = KillExplosion({.id = "100023", .damage = 1.0f, .projectile = "109025_6"});

const PassiveDef Passive_100024 = KillExplosion(
    {.id = "100024",
     .damage = 0.5f,
     .projectile = "109025_7",
     .onHit = {
         {.type = SkillEffectType::Freeze, .value = 0.0f, .time = 1.0f, .interval = -1.0f, .maxStacks = 1}}});

const PassiveDef Passive_100059{.id = "100059",
                                .data =
                                    [] {
                                        SkillData data = PropertyData();
                                        data.side = SkillTargetEnum::Enemy;
                                        data.functionBuffs = std::vector<SelfBuff>{};
                                        return data;
                                    }(),
                                .event = ConditionType::KillPlayerBy100058,
                                .tree = PoisonRecast};

}  // namespace game::content

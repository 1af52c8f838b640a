/*
 * Builds two kinds of skill record and the trees that play them: a beam that flies in a line and a
 * blast held at a gun. A tree function receives a CastBuilder, reads the record back through
 * cast.Data(), opens one sub-skill named "1" and chains a sound, an effect, a collider check and a
 * hit onto it. Both trees share OneStrike and EnemyLayers, so a change to either reaches the beam
 * and the blast alike. RingWeaponShots returns pointers to the finished records.
 */
#include "content/skills/ring_weapon_shots.h"

#include <memory>
#include <string>

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

/// The laser touches the first enemy in its path; contacts are tested this often.
constexpr float kLaserCheckSeconds = 0.1f;
/// The blast strikes each enemy once.
constexpr float kBlastCheckSeconds = 999.0f;
// Lifetime of the blast effect. It is far below kBlastCheckSeconds, so the effect is gone long
// before a second check of the same enemy would fall due.
constexpr float kBlastSeconds = 0.3f;
constexpr int kBlastHitCount = 999;

// No wall layer is listed, so neither tree asks its collider check to test walls.
std::vector<int> EnemyLayers() {
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_IGNOREWALL};
}

/// The hit of one strike with the record's damage.
cast::Hit OneStrike(const RuneSkillData& record) {
    // The hit count is fixed at 1 here and not taken from the record, so the blast's record may
    // carry 999 and its strike still gets 1. Damage, buffs and the hit's effect and sound do come
    // from the record.
    const RuneFxData& fx = record.runeFxData();
    return {.damageType = record.damageType,
            .hitCount = 1,
            .hitFxName = fx.hit,
            .buffList = record.BuffList(),
            .damage = record.Damage,
            .hitSound = fx.hitSound};
}

/// A beam from the knight's laser point along its aim, through the first enemy it touches.
void LaserTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto beam = cast.Sub("1");
    beam.Opening();
    // The effect has to be placed by At before the OnFx calls, because flight, collider check and
    // hit are all chained onto that effect.
    PlaySoundIfNamed(beam, fx)
        .At(fx.fxDelay, RecordFx(record))
        .OnFx(cast::Fly{.flyType = FlyType::Line,
                        .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                        .delayTime = 0.0f,
                        .setEuler = true,
                        .followForward = false})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = EnemyLayers(),
                                  .targetType = SkillTargetEnum::Enemy,
                                  .checkInterval = kLaserCheckSeconds})
        .OnFx(OneStrike(record))
        .Finish<SkillPerfBase>();
}

/// A short blast that hangs on the gun's muzzle and shoves the one enemy it strikes.
void BlastTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto blast = cast.Sub<SubSkill_Gun>("1");
    // Both vectors are zero, so the aim adds no offset of its own. The target kind comes from the
    // record as a plain number, hence the cast, and the collider check below uses the same value.
    blast.Aim(
        std::make_shared<SkillTarget_Gun>(engine::Vec3{0.0f, 0.0f, 0.0f}, engine::Vec3{0.0f, 0.0f, 0.0f}, "0",
                                          static_cast<SkillTargetEnum>(fx.skillTarget), false, nullptr));
    blast.Opening();
    // There is no Fly trigger in this chain: the effect is added to its target with a relative
    // offset and stays with it for its 0.3 seconds.
    PlaySoundIfNamed(blast, fx)
        .At(fx.fxDelay, cast::PlayGunFx{.fxName = fx.projectile,
                                        .fxOffset = fx.position,
                                        .isAddToTarget = true,
                                        .lifeTime = kBlastSeconds,
                                        .fxScale = record.FxScale,
                                        .delayShowTime = 0.0f,
                                        .relativeOffset = true})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = EnemyLayers(),
                                  .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                  .checkInterval = kBlastCheckSeconds})
        .OnFx(OneStrike(record))
        .Finish<SkillPerfBase>();
}

/// The knight's laser of `element` under `id`.
SkillDef KnightLaser(const std::string& id, Element element) {
    // Only the id and the element vary between editions; speed, distance, effects and the 1.3
    // damage are shared, so tuning a value here changes all five lasers at once.
    return {id,
            {.pointer = PointerType::Fly,
             .speed = 30.0f,
             .distance = 50.0f,
             .cast = "Weapon_16_head",
             .projectile = "Weapon_16_layser",
             .hit = "InkHit",
             .fxSound = "1",
             .hitSound = "1001",
             .functionBuffs = std::vector<SelfBuff>{},
             .functionType = FunctionType::Damage,
             .damage = 1.3f,
             .element = element},
            LaserTree};
}

}  // namespace

// The first two digits of the id select the edition: 20 is plain, 21 fire, 22 ice, 23 water and 24
// thunder. The variable names keep the plain id and add the element instead.
const SkillDef Skill_20000052 = KnightLaser("20000052", Element::None);
const SkillDef Skill_20000052_Fire = KnightLaser("21000052", Element::Fire);
const SkillDef Skill_20000052_Ice = KnightLaser("22000052", Element::Ice);
const SkillDef Skill_20000052_Water = KnightLaser("23000052", Element::Water);
const SkillDef Skill_20000052_Thunder = KnightLaser("24000052", Element::Thunder);

// The shove travels as a damage buff on the record, and OneStrike passes it on through BuffList().
const SkillDef Skill_20000066{
    "20000066",
    {.pointer = PointerType::SelfArea,
     .speed = 30.0f,
     .distance = 999.0f,
     .projectile = "109055",
     .hit = "109019",
     .fxSound = "1",
     .hitSound = "1001",
     .hitCount = kBlastHitCount,
     .damageBuffs =
         {{.type = SkillEffectType::Shove, .value = 8.0f, .time = 0.5f, .interval = 0.01f, .maxStacks = 1}},
     .functionType = FunctionType::Damage,
     .damage = 1.0f},
    BlastTree};

const SkillFamily& RingWeaponShots() {
    // Built on the first call and kept for the whole run. It stores addresses, so a new record
    // must be added here by hand to belong to the family.
    static const SkillFamily defs = {&Skill_20000052,       &Skill_20000052_Fire,    &Skill_20000052_Ice,
                                     &Skill_20000052_Water, &Skill_20000052_Thunder, &Skill_20000066};
    return defs;
}

}  // namespace game::content

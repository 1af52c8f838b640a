#include "content/skills/hit_fired_attacks.h"

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/triggers/chain_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game::content {

namespace {

/// Seconds a link takes to reach the next fighter, and the reach of each jump.
constexpr float kLinkFlySeconds = 0.15f;
constexpr float kLinkReach = 7.0f;
constexpr int kStrikes = 3;

/// A chain from the fighter of the cast's target (not struck itself) through up to three
/// further enemies, each within reach of the one before, striking each on arrival.
void ChainLightningTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // The water reaction bonus of the caster at the moment of the cast strengthens the strikes.
    const float damage = record.Damage * (1.0f + cast.Caster().TotalAddition().Add().AddReactionDmg_Water);
    cast::Hit strike = RecordHit(record, fx.HitCount);
    strike.damage = damage;
    strike.hitFxName = "";
    auto chain = cast.Sub("1");
    chain.Opening();
    if (!fx.fxSound.empty())
        chain.At(0.0f, cast::PlaySound{.soundName = fx.fxSound, .type = SoundType::Sound2D});
    chain.Index(3)
        .At(0.0f, cast::FxConnectTarget{.flyTime = kLinkFlySeconds,
                                        .hitCount = fx.HitCount,
                                        .fxHead = "109001_head",
                                        .fxChain = "20201224ElecLine",
                                        .fxHit = "",
                                        .startBySelf = false,
                                        .dis = kLinkReach,
                                        .body = BodyBips::BodyEffectRoot})
        .Index(5)
        .OnFx(strike)
        .Finish<SkillPerfBase>();
}

}  // namespace

const SkillDef Skill_20000013{
    "20000013",
    {.pointer = PointerType::Appoint,
     .hitCount = kStrikes,
     .functionBuffs = std::vector<SelfBuff>{},
     .functionType = FunctionType::Damage,
     .damage = 1.0f,
     .cd = 0.0f},
    ChainLightningTree,
    // A fighter that holds the skill as a passive casts it on rebirth.
    PassiveEntry{.type = ConditionType::Reborn, .chance = 100, .canCancelSkill = true}};

const SkillFamily& HitFiredAttacks() {
    static const SkillFamily defs = {&Skill_20000013};
    return defs;
}

}  // namespace game::content

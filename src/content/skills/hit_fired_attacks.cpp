#include "content/skills/hit_fired_attacks.h"

#include <memory>
#include <string>
#include <vector>

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/chain_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {

/// Seconds a link of a chain takes to reach the next fighter.
constexpr float kLinkFlySeconds = 0.15f;
constexpr int kLightningStrikes = 3;
constexpr int kFlashStrikes = 5;

/// The light bars stand this long; an enemy inside is struck once per bar.
constexpr float kLightBarSeconds = 0.4f;
constexpr float kLightBarRehitSeconds = 0.5f;
constexpr int kLightBars = 2;
constexpr float kLightBarTurnDegrees = 90.0f;

/// A shot strikes each fighter once.
constexpr float kShotRehitSeconds = 999.0f;
/// The fighter the shot started at stays out of the shot's reach for the whole cast.
constexpr float kStartFighterIgnoredSeconds = 999.0f;
/// The ricochet strikes the victim's neighbour and then this many more.
constexpr int kRicochetLinks = 3;
/// The split shots leave at -15, 0 and +15 degrees from the shot that hit.
constexpr float kSplitDegrees = 15.0f;

/// How a chain of links differs between the chain skills.
struct ChainValues {
    std::string fxChain;
    /// The first link leaves the caster rather than the fighter of the target, which is then
    /// not struck.
    bool startBySelf = false;
    /// The reach of each jump.
    float reach = 0.0f;
    /// The record's hit effect hangs on each fighter reached.
    bool showRecordHit = false;
    /// The caster's water reaction bonus strengthens the strikes.
    bool waterBonus = false;
};

/// A chain of links through up to the record's hit count of enemies, each within reach of the
/// one before, striking each on arrival.
void ChainTree(CastBuilder& cast, const ChainValues& values) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::Hit strike = RecordHit(record, fx.HitCount);
    // Read at the moment of the cast.
    if (values.waterBonus)
        strike.damage = record.Damage * (1.0f + cast.Caster().TotalAddition().Add().AddReactionDmg_Water);
    strike.hitFxName = "";
    auto chain = cast.Sub("1");
    chain.Opening();
    if (!fx.fxSound.empty())
        chain.At(0.0f, cast::PlaySound{.soundName = fx.fxSound, .type = SoundType::Sound2D});
    chain.Index(3)
        .At(0.0f, cast::FxConnectTarget{.flyTime = kLinkFlySeconds,
                                        .hitCount = fx.HitCount,
                                        .fxHead = "109001_head",
                                        .fxChain = values.fxChain,
                                        .fxHit = values.showRecordHit ? fx.hit : std::string{},
                                        .startBySelf = values.startBySelf,
                                        .dis = values.reach,
                                        .body = BodyBips::BodyEffectRoot})
        .Index(5)
        .OnFx(strike)
        .Finish<SkillPerfBase>();
}

void ChainLightningTree(CastBuilder& cast) {
    ChainTree(cast, {.fxChain = "20201224ElecLine", .startBySelf = false, .reach = 7.0f, .waterBonus = true});
}

void ChainFlashTree(CastBuilder& cast) {
    ChainTree(cast, {.fxChain = "109001", .startBySelf = true, .reach = 30.0f, .showRecordHit = true});
}

/// Two bars of light crossed on the victim, each a copy of the record's projectile.
void CrossLightTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int c = 0; c < kLightBars; ++c) {
        cast::PlayFx bar = RecordFx(record);
        bar.lifeTime = kLightBarSeconds;
        auto sub = cast.Sub(std::to_string(c));
        sub.Opening().Aim(TurnedTarget(record, {0.0f, kLightBarTurnDegrees * static_cast<float>(c), 0.0f}));
        PlaySoundIfNamed(sub, fx)
            .Index(2)
            .At(fx.fxDelay, bar)
            .Index(4)
            .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                      .hitLayers = FighterLayers(),
                                      .targetType = SkillTargetEnum::Enemy,
                                      .checkInterval = kLightBarRehitSeconds})
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfBase>();
    }
}

/// The flight of a shot once it shows: straight on over the record's distance, ending at the
/// first fighter it strikes.
SubSkillBuilder& ShotFlight(SubSkillBuilder& shot, const RuneSkillData& record, bool setEuler) {
    const RuneFxData& fx = record.runeFxData();
    return shot
        .OnFx(cast::Fly{.flyType = FlyType::Line,
                        .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                        .delayTime = 0.0f,
                        .setEuler = setEuler,
                        .followForward = false})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::Enter,
                                  .hitLayers = FighterLayers(),
                                  .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                  .checkInterval = kShotRehitSeconds})
        .OnFx(RecordHit(record, fx.HitCount));
}

/// The projectile of the weapon skill whose hit fired the shot (the record's without one).
cast::PlayWponFx WeaponShotFx(const RuneSkillData& record) {
    const RuneFxData& fx = record.runeFxData();
    return {.fxName = fx.projectile,
            .fxOffset = fx.position,
            .isAddToTarget = false,
            .lifeTime = 0.0f,
            .fxScale = fx.fxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = true};
}

/// The ricochet: from the victim to its nearest neighbour, then on through three more.
void ChainShotTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto first = cast.Sub("0");
    first.Opening()
        .At(0.0f, cast::IgnoreTarget{.checkInterval = kStartFighterIgnoredSeconds})
        .At(fx.fxDelay, cast::PlayFxAtAutoAimTarget{.fxName = fx.projectile, .lifeTime = 0.0f});
    ShotFlight(first, record, false).Finish<SkillPerfFlashChain_Once>();
    NormalChain(cast, first, kRicochetLinks);
}

/// Three shots fanning out from the victim along the shot that hit; they do not split again.
void SplitShotTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    for (int i = -1; i <= 1; ++i) {
        auto shot = cast.Sub("0");
        shot.Opening()
            .Aim(TurnedTarget(record, {0.0f, kSplitDegrees * static_cast<float>(i), 0.0f}))
            .At(0.0f, cast::IgnoreTarget{.checkInterval = kStartFighterIgnoredSeconds})
            .At(0.0f, WeaponShotFx(record));
        ShotFlight(shot, record, true).Finish<SkillPerfFlyDivision>();
    }
}

/// The records of the two shots that the weapons' equipment effects fire.
SkillData WeaponEffectShot(const std::string& projectile) {
    return {.pointer = PointerType::Fly,
            .speed = 20.0f,
            .distance = 20.0f,
            .projectile = projectile,
            .hit = "109019",
            .disappear = "BlueHit_002",
            .functionBuffs = std::vector<SelfBuff>{},
            .functionType = FunctionType::Damage,
            .damage = 0.4f};
}

}  // namespace

void NormalChain(CastBuilder& cast, SubSkillBuilder& parentSkill, int remainCount) {
    const RuneSkillData& record = cast.Data();
    auto link = cast.Sub("1");
    // The links share one target object, which each strike turns to the next fighter.
    link.Aim(parentSkill.Skill()->SkillTarget()).Index(2).At(0.0f, WeaponShotFx(record));
    ShotFlight(link, record, true).Finish<SkillPerfFlashChain_Once>();
    if (remainCount > 1) NormalChain(cast, link, remainCount - 1);
    parentSkill.Then({link.Done()});
}

const SkillDef Skill_20000013{
    "20000013",
    {.pointer = PointerType::Appoint,
     .hitCount = kLightningStrikes,
     .functionBuffs = std::vector<SelfBuff>{},
     .functionType = FunctionType::Damage,
     .damage = 1.0f,
     .cd = 0.0f},
    ChainLightningTree,
    // A fighter that holds the skill as a passive casts it on rebirth.
    PassiveEntry{.type = ConditionType::Reborn, .chance = 100, .canCancelSkill = true}};

const SkillDef Skill_20000014{"20000014",
                              {.pointer = PointerType::TargetArea,
                               .speed = 4.0f,
                               .distance = 0.0f,
                               .projectile = "109008",
                               .fxScale = 1.3f,
                               .hitCount = 999,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .functionType = FunctionType::Damage,
                               .damage = 1.0f},
                              CrossLightTree};

const SkillDef Skill_FlashAttack{"20000016",
                                 {.pointer = PointerType::SelfArea,
                                  .speed = 0.0f,
                                  .distance = 999.0f,
                                  .hit = "109015",
                                  .animation = "Skill1",
                                  .hitCount = kFlashStrikes,
                                  .functionBuffs = std::vector<SelfBuff>{},
                                  .functionType = FunctionType::Damage,
                                  .damage = 8.0f,
                                  .cd = 2.0f},
                                 ChainFlashTree};

const SkillDef Skill_20000017{"20000017", WeaponEffectShot("109032"), ChainShotTree};

const SkillDef Skill_20000018{"20000018", WeaponEffectShot("109033"), SplitShotTree};

const SkillFamily& HitFiredAttacks() {
    static const SkillFamily defs = {&Skill_20000013, &Skill_20000014, &Skill_FlashAttack, &Skill_20000017,
                                     &Skill_20000018};
    return defs;
}

}  // namespace game::content

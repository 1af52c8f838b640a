// Shot, lob and channelled monster attacks: aimed shots that burst where they stop, a lob that
// blasts where it lands, a stream from the fire point and a field around the caster.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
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

/// A shot stops at fighters and at the walls round the arena.
std::vector<int> ShotLayers() {
    std::vector<int> layers = FighterLayers();
    layers.insert(layers.end(), {LayerManager::LAYER_CAMWALL, LayerManager::LAYER_WALL});
    return layers;
}

/// The burst reaches fighters and every kind of wall, air walls included.
std::vector<int> BurstLayers() {
    std::vector<int> layers = FighterLayers();
    layers.insert(layers.end(),
                  {LayerManager::LAYER_AIRWALL, LayerManager::LAYER_CAMWALL, LayerManager::LAYER_WALL});
    return layers;
}

// ---- Aimed bursting shots ----------------------------------------------------------------

constexpr float kBurstSeconds = 5.0f;
constexpr float kBurstStartSeconds = 0.5f;
constexpr float kBurstLeaveSeconds = 0.3f;
constexpr int kYawSpreadDegrees = 20;
constexpr float kScreenCheckSeconds = 0.2f;

/// The pool a shot leaves where it stops, in a new one-element list; it lasts 5 s and starts
/// hurting half a second in. The sub-skill leaves the running list after 0.3 s.
SubSkillQueue GetNextSkill(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    return {cast.Sub("_2")
                .At(0.0f, cast::EndTriggerForTime{.endTime = kBurstLeaveSeconds, .finish = false})
                .At(0.0f, cast::PlayFx{.fxName = "109026_3",
                                       .lifeTime = kBurstSeconds,
                                       .fxScale = fx.fxScale,
                                       .relativeOffset = false,
                                       .bip = BodyBips::BodyEffectRoot})
                .OnFx(OncePerFighter(fx, BurstLayers(), kBurstStartSeconds))
                .OnFx(cast::Hit{.damageType = record.damageType,
                                .hitCount = 999,
                                .hitFxName = fx.hit,
                                .damage = record.Damage,
                                .hitSound = fx.hitSound})
                .Done()};
}

/// One shot, numbered from `firstIndex`: the caster stands (its hold ends with the sub-skill
/// unless this is shot 0), turns to its target give or take up to 20 degrees, and fires on
/// "StartAttack". A releasing shot also frees the caster on "EndAttack". Returns the number of
/// the shot's hit, where the next shot's numbers start.
int ShotBlock(CastBuilder& cast, int shot, int firstIndex, bool releases, float delaySeconds) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // An integer from -20 to 19, drawn for each shot.
    const float yaw = static_cast<float>(RandomTool::Range(-kYawSpreadDegrees, kYawSpreadDegrees));
    const int i = firstIndex;
    const int j = releases ? i + 8 : i + 6;
    auto sub = cast.Sub(std::to_string(shot));
    sub.Opening().Delay(delaySeconds);
    sub.Index(i)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .Index(i + 2)
        .At(fx.fxDelay, cast::PlayAnimation{.animName = fx.animation})
        .Index(i + 2)
        .At(0.0f, cast::AttackMoveHolding{.autoFinish = shot != 0})
        .Index(i + 4)
        .At(0.0f, cast::AimTarget{.randomEulerY = yaw})
        .On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                        .fxScale = fx.fxScale,
                                        .relativeOffset = false,
                                        .bip = BodyBips::BodyEffectRoot})
        .OnFx(cast::Fly{.flyType = FlyType::Line,
                        .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                        .setEuler = true,
                        .followForward = false});
    if (releases) {
        sub.At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
            .On("EndAttack", cast::AttackMoveHolding{.limitMove = false, .isAttack = false});
    }
    sub.Index(j + 1)
        .At(0.0f, cast::CheckSreen{.checkInterval = kScreenCheckSeconds, .speed = record.Speed})
        .OnFx(OncePerFighter(fx, ShotLayers()))
        .OnFx(cast::Hit{.damageType = record.damageType,
                        .hitCount = fx.HitCount,
                        .hitFxName = fx.hit,
                        .damage = record.Damage,
                        .hitSound = fx.hitSound})
        .Finish<SkillPerfSpecial_NextSkillEnd>()
        .Then(GetNextSkill(cast));
    return j + 3;
}

struct ShotValues {
    std::string id{};
    float speed = 15.0f;
    int shots = 1;
    /// The shot whose hold lets the caster go on "EndAttack".
    int releasingShot = 0;
    /// Seconds between one shot and the next.
    float stepSeconds = 0.0f;
};

SkillDef ShotSkill(ShotValues v) {
    SkillData data{.pointer = PointerType::Fly,
                   .speed = v.speed,
                   .distance = 30.0f,
                   .projectile = "109026_3_projectile",
                   .animation = "Skill2",
                   .hitCount = 1,
                   .functionBuffs = std::vector<SelfBuff>{},
                   .functionType = FunctionType::Damage,
                   .cd = 8.0f,
                   .ignoreInitCd = true};
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                int index = 1;
                for (int c = 0; c < v.shots; ++c)
                    index = ShotBlock(cast, c, index, c == v.releasingShot,
                                      v.stepSeconds * static_cast<float>(c));
            }};
}

// ---- Lob and blast -----------------------------------------------------------------------

constexpr float kBlastSeconds = 0.2f;

/// The blast where the lob lands, handed to `parent` as its one follow-up; not on the caster's
/// running list. Its effect waits for "StartAttack", which the throw has already sent, so it
/// shows as soon as the blast starts.
void GetNextSkill(CastBuilder& cast, SubSkillBuilder& parent) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    SubSkillPtr blast = cast.Sub<SubSkillBase>("1", false)
                            .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                            .On("StartAttack", cast::PlayFx{.fxName = "109066_1",
                                                            .fxOffset = fx.position,
                                                            .lifeTime = kBlastSeconds,
                                                            .fxScale = fx.fxScale,
                                                            .relativeOffset = true,
                                                            .bip = BodyBips::FirePoint})
                            .OnFx(OncePerFighter(fx, FighterLayers()))
                            .OnFx(RecordHit(record, fx.HitCount))
                            .Finish<SkillPerf_NextSkill>()
                            .Done();
    parent.Then({std::move(blast)});
}

void LobTree(CastBuilder& cast) {
    const RuneFxData& fx = cast.Data().runeFxData();
    auto sub = cast.Sub("_1");
    MonsterLob(sub.Opening(), fx, {.offset = fx.position});
    GetNextSkill(cast, sub);
}

// ---- Stream and channelled field ---------------------------------------------------------

struct ChannelValues {
    float seconds = 2.0f;
    /// The stream leaves the fire point, placed by the record's offset; the field sits on the
    /// caster's body as it is.
    bool fromFirePoint = true;
    /// The stream's end finishes the sub-skill; the field's only sends the early finish.
    bool endFinishes = true;
    std::string endAnimation{};
    float hurtAfterSeconds = 0.0f;
    /// Finish with the plain chain (no follow-ups) rather than the bare finish.
    bool chainFinish = true;
};

void ChannelTree(CastBuilder& cast, const ChannelValues& v) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = MonsterOpeningSub(cast);
    sub.On("StartAttack",
           cast::PlayFx{.fxName = fx.projectile,
                        .fxOffset = fx.position,
                        .isAddToTarget = true,
                        .lifeTime = v.seconds,
                        .fxScale = fx.fxScale,
                        .relativeOffset = v.fromFirePoint,
                        .bip = v.fromFirePoint ? BodyBips::FirePoint : BodyBips::BodyEffectRoot})
        .On("StartAttack",
            cast::EndTriggerForTime{
                .endTime = v.seconds, .finish = v.endFinishes, .finishAni = v.endAnimation})
        .OnFx(OncePerFighter(fx, FighterLayers(), v.hurtAfterSeconds))
        .OnFx(RecordHit(record, fx.HitCount));
    if (v.chainFinish) sub.Finish<SkillPerf_NextSkill>();
}

const ChannelValues kStream{
    .seconds = 2.0f, .fromFirePoint = true, .endFinishes = true, .endAnimation = "Attack_end"};
const ChannelValues kField{.seconds = 2.5f,
                           .fromFirePoint = false,
                           .endFinishes = false,
                           .endAnimation = "Attack_End",
                           .hurtAfterSeconds = 0.4f,
                           .chainFinish = false};

}  // namespace

const SkillDef Skill_20000067 = ShotSkill({.id = "20000067", .speed = 15.0f});
const SkillDef Skill_20000082 =
    ShotSkill({.id = "20000082", .speed = 20.0f, .shots = 4, .releasingShot = 1, .stepSeconds = 0.3f});

const SkillDef Skill_20000119{"20000119",
                              {.pointer = PointerType::Fly,
                               .speed = 20.0f,
                               .distance = 30.0f,
                               .projectile = "109066",
                               .animation = "Attack",
                               .position = "0.4|0|4",
                               .hitCount = 999,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .functionType = FunctionType::Damage,
                               .cd = 4.0f,
                               .ignoreInitCd = true},
                              LobTree};

const SkillDef Skill_20000120{"20000120",
                              {.pointer = PointerType::SelfArea,
                               .speed = 2.0f,
                               .distance = 99.0f,
                               .projectile = "109065",
                               .animation = "Cast",
                               .position = "0|-0.5|3.2",
                               .hitCount = 999,
                               .functionType = FunctionType::Damage,
                               .cd = 6.0f,
                               .ignoreInitCd = true},
                              [](CastBuilder& cast) { ChannelTree(cast, kStream); }};

const SkillDef Skill_20000123{"20000123",
                              {.pointer = PointerType::SelfArea,
                               .speed = 20.0f,
                               .distance = 20.0f,
                               .projectile = "109067",
                               .hit = "BlueHit_001",
                               .animation = "Cast",
                               .hitCount = 999,
                               .functionType = FunctionType::Damage,
                               .cd = 5.0f,
                               .ignoreInitCd = true},
                              [](CastBuilder& cast) { ChannelTree(cast, kField); }};

const SkillFamily& ShotAttacks() {
    static const SkillFamily defs = {&Skill_20000067, &Skill_20000082, &Skill_20000119, &Skill_20000120,
                                     &Skill_20000123};
    return defs;
}

}  // namespace game::content

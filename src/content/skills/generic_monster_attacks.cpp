/*
 * Builds a mixed set of monster skills: charges, a leap that bursts into shots, summon barrages, a
 * growing close strike, self buffs and a leap slam. Skills with several variants pass a small
 * struct of values to a maker, which fills the record and keeps what the tree needs in a lambda;
 * single skills pair a literal record with a named tree function. Either way the tree is built
 * anew for each cast from the record and the caster as they are then. Sub-skills marked as opening
 * begin with the cast, while those given to Then() wait for the one before them to finish.
 */
#include "content/skills/generic_monster_attacks.h"

#include <memory>
#include <string>
#include <utility>

#include "config/monster/ref_monster_list.h"
#include "content/skills/monster_opening.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game::content {

namespace {

using engine::Vec3;
using SkillTrigger::ShotType;

// ---- Charge ------------------------------------------------------------------------------

constexpr float kChargeDistance = 6.0f;

struct ChargeValues {
    std::string id{};
    // Becomes the record's distance. It is the aiming range and, with `towardTargetPos`, also the
    // length of the run.
    float pointerDistance = 50.0f;
    std::string position{};
    float cd = 3.0f;
    bool ignoreInitCd = true;
    std::vector<SelfBuff> buffs{};
    /// Run the record's distance toward the aimed point rather than a short dash.
    bool towardTargetPos = false;
};

// `position` and `buffs` are copied into the record, so the tree reads them from there and both
// variants share the same code.
SkillDef ChargeSkill(ChargeValues v) {
    SkillData data{.pointer = PointerType::Appoint,
                   .speed = 8.0f,
                   .distance = v.pointerDistance,
                   .projectile = "Skeleton_skill2",
                   .delay = 1.0f,
                   .animation = "Skill1_Ready",
                   .position = v.position,
                   .functionBuffs = v.buffs,
                   .cd = v.cd,
                   .ignoreInitCd = v.ignoreInitCd};
    // Copied out so that the lambda carries one flag and not the whole struct. It picks both the
    // length and the direction: Skill_20000030 runs its full 40 toward the aimed point, whereas
    // SkillConfig_ChongFeng aims from up to 50 away but dashes just kChargeDistance, 6.
    const bool towardTargetPos = v.towardTargetPos;
    return {std::move(v.id), std::move(data), [towardTargetPos](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                auto sub = MonsterOpeningSub(cast, {.limitMove = false});
                // A charge runs: the caster is marked attacking but not held still.
                sub.On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                                   .fxOffset = fx.position,
                                                   .isAddToTarget = true,
                                                   .lifeTime = 0.0f,
                                                   .fxScale = record.FxScale,
                                                   .relativeOffset = true,
                                                   .bip = BodyBips::BodyEffectRoot})
                    .On("StartAttack",
                        cast::Charge{.distance = towardTargetPos ? record.Distance : kChargeDistance,
                                     .aimTargetPos = towardTargetPos})
                    .Finish<SkillPerf_NextSkill>();
            }};
}

// ---- Leap and burst ----------------------------------------------------------------------

constexpr float kLeapHeight = 12.0f;
constexpr float kLandingReach = 3.0f;
constexpr float kLandingFxSeconds = 1.3f;
constexpr float kShotSpeed = 20.0f;
constexpr float kShotRange = 20.0f;
// Short on purpose of the rule, unlike the 999 s used for single hits: a shot flies about 1 s
// (range 20 at speed 20), so a fighter who stays in contact with it can be hit several times.
constexpr float kShotRehitSeconds = 0.2f;
// With 4 shots this is half the 90 degree step, so the turned star fills the gaps of the straight
// one. With 6 shots the step is 60 and the turned star sits 15 degrees off the straight one.
constexpr float kTurnedStartDegrees = 45.0f;
constexpr int kFirstShotIndex = 5;
// Matches the five triggers LeapShot adds: sound, effect, flight, collider and hit. All shots
// share the suffix "3", so the numbering keeps them apart: shot 0 starts at 5, shot 1 at 10, shot
// 5 at 30. Raise this when a trigger is added there.
constexpr int kTriggersPerShot = 5;

struct LeapValues {
    std::string id{};
    std::string castFx{};
    std::string position{};
    std::string landingFx{};
    std::string shotFx{};
    int shots = 4;
};

/// The shots fly out at fixed world yaws, spread evenly from 0 or from 45 degrees.
SubSkillPtr LeapShot(CastBuilder& cast, int k, float startYaw, float stepYaw, const std::string& shotFx) {
    // Shots strike with the record's damage type and amount, while the landing blow in LeapSkill
    // has a fixed worth of one attack. A change to the record's damage therefore reaches the shots
    // alone.
    const RuneSkillData& record = cast.Data();
    // The forward vector taken as degrees turns the yaws by less than one degree, as it always has.
    const Vec3 euler = cast.Caster().SelfTrans().Forward() + Vec3{0.0f, startYaw + stepYaw * k, 0.0f};
    return cast.Sub("3")
        .Aim(TurnedTarget(record, euler))
        .Index(kFirstShotIndex + kTriggersPerShot * k)
        .Now(cast::PlaySound{})
        .Now(cast::PlayFx{.fxName = shotFx, .relativeOffset = true, .bip = BodyBips::BodyEffectRoot})
        .Now(cast::Fly{.flyType = FlyType::Line,
                       .param = std::make_shared<FlyParam>(kShotSpeed, kShotRange),
                       .setEuler = true,
                       .followForward = false})
        .Now(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                 .hitLayers = FighterLayers(),
                                 .targetType = SkillTargetEnum::Enemy,
                                 .checkInterval = kShotRehitSeconds})
        .OnFx(cast::Hit{.damageType = record.damageType,
                        .hitCount = 999,
                        .hitFxName = "109026_2_hit",
                        .damage = record.Damage})
        .Done();
}

// One leap whose finish releases the landing blow and all the shots together. The lambda works on
// its own copy of `v` but must not read `v.id`, which may have been moved out before the capture.
SkillDef LeapSkill(LeapValues v) {
    SkillData data{.pointer = PointerType::Appoint,
                   .speed = 1.0f,
                   .distance = 100.0f,
                   .cast = v.castFx,
                   .delay = 0.5f,
                   .fxDelay = 0.5f,
                   .animation = "2",
                   .position = v.position,
                   .functionBuffs = std::vector<SelfBuff>{},
                   .cd = 6.0f,
                   .ignoreInitCd = true};
    return {
        std::move(v.id), std::move(data), [v](CastBuilder& cast) {
            const RuneSkillData& record = cast.Data();
            const RuneFxData& fx = record.runeFxData();
            // Filled before the leap is even set up, so the facing and the random turn used for
            // the shots are those of the cast's start, not of the landing.
            SubSkillQueue next;
            // The landing blow uses a distance check of 3 instead of a collider on its effect, and
            // lands a single hit.
            next.push_back(cast.Sub("2")
                               .Aim(TurnedTarget(record, {}))
                               .At(0.0f, cast::PlaySound{})
                               .At(0.0f, cast::PlayFx{.fxName = v.landingFx,
                                                      .lifeTime = kLandingFxSeconds,
                                                      .relativeOffset = true,
                                                      .bip = BodyBips::BodyEffectRoot})
                               .At(0.0f, cast::CheckDistance{.dis = kLandingReach, .checkInterval = 0.00001f})
                               .OnFx(cast::Hit{.damageType = DamageType::AttackPercent,
                                               .hitCount = 1,
                                               .hitFxName = fx.hit,
                                               .damage = 1.0f})
                               .Done());
            // One draw per cast: 0 or 1, equally likely.
            const int turned = RandomTool::Range(0, 2);
            // Four shots leave at 0, 90, 180 and 270 degrees, or at 45, 135, 225 and 315 when
            // turned. Six leave at 0, 60 and so on to 300, or from 45 to 345.
            const float startYaw = turned == 1 ? kTurnedStartDegrees : 0.0f;
            const float stepYaw = 360.0f / static_cast<float>(v.shots);
            for (int k = 0; k < v.shots; ++k) next.push_back(LeapShot(cast, k, startYaw, stepYaw, v.shotFx));

            auto sub = cast.Sub("1");
            // The sound waits for the record's delay here, not for its effect delay.
            sub.Opening();
            // The jump's duration is taken from the record's InitSpeed, so that number acts as a
            // time here: raising it makes the leap slower, not faster. The jump also waits for the
            // effect delay.
            MonsterHold(sub)
                .At(fx.delay, cast::PlaySound{.soundName = fx.fxSound})
                .Now(cast::PlayFxAtTargetPos{.fxName = fx.cast,
                                             .fxOffset = fx.position,
                                             .fxScale = record.FxScale,
                                             .relativeOffset = false})
                .Now(cast::JumpIgnoreTerrain{
                    .delay = fx.fxDelay, .duration = record.InitSpeed, .jumpHeight = kLeapHeight})
                .Finish<SkillPerf_NextSkill>()
                .Then(std::move(next));
        }};
}

// ---- Summon barrages ---------------------------------------------------------------------

struct SummonValues {
    // The defaults describe the plain barrage, so a variant names just what it changes.
    std::string id{};
    std::vector<SelfBuff> buffs{};
    float interval = 0.3f;
    ShotType type = ShotType::Sequence;
    float summonAngle = 90.0f;
};

// Which monsters appear is not part of the skill: the ids come from the caster's own row, so one
// definition serves different summoners.
SkillDef SummonSkill(SummonValues v) {
    SkillData data{.pointer = PointerType::Appoint,
                   .speed = 2.0f,
                   .distance = 100.0f,
                   .cast = "Jump_001",
                   .animation = "2",
                   .functionBuffs = v.buffs,
                   .cd = 5.0f,
                   .ignoreInitCd = true};
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                const RuneFxData& fx = cast.Data().runeFxData();
                // Looked up at every cast, from the caster's own row.
                std::vector<int> summoned =
                    GetSummonParam(cast.Caster().ppData->MonsterId).value_or(std::vector<int>{});
                // A caster without a row gives an empty list. The cast still goes through its hold
                // and its sound, with no ids for Summon to work on.
                auto sub = cast.Sub("1");
                sub.Opening();
                MonsterHold(sub)
                    .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                    .Now(cast::Summon{.summoned = std::move(summoned),
                                      .interval = v.interval,
                                      .type = v.type,
                                      .summonAngle = v.summonAngle,
                                      .speedPercent = 0.0f})
                    .Finish<SkillPerf_NextSkill>();
            }};
}

// ---- Expanding close strike --------------------------------------------------------------

void ExpandingStrikeTree(CastBuilder& cast) {
    // The circle starts 1 beyond the caster's model radius at 0.2 s and reaches 3.5 at 0.8 s. A
    // radius of 0.5 grows it from 1.5 to 3.5; at a radius of 2.5 the start already equals the end.
    // The record's distance plays no part in this reach.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("0");
    sub.Opening();
    // Trigger numbers are given by hand in this tree, so the later ones stay the same whether or
    // not there is a clip to play.
    if (!fx.animation.empty()) sub.Index(0).At(0.0f, cast::PlayAnimation{.animName = fx.animation});
    // Marked attacking, but free to walk while the circle grows.
    sub.Index(5)
        .At(0.0f, cast::AttackMoveHolding{.limitMove = false})
        .Index(1)
        .At(0.2f, cast::CheckDistanceAnimation{.disStart = cast.Caster().ppData->ModelRadius + 1.0f,
                                               .disEnd = 3.5f,
                                               .changeTime = 0.6f,
                                               .checkInterval = 0.0001f,
                                               .update = false})
        .OnFx(RecordHit(record, 999))
        .Finish<SkillPerfSpecial_NextSkill>(std::string{});
}

// ---- Self buffs --------------------------------------------------------------------------

const SelfBuff kScreamHaste{.type = SkillEffectType::SpeedUp, .value = 4.0f, .maxStacks = 1};
// A pattern rather than a finished buff: MakeSelfBuff combines it with the id of the skill being
// cast.
const SelfBuff kSelfHaste{.type = SkillEffectType::SpeedUp, .value = 1.0f};
constexpr float kSelfHasteDelaySeconds = 0.4f;

// Growth and haste run on different clocks. The caster swells to 1.3 times its size over the first
// 0.8 s, while the haste waits for the clip's "AddBuff" event, so a clip without that event gives
// the size but not the speed.
void ScreamTree(CastBuilder& cast) {
    const std::string& id = cast.Data().SkillId();
    auto sub = MonsterOpeningSub(cast, {.aimUpdate = true});
    sub.On("StartAttack", cast::AimTarget{})
        .On("StartAttack", cast::Aim{})
        .Index(8)
        .At(0.0f, cast::ChangeBigger{.changeTime = 0.8f, .scale = 1.3f})
        .Index(8)
        .On("AddBuff",
            cast::AddBuff{.buff = {MakeSelfBuff(kScreamHaste, id)}, .needFinish = true, .delay = 0.0f});
}

// The haste is given 0.4 s after "StartAttack", not on the event itself.
void SelfHasteTree(CastBuilder& cast) {
    const std::string& id = cast.Data().SkillId();
    auto sub = MonsterOpeningSub(cast);
    sub.On("StartAttack",
           cast::AddBuff{
               .buff = {MakeSelfBuff(kSelfHaste, id)}, .needFinish = true, .delay = kSelfHasteDelaySeconds})
        .Finish<SkillPerf_NextSkill>();
}

// ---- Leap slam ---------------------------------------------------------------------------

/// Builds the landing and hands it to `parent`'s finish behaviour as its one next sub-skill:
/// not on the caster's running list, and named like the leap itself.
void GetNextSkill(CastBuilder& cast, SubSkillBuilder& parent) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // The effect lives 0.2 s and the re-hit interval is 999 s, so one landing strikes a fighter
    // once. Sound and effect share the same delay, counted from the moment the leap finishes.
    SubSkillPtr landing =
        cast.Sub<SubSkillBase>("1", false)
            .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
            .At(fx.fxDelay, cast::PlayFx{.fxName = fx.projectile,
                                         .fxOffset = fx.position,
                                         .lifeTime = 0.2f,
                                         .fxScale = 2.0f,
                                         .relativeOffset = true,
                                         .bip = BodyBips::None})
            .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                      .hitLayers = FighterLayers(),
                                      .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                      .checkInterval = 999.0f})
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerf_NextSkill>()
            .Done();
    parent.Then({std::move(landing)});
}

void LeapSlamTree(CastBuilder& cast) {
    auto sub = MonsterOpeningSub(cast);
    // The finish behaviour must be set before the next line, because GetNextSkill hands the
    // landing to it through Then().
    sub.At(0.0f, cast::Jump{.dis = 6.0f, .height = 8.0f, .jumpTime = 1.2f}).Finish<SkillPerf_NextSkill>();
    GetNextSkill(cast, sub);
}

}  // namespace

// The row's Extend text is split at '|', so "101|102" gives {101, 102}. An unknown id gives
// nullopt and not an empty list, which lets a caller tell a missing row from one that names no
// monsters.
std::optional<std::vector<int>> GetSummonParam(int parentId) {
    const MonsterData* row = RefMonsterList::Instance().Get(parentId);
    if (!row) return std::nullopt;
    return ValueParseTool::ToInts(row->Extend, '|');
}

const SkillDef SkillConfig_ChongFeng = ChargeSkill({
    .id = "20000001",
    .pointerDistance = 50.0f,
    .position = "0|0|-0.5",
    .cd = 3.0f,
    .ignoreInitCd = true,
    .buffs = {{.type = SkillEffectType::SpeedUp, .value = 1.35f, .maxStacks = 1, .idNumber = 32},
              {.type = SkillEffectType::ImmuneLimitMoveBuffWithOutChicken, .maxStacks = 1, .idNumber = 94}},
});
// With `ignoreInitCd` false this charge starts the fight cooling down, unlike
// SkillConfig_ChongFeng, which is ready at once.
const SkillDef Skill_20000030 = ChargeSkill({
    .id = "20000030",
    .pointerDistance = 40.0f,
    .position = "0|0|0",
    .cd = 6.0f,
    .ignoreInitCd = false,
    .buffs = {{.type = SkillEffectType::SpeedUp, .value = 1.5f, .maxStacks = 1, .idNumber = 32},
              {.type = SkillEffectType::ImmuneLimitMoveBuff, .maxStacks = 1, .idNumber = 23}},
    .towardTargetPos = true,
});

const SkillDef SkillConfig_TiaoYue = LeapSkill({
    .id = "20000002",
    .castFx = "109026",
    .position = "0|0|0",
    .landingFx = "109026_1",
    .shotFx = "109026_2",
    .shots = 4,
});
// Differs from SkillConfig_TiaoYue in its effects, the lifted effect position and the six shots;
// timing, damage and cool-down come from LeapSkill and are shared.
const SkillDef Skill_20000081 = LeapSkill({
    .id = "20000081",
    .castFx = "109026_a",
    .position = "0|1|0",
    .landingFx = "109026_a_1",
    .shotFx = "109026_a_2",
    .shots = 6,
});

const SkillDef SkillConfig_GuaiWuDanMu = SummonSkill({.id = "20000003"});
// Slower than the plain barrage, one summon per 0.5 s instead of 0.3 s, in arcs of 30 degrees, and
// the caster slows itself for 1 s on casting.
const SkillDef Skill_20000019 = SummonSkill({
    .id = "20000019",
    .buffs =
        {{.type = SkillEffectType::SpeedDown, .value = -1.0f, .time = 1.0f, .maxStacks = 1, .idNumber = 5}},
    .interval = 0.5f,
    .type = ShotType::Arcs,
    .summonAngle = 30.0f,
});
const SkillDef Skill_20000083 = SummonSkill({.id = "20000083", .interval = 0.15f});

// The 999 distance is no strike range; ExpandingStrikeTree sets the real reach, up to 3.5.
const SkillDef Skill_20000015{"20000015",
                              {.pointer = PointerType::SelfArea,
                               .speed = 999.0f,
                               .distance = 999.0f,
                               .animation = "TurtleShell_Attack01_2",
                               .hitCount = 999,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .functionType = FunctionType::Damage,
                               .cd = 1.0f},
                              ExpandingStrikeTree};

// Ready from the start, then on a cool-down of a billion seconds, over 31 years: in practice one
// scream per fight unless something resets it.
const SkillDef Skill_20000046{"20000046",
                              {.pointer = PointerType::Appoint,
                               .speed = 100.0f,
                               .distance = 9999.0f,
                               .animation = "Scream",
                               .hitCount = 1,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .damage = 0.0f,
                               .cd = 1000000000.0f,
                               .ignoreInitCd = true},
                              ScreamTree};

// The same idea as the scream: 9999 s is more than two and a half hours, so the haste is in effect
// cast once.
const SkillDef Skill_20000121{"20000121",
                              {.pointer = PointerType::SelfArea,
                               .speed = 2.0f,
                               .distance = 30.0f,
                               .animation = "Cast",
                               .position = "0|1.5|0",
                               .hitCount = 999,
                               .functionType = FunctionType::Damage,
                               .cd = 9999.0f,
                               .ignoreInitCd = true},
                              SelfHasteTree};

// The buffs belong to the record and so are given on cast, before the tree's jump; the landing
// takes its effect, position, target and hit count from the same record.
const SkillDef Skill_20000122{
    "20000122",
    {.pointer = PointerType::SelfArea,
     .speed = 2.0f,
     .distance = 999.0f,
     .projectile = "109064",
     .animation = "JumpUp",
     .position = "0|-0.5|0",
     .hitCount = 999,
     .functionBuffs = std::vector<SelfBuff>{{.type = SkillEffectType::Invincible, .value = 1.0f},
                                            {.type = SkillEffectType::IgnoreCheckDis, .maxStacks = 1}},
     .functionType = FunctionType::Damage,
     .cd = 3.0f,
     .ignoreInitCd = true},
    LeapSlamTree};

// Pointers to the constants above, kept in a function-local static that is filled on the first
// call. A new skill has to be added here as well as defined, or this family will not contain it.
const SkillFamily& GenericMonsterAttacks() {
    static const SkillFamily defs = {&SkillConfig_ChongFeng, &Skill_20000030,          &SkillConfig_TiaoYue,
                                     &Skill_20000081,        &SkillConfig_GuaiWuDanMu, &Skill_20000019,
                                     &Skill_20000083,        &Skill_20000015,          &Skill_20000046,
                                     &Skill_20000121,        &Skill_20000122};
    return defs;
}

}  // namespace game::content

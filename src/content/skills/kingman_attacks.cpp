// The KingMan's attacks and the raise-dead summons, in both editions.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game::content {

namespace {

using engine::Vec3;

constexpr float kBlowOpensSeconds = 0.75f;
// Handed to StayingVolume as its interval; 999 seconds far outlasts the strike's effect, which
// lives for one second.
constexpr float kOnceEach = 999.0f;
// KingData sets no hit count in the record, so the strike and the waves pass this limit to
// RecordHit themselves instead of reading fx.HitCount.
constexpr int kNoHitLimit = 999;

/// Every KingMan and raise-dead skill makes its caster immune to debuffs for good.
std::vector<SelfBuff> ImmuneToDebuffs() {
    return {{.type = SkillEffectType::ImmuneDeBuff, .maxStacks = 1, .idNumber = 23}};
}

// The part that all skills here have in common. The parameters are what differs between them; a
// value set in the body, such as the speed of 10, changes for every KingMan, raise-dead and
// summoner skill at once. The strings come by value so that they can be moved into the record.
SkillData KingData(float distance, std::string projectile, std::string animation, float fxScale, float cd,
                   bool ignoreInitCd) {
    // Designated initializers have to follow the order in which SkillData declares its fields, so
    // a new field must go in at its declared place.
    return {.pointer = PointerType::Appoint,
            .speed = 10.0f,
            .distance = distance,
            .projectile = std::move(projectile),
            .animation = std::move(animation),
            .fxScale = fxScale,
            .functionBuffs = ImmuneToDebuffs(),
            .cd = cd,
            .ignoreInitCd = ignoreInitCd};
}

// ---- Strike ------------------------------------------------------------------------------

constexpr float kStrikeFxSeconds = 1.0f;

// Builds one sub skill in which the effect, the animation and the aiming all start at time 0,
// while the collider and the hit hang on the effect through OnFx. The records share this tree and
// differ in the projectile name that it reads from them.
void StrikeTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(0.0f, cast::PlayFxInSelfRotation{.fxName = fx.projectile,
                                             .lifeTime = kStrikeFxSeconds,
                                             .relative = true,
                                             .addToTarget = true,
                                             .needFinish = true})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .OnFx(StayingVolume(kOnceEach, kBlowOpensSeconds))
        .OnFx(RecordHit(record, kNoHitLimit))
        .Finish<SkillPerf_NextSkill>();
}

// ---- Twin waves --------------------------------------------------------------------------

constexpr float kWaveYawDegrees = 30.0f;
// The yaw choice in the loop knows two directions: a third wave would also get -30 degrees and fly
// on top of the second.
constexpr int kWaveCount = 2;

// Builds one sub skill per wave, keyed "0" and "1", alike except for their yaw. Each carries its
// own animation, end trigger and aiming, so a change to the chain applies to both waves.
void TwinWavesTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int count = 0; count < kWaveCount; ++count) {
        // Wave 0 turns by +30 degrees and wave 1 by -30, which leaves 60 degrees between them and
        // the target's direction in the middle.
        const float yaw = count == 0 ? kWaveYawDegrees : -kWaveYawDegrees;
        auto sub = cast.Sub(std::to_string(count));
        sub.Opening().Aim(TurnedTarget(record, Vec3{0.0f, yaw, 0.0f}));
        MonsterHold(sub)
            .On("StartAttack", cast::PlayFx{.fxName = fx.projectile,
                                            .fxOffset = "0|0|2",
                                            .isAddToTarget = false,
                                            .lifeTime = 0.0f,
                                            .fxScale = record.FxScale,
                                            .relativeOffset = true,
                                            .bip = BodyBips::BodyEffectRoot})
            .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
            .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false})
            // Only the caster turns: the waves keep their own angles.
            .At(0.0f, cast::AimTarget{.changeSkillEuler = false})
            .On("EndAttack", cast::AttackMoveHolding{.limitMove = false, .isAttack = false})
            .Index(8)
            .OnFx(cast::Fly{.flyType = FlyType::Line,
                            .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                            .setEuler = true,
                            .followForward = false})
            .Index(8)
            .OnFx(StayingVolume(kOnceEach, kBlowOpensSeconds))
            .OnFx(RecordHit(record, kNoHitLimit))
            .Finish<SkillPerf_NextSkill>();
    }
}

// ---- Raise dead, counting the live guards ------------------------------------------------

constexpr float kRaiseMarkSeconds = 2.5f;

/// The main skill of the caster's previous cast of `skillId`, which knows the guards alive.
std::shared_ptr<SkillMain_Summon> GetSummonSkill(CharacterBaseCtrl& caster, const std::string& skillId) {
    // A caster without a skill component counts as one that has not cast before.
    SkillComponentBase* skills = caster.SkillComponent();
    if (!skills) return nullptr;
    for (const auto& entity : skills->ActiveSkills()) {
        // The null checks stand before the id comparison because the comparison dereferences both
        // pointers.
        if (!entity || !entity->RuneskillData() || entity->RuneskillData()->SkillId() != skillId) continue;
        // An entity that has not cast yet is passed over.
        if (!entity->SkillMain()) continue;
        // The search ends at this entity even if its main skill is of another type, in which case
        // the cast yields null. The returned shared pointer keeps the main skill alive for the
        // caller, even if the entity lets go of it meanwhile.
        return std::dynamic_pointer_cast<SkillMain_Summon>(entity->SkillMain());
    }
    return nullptr;
}

/// A new main skill that takes over the live lists of the previous one, which stops listening.
std::shared_ptr<SkillMain> RaiseCast(CharacterBaseCtrl& caster, const std::string& skillId,
                                     const std::function<SubSkillQueue()>& firstStep) {
    // Both lists stay empty on the first cast, when there is no previous main skill to take them
    // from.
    std::vector<std::string> liveMonsters;
    std::vector<std::string> liveFighters;
    std::shared_ptr<SkillMain_Summon> previous = GetSummonSkill(caster, skillId);
    if (previous) {
        // The lists are copied out ahead of Clear, so the new main skill receives them as they
        // stood before that call.
        liveMonsters = previous->liveList;
        liveFighters = previous->livePlayerIdList;
        previous->Clear();
    }
    auto main = std::make_shared<SkillMain_Summon>();
    // The first step is built while the entity still holds the previous main skill, so the
    // guard is drawn against the same live list.
    main->SummonInit(caster, skillId, firstStep(), std::move(liveMonsters), std::move(liveFighters), false);
    // Listening starts after SummonInit has handed over the lists, and after the previous main
    // skill was cleared.
    main->AddListener();
    return main;
}

/// The guard to raise: on the caster's first cast any id of its row's Extend, later one that
/// is not alive (or the caster's own kind when all are); 0 without a row.
int ChooseGuard(CharacterBaseCtrl& caster, const std::string& skillId) {
    // Without private data there is no monster id to look up, so the row stays null and the result
    // is 0.
    const PlayerPrivateDataPtr& data = caster.ppData;
    const MonsterData* row = data ? RefMonsterList::Instance().Get(data->MonsterId) : nullptr;
    if (!row) return 0;
    // On later casts the raw Extend text goes to the previous main skill, which makes the draw;
    // the parsing below serves the first cast.
    if (std::shared_ptr<SkillMain_Summon> previous = GetSummonSkill(caster, skillId))
        return previous->GetRandomMonsterdID(row->Extend);
    // Extend holds ids separated by bars: "3|7|9" becomes 3, 7 and 9.
    const std::vector<int> ids = ValueParseTool::ToInts(row->Extend, '|');
    // An Extend without ids also gives 0; drawing from the empty list would index past its end.
    if (ids.empty()) return 0;
    // The draw relies on Range leaving out its upper bound: three ids give the indices 0 to 2.
    return ids[RandomTool::Range(0, static_cast<int>(ids.size()))];
}

// Joins two callbacks: the tree, which draws the guard and builds the step that summons it, and
// the main-skill factory, which carries the live lists from cast to cast. The projectile in the
// record stays empty because the mark effect travels in the tree's capture.
SkillDef RaiseDeadSkill(std::string id, std::string markFx, float cd) {
    SkillDef def{std::move(id), KingData(100.0f, "", "raise_dead", 1.0f, cd, false),
                 [markFx = std::move(markFx)](CastBuilder& cast) {
                     const RuneSkillData& record = cast.Data();
                     // The guard is settled while the tree is built; the StartAttack event later
                     // summons the id chosen here.
                     const int guard = ChooseGuard(cast.Caster(), record.SkillId());
                     auto sub = cast.Sub("1");
                     sub.Opening();
                     MonsterHold(sub)
                         .At(0.0f, cast::PlayAnimation{.animName = record.runeFxData().animation})
                         .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
                         .At(0.0f, cast::AimTarget{})
                         .On("StartAttack", cast::Summon4Boss{.summoned = guard})
                         .At(0.0f, cast::PlayFxAtAtkPos{.fxName = markFx,
                                                        .lifeTime = kRaiseMarkSeconds,
                                                        .relative = true,
                                                        .addToTarget = true})
                         .Finish<SkillPerf_NextSkill>();
                 }};
    // Read from def because the parameter was moved from above. The lambda keeps its own copy, as
    // def is a local that the function returns by value.
    const std::string skillId = def.id;
    def.main = [skillId](CharacterBaseCtrl& caster, const std::function<SubSkillQueue()>& firstStep) {
        return RaiseCast(caster, skillId, firstStep);
    };
    return def;
}

// ---- Summoner ----------------------------------------------------------------------------

constexpr float kSummonDelaySeconds = 0.5f;
constexpr float kSummonSkillSeconds = 1.0f;

/// One summon of a kind drawn evenly from the plain zombie and its two kin.
SubSkillPtr GetSkill(CastBuilder& cast) {
    // Each entry has a one in three chance; listing a kind twice would double its share.
    const std::vector<int> kinds = {1, 44, 48};
    const int summoned = kinds[RandomTool::Range(0, static_cast<int>(kinds.size()))];
    auto sub = cast.Sub("1");
    sub.Opening();
    return MonsterHold(sub)
        .At(0.0f, cast::AimTarget{.update = true})
        .At(kSummonDelaySeconds, cast::SummonMonster{.summoned = summoned, .skillTime = kSummonSkillSeconds})
        .Finish<SkillPerf_NextSkill>()
        .Done();
}

// Sets no main-skill factory, unlike the raise-dead skills, so no live list passes from one cast
// to the next.
SkillDef SummonerSkill(std::string id, int summons) {
    return {std::move(id), KingData(100.0f, "", "raise_dead", 1.0f, 3.0f, false),
            [summons](CastBuilder& cast) {
                // Each summon draws its kind by itself, so both may be the same.
                for (int i = 0; i < summons; ++i) GetSkill(cast);
            }};
}

}  // namespace

const SkillDef Skill_20000050{"20000050", KingData(100.0f, "KingMan_attack1", "attack_1", 1.0f, 3.0f, true),
                              StrikeTree};
const SkillDef Skill_20000103{"20000103", KingData(100.0f, "KingMan_attack1_a", "attack_1", 1.0f, 3.0f, true),
                              StrikeTree};
const SkillDef Skill_20000068{"20000068", KingData(60.0f, "KingMan_attack3", "attack_2", 0.7f, 8.0f, true),
                              TwinWavesTree};
const SkillDef Skill_20000104{"20000104", KingData(60.0f, "KingMan_attack3_a", "attack_2", 0.7f, 8.0f, true),
                              TwinWavesTree};
// The two raise-dead skills differ in mark effect and cooldown: 10 seconds here, 5 for the next.
const SkillDef Skill_20000051 = RaiseDeadSkill("20000051", "KingMan_attack2", 10.0f);
const SkillDef Skill_20000080 = RaiseDeadSkill("20000080", "KingMan_attack2_a", 5.0f);
const SkillDef Skill_20000056 = SummonerSkill("20000056", 1);
const SkillDef Skill_20000116 = SummonerSkill("20000116", 2);

const SkillFamily& KingManAttacks() {
    // Built on the first call and holding addresses of the definitions above; a new skill joins
    // the family by being added here.
    static const SkillFamily defs = {&Skill_20000050, &Skill_20000103, &Skill_20000068, &Skill_20000104,
                                     &Skill_20000051, &Skill_20000080, &Skill_20000056, &Skill_20000116};
    return defs;
}

}  // namespace game::content

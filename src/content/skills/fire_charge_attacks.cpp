// The fire beast's area slam, splash lob and fire charge, in both editions.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {

// Re-hit interval for volumes that strike a fighter once. It outlasts the slam's ring of 1 s and
// the splash of 0.2 or 0.3 s by far.
constexpr float kOnceEach = 999.0f;

// Fills what the three attacks have in common. Hit count, cool-down and initial cool-down are left
// at the record's defaults, so each caller sets those it needs; the charge leaves its hit count
// alone on purpose.
SkillData BeastData(PointerType pointer, float speed, float distance, std::string projectile,
                    std::string animation, float delay) {
    return {.pointer = pointer,
            .speed = speed,
            .distance = distance,
            .projectile = std::move(projectile),
            .delay = delay,
            .animation = std::move(animation)};
}

// ---- Area slam ---------------------------------------------------------------------------

constexpr float kSlamFxSeconds = 1.0f;

SkillData SlamData(std::string projectile) {
    SkillData data = BeastData(PointerType::SelfArea, 8.0f, 8.0f, std::move(projectile), "Skill1", 1.0f);
    data.hitCount = 999;
    data.cd = 6.0f;
    data.ignoreInitCd = true;
    return data;
}

// Takes effect, scale and hit count from the record, so both editions share this one function and
// differ by their data alone. The ring lives 1 s from the cast's start, but its volume begins on
// "StartAttack": an event at 0.4 s would leave about 0.6 s in which it can hurt.
void SlamTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = MonsterOpeningSub(cast);
    // The ring shows at once; it hurts from the stamp on.
    sub.Index(6)
        .At(0.0f, cast::PlayFx{.fxName = fx.projectile,
                               .fxOffset = fx.position,
                               .isAddToTarget = true,
                               .lifeTime = kSlamFxSeconds,
                               .fxScale = record.FxScale,
                               .relativeOffset = true,
                               .bip = BodyBips::BodyEffectRoot})
        .On("StartAttack", StayingVolume(kOnceEach))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerf_NextSkill>();
}

// ---- Lob with splash ---------------------------------------------------------------------

struct SplashValues {
    std::string fxName{};
    // Also how long the splash can strike, because its volume sits on the effect. The second
    // edition passes 0.3.
    float lifeTime = 0.2f;
};

constexpr float kSplashScale = 2.0f;

/// The splash where the fire ball lands: started by the lob's finish, off the caster's
/// running list.
SubSkillQueue GetNextSkill(CastBuilder& cast, const SplashValues& splash) {
    // The hit count comes from the lob's own record, so ball and splash share one setting. No
    // finish behaviour is set on this sub-skill: the chain ends here.
    const RuneSkillData& record = cast.Data();
    SubSkillPtr sub = cast.Sub<SubSkillBase>("_2", false)
                          .At(0.0f, cast::PlayFx{.fxName = splash.fxName,
                                                 .fxOffset = "0|0.5|0",
                                                 .isAddToTarget = false,
                                                 .lifeTime = splash.lifeTime,
                                                 .fxScale = kSplashScale,
                                                 .relativeOffset = false,
                                                 .bip = BodyBips::BodyEffectRoot})
                          .OnFx(StayingVolume(kOnceEach))
                          .OnFx(RecordHit(record, record.runeFxData().HitCount))
                          .Done();
    return {std::move(sub)};
}

// The lambda owns `splash` and lends it to GetNextSkill by const reference. It must not be moved
// on from there, because the same lambda serves every later cast.
SkillDef LobSkill(std::string id, std::string projectile, SplashValues splash) {
    SkillData data = BeastData(PointerType::Fly, 20.0f, 30.0f, std::move(projectile), "Skill2", 0.0f);
    data.hitCount = 999;
    data.functionType = FunctionType::Damage;
    data.cd = 4.0f;
    data.ignoreInitCd = true;
    return {std::move(id), std::move(data), [splash = std::move(splash)](CastBuilder& cast) {
                const RuneFxData& fx = cast.Data().runeFxData();
                // Made before the lob, whose Then() takes it over.
                SubSkillQueue next = GetNextSkill(cast, splash);
                // Named by the skill id alone.
                MonsterLob(cast.Sub<SubSkillBase>("", false).Opening(), fx, {.offset = "0|1|2.3"})
                    .Then(std::move(next));
            }};
}

// ---- Fire charge -------------------------------------------------------------------------

constexpr float kChargeRehitSeconds = 0.3f;

// `distance` is both the aiming range and the length of the run, since ChargeTree passes it to the
// charge. The initial cool-down is left at the record's default here, unlike in the slam and the
// lob.
SkillData ChargeData(std::string projectile) {
    SkillData data = BeastData(PointerType::Appoint, 8.0f, 40.0f, std::move(projectile), "Skill3", 1.0f);
    data.fxScale = 1.9f;
    // Given on cast; the charge takes every haste of the caster away again when it ends.
    data.functionBuffs = std::vector<SelfBuff>{{.type = SkillEffectType::SpeedUp,
                                                .value = 8.0f,
                                                .maxStacks = 1,
                                                .fxName = "109058_2",
                                                .idNumber = 32}};
    data.cd = 6.0f;
    return data;
}

// The opening leaves movement unlocked, because the caster itself has to run. The effect comes
// first, as the collider and the hit are hung on it. The re-hit pause of 0.3 s would start to
// matter if the record's hit count were raised above 1; until then the first contact ends the
// charge.
void ChargeTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = MonsterOpeningSub(cast, {.limitMove = false});
    sub.On("StartAttack", RecordFx(record))
        .OnFx(cast::CheckCollider_Sprint{StayingVolume(kChargeRehitSeconds)})
        // Its hit count of 1 makes the first hit end the charge's sub-skill.
        .OnFx(RecordHit(record, fx.HitCount))
        .On("StartAttack",
            cast::Charge_Fire{.distance = record.Distance, .aimTargetPos = true, .autoFinish = false})
        .Finish<SkillPerf_NextSkill>();
}

}  // namespace

// An edition is a pair of record and tree. The tree is a plain function that keeps no state of its
// own, so both editions can point to the same one.
const SkillDef Skill_20000074{"20000074", SlamData("109058_3"), SlamTree};
const SkillDef Skill_20000111{"20000111", SlamData("109058_3_a"), SlamTree};
const SkillDef Skill_20000075 = LobSkill("20000075", "109058_1", {.fxName = "109058_1_1", .lifeTime = 0.2f});
const SkillDef Skill_20000112 =
    LobSkill("20000112", "109058_1_a", {.fxName = "109058_1_1_a", .lifeTime = 0.3f});
const SkillDef Skill_20000076{"20000076", ChargeData("109058_2_1"), ChargeTree};
const SkillDef Skill_20000113{"20000113", ChargeData("109058_2_1_a"), ChargeTree};

// A skill defined above belongs to this family once its address is listed here; the order pairs
// each first edition with its second.
const SkillFamily& FireChargeAttacks() {
    static const SkillFamily defs = {&Skill_20000074, &Skill_20000111, &Skill_20000075,
                                     &Skill_20000112, &Skill_20000076, &Skill_20000113};
    return defs;
}

}  // namespace game::content

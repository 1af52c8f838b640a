// The Golem's attacks, in both editions: the slam, the warned smash ahead, the golden hands
// it sheds once, and the swept beam.
#include <string>
#include <utility>
#include <vector>

#include "content/skills/generic_monster_attacks.h"
#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"

namespace game::content {

namespace {

/// The record's effect at the caster's effect point, for `seconds` (0: until it ends by itself).
cast::PlayFx GroundFx(const RuneSkillData& record, float seconds) {
    // Starts from the trigger that RecordFx builds and overrides nothing but its lifetime, so the
    // look and placement stay the record's while the slam (0.6 s) and the smash (0.3 s) each
    // choose how long it shows.
    cast::PlayFx fx = RecordFx(record);
    fx.lifeTime = seconds;
    return fx;
}

/// What every Golem attack passes to its record; the rows differ in the rest.
SkillData GolemData(SkillData data) {
    // These two assignments run after the caller's row is filled in, so a `hitCount` or
    // `ignoreInitCd` written in one of the rows below would be overwritten here.
    data.hitCount = 999;
    data.ignoreInitCd = true;
    return data;
}

// ---- Slam --------------------------------------------------------------------------------

constexpr float kSlamFxSeconds = 0.6f;
// The volume switches on at this moment of the cast, and only if the slam has come by then.
constexpr float kSlamHitSeconds = 0.46f;

// The effect and the volume run on different clocks. The effect starts at the "StartAttack" mark,
// the volume at a fixed moment of the cast. With a mark at 0.3 s, the effect shows until 0.9 s and
// the volume opens at 0.46 s. If the animation's mark moves past 0.46 s, `kSlamHitSeconds` has to
// move with it.
void SlamTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    auto sub = MonsterOpeningSub(cast);
    sub.Index(6)
        .On("StartAttack", GroundFx(record, kSlamFxSeconds))
        .At(kSlamHitSeconds, RecordCollider(record))
        .OnFx(RecordHit(record, record.runeFxData().HitCount))
        .Finish<SkillPerf_NextSkill>();
}

// Both editions share this row and the tree, and differ only in id and projectile. `functionBuffs`
// is given here as an explicit empty list, while the other Golem rows leave the field at its
// default; the two need not mean the same, so keep the line.
SkillDef SlamSkill(std::string id, std::string projectile) {
    return {std::move(id),
            GolemData({.pointer = PointerType::SelfArea,
                       .speed = 8.0f,
                       .distance = 3.0f,
                       .projectile = std::move(projectile),
                       .delay = 1.0f,
                       .animation = "Skill1",
                       .fxScale = 2.55f,
                       .functionBuffs = std::vector<SelfBuff>{},
                       .functionType = FunctionType::Function,
                       .cd = 6.0f}),
            SlamTree};
}

// ---- Smash -------------------------------------------------------------------------------

constexpr float kSmashFxSeconds = 0.3f;
// Loudness of the smash's sound, not a hit volume. The golden hands' sound leaves `volPercent` at
// its default.
constexpr float kSmashVolume = 1.5f;

// The warning square runs on the clock: it appears at 0.1 s and lasts 0.5 s, so it is gone at
// about 0.6 s of the cast. The blow waits for the animation's "StartAttack" mark, so a new
// animation or a moved mark changes how much warning the player gets. Unlike the slam, the
// collider is tied to the effect rather than to a fixed moment, so it follows the mark.
void SmashTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound, .volPercent = kSmashVolume})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::AimTarget{})
        // The square ahead that the smash covers.
        .At(0.1f, cast::PlayFxAtAtkPos{.fxName = "CubeWarning",
                                       .lifeTime = 0.5f,
                                       .offset = {0.0f, 0.5f, 2.5f},
                                       .relative = true,
                                       .addToTarget = true,
                                       .scale = {4.0f, 1.0f, 4.0f}})
        .Index(7)
        .On("StartAttack", GroundFx(record, kSmashFxSeconds))
        .OnFx(RecordCollider(record))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerf_NextSkill>();
}

// No `delay` is set here, unlike in the slam and the hands. Designated initialisers must follow
// the order in which SkillData declares its fields, so a new field has to be slotted in at its
// place, not added at the end.
SkillDef SmashSkill(std::string id, std::string projectile) {
    return {std::move(id),
            GolemData({.pointer = PointerType::SelfArea,
                       .speed = 2.0f,
                       .distance = 6.0f,
                       .projectile = std::move(projectile),
                       .animation = "Skill2_Cast",
                       .fxScale = 2.5f,
                       .functionType = FunctionType::Damage,
                       .cd = 6.0f}),
            SmashTree};
}

// ---- Golden hands ------------------------------------------------------------------------

// Should "Summon" come late, the Golem may walk again from this moment of the cast.
constexpr float kHandsReleaseSeconds = 3.0f;
// Passed to ParallelSummon as its interval; it does not affect the two hand effects, which both
// start on "ReadyFire".
constexpr float kHandsIntervalSeconds = 0.5f;
constexpr float kHandsReach = 1.2f;
// Once in a monster's life.
constexpr float kHandsCooldownSeconds = 1000000000.0f;

// Needs a caster whose `ppData` is set, since the monster id is read through it. The list is
// passed on unfiltered: an `Extend` of "5||7" gives 5, 0 and 7. With an empty list the rest of the
// cast still runs, including the sound, the animation, the hidden hand bones and both effects.
void GoldenHandsTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // Read from the caster's own row at every cast; a row that is gone summons nothing.
    std::vector<int> hands = GetSummonParam(cast.Caster().ppData->MonsterId).value_or(std::vector<int>{});
    // The animation has to carry two marks. "ReadyFire" turns the Golem and plays the hand
    // effects; "Summon" hides the hand bones and brings in the summoned monsters. No trigger in
    // this tree shows the bones again. `hands` is moved into the summon trigger, so it must not be
    // read after that.
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .On("ReadyFire", cast::AimTarget{.once = true, .update = true})
        .At(kHandsReleaseSeconds, cast::AttackMoveHolding{.limitMove = false, .isAttack = false})
        .Index(7)
        .On("Summon", cast::HideBip{.bipNames = "Golem_LeftHand|Golem_RightHand", .active = false})
        .On("ReadyFire", cast::PlayCastFx{.fxName = "Golem_skill5",
                                          .fxOffset = {-kHandsReach, 0.0f, 1.0f},
                                          .isAddToTarget = true,
                                          .relativeOffset = true})
        .On("ReadyFire", cast::PlayCastFx{.fxName = "Golem_skill5",
                                          .fxOffset = {kHandsReach, 0.0f, 1.0f},
                                          .isAddToTarget = true,
                                          .relativeOffset = true})
        .On("Summon", cast::ParallelSummon{.summoned = std::move(hands),
                                           .interval = kHandsIntervalSeconds,
                                           .offset = {kHandsReach, 0.0f, 0.0f}})
        .Finish<SkillPerf_NextSkill>();
}

// The cooldown is a finite number, about 31 years, so the attack stays a single one because no
// fight lasts that long. The tree plays "Golem_skill5" by name, so the projectile that differs
// between the editions does not change those effects.
SkillDef GoldenHandsSkill(std::string id, std::string projectile) {
    return {std::move(id),
            GolemData({.pointer = PointerType::Fly,
                       .speed = 15.0f,
                       .distance = 999.0f,
                       .projectile = std::move(projectile),
                       .delay = 4.0f,
                       .animation = "GetHit",
                       .fxScale = 1.7f,
                       .functionType = FunctionType::Damage,
                       .cd = kHandsCooldownSeconds}),
            GoldenHandsTree};
}

// ---- Sweep -------------------------------------------------------------------------------

void GolemSweepTree(CastBuilder& cast) {
    // MonsterSweep adds the triggers, but the finish is left to the caller, so the chain still has
    // to end with Finish. `turnSpeed` and `turnAngle` are both 90; changing one alone also changes
    // how long the turn takes.
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterSweep(sub, cast.Data(),
                 {.warningScale = {2.0f, 1.0f, 8.0f}, .turnSpeed = 90.0f, .turnAngle = 90.0f})
        .Finish<SkillPerf_NextSkill>();
}

// The one Golem row that takes a third argument: `position`, three numbers joined by '|', because
// the editions differ in it as well as in the projectile.
SkillDef SweepSkill(std::string id, std::string projectile, std::string position) {
    return {std::move(id),
            GolemData({.pointer = PointerType::SelfArea,
                       .speed = 2.0f,
                       .distance = 6.0f,
                       .projectile = std::move(projectile),
                       .animation = "Skill3_Cast",
                       .position = std::move(position),
                       .fxScale = 1.0f,
                       .functionType = FunctionType::Damage,
                       .cd = 6.0f}),
            GolemSweepTree};
}

}  // namespace

// The rows come in pairs, and the second edition's id is the first's plus 74: 31 and 105, 32 and
// 106, 33 and 107, 34 and 108.
const SkillDef Skill_20000031 = SlamSkill("20000031", "Golem_skill2");
const SkillDef Skill_20000105 = SlamSkill("20000105", "Golem_skill2_a");
const SkillDef Skill_20000032 = SmashSkill("20000032", "Golem_skill1");
const SkillDef Skill_20000106 = SmashSkill("20000106", "Golem_skill1_a");
const SkillDef Skill_20000033 = GoldenHandsSkill("20000033", "Golem_GoldenHand");
const SkillDef Skill_20000107 = GoldenHandsSkill("20000107", "Golem_GoldenHand2");
// The editions place the sweep differently: the last number of `position` is 1.5 here and 1 in the
// second edition.
const SkillDef Skill_20000034 = SweepSkill("20000034", "Golem_skill4", "0|0|1.5");
const SkillDef Skill_20000108 = SweepSkill("20000108", "Golem_skill4_a", "0|0|1");

// Built on the first call and kept for the rest of the program. It holds the addresses of the rows
// above, not copies, so a new row must also be added here to belong to the family.
const SkillFamily& GolemAttacks() {
    static const SkillFamily defs = {&Skill_20000031, &Skill_20000105, &Skill_20000032, &Skill_20000106,
                                     &Skill_20000033, &Skill_20000107, &Skill_20000034, &Skill_20000108};
    return defs;
}

}  // namespace game::content

// The Swordman's attacks: the charge that ends in a self-stun (once or twice), the four-slash
// combo and the single slash, with their second editions.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::content {

namespace {

// As a re-hit interval this outlasts the slashes by far: the single slash's effect lives 0.75 s,
// so each collider strikes a fighter once.
constexpr float kOncePerCastSeconds = 999.0f;

// The time is left at -1, so the entry itself never runs out. The skill definitions at the end
// copy this row while the program's statics are being initialized, so it has to stay above them in
// the file.
const SelfBuff kChargeHaste{.type = SkillEffectType::SpeedUp, .value = 5.0f, .maxStacks = 1, .idNumber = 32};
// Used in two ways: most definitions list it in their record, and `Sprint` adds it during the
// charge. It is the immunity that the self-stun has to get past.
const SelfBuff kUnstoppable{.type = SkillEffectType::ImmuneDeBuff, .maxStacks = 1, .idNumber = 23};

/// What every Swordman attack passes to its record; the rows differ in the rest.
SkillData SwordmanData(std::string projectile, std::string animation, std::vector<SelfBuff> buffs, float cd) {
    // The side isn't set, so it stays `Enemy`. The buff list counts as declared even when it is
    // empty, so `MakeRecord` still creates buff data for such a row.
    return {.pointer = PointerType::Appoint,
            .speed = 10.0f,
            .distance = 100.0f,
            .projectile = std::move(projectile),
            .animation = std::move(animation),
            .functionBuffs = std::move(buffs),
            .functionType = FunctionType::Function,
            .cd = cd,
            .ignoreInitCd = true};
}

/// The roar's rings round the Swordman as it winds up.
cast::PlayFxAtAtkPos Scream() {
    return {.fxName = "ScreamingToFuck", .lifeTime = 0.9f, .relative = false, .addToTarget = true};
}

// `startSeconds` holds the volume shut for a while after its effect appears: the combo's slashes
// open at once, the single slash after 0.3 s.
cast::CheckCollider SlashCollider(float startSeconds = 0.0f) {
    return {.triggerType = OnTriggerType::EnterAndStay,
            .hitLayers = FighterLayers(),
            .targetType = SkillTargetEnum::Enemy,
            .checkInterval = kOncePerCastSeconds,
            .startTime = startSeconds};
}

// The damage is written here and not read from the record, so changing `SkillData::damage` in a
// definition does not change this hit. Only the hit effect's name comes from the record, and no
// hit buffs or hit sound are passed on.
cast::Hit SlashHit(const RuneFxData& fx) {
    return {.damageType = DamageType::AttackPercent, .hitCount = 999, .hitFxName = fx.hit, .damage = 1.0f};
}

// ---- Charge and self-stun ----------------------------------------------------------------

constexpr float kStunDelaySeconds = 0.1f;
// The dizzy spell after the last charge; it lets the stun in while the Swordman is immune.
constexpr float kStunSeconds = 2.0f;
constexpr float kStunFxScale = 0.7f;
constexpr char kStunSkillId[] = "20000037";

/// One charge: the roar, then at its end the run straight ahead until something stops it.
/// Charge 1 hands on to what follows it 0.1 s after it finishes, at its own target.
SubSkillBuilder Sprint(CastBuilder& cast, int index) {
    // The steps fall into two phases. Those under `At` start with the roar: sound, aim, buffs,
    // lane warning and rings. Those under "AniEnd" wait for the roar to end, then switch to the
    // run animation, show the trail and start the charge over the record's distance of 100.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    MonsterHold(sub, false)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = "roar"})
        .On("AniEnd", cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::AimTarget{})
        .At(0.0f, cast::AddBuffInTime{.buff = MakeSelfBuffs({kChargeHaste, kUnstoppable}, record.SkillId())})
        .On("AniEnd",
            cast::PlayFxAtAtkPos{
                .fxName = fx.projectile, .lifeTime = 1.0f, .relative = true, .addToTarget = true})
        .On("AniEnd", cast::ChargeToPlayer{.distance = record.Distance,
                                           .interrupt = 0.0f,
                                           .hitplayerstop = true,
                                           ._stopAniName = "walk"})
        // The run's lane: 2 wide and 15 long ahead of the Swordman.
        .At(0.05f, cast::PlayFxAtAtkPos{.fxName = "CubeWarning",
                                        .lifeTime = 0.8f,
                                        .offset = {0.0f, 0.5f, 6.5f},
                                        .relative = true,
                                        .addToTarget = true,
                                        .scale = {2.0f, 1.0f, 15.0f}})
        .At(0.0f, Scream());
    // `Stun` and `DoubleChargeTree` call `SetNextSkill` on the finish chosen here, so each charge
    // needs one that can hand on. Charge 1 passes on its target after 0.1 s; any other index uses
    // the plain hand-over.
    if (index == 1)
        sub.Finish<SkillPerf_NextSkillSameTarget_Delay>(kStunDelaySeconds);
    else
        sub.Finish<SkillPerf_NextSkill>();
    // Returned unfinished, because the caller decides whether the charge opens the cast or waits
    // for another sub-skill to start it.
    return sub;
}

/// The self-stun, made what `parentSkill` starts when it finishes.
void Stun(CastBuilder& cast, const SubSkillPtr& parentSkill) {
    // No number is given, so `MakeSelfBuff` leaves the entry's id alone and its id argument has no
    // effect here. The id is assigned separately below.
    SkillEffectPtr stun = MakeSelfBuff({.type = SkillEffectType::Stun,
                                        .value = 1.0f,
                                        .time = kStunSeconds,
                                        .maxStacks = 0,
                                        .fxName = "109041"},
                                       kStunSkillId);
    // Replaces the -1 that `MakeSelfBuff` copied from the row's default interval.
    stun->effectInterval = 0.0f;
    stun->ForceAdd = true;
    stun->FxScale = kStunFxScale;
    // Whichever edition builds it, the stun is named after the single charge.
    stun->skillId = kStunSkillId;
    // Finished without `Opening`, so it is not part of the first step and starts only through the
    // parent's finish.
    SubSkillPtr dazed =
        cast.Sub("2")
            .Aim(TurnedTarget(cast.Data(), {}))
            .Index(1)
            .At(0.0f, cast::AttackMoveHolding{})
            .At(0.0f,
                cast::AddBuffInTime{.buff = {std::move(stun)}, .aniInTheEnd = "walk", .needFinish = true})
            .At(0.0f, cast::PlayAnimation{.animName = "idle"})
            .Done();
    // The parent must already have its finish, as `Sprint` gives it; a sub-skill without one would
    // have nothing to hold the stun.
    parentSkill->SkillPerf()->SetNextSkill({std::move(dazed)});
}

void ChargeTree(CastBuilder& cast) {
    // `Stun` needs the finished sub-skill, so `Done` has to come first. The cast then runs as
    // roar, charge, a 0.1 s pause and 2 s of stun.
    SubSkillPtr charge = Sprint(cast, 1).Opening().Done();
    Stun(cast, charge);
}

/// The second charge runs at the first one's target, even if another enemy is nearer by then.
void DoubleChargeTree(CastBuilder& cast) {
    SubSkillPtr first = Sprint(cast, 1).Opening().Done();
    // Index 2 selects the plain finish, and leaving out `Opening` keeps this charge from starting
    // together with the first.
    SubSkillPtr second = Sprint(cast, 2).Done();
    first->SkillPerf()->SetNextSkill({second});
    // The stun hangs on the second charge, since the first one's finish already leads to that
    // charge. The Swordman is therefore dazed once, after both runs.
    Stun(cast, second);
}

// ---- Four-slash combo --------------------------------------------------------------------

constexpr float kSlashRange = 30.0f;
// The slash hangs in place for this long after its animation event before it starts to fly.
constexpr float kSlashFlightDelaySeconds = 0.1f;
constexpr float kSlashFxScale = 0.5f;

// One swing of the combo. Each row becomes two sub-skills started by the same animation event: a
// flying slash that strikes and a swing effect that is only for show.
struct Swing {
    const char* event;
    // The suffixes name sub-skills of one cast, so they must differ from each other and from the
    // "1" of the body's own sub-skill. The first row uses "2" and "21".
    const char* slashSuffix;
    const char* swingSuffix;
    const char* slashFx;
    const char* swingFx;
    float speed;
};

constexpr Swing kSwings[] = {
    {"Attack1", "2", "21", "Swordman_004_5", "Swordman_004_1", 25.0f},
    {"Attack2", "3", "31", "Swordman_004_6", "Swordman_004_2", 25.0f},
    {"Attack3", "4", "41", "Swordman_004_7", "Swordman_004_3", 25.0f},
    // The last swing throws its slash at double speed.
    {"Attack4", "5", "51", "Swordman_004_8", "Swordman_004_4", 50.0f},
};

/// The combo of the edition whose effect names end in `fxSuffix`.
void ComboTree(CastBuilder& cast, const std::string& fxSuffix) {
    // Puts nine sub-skills in the first step: one for the body and two for each of the four
    // swings. All of them start together, and the swings then wait for their events.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // Only this sub-skill plays the animations whose events the others listen for. It is also the
    // only one whose "EndAttack" trigger has `finish` set to true.
    cast.Sub("1")
        .Opening()
        .At(0.0f, cast::AttackMoveHolding{})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .On("AniEnd", cast::PlayAnimation{.animName = "attack_2"})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .At(0.0f, Scream());
    for (const Swing& swing : kSwings) {
        // The collider and the hit are attached with `OnFx`, so they belong to the slash effect
        // and travel with it. Aiming again on the swing's own event lets each slash follow a
        // target that has moved since the previous one.
        cast.Sub(swing.slashSuffix)
            .Opening()
            .Aim(TurnedTarget(record, {}))
            .On(swing.event, cast::PlayFx{.fxName = swing.slashFx + fxSuffix,
                                          .fxOffset = "0|-1|0",
                                          .fxScale = kSlashFxScale,
                                          .relativeOffset = true,
                                          .bip = BodyBips::BodyEffectRoot})
            .On(swing.event, cast::Fly{.flyType = FlyType::Line,
                                       .param = std::make_shared<FlyParam>(swing.speed, kSlashRange),
                                       .delayTime = kSlashFlightDelaySeconds,
                                       .setEuler = true,
                                       .followForward = false})
            .OnFx(SlashCollider())
            .OnFx(SlashHit(fx))
            .On(swing.event, cast::AimTarget{})
            .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false});
        // Has no collider or hit, so it deals no damage. The effect is attached to the Swordman
        // and stays with him for its 1 s, while the slash flies off.
        cast.Sub(swing.swingSuffix)
            .Opening()
            .Aim(TurnedTarget(record, {}))
            .On(swing.event, cast::PlayFxAtAtkPos{.fxName = swing.swingFx + fxSuffix,
                                                  .lifeTime = 1.0f,
                                                  .offset = {0.0f, -1.0f, 0.0f},
                                                  .relative = true,
                                                  .addToTarget = true})
            .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = false});
    }
}

// ---- Single slash ------------------------------------------------------------------------

void SingleSlashTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // The effect appears at 0.6 s and its collider opens 0.3 s later, so the slash can strike from
    // about 0.9 s until the effect ends at 1.35 s. Moving the start of the effect moves the whole
    // window; changing its lifetime moves only the end.
    cast.Sub("1")
        .Opening()
        .At(0.0f, cast::AttackMoveHolding{})
        // Attached so that it turns with the Swordman.
        .At(0.6f, cast::PlayFxInSelfRotation{.fxName = fx.projectile,
                                             .lifeTime = 0.75f,
                                             .offset = {0.0f, 1.5f, 0.0f},
                                             .relative = true,
                                             .addToTarget = true})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAttack", .finish = true})
        .At(0.0f, cast::AimTarget{})
        .OnFx(SlashCollider(0.3f))
        .OnFx(SlashHit(fx));
}

}  // namespace

// The record lists no effects, yet the charge still has haste and immunity, because `Sprint` adds
// both itself.
const SkillDef Skill_20000037{"20000037", SwordmanData("Swordman_003", "charge_run", {}, 1.0f), ChargeTree};
// Has its own trail effect and a second run, and lists the charge's two effects in its record as
// well.
const SkillDef Skill_20000094{
    "20000094", SwordmanData("Swordman_003_a", "charge_run", {kChargeHaste, kUnstoppable}, 1.0f),
    DoubleChargeTree};
// The projectile name is empty because `ComboTree` takes its effect names from `kSwings`. The
// lambda supplies the suffix, as a tree receives only the builder.
const SkillDef Skill_20000038{"20000038", SwordmanData("", "roar1", {kUnstoppable}, 2.0f),
                              [](CastBuilder& cast) { ComboTree(cast, ""); }};
// Differs from the first edition only in its id and effect names: "Swordman_004_5" becomes
// "Swordman_004_5_a". Speeds, timing and damage are shared.
const SkillDef Skill_20000095{"20000095", SwordmanData("", "roar1", {kUnstoppable}, 2.0f),
                              [](CastBuilder& cast) { ComboTree(cast, "_a"); }};
const SkillDef Skill_20000039{
    "20000039", SwordmanData("Swordman_001", "attack_1_before", {kUnstoppable}, 5.0f), SingleSlashTree};
// Shares tree, timing and damage with the first edition; only the slash effect differs.
const SkillDef Skill_20000096{
    "20000096", SwordmanData("Swordman_001_a", "attack_1_before", {kUnstoppable}, 5.0f), SingleSlashTree};

// The list is built on the first call and holds addresses of the constants above. A new Swordman
// skill has to be added here too, or it won't be part of the family.
const SkillFamily& SwordmanAttacks() {
    static const SkillFamily defs = {&Skill_20000037, &Skill_20000094, &Skill_20000038,
                                     &Skill_20000095, &Skill_20000039, &Skill_20000096};
    return defs;
}

}  // namespace game::content

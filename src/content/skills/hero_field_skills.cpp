// The hero's ghost ally, beam and field skills that passives grant.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/area_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/chain_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"

namespace game::content {

namespace {

// Written into the records as an ordinary count; nothing in these trees tests for it as a special
// value.
constexpr int kUnlimitedHits = 999;
/// A re-hit interval that hits each fighter once.
constexpr float kOnceSeconds = 999.0f;

// Sets the sound name alone, so the volume stays at the default of `PlaySound`.
cast::PlaySound RecordSound(const RuneFxData& fx) { return {.soundName = fx.fxSound}; }

// --- The ghost ally ------------------------------------------------------------------------

constexpr float kGhostSeconds = 3.0f;
constexpr int kHeroSide = 1;

// The ghost does its fighting through the skill id it is given here, which must stay equal to the
// id of `Skill_20000035` below; that skill's tree fires the volleys.
void GhostTree(CastBuilder& cast) {
    cast.Sub("1").Opening().At(0.0f, cast::CreateGhost{.side = kHeroSide,
                                                       .skills = "20000035",
                                                       .aiIds = "",
                                                       .deadFx = "109031_Hit2",
                                                       .destroyTime = kGhostSeconds});
}

/// One fan of shots, fired at an animation event of the ghost.
struct Volley {
    // Points at a string literal, which lives as long as the program, so nothing owns or frees it.
    const char* event;
    int shots;
};
// The position in this table gives the first part of each shot's sub-skill name, and the first
// entry also carries the setup of the whole cast. 3 + 3 + 7 makes the thirteen shots.
constexpr Volley kVolleys[] = {{"StartAttack1", 3}, {"StartAttack2", 3}, {"StartAttack3", 7}};
// The angle between neighbouring shots, not the width of the fan: three shots span 30 degrees and
// seven span 90.
constexpr float kVolleyFanDegrees = 15.0f;
// A shot covers its 40 units at 25 per second in 1.6 s, so one that stays in touch with a fighter
// for longer than this interval can strike it again.
constexpr float kShotRehitSeconds = 0.1f;

/// The ghost plays its shooting state, turns to its target and fires three fans. One running
/// index numbers the triggers of all thirteen shots, so the sound of a later volley takes the
/// number of the last hit before it.
void GhostVolleysTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // Runs on across shots and volleys and is never reset, so a trigger added to or taken from a
    // shot must be matched in the steps below.
    int n = 1;
    for (int v = 0; v < static_cast<int>(std::size(kVolleys)); ++v) {
        const Volley& volley = kVolleys[v];
        for (int i = 0; i < volley.shots; ++i) {
            // Centres the fan on the target: with three shots the yaws are -15, 0 and 15, with
            // seven they run from -45 to 45. An even count would leave no shot on the centre line.
            const float yaw =
                kVolleyFanDegrees * (static_cast<float>(i) - static_cast<float>(volley.shots - 1) / 2.0f);
            // Volley and shot together keep the names distinct, from "1_0" to "3_6"; the shot
            // number alone would repeat in each volley.
            auto shot = cast.Sub(std::to_string(v + 1) + "_" + std::to_string(i));
            shot.Opening().Aim(TurnedTarget(record, {0.0f, yaw, 0.0f}));
            // The hold on movement, the animation and the turning belong to the whole cast, so
            // just the very first shot carries them. The animation is started here at time 0,
            // while the shots themselves wait for events.
            if (v == 0 && i == 0) {
                shot.Index(n)
                    .At(0.0f,
                        cast::AttackMoveHolding{.limitMove = true, .isAttack = true, .autoFinish = true})
                    .At(fx.fxDelay, RecordSound(fx))
                    .At(0.0f, cast::PlayAnimation{fx.animation})
                    .At(0.0f,
                        cast::AimTarget{
                            .once = false, .update = false, .randomEulerY = 0.0f, .changeSkillEuler = true});
                // Counts the four triggers just added, which takes n from 1 to 5.
                n += 4;
            } else if (i == 0) {
                // Later volleys need one sound each, tied to the same event as their shots so that
                // both start together. The first volley's sound is timed by the record's delay
                // instead.
                shot.Index(n).On(volley.event, RecordSound(fx));
                n += 1;
            }
            // With n at 5 the first shot's effect, flight, collider and hit take 6 to 9, and n
            // becomes 9. The next shots take 10 to 13 and 14 to 17, then the second volley's sound
            // starts at 17.
            shot.Index(n + 1)
                .On(volley.event, RecordFx(record))
                .OnFx(cast::Fly{.flyType = FlyType::Line,
                                .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                                .delayTime = 0.0f,
                                .setEuler = true,
                                .followForward = false})
                .OnFx(RecordCollider(record, kShotRehitSeconds))
                .OnFx(RecordHit(record, fx.HitCount))
                .Finish<SkillPerf_NextSkill>();
            // One step for each of the four triggers of a shot; it leaves n on the number of the
            // shot's hit.
            n += 4;
        }
    }
}

// --- The life-drain beam -------------------------------------------------------------------

constexpr float kLinkFlySeconds = 0.1f;
// The link takes its reach from here, not from the record's distance of 20, so changing the record
// does not lengthen the beam.
constexpr float kBeamReach = 80.0f;
/// Each damage heals the caster by this share of its maximum health.
constexpr float kDrainShare = 0.005f;

// The link finds and joins the targets, and the hit hangs on it. The healing is set up separately
// at time 0, not on the link's effect: a caster with 1000 maximum health gets back 5 for each
// damage.
void DrainBeamTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast::Hit hit = RecordHit(record, fx.HitCount);
    // The link brings its own hit effect, so the one from the record is cleared on this local copy
    // to keep a strike from showing two.
    hit.hitFxName = "";
    cast.Sub("0")
        .Opening()
        .Index(0)
        .At(0.0f, cast::FxConnectTarget{.flyTime = kLinkFlySeconds,
                                        .hitCount = fx.HitCount,
                                        .fxHead = "",
                                        .fxChain = "109047_001",
                                        .fxHit = "109047_002",
                                        .startBySelf = true,
                                        .dis = kBeamReach,
                                        .body = BodyBips::BodySurroundRoot})
        .OnFx(hit)
        .At(0.0f, cast::SuckBlood{.percent = kDrainShare, .type = DamageType::SelfMaxHpPercent})
        .Finish<SkillPerfBase>();
}

// --- The poison prison and the chicken burst -----------------------------------------------

/// How long the area of the prison and of the burst stays.
constexpr float kAreaSeconds = 1.0f;

// Changes a local copy, so the record keeps its own values and other users of `RecordFx` are not
// affected.
cast::PlayFx AreaFx(const RuneSkillData& record) {
    cast::PlayFx area = RecordFx(record);
    area.lifeTime = kAreaSeconds;
    return area;
}

// The area shows at the caster's effect point, wherever the target stands.
void PoisonPrisonTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // The re-hit interval of 999 s far outlasts the area's 1 s, so a fighter is caught once even
    // if it stays inside, and its buffs are not applied again by the same cast.
    cast.Sub("1")
        .Opening()
        .At(fx.fxDelay, RecordSound(fx))
        .Index(3)
        .At(fx.fxDelay, AreaFx(record))
        .OnFx(RecordCollider(record, kOnceSeconds))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerfBase>();
}

// `AimAll` stands where the other area trees have a collider, so there is no contact check and no
// re-hit interval here. The size of the effect that is seen therefore does not decide who is hit.
void ChickenBurstTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast.Sub("1")
        .Opening()
        .Index(2)
        .At(fx.fxDelay, RecordSound(fx))
        .At(0.0f, AreaFx(record))
        .OnFx(cast::AimAll{})
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerfBase>();
}

// --- The flower field ----------------------------------------------------------------------

constexpr float kPatchSeconds = 4.0f;
// Half the patch's life: a fighter standing in the patch from the start is struck again after 2 s.
// The petals use the same interval.
constexpr float kFlowerRehitSeconds = 2.0f;
constexpr int kPetals = 40;
// Eighteen petals make a full turn, so the forty go round a little more than twice.
constexpr float kPetalTurnDegrees = 20.0f;
constexpr float kPetalFirstRadius = 2.0f;
// Widens the ring with each petal into a spiral: the first lands at radius 2, the last at 2 + 39 *
// 0.15 = 7.85.
constexpr float kPetalRadiusStep = 0.15f;
constexpr float kPetalTiltStep = 3.0f;
/// The tilt rises for ten petals, falls for ten, and again.
constexpr int kPetalsPerTiltRun = 10;
constexpr float kPetalFirstDelaySeconds = 1.0f;
// The last petal starts at 1 + 39 * 0.05 = 2.95 s and has 1.05 s left. With more petals or a
// longer stagger, 39 steps' worth must stay under 3 s, or the finish delay turns negative.
constexpr float kPetalStaggerSeconds = 0.05f;
/// Every petal's start delay and finish delay add up to the patch's life.
constexpr float kPetalFinishSeconds = kPatchSeconds - kPetalFirstDelaySeconds;
constexpr float kBurstSeconds = 0.3f;
// Used in place of the record's scale, so a change to the record resizes the patch and the petals
// but not the burst.
constexpr float kBurstScale = 1.5f;

// Shared by the patch, the petals and the burst, so that all three are placed by the target with
// the same settings and differ just in name, offset, life and scale.
cast::PlayFxAtTargetPos AtTarget(const std::string& fxName, const std::string& offset, float lifeTime,
                                 float fxScale) {
    return {.fxName = fxName,
            .fxOffset = offset,
            .isAddToTarget = false,
            .lifeTime = lifeTime,
            .fxScale = fxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = false};
}

// The effect name is written out here, so changing the projectile in the record does not change
// the patch that is shown.
void GetFlower(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast.Sub("_0")
        .Opening()
        .At(fx.fxDelay, RecordSound(fx))
        .At(0.0f, AtTarget("109062", "0|1|0", kPatchSeconds, record.FxScale))
        .OnFx(RecordCollider(record, kFlowerRehitSeconds))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerfBase>();
}

// Lays the petals in a widening spiral. Each starts a little after the one before and finishes
// that much sooner, so all of them end together at 4 s, when `FlowerBomb` starts.
void DropFlowers(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    float tilt = 0.0f;
    int m = 1;
    for (int a = 0; a < kPetals; ++a) {
        // The integer division gives the run of ten a petal is in, and even runs rise. Petal 0 has
        // tilt 3, petal 9 has 30, petal 10 has 27 and petal 19 is back at 0, so the tilt stays
        // between 0 and 30.
        tilt += (a / kPetalsPerTiltRun) % 2 == 0 ? kPetalTiltStep : -kPetalTiltStep;
        const float turn = kPetalTurnDegrees * static_cast<float>(a);
        const float radius = kPetalFirstRadius + kPetalRadiusStep * static_cast<float>(a);
        const engine::Quat facing = engine::Quat::Euler(0.0f, turn - 160.0f, tilt);
        // Petals are named "1" to "40", between the "_0" of the patch and the "_41" of the burst.
        auto petal = cast.Sub(std::to_string(a + 1));
        petal.Opening().Delay(kPetalFirstDelaySeconds + kPetalStaggerSeconds * static_cast<float>(a));
        // One sound serves the whole shower; forty of them 0.05 s apart would pile up.
        if (a == 0) {
            petal.Index(2).At(fx.fxDelay, RecordSound(fx));
            // The sound has taken number 2, so the first petal's own triggers begin at 3.
            m = 2;
        }
        // The six triggers of the first petal take 3 to 8, which moves m to 8, and the second
        // petal goes on with 9 to 14. Adding a trigger to this chain means raising the step at the
        // end of the loop too.
        petal.Index(m + 1)
            .At(0.0f, RecordCastFx(record))
            .OnFx(
                cast::FxRotation{.startQua = facing, .endQua = facing, .rotateTime = 0.0f, .delayTime = 0.0f})
            .At(0.0f, AtTarget("109062_1", TurnedOffsetText(radius, turn), 0.0f, record.FxScale))
            .OnFx(cast::Fly{.flyType = FlyType::DropDown,
                            .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                            .delayTime = 0.0f,
                            .setEuler = true,
                            .followForward = false})
            .OnFx(RecordCollider(record, kFlowerRehitSeconds))
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfBase_DelayByFx>(
                kPetalFinishSeconds - kPetalStaggerSeconds * static_cast<float>(a), "109062_3");
        m += 6;
    }
}

// Waits out the patch's whole life before it starts, then strikes each fighter in reach once, as
// its re-hit interval is far longer than its 0.3 s.
void FlowerBomb(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    cast.Sub("_41")
        .Opening()
        .Delay(kPatchSeconds)
        .At(fx.fxDelay, RecordSound(fx))
        .At(0.0f, AtTarget("109062_2", "0|1|0", kBurstSeconds, kBurstScale))
        .OnFx(RecordCollider(record, kOnceSeconds))
        .OnFx(RecordHit(record, fx.HitCount))
        .Finish<SkillPerfBase>();
}

// The three parts are timed by their own delays, not by the order of these calls: the patch from 0
// s, petals from 1 s, the burst at 4 s. They share one record, so its damage and hit effect serve
// all three.
void FlowerFieldTree(CastBuilder& cast) {
    GetFlower(cast);
    DropFlowers(cast);
    FlowerBomb(cast);
}

// Twice the ghost's 3 s life, so a ghost has no time for a second round of volleys.
constexpr float kGhostCdSeconds = 6.0f;

}  // namespace

// Cast by the ghost that `GhostTree` creates. Its animation has to raise the three events named in
// the volley table, since the shots wait for them.
const SkillDef Skill_20000035{"20000035",
                              {.pointer = PointerType::SelfArea,
                               .speed = 25.0f,
                               .distance = 40.0f,
                               .projectile = "109063",
                               .hit = "109063_3",
                               .animation = "Shoot",
                               .hitCount = kUnlimitedHits,
                               .functionType = FunctionType::Damage,
                               .damage = 3.0f,
                               .cd = kGhostCdSeconds,
                               .ignoreInitCd = true},
                              GhostVolleysTree};

// Deals no damage itself. With a cooldown of 5 s and a ghost that lasts 3 s, one ghost is gone
// before the next cast is ready.
const SkillDef Skill_20000036{"20000036",
                              {.pointer = PointerType::Appoint,
                               .speed = 0.0f,
                               .distance = 100.0f,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .functionType = FunctionType::Function,
                               .damage = 0.0f,
                               .cd = 5.0f,
                               .ignoreInitCd = true},
                              GhostTree};

// The hit count of 15 goes to both the link and its hit. If all fifteen land, the caster regains
// 15 * 0.005 = 7.5 percent of its maximum health.
const SkillDef Skill_20000059{"20000059",
                              {.pointer = PointerType::Fly,
                               .speed = 20.0f,
                               .distance = 20.0f,
                               .hitCount = 15,
                               .functionBuffs = std::vector<SelfBuff>{},
                               .functionType = FunctionType::Damage,
                               .damage = 4.0f,
                               .cd = 10.0f},
                              DrainBeamTree};

// One value for both buffs, so that the poison runs just as long as the fighter is held.
constexpr float kPrisonSeconds = 3.0f;

// The hit itself deals nothing and serves to carry the two buffs. The poison's 3 s hold twelve
// intervals of 0.25 s.
const SkillDef Skill_20000060{"20000060",
                              {.pointer = PointerType::TargetArea,
                               .speed = 20.0f,
                               .distance = 999.0f,
                               .projectile = "109050_a",
                               .position = "0|1|0",
                               .hitCount = kUnlimitedHits,
                               .damageBuffs = {{.type = SkillEffectType::Imprison,
                                                .value = 0.0f,
                                                .time = kPrisonSeconds,
                                                .interval = -1.0f,
                                                .maxStacks = 1,
                                                .fxName = "109050"},
                                               {.type = SkillEffectType::PoisonDot,
                                                .value = 0.7f,
                                                .time = kPrisonSeconds,
                                                .interval = 0.25f,
                                                .maxStacks = 1,
                                                .damageType = DamageType::AttackPercent,
                                                .skillId = "20000060"}},
                               .functionType = FunctionType::Damage,
                               .damage = 0.0f,
                               .cd = 10.0f},
                              PoisonPrisonTree};

// Shared by the two buffs, so the change of shape and the fear wear off together.
constexpr float kChickenSeconds = 3.0f;

// As with the prison, the damage is zero and the hit exists for its buffs.
const SkillDef Skill_20000061{"20000061",
                              {.pointer = PointerType::SelfArea,
                               .speed = 2.0f,
                               .distance = 50.0f,
                               .projectile = "109049_2",
                               .animation = "Skill2_Cast",
                               .fxScale = 2.5f,
                               .hitCount = kUnlimitedHits,
                               .damageBuffs = {{.type = SkillEffectType::BecomeChicken,
                                                .value = 0.0f,
                                                .time = kChickenSeconds,
                                                .interval = -1.0f,
                                                .maxStacks = 1},
                                               {.type = SkillEffectType::Fear,
                                                .value = 0.0f,
                                                .time = kChickenSeconds,
                                                .interval = 0.0001f,
                                                .maxStacks = 1}},
                               .functionType = FunctionType::Damage,
                               .damage = 0.0f,
                               .cd = 20.0f,
                               .ignoreInitCd = true},
                              ChickenBurstTree};

// Of the three parts, the petals alone pass this speed and distance to a flight; the patch and the
// burst stay where they appear.
const SkillDef Skill_20000118{
    "20000118",
    {.pointer = PointerType::Fly,
     .speed = 200.0f,
     .distance = 30.0f,
     .projectile = "109062",
     .hit = "109019",
     .animation = "Skill3",
     .hitCount = kUnlimitedHits,
     .functionType = FunctionType::Damage,
     .damage = 2.0f,
     .cd = 10.0f,
     .cameraShake =
         CameraShake{.type = SkillShakeType::Fire, .delay = 0.1f, .power = 0.2f, .duration = 0.3f}},
    FlowerFieldTree};

// A skill of this group has to be listed here as well as defined above, or it is not part of the
// family.
const SkillFamily& HeroFieldSkills() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. It stores addresses of the definitions and copies none of them.
    static const SkillFamily defs = {&Skill_20000035, &Skill_20000036, &Skill_20000059,
                                     &Skill_20000060, &Skill_20000061, &Skill_20000118};
    return defs;
}

}  // namespace game::content

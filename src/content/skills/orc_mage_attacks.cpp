// The Orc's and the EvilMage's attacks, in both editions: the Orc's warned slam, walking strike
// and ground blow; the EvilMage's bouncing bolt, teleport strike and meteor rain. The second
// edition of each shares its tree and differs in its effects and a value or two.
#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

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
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"

namespace game::content {

namespace {

using engine::Vec3;

/// Everything inside the effect's volume is hit once per cast, by the record's hit.
SubSkillBuilder& HitOnceInside(SubSkillBuilder& sub, const RuneSkillData& record, float startTime = 0.0f,
                               OnTriggerType type = OnTriggerType::EnterAndStay) {
    // The collider finds who is inside and the hit answers it, so both are needed. They act on the
    // sub-skill's effect, which the caller writes first; the builder comes back so that Finish can
    // follow.
    const RuneFxData& fx = record.runeFxData();
    return sub.OnFx(OncePerFighter(fx, FighterLayers(), startTime, type))
        .OnFx(RecordHit(record, fx.HitCount));
}

/// The effect on the caster's body, placed by the record's offset.
cast::PlayFx OnBody(const RuneFxData& fx, float lifeTime, bool follows = true) {
    // With `follows` false the effect stays where it appeared while the caster moves on. The scale
    // is the one in the record's effect data, so an edition can grow its effect without touching
    // the tree.
    return {.fxName = fx.projectile,
            .fxOffset = fx.position,
            .isAddToTarget = follows,
            .lifeTime = lifeTime,
            .fxScale = fx.fxScale,
            .relativeOffset = true,
            .bip = BodyBips::BodyEffectRoot};
}

/// The data of every attack here: a damage record, no buff columns, starting cooled down.
SkillData AttackData(PointerType pointer, float speed, float distance, std::string projectile,
                     std::string hit, std::string animation, std::string position, float fxScale,
                     std::optional<int> hitCount, float cd) {
    // A number in `hitCount` is written into the record, while std::nullopt leaves the count to
    // the presentation. The trees of the SelfArea attacks below do not read speed or distance
    // themselves; the bolt and the meteors pass both to their flight.
    return {.pointer = pointer,
            .speed = speed,
            .distance = distance,
            .projectile = std::move(projectile),
            .hit = std::move(hit),
            .animation = std::move(animation),
            .position = std::move(position),
            .fxScale = fxScale,
            .hitCount = hitCount,
            .functionType = FunctionType::Damage,
            .cd = cd};
}

// Offsets are text in the order x, y, z, so the middle figure sets the effect 0.8 below the body's
// effect point. The slam and the ground blow use it.
constexpr const char* kGroundOffset = "0|-0.8|0";
constexpr const char* kNoOffset = "0|0|0";

// ---- The Orc's slam ----------------------------------------------------------------------

constexpr float kSlamSeconds = 1.1f;
constexpr float kSlamWarningStart = 0.3f;
// The warning starts at 0.3 s and lasts 0.8 s, so it goes at 1.1 s, just when the slam's second
// animation starts. Move one of the three times and the others have to follow.
constexpr float kSlamWarningSeconds = 0.8f;
constexpr Vec3 kSlamWarningLift{0.0f, 0.25f, 0.0f};

struct SlamValues {
    std::string id{};
    std::string projectile{};
    float fxScale = 2.0f;
    // Nothing ties this to `fxScale`, so set both together: an effect grown from 2.0 to 3.0 goes
    // with a warning grown from 1.0 to 1.5, which keeps the marked area in step with the blow.
    float warningScale = 1.0f;
};

SkillDef SlamSkill(SlamValues v) {
    SkillData data = AttackData(PointerType::SelfArea, 2.0f, 15.0f, v.projectile, "", "Skill1_Start",
                                kGroundOffset, v.fxScale, 999, 5.0f);
    // Copied out because the tree is kept in the returned SkillDef and runs after `v` is gone; a
    // captured reference would dangle.
    const float warningScale = v.warningScale;
    return {std::move(v.id), std::move(data), [warningScale](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                auto sub = MonsterOpeningSub(cast);
                // The opening has used 1 to 4, so this animation is 5 and the warning 6. Number 7
                // is skipped, the effect is 8, and the collider and the hit added below are 9 and
                // 10.
                sub.At(kSlamSeconds, cast::PlayAnimation{.animName = "Skill1"})
                    .At(kSlamWarningStart,
                        cast::PlayFxAtAtkPos{.fxName = "AttackWarning1",
                                             .lifeTime = kSlamWarningSeconds,
                                             .offset = kSlamWarningLift,
                                             .relative = true,
                                             .addToTarget = true,
                                             .scale = {warningScale, warningScale, warningScale}})
                    .Index(8)
                    .On("StartAttack", OnBody(fx, 1.0f));
                HitOnceInside(sub, record).Finish<SkillPerf_NextSkill>();
            }};
}

// ---- The Orc's walking strike ------------------------------------------------------------

struct StrikeValues {
    std::string id{};
    std::string projectile{};
    std::string animation{};
    // How long the whirl lasts, and so how long it can catch somebody. A longer whirl reaches
    // fighters who come in late, but does not strike the same fighter twice.
    float seconds = 3.0f;
};

SkillDef StrikeSkill(StrikeValues v) {
    // The animation goes into the record, where the shared opening finds it; only the whirl's
    // length has to be captured by the tree.
    SkillData data = AttackData(PointerType::SelfArea, 2.0f, 15.0f, v.projectile, "", v.animation, kNoOffset,
                                1.0f, 999, 10.0f);
    const float seconds = v.seconds;
    return {std::move(v.id), std::move(data), [seconds](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                // The opening holds the Orc still first. The later release changes only
                // `limitMove`, so the Orc can walk but still counts as attacking, unlike the
                // bolt's release, which also clears `isAttack`.
                auto sub = MonsterOpeningSub(cast);
                // Both the whirl and the release that lets the Orc walk with it are number 6; 7 is unused.
                sub.Index(6)
                    .On("StartAttack", OnBody(fx, seconds))
                    .Index(6)
                    .On("StartAttack", cast::AttackMoveHolding{.limitMove = false})
                    .Index(8);
                HitOnceInside(sub, record).Finish<SkillPerf_NextSkill>();
            }};
}

// ---- The Orc's ground blow ---------------------------------------------------------------

constexpr float kBlowImpactSeconds = 0.35f;

// Waits for no animation message, unlike the slam and the strike: the effect starts with the cast,
// so the impact delay has to be timed against the animation by hand.
void BlowTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = MonsterOpeningSub(cast);
    // Shown at once and left where it fell; it hurts from the impact on.
    sub.Index(6).At(0.0f, OnBody(fx, 1.0f, false));
    // The effect lives 1 s and hurts from 0.35 s, which leaves 0.65 s. A fighter already standing
    // inside at the impact is struck too, since staying counts as well as entering.
    HitOnceInside(sub, record, kBlowImpactSeconds).Finish<SkillPerf_NextSkill>();
}

// ---- The EvilMage's bouncing bolt --------------------------------------------------------

constexpr float kBoltLeaveSeconds = 0.3f;

// Only the effect and the number of bounces differ between the editions. Speed 20 and distance 30
// are fixed here, so 30 units of flight take 1.5 s, far longer than the 0.3 s after which the
// sub-skill leaves the running list.
SkillDef BoltSkill(std::string id, std::string projectile, int bounces) {
    // The bolt keeps the presentation's hit count of 1: its first hit ends it.
    SkillData data = AttackData(PointerType::Fly, 20.0f, 30.0f, std::move(projectile), "EvilMage_Skill3_hit",
                                "Skill1", kNoOffset, 1.0f, std::nullopt, 4.0f);
    // The flight's parameters are made inside the tree, so each run of it gets its own object and
    // two bolts never share one.
    return {std::move(id), std::move(data), [bounces](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                auto sub = cast.Sub("1");
                sub.Opening();
                // Written out instead of using the shared opening because the order differs: the
                // turn to the target is number 2 here, where the opening makes it 4. The sound and
                // the animation follow as 3 and 4.
                MonsterHold(sub)
                    .At(0.0f, cast::AimTarget{})
                    .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                    .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
                    .On("StartAttack", OnBody(fx, 0.0f, false))
                    // The sub-skill leaves the running list while its bolt flies on.
                    .On("StartAttack", cast::EndTriggerForTime{.endTime = kBoltLeaveSeconds, .finish = false})
                    .On("EndAttack", cast::AttackMoveHolding{.limitMove = false, .isAttack = false})
                    .OnFx(cast::Fly{.flyType = FlyType::Reflect,
                                    .param = std::make_shared<FlyParam_Reflect>(record.Speed, record.Distance,
                                                                                bounces, -1.0f),
                                    .setEuler = true,
                                    .followForward = false})
                    .OnFx(OncePerFighter(fx, FighterLayers(), 0.0f, OnTriggerType::Enter))
                    .OnFx(RecordHit(record, fx.HitCount))
                    .Finish<SkillPerf_NextSkill>();
            }};
}

// ---- The EvilMage's teleport strike ------------------------------------------------------

constexpr float kVanishSeconds = 0.5f;
// The jump must fall between vanishing at 0.5 s and showing again at 1.1 s, or the caster would be
// seen to leap across the field. It stays hidden for 0.6 s in all.
constexpr float kJumpSeconds = 0.6f;
constexpr float kArriveSeconds = 0.7f;
constexpr float kReappearSeconds = 1.1f;
// All three portal effects share this life. The one left behind runs from 0 to 1.5 s and the two
// at the arrival from 0.7 to 2.2 s, so those still show when the caster reappears.
constexpr float kPortalSeconds = 1.5f;
// Counted from "StartAttack", not from the cast. It is also how long the strike can hit.
constexpr float kNovaSeconds = 0.6f;

struct TeleportValues {
    std::string id{};
    std::string projectile{};
    std::string vanishFx{};
    std::string ringFx{};
    std::string arriveFx{};
};

SkillDef TeleportSkill(TeleportValues v) {
    SkillData data = AttackData(PointerType::SelfArea, 2.0f, 50.0f, v.projectile, "", "Skill2", kNoOffset,
                                1.0f, 999, 8.0f);
    // The list is evaluated from left to right, so `v.id` has already been moved from when the
    // lambda copies `v`; the tree must not read it. The effect names are still whole, because the
    // projectile was copied into the data and the others were not touched.
    return {std::move(v.id), std::move(data), [v](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                // The vanishing portal passes false and stays at the place the caster leaves. The
                // ring and the arrival effect pass true and go with the caster after the jump.
                const auto portal = [](const std::string& name, bool follows) {
                    return cast::PlayFxAtAtkPos{
                        .fxName = name, .lifeTime = kPortalSeconds, .relative = true, .addToTarget = follows};
                };
                auto sub = cast.Sub("1");
                sub.Opening();
                // Hidden, the caster lies on the hidden layer; it shows again on 12 even if the
                // strike is cut short.
                MonsterHold(sub)
                    .At(0.0f, cast::AimTarget{})
                    .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                    .At(0.0f, portal(v.vanishFx, false))
                    .At(kVanishSeconds, cast::ActiveSelf{.active = false})
                    .At(kJumpSeconds, cast::FlashToPosition{.sendEndMsg = false, .rightNowPos = true})
                    .At(kArriveSeconds, portal(v.ringFx, true))
                    .At(kArriveSeconds, portal(v.arriveFx, true))
                    .At(kReappearSeconds, cast::ActiveSelf{.active = true})
                    .At(kReappearSeconds, cast::PlayAnimation{.animName = fx.animation})
                    .Index(12)
                    .On("StartAttack", OnBody(fx, kNovaSeconds));
                // Number 11 is skipped, so the effect is 12 and these two are 13 and 14. The
                // animation does not start until the caster shows again at 1.1 s, and the strike
                // waits for "StartAttack".
                HitOnceInside(sub, record).Finish<SkillPerf_NextSkill>();
            }};
}

// ---- The EvilMage's meteor rain ----------------------------------------------------------

constexpr int kMeteors = 6;
// The meteors open at 0, 0.5, 1 and so on up to 2.5 s. Each one's warning and meteor come half a
// second after that, so the last pair appears at 3 s.
constexpr float kMeteorStepSeconds = 0.5f;
// Taken on x and z separately, so the meteors fall in a square, not a circle: a corner lies about
// 4.2 from the target.
constexpr float kMeteorSpread = 3.0f;
// Used for the warning only. The meteor's offset text in MeteorTree spells out 1.5 again, so
// change both together to keep the two at one height.
constexpr float kMeteorHeight = 1.5f;
constexpr float kMeteorWarnAfterSeconds = 0.5f;
constexpr float kMeteorWarningSeconds = 1.0f;
constexpr Vec3 kMeteorWarningScale{4.0f, 1.0f, 4.0f};

/// A float in its shortest decimal text, as the offset text stores it.
std::string FloatText(float value) {
    std::array<char, 32> text{};
    // std::to_chars takes no notice of the locale, so the decimal sign is always a point, and 32
    // characters are ample for a float's shortest form. It writes no closing zero, which is why
    // the string is built up to `result.ptr`.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

// Writes one sub-skill for each meteor, named "0" to "5". The first also carries the sound and the
// animation, the first and the last each carry a hold, and the middle four hold nothing
// themselves.
void MeteorTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // A list of this tree's own, so adding the ground here leaves the other attacks' fighter
    // layers as they were.
    std::vector<int> groundLayers = FighterLayers();
    groundLayers.push_back(LayerManager::LAYER_GROUND);
    // The numbers run on from one meteor to the next.
    int n = 1;
    for (int k = 0; k < kMeteors; ++k) {
        auto sub = cast.Sub(std::to_string(k));
        // Every meteor is in the first step and waits out its own delay, so the delays do not add
        // up: meteor 3 opens at 1.5 s, not at 0.5 + 1 + 1.5.
        sub.Opening().Delay(kMeteorStepSeconds * static_cast<float>(k));
        // `autoFinish` false keeps the hold on when the first meteor's sub-skill ends, while later
        // ones are still to fall. The three triggers take 1 to 3, hence the step of 3.
        if (k == 0) {
            // Held from the first meteor; only the last one's hold lets go.
            sub.Index(n)
                .At(0.0f, cast::AttackMoveHolding{.autoFinish = false})
                .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                .At(0.0f, cast::PlayAnimation{.animName = fx.animation});
            n += 3;
        }
        // This hold keeps the default `autoFinish`, so the caster is freed with the last meteor.
        // Without it the first hold would have nothing to end it in this tree. It has to stay on
        // the last pass if kMeteors changes.
        if (k == kMeteors - 1) {
            sub.Index(n).At(0.0f, cast::AttackMoveHolding{});
            n += 1;
        }
        // Drawn while the tree is written, not when the meteor drops, and kept in locals because
        // two triggers need the same pair. The aim keeps updating, so a moving target shifts the
        // point the offset counts from but not the offset.
        const float rx = RandomTool::Range(-kMeteorSpread, kMeteorSpread);
        const float rz = RandomTool::Range(-kMeteorSpread, kMeteorSpread);
        // The decal and the meteor take one offset from the target.
        sub.Index(n)
            .At(0.0f, cast::AimTarget{.update = true})
            .At(kMeteorWarnAfterSeconds, cast::PlayFxAtAimPos{.fxName = "CircleAtkWarnning",
                                                              .lifeTime = kMeteorWarningSeconds,
                                                              .offset = {rx, kMeteorHeight, rz},
                                                              .relative = true,
                                                              .addToTarget = false,
                                                              .scale = kMeteorWarningScale})
            .Index(n + 3)
            .At(kMeteorWarnAfterSeconds,
                cast::PlayFxAtTargetIdPos{.fxName = fx.projectile,
                                          .fxOffset = FloatText(rx) + "|1.5|" + FloatText(rz),
                                          .fxScale = fx.fxScale,
                                          .relativeOffset = true})
            .OnFx(cast::Fly{.flyType = FlyType::DropDown,
                            .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                            .setEuler = true,
                            .followForward = false})
            // The ground is in the list so that touching it ends the meteor.
            .OnFx(OncePerFighter(fx, groundLayers))
            .OnFx(cast::Hit_Ground{RecordHit(record, fx.HitCount)})
            .Finish<SkillPerf_NextSkill>();
        // With the three opening triggers and the last hold counted in, the meteors' own numbers
        // start at 4, 10, 16, 22, 28 and 35.
        n += 6;
    }
}

// The tree captures nothing: the editions differ only in the projectile and the hit effect, and
// both come from the record. At speed 30 the distance of 60 allows 2 s of falling.
SkillDef MeteorSkill(std::string id, std::string projectile, std::string hit) {
    return {std::move(id),
            AttackData(PointerType::Fly, 30.0f, 60.0f, std::move(projectile), std::move(hit), "Skill3",
                       kNoOffset, 1.0f, 999, 10.0f),
            MeteorTree};
}

}  // namespace

const SkillDef Skill_20000020 = SlamSkill({.id = "20000020", .projectile = "Orc_skill01", .fxScale = 2.0f});
const SkillDef Skill_20000084 =
    SlamSkill({.id = "20000084", .projectile = "Orc_skill01_a", .fxScale = 3.0f, .warningScale = 1.5f});
const SkillDef Skill_20000021 = StrikeSkill(
    {.id = "20000021", .projectile = "Orc_skill02", .animation = "Skill2_Start", .seconds = 3.0f});
// The second edition changes its animation along with its length, 4 s against 3.
const SkillDef Skill_20000085 = StrikeSkill(
    {.id = "20000085", .projectile = "Orc_skill02_a", .animation = "Skill2_Start_2", .seconds = 4.0f});
const SkillDef Skill_20000069{
    "20000069",
    AttackData(PointerType::SelfArea, 2.0f, 5.0f, "Orc_skill3", "", "Skill3", kGroundOffset, 1.0f, 999, 3.0f),
    BlowTree};
// Repeats the first edition's numbers by hand, since no helper joins the two; a change to the
// distance, hit count or cooldown of one has to be made in the other as well.
const SkillDef Skill_20000086{"20000086",
                              AttackData(PointerType::SelfArea, 2.0f, 5.0f, "Orc_skill3_a", "", "Skill3",
                                         kGroundOffset, 1.0f, 999, 3.0f),
                              BlowTree};

const SkillDef Skill_20000022 = BoltSkill("20000022", "EvilMage_Skill3", 3);
// Six bounces against three, with the same speed and distance: the extra bounces do not lengthen
// the range given to the flight.
const SkillDef Skill_20000087 = BoltSkill("20000087", "EvilMage_skill3_a", 6);
const SkillDef Skill_20000023 = TeleportSkill({.id = "20000023",
                                               .projectile = "EvilMage_Skill2",
                                               .vanishFx = "EvilMage_show1",
                                               .ringFx = "EvilMage_ring",
                                               .arriveFx = "EvilMage_show2"});
const SkillDef Skill_20000088 = TeleportSkill({.id = "20000088",
                                               .projectile = "EvilMage_Skill2_a",
                                               .vanishFx = "EvilMage_show1_a",
                                               .ringFx = "EvilMage_ring_a",
                                               .arriveFx = "EvilMage_show2_a"});
const SkillDef Skill_20000024 = MeteorSkill("20000024", "EvilMage_Skill1", "EvilMage_Skill1_1");
const SkillDef Skill_20000089 = MeteorSkill("20000089", "EvilMage_Skill1_a", "EvilMage_Skill1_1_a");

const SkillFamily& OrcAndMageAttacks() {
    // Lists both editions by address, so the skills themselves are not copied. An attack defined
    // above but left out of this list would not be part of the family.
    static const SkillFamily defs = {&Skill_20000020, &Skill_20000021, &Skill_20000022, &Skill_20000023,
                                     &Skill_20000024, &Skill_20000069, &Skill_20000084, &Skill_20000085,
                                     &Skill_20000086, &Skill_20000087, &Skill_20000088, &Skill_20000089};
    return defs;
}

}  // namespace game::content

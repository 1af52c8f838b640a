// The burrowing monster's attacks, in both editions: a lob that bursts into shards, the dive
// under the ground and the break-out, and a turning line sweep.
#include <memory>
#include <string>
#include <utility>

#include "content/skills/monster_opening.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/fighter/character_base_ctrl.h"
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
#include "foundation/core/random_tool.h"

namespace game::content {

namespace {

// ---- Lob and scatter ---------------------------------------------------------------------

/// The shards start from a random yaw below this, whole degrees.
constexpr int kShardStartYawLimit = 60;

// What differs between the two editions of the lob. `projectile` goes into the skill record for
// the lob itself, while `shardFx` is the effect of each shard; both editions use the same name for
// the two.
struct LobValues {
    std::string id{};
    std::string projectile{};
    /// Where the lob leaves, in the caster's frame.
    std::string lobOffset{};
    // Handed to `MonsterLob` as the effect of the landing.
    std::string landingFx{};
    std::string shardFx{};
    // Must be above zero, since the yaw step divides a full turn by it.
    int shards = 5;
};

/// The shards of one cast, all named alike and kept off the caster's running list; they
/// leave at fixed world yaws spread evenly from one random start.
SubSkillQueue GetNextSkill(CastBuilder& cast, const LobValues& v) {
    // Builds one sub-skill per shard and returns them as the queue that follows the lob. With a
    // start of 20 and five shards the step is 72, so they leave at 20, 92, 164, 236 and 308
    // degrees; eight shards are 45 degrees apart.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    // Drawn once, outside the loop: a draw per shard would break the even spacing.
    const int start = RandomTool::Range(0, kShardStartYawLimit);
    // Divides as floats, so a count that does not divide 360 still closes the circle: seven shards
    // would be about 51.43 degrees apart.
    const float step = 360.0f / static_cast<float>(v.shards);
    SubSkillQueue shards;
    for (int i = 0; i < v.shards; ++i) {
        const engine::Vec3 euler{0.0f, static_cast<float>(start) + step * static_cast<float>(i), 0.0f};
        shards.push_back(
            cast.Sub<SubSkillBase>("_2", false)
                .Aim(TurnedTarget(record, euler))
                .At(0.0f, cast::EndTriggerForTime{.endTime = 0.0f, .finish = false})
                .At(0.0f, cast::PlayFx{.fxName = v.shardFx,
                                       .fxOffset = "0|1|0",
                                       .relativeOffset = false,
                                       .bip = BodyBips::BodyEffectRoot})
                .OnFx(cast::Fly{.flyType = FlyType::Line,
                                .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                                .setEuler = true,
                                .followForward = false})
                .OnFx(RecordCollider(record))
                // The shards hand out nothing, whatever the record's buff list holds.
                .OnFx(cast::Hit{.damageType = record.damageType,
                                .hitCount = fx.HitCount,
                                .hitFxName = fx.hit,
                                .damage = record.Damage,
                                .hitSound = fx.hitSound})
                .Done());
    }
    return shards;
}

// Makes the definition of one lob edition. Speed 20 and distance 30 in the record are read by the
// shards' line flight in `GetNextSkill`, so changing them for the lob changes the shards too.
SkillDef LobSkill(const LobValues& v) {
    SkillData data{.pointer = PointerType::Fly,
                   .speed = 20.0f,
                   .distance = 30.0f,
                   .projectile = v.projectile,
                   .animation = "Skill2",
                   .position = "0|0|0",
                   .hitCount = 999,
                   .functionBuffs = std::vector<SelfBuff>{},
                   .functionType = FunctionType::Damage,
                   .cd = 4.0f,
                   .ignoreInitCd = true};
    // Captures `v` by value because the definition outlives the argument: the callers below pass a
    // temporary, and a reference to it would dangle by the time a cast runs the function.
    return {v.id, std::move(data), [v](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                auto lob = cast.Sub("_1");
                lob.Opening();
                // The shards are built here, together with the lob and not when it lands, so their
                // random start is already fixed while the lob is in the air. A new run of this
                // function draws a new start.
                MonsterLob(lob, fx, {.offset = v.lobOffset, .landingFx = v.landingFx})
                    .Then(GetNextSkill(cast, v));
            }};
}

// ---- Dive and break-out ------------------------------------------------------------------

constexpr float kDiveFxSeconds = 0.8f;
constexpr float kBreakOutFxSeconds = 0.4f;

// Makes the dive under the ground for one edition. Only the id and the effect name differ; the
// tree reads the effect back from the record, so its function needs no captures.
SkillDef DiveSkill(std::string id, std::string projectile) {
    SkillData data{.pointer = PointerType::SelfArea,
                   .speed = 2.0f,
                   .distance = 999.0f,
                   .projectile = std::move(projectile),
                   .animation = "GroundDiveIn",
                   .position = "0|-0.2|0",
                   .hitCount = 999,
                   .functionType = FunctionType::Damage,
                   .cd = 4.0f,
                   .ignoreInitCd = true};
    return {std::move(id), std::move(data), [](CastBuilder& cast) {
                const RuneSkillData& record = cast.Data();
                const RuneFxData& fx = record.runeFxData();
                auto sub = cast.Sub("1");
                sub.Opening();
                // Nothing here brings the caster back: only the break-out does.
                MonsterHold(sub)
                    .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
                    .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
                    .On("Hide",
                        cast::DiveInOrOut{.active = false, .layer = cast.Caster().GameObject().Layer()})
                    .Index(6)
                    .On("DiveIn", cast::PlayFx{.fxName = fx.projectile,
                                               .fxOffset = fx.position,
                                               .lifeTime = kDiveFxSeconds,
                                               .fxScale = record.FxScale,
                                               .relativeOffset = true,
                                               .bip = BodyBips::BodyEffectRoot});
            }};
}

// The counterpart of `DiveSkill`: it sets the caster active again and then aims it at its target.
// Apart from the sound, which waits for the record's delay, every step is placed at time zero, so
// the caster does not wait for an animation event to reappear.
void BreakOutTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto sub = cast.Sub("1");
    sub.Opening();
    MonsterHold(sub)
        .At(fx.fxDelay, cast::PlaySound{.soundName = fx.fxSound})
        .At(0.0f, cast::PlayAnimation{.animName = fx.animation})
        // Shown again even when it never went under: the trigger puts it on the fighters' layer.
        .At(0.0f, cast::DiveInOrOut{.active = true, .layer = cast.Caster().GameObject().Layer()})
        .At(0.0f, cast::PlayFx{.fxName = fx.projectile,
                               .fxOffset = fx.position,
                               .lifeTime = kBreakOutFxSeconds,
                               .fxScale = record.FxScale,
                               .relativeOffset = true,
                               .bip = BodyBips::BodyEffectRoot})
        .Index(7)
        .At(0.0f, cast::AimTarget{});
}

// ---- Line sweep --------------------------------------------------------------------------

SkillDef LineSweepSkill(std::string id, std::string projectile) {
    // The record for one edition of the sweep. The offset "0|0.25|2.25" puts the effect a little
    // above the ground and ahead of the caster, and its cool-down of 12 seconds is the longest
    // among these attacks.
    SkillData data{.pointer = PointerType::SelfArea,
                   .speed = 2.0f,
                   .distance = 99.0f,
                   .projectile = std::move(projectile),
                   .animation = "Skill1_Cast",
                   .position = "0|0.25|2.25",
                   .hitCount = 999,
                   .functionType = FunctionType::Damage,
                   .cd = 12.0f,
                   .ignoreInitCd = true};
    return {std::move(id), std::move(data), [](CastBuilder& cast) {
                auto sub = cast.Sub("1");
                sub.Opening();
                // `MonsterSweep` builds the whole attack from the record and these values. The
                // warning is stretched eightfold along z alone, which makes it a long strip; keep
                // it in line with the reach of the beam effect when either one changes.
                MonsterSweep(sub, cast.Data(),
                             {.warningOffset = {0.0f, 0.0f, 0.55f},
                              .warningScale = {1.0f, 1.0f, 8.0f},
                              .turnSpeed = 30.0f,
                              .turnAngle = 60.0f});
            }};
}

}  // namespace

// Five shards, 360 / 5 = 72 degrees apart.
const SkillDef Skill_20000070 = LobSkill({.id = "20000070",
                                          .projectile = "109057_3",
                                          .lobOffset = "0|1|3",
                                          .landingFx = "109057_3_1",
                                          .shardFx = "109057_3",
                                          .shards = 5});
// The other edition throws eight shards, 45 degrees apart, and its lob leaves nearer to the body,
// at z 2.3 instead of 3.
const SkillDef Skill_20000090 = LobSkill({.id = "20000090",
                                          .projectile = "109057_3_a",
                                          .lobOffset = "0|1|2.3",
                                          .landingFx = "109057_3_1_a",
                                          .shardFx = "109057_3_a",
                                          .shards = 8});
// Pair each dive with a break-out in whatever chooses the skills, since the dive leaves its caster
// hidden.
const SkillDef Skill_20000071 = DiveSkill("20000071", "109057_1_1");
const SkillDef Skill_20000110 = DiveSkill("20000110", "109057_1_1_a");
// Written out in full because there is a single break-out, with no second edition to share a maker
// with. Unlike the other records here it does not set `ignoreInitCd`, and its cool-down is 6
// seconds against the dive's 4.
const SkillDef Skill_20000072{"20000072",
                              {.pointer = PointerType::SelfArea,
                               .speed = 2.0f,
                               .distance = 999.0f,
                               .projectile = "109057_1_2",
                               .animation = "GroundBreakThrough",
                               .position = "0|-0.2|0",
                               .hitCount = 999,
                               .functionType = FunctionType::Damage,
                               .cd = 6.0f},
                              BreakOutTree};
// Both sweeps share every number and differ in id and effect name, so tuning `LineSweepSkill`
// changes the two together.
const SkillDef Skill_20000073 = LineSweepSkill("20000073", "109057_2");
const SkillDef Skill_20000109 = LineSweepSkill("20000109", "109057_2_a");

// A definition added above must be listed here as well, and its id needs a place in the registry's
// order, or it is not registered.
const SkillFamily& BurrowerAttacks() {
    static const SkillFamily defs = {&Skill_20000070, &Skill_20000090, &Skill_20000071, &Skill_20000110,
                                     &Skill_20000072, &Skill_20000073, &Skill_20000109};
    return defs;
}

}  // namespace game::content

// Screen-wide strikes that only table data names: each falls on places of the field, not from
// the caster's hands.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "foundation/core/layer_manager.h"

namespace game::content {

namespace {

using SearchType = RuneSkillData::SearchEnemyType;

constexpr int kUnlimitedHits = 999;
/// A re-hit interval that hits each fighter once.
constexpr float kOnceSeconds = 999.0f;
/// The height above the chosen enemy at which a blade appears.
constexpr const char* kSkyOffset = "0|30|0";

// The trees call this only for their first sub-skill, so a volley plays the record's sound once
// and not once per projectile.
cast::PlaySound RecordSound(const RuneFxData& fx) { return {.soundName = fx.fxSound}; }

// Places the record's projectile at a spot found by a search. The search type is not passed here;
// the records set it in searchType. The effect is not added to its target. Falling blades pass a
// lifetime of 0, the stunning strikes 0.6 seconds.
cast::PlayFxBySearchType SearchFx(const RuneSkillData& record, const std::string& offset, float lifeTime,
                                  bool ignoreRepeat) {
    return {.fxName = record.runeFxData().projectile,
            .fxOffset = offset,
            .isAddToTarget = false,
            .lifeTime = lifeTime,
            .fxScale = record.FxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = false,
            .ignoreRepeat = ignoreRepeat};
}

// Used for the follow-ups of the falling blades: zero offset from the body effect root and not
// added to the target, so the effect marks a place and does not travel with anyone.
cast::PlayFx FxHere(const std::string& fxName, float lifeTime, float fxScale) {
    return {.fxName = fxName,
            .fxOffset = "0|0|0",
            .isAddToTarget = false,
            .lifeTime = lifeTime,
            .fxScale = fxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = false,
            .bip = BodyBips::BodyEffectRoot};
}

// --- The projectile spiral -----------------------------------------------------------------

constexpr int kSpiralShots = 20;
// Shot k waits k times this long, so the twentieth shot (k = 19) opens 0.95 seconds after the
// first.
constexpr float kSpiralStaggerSeconds = 0.05f;
// Shot k lands at 0.3 * (k + 1) from the centre: 0.3 for the first and 6.0 for the last. The added
// 1 keeps the first shot off the centre itself.
constexpr float kSpiralRadiusStep = 0.3f;
constexpr float kSpiralTurnDegrees = 40.0f;
// Shorter than kSpiralStaySeconds, which leaves room for a second hit on a fighter who remains in
// a landed projectile.
constexpr float kSpiralRehitSeconds = 2.0f;
/// How long a landed projectile keeps hurting.
constexpr float kSpiralStaySeconds = 3.0f;

// Each shot is a separate sub-skill with its own delay, offset and collider, named "0" to "19".
// They are all built up front in this loop; the stagger comes from Delay, not from the loop.
void ProjectileSpiralTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int k = 0; k < kSpiralShots; ++k) {
        auto shot = cast.Sub(std::to_string(k));
        shot.Opening().Delay(kSpiralStaggerSeconds * static_cast<float>(k));
        if (k == 0) shot.Index(2).At(fx.fxDelay, RecordSound(fx));
        // The step of 5 equals the number of triggers chained below: two effects, the flight, the
        // collider and the hit. Shot 0 starts at 3, shot 1 at 8 and shot 2 at 13, so the ranges
        // stay apart. Adding a trigger to the chain means raising the step.
        shot.Index(5 * k + 3)
            .At(0.0f, RecordCastFx(record))
            .At(0.0f, cast::PlayFxAtTargetPos{.fxName = fx.projectile,
                                              .fxOffset = TurnedOffsetText(
                                                  kSpiralRadiusStep * static_cast<float>(k + 1),
                                                  kSpiralTurnDegrees * static_cast<float>(k)),
                                              .isAddToTarget = false,
                                              .lifeTime = 0.0f,
                                              .fxScale = record.FxScale,
                                              .delayShowTime = 0.0f,
                                              .relativeOffset = false})
            .OnFx(cast::Fly{.flyType = FlyType::DropDown,
                            .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                            .delayTime = 0.0f,
                            .setEuler = true,
                            .followForward = false})
            .OnFx(RecordCollider(record, kSpiralRehitSeconds))
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfBase_DelayByFx>(kSpiralStaySeconds, "SB1_003");
    }
}

// --- The falling blades --------------------------------------------------------------------

/// Where the blade flash shows above the blade's start, and for how long.
constexpr engine::Vec3 kFlashOffset{0.0f, 3.0f, 0.0f};
constexpr float kFlashSeconds = 1.0f;
/// A falling blade is held pointing down.
constexpr engine::Vec3 kBladeDownEuler{90.0f, -180.0f, -180.0f};
// Shared by both blade skills: the last of three blades opens at 0.6 seconds, the last of ten at
// 2.7 seconds.
constexpr float kBladeStaggerSeconds = 0.3f;

/// What differs between the three blades and the ten.
struct BladeDrop {
    // Read by the tree functions as their loop bound; DropBlade builds one blade and does not look
    // at it.
    int blades = 0;
    // Passed unchanged to the search effect: true for the three blades, false for the ten.
    bool ignoreRepeat = false;
    // How long the blade hangs in the air before its flight starts. The three blades wait 0.2
    // seconds, the ten fall at once.
    float dropDelaySeconds = 0.0f;
    // Start time given to the blade's collider. It stays 0 for the three blades and is 0.1 seconds
    // for the ten.
    float colliderStartSeconds = 0.0f;
};

/// One falling blade: shown high above an enemy found by the record's search, it drops onto it.
SubSkillBuilder DropBlade(CastBuilder& cast, int k, const BladeDrop& drop) {
    // Everything up to the hit is common to both blade skills. The returned builder is not
    // finished yet: the caller must choose its Finish and attach the follow-ups.
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto blade = cast.Sub(std::to_string(k));
    blade.Opening().Delay(kBladeStaggerSeconds * static_cast<float>(k));
    if (k == 0) blade.Index(1).At(fx.fxDelay, RecordSound(fx));
    // Six triggers follow, one more than in the spiral because of the flash, so the step is 6:
    // blades start at 3, 9, 15 and so on.
    blade.Index(6 * k + 3)
        .At(0.0f, RecordCastFx(record))
        .At(0.0f, SearchFx(record, kSkyOffset, 0.0f, drop.ignoreRepeat))
        .OnFx(cast::PlayFxAtInitPos{.fxName = "SB1_002",
                                    .lifeTime = kFlashSeconds,
                                    .offset = kFlashOffset,
                                    .addToTarget = false,
                                    .scale = record.FxScale})
        .OnFx(cast::Fly{
            .flyType = FlyType::DropFollow,
            .param = std::make_shared<FlyParam_DropFollow>(record.Speed, record.Distance, kBladeDownEuler),
            .delayTime = drop.dropDelaySeconds,
            .setEuler = true,
            .followForward = false})
        .OnFx(RecordCollider(record, kOnceSeconds, drop.colliderStartSeconds))
        .OnFx(RecordHit(record, fx.HitCount));
    return blade;
}

constexpr BladeDrop kThreeBlades{.blades = 3, .ignoreRepeat = true, .dropDelaySeconds = 0.2f};
// Time handed to the finish that waits by effect, so a landed blade remains for 3 seconds before
// its sub-skill ends.
constexpr float kBladeStaySeconds = 3.0f;
constexpr float kBladeMarkSeconds = 1.0f;

namespace three_blades {
/// The mark a blade leaves where it stood.
void AddChild(CastBuilder& cast, SubSkillBuilder& parent) {
    // The mark is one effect without collider or hit, so it deals no damage.
    auto mark = cast.Sub("_1");
    mark.At(0.0f, FxHere("SB1_004_a", kBladeMarkSeconds, cast.Data().FxScale))
        .Finish<SkillPerfSpecial_NextSkill>("");
    // Then takes a list of finished sub-skills, which is why Done closes the mark's chain first.
    parent.Then({mark.Done()});
}
}  // namespace three_blades

// DropBlade leaves the finish open, so it is set here, and then the mark is attached to that same
// blade.
void ThreeBladesTree(CastBuilder& cast) {
    for (int k = 0; k < kThreeBlades.blades; ++k) {
        auto blade = DropBlade(cast, k, kThreeBlades);
        blade.Finish<SkillPerfBase_DelayByFx>(kBladeStaySeconds, "");
        three_blades::AddChild(cast, blade);
    }
}

// --- The fire waves ------------------------------------------------------------------------

struct Wave {
    // Becomes the third number of the effect's offset text: -3 gives "0|0|-3".
    float offset;
    // Delay before the lane's sub-skill opens. Lanes at equal distance on either side share a
    // value, so the front spreads evenly from the middle.
    float delaySeconds;
};
/// Lanes 3 units apart across the field's depth, the outer ones a little later.
constexpr Wave kWaves[] = {{0.0f, 0.0f}, {3.0f, 0.15f}, {-3.0f, 0.15f}, {6.0f, 0.3f}, {-6.0f, 0.3f}};
// Given to the effect when it is placed. The flight has setEuler off, so this is the orientation
// the tree sets for a wave.
constexpr engine::Vec3 kWaveEuler{0.0f, 90.0f, 0.0f};
constexpr float kWaveRehitSeconds = 0.2f;

/// The fighters, and the walls that a wave stops at.
std::vector<int> WaveLayers() {
    // The wall layer has to be in this list, or the collider check would not report the walls that
    // the Hit_Wall trigger is there for.
    return {LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_IGNOREWALL,
            LayerManager::LAYER_WALL, LayerManager::LAYER_PLAYER_ROLE};
}

// Builds one lane as its own sub-skill, named by its row number j.
void GetSkill(int j, CastBuilder& cast, float offset, float delay) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    auto wave = cast.Sub(std::to_string(j));
    wave.Opening().Delay(delay);
    if (j == 0) wave.Index(1).At(fx.fxDelay, RecordSound(fx));
    cast::Hit_Wall hit;
    // RecordHit returns a plain Hit, so only that part of the Hit_Wall is assigned. The finish
    // effect is set afterwards, so this assignment cannot overwrite it.
    static_cast<cast::Hit&>(hit) = RecordHit(record, fx.HitCount);
    hit.finishFx = "SB4_030";
    // Numbering restarts in each wave instead of stepping with j. Wave 0 begins at 2 because its
    // sound already took 1; the others have no sound and begin at 1.
    wave.Index(j == 0 ? 2 : 1)
        .At(0.0f, cast::PlayFxByScreenPos{.fxName = fx.projectile,
                                          .fxOffset = "0|0|" + ShortNumber(offset),
                                          .euler = kWaveEuler,
                                          .isAddToTarget = false,
                                          .lifeTime = 0.0f,
                                          .fxScale = record.FxScale,
                                          .delayShowTime = 0.0f,
                                          .relativeOffset = true})
        .At(0.0f, RecordCastFx(record))
        .OnFx(cast::Fly{.flyType = FlyType::Line,
                        .param = std::make_shared<FlyParam>(record.Speed, record.Distance),
                        .delayTime = 0.0f,
                        .setEuler = false,
                        .followForward = false})
        .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::EnterAndStay,
                                  .hitLayers = WaveLayers(),
                                  .targetType = static_cast<SkillTargetEnum>(fx.skillTarget),
                                  .checkInterval = kWaveRehitSeconds,
                                  .startTime = 0.0f,
                                  .useFrame = false})
        .OnFx(hit)
        .Finish<SkillPerfBase>();
}

void FireWavesTree(CastBuilder& cast) {
    // The bound comes from the table, so a new lane needs only a new row. Row 0 also carries the
    // sound, so it should remain the lane without delay.
    for (int j = 0; j < static_cast<int>(std::size(kWaves)); ++j)
        GetSkill(j, cast, kWaves[j].offset, kWaves[j].delaySeconds);
}

// --- The blades with shock areas -----------------------------------------------------------

constexpr BladeDrop kTenBlades{.blades = 10, .ignoreRepeat = false, .colliderStartSeconds = 0.1f};
constexpr float kShockSeconds = 0.5f;
// Fits once into the shock's 0.5 seconds, so a fighter who stays in it can be struck at the start
// and again 0.3 seconds later.
constexpr float kShockRehitSeconds = 0.3f;
// Counted from the start of the follow-up. The shock is over at 0.5 seconds, the glow appears at
// 1.5 and fades at 2.5.
constexpr float kAfterglowDelaySeconds = 1.5f;
constexpr float kAfterglowSeconds = 1.0f;

namespace ten_blades {
/// The shock where a blade landed, and the glow that follows it.
void AddChild(CastBuilder& cast, SubSkillBuilder& parent) {
    const RuneSkillData& record = cast.Data();
    auto shock = cast.Sub("_1");
    // The shock builds its hit from the same record as the blade, so changing the skill's damage
    // changes both.
    shock.At(0.0f, FxHere("SB2_002", kShockSeconds, record.FxScale))
        .OnFx(RecordCollider(record, kShockRehitSeconds))
        .OnFx(RecordHit(record, record.runeFxData().HitCount))
        .Finish<SkillPerfSpecial_NextSkill>("");
    auto glow = cast.Sub("_2");
    // The shock chains three triggers, so the glow's numbering goes on at 4. It has no collider
    // and is purely visual.
    glow.Index(4)
        .At(kAfterglowDelaySeconds, FxHere("SB2_004", kAfterglowSeconds, record.FxScale))
        .Finish<SkillPerfSpecial_NextSkill>("");
    // Both follow-ups go into one list and are attached together; the glow comes later only
    // through its own delay, not because it waits for the shock.
    parent.Then({shock.Done(), glow.Done()});
}
}  // namespace ten_blades

// Unlike the three blades, these finish without a stay time, and the shock and glow take over as
// follow-ups.
void TenBladesTree(CastBuilder& cast) {
    for (int k = 0; k < kTenBlades.blades; ++k) {
        auto blade = DropBlade(cast, k, kTenBlades);
        blade.Finish<SkillPerfSpecial_NextSkill>("SB2_003");
        ten_blades::AddChild(cast, blade);
    }
}

// --- The stunning strikes ------------------------------------------------------------------

constexpr int kStrikes = 3;
constexpr float kStrikeStaggerSeconds = 0.3f;
// Twice the stagger, so neighbouring strikes overlap: the first lasts from 0 to 0.6 seconds, the
// second from 0.3 to 0.9.
constexpr float kStrikeSeconds = 0.6f;

// Nothing flies here. The effect appears one unit above the found spot, and its collider, hitting
// each fighter once, does the work where it stands.
void StunningStrikesTree(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const RuneFxData& fx = record.runeFxData();
    for (int k = 0; k < kStrikes; ++k) {
        auto strike = cast.Sub(std::to_string(k));
        strike.Opening().Delay(kStrikeStaggerSeconds * static_cast<float>(k));
        if (k == 0) strike.Index(1).At(fx.fxDelay, RecordSound(fx));
        // Four triggers follow, so the strikes start at 3, 7 and 11.
        strike.Index(4 * k + 3)
            .At(0.0f, RecordCastFx(record))
            .At(0.0f, SearchFx(record, "0|1|0", kStrikeSeconds, true))
            .OnFx(RecordCollider(record, kOnceSeconds))
            .OnFx(RecordHit(record, fx.HitCount))
            .Finish<SkillPerfBase>();
    }
}

/// The values every strike shares: a flying pointer, the unplayed "Skill3", hits without limit.
SkillData StrikeData(SkillData data) {
    // Takes the record by value and overwrites these six fields last, so a value given for one of
    // them in a definition below has no effect.
    data.pointer = PointerType::Fly;
    data.animation = "Skill3";
    data.hitCount = kUnlimitedHits;
    data.functionType = FunctionType::Damage;
    data.damageType = DamageType::AttackPercent;
    data.element = Element::None;
    return data;
}

}  // namespace

// No search type is set, since the spiral places its shots around the target position and does not
// search for enemies.
const SkillDef Skill_20000025{
    "20000025",
    StrikeData(
        {.speed = 200.0f,
         .distance = 30.0f,
         .projectile = "SB3_001",
         .hit = "109019",
         .damage = 2.0f,
         .cd = 10.0f,
         .cameraShake =
             CameraShake{.type = SkillShakeType::Fire, .delay = 0.1f, .power = 0.2f, .duration = 0.3f}}),
    ProjectileSpiralTree};

const SkillDef Skill_20000026{"20000026",
                              StrikeData({.speed = 100.0f,
                                          .distance = 60.0f,
                                          .projectile = "SB1_001",
                                          .damage = 5.0f,
                                          .cd = 3.0f,
                                          .searchType = SearchType::Random}),
                              ThreeBladesTree};

const SkillDef Skill_20000027{
    "20000027",
    StrikeData(
        {.speed = 15.0f,
         .distance = 100.0f,
         .projectile = "SB4_001",
         .hit = "FireHit_002",
         .fxScale = 2.7f,
         .damage = 3.0f,
         .cd = 25.0f,
         .searchType = SearchType::Random,
         .cameraShake =
             CameraShake{.type = SkillShakeType::Hit, .delay = 0.0f, .power = 0.2f, .duration = 0.2f}}),
    FireWavesTree};

// Damage is 2 per hit against 5 for the three blades, but there are ten blades and each one's
// shock can hit as well.
const SkillDef Skill_20000029{"20000029",
                              StrikeData({.speed = 100.0f,
                                          .distance = 60.0f,
                                          .projectile = "SB2_001",
                                          .damage = 2.0f,
                                          .cd = 6.0f,
                                          .searchType = SearchType::Random}),
                              TenBladesTree};

constexpr float kStunSeconds = 1.5f;

// The stun exists only as a damage buff on this record; the tree itself never mentions it. Its
// damage type is set separately from the AttackPercent that StrikeData gives the strike.
const SkillDef Skill_20000117{"20000117",
                              StrikeData({.speed = 100.0f,
                                          .distance = 60.0f,
                                          .projectile = "SB1_001",
                                          .hit = "BlueHit_001",
                                          .damageBuffs = {{.type = SkillEffectType::Stun,
                                                           .value = 0.0f,
                                                           .time = kStunSeconds,
                                                           .interval = -1.0f,
                                                           .maxStacks = 1,
                                                           .fxName = "109041",
                                                           .damageType = DamageType::Fixed}},
                                          .damage = 5.0f,
                                          .cd = 5.0f,
                                          .searchType = SearchType::Random}),
                              StunningStrikesTree};

const SkillFamily& ScreenStrikes() {
    // Holds addresses of the records above and is built once, on the first call. A new strike has
    // to be listed here to be part of the family.
    static const SkillFamily defs = {&Skill_20000025, &Skill_20000026, &Skill_20000027, &Skill_20000029,
                                     &Skill_20000117};
    return defs;
}

}  // namespace game::content

// The monsters' passives. Their casts are one step of sub-skills; the death passives' sub-skills
// run on after their caster died (`UseLimits::None`), where the death left it.
#include "content/passives/monster_passives.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/monster/ref_monster_list.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/orb/heal_self_on_kill.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/area_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/kill_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "foundation/core/value_parse_tool.h"

namespace game::content {

namespace {

using Limits = SubSkillBase::UseLimits;

constexpr char kExtendSeparator = '|';
/// Longer than any of these fights: the passive fires once per carrier.
constexpr float kOnceSeconds = 999.0f;
/// Longer than the blast: each fighter is struck once.
constexpr float kStrikeOnceSeconds = 999.0f;
constexpr int kUnlimitedHits = 999;
/// The monsters' side, whose fighters the boss splits count.
constexpr int kMonsterSide = 2;

/// What sets one monster passive's record apart: its pointer and presentation columns, its
/// function and damage, its cool-down and its event.
struct RecordValues {
    PointerType pointer = PointerType::SelfArea;
    float speed = 400.0f;
    float distance = 0.5f;
    std::string cast{};
    std::string projectile{};
    float delay = 0.0f;
    float fxDelay = 0.0f;
    std::string position = "0|0|0";
    SkillTargetEnum side = SkillTargetEnum::Self;
    float fxScale = 1.0f;
    std::optional<int> hitCount{};
    FunctionType functionType = FunctionType::Function;
    DamageType damageType = DamageType::AttackPercent;
    float damage = 0.0f;
    float cd = 0.0f;
};

SkillData Record(RecordValues v) {
    return SkillData{.pointer = v.pointer,
                     .speed = v.speed,
                     .distance = v.distance,
                     .cast = std::move(v.cast),
                     .projectile = std::move(v.projectile),
                     .delay = v.delay,
                     .fxDelay = v.fxDelay,
                     .position = std::move(v.position),
                     .fxScale = v.fxScale,
                     .hitCount = v.hitCount,
                     .side = v.side,
                     .functionType = v.functionType,
                     .damageType = v.damageType,
                     .damage = v.damage,
                     .cd = v.cd};
}

/// The death point and the fan or ring of children: the record of the splits that show their
/// `cast` effect.
SkillData SplitRecord(std::string castFx, DamageType damageType) {
    return Record({.cast = std::move(castFx), .delay = 0.5f, .damageType = damageType});
}

/// The record of the passives that strike round the carrier once (300006 to 300012).
SkillData OnceRecord(std::string projectile, float fxDelay = 0.0f) {
    return Record({.pointer = PointerType::TargetArea,
                   .projectile = std::move(projectile),
                   .fxDelay = fxDelay,
                   .position = "0|2|0",
                   .side = SkillTargetEnum::Enemy,
                   .functionType = FunctionType::Damage,
                   .damage = 1.0f,
                   .cd = kOnceSeconds});
}

const MonsterData* RowOf(const CharacterBaseCtrl& carrier) {
    return RefMonsterList::Instance().Get(carrier.ppData->MonsterId);
}

std::vector<int> ExtendOf(const CharacterBaseCtrl& carrier) {
    const MonsterData* row = RowOf(carrier);
    if (!row) return {};
    return ValueParseTool::ToInts(row->Extend, kExtendSeparator);
}

/// The sub-skill `suffix`, running on after its caster's death.
SubSkillBuilder AfterDeath(CastBuilder& cast, const std::string& suffix) {
    auto sub = cast.Sub(suffix);
    sub.Skill()->SetUseLimits(Limits::None);
    return sub;
}

cast::PlaySound RecordSound(const RuneSkillData& record) {
    return {.soundName = record.runeFxData().fxSound, .volPercent = 1.0f, .type = SoundType::Sound3D};
}

/// The record's `cast` effect where the cast starts, placed as its projectile would be.
cast::PlayFx CastFx(const RuneSkillData& record) {
    cast::PlayFx fx = RecordFx(record);
    fx.fxName = record.runeFxData().cast;
    return fx;
}

/// A blast `fxName` at the carrier for `lifeTime` seconds, which ends the sub-skill.
cast::PlayFx Blast(const RuneSkillData& record, std::string fxName, float lifeTime) {
    return {.fxName = std::move(fxName),
            .fxOffset = "0|0|0",
            .isAddToTarget = false,
            .lifeTime = lifeTime,
            .fxScale = record.FxScale,
            .delayShowTime = 0.0f,
            .relativeOffset = false,
            .bip = BodyBips::BodyEffectRoot};
}

cast::CheckCollider StayingVolume(SkillTargetEnum side) {
    return {.triggerType = OnTriggerType::EnterAndStay,
            .hitLayers = FighterLayers(),
            .targetType = side,
            .checkInterval = kStrikeOnceSeconds,
            .startTime = 0.0f,
            .useFrame = false};
}

/// One strike of the carrier's attack on each fighter in the volume.
cast::Hit AttackOnce(const RuneSkillData& record, SkillEffectList buffs = {}) {
    return {.damageType = DamageType::AttackPercent,
            .hitCount = kUnlimitedHits,
            .hitFxName = record.runeFxData().hit,
            .buffList = std::move(buffs),
            .damage = 1.0f,
            .hitSound = "",
            .body = BodyBips::BodySurroundRoot};
}

// ---- Splits ------------------------------------------------------------------------------

/// Children in a fan facing away from the hero, after the record's `cast` effect.
std::function<void(CastBuilder&)> FanSplit(float divisionSpeed) {
    return [divisionSpeed](CastBuilder& cast) {
        const RuneSkillData& record = cast.Data();
        const float fxDelay = record.runeFxData().fxDelay;
        AfterDeath(cast, "_1")
            .Opening()
            .At(0.0f, cast::AttackMoveHolding{.limitMove = true, .isAttack = true, .autoFinish = true})
            .At(fxDelay, RecordSound(record))
            .At(fxDelay, CastFx(record))
            .OnFx(cast::Division{.param = GetDivisionParam(cast.Caster()), .divisionSpeed = divisionSpeed});
    };
}

constexpr float kFanSpeedSkeleton = 4.0f;
constexpr float kFanSpeedNone = 0.0f;
constexpr float kFanSpeedSplit = 2.0f;
constexpr float kDropSpeed = 4.0f;
constexpr float kRingRadius = 8.0f;
constexpr float kBossRingRadius = 4.0f;

void RingSplit(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const float fxDelay = record.runeFxData().fxDelay;
    // The record names its effect as `projectile` and leaves `cast` empty, so the split shows
    // nothing; the children still slide out.
    AfterDeath(cast, "_1")
        .Opening()
        .At(fxDelay, RecordSound(record))
        .At(fxDelay, CastFx(record))
        .OnFx(cast::Division360{.param = GetDivisionParam(cast.Caster()), .spawnRadius = kRingRadius});
}

/// How a boss split shares out the boss bar: a fixed share, or one over twice the number of
/// monsters `countedId` standing.
struct BossSplitValues {
    int defaultChild = 0;
    float hpPercent = 0.5f;
    int countedId = 0;
};

/// 1 / (2 n) for n monsters `monsterId` on the monsters' side. The dying carrier normally
/// stands among them; when none does, one is counted so that the share stays defined.
float ShareAmong(int monsterId) {
    int standing = 0;
    if (RoomDataManager* room = RoomDataManager::instance()) {
        for (const engine::Ref<PlayerCtrl>& fighter : room->GetTeamPlayerCtrl(kMonsterSide)) {
            const PlayerCtrl* f = fighter.TryGet();
            if (f && f->ppData->MonsterId == monsterId) ++standing;
        }
    }
    return 1.0f / static_cast<float>(2 * std::max(standing, 1));
}

std::function<void(CastBuilder&)> BossSplit(BossSplitValues v) {
    return [v](CastBuilder& cast) {
        const RuneSkillData& record = cast.Data();
        std::vector<int> children =
            RowOf(cast.Caster()) ? ExtendOf(cast.Caster()) : std::vector<int>{v.defaultChild, v.defaultChild};
        const float share = v.countedId ? ShareAmong(v.countedId) : v.hpPercent;
        AfterDeath(cast, "_1")
            .Opening()
            .At(0.0f, RecordSound(record))
            .At(0.0f, CastFx(record))
            .OnFx(cast::Division360UseBossHp{
                .param = std::move(children), .spawnRadius = kBossRingRadius, .hpPercent = share});
    };
}

// ---- Pick-ups and orbs -------------------------------------------------------------------

void DropOnDeath(CastBuilder& cast) {
    AfterDeath(cast, "_1")
        .Opening()
        .Now(cast::Division{.param = GetDivisionParam(cast.Caster()), .divisionSpeed = kDropSpeed});
}

/// Shorter than a frame: a pick-up is taken the frame the hero reaches it.
constexpr float kPickUpCheckSeconds = 0.01f;

void PickUp(CastBuilder& cast) {
    // Without a table row the pick-up has no buff to give: it stays as it is.
    if (!RowOf(cast.Caster())) return;
    cast.Sub("_1")
        .Opening()
        .At(0.0f, cast::CheckDistance{.dis = cast.Caster().ppData->ModelRadius + 1.0f,
                                      .checkInterval = kPickUpCheckSeconds,
                                      .update = true})
        .Now(cast::EatBuff{.param = GetParam(cast.Caster())});
}

void HealOrbs(CastBuilder& cast) {
    // Without a table row there is no heal to carry: no orb leaves.
    if (!RowOf(cast.Caster())) return;
    AfterDeath(cast, "_1").Opening().Now(cast::HealSelfOnKill{.param = GetParam(cast.Caster())});
}

// ---- Deaths and blasts -------------------------------------------------------------------

void KillSide(CastBuilder& cast) {
    AfterDeath(cast, "_1").Opening().At(0.0f, cast::KillAllPlayer{.teamId = cast.Caster().SideID()});
}

constexpr float kFarewellBlastSeconds = 0.4f;
constexpr float kFarewellCloudSeconds = 0.6f;
constexpr float kCloudSpeedUp = 0.5f;

/// A target at the carrier on `side`: the follow-ups of the farewell keep their own.
SkillTargetPtr AtCarrier(SkillTargetEnum side) {
    return std::make_shared<SkillTarget>(engine::Vec3{}, engine::Vec3{}, "0", side, false);
}

/// Once the death animation says "EndAni": a blast that strikes the hero's side and a cloud
/// that strikes the carrier's own side (and speeds it up).
void FarewellExplosion(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    auto blast = AfterDeath(cast, "_2");
    blast.Aim(AtCarrier(SkillTargetEnum::Enemy))
        .At(0.0f, cast::AttackMoveHolding{.limitMove = true, .isAttack = true, .autoFinish = true})
        .At(0.0f, RecordSound(record))
        .At(0.0f, Blast(record, "Zombie_byebye", kFarewellBlastSeconds))
        .OnFx(StayingVolume(SkillTargetEnum::Enemy))
        .OnFx(AttackOnce(record));
    SkillEffectList speedUp =
        MakeHitBuffs({{.type = SkillEffectType::SpeedUp, .value = kCloudSpeedUp, .maxStacks = 1}});
    for (const SkillEffectPtr& entry : speedUp) entry->BipType = BodyBips::Foot;
    auto cloud = AfterDeath(cast, "_3");
    cloud.Aim(AtCarrier(SkillTargetEnum::Teammate))
        .At(0.0f, Blast(record, "Zombie_byebye_Buff_Collider", kFarewellCloudSeconds))
        .OnFx(StayingVolume(SkillTargetEnum::Teammate))
        .OnFx(AttackOnce(record, std::move(speedUp)));
    AfterDeath(cast, "1")
        .Opening()
        .At(0.0f, cast::AttackMoveHolding{.limitMove = true, .isAttack = true, .autoFinish = true})
        .At(0.0f, cast::EndTriggerForAni{.animName = "EndAni", .finish = true})
        .Then({blast.Done(), cloud.Done()});
}

/// Shorter than a frame's worth of walking: the hero cannot slip past.
constexpr float kBombCheckSeconds = 0.1f;

void SelfDestruction(CastBuilder& cast) {
    cast.Sub("0")
        .Opening()
        .At(0.0f, cast::BombSelf{.dis = cast.Caster().ppData->ModelRadius + 1.0f,
                                 .checkInterval = kBombCheckSeconds,
                                 .update = true})
        .Finish<SkillPerfSpecial_NextSkill>(std::string());
}

constexpr float kDeathBlastSeconds = 0.5f;

void DeathExplosion(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    AfterDeath(cast, "_1")
        .Opening()
        .At(0.0f, RecordSound(record))
        .At(0.0f, Blast(record, record.runeFxData().projectile, kDeathBlastSeconds))
        .OnFx(StayingVolume(SkillTargetEnum::Enemy))
        .OnFx(AttackOnce(record));
}

void LimitedLife(CastBuilder& cast) {
    const RuneSkillData& record = cast.Data();
    const float lifeSeconds = record.runeFxData().fxDelay;
    cast.Sub("_1").Opening().At(lifeSeconds, RecordSound(record)).At(lifeSeconds, cast::KillSelf{});
}

constexpr float kLifeSeconds = 13.0f;
constexpr float kSpeedFasterValue = 2.0f;
constexpr float kSpeedFasterTickSeconds = 0.1f;

PassiveDef Monster(std::string id, SkillData data, ConditionType event,
                   std::function<void(CastBuilder&)> tree) {
    return PassiveDef{.id = std::move(id), .data = std::move(data), .event = event, .tree = std::move(tree)};
}

/// The plain condition of the monster passives: it always holds.
ConditionPtr Always() { return std::make_unique<SkillTriggerConditionBase>(); }

PassiveDef OnDeath(std::string id, SkillData data, std::function<void(CastBuilder&)> tree) {
    PassiveDef def = Monster(std::move(id), std::move(data), ConditionType::BeKillByPlayer, std::move(tree));
    def.condition = Always;
    return def;
}

PassiveDef OnBirth(std::string id, SkillData data, std::function<void(CastBuilder&)> tree) {
    PassiveDef def = Monster(std::move(id), std::move(data), ConditionType::Reborn, std::move(tree));
    def.condition = Always;
    return def;
}

PassiveDef OnOwnDeath(std::string id, BossSplitValues v) {
    PassiveDef def = Monster(std::move(id), OnceRecord(""), ConditionType::DivisionSelf, BossSplit(v));
    def.condition = Always;
    return def;
}

}  // namespace

std::vector<int> GetDivisionParam(const CharacterBaseCtrl& carrier) { return ExtendOf(carrier); }

std::vector<int> GetParam(const CharacterBaseCtrl& carrier) { return ExtendOf(carrier); }

const PassiveDef Passive_300001 =
    OnDeath("300001", SplitRecord("Skeleton_skill1", DamageType::Fixed), FanSplit(kFanSpeedSkeleton));
const PassiveDef Passive_300002 = OnDeath("300002", SplitRecord("", DamageType::Fixed), KillSide);
// The cloud strikes the carrier's own side.
const PassiveDef Passive_300003 = OnDeath("300003",
                                          Record({.pointer = PointerType::TargetArea,
                                                  .projectile = "Zombie_byebye",
                                                  .position = "0|2|0",
                                                  .side = SkillTargetEnum::Enemy,
                                                  .fxScale = 1.3f,
                                                  .hitCount = kUnlimitedHits,
                                                  .damage = 1.0f}),
                                          FarewellExplosion);
const PassiveDef Passive_300004 = [] {
    SkillData data = Record(
        {.pointer = PointerType::Appoint, .speed = 0.0f, .distance = 0.0f, .damageType = DamageType::Fixed});
    data.functionBuffs = std::vector<SelfBuff>{{.type = SkillEffectType::SpeedFaster,
                                                .value = kSpeedFasterValue,
                                                .interval = kSpeedFasterTickSeconds,
                                                .maxStacks = 1}};
    return PassiveDef{.id = "300004", .data = std::move(data), .event = ConditionType::Reborn};
}();
const PassiveDef Passive_300005 = [] {
    PassiveDef def = OnBirth("300005",
                             Record({.speed = 0.0f,
                                     .distance = 0.0f,
                                     .side = SkillTargetEnum::Enemy,
                                     .functionType = FunctionType::Damage,
                                     .damage = 1.0f}),
                             SelfDestruction);
    def.condition = SureCondition;
    return def;
}();
const PassiveDef Passive_300006 = [] {
    SkillData data = OnceRecord("109056");
    data.hitCount = kUnlimitedHits;
    return OnDeath("300006", std::move(data), DeathExplosion);
}();
const PassiveDef Passive_300007 = [] {
    SkillData data = OnceRecord("109021");
    data.hitCount = kUnlimitedHits;
    return OnDeath("300007", std::move(data), RingSplit);
}();
const PassiveDef Passive_300008 = OnBirth("300008", OnceRecord("", kLifeSeconds), LimitedLife);
const PassiveDef Passive_300009 = OnOwnDeath("300009", {.defaultChild = 6024, .hpPercent = 0.5f});
const PassiveDef Passive_300010 = OnOwnDeath("300010", {.defaultChild = 6025, .countedId = 6024});
const PassiveDef Passive_300011 = OnOwnDeath("300011", {.defaultChild = 6045, .hpPercent = 0.5f});
const PassiveDef Passive_300012 = OnOwnDeath("300012", {.defaultChild = 6046, .countedId = 6045});
const PassiveDef Passive_300013 =
    OnDeath("300013", SplitRecord("109021", DamageType::AttackPercent), FanSplit(kFanSpeedNone));

const PassiveDef SkillConfig_SiWangFenLie =
    OnDeath("200001", SplitRecord("109021", DamageType::AttackPercent), FanSplit(kFanSpeedSplit));
const PassiveDef SkillConfig_BuffDrop =
    OnDeath("200002", SplitRecord("", DamageType::AttackPercent), DropOnDeath);
const PassiveDef SkillConfig_BuffAttach = OnBirth(
    "200003", Record({.pointer = PointerType::TargetArea, .speed = 0.0f, .side = SkillTargetEnum::Enemy}),
    PickUp);
const PassiveDef SkillConfig_SiWangHuiXue =
    OnDeath("200004", SplitRecord("", DamageType::AttackPercent), HealOrbs);

}  // namespace game::content

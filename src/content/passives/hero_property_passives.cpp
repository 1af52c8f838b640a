// The hero's property passives: each puts one buff on the hero, and they differ only in that
// buff (kind, value, stack limit, effect, granted skill), in how they declare it and, for a few,
// in the event that fires them.
#include <utility>

#include "config/passive/ref_passive_list.h"
#include "content/passives/hero_passives.h"
#include "engine/core/log.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "profile/tasks/mgr_season_pass.h"

namespace game::content {

namespace {

using T = SkillEffectType;

/// Stackable without a practical limit.
constexpr int kStackable = 999;

struct PropertyValues {
    std::string id{};
    T type = T::None;
    float value = 0.0f;
    /// Seconds; -1 is endless.
    float time = -1.0f;
    /// Seconds between ticks; -1 never ticks.
    float interval = -1.0f;
    DamageType damageType = DamageType::Fixed;
    int maxStacks = 1;
    std::string fxName{};
    /// The skill that a skill-giving kind gives.
    std::string objStr{};
    /// Declared as text columns (effect name "0") rather than a ready-made entry.
    bool columns = false;
    /// Further buffs, after the first.
    std::vector<SelfBuff> also{};
    ConditionType event = ConditionType::Reborn;
    std::function<ConditionPtr()> condition = SureCondition;
    bool canCancel = true;
    float cd = 0.0f;
    /// The effect shown where the passive fires.
    std::string projectile{};
    std::function<void(SkillData& data)> fromTables{};
    std::function<void(CharacterBaseCtrl& caster)> onFire{};
};

PassiveDef PropertyPassive(PropertyValues v) {
    SkillData data = PropertyData();
    data.projectile = std::move(v.projectile);
    data.cd = v.cd;
    if (v.columns) {
        data.functionColumns = OwnerBuffColumns(v.type, v.value, v.maxStacks);
    } else {
        std::vector<SelfBuff> buffs{{.type = v.type,
                                     .value = v.value,
                                     .time = v.time,
                                     .interval = v.interval,
                                     .damageType = v.damageType,
                                     .maxStacks = v.maxStacks,
                                     .fxName = std::move(v.fxName),
                                     .objStr = std::move(v.objStr)}};
        buffs.insert(buffs.end(), v.also.begin(), v.also.end());
        data.functionBuffs = std::move(buffs);
    }
    return PassiveDef{.id = std::move(v.id),
                      .data = std::move(data),
                      .event = v.event,
                      .condition = std::move(v.condition),
                      .canCancel = v.canCancel,
                      .onFire = std::move(v.onFire),
                      .fromTables = std::move(v.fromTables)};
}

/// Holds while the fighter the event is about has exactly 1 health.
ConditionPtr AtOneHealth() { return std::make_unique<SkillTrigger::SkillTriggerCondition_EqualFixedHp>(1); }

/// A skill-giving passive whose skill is the passive table's `AddSkillId` of the row `rowId`.
/// Without the row, or with no skill named there, the passive gives nothing, and later passives
/// still register.
std::function<void(SkillData& data)> GrantedSkillOfRow(const char* rowId) {
    return [rowId](SkillData& data) {
        const PassiveData* row = RefPassiveList::Instance().Get(rowId);
        if (!row || row->AddSkillId == 0) {
            if (row) {
                engine::log::Error("被动 {} 的 AddSkillId 为 0，不授予技能", rowId);
            } else {
                engine::log::Error("被动表查无 {}，不授予技能", rowId);
            }
            data.functionBuffs = std::vector<SelfBuff>{};
            return;
        }
        for (SelfBuff& buff : *data.functionBuffs) buff.objStr = std::to_string(row->AddSkillId);
    };
}

/// Reports the firing of `passiveId` to the season pass when the hero fires it.
std::function<void(CharacterBaseCtrl& caster)> ReportFiring(const char* passiveId) {
    return [passiveId](CharacterBaseCtrl& caster) {
        if (&caster != PlayerCtrl::LocalPlayerInstance()) return;
        MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillTrigger, passiveId, 1);
    };
}

/// A passive that gives the hero the active skill `skillId`; a value of 1 hands it to the
/// auto-fighting AI too.
PassiveDef SkillGrant(std::string id, std::string skillId, float value = 1.0f) {
    return PropertyPassive(
        {.id = std::move(id), .type = T::AddActiveSkill, .value = value, .objStr = std::move(skillId)});
}

constexpr float kBloodRageTickSeconds = 1.0f;
constexpr float kCountdownSeconds = 30.0f;
constexpr float kInvincibleSeconds = 3.0f;

}  // namespace

const PassiveDef Passive_100000 = PropertyPassive({.id = "100000", .type = T::ImmuneLimitMoveBuff});
const PassiveDef Passive_100001 =
    PropertyPassive({.id = "100001", .type = T::ImmuneLimitMoveBuffWithOutChicken});
const PassiveDef Passive_100004 =
    PropertyPassive({.id = "100004", .type = T::AddAttack, .value = 0.05f, .maxStacks = kStackable});
const PassiveDef Passive_100005 =
    PropertyPassive({.id = "100005", .type = T::AddAttack, .value = 0.1f, .maxStacks = kStackable});
// The twin of 100005: the same values under an id, and so a buff, of its own.
const PassiveDef Passive_100006 =
    PropertyPassive({.id = "100006", .type = T::AddAttack, .value = 0.1f, .maxStacks = kStackable});
const PassiveDef Passive_100007 = PropertyPassive(
    {.id = "100007", .type = T::AddAroundSpeed, .value = 0.05f, .maxStacks = kStackable, .columns = true});
const PassiveDef Passive_100008 = PropertyPassive(
    {.id = "100008", .type = T::AddAroundSpeed, .value = 0.1f, .maxStacks = kStackable, .columns = true});
const PassiveDef Passive_100009 =
    PropertyPassive({.id = "100009", .type = T::AddAroundSpeed, .value = 0.1f, .maxStacks = kStackable});
const PassiveDef Passive_100010 =
    PropertyPassive({.id = "100010", .type = T::CriticalUp, .value = 0.05f, .maxStacks = kStackable});
const PassiveDef Passive_100011 = PropertyPassive(
    {.id = "100011", .type = T::CriticalUp, .value = 0.06f, .maxStacks = kStackable, .columns = true});
const PassiveDef Passive_100012 = PropertyPassive(
    {.id = "100012", .type = T::CriticalUp, .value = 0.1f, .maxStacks = kStackable, .columns = true});
// Fired when attached, as every `Reborn` passive, so neither its chance of 1 in 100 nor its
// cool-down plays a part.
const PassiveDef Passive_100013 = PropertyPassive(
    {.id = "100013",
     .type = T::FastKill,
     .columns = true,
     .condition = [] { return std::make_unique<SkillTrigger::SkillTriggerCondition_NoParam>(1); },
     .cd = 3.0f});
const PassiveDef Passive_100014 =
    PropertyPassive({.id = "100014", .type = T::AddWeapon_1, .value = 1.0f, .maxStacks = kStackable});
const PassiveDef Passive_100015 =
    PropertyPassive({.id = "100015", .type = T::AddWeapon_1, .value = 2.0f, .maxStacks = kStackable});
// The twin of 100015.
const PassiveDef Passive_100016 =
    PropertyPassive({.id = "100016", .type = T::AddWeapon_1, .value = 2.0f, .maxStacks = kStackable});
const PassiveDef Passive_100017 =
    PropertyPassive({.id = "100017", .type = T::FireAttack, .maxStacks = kStackable});
const PassiveDef Passive_100018 =
    PropertyPassive({.id = "100018", .type = T::IceAttack, .maxStacks = kStackable});
const PassiveDef Passive_100019 = PropertyPassive(
    {.id = "100019", .type = T::LightningAttack, .maxStacks = kStackable, .objStr = "20000013"});
const PassiveDef Passive_100020 =
    PropertyPassive({.id = "100020", .type = T::LightAttack, .maxStacks = kStackable, .objStr = "20000014"});
const PassiveDef Passive_100021 =
    PropertyPassive({.id = "100021", .type = T::PoisonAttack, .maxStacks = kStackable});
// Saves the hero from one death: the revive it starts cancels it, which takes it off the hero.
const PassiveDef Passive_100025 =
    PropertyPassive({.id = "100025", .type = T::Reborn, .event = ConditionType::RebornOnce});
const PassiveDef Passive_100026 =
    PropertyPassive({.id = "100026", .type = T::AddWeapon_2, .value = 1.0f, .maxStacks = kStackable});
const PassiveDef Passive_100027 =
    PropertyPassive({.id = "100027", .type = T::AddWeapon_2, .value = 2.0f, .maxStacks = kStackable});
// The twin of 100027.
const PassiveDef Passive_100028 =
    PropertyPassive({.id = "100028", .type = T::AddWeapon_2, .value = 2.0f, .maxStacks = kStackable});
const PassiveDef Passive_100029 = PropertyPassive({.id = "100029",
                                                   .type = T::MaxHealthUp,
                                                   .value = 0.05f,
                                                   .maxStacks = kStackable,
                                                   .fxName = "Rune_baoqi"});
// A stat buff of limit 1 still takes a second stack.
const PassiveDef Passive_100030 = PropertyPassive({.id = "100030", .type = T::MaxHealthUp, .value = 0.1f});
const PassiveDef Passive_100031 = PropertyPassive({.id = "100031", .type = T::AddHeartCount, .value = 3.0f});
// Held exactly while the hero has 1 health: tested when attached and after every hit that
// takes health, cancelled whenever the test fails.
const PassiveDef Passive_100032 = PropertyPassive({.id = "100032",
                                                   .type = T::AddAttack,
                                                   .value = 1.0f,
                                                   .event = ConditionType::RemainHp,
                                                   .condition = AtOneHealth,
                                                   .projectile = "109024"});
const PassiveDef Passive_100033 = PropertyPassive({.id = "100033",
                                                   .type = T::AddAroundSpeed,
                                                   .value = 1.0f,
                                                   .event = ConditionType::RemainHp,
                                                   .condition = AtOneHealth});
// One more stack each time a level of a chapter ends with a further level to come.
const PassiveDef Passive_100034 = PropertyPassive({.id = "100034",
                                                   .type = T::MaxHealthUp,
                                                   .value = 0.05f,
                                                   .maxStacks = kStackable,
                                                   .fxName = "Rune_baoqi",
                                                   .event = ConditionType::MissionComplete});
const PassiveDef Passive_100035 = PropertyPassive(
    {.id = "100035", .type = T::Chain, .value = 1.0f, .maxStacks = kStackable, .objStr = "20000017"});
const PassiveDef Passive_100036 = PropertyPassive(
    {.id = "100036", .type = T::Division, .value = 1.0f, .maxStacks = kStackable, .objStr = "20000018"});
// A value of 1 hands the given skill to the auto-fighting AI.
const PassiveDef Passive_100037 = PropertyPassive(
    {.id = "100037", .type = T::AddActiveSkill, .value = 1.0f, .fromTables = GrantedSkillOfRow("100037")});
const PassiveDef Passive_100038 =
    PropertyPassive({.id = "100038", .type = T::AddActiveSkill, .value = 1.0f, .objStr = "20000028"});

const PassiveDef Passive_100039 = PropertyPassive(
    {.id = "100039", .type = T::AddActiveSkill, .value = 1.0f, .fromTables = GrantedSkillOfRow("100039")});
const PassiveDef Passive_100040 = SkillGrant("100040", "20000118");
// The weapon hits' chances of a harder blow: 20 % (factor 1.5) and 10 % (factor 3) a stack.
const PassiveDef Passive_100041 =
    PropertyPassive({.id = "100041", .type = T::OtherAddDamage1, .value = 1.0f, .maxStacks = kStackable});
const PassiveDef Passive_100042 =
    PropertyPassive({.id = "100042", .type = T::OtherAddDamage2, .value = 1.0f, .maxStacks = kStackable});
// Bonuses that grow with the health lost, recomputed every second; a second copy adds nothing.
const PassiveDef Passive_100043 = PropertyPassive(
    {.id = "100043", .type = T::BloodRage_AddCriticalDmg, .value = 1.0f, .interval = kBloodRageTickSeconds});
const PassiveDef Passive_100044 = PropertyPassive(
    {.id = "100044", .type = T::BloodRage_AddSpeed, .value = 1.0f, .interval = kBloodRageTickSeconds});
const PassiveDef Passive_100045 = PropertyPassive(
    {.id = "100045", .type = T::BloodRage_AddAttack, .value = 1.0f, .interval = kBloodRageTickSeconds});
// Trades: faster blades or more attack for less health.
const PassiveDef Passive_100046 =
    PropertyPassive({.id = "100046",
                     .type = T::AddAroundSpeed,
                     .value = 0.3f,
                     .maxStacks = kStackable,
                     .also = {{.type = T::MaxHealthUp, .value = -0.15f, .maxStacks = kStackable}}});
const PassiveDef Passive_100047 =
    PropertyPassive({.id = "100047",
                     .type = T::AddAttack,
                     .value = 0.2f,
                     .maxStacks = kStackable,
                     .also = {{.type = T::MaxHealthUp, .value = -0.1f, .maxStacks = kStackable}}});
const PassiveDef Passive_100048 =
    PropertyPassive({.id = "100048", .type = T::AddGold, .value = 1.0f, .maxStacks = kStackable});
// Three seconds of invincibility every 30 s of mission time. The one countdown is shared by
// every copy and carries over into the next run: its first firing comes once per process.
const PassiveDef Passive_100049 =
    PropertyPassive({.id = "100049",
                     .type = T::Invincible,
                     .value = 1.0f,
                     .time = kInvincibleSeconds,
                     .fxName = "109023",
                     .event = ConditionType::TimeCountDown,
                     .condition =
                         [] {
                             return std::make_unique<SkillTrigger::SkillTriggerCondition_TimeCountDown>(
                                 kCountdownSeconds, true);
                         },
                     .canCancel = false,
                     .onFire = ReportFiring("100049")});
const PassiveDef Passive_100050 = SkillGrant("100050", "20000036");
const PassiveDef Passive_100051 = PropertyPassive({.id = "100051",
                                                   .type = T::SuckBlood,
                                                   .value = 0.05f,
                                                   .damageType = DamageType::SelfMaxHpPercent,
                                                   .maxStacks = kStackable});
// Heals a share of the maximum health when a level of a chapter ends.
const PassiveDef Passive_100052 = PropertyPassive({.id = "100052",
                                                   .type = T::MissionCompelteRecoverHp,
                                                   .value = 0.15f,
                                                   .damageType = DamageType::SelfMaxHpPercent,
                                                   .maxStacks = kStackable,
                                                   .fxName = "Rune_baoqi",
                                                   .onFire = ReportFiring("100052")});
const PassiveDef Passive_100053 = SkillGrant("100053", "20000057");
const PassiveDef Passive_100054 = SkillGrant("100054", "20000058");
const PassiveDef Passive_100055 = SkillGrant("100055", "20000059");
const PassiveDef Passive_100056 = SkillGrant("100056", "20000060");
const PassiveDef Passive_100057 = SkillGrant("100057", "20000061");
// The poison skill and the passive that casts it anew where a poisoned enemy dies. The second
// stays with the hero when the first goes: the skill list removes only active skills.
const PassiveDef Passive_100058 = PropertyPassive(
    {.id = "100058",
     .type = T::AddActiveSkill,
     .value = 1.0f,
     .objStr = "20000062",
     .also = {{.type = T::AddPassiveSkill, .value = 0.0f, .maxStacks = 1, .objStr = "100059"}}});
const PassiveDef Passive_100060 = SkillGrant("100060", "20000064");
// A value other than 1 keeps the skill out of the auto-fighting AI.
const PassiveDef Passive_100061 = SkillGrant("100061", "20000065", 0.0f);

// The heroes' own first passives.
const PassiveDef Passive_100062 =
    PropertyPassive({.id = "100062", .type = T::AddDef, .value = 0.05f, .maxStacks = kStackable});
const PassiveDef Passive_100063 =
    PropertyPassive({.id = "100063", .type = T::AddDef, .value = 0.1f, .maxStacks = kStackable});
const PassiveDef Passive_100064 =
    PropertyPassive({.id = "100064", .type = T::AddCriticalDmg, .value = 0.25f, .maxStacks = kStackable});
const PassiveDef Passive_100065 =
    PropertyPassive({.id = "100065",
                     .type = T::AddCriticalDmg,
                     .value = 0.4f,
                     .maxStacks = kStackable,
                     .also = {{.type = T::MaxHealthUp, .value = -0.2f, .maxStacks = kStackable}}});
const PassiveDef Passive_100066 =
    PropertyPassive({.id = "100066", .type = T::AddRoleExp, .value = 1.0f, .maxStacks = kStackable});
const PassiveDef Passive_100067 =
    PropertyPassive({.id = "100067", .type = T::AddDropRate, .value = 1.0f, .maxStacks = kStackable});

}  // namespace game::content

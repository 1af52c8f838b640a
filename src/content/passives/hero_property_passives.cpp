// The hero's property passives: each puts one buff on the hero, and they differ only in that
// buff (kind, value, stack limit, effect, granted skill), in how they declare it and, for a few,
// in the event that fires them.
#include <utility>

#include "config/passive/ref_passive_list.h"
#include "content/passives/hero_passives.h"
#include "engine/core/log.h"
#include "fight/skill/trigger/trigger_conditions.h"

namespace game::content {

namespace {

using T = SkillEffectType;

/// Stackable without a practical limit.
constexpr int kStackable = 999;

struct PropertyValues {
    std::string id{};
    T type = T::None;
    float value = 0.0f;
    int maxStacks = 1;
    std::string fxName{};
    /// The skill that a skill-giving kind gives.
    std::string objStr{};
    /// Declared as text columns (effect name "0") rather than a ready-made entry.
    bool columns = false;
    ConditionType event = ConditionType::Reborn;
    std::function<ConditionPtr()> condition = SureCondition;
    float cd = 0.0f;
    /// The effect shown where the passive fires.
    std::string projectile{};
    std::function<void(SkillData& data)> fromTables{};
};

PassiveDef PropertyPassive(PropertyValues v) {
    SkillData data = PropertyData();
    data.projectile = std::move(v.projectile);
    data.cd = v.cd;
    if (v.columns) {
        data.functionColumns = OwnerBuffColumns(v.type, v.value, v.maxStacks);
    } else {
        data.functionBuffs = std::vector<SelfBuff>{{.type = v.type,
                                                    .value = v.value,
                                                    .maxStacks = v.maxStacks,
                                                    .fxName = std::move(v.fxName),
                                                    .objStr = std::move(v.objStr)}};
    }
    return PassiveDef{.id = std::move(v.id),
                      .data = std::move(data),
                      .event = v.event,
                      .condition = std::move(v.condition),
                      .fromTables = std::move(v.fromTables)};
}

/// Holds while the fighter the event is about has exactly 1 health.
ConditionPtr AtOneHealth() { return std::make_unique<SkillTrigger::SkillTriggerCondition_EqualFixedHp>(1); }

/// The skill that 100037 gives is the passive table's `AddSkillId` of its row. Without the row,
/// or with no skill named there, the passive gives nothing, and later passives still register.
void GrantedSkillOfRow(SkillData& data) {
    constexpr const char* kRow = "100037";
    const PassiveData* row = RefPassiveList::Instance().Get(kRow);
    if (!row || row->AddSkillId == 0) {
        if (row) {
            engine::log::Error("被动 {} 的 AddSkillId 为 0，不授予技能", kRow);
        } else {
            engine::log::Error("被动表查无 {}，不授予技能", kRow);
        }
        data.functionBuffs = std::vector<SelfBuff>{};
        return;
    }
    for (SelfBuff& buff : *data.functionBuffs) buff.objStr = std::to_string(row->AddSkillId);
}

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
    {.id = "100037", .type = T::AddActiveSkill, .value = 1.0f, .fromTables = GrantedSkillOfRow});
const PassiveDef Passive_100038 =
    PropertyPassive({.id = "100038", .type = T::AddActiveSkill, .value = 1.0f, .objStr = "20000028"});

// The heroes' own first passives, from the later hero passives.
const PassiveDef Passive_100062 =
    PropertyPassive({.id = "100062", .type = T::AddDef, .value = 0.05f, .maxStacks = kStackable});
const PassiveDef Passive_100063 =
    PropertyPassive({.id = "100063", .type = T::AddDef, .value = 0.1f, .maxStacks = kStackable});
const PassiveDef Passive_100064 =
    PropertyPassive({.id = "100064", .type = T::AddCriticalDmg, .value = 0.25f, .maxStacks = kStackable});

}  // namespace game::content

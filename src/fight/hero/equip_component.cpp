/*
 * Turns the saved gear, talents, hero passives and relics into a fighter's stats and skill lists,
 * and swaps lent heroes and items in and out. `Init` stores the fighter, then `InitPlayerData`
 * reads the saved maps: item health, defence and crits go into the fighter's private data,
 * percentage stats into `BufferAddition` records of its stat sum, passive ids into `_equipSkill`
 * and `WponSkillDic`. `ChangeEquip` notes what it took off and put on in a `LentEquip` record,
 * from which `UnwieldTrialEquip` restores the slots. A lent hero has no such record;
 * `UnwieldTrialRole` rebuilds the own hero from the saved role data. Stats change by adding and
 * subtracting, so both halves of a swap must use the same figures.
 */
#include "fight/hero/equip_component.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/role/ref_role_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "engine/core/log.h"
#include "fight/buff/granting_buffs.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/role_strong_buff.h"
#include "fight/model/model_entity.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_inventory.h"
#include "profile/items/equip_info.h"
#include "profile/items/property_entity.h"
#include "profile/items/relic_info.h"
#include "profile/items/role_info.h"
#include "profile/items/talent_data.h"
#include "profile/save/keys_gear.h"
#include "profile/save/keys_profile.h"
#include "profile/save/saved_json.h"

namespace game {

namespace {

// Gives null for a saved value that is not a JSON object, so callers need one null test before
// they read keys.
JsonPtr ReadObject(const TextPref& pref) {
    JsonPtr map = ReadSavedJson(pref.key, pref.fallback);
    return map && map->IsObject() ? map : JsonPtr();
}

/// The owned item that a worn slot names, or none.
std::unique_ptr<EquipInfo> WornItem(const JsonPtr& worn, const JsonPtr& owned, const std::string& key) {
    // Two lookups lead to the item: the worn map gives the slot's uid, the owned map gives the
    // JSON stored under that uid. A miss at either step counts as an empty slot.
    if (!worn || !owned) return nullptr;
    JsonPtr uid = worn->Get(key);
    if (!uid || uid->IsNull()) return nullptr;
    JsonPtr json = owned->Get(uid->GetString());
    if (!json || json->IsNull()) return nullptr;
    std::unique_ptr<EquipInfo> item = EquipInfo::Create(json);
    // An item without its `Data` row is dropped here, which lets the callers dereference
    // `item->Data` without a test.
    return item && item->Data ? std::move(item) : nullptr;
}

// Searching backwards from position 0 can match only at the very start, so "SubWeapon_1" does not
// start with "Weapon". The slot tests below rely on that to tell outer from inner weapons.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<std::string> Parts(const std::string& text) { return ValueParseTool::ToStrs(text, '|'); }

// The blade buffs of a ring's kind: `AddWeapon_1` for the outer rings, `AddWeapon_2` for the inner.
std::vector<std::shared_ptr<BuffAddWeapon_1>> BladeBuffs(CharacterBaseCtrl& hero, bool outer) {
    // Both kinds are handled through the `BuffAddWeapon_1` type; a buff of the asked kind that is
    // not of that class is skipped.
    std::vector<std::shared_ptr<BuffAddWeapon_1>> out;
    const SkillEffectType kind = outer ? SkillEffectType::AddWeapon_1 : SkillEffectType::AddWeapon_2;
    for (const BuffPtr& buff : hero.buffManager().GetBuffs(kind)) {
        if (auto blades = std::dynamic_pointer_cast<BuffAddWeapon_1>(buff)) out.push_back(std::move(blades));
    }
    return out;
}

// The key is built from the type name while the other weapon slots are literals, so all
// comparisons with the first inner slot go through this function.
std::string SubWeaponKey() { return std::string(EquipTypeName(EquipType::SubWeapon)) + "_1"; }

// Drops each copy of the id, not just the first: removing "a" from a, b, a leaves b. `PutRoleOn`
// appends without looking for duplicates, so an id can be in the list more than once.
void RemoveAll(std::vector<std::string>& list, const std::string& id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// Carries only the item's percentage stats. Its health, defence and crits travel separately
// through `ScaledGain` into the private data, so adding them here would count them twice.
BufferAdditionPtr ItemBuffer(const EquipInfo& item) {
    auto buffer = std::make_shared<BufferAddition>();
    buffer->AddAttackPer = item.AttackPer();
    buffer->DefencePer = item.DefensePer();
    buffer->PlayerHpPer = item.HpPer();
    buffer->Ele_FirePer = item.Ele_Fire();
    buffer->Ele_WaterPer = item.Ele_Water();
    buffer->Ele_ThunderPer = item.Ele_Thunder();
    buffer->Ele_IcePer = item.Ele_Ice();
    return buffer;
}

// Reads the saved choice and not `ppData->RoleId`, which `PutRoleOn` overwrites with the lent
// hero's id. `UnwieldTrialRole` needs this one to find the way back.
int CurrentRoleId() { return GameDataManager::PlayerCurrentRole.Get(); }

// A position past the end gives an empty id instead of an error, so a short `SkillId` leaves the
// slot without a knife skill.
std::string PartAt(const std::vector<std::string>& parts, size_t i) {
    return i < parts.size() ? parts[i] : std::string();
}

/// What the talents add to the hero: crits to its record, blade speed and gold to its stat sum.
struct TalentGain {
    float critical = 0;
    float criticalDmg = 0;
    BufferAdditionPtr buffer;
};

// Talent values are whole percentages and become fractions here: a value of 15 turns into 0.15.
// Nothing is applied yet; `InitPlayerData` adds the crits to the private data and the buffer to
// the stat sum.
TalentGain TalentGains(TalentData& talents) {
    TalentGain gain;
    gain.critical = talents.GetValueFloat(TalentEffectType::Critical) * 0.01f;
    gain.criticalDmg = talents.GetValueFloat(TalentEffectType::CriticalDmg) * 0.01f;
    gain.buffer = std::make_shared<BufferAddition>();
    gain.buffer->KnifeSpeed_1 = static_cast<float>(talents.GetValue(TalentEffectType::Speed)) * 0.01f;
    gain.buffer->GoldPer = static_cast<float>(talents.GetValue(TalentEffectType::Gold)) * 0.01f;
    return gain;
}

/// The talent that raises a slot's item: weapons, bracelets, and the jewellery (every other slot,
/// the armour too).
TalentEffectType SlotTalent(const std::string& key, bool weapon) {
    // The weapon flag comes from the caller, who derives it from `FxNameOf`, so it is settled
    // before the key's prefix is looked at.
    if (weapon) return TalentEffectType::WeaponAttrPer;
    return StartsWith(key, "Bracelet") ? TalentEffectType::ArmorAttrPer : TalentEffectType::JewelryAttrPer;
}

/// What a worn item adds to the hero's record.
struct ItemGain {
    int hp = 0;
    int defense = 0;
    float critical = 0;
    float criticalDmg = 0;
};

/// The item's health and defence raised by `talentPercent` and rounded down; its crits as they are.
ItemGain ScaledGain(const EquipInfo& item, int talentPercent) {
    // With a talent of 15 the factor is 1.15, and an item with 333 health gives 382.95, cut to
    // 382. Each item is rounded by itself, so the total can be lower than the raised sum of all
    // items.
    const float f = 1 + static_cast<float>(talentPercent) * 0.01f;
    ItemGain gain;
    gain.hp = static_cast<int>(std::floor(f * static_cast<float>(item.Hp())));
    gain.defense = static_cast<int>(std::floor(f * static_cast<float>(item.Defense())));
    gain.critical = item.Critical();
    gain.criticalDmg = item.CriticalDmg();
    return gain;
}

/// The hero's passives that its saved improve level has unlocked; none without a hero row.
std::vector<std::string> UnlockedRolePassives(int roleId) {
    const RoleData* role = RefRoleList::Instance().Get(roleId);
    if (!role) return {};
    const std::optional<RoleMsg> msg = CommonFunction::GetRoleMsgFromID(std::to_string(roleId));
    // A hero without a saved record counts as improve level 0 and keeps only the passives whose
    // threshold is 0 or less.
    const int improve = msg ? msg->ImproveLevel : 0;
    const std::vector<std::string> passives = Parts(role->PassiveSkill_IDs);
    const std::vector<int> unlocks = ValueParseTool::ToInts(role->PassiveSkill_UnlockImprove, '|');
    std::vector<std::string> unlocked;
    // Passives and thresholds are paired by position, and a passive without a threshold stays
    // locked. Passives A|B|C with thresholds 0|2|4 at improve level 3 give A and B.
    for (size_t i = 0; i < passives.size() && i < unlocks.size(); ++i)
        if (improve >= unlocks[i]) unlocked.push_back(passives[i]);
    return unlocked;
}

/// The worn relics that the bag holds, in the worn map's order.
std::vector<std::unique_ptr<RelicInfo>> ReadWornRelics() {
    std::vector<std::unique_ptr<RelicInfo>> relics;
    const JsonPtr worn = ReadObject(GameDataManager::PlayerRelicData);
    const JsonPtr owned = ReadObject(GameDataManager::PlayerRelicBagData);
    if (!worn) return relics;
    for (const std::string& type : worn->GetKeys()) {
        JsonPtr uid = worn->Get(type);
        // A missing bag is tested inside the loop, so worn relics without a bag give an empty
        // list, as do uids that the bag does not hold.
        if (!uid || uid->IsNull() || !owned) continue;
        JsonPtr json = owned->Get(uid->GetString());
        if (!json || json->IsNull()) continue;
        if (std::unique_ptr<RelicInfo> relic = RelicInfo::Create(json)) relics.push_back(std::move(relic));
    }
    return relics;
}

/// One passive per relic set worn, in the order the sets were first met: the second from four
/// pieces on, the first from two or three, none for a single piece.
std::vector<std::string> RelicSetPassives(const std::vector<std::unique_ptr<RelicInfo>>& relics) {
    // A vector of group and count, rather than a map, keeps the order in which the sets were first
    // met; that order carries over to the passives.
    std::vector<std::pair<int, int>> pieces;
    for (const auto& relic : relics) {
        // Relics with a group id below 1 belong to no set and are not counted, though their
        // properties still go into `SumRelicProperties`.
        if (relic->GroupId < 1) continue;
        auto it =
            std::find_if(pieces.begin(), pieces.end(), [&](auto& g) { return g.first == relic->GroupId; });
        if (it == pieces.end())
            pieces.emplace_back(relic->GroupId, 1);
        else
            ++it->second;
    }
    std::vector<std::string> passives;
    // Four pieces of one set and two of another give `PassiveId2` of the first and `PassiveId1` of
    // the second. The larger bonus replaces the smaller one of the same set, and a set without a
    // row gives nothing.
    for (const auto& [group, count] : pieces) {
        const RelicGroupData* row = RefRelicGroupList::Instance().Get(group);
        if (!row) continue;
        if (count >= 4)
            passives.push_back(std::to_string(row->PassiveId2));
        else if (count >= 2)
            passives.push_back(std::to_string(row->PassiveId1));
    }
    return passives;
}

/// The relics' properties summed per id, each relic's sub-properties before its main one, in the
/// order the ids were first met.
std::vector<PropertyEntity> SumRelicProperties(const std::vector<std::unique_ptr<RelicInfo>>& relics) {
    std::vector<PropertyEntity> sums;
    // Keeps one entry per id. `RelicBuffer` assigns its fields instead of adding to them, so a
    // second entry of the same id would overwrite the first.
    auto add = [&sums](const PropertyEntity& property) {
        for (PropertyEntity& sum : sums)
            if (sum.ID == property.ID) {
                // The addition can come back empty; the sum so far then stays as it was and the
                // new property is dropped. The return follows in both cases, so no duplicate entry
                // is made.
                if (std::optional<PropertyEntity> added = sum + property) sum = *added;
                return;
            }
        sums.push_back(property);
    };
    for (const auto& relic : relics) {
        for (const PropertyEntity& property : relic->propertyEntities) add(property);
        add(relic->mainPropertyEntity());
    }
    return sums;
}

/// The stat field of a relic property: a percentage, or a fixed amount.
struct RelicStat {
    // Exactly one of the two member pointers is set in each row. `RelicBuffer` tests `share` first
    // and dereferences `fixed` without a test, so a row with neither would crash it.
    int id;
    float BufferAddition::*share;
    int BufferAddition::*fixed;
};

// Maps a property id to the field it fills. A new relic property needs a row here, otherwise its
// id is skipped without notice.
constexpr RelicStat kRelicStats[] = {
    {101, &BufferAddition::AddAttackPer, nullptr}, {102, nullptr, &BufferAddition::AddAttackFixed},
    {201, &BufferAddition::PlayerHpPer, nullptr},  {202, nullptr, &BufferAddition::PlayerHpFixed},
    {301, &BufferAddition::DefencePer, nullptr},   {302, nullptr, &BufferAddition::DefenceFixed},
    {401, &BufferAddition::CriticalPer, nullptr},  {501, &BufferAddition::CriticalDmgPer, nullptr},
    {601, &BufferAddition::Ele_FirePer, nullptr},  {701, &BufferAddition::Ele_ThunderPer, nullptr},
    {801, &BufferAddition::Ele_WaterPer, nullptr}, {901, &BufferAddition::Ele_IcePer, nullptr},
};

/// The stat record of the summed relic properties; ids without a field add nothing.
BufferAdditionPtr RelicBuffer(const std::vector<PropertyEntity>& sums) {
    auto buffer = std::make_shared<BufferAddition>();
    for (const PropertyEntity& sum : sums) {
        const auto stat = std::find_if(std::begin(kRelicStats), std::end(kRelicStats),
                                       [&](const RelicStat& row) { return row.id == sum.ID; });
        if (stat == std::end(kRelicStats)) continue;
        try {
            // Percentages are stored as fractions and fixed amounts as they are: "12" under id 101
            // sets `AddAttackPer` to 0.12, while "12" under id 102 sets `AddAttackFixed` to 12.
            if (stat->share)
                buffer.get()->*stat->share = ValueParseTool::ToFloat(sum.Value) * 0.01f;
            else
                buffer.get()->*stat->fixed = ValueParseTool::ToInt(sum.Value);
        } catch (const std::exception&) {
            // A sum that is no number adds nothing.
        }
    }
    return buffer;
}

}  // namespace

EquipComponent::EquipComponent() = default;
EquipComponent::~EquipComponent() = default;

// The pointer has to be set first because `InitPlayerData` returns at once without it. The
// component does not own the fighter, which must outlive its use here.
void EquipComponent::Init(CharacterBaseCtrl& ctrl) {
    _ctrl = &ctrl;
    InitPlayerData();
}

// Asking for an unknown slot creates an empty entry for it. The result is a reference into the
// dictionary, so writing to it changes the slot itself.
EquipComponent::WponSkillData& EquipComponent::GetWponSkillData(const std::string& key) {
    return WponSkillDic[key];
}

BufferAdditionPtr EquipComponent::SlotBuffer(const std::string& key) const {
    auto it = _slotBuffers.find(key);
    return it == _slotBuffers.end() ? nullptr : it->second;
}

// The slot map and the stat sum share one record. `ChangeEquip` later looks it up by slot to take
// exactly this contribution out of the sum.
void EquipComponent::AddSlotBuffer(const std::string& key, const EquipInfo& item) {
    BufferAdditionPtr buffer = ItemBuffer(item);
    _slotBuffers[key] = buffer;
    _ctrl->TotalAddition().AddProperty(buffer);
}

// Also serves as the test for a weapon slot: `WearItem` treats a key with a null result as armour
// or jewellery. The four keys must match those of `AddBladeOf`, since `FillWeaponSlot`
// dereferences both.
const std::string* EquipComponent::FxNameOf(const std::string& key) const {
    if (key == "Weapon_1") return &Wpon1FxName;
    if (key == SubWeaponKey()) return &Wpon2FxName;
    if (key == "Weapon_2") return &Wpon3FxName;
    if (key == "SubWeapon_2") return &Wpon4FxName;
    return nullptr;
}

std::string* EquipComponent::FxNameOf(const std::string& key) {
    // `as_const` selects the const overload; without it the call would recurse into itself.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<std::string*>(std::as_const(*this).FxNameOf(key));
}

const int* EquipComponent::AddBladeOf(const std::string& key) const {
    if (key == "Weapon_1") return &Wpon1AddBlade;
    if (key == SubWeaponKey()) return &Wpon2AddBlade;
    if (key == "Weapon_2") return &Wpon3AddBlade;
    if (key == "SubWeapon_2") return &Wpon4AddBlade;
    return nullptr;
}

// Forwards to the const lookup in the same way as `FxNameOf`, so the slot table exists once.
int* EquipComponent::AddBladeOf(const std::string& key) {
    return const_cast<int*>(std::as_const(*this).AddBladeOf(key));
}

// A slot that is not one of the four weapon slots has no counter and reports 0 blades.
int EquipComponent::AddedBlades(const std::string& slot) const {
    const int* blades = AddBladeOf(slot);
    return blades ? *blades : 0;
}

std::string EquipComponent::BladeFx(const std::string& slot) const {
    const std::string* fx = FxNameOf(slot);
    return fx ? *fx : std::string();
}

// Adds on top of what the private data and the stat sum already hold and does not reset them, so a
// second run for the same fighter would count talents, items and relics twice. Only the two lists
// `_equipSkill` and `_passiveData` start afresh.
void EquipComponent::InitPlayerData() {
    if (!_ctrl) return;
    PlayerPrivateData& pp = *_ctrl->ppData;
    const JsonPtr worn = ReadObject(GameDataManager::PlayerEquips);
    const JsonPtr owned = ReadObject(GameDataManager::PlayerEquipData);
    _equipSkill = {};
    _passiveData = {};

    const TalentGain talents = TalentGains(TalentData::Instance());
    pp.Critical += talents.critical;
    pp.CriticalDmg += talents.criticalDmg;
    _ctrl->TotalAddition().AddProperty(talents.buffer);

    // Items are worn slot by slot; a slot whose uid leads to no owned item is passed over and
    // leaves the stats alone.
    if (worn) {
        for (const std::string& key : worn->GetKeys())
            if (std::unique_ptr<EquipInfo> item = WornItem(worn, owned, key)) WearItem(key, *item);
    }

    // Hero passives come before the relic set passives in `_equipSkill`. Weapon skills are not put
    // there; `WearItem` files them by slot in `WponSkillDic`.
    for (std::string& id : UnlockedRolePassives(pp.RoleId)) _equipSkill.push_back(std::move(id));

    const std::vector<std::unique_ptr<RelicInfo>> relics = ReadWornRelics();
    for (std::string& id : RelicSetPassives(relics)) _equipSkill.push_back(std::move(id));
    engine::log::Debug("初始化监测到圣遗物个数：{}", relics.size());
    // Relic crits reach the hero through this buffer, unlike the crits of items and talents, which
    // are added to the private data.
    _ctrl->TotalAddition().AddProperty(RelicBuffer(SumRelicProperties(relics)));
}

// Applies one item in two parts: the talent-raised health and defence with the plain crits go to
// the private data, the percentage stats through `AddSlotBuffer` to the stat sum. The talent does
// not touch the percentages.
void EquipComponent::WearItem(const std::string& key, const EquipInfo& item) {
    WponSkillData& skills = GetWponSkillData(key);
    const bool weapon = FxNameOf(key) != nullptr;
    if (weapon) FillWeaponSlot(key, *item.Data, skills);
    const ItemGain gain = ScaledGain(item, TalentData::Instance().GetValue(SlotTalent(key, weapon)));
    PlayerPrivateData& pp = *_ctrl->ppData;
    pp.playerMaxHealth += gain.hp;
    pp.Defense += gain.defense;
    pp.Critical += gain.critical;
    pp.CriticalDmg += gain.criticalDmg;
    AddSlotBuffer(key, item);
}

// The key must name a weapon slot, since the results of `FxNameOf` and `AddBladeOf` are
// dereferenced unchecked; `WearItem` makes sure of it. With a `SkillId` of K1|K2|A, "Weapon_1"
// gets K1 as its knife skill, the first inner slot K2, and both get A as the active skill.
void EquipComponent::FillWeaponSlot(const std::string& key, const EquipData& row, WponSkillData& skills) {
    const std::vector<std::string> parts = Parts(row.SkillId);
    *FxNameOf(key) = row.ModeName;
    *AddBladeOf(key) = 0;
    // The first inner slot takes the inner orbit's passive; every other slot the outer one.
    skills.KnifeSkill = PartAt(parts, key == SubWeaponKey() ? 1 : 0);
    // With fewer than three parts the active skill is left as it was, not cleared.
    if (parts.size() >= 3) skills.ActiveSkill = parts[2];
}

// The list holds more than equipment skills: unlocked hero passives, relic set passives, and the
// passives or armour skills of a lent hero or item are found here too.
bool EquipComponent::IsEquipSkill(const std::string& skillId) const {
    return std::find(_equipSkill.begin(), _equipSkill.end(), skillId) != _equipSkill.end();
}

bool EquipComponent::IsWponSkill(const std::string& skillId) const {
    for (const auto& [key, data] : WponSkillDic)
        if (data.KnifeSkill == skillId) return true;
    // These ids count as weapon skills whatever is worn. `GetWponSkill` does not know the list, so
    // for one of them it gives -1 unless a slot carries the id as its knife skill.
    static constexpr std::string_view kWeaponFired[] = {"21000052", "22000052", "23000052", "24000052",
                                                        "20000066"};
    return std::find(std::begin(kWeaponFired), std::end(kWeaponFired), skillId) != std::end(kWeaponFired);
}

bool EquipComponent::IsWponSkill(const std::string& skillId, int& element) const {
    // Set before the first exit, so the caller never reads a leftover value. A result of 0 alone
    // does not mean failure; the return value tells.
    element = 0;
    if (!IsWponSkill(skillId)) return false;
    const std::shared_ptr<RuneSkillData> data =
        SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(skillId);
    // A weapon skill whose record cannot be found is reported as false, so this overload can
    // disagree with the one that takes only the id.
    if (!data) return false;
    element = static_cast<int>(data->element);
    return true;
}

// Gives 0 for a slot whose key starts with "Weapon", 1 for any other slot and -1 when no slot
// carries the skill. If several slots share the id, the first in dictionary order decides.
int EquipComponent::GetWponSkill(const std::string& skillId) const {
    for (const auto& [key, data] : WponSkillDic)
        if (data.KnifeSkill == skillId) return StartsWith(key, "Weapon") ? 0 : 1;
    return -1;
}

bool EquipComponent::CheckEffectTriggerBySkillId(int type, const std::string& skillId) const {
    // The ring number is compared directly with the trigger's `EquipType` value, so the 0 and 1 of
    // `GetWponSkill` have to stay in step with that enum.
    const int ring = GetWponSkill(skillId);
    return std::any_of(effectTriggers.begin(), effectTriggers.end(), [&](const EquipEffectTrigger& trigger) {
        return static_cast<int>(trigger.Type) == type && static_cast<int>(trigger.EquipType) == ring;
    });
}

// The same `damageRate` and `effects` are handed to one trigger after another, in list order.
// Triggers meant for death are left to `SpecialEffectOnDeath`, so no trigger takes part in both.
void EquipComponent::SpecialEffectOnDamage(int type, float& damageRate, SkillEffectList& effects) {
    const std::string heroId = _ctrl ? _ctrl->OwnerID() : std::string();
    for (EquipEffectTrigger& trigger : effectTriggers)
        if (!trigger.IsEffectiveOnDeath())
            trigger.Check(static_cast<EquipType>(type), damageRate, effects, heroId);
}

void EquipComponent::SpecialEffectOnDeath() {
    if (!_ctrl) return;
    for (EquipEffectTrigger& trigger : effectTriggers)
        if (trigger.IsEffectiveOnDeath()) trigger.Check(*_ctrl);
}

// --- Lent heroes ---------------------------------------------------------------------------

void EquipComponent::TakeRoleOff(const RoleInfo& info, bool allPassives) {
    // The counterpart of `PutRoleOn`: the fields and factors must match there, or a swap leaves a
    // remainder in the stats. Crits of a `RoleInfo` are percentages, so 50 is taken off as 0.5.
    PlayerPrivateData& pp = *_ctrl->ppData;
    pp.playerMaxHealth -= info.HP();
    pp.Attack -= info.Attack();
    pp.Defense -= info.Defence();
    pp.Critical -= info.Crit() * 0.01f;
    pp.CriticalDmg -= info.CritDamage() * 0.01f;
    // The bonus record is added here as well, not removed; the `false` is what sets this call
    // apart from the `true` in `PutRoleOn`.
    if (BufferAdditionPtr bonus = CommonFunction::GetRoleStrongBuff(info, false))
        _ctrl->TotalAddition().AddProperty(bonus);
    const std::vector<std::string> passives = Parts(info.roleData.PassiveSkill_IDs);
    const std::vector<int> unlocks = ValueParseTool::ToInts(info.roleData.PassiveSkill_UnlockImprove, '|');
    for (size_t i = 0; i < passives.size(); ++i) {
        // A passive without a threshold counts as locked. `allPassives` overrides the test, which
        // the return of a lent hero needs because `ChangeRole` grants locked passives too.
        const bool unlocked = i < unlocks.size() && info.improveLevel >= unlocks[i];
        if (!allPassives && !unlocked) continue;
        RemoveAll(_equipSkill, passives[i]);
        // The list entry goes even when the fighter has no skill component; the component is asked
        // to drop the id both as a skill and as a passive.
        if (SkillComponentBase* skills = _ctrl->SkillComponent()) {
            skills->RemoveSkill(passives[i]);
            skills->RemovePassive(passives[i]);
        }
    }
}

void EquipComponent::PutRoleOn(const RoleData& row, const RoleInfo* info, bool onlyUnlocked,
                               int improveLevel) {
    PlayerPrivateData& pp = *_ctrl->ppData;
    // Without `info` there are no figures to add: the stats, the bonus and `RoleId` stay untouched
    // and only the passives below are granted.
    if (info) {
        pp.playerMaxHealth += info->HP();
        pp.Attack += info->Attack();
        pp.Defense += info->Defence();
        pp.Critical += info->Crit() * 0.01f;
        pp.CriticalDmg += info->CritDamage() * 0.01f;
        pp.RoleId = row.Id;
        if (BufferAdditionPtr bonus = CommonFunction::GetRoleStrongBuff(*info, true))
            _ctrl->TotalAddition().AddProperty(bonus);
    }
    const std::vector<std::string> passives = Parts(row.PassiveSkill_IDs);
    const std::vector<int> unlocks = ValueParseTool::ToInts(row.PassiveSkill_UnlockImprove, '|');
    for (size_t i = 0; i < passives.size(); ++i) {
        // `improveLevel` matters only together with `onlyUnlocked`. At level 2 with thresholds 1|3
        // the first passive is granted and the second skipped.
        if (onlyUnlocked && !(i < unlocks.size() && improveLevel >= unlocks[i])) continue;
        _equipSkill.push_back(passives[i]);
        if (SkillComponentBase* skills = _ctrl->SkillComponent()) skills->AddSkill(passives[i], false);
        if (PlayerButtonEventReg* controls = PlayerButtonEventReg::instance())
            controls->AddMasterSkill(passives[i]);
    }
}

void EquipComponent::SwapModel(const std::string& modelName) {
    // Loading only adds a model: the one shown so far would stay beside it.
    if (ModelEntity* current = _ctrl->modelEntity()) current->GameObject().SetActive(false);
    _ctrl->LoadModel(modelName);
}

// Takes the present hero's stats and unlocked passives off first, then puts the lent hero on.
// `PutRoleOn` changes `RoleId`, by which the present hero is looked up, so the order cannot be
// turned round.
void EquipComponent::ChangeRole(const RoleData* data) {
    if (!data || !_ctrl) return;
    PlayerPrivateData& pp = *_ctrl->ppData;
    engine::log::Debug("before = {}", pp.playerMaxHealth);
    engine::log::Debug("before atk= {}", pp.Attack);
    engine::log::Debug("before Critical = {}", pp.Critical);
    engine::log::Debug("before CriticalDmg= {}", pp.CriticalDmg);
    const std::optional<RoleMsg> current = CommonFunction::GetRoleMsgFromID(std::to_string(CurrentRoleId()));
    if (const RoleData* own = RefRoleList::Instance().Get(pp.RoleId)) {
        RoleMsg msg = current.value_or(RoleMsg{});
        TakeRoleOff(RoleInfo(*own, msg), false);
    }
    RoleMsg lentMsg;
    lentMsg.roleID = std::to_string(data->Id);
    // The lent hero stands 30 levels above the own one: level 20 gives 50, and without a saved
    // record it is 1 + 30 = 31.
    lentMsg.Level = (current ? current->Level : 1) + 30;
    lentMsg.ImproveLevel = 1;
    const RoleInfo lent(*data, lentMsg);
    // Every passive of the lent hero, locked or not.
    PutRoleOn(*data, &lent, false, 0);
    // Sent after both halves of the swap, when `playerMaxHealth` has its final value; sent earlier
    // it would pass on a figure between the two heroes.
    _ctrl->RPC_SetMaxHealth();
    SwapModel(data->Model);
}

// The stats cancel out only if `lent` describes the hero with the same level and improve level
// that `ChangeRole` gave it.
void EquipComponent::UnwieldTrialRole(const RoleInfo* lent) {
    if (!lent || !_ctrl) return;
    // Everything that lending granted goes, whatever its unlock level.
    TakeRoleOff(*lent, true);
    const int ownId = CurrentRoleId();
    const std::optional<RoleMsg> msg = CommonFunction::GetRoleMsgFromID(std::to_string(ownId));
    const RoleData* own = RefRoleList::Instance().Get(ownId);
    if (!own) return;
    std::optional<RoleInfo> info;
    // Without a saved record `info` stays empty, so `PutRoleOn` adds no stats and grants just the
    // passives open at improve level 0.
    if (msg) info.emplace(*own, *msg);
    // Only the own hero's unlocked passives come back.
    PutRoleOn(*own, info ? &*info : nullptr, true, msg ? msg->ImproveLevel : 0);
    _ctrl->RPC_SetMaxHealth();
    SwapModel(own->Model);
}

// --- Lent items ----------------------------------------------------------------------------

void EquipComponent::AddLentValues(const EquipData& data, LentEquip& record) {
    PlayerPrivateData& pp = *_ctrl->ppData;
    // Lent items are valued at `_eventWponLvl`, not at the level of the item they stand in for.
    auto level = [&](EquipProperty property) {
        return RefEquipList::GetLevelValue(data, _eventWponLvl, property);
    };
    pp.Critical += level(EquipProperty::Critical);
    pp.CriticalDmg += level(EquipProperty::CriticalDmg);
    // The record accumulates because `ChangeEquip` calls this once per replaced slot. Two slots
    // with a critical of 0.05 each leave 0.10 here, which `UnwieldTrialEquip` takes off in one go.
    record.lentCritical += level(EquipProperty::Critical);
    record.lentCriticalDmg += level(EquipProperty::CriticalDmg);
    auto buffer = std::make_shared<BufferAddition>();
    buffer->AddAttackPer = level(EquipProperty::AtkPer);
    buffer->DefencePer = level(EquipProperty::DecPer);
    buffer->PlayerHpPer = level(EquipProperty::HpPer);
    buffer->Ele_FirePer = level(EquipProperty::EleFire);
    buffer->Ele_WaterPer = level(EquipProperty::EleWater);
    buffer->Ele_ThunderPer = level(EquipProperty::EleThunder);
    buffer->Ele_IcePer = level(EquipProperty::EleIce);
    _ctrl->TotalAddition().AddProperty(buffer);
    // Keeps the very record that went into the stat sum, so that it can be removed again later;
    // there is one per call.
    record.lentBuffers.push_back(buffer);
}

void EquipComponent::ChangeEquip(const EquipData* data) {
    if (!data || !_ctrl) return;
    PlayerPrivateData& pp = *_ctrl->ppData;
    const JsonPtr worn = ReadObject(GameDataManager::PlayerEquips);
    const JsonPtr owned = ReadObject(GameDataManager::PlayerEquipData);
    _equipSkill = {};
    const std::vector<std::string> lentParts = Parts(data->SkillId);
    auto lentPart = [&](size_t i) { return i < lentParts.size() ? lentParts[i] : std::string(); };
    LentEquip record;
    record.equipId = data->Id;
    SkillComponentBase* skills = _ctrl->SkillComponent();
    if (worn) {
        for (const std::string& key : worn->GetKeys()) {
            // The type name is compared as a prefix, so one lent item can replace several slots:
            // "Weapon" matches "Weapon_1" and "Weapon_2" alike, but not "SubWeapon_1".
            if (!StartsWith(key, data->TypeString)) continue;
            std::unique_ptr<EquipInfo> item = WornItem(worn, owned, key);
            if (!item) continue;
            LentSlot slot;
            slot.key = key;
            WponSkillData& slotSkills = GetWponSkillData(key);
            // A copy taken before `slotSkills`, a reference into the dictionary, is overwritten
            // below. `UnwieldTrialEquip` restores the slot from it.
            slot.wornSkills = slotSkills;
            const std::vector<std::string> oldParts = Parts(item->Data->SkillId);
            auto oldPart = [&](size_t i) { return i < oldParts.size() ? oldParts[i] : std::string(); };
            const bool outer = key == "Weapon_1";
            const bool inner = key == SubWeaponKey();
            // Only the first outer and the first inner slot change model name and skills. Other
            // matching slots exchange stats alone, and their `wornFxName` stays empty.
            if (outer || inner) {
                std::string* fx = FxNameOf(key);
                slot.wornFxName = *fx;
                *fx = data->ModeName;
                (outer ? Wpon1AddBlade : Wpon2AddBlade) = 0;
                // The worn knife passive is named by the old item's parts, first for the outer
                // ring and second for the inner, and leaves before the lent one is registered.
                if (skills) skills->RemovePassive(oldPart(outer ? 0 : 1));
                slotSkills.KnifeSkill = lentPart(outer ? 0 : 1);
                if (auto* normal = dynamic_cast<SkillComponent_Normal*>(skills))
                    normal->AddWponSkill(outer ? "Weapon_1" : key, slotSkills.KnifeSkill);
                if (lentParts.size() >= 3) {
                    slotSkills.ActiveSkill = lentParts[2];
                    record.activeSkill = lentParts[2];
                    if (skills) skills->AddSkill(lentParts[2], false);
                }
                // The rebuilt ring gets back the blades that running buffs added.
                for (const auto& blades : BladeBuffs(*_ctrl, outer)) blades->Refresh();
            }
            if (auto* normal = dynamic_cast<SkillComponent_Normal*>(skills)) {
                if (outer && normal->Around_Outside()) normal->Around_Outside()->ActiveFx(true);
                if (inner) {
                    if (normal->Around_Inside()) normal->Around_Inside()->ActiveFx(true);
                    if (normal->Around_Inside2) normal->Around_Inside2->ActiveFx(true);
                }
            }
            // Notes exactly the figures subtracted in the next lines, so that adding them back on
            // return cancels out. Change both places together.
            slot.worn = {item->Hp(), item->Defense(), item->Critical(), item->CriticalDmg()};
            pp.playerMaxHealth -= item->Hp();
            pp.Defense -= item->Defense();
            pp.Critical -= item->Critical();
            pp.CriticalDmg -= item->CriticalDmg();
            slot.wornBuffer = SlotBuffer(key);
            // The slot's percentage record leaves the sum and the map, but `slot.wornBuffer` keeps
            // it alive for the return.
            if (slot.wornBuffer) {
                _ctrl->TotalAddition().RemoveProperty(slot.wornBuffer, true);
                _slotBuffers.erase(key);
            }
            AddLentValues(*data, record);
            record.slots.push_back(std::move(slot));
        }
    }
    // Nothing worn matched the type, so there is nothing to take off. The lent values are still
    // added once, and armour also brings its model and all parts of its `SkillId` as skills.
    if (record.slots.empty()) {
        if (data->EquipType() == EquipType::Armor) {
            for (const std::string& id : lentParts) {
                _equipSkill.push_back(id);
                if (skills) skills->AddSkill(id, false);
            }
            SwapModel(data->ModeName);
        }
        AddLentValues(*data, record);
    }
    // Stored even without any replaced slot, because `UnwieldTrialEquip` does nothing for an item
    // that has no record.
    _lentEquips.push_back(std::move(record));
    _ctrl->RPC_SetMaxHealth();
}

void EquipComponent::UnwieldTrialEquip(const EquipData* lent) {
    if (!lent || !_ctrl) return;
    // Finds the earliest record of this item. An item lent twice therefore needs two calls, each
    // taking back one lending.
    auto it = std::find_if(_lentEquips.begin(), _lentEquips.end(),
                           [&](const LentEquip& record) { return record.equipId == lent->Id; });
    if (it == _lentEquips.end()) return;
    // Moved out before the erase, which invalidates the iterator; the rest of the method works on
    // this local record.
    LentEquip record = std::move(*it);
    _lentEquips.erase(it);
    PlayerPrivateData& pp = *_ctrl->ppData;
    // The lent values, as often as they were added.
    pp.Critical -= record.lentCritical;
    pp.CriticalDmg -= record.lentCriticalDmg;
    for (const BufferAdditionPtr& buffer : record.lentBuffers)
        _ctrl->TotalAddition().RemoveProperty(buffer, true);
    _equipSkill = {};
    SkillComponentBase* skills = _ctrl->SkillComponent();
    if (!record.activeSkill.empty() && skills) skills->RemoveSkill(record.activeSkill);
    // Every slot that lending changed gets its worn item back.
    for (LentSlot& slot : record.slots) {
        pp.playerMaxHealth += slot.worn.hp;
        pp.Defense += slot.worn.defense;
        pp.Critical += slot.worn.critical;
        pp.CriticalDmg += slot.worn.criticalDmg;
        // The same record that `ChangeEquip` took out returns to both the sum and the slot map, so
        // the slot can be lent over again.
        if (slot.wornBuffer) {
            _ctrl->TotalAddition().AddProperty(slot.wornBuffer);
            _slotBuffers[slot.key] = slot.wornBuffer;
        }
        WponSkillData& slotSkills = GetWponSkillData(slot.key);
        // An empty name means that lending did not touch this slot's model name, as for the second
        // weapon slots, so the present one is kept.
        if (std::string* fx = FxNameOf(slot.key); fx && !slot.wornFxName.empty()) *fx = slot.wornFxName;
        // Has to be worked out before `slotSkills` is overwritten below: afterwards both sides
        // would be equal, and the lent knife skill that must be removed would no longer be known.
        const bool knifeChanged = slotSkills.KnifeSkill != slot.wornSkills.KnifeSkill;
        if (knifeChanged && skills) skills->RemovePassive(slotSkills.KnifeSkill);
        slotSkills = slot.wornSkills;
        // The ring is rebuilt only if its knife skill really changed and the worn item has one;
        // otherwise the running ring and its blades are left alone.
        if (knifeChanged && !slotSkills.KnifeSkill.empty()) {
            if (auto* normal = dynamic_cast<SkillComponent_Normal*>(skills))
                normal->AddWponSkill(slot.key, slotSkills.KnifeSkill);
            // The first blade buff of the ring's kind stacks once more onto the rebuilt ring.
            const bool outer = slot.key == "Weapon_1";
            if (outer || slot.key == SubWeaponKey()) {
                const auto blades = BladeBuffs(*_ctrl, outer);
                if (!blades.empty()) blades.front()->RefreshSuperposition();
            }
        }
    }
    // Comes after all slots are restored, so the maximum health passed on already includes each
    // returned item.
    _ctrl->RPC_SetMaxHealth();
}

}  // namespace game

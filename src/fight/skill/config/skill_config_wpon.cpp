/*
 * Builds the rings of the weapon slots and supplies the values that shape them. `MakeRing` does
 * the common part: it finds the fighter, makes the ring through `NewRing`, sets the owner and
 * fills in the blades of the slot. The inner and outer classes then mark the result with its slot
 * key and orbit type. Blade counts combine the global parameters with the hero's equipment, and
 * both are read again on each call.
 */
#include "fight/skill/config/skill_config_wpon.h"

#include "config/level/global_params.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "profile/lobby/mgr_new_main.h"

namespace game::SkillTrigger {

namespace {

// Callers get a usable reference even without a lobby or before its parameters exist: a
// default-constructed set, kept for the whole run, stands in. Otherwise the reference points into
// the lobby's own data, so read it at once instead of keeping it.
const GlobalParams& GlobalValues() {
    static const GlobalParams defaults{};
    const MgrNewMain* lobby = MgrNewMain::instance();
    const GlobalParams* params = lobby ? lobby->Params() : nullptr;
    return params ? *params : defaults;
}

// The hero's equipment, read at the moment of the call whatever fighter the cast is for;
// without one there are no extra blades and no blade effects.
const FighterEquipment* Ring() {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->Equipment() : nullptr;
}

// The outer ring serves the slot of its key; any key but the second pair's is the first weapon.
std::string OuterSlot(const std::string& key) {
    if (key == SkillConfigWpon::Weapon_2 || key == SkillConfigWpon::SubWeapon_2) return key;
    return SkillConfigWpon::Weapon_1;
}

}  // namespace

int SkillConfigWpon::InitBladeCount() { return GlobalValues().InitBladeCount; }

// A derived weapon overrides this to get its own kind of ring while keeping the steps of
// `MakeRing`.
std::shared_ptr<SkillMainAround> SkillConfigWpon::NewRing() const {
    return std::make_shared<SkillMainAround>();
}

std::shared_ptr<SkillMainAround> SkillConfigWpon::MakeRing(const std::string& ownerId,
                                                           const std::string& key) {
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* ctrl = room ? room->GetGamePlayer(ownerId) : nullptr;
    if (!ctrl) return nullptr;
    auto ring = NewRing();
    ring->SetOwner(*ctrl);
    // Blade building learns its slot from `key` alone: the ring's `EquipString` is not filled yet,
    // since the derived classes set it after `MakeRing` returns.
    ring->Init(_dt ? _dt->SkillId() : _id, GetFirstSkillBase(*ctrl, key), false);
    return ring;
}

std::shared_ptr<SkillMain> SkillConfigWpon::GetSkillMain(const std::string& ownerId) {
    // Without a key, the first step comes from the `GetFirstSkillBase` that takes only the
    // fighter, and `NewRing` is not consulted.
    return MakePlainRing(ownerId);
}

std::shared_ptr<SkillMain> SkillConfigWpon::GetSkillMain(const std::string& ownerId, const std::string& key) {
    return MakeRing(ownerId, key);
}

SubSkillQueue SkillConfigWpon::GetFirstSkillBase(CharacterBaseCtrl& /*ctrl*/, const std::string& /*key*/) {
    return {};
}

void SkillConfigWpon::SaveSkill() {
    // Both registrations store under `_id`, so it has to be set before this call.
    Register();
    RegisterPassive(ConditionType::Reborn, std::make_unique<SkillTriggerCondition_NoParam>(100), true);
}

// --- Inner ring ---------------------------------------------------------------------------

std::shared_ptr<SkillMain> SkillConfigWpon_In::GetSkillMain(const std::string& ownerId,
                                                            const std::string& key) {
    auto ring = MakeRing(ownerId, key);
    // Null means that the room has no such fighter; it is passed on to the caller as it is.
    if (ring) {
        ring->EquipString = key;
        ring->AroundSkilType = AroundSkillType::WponInside;
    }
    return ring;
}

std::shared_ptr<PointerDt> SkillConfigWpon_In::GetPointer() {
    return std::make_shared<PointerDt>(PointerType::SelfArea,
                                       static_cast<float>(GlobalValues().InitBladeSpeed), 2.5f);
}

// A default record, not null: the inner ring adds neither the shove nor the slow of the outer one.
std::shared_ptr<BuffRuneData> SkillConfigWpon_In::GetBuff() { return std::make_shared<BuffRuneData>(); }

int SkillConfigWpon_In::GetBladeCount(const std::string& /*key*/) {
    const FighterEquipment* ring = Ring();
    // The key is ignored, as this ring always counts the blades of "SubWeapon_1". With 3 initial
    // and 2 added blades the result is 5; without a hero or equipment it is 3.
    return GlobalValues().InitBladeCount + (ring ? ring->AddedBlades(SubWeapon_1) : 0);
}

std::string SkillConfigWpon_In::GetWponFx(const std::string& /*key*/) {
    const FighterEquipment* ring = Ring();
    return ring ? ring->BladeFx(SubWeapon_1) : std::string();
}

float SkillConfigWpon_In::GetRadius(const std::string& /*key*/, float defDis) { return defDis; }

// --- Outer ring ---------------------------------------------------------------------------

std::shared_ptr<SkillMain> SkillConfigWpon_Out::GetSkillMain(const std::string& ownerId,
                                                             const std::string& key) {
    auto ring = MakeRing(ownerId, key);
    if (ring) {
        ring->EquipString = key;
        ring->AroundSkilType = AroundSkillType::WponOutside;
    }
    return ring;
}

std::shared_ptr<PointerDt> SkillConfigWpon_Out::GetPointer() {
    // Differs from the inner ring's pointer only in the last value, 4.5 against 2.5.
    return std::make_shared<PointerDt>(PointerType::SelfArea,
                                       static_cast<float>(GlobalValues().InitBladeSpeed), 4.5f);
}

std::shared_ptr<BuffRuneData> SkillConfigWpon_Out::GetBuff() {
    // Both effects are aimed at the fighter that was hit and have probability 100. They are made
    // anew on each call, so changing those of one buff leaves other buffs alone.
    auto shove = std::make_shared<SkillEffect>();
    shove->effectType = SkillEffectType::ForceShove;
    shove->effectValue = 0.0f;
    shove->effectInterval = -1.0f;
    shove->effectTime = 0.2f;
    shove->buffTarget = SkillEffect::BuffTargetType::Beattacker;
    shove->damageType = DamageType::Fixed;
    shove->buffProbability = 100.0f;
    shove->SuperpositionMax = 1;

    auto slow = std::make_shared<SkillEffect>();
    slow->effectType = SkillEffectType::SpeedDown;
    // The parameter is negated here, so it is given as a positive amount: 30 becomes an effect
    // value of -30.
    slow->effectValue = -GlobalValues().SpeedDownBuff;
    slow->effectInterval = 0.01f;
    slow->effectTime = 0.3f;
    slow->buffTarget = SkillEffect::BuffTargetType::Beattacker;
    slow->damageType = DamageType::Fixed;
    slow->buffProbability = 100.0f;
    slow->SuperpositionMax = 1;

    auto buff = std::make_shared<BuffRuneData>();
    buff->SetDamageBuff(SkillEffectList{shove, slow});
    return buff;
}

int SkillConfigWpon_Out::GetBladeCount(const std::string& key) {
    const FighterEquipment* ring = Ring();
    // `OuterSlot` maps the key first, so an unknown key counts the added blades of "Weapon_1"
    // instead of none.
    return GlobalValues().InitBladeCount + (ring ? ring->AddedBlades(OuterSlot(key)) : 0);
}

std::string SkillConfigWpon_Out::GetWponFx(const std::string& key) {
    const FighterEquipment* ring = Ring();
    return ring ? ring->BladeFx(OuterSlot(key)) : std::string();
}

float SkillConfigWpon_Out::GetRadius(const std::string& key, float defDis) {
    // The distance grows from "Weapon_1" over "SubWeapon_2" to "Weapon_2": a `defDis` of 4.5 gives
    // 4.5, 6 and 7.5, which keeps the three rings apart. Here an unknown key does not fall back to
    // "Weapon_1" as in `OuterSlot`; it yields 0.
    if (key == Weapon_1) return defDis;
    if (key == Weapon_2) return defDis + 3.0f;
    if (key == SubWeapon_2) return defDis + 1.5f;
    return 0.0f;
}

float SkillConfigWpon_Out::GetAngleOffset(const std::string& key) const {
    // The offsets rise in steps of 20 in the same order as the radii, so the three rings start
    // staggered, not lined up.
    if (key == Weapon_2) return 40.0f;
    if (key == SubWeapon_2) return 20.0f;
    return 0.0f;
}

}  // namespace game::SkillTrigger

/*
 * Connects a fighter's message bus to its skills and adds the hero's passives, weapon skills and
 * orbit rings. Cast requests arrive as messages, `Ready` picks an entity of the id that is not
 * cooling, and the entity is cast with the owner's id. For passives, an event goes through
 * `CheckPassive`, whose condition test leads to `SyncPassiveSkill`; that sends a message which
 * comes back to `UsePassiveSkill`. `Init` must come before use and `Clear` must run while the
 * owner still lives, because the listeners are released on the owner's bus.
 */
#include "fight/skill/component/skill_component_normal.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"

namespace game {

namespace {

// The limit has to agree with the guard in `SkillComponentBase::AddSkill`, which silently ignores
// shorter ids. "1000001" with seven characters is active, "100001" with six is passive.
bool IsActiveId(const std::string& id) { return id.size() > 6; }

}  // namespace

// --- SkillComponent_Normal_Third ----------------------------------------------------------

SkillComponent_Normal_Third::~SkillComponent_Normal_Third() { SkillComponent_Normal_Third::Clear(); }

// Takes a mixed list of ids, sorts them by length into active and passive skills, and skips empty
// ids and "0". The callbacks are kept as members because `Clear` has to hand the same ones to
// `Release`.
void SkillComponent_Normal_Third::Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) {
    _ctrl = &ctrl;
    _skills.clear();
    // Each listener calls the most derived version of its operation.
    _onUseSkill = Callback<const std::string&, SkillTargetPtr, int>::From(
        [this](const std::string& id, SkillTargetPtr target, int step) {
            UseSkill(id, std::move(target), step);
        });
    _onUsePassive = Callback<const std::string&, SkillTargetPtr>::From(
        [this](const std::string& id, SkillTargetPtr target) { UsePassiveSkill(id, std::move(target)); });
    _onUseNoCondition = Callback<const std::string&, SkillTargetPtr, int>::From(
        [this](const std::string& id, SkillTargetPtr target, int step) {
            UseSkillNoCondition(id, std::move(target), step);
        });
    // Listening starts before the ids are added: the hero's `AddPassive` may send
    // `UsePassiveSkill` right away, and that message would find no listener here if the order were
    // turned round.
    FightBus<FightMsg::UseSkill>::Listen(ctrl.Notify(), _onUseSkill);
    FightBus<FightMsg::UsePassiveSkill>::Listen(ctrl.Notify(), _onUsePassive);
    FightBus<FightMsg::UseSkillNoCondition>::Listen(ctrl.Notify(), _onUseNoCondition);
    _listening = true;
    _activeSkills.clear();
    _passiveSkills.clear();
    for (const std::string& id : skillIds) {
        if (id.empty()) continue;
        if (IsActiveId(id)) {
            SkillComponentBase::AddSkill(id, false);
        } else if (id != "0") {
            // This call is virtual, so the hero's version also fires the passive where needed and
            // keeps its ring.
            AddPassive(id);
        }
    }
}

// May run more than once, as happens when the derived destructor and then this class's destructor
// call it; the flag keeps the listeners from being released twice. The entities are cleared but
// stay in the lists, which the next `Init` empties.
void SkillComponent_Normal_Third::Clear() {
    if (_listening && _ctrl) {
        FightBus<FightMsg::UseSkill>::Release(_ctrl->Notify(), _onUseSkill);
        FightBus<FightMsg::UsePassiveSkill>::Release(_ctrl->Notify(), _onUsePassive);
        FightBus<FightMsg::UseSkillNoCondition>::Release(_ctrl->Notify(), _onUseNoCondition);
    }
    _listening = false;
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntityBase>>(_skills)) {
        if (entity) entity->Clear();
    }
}

SkillEntityBase* SkillComponent_Normal_Third::Ready(const std::string& id) {
    return GetSkillItemBySkillId(id, true);
}

// Of the cool-downs, this version itself starts only the public one and it applies no start buffs;
// the hero's override does both for active skills.
void SkillComponent_Normal_Third::UseSkill(const std::string& skillId, SkillTargetPtr skillTarget,
                                           int /*skillStep*/) {
    SkillEntityBase* entity = Ready(skillId);
    if (!entity || !_ctrl) return;
    entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
    GoToPublicCD();
}

void SkillComponent_Normal_Third::UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) {
    SkillEntityBase* entity = Ready(skillId);
    if (!entity || !_ctrl) return;
    // Both kinds are accepted, so an active skill can be cast through the passive message too. The
    // public cool-down is not started.
    if (!dynamic_cast<SkillEntity_Passive*>(entity) && !dynamic_cast<SkillEntity*>(entity)) return;
    entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
}

void SkillComponent_Normal_Third::UseSkillNoCondition(const std::string& skillId, SkillTargetPtr skillTarget,
                                                      int /*skillStep*/) {
    CastOutsideLists(skillId, std::move(skillTarget));
}

// The caller must have checked that there is an owner. The entity is set up before it enters the
// lists, so a walk over them never meets it half prepared.
std::shared_ptr<SkillEntity_Passive> SkillComponent_Normal_Third::NewPassive(const std::string& id) {
    auto entity = std::make_shared<SkillEntity_Passive>();
    entity->Init(*_ctrl, id);
    _passiveSkills.push_back(entity);
    _skills.push_back(entity);
    return entity;
}

void SkillComponent_Normal_Third::AddPassive(const std::string& subPassiveId) {
    if (subPassiveId.empty() || !_ctrl) return;
    NewPassive(subPassiveId);
}

// The entries are stamped with skill and caster in place, not copied, so the objects handed to the
// owner are the ones that the skill's data holds. The stamps of the latest cast therefore replace
// earlier ones.
void SkillComponent_Normal_Third::ApplyStartBuffs(const SkillEntityBase& entity) {
    const auto& data = entity.RuneskillData();
    if (!data || !_ctrl) return;
    SkillEffectList entries;
    for (const SkillEffectPtr& entry : data->StartBuffList()) {
        if (!entry) continue;
        entry->skillId = data->SkillId();
        entry->shoterID = _ctrl->OwnerID();
        entries.push_back(entry);
    }
    _ctrl->SkillEffectSelfCheck(entries);
}

void SkillComponent_Normal_Third::RemoveStartBuffs(const SkillEntityBase& entity) {
    const auto& data = entity.RuneskillData();
    if (!data || !_ctrl) return;
    for (const SkillEffectPtr& entry : data->StartBuffList()) {
        // A start buff is found by the skill's id, an underscore and the number of its effect
        // type: skill "1001" with type number 7 gives "1001_7".
        if (entry) _ctrl->buffManager().RemoveBuffById(data->SkillId() + "_" + TypeNumber(entry->effectType));
    }
}

// Acts on the first entity of the id, and does nothing if that one is not a passive.
void SkillComponent_Normal_Third::RemovePassive(const std::string& subPassiveId) {
    SkillEntityBase* found = GetSkillItemBySkillId(subPassiveId);
    auto* passive = dynamic_cast<SkillEntity_Passive*>(found);
    if (!passive) return;
    // Holds the entity through the stop, the clearing and the drop, since the lists may otherwise
    // give up its last owner while it is still in use.
    std::shared_ptr<SkillEntity_Passive> keep;
    for (const auto& entity : _passiveSkills) {
        if (entity.get() == passive) keep = entity;
    }
    if (const std::shared_ptr<SkillMain> main = passive->SkillMain()) main->StopSkill();
    // Its on-cast buffs go, and so do its joystick and reset listeners: a removed passive no
    // longer steers its stopped orbit.
    passive->Clear();
    DropEntity(passive);
}

void SkillComponent_Normal_Third::RemoveAllPassive() {
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntity_Passive>>(_passiveSkills)) {
        entity->CancelSkill(false);
        // Needed besides the final `clear`, because each passive also sits in `_skills`.
        DropEntity(entity.get());
    }
    _passiveSkills.clear();
}

void SkillComponent_Normal_Third::StopSkill(const std::string& skillId) {
    // The lookup ignores cool-downs on purpose of the stop: a skill that was just cast is usually
    // cooling and must still be found.
    if (auto* entity = dynamic_cast<SkillEntity*>(GetSkillItemBySkillId(skillId))) entity->StopSkill();
}

// --- SkillComponent_Normal ----------------------------------------------------------------

SkillComponent_Normal::~SkillComponent_Normal() { SkillComponent_Normal::Clear(); }

void SkillComponent_Normal::Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) {
    // The passive listeners come first, so that a passive added by the base `Init` can
    // already fire.
    _onRefreshCd = Callback<const std::string&, float>::From(
        [this](const std::string& scope, float seconds) { RefreshCd(scope, seconds); });
    _onCheckPassive = Callback<ConditionType, const PassiveItemParam&>::From(
        [this](ConditionType type, const PassiveItemParam& param) { CheckPassive(type, param); });
    _onCancelPassive = Callback<ConditionType, bool>::From(
        [this](ConditionType type, bool goToCD) { CancelPassive(type, goToCD); });
    _onCancelByBuffType = Callback<SkillEffectType, bool>::From(
        [this](SkillEffectType type, bool goToCD) { CancelPassiveByBuffType(type, goToCD); });
    FightBus<FightMsg::RefreshCd>::Listen(ctrl.Notify(), _onRefreshCd);
    FightBus<FightMsg::CheckPassive>::Listen(ctrl.Notify(), _onCheckPassive);
    FightBus<FightMsg::CancelPassive>::Listen(ctrl.Notify(), _onCancelPassive);
    FightBus<FightMsg::CancelPassiveByBuffType>::Listen(ctrl.Notify(), _onCancelByBuffType);
    _listeningHero = true;
    _ctrl = &ctrl;
    // Fills the lists, which can already fire passives, so the owner and all hero listeners have
    // to be in place by now.
    SkillComponent_Normal_Third::Init(ctrl, skillIds);
}

// The hero's listeners have a flag of their own, apart from the base's, so each level releases
// just what it registered.
void SkillComponent_Normal::Clear() {
    if (_listeningHero && _ctrl) {
        FightBus<FightMsg::RefreshCd>::Release(_ctrl->Notify(), _onRefreshCd);
        FightBus<FightMsg::CheckPassive>::Release(_ctrl->Notify(), _onCheckPassive);
        FightBus<FightMsg::CancelPassive>::Release(_ctrl->Notify(), _onCancelPassive);
        FightBus<FightMsg::CancelPassiveByBuffType>::Release(_ctrl->Notify(), _onCancelByBuffType);
    }
    _listeningHero = false;
    SkillComponent_Normal_Third::Clear();
}

void SkillComponent_Normal::SetRingsFxActive(bool active) {
    for (SkillMainAround* ring :
         {Around_Outside(), Around_Inside(), Around_Outside2.get(), Around_Inside2.get()}) {
        if (ring) ring->ActiveFx(active);
    }
}

// Unlike a passive, an active entity becomes the current skill, which `RefreshCd` later refers to,
// and gets its start buffs here.
void SkillComponent_Normal::UseSkill(const std::string& skillId, SkillTargetPtr skillTarget,
                                     int /*skillStep*/) {
    SkillEntityBase* entity = Ready(skillId);
    if (!entity || !_ctrl) return;
    const bool active = dynamic_cast<SkillEntity*>(entity) != nullptr;
    if (active) _curUseSkillId = entity->SkillId();
    // Cool-downs and buffs come before the cast, so whatever the cast sets off already meets them
    // in force.
    entity->GoToCD(false);
    GoToPublicCD();
    if (active) ApplyStartBuffs(*entity);
    entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
}

void SkillComponent_Normal::UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) {
    SkillEntityBase* entity = Ready(skillId);
    if (!entity) return;
    UsePassiveSkill(*entity, std::move(skillTarget));
}

// Casts exactly the given entity. A passive's cool-down is tested here again because
// `FireWhenOwned` comes in without going through `Ready`. An active entity is cast without
// starting a cool-down or applying start buffs here, and the public cool-down is left alone for
// both.
void SkillComponent_Normal::UsePassiveSkill(SkillEntityBase& item, SkillTargetPtr target) {
    if (!_ctrl) return;
    if (dynamic_cast<SkillEntity_Passive*>(&item)) {
        if (item.IsInCD()) return;
        item.GoToCD(false);
        ApplyStartBuffs(item);
    } else if (!dynamic_cast<SkillEntity*>(&item)) {
        return;
    }
    item.UseSkill(_ctrl->OwnerID(), std::move(target));
}

void SkillComponent_Normal::AddSkill(const std::string& skillId, bool needAI) {
    if (skillId.size() < 7) {
        AddPassive(skillId);
        return;
    }
    SkillComponentBase::AddSkill(skillId, false);
    // The entity just added is the last in the list. Without an owner nothing was added, but
    // `HandToAutoFight` then does nothing either.
    if (needAI && !_activeSkills.empty()) HandToAutoFight(_activeSkills.back());
}

void SkillComponent_Normal::HandToAutoFight(const std::shared_ptr<SkillEntity>& entity) {
    if (FighterAI* ai = _ctrl ? _ctrl->Ai() : nullptr) ai->AddSkill(*entity);
}

// Keeps the entity's main skill if it is an orbit, and does nothing otherwise. With a weapon key
// the key alone picks one of four slots, and an unknown key keeps nothing. Without a key the
// orbit's own type decides, and only the first pair of slots can be filled. A newer ring takes the
// slot over from an older one.
void SkillComponent_Normal::KeepRing(const SkillEntityBase& entity, const std::string* key) {
    auto ring = std::dynamic_pointer_cast<SkillMainAround>(entity.SkillMain());
    if (!ring) return;
    if (key) {
        if (*key == SkillTrigger::SkillConfigWpon::Weapon_1) _aroundOutside = ring;
        if (*key == SkillTrigger::SkillConfigWpon::SubWeapon_1) _aroundInside = ring;
        if (*key == SkillTrigger::SkillConfigWpon::Weapon_2) Around_Outside2 = ring;
        if (*key == SkillTrigger::SkillConfigWpon::SubWeapon_2) Around_Inside2 = ring;
        return;
    }
    if (ring->AroundSkilType == AroundSkillType::WponInside) _aroundInside = ring;
    if (ring->AroundSkilType == AroundSkillType::WponOutside) _aroundOutside = ring;
}

// Some passives must act as soon as they are owned, because the event they wait for may not come
// again. The owner must be set. Kinds other than the three handled here wait for their event.
void SkillComponent_Normal::FireWhenOwned(SkillEntity_Passive& entity, bool direct) {
    const ConditionType type = entity.ConfigItem().Type;
    if (type == ConditionType::RemainHp) {
        PassiveItemParam param;
        param.ConditionParams = std::vector<std::string>{_ctrl->OwnerID()};
        param.PlayerId = _ctrl->OwnerID();
        param.Pos = _ctrl->SelfTrans().Position() + engine::Vec3{0.0f, 1.0f, 0.0f};
        // This tests all of the owner's passives of this kind, not just the new one, so an older
        // one may fire or be cancelled as well.
        CheckPassive(ConditionType::RemainHp, param);
    } else if (type == ConditionType::Reborn || type == ConditionType::RebornOnce) {
        if (direct) {
            // Exactly this entity fires, not the first one of its id.
            auto target = std::make_shared<SkillTarget>();
            target->TargetId = _ctrl->OwnerID();
            UsePassiveSkill(entity, target);
        } else {
            PassiveItemParam param;
            param.PlayerId = _ctrl->OwnerID();
            // Goes out by id, so the first entity of that id that is not cooling answers, which
            // need not be this one.
            SyncPassiveSkill(entity, param);
        }
    }
}

void SkillComponent_Normal::AddPassive(const std::string& subPassiveId) {
    if (subPassiveId.empty() || !_ctrl) return;
    const std::shared_ptr<SkillEntity_Passive> entity = NewPassive(subPassiveId);
    FireWhenOwned(*entity, false);
    KeepRing(*entity, nullptr);
}

void SkillComponent_Normal::AddWponSkill(const std::string& key, const std::string& subPassiveId) {
    if (subPassiveId.empty() || !_ctrl) return;
    auto entity = std::make_shared<SkillEntity_Passive_Wpon>();
    // The key is set before `Init` and before the entity enters the lists, so nothing that finds
    // it there sees it without its weapon.
    entity->SetEquipString(key);
    entity->Init(*_ctrl, subPassiveId);
    _passiveSkills.push_back(entity);
    _skills.push_back(entity);
    // Two weapons may carry the same skill id. Fired by id, the second weapon's entity could be
    // passed over for the first one's, so it is fired directly.
    FireWhenOwned(*entity, true);
    KeepRing(*entity, &key);
}

// Adds to the skills already owned and clears nothing. The `ActiveSkill` field may also hold a
// short id, which then becomes an ordinary passive without a weapon key. Each of the two fields is
// skipped on its own when it is empty or "0".
void SkillComponent_Normal::InitWponSkill(CharacterBaseCtrl& ctrl, const WponSkillDictionary& wponSkillDic) {
    _ctrl = &ctrl;
    for (const auto& [key, data] : wponSkillDic) {
        if (IsActiveId(data.ActiveSkill)) {
            SkillComponentBase::AddSkill(data.ActiveSkill, false);
        } else if (!data.ActiveSkill.empty() && data.ActiveSkill != "0") {
            AddPassive(data.ActiveSkill);
        }
        if (!data.KnifeSkill.empty() && data.KnifeSkill != "0") AddWponSkill(key, data.KnifeSkill);
    }
}

void SkillComponent_Normal::CheckPassive(ConditionType type, const PassiveItemParam& param) {
    ForPassivesOf(type, param, [this, &param](SkillEntity_Passive& entity, bool holds) {
        if (holds) {
            SyncPassiveSkill(entity, param);
        } else if (entity.ConfigItem().CanCancelSkill) {
            entity.CancelSkill(false);
        }
    });
}

// Only the id and the target travel on the bus, not the entity, so `UsePassiveSkill` chooses again
// among the entities of that id and skips cooling ones.
void SkillComponent_Normal::SyncPassiveSkill(SkillEntity_Passive& entity, const PassiveItemParam& param) {
    if (!_ctrl) return;
    auto target = std::make_shared<SkillTarget>();
    target->StartPos = param.Pos;
    target->TargetId = param.PlayerId;
    FightBus<FightMsg::UsePassiveSkill>::Send(_ctrl->Notify(), entity.SkillId(), target);
}

void SkillComponent_Normal::CancelPassive(ConditionType type, bool goToCD) {
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntity_Passive>>(_passiveSkills)) {
        if (entity->ConfigItem().Type != type) continue;
        entity->CancelSkill(goToCD);
        if (type == ConditionType::RebornOnce) {
            const std::shared_ptr<SkillMain> main = entity->SkillMain();
            // A once-only passive is taken out after its cancel. This changes `_passiveSkills`,
            // which the loop survives because it walks a copy that also keeps the entity alive.
            RemovePassive(main ? main->MainSkillId() : entity->SkillId());
        }
    }
}

// Takes away the matching start buffs but does not cancel the skill itself. The cool-down starts
// once per passive, however many of its entries match.
void SkillComponent_Normal::CancelPassiveByBuffType(SkillEffectType type, bool goToCD) {
    if (!_ctrl) return;
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntity_Passive>>(_passiveSkills)) {
        const auto& data = entity->RuneskillData();
        if (!data) continue;
        bool matched = false;
        for (const SkillEffectPtr& entry : data->StartBuffList()) {
            if (!entry || entry->effectType != type) continue;
            matched = true;
            _ctrl->buffManager().RemoveBuffById(data->SkillId() + "_" + TypeNumber(entry->effectType));
        }
        if (matched && goToCD) entity->GoToCD(false);
    }
}

// Reaches active skills only, and an unknown scope does nothing. If A was cast last among A, B and
// C, "cur" refreshes A and "other" refreshes B and C.
void SkillComponent_Normal::RefreshCd(const std::string& scope, float seconds) {
    if (scope == "all") {
        for (const auto& entity : _activeSkills) entity->RefreshCd(seconds);
    } else if (scope == "cur") {
        // Finds just the first entity of the current id, while "other" leaves out all entities
        // that share it.
        if (auto* entity = dynamic_cast<SkillEntity*>(GetSkillItemBySkillId(_curUseSkillId)))
            entity->RefreshCd(seconds);
    } else if (scope == "other") {
        for (const auto& entity : _activeSkills) {
            if (entity->SkillId() != _curUseSkillId) entity->RefreshCd(seconds);
        }
    }
}

}  // namespace game

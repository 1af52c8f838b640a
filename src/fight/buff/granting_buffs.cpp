/*
 * Grants are made when a buff starts, through the owner's skill component, its orbit rings or its
 * health, and the `Finish` overrides call the matching removal before the base class ends the
 * buff. The owner is looked up again at every call, and a missing owner, component or ring is
 * skipped without an error. The blade buff also carries a radius bonus, which goes through the
 * property base, while its blades are changed directly on the rings.
 */
#include "fight/buff/granting_buffs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/main/skill_main.h"

namespace game {

namespace {

// A null component and one of another class both come out of the cast as null, so callers need a
// single check.
SkillComponent_Normal* Rings(const CharacterBaseCtrl* owner) {
    return owner ? dynamic_cast<SkillComponent_Normal*>(owner->SkillComponent()) : nullptr;
}

}  // namespace

// --- Skills and passives -------------------------------------------------------------------

void BuffAddActiveSkill::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (SkillComponentBase* skills = owner ? owner->SkillComponent() : nullptr) {
        // The flag is true for an `effectValue` of exactly 1; any other number adds the skill
        // without the AI.
        skills->AddSkill(_info->ObjStr, _info->effectValue == 1.0f);
    }
}

// Once `_isOver` is set a further call does nothing, so the skill is not removed twice. `keep`
// holds the buff alive until the function returns, even if a call inside drops the last other
// pointer to it.
void BuffAddActiveSkill::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    CharacterBaseCtrl* owner = Owner();
    if (SkillComponentBase* skills = owner ? owner->SkillComponent() : nullptr)
        skills->RemoveSkill(_info->ObjStr);
    BuffBase::Finish();
}

void BuffAddPassiveSkill::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (SkillComponentBase* skills = owner ? owner->SkillComponent() : nullptr)
        skills->AddSkill(_info->ObjStr, false);
}

void BuffAddPassiveSkill::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    CharacterBaseCtrl* owner = Owner();
    // Removing a skill passes passive ids by: a passive that the start attached stays.
    if (SkillComponentBase* skills = owner ? owner->SkillComponent() : nullptr)
        skills->RemoveSkill(_info->ObjStr);
    BuffBase::Finish();
}

// --- Blades --------------------------------------------------------------------------------

float BufferAddition::*BuffAddWeapon_1::RadiusField() const {
    // A pointer to member lets the start and the re-stack write the same field for either pair of
    // rings.
    return _inner ? &BufferAddition::KnifeRadius_2 : &BufferAddition::KnifeRadius_1;
}

SkillMainAround* BuffAddWeapon_1::Ring(bool second) const {
    SkillComponent_Normal* skills = Rings(Owner());
    if (skills == nullptr) return nullptr;
    if (_inner) return second ? skills->Around_Inside2.get() : skills->Around_Inside();
    return second ? skills->Around_Outside2.get() : skills->Around_Outside();
}

void BuffAddWeapon_1::ChangeBlades(int count) const {
    for (bool second : {false, true}) {
        SkillMainAround* ring = Ring(second);
        if (ring == nullptr) continue;
        // The sign picks the direction and the size the repeats: -2 removes two blades from each
        // ring, 0 changes nothing.
        for (int i = 0; i < std::abs(count); ++i) {
            if (count > 0) {
                ring->AddSkillBase();
            } else {
                ring->RemoveSkillBase();
            }
        }
    }
}

void BuffAddWeapon_1::StartLogic() {
    _addition = std::make_shared<BufferAddition>();
    // `_addition` is the running total and `_additionOnce` one stack's share, so they must be
    // separate objects.
    _additionOnce = std::make_shared<BufferAddition>();
    (*_addition).*RadiusField() = _buffValue * _addRadius;
    (*_additionOnce).*RadiusField() = _buffValue * _addRadius;
    // Blades use the truncated value, the radius the full one: 2.5 on the outer rings gives 2
    // blades and 0.125 radius.
    _addKnifeCount = static_cast<int>(std::trunc(_buffValue));
    ChangeBlades(_addKnifeCount);
    BuffPropertyBase::StartLogic();
}

void BuffAddWeapon_1::RefreshSuperposition() {
    if (_info->SuperpositionMax >= _curSuperpositionCount) {
        (*_additionOnce).*RadiusField() = _buffValue * _addRadius;
        ++_curSuperpositionCount;
        // The sum replaces the `_addition` pointer, so the swap is made inside the `Reregister`
        // callback.
        Reregister([this] {
            _addition = _addition + _additionOnce;
            const int step = static_cast<int>(std::trunc(_buffValue));
            _addKnifeCount += step;
            ChangeBlades(step);
        });
    }
    RefreshTime();
}

// `_addKnifeCount` is left alone, since these blades are already counted: value 2 after one
// re-stack rebuilds 4 per ring. A total of zero or below rebuilds nothing.
void BuffAddWeapon_1::Refresh() {
    if (_addKnifeCount > 0) ChangeBlades(_addKnifeCount);
}

// --- Hearts --------------------------------------------------------------------------------

void BuffAddHeartCount::StartLogic() {
    const auto keep = shared_from_this();
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner != nullptr) {
        // The heal may destroy the owner; this reference is tested before the owner is used again.
        const engine::Ref<CharacterBaseCtrl> self(owner);
        const int v = static_cast<int>(std::trunc(_buffValue));
        // Must precede the heal, which would otherwise change the health compared here. At 6 of 6
        // with value 2, the recorded maximum becomes 8 first.
        if (owner->ppData->playerMaxHealth == owner->health) owner->ppData->playerMaxHealth += v;
        owner->Base_AddBlood(v, false);
        if (self) {
            const PassiveItemParam param(std::vector<std::string>{owner->OwnerID()}, owner->OwnerID(),
                                         owner->SelfTrans().Position());
            FightBus<FightMsg::CheckPassive>::Send(owner->Notify(), ConditionType::RemainHp, param);
        }
    }
    Finish();
}

// --- Full fire power -----------------------------------------------------------------------

std::string BuffFullFirePower::PassiveId() const {
    // Fixed notation keeps an exponent out of the id. A number too long for the buffer yields an
    // empty string.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), _buffValue, std::chars_format::fixed);
    return error == std::errc{} ? std::string(text, end) : std::string();
}

void BuffFullFirePower::ShowRings(bool show) const {
    SkillComponent_Normal* skills = Rings(Owner());
    if (skills == nullptr) return;
    for (SkillMainAround* ring : {skills->Around_Outside(), skills->Around_Inside(),
                                  skills->Around_Outside2.get(), skills->Around_Inside2.get()}) {
        if (ring != nullptr) ring->ActiveFx(show);
    }
}

void BuffFullFirePower::StartLogic() {
    BuffBase::StartLogic();
    if (auto* owner = dynamic_cast<PlayerCtrl*>(Owner())) owner->RPC_SetPassiveSkillIdList(PassiveId());
    ShowRings(false);
}

void BuffFullFirePower::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    // The id is worked out again from `_buffValue`, which must therefore still be what it was at
    // the start.
    if (auto* owner = dynamic_cast<PlayerCtrl*>(Owner())) owner->RPC_RemovePassiveSkillById(PassiveId());
    ShowRings(true);
    BuffBase::Finish();
}

}  // namespace game

/*
 * Keeps a buff's stat record in its owner's running sum from start to finish. The row-driven class
 * fills the records before the base start registers them, and adds the row's state counter and
 * maximum health refresh around the base steps.
 */
#include "fight/buff/buff_property_base.h"

#include "fight/fighter/character_base_ctrl.h"

namespace game {

BufferTotalAddition* BuffPropertyBase::Total() const {
    CharacterBaseCtrl* owner = Owner();
    return owner ? &owner->TotalAddition() : nullptr;
}

void BuffPropertyBase::StartLogic() {
    BuffBase::StartLogic();
    if (BufferTotalAddition* total = Total()) total->AddProperty(_addition);
}

void BuffPropertyBase::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffBase::Finish();
    if (BufferTotalAddition* total = Total()) total->RemoveProperty(_addition, true);
}

void BuffPropertyBase::RefreshSuperposition() {
    // The test comes before the increment: with a maximum of 3, a count of 3 still passes and
    // becomes 4, and later calls renew only the time.
    if (_info->SuperpositionMax >= _curSuperpositionCount) {
        ++_curSuperpositionCount;
        // The record changes only while it is out of the sum, so what is removed matches what was
        // added.
        Reregister([this] { _addition = _addition + _additionOnce; });
    }
    RefreshTime();
}

void BuffStat::StartLogic() {
    _addition = std::make_shared<BufferAddition>();
    _additionOnce = std::make_shared<BufferAddition>();
    (*_addition).*_row.field = StartValue();
    (*_additionOnce).*_row.field = StartValue();
    if (const auto counter = Counter()) RaiseCounter(*counter, _row.refreshState);
    BuffPropertyBase::StartLogic();
    if (_row.maxHealth) {
        if (CharacterBaseCtrl* owner = Owner()) owner->RPC_SetMaxHealth();
    }
}

void BuffStat::RefreshSuperposition() {
    // Set before the base call, which adds this step into the record.
    const int before = _curSuperpositionCount;
    (*_additionOnce).*_row.field = StartValue();
    BuffPropertyBase::RefreshSuperposition();
    // At the stack limit the record has not changed, so maximum health needs no new calculation.
    if (_row.maxHealth && _curSuperpositionCount != before) {
        if (CharacterBaseCtrl* owner = Owner()) owner->RPC_SetMaxHealth();
    }
}

void BuffStat::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffPropertyBase::Finish();
    if (const auto counter = Counter()) LowerCounter(*counter, _row.refreshState);
    if (_row.maxHealth) {
        if (CharacterBaseCtrl* owner = Owner()) owner->RPC_SetMaxHealth();
    }
}

void BuffStat::RestoreCounter() {
    // No record means the start has not run yet, and that start will raise the counter itself.
    if (_isOver || !_addition) return;
    if (const auto counter = Counter()) RaiseCounter(*counter, _row.refreshState);
}

}  // namespace game

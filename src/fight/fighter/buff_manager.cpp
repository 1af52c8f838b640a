/*
 * Holds a fighter's running buffs in the order they were added, merges repeats, ticks them and
 * ends them by id, type or kind. Ending goes through the buff's own `Finish` or `Interrupt`, and
 * the base `Finish` calls back into `RemoveBuff` to leave the list. Since ticks, re-stacks and
 * ends can all change `_list` midway, the loops that call into buffs work on a copy or search
 * afresh after each call. `_length` follows the list's size and must be set wherever the list
 * changes.
 */
#include "fight/fighter/buff_manager.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

using T = SkillEffectType;

// Compares addresses only and never reads through `buff`.
bool IsListed(const std::vector<BuffPtr>& list, const BuffBase* buff) {
    return std::any_of(list.begin(), list.end(), [buff](const BuffPtr& b) { return b.get() == buff; });
}

}  // namespace

// A buff whose id is present is dropped without being started, and each listed buff with that id
// is re-stacked, not just the first. One that ignores superposition is added beside its namesakes,
// so an id can occur more than once.
void BuffManager::AddBuff(const BuffPtr& buff) {
    if (!buff) return;
    const std::vector<BuffPtr> present = _list;
    bool found = false;
    for (const BuffPtr& old : present) {
        if (old->Id() == buff->Id() && !buff->IgnoreSuperposition()) {
            old->RefreshSuperposition();
            found = true;
        }
    }
    if (found) return;
    _list.push_back(buff);
    _length = static_cast<int>(_list.size());
    // Started only once it is listed, so a buff that finishes during its own start can be taken
    // out again.
    buff->StartLogic();
}

void BuffManager::OnUpdate() {
    // Every buff listed at any moment of the pass ticks once: one that ends takes nobody's
    // turn, and one added by a tick is ticked in the same pass.
    std::unordered_set<const BuffBase*> ticked;
    // Searches from the front after each tick instead of counting an index. With A, B, C listed,
    // an A that ends in its tick leaves B, C; the search finds B, where index 1 would have skipped
    // to C.
    for (;;) {
        BuffPtr next;
        for (const BuffPtr& buff : _list) {
            if (!ticked.contains(buff.get())) {
                next = buff;
                break;
            }
        }
        if (!next) return;
        ticked.insert(next.get());
        // `next` shares ownership, so the buff outlives its own removal during the tick.
        next->UpdateLogic();
    }
}

// Gives the earliest added buff of the type. The pointer does not keep the buff alive, so don't
// store it across ticks or removals.
BuffBase* BuffManager::GetBuff(SkillEffectType buffType) const {
    for (const BuffPtr& buff : _list) {
        if (buff->Type() == buffType) return buff.get();
    }
    return nullptr;
}

std::vector<BuffPtr> BuffManager::GetBuffs(SkillEffectType buffType) const {
    std::vector<BuffPtr> found;
    for (const BuffPtr& buff : _list) {
        if (buff->Type() == buffType) found.push_back(buff);
    }
    return found;
}

bool BuffManager::HaveBuff(SkillEffectType buffType) const { return GetBuff(buffType) != nullptr; }

// Counts the first buff of the type, not a sum: two of them with 2 and 3 stacks give 2.
int BuffManager::GetBuffSuperposition(SkillEffectType buffType) const {
    const BuffBase* buff = GetBuff(buffType);
    return buff ? buff->CurSuperpositionCount() : 0;
}

// Only unlists the buff; ending it is the work of `Finish`. An unlisted buff is ignored. The list
// may hold the last pointer, so a caller that uses `buff` afterwards must own one itself.
void BuffManager::RemoveBuff(const BuffBase& buff) {
    const auto it =
        std::find_if(_list.begin(), _list.end(), [&buff](const BuffPtr& b) { return b.get() == &buff; });
    if (it == _list.end()) return;
    _list.erase(it);
    _length = static_cast<int>(_list.size());
}

// Goes through a copy, which also keeps each buff alive until the pass is over. Ending one buff
// may take others out, so each is looked up again before it is matched; buffs added meanwhile are
// not visited.
template <class Match>
void BuffManager::EndMatching(Match match, bool interrupt) {
    const std::vector<BuffPtr> present = _list;
    for (const BuffPtr& buff : present) {
        if (!IsListed(_list, buff.get()) || !match(*buff)) continue;
        if (interrupt) {
            buff->Interrupt();
        } else {
            buff->Finish();
        }
    }
}

void BuffManager::RemoveBuffById(const std::string& buffId) {
    EndMatching([&buffId](const BuffBase& b) { return b.Id() == buffId; }, false);
}

void BuffManager::RemoveBuffByType(SkillEffectType type) {
    EndMatching([type](const BuffBase& b) { return b.Type() == type; }, false);
}

void BuffManager::RemoveBuffByType(SkillEffectType type, const std::string& withoutId) {
    EndMatching([type, &withoutId](const BuffBase& b) { return b.Type() == type && b.Id() != withoutId; },
                false);
}

void BuffManager::RemoveBuffByTypes(const std::vector<SkillEffectType>& types) {
    EndMatching(
        [&types](const BuffBase& b) {
            return std::find(types.begin(), types.end(), b.Type()) != types.end();
        },
        false);
}

void BuffManager::InterruptBuffByType(SkillEffectType type) {
    EndMatching([type](const BuffBase& b) { return b.Type() == type; }, true);
}

// Uses `Interrupt`, so a debuff that overrides it ends in its early-end way, unlike in the
// `RemoveBuff...` methods.
void BuffManager::RemoveAllDebuff() {
    EndMatching([](const BuffBase& b) { return IsDeBuff(b.Type()); }, true);
}

// Without `force`, endless buffs (`effectTime` -1) stay.
void BuffManager::RemoveAllBuff(bool force) {
    EndMatching([force](const BuffBase& b) { return force || b.Info()->effectTime != -1.0f; }, false);
}

void BuffManager::RestoreEndlessCounters() {
    for (const BuffPtr& buff : std::vector<BuffPtr>(_list)) {
        if (!buff->IsOver() && buff->Info()->effectTime == -1.0f) buff->RestoreCounter();
    }
}

// Drops the buffs without calling `Finish` or `Interrupt`. They are released when `dropped` goes
// out of scope, by which time the list is already empty.
void BuffManager::Clear() {
    const std::vector<BuffPtr> dropped = std::move(_list);
    _list.clear();
    _length = 0;
}

// A type missing from this list counts as no debuff, and `RemoveAllDebuff` leaves it running.
bool BuffManager::IsDeBuff(SkillEffectType seType) {
    switch (seType) {
        case T::Dot:
        case T::Freeze:
        case T::Shove:
        case T::Silent:
        case T::Haul:
        case T::RemoveBuff:
        case T::STOP:
        case T::GroupDot:
        case T::Vacuum:
        case T::Imprison:
        case T::Stun:
        case T::SpeedDown:
        case T::WarlockShove:
        case T::BecomeChicken:
        case T::ForceShove:
        case T::PoisonDot:
        case T::PoisonSpeedDown:
        case T::Tornado:
        case T::Fear:
        case T::PoisonDot_SSS:
        case T::DecreaseDef:
            return true;
        default:
            return false;
    }
}

// Each type listed here is also a debuff in `IsDeBuff`; a new one usually needs an entry in both.
bool BuffManager::IsLimitMoveBuffWithoutChicken(SkillEffectType type) {
    switch (type) {
        case T::Freeze:
        case T::Shove:
        case T::Haul:
        case T::STOP:
        case T::Vacuum:
        case T::Imprison:
        case T::Stun:
        case T::SpeedDown:
        case T::WarlockShove:
        case T::ForceShove:
        case T::PoisonSpeedDown:
        case T::Tornado:
        case T::Fear:
            return true;
        default:
            return false;
    }
}

bool BuffManager::IsLimitMoveBuff(SkillEffectType type) {
    return type == T::BecomeChicken || IsLimitMoveBuffWithoutChicken(type);
}

// False only when a fighter would hit itself with one of the four damage-over-time types. The
// fighters are compared by address, so two null pointers count as the same one.
bool BuffManager::CanAttackSelf(SkillEffectType type, const CharacterBaseCtrl* shoter,
                                const CharacterBaseCtrl* target) {
    if (shoter != target) return true;
    return type != T::Dot && type != T::GroupDot && type != T::PoisonDot && type != T::PoisonDot_SSS;
}

}  // namespace game

/*
 * Marks a fighter with a timed state: the effect type is mapped to one of the owner's state
 * counters, which goes up at the start and down at the finish. Start and restore share one raising
 * step, but only a start also triggers the side effects on reflected skills, fighter collisions
 * and the silenced skill buttons. The finish undoes the counter and the lasting effects, then
 * hands over to the base class. `_started` and `_isOver` tell the destructor and the restore
 * whether the buff is currently running.
 */
#include "fight/buff/buff_just_timer.h"

#include <optional>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/character_base_ctrl.h"
#include "foundation/core/layer_manager.h"

namespace game {

namespace {

using T = SkillEffectType;
using S = PlayerState;

/// The counter that a timer buff of `type` raises while it runs, if any.
std::optional<PlayerState> CounterOf(SkillEffectType type) {
    switch (type) {
        case T::Invincible:
            return S::Invincible;
        case T::Invisible:
            return S::Invisible;
        case T::Reflect:
            return S::Reflect;
        case T::SuperReflect:
            return S::SuperReflect;
        case T::Silent:
            return S::Silent;
        case T::Jump:
            return S::Jump;
        case T::STOP:
            return S::STOP;
        case T::Athanasy:
            return S::Athanasy;
        case T::ImmuneDeBuff:
            return S::ImmuneDeBuff;
        case T::Vacuum:
            return S::Vacuum;
        case T::Shield:
            return S::Shield;
        case T::Honor:
            return S::Honor;
        case T::HideSkin:
            return S::HideSkin;
        case T::FastKill:
            return S::FastKill;
        case T::ImmuneLimitMoveBuff:
            return S::ImmuneLimitMoveBuff;
        case T::ImmuneLimitMoveBuffWithOutChicken:
            return S::ImmuneLimitMoveBuffWithOutChicken;
        case T::AddRoleExp:
            return S::AddRoleExp;
        case T::AddDropRate:
            return S::AddDropRate;
        default:
            return std::nullopt;
    }
}

/// Types whose counter is set to 1 and back to 0 rather than counted.
bool IsFlag(SkillEffectType type) { return type == T::Jump || type == T::Shield || type == T::Honor; }

// The engine call takes an ignore flag, hence the negation. Without a world there is nothing to
// set, which also covers a destructor that runs after the world is gone.
void SetFighterCollisions(bool on) {
    if (!engine::World::Exists()) return;
    engine::World::Current().Get<engine::PhysicsWorld>().IgnoreLayerCollision(
        LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_MONSTER, !on);
}

}  // namespace

BuffJustTimer::~BuffJustTimer() {
    // A jump dropped with its fighter (the fight unloaded mid-jump) must not leave fighters
    // passing through each other.
    if (_started && !_isOver && _info && _info->effectType == T::Jump) SetFighterCollisions(true);
}

void BuffJustTimer::SwitchOnFighterCollisions() { SetFighterCollisions(true); }

void BuffJustTimer::RaiseOwnCounter(bool start) {
    CharacterBaseCtrl* owner = Owner();
    const std::optional<PlayerState> counter = CounterOf(Type());
    if (owner == nullptr || !counter) return;
    // A flag stays at 1 however often it is raised, while a counted state needs one lowering per
    // raise.
    if (IsFlag(Type())) {
        owner->playerStateNum()[*counter] = 1;
    } else {
        owner->playerStateNum().Raise(*counter);
    }
    // A restore stops here: the effects below belong to the first start and must not be repeated.
    if (!start) return;
    if (Type() == T::SuperReflect) owner->ReflectionSkills.clear();
    if (Type() == T::Jump) SetFighterCollisions(false);
    if (Type() == T::Silent && !owner->isRobot) {
        PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance();
        if (buttons != nullptr && !buttons->inSilence) buttons->SilenceAllRuneSkill(true, "");
    }
}

void BuffJustTimer::StartLogic() {
    _started = true;
    RaiseOwnCounter(true);
    if (CharacterBaseCtrl* owner = Owner()) owner->Base_RefreshState(false);
    BuffBase::StartLogic();
}

void BuffJustTimer::RestoreCounter() {
    // Before the start there is nothing to restore, and raising here would make the later start
    // count the same buff twice.
    if (!_started || _isOver) return;
    RaiseOwnCounter(false);
    if (CharacterBaseCtrl* owner = Owner()) owner->Base_RefreshState(false);
}

void BuffJustTimer::Interrupt() {
    if (_isOver) return;
    CharacterBaseCtrl* owner = Owner();
    // These two types first send the owner's state change: Vacuum, for example, sends Normal 1 and
    // Vacuum 0. The lowering in `Finish` then stops at 0.
    if (owner != nullptr && (Type() == T::Vacuum || Type() == T::Invisible)) {
        const int counter = static_cast<int>(Type() == T::Vacuum ? S::Vacuum : S::Invisible);
        owner->Base_RPC_ChangeTargetState(owner->OwnerID(), {{static_cast<int>(S::Normal), 1}, {counter, 0}});
    }
    Finish();
}

void BuffJustTimer::Finish() {
    if (_isOver) return;
    // Holds the object alive to the end of the method, even if the base finish releases the last
    // other reference.
    const auto keep = shared_from_this();
    CharacterBaseCtrl* owner = Owner();
    const std::optional<PlayerState> counter = CounterOf(Type());
    if (owner != nullptr && counter) {
        if (IsFlag(Type())) {
            owner->playerStateNum()[*counter] = 0;
        } else {
            // Never below 0: a buff that outlived the death's reset must not leave -1.
            owner->playerStateNum().Lower(*counter);
        }
        // Tested after the lowering, so the buttons come back only when no other silence still
        // holds the owner.
        if (Type() == T::Silent && !owner->isRobot && !owner->playerStateNum().IsOn(S::Silent)) {
            PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance();
            if (buttons != nullptr && buttons->inSilence) buttons->SilenceAllRuneSkill(false, "");
        }
    }
    // Outside the owner check, because the layer setting is global and must be undone even when
    // the owner is gone.
    if (Type() == T::Jump) SetFighterCollisions(true);
    if (owner != nullptr) owner->Base_RefreshState(false);
    BuffBase::Finish();
}

}  // namespace game

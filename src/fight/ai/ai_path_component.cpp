/*
 * Adapts the engine's path follower to a fighter by overriding its update, arrival and movement
 * steps and calling the base version in each. Init has to bind the fighter first, since the speed
 * copy and the movement gate do nothing without one.
 */
#include "fight/ai/ai_path_component.h"

#include "fight/fighter/character_base_ctrl.h"
#include "foundation/timers/timer_system.h"

namespace game {

void AIPathComponent::Init(CharacterBaseCtrl& ctrl) {
    _ctrl = &ctrl;
    maxSpeed = ctrl.MoveSpeed();
    // Searching starts afresh a little after the fighter is built.
    TimerSystem::Inst().AddTimer(1000, Callback<>::Owned(*this, [this] { SetEnabled(false); }), false);
    TimerSystem::Inst().AddTimer(1100, Callback<>::Owned(*this, [this] { SetEnabled(true); }), false);
}

void AIPathComponent::SetDestination(engine::Vec3 pos, float stopDis, Callback<> callBack) {
    SetStopped(false);
    PathFollower::SetDestination({pos.x, 1.0f, pos.z});
    SearchPath();
    endReachedDistance = stopDis;
    _reachEvent = std::move(callBack);
}

void AIPathComponent::Update() {
    PathFollower::Update();
    // Copied after the base update, so a changed move speed counts from the next update on.
    if (_ctrl) maxSpeed = _ctrl->MoveSpeed();
}

void AIPathComponent::OnTargetReached() {
    PathFollower::OnTargetReached();
    if (!_reachEvent) return;
    // Copied out and cleared before the call, so a callback that sets a new destination keeps the
    // follow-up it stores.
    const Callback<> reach = _reachEvent;
    _reachEvent = {};
    reach();
}

void AIPathComponent::FinalizeMovement(engine::Vec3 nextPosition, engine::Quat nextRotation) {
    if (_ctrl && !_ctrl->CanMove()) return;
    PathFollower::FinalizeMovement(nextPosition, nextRotation);
}

}  // namespace game

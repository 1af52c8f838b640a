/*
 * Turns the stick's start, hold and release into messages on the hero's bus and into turning and
 * stepping the fighter. Start and release mirror each other: each checks the passives of its own
 * stick condition and cancels those of the other. While the stick is held, `JoyStickControlMove`
 * turns the stick vector by the camera's yaw and uses it for both heading and step. Outside
 * `MissionStart` only the release still acts, and then only on the model.
 */
#include "fight/controls/player_move_component.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "foundation/core/random_tool.h"
#include "profile/save/keys_progress.h"

namespace game {

namespace {

// Compared with squared lengths, so a stick vector counts as zero below a length of 0.00001.
constexpr float kZeroSqr = 1e-10f;

float MainCameraYaw() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->Transform().EulerAngles().y : 0.0f;
}

/// Alive and in the running part of a level.
bool Steerable(const CharacterBaseCtrl& ctrl) {
    return FightRunLink::State() == ModeState::MissionStart && !ctrl.HasDead;
}

PassiveItemParam StickParam(CharacterBaseCtrl& ctrl) {
    return PassiveItemParam(std::nullopt, ctrl.OwnerID(), ctrl.SelfTrans().Position());
}

}  // namespace

void PlayerMoveComponent::Clear() { throw std::logic_error("PlayerMoveComponent.Clear is not implemented"); }

void PlayerMoveComponent::Move(engine::Vec3, float, Callback<>) {
    throw std::logic_error("PlayerMoveComponent.Move is not implemented");
}

void PlayerMoveComponent::SmartMove(engine::Vec3) {
    throw std::logic_error("PlayerMoveComponent.SmartMove is not implemented");
}

void PlayerMoveComponent::JoyStickMoveStart() {
    if (!_ctrl || !Steerable(*_ctrl)) return;
    _joystickStop = false;
    FightNotify& bus = _ctrl->Notify();
    FightBus<FightMsg::JoystickStateChange>::Send(bus, true);
    FightBus<FightMsg::CheckPassive>::Send(bus, ConditionType::JoyStickMove, StickParam(*_ctrl));
    FightBus<FightMsg::CancelPassive>::Send(bus, ConditionType::JoyStickStop, false);
}

void PlayerMoveComponent::JoyStickMoveEnd(bool /*empty*/) {
    if (!_ctrl) return;
    // Comes before the `Steerable` check, so a release after death or outside the running level
    // still ends the move animation.
    if (ModelEntity* model = _ctrl->modelEntity()) {
        model->PlayMove(0);
        model->SetRandom(RandomTool::Range(1, 3));
    }
    if (!Steerable(*_ctrl)) return;
    _joystickStop = true;
    // Below guide level 2 the release sets the flag but stays silent on the bus, so the
    // `JoyStickMove` passives are not cancelled.
    if (GameDataManager::HandGuideLevel.Get() < 2) return;
    FightNotify& bus = _ctrl->Notify();
    FightBus<FightMsg::JoystickStateChange>::Send(bus, false);
    FightBus<FightMsg::CancelPassive>::Send(bus, ConditionType::JoyStickMove, false);
    FightBus<FightMsg::CheckPassive>::Send(bus, ConditionType::JoyStickStop, StickParam(*_ctrl));
}

void PlayerMoveComponent::JoyStickControlMove(engine::Vec2 direction) {
    if (!_ctrl || !_ctrl->CanMove() || FightRunLink::State() != ModeState::MissionStart) return;
    CharacterBaseCtrl& ctrl = *_ctrl;
    if (ModelEntity* model = ctrl.modelEntity()) model->PlayMove(1);
    const bool zero = direction.SqrMagnitude() < kZeroSqr;
    const engine::Quat yaw = engine::Quat::Euler(0, MainCameraYaw(), 0);
    // The heading is recomputed only when the stick direction changes; a zero stick has no heading
    // and keeps the old one. After `ResetLastDir` the next non-zero direction counts as a change.
    if (!zero && (direction - lastDir).SqrMagnitude() >= kZeroSqr) {
        lastDir = direction;
        ctrl.MoveRotation = yaw * engine::Quat::LookRotation({direction.x, 0, direction.y});
    }
    const bool stopped = ctrl.playerStateNum().IsOn(PlayerState::STOP);
    // Here the fighter steps along its own forward and the stick does not turn it. In the other
    // branch `STOP` blocks the step but not the turn.
    if (ctrl.canMoveButRotate) {
        if (!stopped) ctrl.Move(ctrl.MoveForward());
    } else {
        const auto* player = dynamic_cast<const PlayerCtrl*>(&ctrl);
        // Covers 5% of the remaining angle per call, whatever the frame time: a 90 degree turn
        // starts with 4.5 degrees. A hero using a skill keeps its rotation but still moves.
        if (!zero && !(player && player->UsingSkill))
            ctrl.SetSelfRotation(engine::Slerp(ctrl.SelfRotation(), ctrl.MoveRotation, 0.05f));
        // The stick vector is not normalised, so a half push hands over a vector of half the
        // length.
        if (!stopped) ctrl.Move(yaw * engine::Vec3{direction.x, 0, direction.y});
    }
    // Only lifts a slowed animator back to 1; a speed above 1 stays.
    if (ctrl.CanAttack()) {
        if (engine::Animator* animator = ctrl.Animator(); animator && animator->Speed() < 1)
            animator->SetSpeed(1);
    }
}

}  // namespace game

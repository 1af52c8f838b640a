#include "fight/ai/ai_move_component.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/capsule_collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/ai/ai_tools.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/model/model_entity.h"

namespace game {

using namespace ai_tools;

namespace {

/// A step that brings the fighter nearer its point by less than this share of its length went
/// nowhere: the walls pushed the body back off its way.
constexpr float kHeldShare = 0.1f;
/// How long a walk may go nowhere before its point counts as reached, in seconds: a body too
/// wide for the way (a gap that a thin ray or a smaller body passes) would push on for good.
constexpr float kHeldTime = 0.5f;

}  // namespace

void AIMoveComponent::Init(CharacterBaseCtrl& ctrl) {
    MoveComponent::Init(ctrl);
    _path.Clear();
}

bool AIMoveComponent::HasNavMesh() { return NavMeshOrNull() != nullptr; }

void AIMoveComponent::Move(engine::Vec3 NextPoint, float stopDis, Callback<> MoveFinish) {
    _nextPoint = NextPoint;
    _hasNextPoint = true;
    // Planning may arrive at once, before the new callback is stored: that arrival fires
    // the callback of the order before.
    GotoDestionation(NextPoint);
    _stopDis = stopDis;
    _moveFinish = MoveFinish;
    _heldTime = 0.0f;
    _lastStep = 0.0f;
    if (ModelEntity* model = _ctrl->modelEntity()) model->PlayMove(1);
}

void AIMoveComponent::GotoDestionation(engine::Vec3 pos) {
    _run = true;
    const engine::NavMesh* mesh = NavMeshOrNull();
    if (!mesh) return;
    engine::Vec3 snapped;
    if (mesh->FindNearestPoint(pos, 4.0f, snapped)) pos = snapped;
    const engine::Vec3 own = _ctrl->SelfTrans().Position();
    _path.Clear();
    mesh->CalculatePath({own.x, -0.85f, own.z}, pos, _path);
    const auto& corners = _path.corners;
    if (corners.empty() || engine::Distance(corners.front(), corners.back()) < 0.5f) {
        _ctrl->SelfTrans().SetPosition(pos);
        MoveFinish();
    }
    _index = 0;
}

void AIMoveComponent::OnUpdate() {
    CheckScreenTimeOut();
    if (_ctrl->HasDead || FightRunLink::State() == ModeState::End) return;
    if (const AIComponent* ai = _ctrl->AiComponent(); ai && ai->Pause()) return;
    const engine::Vec3 pos = _ctrl->SelfTrans().Position();
    if (HasNavMesh() || !_hasNextPoint) {
        const auto& corners = _path.corners;
        const int count = static_cast<int>(corners.size());
        if (_index >= count) return;
        const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(_ctrl->CtrlController.Get());
        const float radius = capsule ? capsule->Radius() : _ctrl->ppData->ModelRadius;
        // Corners already reached are passed in the same step: a path begins where the fighter
        // stands, and an order renewed every step would otherwise steer it there for good.
        // A corner that the body is held off counts as reached too.
        while (_index < count) {
            const engine::Vec3 corner = corners[static_cast<size_t>(_index)];
            _moveDir = engine::Vec3{corner.x, pos.y, corner.z} - pos;
            const float distance = _moveDir.Magnitude();
            if (!Arrived(distance, radius) && !HeldOff(distance)) break;
            ++_index;
            _heldTime = 0.0f;
            _lastStep = 0.0f;
        }
        if (_index >= count) {
            MoveFinish();
            return;
        }
        _lastStep = Steer(_moveDir.Normalized());
        return;
    }
    _moveDir = _nextPoint - pos;
    _moveDir.y = 0.0f;
    const float distance = _moveDir.Magnitude();
    const bool held = HeldOff(distance);
    _lastStep = Steer(_moveDir.Normalized());
    if (Arrived(distance, _ctrl->ppData->ModelRadius) || held) MoveFinish();
}

bool AIMoveComponent::HeldOff(float distance) {
    // Only a step that was taken counts: a frozen or stunned fighter is not held by a wall.
    if (_lastStep > 0.0f && _lastDistance - distance < kHeldShare * _lastStep) {
        _heldTime += Delta();
    } else {
        _heldTime = 0.0f;
    }
    _lastDistance = distance;
    _lastStep = 0.0f;
    return _heldTime >= kHeldTime;
}

bool AIMoveComponent::Arrived(float distance, float reach) const {
    // Within `reach` of the stop distance, or nearer than it already: an order to the point
    // the fighter stands on (a dash aimed at a fighter it stands over) gives no direction to
    // walk in and would otherwise never arrive.
    return distance <= _stopDis || reach > std::fabs(distance - _stopDis);
}

void AIMoveComponent::MoveFinish() {
    _hasNextPoint = false;
    _run = false;
    if (_moveFinish) {
        const Callback<> callback = _moveFinish;
        callback();
        // A callback that starts a new order leaves that order without one.
        _moveFinish = {};
    }
    if (ModelEntity* model = _ctrl->modelEntity()) model->PlayMove(0);
}

void AIMoveComponent::Stop() {
    _path.corners.clear();
    MoveFinish();
}

void AIMoveComponent::ResetLastDir() {
    throw std::logic_error("AIMoveComponent::ResetLastDir is not implemented");
}

void AIMoveComponent::SmartMove(engine::Vec3 dir) {
    // A dash or a walk that someone waits for (a skill's run, a rule's errand) ends only on
    // arrival: the rules' own steering would pull the fighter back towards the hero, and the
    // two would hold it still between them for good.
    if (_moveFinish) return;
    Steer(dir);
}

float AIMoveComponent::Steer(engine::Vec3 dir) {
    if (!_ctrl->CtrlController || !_ctrl->CanMove()) return 0.0f;
    if (_ctrl->canMoveButRotate) {
        if (dir.SqrMagnitude() > 0.0f && !(dir == _lastDirV3)) {
            _lastDirV3 = dir;
            const engine::Camera* camera = engine::Camera::Main();
            const float yaw = camera ? camera->Transform().EulerAngles().y : 0.0f;
            _ctrl->MoveRotation =
                engine::Quat::Euler(0.0f, yaw, 0.0f) * engine::Quat::LookRotation({dir.x, 0.0f, dir.y});
        }
    } else {
        if (dir.SqrMagnitude() > 0.0f) {
            _ctrl->MoveRotation = engine::Quat::LookRotation({dir.x, 0.0f, dir.z});
            dir.y = 0.0f;
        }
        if (!_ctrl->LockRotateWhenMove) {
            engine::Transform& body = _ctrl->SelfTrans();
            body.SetRotation(engine::Slerp(body.Rotation(), _ctrl->MoveRotation, 0.3f));
        }
    }
    if (_ctrl->playerStateNum()[PlayerState::STOP] != 0) return 0.0f;
    const float speed = _ctrl->MoveSpeed();
    _ctrl->Move(dir * (Delta() * speed));
    // The walk keeps pace with the ground this step covers (a direction is a unit or nothing).
    if (ModelEntity* model = _ctrl->modelEntity()) model->SetWalkSpeed(dir.Magnitude() * speed);
    return dir.Magnitude() * Delta() * speed;
}

void AIMoveComponent::CheckScreenTimeOut() {
    _checkInterval -= Delta();
    if (_checkInterval > 0.0f) return;
    // A gold rush holds the watch: its monsters stream past the screen's edges by design.
    if (FightRunLink::InGoldRushStep()) return;
    _checkInterval = 1.0f;
    if (IsOnScreen(_ctrl->SelfTrans().Position())) {
        _timeOutClock = 0.0f;
        return;
    }
    _timeOutClock += 1.0f;
    if (_ctrl->GameObject().Layer() == 19) {
        if (_timeOutClock >= 20.0f) {
            _timeOutClock = 0.0f;
            _resetPos = false;
            _ctrl->OnDeath("");
        }
        return;
    }
    if (_timeOutClock >= 4.0f && !_resetPos) {
        // Put back once where the step spawns its monsters; the clock runs on, so a fighter
        // that still stays out of sight is removed at the next limit.
        _resetPos = true;
        // A step without any spawn point answers the zero vector, which is no place to go.
        const engine::Vec3 point = FightRunLink::TakeStepSpawnPoint();
        if (point != engine::Vec3{}) _ctrl->SelfTrans().SetPosition(point);
        return;
    }
    if (_timeOutClock >= 8.0f) {
        _timeOutClock = 0.0f;
        _resetPos = false;
        _ctrl->OnDeath("");
    }
}

}  // namespace game

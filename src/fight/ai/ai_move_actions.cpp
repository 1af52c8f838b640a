/*
 * Carries out the movement side of fighter AI, where one call to an action advances it by one
 * frame. An action reads where the fighter and the hero stand, updates its own timers, and then
 * passes a heading to SmartMove or a point to Move; the fixed-path patrol writes the position
 * itself, and the path-finding chase hands its goal to another component. The straight movers
 * share one scheme of stepping ahead, bouncing off obstacles and turning back when a robot leaves
 * the screen, and subclasses replace parts of it. Walkers to a point learn of their arrival
 * through a Finish callback.
 */
#include "fight/ai/ai_move_actions.h"

#include <cmath>
#include <vector>

#include "engine/core/parse.h"
#include "engine/nav/nav_mesh.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_path_component.h"
#include "fight/ai/ai_tools.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/move_component.h"
#include "fight/model/model_entity.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_format.h"
#include "ui/framework/common/common_geometry.h"

namespace game {

using namespace ai_tools;

namespace {

// Drops the height so that headings and distances are judged on the ground plane. The result is
// not normalized again.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

engine::Vec3 Yawed(engine::Vec3 dir, float degrees) { return engine::Quat::Euler(0.0f, degrees, 0.0f) * dir; }

// May return null, so callers test it before giving an order.
MoveComponent* Mover(CharacterBaseCtrl& ctrl) { return ctrl.moveComponent(); }

engine::Vec3 Pos(const CharacterBaseCtrl& ctrl) { return ctrl.SelfTrans().Position(); }

engine::Vec3 BodyForward(const CharacterBaseCtrl& ctrl) { return ctrl.SelfTrans().Forward(); }

void SetBody(CharacterBaseCtrl& ctrl, engine::Quat rotation) { ctrl.SelfTrans().SetRotation(rotation); }

}  // namespace

// --- Idlers ---------------------------------------------------------------------------------

void AIActionExpression::Action() {
    const float now = Now();
    if (now > _cdTime) {
        Finish();
        _cdTime = now + static_cast<float>(RandomTool::Range(10, 20));
    }
}

void AIActionStand::Action() {
    // In AIMoveComponent, Stop also fires the callback of a walk still under way, so whoever waits
    // for that walk is told that it ended.
    if (MoveComponent* mover = Mover(*_ctrl)) mover->Stop();
    Finish();
}

// --- Straight movers ------------------------------------------------------------------------

void AIActionMoveForward::Action() {
    MoveForward();
    CheckWall();
}

void AIActionMoveForward::Face(engine::Vec3 dir) {
    // A direction shorter than 0.0001 on the ground, such as a purely vertical one, has no yaw to
    // look along, so the body keeps its heading.
    if (Flat(dir).SqrMagnitude() < 1e-8f) return;
    SetBody(*_ctrl, YawLook(dir));
}

void AIActionMoveForward::TryTurns() {
    const float speed = _ctrl->MoveSpeed();
    for (const float yaw : {1.0f, -90.0f}) {
        if (!Raycast(Pos(*_ctrl), Yawed(BodyForward(*_ctrl), yaw), speed, kBounceMask)) {
            // Multiplying on the left turns the body about the world's up axis, the same turn that
            // Yawed gave the ray, so the body ends up facing the way that was just found clear.
            SetBody(*_ctrl, engine::Quat::AngleAxis(yaw, engine::Vec3::Up()) * _ctrl->SelfTrans().Rotation());
            return;
        }
    }
}

// Looks one frame ahead for walkable ground but casts its ray a full second ahead: at speed 4 and
// a frame of 0.02 s it tests the spot 0.08 away and casts over 4 units. If the ray meets nothing,
// the heading stays and the step is still ordered.
void AIActionMoveForward::MoveForward() {
    const float speed = _ctrl->MoveSpeed();
    const engine::Vec3 ahead = Pos(*_ctrl) + BodyForward(*_ctrl) * (Delta() * speed);
    if (!IsWalkable(ahead)) {
        engine::Vec3 point;
        engine::Vec3 normal;
        if (Raycast(Pos(*_ctrl), BodyForward(*_ctrl), speed, kBounceMask, point, normal)) {
            const engine::Vec3 in = (point - Pos(*_ctrl)).Normalized();
            // Mirrors the course at the wall. Heading (1, 0, 0) into a wall with normal (-0.71, 0,
            // 0.71) gives (0, 0, 1), a quarter turn. The random few degrees added next vary the
            // bounce, so that a fighter does not retrace one line between two walls.
            const engine::Vec3 out = Flat(engine::Reflect(in, normal));
            Face(Yawed(out, static_cast<float>(RandomTool::Range(-10, 10))));
            // Face has turned the body by now, so this must be worked out anew from the new
            // heading; only if that way is blocked too are the fixed turns tried.
            const engine::Vec3 again = Pos(*_ctrl) + BodyForward(*_ctrl) * (Delta() * speed);
            if (!IsWalkable(again)) TryTurns();
        }
    }
    _moveDir = Flat(BodyForward(*_ctrl));
    if (MoveComponent* mover = Mover(*_ctrl)) mover->SmartMove(_moveDir);
}

// Only chooses a direction and leaves the turning to the caller, which may have a running turn to
// cancel first. It answers true just for a robot that is off screen and heading more than 90° away
// from the hero; one that is already coming back keeps its course.
bool AIActionMoveForward::WallTurn(engine::Vec3& dir, int offScreenYaw) {
    if (!_ctrl->isRobot) return false;
    CharacterBaseCtrl* hero = Hero();
    const engine::Vec3 pos = Pos(*_ctrl);
    const engine::Vec3 forward = BodyForward(*_ctrl);
    if (IsOnScreen(pos)) {
        // The bounce off the screen edges applies only while heading away from the
        // mission's start point; without a mission there is no start point to head from.
        return false;
    }
    if (!hero) return false;
    const engine::Vec3 toHero = Flat(Pos(*hero) - pos).Normalized();
    if (engine::Angle(forward, toHero) <= 90.0f) return false;
    // Aims at the hero with a random spread of up to offScreenYaw degrees to either side, 10 for
    // the plain walk and 40 for the one that tracks the hero.
    dir = Yawed(toHero, static_cast<float>(RandomTool::Range(-offScreenYaw, offScreenYaw)));
    return true;
}

void AIActionMoveForward::CheckWall() {
    engine::Vec3 dir;
    if (WallTurn(dir, 10)) Face(dir);
}

void AIActionEscape::Action() {
    MoveForward();
    CheckWall();
    const float now = Now();
    if (now >= _cdTime) {
        // Turns straight away from the hero on the first call and then every 3 seconds. In
        // between, the fighter keeps its heading apart from wall bounces and the off-screen turn.
        // The clock is renewed even when there is no hero.
        if (CharacterBaseCtrl* hero = Hero()) Face(Flat(Pos(*_ctrl) - Pos(*hero)));
        _cdTime = now + 3.0f;
    }
}

void AIActionMoveForwardAndTarget::Action() {
    // Counts down from 1, so the first turn toward the hero starts after a second of plain
    // walking.
    followTimer -= Delta();
    if (followTimer <= 0.0f) {
        followTimer = 1.0f;
        if (CharacterBaseCtrl* hero = Hero()) {
            const engine::Vec3 toHero = Flat(Pos(*hero) - Pos(*_ctrl));
            if (toHero.SqrMagnitude() > 1e-8f) {
                // Start and end are stored once per turn, so the blend below runs evenly between
                // two fixed rotations and does not follow a hero who moves during the half second.
                _fromYaw = _ctrl->SelfTrans().Rotation();
                _targetYaw = YawLook(toHero);
                _tweenTime = 0.5f;
            }
        }
    }
    if (_tweenTime > 0.0f) {
        // The half-second turn stops at any frame at which the fighter cannot attack.
        if (!_ctrl->CanAttack()) {
            StopRotateTween();
        } else {
            _tweenTime = std::max(0.0f, _tweenTime - Delta());
            // The share done grows from 0 to 1: with 0.4 s of the 0.5 s left it is 0.2, a fifth of
            // the way. This runs before MoveForward so that the step already uses the turned
            // heading.
            SetBody(*_ctrl, engine::Slerp(_fromYaw, _targetYaw, 1.0f - _tweenTime / 0.5f));
        }
    }
    MoveForward();
    CheckWall();
}

void AIActionMoveForwardAndTarget::CheckWall() {
    engine::Vec3 dir;
    if (!WallTurn(dir, 40)) return;
    // The running turn has to end first, or its next frame would overwrite the heading set here
    // with one blended from the stored rotations.
    StopRotateTween();
    Face(dir);
}

// Snaps to the hero in one frame and tries the fixed turns only if the next step that way is
// blocked. Without a hero the heading stays as it is.
void AIActionMoveForward_TurnToTarget::TurnToTarget() {
    CharacterBaseCtrl* hero = Hero();
    if (!hero) return;
    const engine::Vec3 to = Flat(Pos(*hero) - Pos(*_ctrl));
    if (to.SqrMagnitude() > 1e-8f) Face(to);
    const engine::Vec3 ahead = Pos(*_ctrl) + BodyForward(*_ctrl) * (Delta() * _ctrl->MoveSpeed());
    if (!IsWalkable(ahead)) TryTurns();
}

void AIActionMoveForward_TurnToTarget::MoveForward() {
    const engine::Vec3 ahead = Pos(*_ctrl) + BodyForward(*_ctrl) * (Delta() * _ctrl->MoveSpeed());
    // The turn comes before the direction is read, so the fighter walks along its new heading in
    // this same frame.
    if (!IsWalkable(ahead)) TurnToTarget();
    _moveDir = Flat(BodyForward(*_ctrl));
    if (MoveComponent* mover = Mover(*_ctrl)) mover->SmartMove(_moveDir);
}

// Unlike the base check, this one turns an off-screen robot to the hero on every call, whatever
// its heading and without random spread.
void AIActionMoveForward_TurnToTarget::CheckWall() {
    if (!_ctrl->isRobot) return;
    if (!IsOnScreen(Pos(*_ctrl))) TurnToTarget();
}

// --- Chasers --------------------------------------------------------------------------------

AIActionFollow::AIActionFollow(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {
    // The probe also listens to the controller's hits, which nothing raises.
    ctrl.OnControllerHitEvent.push_back(Callback<>::Bind<&AIActionFollow::Probe>(*this));
}

// Looks for a wall between the fighter and the hero about every 0.3 s and chooses a sidestep. The
// ray reaches 2.5 model radii, so a radius of 0.4 looks 1 unit ahead, and it starts at the effect
// transform when there is one.
void AIActionFollow::Probe() {
    CharacterBaseCtrl* hero = Hero();
    if (!hero) return;
    _raycastTime += Delta();
    if (_raycastTime <= 0.3f) return;
    const engine::Vec3 d = (Pos(*hero) - Pos(*_ctrl)).Normalized();
    engine::Transform* fx = _ctrl->TranFx();
    const engine::Vec3 from = fx ? fx->Position() : Pos(*_ctrl);
    const float length = _ctrl->ppData->ModelRadius * 2.5f;
    if (Raycast(from, d, length, kWallProbeMask)) {
        // Takes the first clear side, +90° before -90°. If both are blocked, the flag and the
        // direction stay as they were, so the fighter keeps its former course until the next
        // probe.
        for (const float yaw : {90.0f, -90.0f}) {
            const engine::Vec3 side = Yawed(d, yaw);
            if (!Raycast(from, side, length, kWallProbeMask)) {
                _moveDir = side;
                _avoiding = true;
                break;
            }
        }
    } else {
        _avoiding = false;
    }
    _raycastTime = Delta();
}

void AIActionFollow::Action() {
    Probe();
    // During a sidestep the direction chosen by the probe stands; aiming at the hero again here
    // would steer the fighter back into the wall.
    if (!_avoiding) {
        CharacterBaseCtrl* hero = Hero();
        if (!hero || hero->HasDead) return;
        _moveDir = Flat((Pos(*hero) - Pos(*_ctrl)).Normalized());
        if (ModelEntity* model = _ctrl->modelEntity()) model->PlayMove(1);
    }
    if (MoveComponent* mover = Mover(*_ctrl)) mover->SmartMove(_moveDir);
}

// --- Patrol ---------------------------------------------------------------------------------

namespace {

// Squared distance on the ground plane, so limits compared with it are squared too: 0.3 means
// about 0.55 units and 80 about 8.9.
float FlatSqr(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void AIActionFixedPath::Advance() {
    const std::vector<engine::Vec3> points = FightRunLink::FixedPoints();
    // Besides having no target to offer, an empty list would make the modulo below divide by zero.
    // With a single point the index stays 0.
    if (points.empty()) return;
    _index = (_index + 1) % static_cast<int>(points.size());
    _target = points[static_cast<size_t>(_index)];
}

void AIActionFixedPath::Action() {
    const std::vector<engine::Vec3> points = FightRunLink::FixedPoints();
    if (points.empty()) return;
    if (!_hasTarget) {
        _target = points[0];
        _hasTarget = true;
    }
    const engine::Vec3 d = Flat(_target - Pos(*_ctrl)).Normalized();
    _moveDir = d;
    // Standing exactly on the target gives a zero direction, which has no rotation to look along,
    // so the last one is kept.
    if (d.SqrMagnitude() > 1e-8f) {
        _ctrl->MoveRotation = engine::Quat::LookRotation(d);
        SetBody(*_ctrl, _ctrl->MoveRotation);
    }
    _ctrl->SelfTrans().SetPosition(Pos(*_ctrl) + _ctrl->MoveForward() * (Delta() * _ctrl->MoveSpeed()));
    if (FlatSqr(Pos(*_ctrl), _target) < 0.3f) {
        Advance();
        // The index has just wrapped from the last point to the first. A route whose ends lie
        // close is walked as a loop: 8 units apart gives 64, and the fighter walks back. At 10
        // units, 100 exceeds 80, so it is set down on the first point at its own height and sent
        // on to the second.
        if (_index == 0 && FlatSqr(Pos(*_ctrl), points[0]) > 80.0f) {
            const engine::Vec3 p = Pos(*_ctrl);
            _ctrl->SelfTrans().SetPosition({points[0].x, p.y, points[0].z});
            Advance();
        }
    }
}

void AIActionFixedPath::SearchClosedPoint() {
    const std::vector<engine::Vec3> points = FightRunLink::FixedPoints();
    if (points.empty()) return;
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if ((points[i] - Pos(*_ctrl)).SqrMagnitude() < (points[best] - Pos(*_ctrl)).SqrMagnitude()) best = i;
    }
    _index = static_cast<int>(best);
    _target = points[best];
    _hasTarget = true;
    if (best == points.size() - 1) _isPositiveSequence = false;
    if (best == 0) _isPositiveSequence = true;
}

// --- Walkers to a point ---------------------------------------------------------------------

AIActionGoToPos::AIActionGoToPos(CharacterBaseCtrl& ctrl, const std::string& param)
    : AIActionBase(ctrl, param) {
    const auto parts = CommonFunction::ParseString(param);
    const auto values = ValueParseTool::ToStrs(parts.empty() ? std::string() : parts[0], ',');
    // Fewer than three values fail as a value that is not a number.
    auto at = [&](size_t i) { return engine::Parse<float>(i < values.size() ? values[i] : std::string()); };
    _destination = {at(0), at(1), at(2)};
}

void AIActionGoToPos::Action() {
    if (_hasGo) return;
    const engine::NavMesh* mesh = NavMeshOrNull();
    engine::Vec3 point;
    // Without a mesh, or with no mesh point within 5 units, nothing is latched and the next call
    // tries again. Once the order is given, later calls do nothing and only the arrival callback
    // finishes the action.
    if (!mesh || !mesh->FindNearestPoint(_destination, 5.0f, point)) return;
    _hasGo = true;
    if (MoveComponent* mover = Mover(*_ctrl))
        mover->Move(point, 0.5f, Callback<>::Bind<&AIActionGoToPos::Finish>(*this));
}

void AIActionGoToPos::Finish() {
    _state = AiLogicState::Finished;
    // The lava guide's step hook belongs to the guide scene, which this fight does not load.
}

void AIActionMoveToTargetPosition::Action() {
    const engine::Vec3 pos = Pos(*_ctrl);
    // Less than about 0.03 units of movement since the last order counts as standing still. When
    // more than a second of this has added up, the goal is dropped and the hero's present position
    // is taken instead; otherwise the goal stays where the hero was when it was chosen.
    if ((pos - _oldPos).SqrMagnitude() < 0.001f) {
        _time += Delta();
        if (_time > 1.0f) {
            _haveDestination = false;
            _time = 0.0f;
        }
    }
    if (!_haveDestination) {
        CharacterBaseCtrl* hero = Hero();
        if (!hero) return;
        _destination = Pos(*hero);
        _haveDestination = true;
    }
    if (FlatSqr(pos, _destination) <= 1.0f) {
        Finish();
        return;
    }
    if (MoveComponent* mover = Mover(*_ctrl)) {
        mover->Move(_destination, 1.0f, Callback<>::Bind<&AIActionMoveToTargetPosition::Finish>(*this));
    }
    _oldPos = Pos(*_ctrl);
}

AIActionSaunter::AIActionSaunter(CharacterBaseCtrl& ctrl, const std::string& param)
    : AIActionBase(ctrl, param) {
    const auto parts = CommonFunction::ParseString(param);
    _radius = engine::Parse<float>(parts.empty() ? std::string() : parts[0]);
}

engine::Vec3 AIActionSaunter::PickPoint() {
    const engine::Vec3 u = engine::World::Current().Random().InsideUnitSphere();
    const engine::Vec3 pos = Pos(*_ctrl);
    engine::Vec3 point;
    if (const engine::NavMesh* mesh = NavMeshOrNull()) {
        if (!mesh->FindNearestPoint(pos + engine::Vec3{u.x * _radius, 0.0f, u.z * _radius}, _radius, point)) {
            point = {};
        }
    } else {
        engine::Vec3 hit;
        engine::Vec3 normal;
        // Without a mesh, a ray decides. From the origin with radius 5 and u.x = 0.6, a clear way
        // gives a point 3 units out; a wall hit at 2.5 gives 2.5 - 1.2 = 1.3, short of the wall.
        if (Raycast(pos, {u.x, 0.0f, u.z}, _radius, kWanderMask, hit, normal)) {
            point = hit - engine::Vec3{u.x, 0.0f, u.z} * 2.0f;
        } else {
            point = pos + engine::Vec3{u.x, 0.0f, u.z} * _radius;
        }
    }
    return CommonFunction::WorldPositionLimitedToScreen(point);
}

void AIActionSaunter::Action() {
    const float now = Now();
    if (now <= _time) return;
    const engine::Vec3 point = PickPoint();
    if (MoveComponent* mover = Mover(*_ctrl))
        mover->Move(point, 0.5f, Callback<>::Bind<&AIActionSaunter::Finish>(*this));
    // Must follow the Move call: an order can fire the previous order's callback at once, and
    // Finish zeroes this clock. On a normal arrival that zero lets the next call pick a new point
    // immediately, so the 2 to 4 seconds only limit a walk that has not arrived.
    _time = now + RandomTool::Range(2.0f, 4.0f);
    _gotoNextPoint = false;
}

// --- Path-finding chase ---------------------------------------------------------------------

void AIActionPathFollow::Action() {
    _time += Delta();
    if (_time < 0.5f) return;
    // Reset before the checks, so a missing hero or path component also waits half a second for
    // the next try.
    _time = 0.0f;
    CharacterBaseCtrl* hero = Hero();
    AIPathComponent* path = _ctrl->GameObject().GetComponent<AIPathComponent>();
    if (!hero || !path) return;
    path->SetDestination(Pos(*hero), _ctrl->ppData->ModelRadius, {});
}

AIActionPathFollowAndKillSelf::AIActionPathFollowAndKillSelf(CharacterBaseCtrl& ctrl,
                                                             const std::string& param)
    : AIActionPathFollow(ctrl, param), killDis(engine::Parse<float>(param)) {}

void AIActionPathFollowAndKillSelf::Action() {
    if (CharacterBaseCtrl* hero = Hero()) {
        if (engine::Distance(Pos(*hero), Pos(*_ctrl)) < killDis) {
            const std::string shooter = hero->OwnerID();
            _ctrl->OnDamage(9999999, shooter, {}, 0, nullptr, 0.0f);
            // Read after the damage because the hit may not kill; a fighter still alive goes on
            // chasing and strikes itself again on the next call within range.
            if (_ctrl->HasDead) return;
        }
    }
    AIActionPathFollow::Action();
}

}  // namespace game

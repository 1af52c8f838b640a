#pragma once
/// The AI actions that move or turn a fighter, or only idle. They drive the fighter's
/// movement component (`Move` to a point, `SmartMove` one frame along a direction, `Stop`),
/// turn its body directly, or steer a path-finding fighter's path follower. The hero is the
/// target of every action that chases or flees.
#include <string>

#include "engine/core/math.h"
#include "fight/ai/ai_action_base.h"

namespace game {

class AIActionExpression : public AIActionBase {
public:
    explicit AIActionExpression(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {}
    void Action() override;
    void Finish() override { _state = AiLogicState::Finished; }

private:
    float _cdTime = 0.0f;
};

class AIActionStand : public AIActionBase {
public:
    explicit AIActionStand(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {}
    void Action() override;
    void Finish() override { _state = AiLogicState::Finished; }
};

/// Finished from birth.
class AIActionNone : public AIActionBase {
public:
    explicit AIActionNone(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {
        _state = AiLogicState::Finished;
    }
    void Action() override {}
    void Finish() override { _state = AiLogicState::Finished; }
};

/// Declared; no action kind makes it.
class AIActionMoveDown : public AIActionBase {
public:
    explicit AIActionMoveDown(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {}
    void Action() override { _move = true; }
    void Finish() override { _state = AiLogicState::Finished; }

private:
    bool _move = false;
};

/// Walks ahead, bouncing off what blocks the grid node ahead; robots are kept on screen.
class AIActionMoveForward : public AIActionBase {
public:
    AIActionMoveForward(CharacterBaseCtrl& ctrl, engine::Vec3 moveDir)
        : AIActionBase(ctrl, ""), _moveDir(moveDir) {}
    void Action() override;
    void Finish() override {}
    virtual void MoveForward();
    virtual void CheckWall();

protected:
    /// Turns the body by 1°, else by −90°, whichever ray is clear first; else keeps it.
    void TryTurns();
    /// The direction that `CheckWall` chose, or false to keep the course.
    bool WallTurn(engine::Vec3& dir, int offScreenYaw);
    void Face(engine::Vec3 dir);

    engine::Vec3 _moveDir;
};

class AIActionEscape : public AIActionMoveForward {
public:
    explicit AIActionEscape(CharacterBaseCtrl& ctrl) : AIActionMoveForward(ctrl, {}) {}
    void Action() override;
    void Finish() override { _state = AiLogicState::Finished; }

private:
    float _cdTime = 0.0f;
};

/// Walks ahead and turns toward the hero each second over half a second.
class AIActionMoveForwardAndTarget : public AIActionMoveForward {
public:
    explicit AIActionMoveForwardAndTarget(CharacterBaseCtrl& ctrl) : AIActionMoveForward(ctrl, {}) {}
    void Action() override;
    void CheckWall() override;
    void StopRotateTween() { _tweenTime = 0.0f; }

private:
    float followTimer = 1.0f;
    engine::Quat _fromYaw;
    engine::Quat _targetYaw;
    /// Seconds left of the running turn; 0 when none runs.
    float _tweenTime = 0.0f;
};

class AIActionMoveForward_TurnToTarget : public AIActionMoveForward {
public:
    explicit AIActionMoveForward_TurnToTarget(CharacterBaseCtrl& ctrl) : AIActionMoveForward(ctrl, {}) {}
    void MoveForward() override;
    void CheckWall() override;
    void TurnToTarget();
};

/// Chases the hero, sidestepping what the probe meets.
class AIActionFollow : public AIActionBase {
public:
    explicit AIActionFollow(CharacterBaseCtrl& ctrl);
    void Action() override;
    void Finish() override {}

private:
    void Probe();

    engine::Vec3 _moveDir;
    bool _avoiding = false;
    float _raycastTime = 0.0f;
};

/// Patrols the mission's fixed points.
class AIActionFixedPath : public AIActionBase {
public:
    explicit AIActionFixedPath(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {}
    void Action() override;
    void Finish() override {}
    void SearchClosedPoint();

private:
    void Advance();

    bool _hasTarget = false;
    engine::Vec3 _target;
    int _index = 0;
    bool _isPositiveSequence = true;
    engine::Vec3 _moveDir;
    float _vectorLength = 0.0f;
};

class AIActionGoToPos : public AIActionBase {
public:
    AIActionGoToPos(CharacterBaseCtrl& ctrl, const std::string& param);
    void Action() override;
    void Finish() override;

private:
    engine::Vec3 _destination;
    bool _hasGo = false;
};

class AIActionMoveToTargetPosition : public AIActionBase {
public:
    explicit AIActionMoveToTargetPosition(CharacterBaseCtrl& ctrl) : AIActionBase(ctrl, "") {}
    void Action() override;
    void Finish() override {
        _haveDestination = false;
        _state = AiLogicState::Finished;
    }

private:
    engine::Vec3 _destination;
    bool _haveDestination = false;
    float _time = 0.0f;
    engine::Vec3 _oldPos;
};

class AIActionSaunter : public AIActionBase {
public:
    AIActionSaunter(CharacterBaseCtrl& ctrl, const std::string& param);
    void Action() override;
    void Finish() override {
        _time = 0.0f;
        _gotoNextPoint = true;
    }

private:
    engine::Vec3 PickPoint();

    float _radius = 0.0f;
    float _time = 0.0f;
    bool _gotoNextPoint = true;
};

class AIActionPathFollow : public AIActionBase {
public:
    AIActionPathFollow(CharacterBaseCtrl& ctrl, const std::string& param) : AIActionBase(ctrl, param) {}
    void Action() override;
    void Finish() override {}

protected:
    float _time = 0.0f;
};

class AIActionPathFollowAndKillSelf : public AIActionPathFollow {
public:
    AIActionPathFollowAndKillSelf(CharacterBaseCtrl& ctrl, const std::string& param);
    void Action() override;

private:
    float killDis = 0.0f;
};

}  // namespace game

#pragma once
/// The movement components of fighters: the abstract base of every fighter's movement (the
/// hero's stick-driven movement and the monsters' path following both derive from it), and
/// the interfaces through which paths and the stick reach a movement component.
#include "engine/core/math.h"
#include "fight/fighter/i_component.h"
#include "foundation/events/callback.h"

namespace game {

class CharacterBaseCtrl;

/// What a path follower offers: step, drop what is held, walk to a point.
class IMove {
public:
    virtual ~IMove() = default;
    virtual void OnUpdate() = 0;
    virtual void Clear() = 0;
    /// Walks toward `NextPoint` and calls `MoveFinish` once within `stopDis` of it.
    virtual void Move(engine::Vec3 NextPoint, float stopDis, Callback<> MoveFinish) = 0;
};

/// What the movement stick tells the hero's movement.
class IJoyStickMove {
public:
    virtual ~IJoyStickMove() = default;
    virtual void JoyStickMoveStart() = 0;
    virtual void JoyStickMoveEnd(bool empty) = 0;
    virtual void JoyStickControlMove(engine::Vec2 direction) = 0;
};

class MoveComponent : public IComponent, public IMove {
public:
    void OnUpdate() override = 0;
    void Clear() override = 0;
    void Move(engine::Vec3 NextPoint, float stopDis, Callback<> MoveFinish) override = 0;
    /// Stores the owning fighter.
    virtual void Init(CharacterBaseCtrl& ctrl) { _ctrl = &ctrl; }
    virtual void SmartMove(engine::Vec3 lookAtV3) = 0;
    virtual void Stop() = 0;
    virtual void ResetLastDir() = 0;

    CharacterBaseCtrl* ctrl() const { return _ctrl; }

protected:
    /// The owning fighter; the fighter owns this component and outlives it.
    CharacterBaseCtrl* _ctrl = nullptr;
};

}  // namespace game

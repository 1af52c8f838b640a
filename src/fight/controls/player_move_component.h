#pragma once
/// The hero's movement: hears the movement stick, announces stick start and stop on the
/// hero's bus (the orbiting weapons and several passives react to them), and turns and moves
/// the hero along the stick, relative to the main camera's yaw.
#include "fight/fighter/move_component.h"

namespace game {

class PlayerMoveComponent final : public MoveComponent, public IJoyStickMove {
public:
    void OnUpdate() override {}
    /// Not supported for the hero.
    void Clear() override;
    /// Not supported for the hero.
    void Move(engine::Vec3 NextPoint, float stopDis, Callback<> MoveFinish) override;
    /// Not supported for the hero.
    void SmartMove(engine::Vec3 lookAtV3) override;
    void Stop() override {}
    void ResetLastDir() override { lastDir = engine::Vec2::Zero(); }

    void JoyStickMoveStart() override;
    void JoyStickMoveEnd(bool empty) override;
    void JoyStickControlMove(engine::Vec2 direction) override;

    bool JoystickStop() const { return _joystickStop; }
    void SetJoystickStop(bool stop) { _joystickStop = stop; }

    /// The last stick direction that turned the hero.
    engine::Vec2 lastDir;

private:
    bool _joystickStop = false;
};

}  // namespace game

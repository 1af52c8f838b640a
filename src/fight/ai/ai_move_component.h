#pragma once
/// How every fighter other than the hero moves: to a point with a stop distance and an
/// arrival callback (along a navigation path when the level has a mesh, else straight), one
/// frame along a direction, or not at all. It also watches how long its fighter stays off
/// screen, puts it back once and at last removes it.
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"
#include "fight/fighter/move_component.h"

namespace game {

class AIMoveComponent : public MoveComponent {
public:
    void Init(CharacterBaseCtrl& ctrl) override;
    void Clear() override {}
    void Move(engine::Vec3 NextPoint, float stopDis, Callback<> MoveFinish) override;
    void OnUpdate() override;
    /// A step along `lookAtV3` as the AI's movers ask for it; none while an order that someone
    /// waits for is under way, which keeps its own course.
    void SmartMove(engine::Vec3 dir) override;
    /// Ends the current order, firing its callback.
    void Stop() override;
    /// Not offered on an AI fighter: throws.
    void ResetLastDir() override;

    void GotoDestionation(engine::Vec3 pos);
    /// Arrival: runs the stored callback once.
    void MoveFinish();
    void CheckScreenTimeOut();
    /// Whether the loaded level has a navigation mesh; asked anew on each call.
    static bool HasNavMesh();

    bool HasNextPoint() const { return _hasNextPoint; }
    int TimeOutClock() const { return static_cast<int>(_timeOutClock); }

private:
    // A step along `dir`, for the order under way as for the movers; the length it moved.
    float Steer(engine::Vec3 dir);
    // Whether a fighter `distance` from the order's point (or corner) has got there.
    bool Arrived(float distance, float reach) const;
    // Whether the walk, now `distance` from the point (or corner) it walks to, has gone no
    // nearer for `kHeldTime` over the steps it took: the walls hold its body off the way.
    bool HeldOff(float distance);

    engine::Vec3 _lastDirV3;
    Callback<> _moveFinish;
    float _stopDis = 0.0f;
    engine::NavPath _path;
    int _index = 0;
    engine::Vec3 _moveDir;
    engine::Vec3 _nextPoint;
    bool _hasNextPoint = false;
    bool _run = false;
    bool _resetPos = false;
    float _timeOutClock = 0.0f;
    float _checkInterval = 1.0f;
    // The walk's last distance to its point, the length of the step taken since, and how long
    // its steps have gone nowhere.
    float _lastDistance = 0.0f;
    float _lastStep = 0.0f;
    float _heldTime = 0.0f;
};

}  // namespace game

#pragma once
/// The path follower of path-finding fighters: the engine's grid follower, whose speed
/// follows the fighter's move speed, which moves only while the fighter can move, and which
/// runs an arrival callback once.
#include "engine/nav/path_follower.h"
#include "foundation/events/callback.h"

namespace game {

class CharacterBaseCtrl;

class AIPathComponent : public engine::PathFollower {
public:
    /// Binds the fighter and its speed, and restarts the follower's searching 1.1 s later.
    void Init(CharacterBaseCtrl& ctrl);
    void SetDestination(engine::Vec3 pos, float stopDis, Callback<> callBack);

protected:
    void Update() override;
    void OnTargetReached() override;
    void FinalizeMovement(engine::Vec3 nextPosition, engine::Quat nextRotation) override;

private:
    Callback<> _reachEvent;
    CharacterBaseCtrl* _ctrl = nullptr;
};

}  // namespace game

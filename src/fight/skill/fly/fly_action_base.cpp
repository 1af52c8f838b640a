/*
 * Launches an effect at the scene's root with pitch and roll cleared, and supplies the frame time
 * by which flights scale their steps.
 */
#include "fight/skill/fly/fly_action_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {

void FlyActionBase::Start(engine::GameObject& fx) {
    engine::Transform& trans = fx.Transform();
    trans.SetParent(nullptr, true);
    trans.SetRotation(engine::Quat::Euler(0.0f, trans.EulerAngles().y, 0.0f));
}

float FlyDeltaTime() { return engine::World::Current().Time().deltaTime; }

}  // namespace game

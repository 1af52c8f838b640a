/*
 * Answers from the active scene's build index, and counts a world with no active scene as the
 * lobby.
 */
#include "profile/common/common_scene.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace game::CommonFunction {

bool InLobbyScene() {
    const engine::Scene* active = engine::World::Current().Scenes().ActiveScene();
    return !active || active->BuildIndex() == kLobbySceneIndex;
}

}  // namespace game::CommonFunction

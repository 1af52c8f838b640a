#pragma once
/// Finding a live component by type among the loaded scenes, for services that register
/// themselves on first use.
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game {

/// The first enabled component of type T on an active object, searching the loaded scenes in
/// order and then the objects kept across loads; null when there is none.
template <class T>
T* FindInScenes() {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    auto search = [](const engine::Scene& scene) -> T* {
        for (const auto& root : scene.Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            if (T* found = root->template GetComponentInChildren<T>()) {
                if (found->IsActiveAndEnabled()) return found;
            }
        }
        return nullptr;
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (T* found = search(scenes.SceneAt(i))) return found;
    }
    return search(scenes.KeptScene());
}

}  // namespace game

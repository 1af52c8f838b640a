#include "lab_world.h"

#include <fmt/format.h>

#include <mutex>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/fx_components.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/model_renderer.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/ui/ui_setup.h"
#include "screen_layout.h"

namespace lab {

void RegisterEngineComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterNavComponents();
        engine::RegisterPlatformComponents();
        engine::RegisterAudioComponents();
        engine::RegisterFxComponents();
        engine::RegisterModelComponents();
        engine::RegisterFloorComponents();
        engine::RegisterUiComponents();
        RegisterLabComponents();
    });
}

void PrepareWorld(engine::World& world, const std::filesystem::path& dataDir) {
    RegisterEngineComponents();
    engine::Resources& resources = world.Get<engine::Resources>();
    if (!dataDir.empty()) resources.SetRoot(dataDir);
    world.Scenes().SetBuilder(engine::SceneFileBuilder(resources));
    // Resources are never released, so the shared pointer need not own the controller.
    engine::AnimatorSystem::Of(world).SetControllerSource([&resources](std::string_view name) {
        if (auto model = engine::FindModelController(name)) return model;
        const auto* controller =
            resources.Load<engine::AnimatorController>(fmt::format("Animators/{}", name));
        return std::shared_ptr<const engine::AnimatorController>(std::shared_ptr<void>(), controller);
    });
}

}  // namespace lab

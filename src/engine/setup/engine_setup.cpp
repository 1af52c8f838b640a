/*
 * Readies a world for content by registering component types for the process, then wiring the
 * world's resources into its scene builder and its animators.
 */
#include "engine/setup/engine_setup.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/fx_components.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/mesh_renderer.h"
#include "engine/model/model_renderer.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/render/model_image.h"
#include "engine/ui/ui_setup.h"

namespace engine {

void RegisterEngineComponents() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so none returns with the types
    // half registered.
    std::call_once(once, [] {
        RegisterPhysicsComponents();
        RegisterAnimationComponents();
        RegisterNavComponents();
        RegisterPlatformComponents();
        RegisterAudioComponents();
        RegisterFxComponents();
        RegisterModelComponents();
        RegisterFloorComponents();
        RegisterMeshComponents();
        RegisterUiComponents();
        RegisterRenderComponents();
    });
}

void PrepareWorld(World& world, const std::filesystem::path& dataDir) {
    RegisterEngineComponents();
    Resources& resources = world.Get<Resources>();
    if (!dataDir.empty()) resources.SetRoot(dataDir);
    world.Scenes().SetBuilder(SceneFileBuilder(resources));
    // Resources are never released, so the shared pointer need not own the controller.
    AnimatorSystem::Of(world).SetControllerSource([&resources](std::string_view name) {
        // Model motions win over files: the name "Guard" loads "Animators/Guard" only when no
        // model answers to it.
        if (auto model = FindModelController(name)) return model;
        const auto* controller = resources.Load<AnimatorController>(fmt::format("Animators/{}", name));
        // Shares ownership with an empty pointer, so it carries the address but never deletes it;
        // a null controller stays null.
        return std::shared_ptr<const AnimatorController>(std::shared_ptr<void>(), controller);
    });
}

}  // namespace engine

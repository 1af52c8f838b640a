// Whirlsteel: the program. Reads the command line, opens the save and the log, and builds
// the world that the game runs in.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_path.h"

namespace {

constexpr const char* kVersion = "whirlsteel 0.1.0";

struct Options {
    std::string savePath;
    uint64_t seed = 0;
    std::string window;
    bool dev = false;
};

// The log file lives beside the save, so that a player can send both together.
void OpenLogBeside(const std::string& savePath) {
    std::filesystem::path folder = std::filesystem::path(savePath).parent_path();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!engine::log::OpenFile((folder / "whirlsteel.log").string())) {
        engine::log::Warning("cannot write the log file in {}", folder.string());
    }
}

// Every engine component that scenes and templates may name.
void RegisterEngineComponents() {
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterNavComponents();
    engine::RegisterPlatformComponents();
}

// Animators find their controllers by name under "Animators/". Resources are never released,
// so the shared pointer need not own them.
void LoadControllersFrom(engine::World& world, engine::Resources& resources) {
    engine::AnimatorSystem::Of(world).SetControllerSource([&resources](std::string_view name) {
        const auto* controller =
            resources.Load<engine::AnimatorController>(fmt::format("Animators/{}", name));
        return std::shared_ptr<const engine::AnimatorController>(std::shared_ptr<void>(), controller);
    });
}

void Tell(const engine::StoreNotice& notice) {
    if (notice.kind == engine::StoreNoticeKind::None) return;
    engine::log::Warning("{}", notice.message);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Whirlsteel: fight through chapters of arenas with orbiting blades."};
    app.set_version_flag("--version", kVersion);
    app.add_option("--save", options.savePath, "Save file (default: in the user's data folder)");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--window", options.window, "Window size, WxH");
    app.add_flag("--dev", options.dev, "Developer overlays");
    CLI11_PARSE(app, argc, argv);

    if (options.savePath.empty()) options.savePath = engine::DefaultSavePath();
    OpenLogBeside(options.savePath);

    auto clock = std::make_shared<engine::SystemClock>();
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = options.savePath, .clock = clock});
    if (!opened.store) {
        std::fprintf(stderr, "%s\n", opened.notice.message.c_str());
        return 1;
    }
    Tell(opened.notice);
    engine::PreferenceStore& store = *opened.store;
    store.NoticeRaised.Add(engine::Delegate<void(const engine::StoreNotice&)>(&Tell));

    engine::World world({.clock = clock, .seed = options.seed});
    world.AddToPhase(engine::StepPhase::Commit,
                     engine::Delegate<void()>::Owned(store, [&store] { store.Commit(); }));
    RegisterEngineComponents();
    engine::Resources& resources = world.Get<engine::Resources>();
    world.Scenes().SetBuilder(engine::SceneFileBuilder(resources));
    LoadControllersFrom(world, resources);

    world.Step();
    std::puts("whirlsteel: the engine starts; the game itself has no window yet.");
    return 0;
}

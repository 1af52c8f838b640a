// Whirlsteel: the program. Reads the command line, opens the window, the save and the log,
// builds the world that the game runs in, and runs it until the player quits.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "app/setup/game_setup.h"
#include "devtools/dev_tools.h"
#include "engine/assets/installed_content.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/platform/app_version.h"
#include "engine/scene/world.h"
#include "engine/setup/engine_setup.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_path.h"
#include "engine/ui/text/text_engine.h"
#include "engine/window/frame_loop.h"
#include "engine/window/letterbox.h"
#include "engine/window/window_renderer.h"
#include "foundation/core/prefs.h"

namespace {

constexpr const char* kTitle = "Whirlsteel";
// A command line that cannot be read; 1 is for a game that cannot start.
constexpr int kBadCommandLine = 2;

struct Options {
    std::string savePath;
    // Drawn afresh for each start unless the command line gives one.
    std::optional<uint64_t> seed;
    std::string window;
    bool dev = false;
    bool verbose = false;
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

std::string CheckWindowSize(const std::string& text) {
    if (engine::ParseWindowSize(text)) return {};
    return fmt::format("\"{}\" is not a window size such as 540x960", text);
}

// An installed game reads the content installed beside it; one in a build tree keeps the
// folders of the source and build trees that were compiled in. False when the content folder
// is missing, as for a program copied away from its tree.
bool FindContent(engine::Resources& resources) {
    if (auto installed = engine::InstalledContent(engine::RunningProgram())) {
        resources.SetRoot(installed->root);
        resources.SetBuiltRoot(installed->builtRoot);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(resources.Root(), error)) return false;
    engine::log::Info("content from {} and {}", resources.Root().string(), resources.BuiltRoot().string());
    return true;
}

void Tell(const engine::StoreNotice& notice) {
    if (notice.kind == engine::StoreNoticeKind::None) return;
    engine::log::Warning("{}", notice.message);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): one that escapes is a bug; terminate keeps its stack
int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Whirlsteel: fight through chapters of arenas with orbiting blades."};
    app.set_version_flag("--version", fmt::format("whirlsteel {}", engine::ApplicationVersion()));
    app.add_option("--save", options.savePath, "Save file (default: in the user's data folder)");
    app.add_option("--seed", options.seed, "Seed of the random generator (default: a new one at each start)");
    app.add_option("--window", options.window, "Window size, WxH")->check(CheckWindowSize, "WxH");
    app.add_flag("--dev", options.dev, "Developer overlays");
    app.add_flag("--verbose", options.verbose, "Also write the game's debug lines to the log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version, or what was wrong with the command line.
        const int code = app.exit(error);
        return code == 0 ? 0 : kBadCommandLine;
    }

    if (options.verbose) {
        engine::log::SetFileLevel(engine::log::Level::Debug);
        engine::log::SetConsoleLevel(engine::log::Level::Debug);
    }
    if (options.savePath.empty()) options.savePath = engine::DefaultSavePath();
    OpenLogBeside(options.savePath);

    engine::WindowOptions windowOptions;
    windowOptions.title = kTitle;
    if (!options.window.empty()) windowOptions.size = engine::ParseWindowSize(options.window);
    std::string error;
    std::unique_ptr<engine::WindowRenderer> screen = engine::WindowRenderer::Open(windowOptions, {}, error);
    if (!screen) {
        std::fprintf(stderr, "whirlsteel: %s\n", error.c_str());
        return 1;
    }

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

    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::World world({.clock = clock, .seed = seed});
    if (!FindContent(world.Get<engine::Resources>())) {
        std::fprintf(stderr, "whirlsteel: the game's content is missing (no folder %s)\n",
                     world.Get<engine::Resources>().Root().string().c_str());
        return 1;
    }
    world.AddToPhase(engine::StepPhase::Commit,
                     engine::Delegate<void()>::Owned(store, [&store] { store.Commit(); }));
    game::PlayerPrefs::Attach(store);
    game::RegisterGameComponents();
    engine::PrepareWorld(world);
    game::ConnectGame();
    if (options.dev) game::dev::InstallDevTools(world);
    // Interface art and text are drawn as sharp as the window shows them, from the first layout
    // on: the first scene's first frame follows its start, not a frame that would set the scale.
    world.Get<engine::Resources>().Shared<engine::SpriteAtlas>().SetRasterScale(screen->PixelScale());
    world.Get<engine::TextEngine>().SetRasterScale(screen->PixelScale());
    world.Scenes().SetBuildList(game::GameScenes());
    world.Scenes().LoadScene(game::kFirstScene);

    engine::FrameLoop loop(screen->Window(), world, screen.get());
    loop.Run();
    return 0;
}

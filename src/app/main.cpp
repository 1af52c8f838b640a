// Whirlsteel: the program. Reads the command line, opens the window, the save and the log,
// builds the world that the game runs in, and runs it until the player quits.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "app/setup/game_setup.h"
#include "devtools/dev_tools.h"
#include "engine/assets/installed_content.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/user_folder.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/platform/app_version.h"
#include "engine/render/icon_atlas.h"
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

// Interface art and text are drawn as sharp as the window shows them, from the first layout
// on: the first scene's first frame follows its start, not a frame that would set the scale.
void SetRasterScale(engine::World& world, float pixelsPerLogical) {
    world.Get<engine::Resources>().Shared<engine::SpriteAtlas>().SetRasterScale(pixelsPerLogical);
    world.Get<engine::TextEngine>().SetRasterScale(pixelsPerLogical);
}

// What the game runs in: the save and the world, its first scene loaded.
struct Game {
    std::shared_ptr<engine::SystemClock> clock;
    std::unique_ptr<engine::PreferenceStore> store;
    // Ends before the save that it commits to.
    std::unique_ptr<engine::World> world;
    // When the step that loaded the first scene began, in the clock's monotonic seconds.
    double loadBegan = 0;
    // The line to print when the game cannot start.
    std::string error;
};

// Opens the save, builds the world on its content and runs the step that loads the first
// scene, laid out at `pixelsPerLogical`. Needs no window.
Game MakeGame(const Options& options, float pixelsPerLogical) {
    Game game;
    game.clock = std::make_shared<engine::SystemClock>();
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = options.savePath, .clock = game.clock});
    if (!opened.store) {
        game.error = opened.notice.message;
        return game;
    }
    Tell(opened.notice);
    game.store = std::move(opened.store);
    engine::PreferenceStore& store = *game.store;
    store.NoticeRaised.Add(engine::Delegate<void(const engine::StoreNotice&)>(&Tell));

    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    game.world = std::make_unique<engine::World>(engine::WorldOptions{.clock = game.clock, .seed = seed});
    engine::World& world = *game.world;
    if (!FindContent(world.Get<engine::Resources>())) {
        game.error = fmt::format("whirlsteel: the game's content is missing (no folder {})",
                                 world.Get<engine::Resources>().Root().string());
        return game;
    }
    world.AddToPhase(engine::StepPhase::Commit,
                     engine::Delegate<void()>::Owned(store, [&store] { store.Commit(); }));
    game::PlayerPrefs::Attach(store);
    game::RegisterGameComponents();
    engine::PrepareWorld(world);
    game::ConnectGame();
    if (options.dev) game::dev::InstallDevTools(world);
    SetRasterScale(world, pixelsPerLogical);
    world.Scenes().SetBuildList(game::GameScenes());
    world.Scenes().LoadScene(game::kFirstScene);
    // The step that loads the scene wakes its objects; the frame loop runs the steps that its
    // time owes, the start among them, before the scene's first frame.
    game.loadBegan = game.clock->MonotonicSeconds();
    world.Step();
    return game;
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

    // The window's opening is mostly the GL driver's own loading, which the game does not need:
    // once the window's size is settled, a worker makes the game (the save, the world, the first
    // scene's load) while this thread, which draws, opens the window. Each touches only its own
    // until the join; the frame loop then runs the game on this thread.
    std::unique_ptr<engine::WindowRenderer> screen;
    Game game;
    std::thread making;
    std::atomic<bool> made{false};
    float laidOutScale = 0;
    engine::WindowOptions windowOptions;
    windowOptions.title = kTitle;
    if (!options.window.empty()) windowOptions.size = engine::ParseWindowSize(options.window);
    windowOptions.beforeCreate = [&](engine::PixelSize size) {
        laidOutScale = engine::LetterboxScale(size);
        making = std::thread([&game, &made, &options, laidOutScale] {
            game = MakeGame(options, laidOutScale);
            made = true;
        });
    };
    std::string error;
    screen = engine::WindowRenderer::Open(windowOptions, {}, error);
    // While the game is still being made, the driver builds what the first frame will ask of it.
    if (screen && making.joinable()) screen->Renderer().PrepareDriver([&made] { return made.load(); });
    if (making.joinable()) making.join();
    if (!screen) {
        std::fprintf(stderr, "whirlsteel: %s\n", error.c_str());
        return 1;
    }
    if (!game.error.empty()) {
        std::fprintf(stderr, "%s\n", game.error.c_str());
        return 1;
    }
    // Pictures of models drawn at an earlier start, by this driver and this version, are read
    // back instead of drawn again.
    game.world->Get<engine::IconAtlas>().UseCache(
        std::filesystem::path(engine::UserCacheFolder()) / "icons",
        fmt::format("{}\n{}", engine::ApplicationVersion(), engine::GlDriverName()));
    // A high-density screen has more pixels than its window has units: the first scene is
    // loaded again at the scale it is shown at.
    if (screen->PixelScale() != laidOutScale) {
        SetRasterScale(*game.world, screen->PixelScale());
        game.world->Scenes().LoadScene(game::kFirstScene);
    }

    engine::FrameLoop loop(screen->Window(), *game.world, screen.get(), game.loadBegan);
    loop.Run();
    return 0;
}

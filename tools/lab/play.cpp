#include "play.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/store/preference_store.h"
#include "engine_play_host.h"
#include "game_play_host.h"
#include "offscreen.h"
#include "play_runner.h"
#include "play_script.h"
#include "temporary_folder.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

bool ReadScript(const std::string& source, std::string& text) {
    if (source == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        return true;
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), {});
    return true;
}

int64_t NowUtcMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    const std::string scriptName = options.script == "-" ? "<stdin>" : options.script;
    std::string text;
    if (!ReadScript(options.script, text)) {
        err << "lab play: " << options.script << ": cannot be read\n";
        return 2;
    }
    PlayScript script;
    std::string error;
    if (!ParsePlayScript(text, scriptName, script, error)) {
        err << "lab play: " << error << "\n";
        return 2;
    }
    if (!options.game && options.scene.empty() && options.layout.empty()) {
        err << "lab play: nothing to play: give --game, --scene NAME or --layout PATH\n";
        return 2;
    }

    TemporaryFolder temporary("lab-play");
    std::string savePath = options.savePath;
    if (savePath.empty()) {
        if (temporary.Path().empty()) {
            err << "lab play: cannot make a folder for the save\n";
            return 1;
        }
        savePath = (temporary.Path() / "save.db").string();
    }
    engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = savePath});
    if (!opened.store) {
        err << "lab play: " << opened.notice.message << "\n";
        return 1;
    }
    if (opened.notice.kind != engine::StoreNoticeKind::None)
        err << "lab play: " << opened.notice.message << "\n";

    PlayEnvironment environment;
    environment.clock =
        std::make_shared<engine::ManualClock>(options.startUtcMicros.value_or(NowUtcMicros()));
    environment.seed = options.seed;
    environment.store = opened.store.get();
    environment.dataDir = options.dataDir;

    EnginePlayHost engineHost(
        options.scene.empty() ? EnginePlayHost::Content::Layout : EnginePlayHost::Content::Scene,
        options.scene.empty() ? options.layout : options.scene);
    GamePlayHost gameHost;
    PlayHost& host = options.game ? static_cast<PlayHost&>(gameHost) : engineHost;
    OffscreenDrawer drawer;
    PlayRunner runner(
        host, environment, scriptName, out,
        [&drawer](engine::World& world, int width, int height, engine::Image& picture, std::string& reason) {
            return drawer.Draw(world, width, height, picture, reason);
        });
    if (!runner.Run(script, error)) {
        err << error << "\n";
        return 1;
    }
    out << fmt::format("{}: {} step{} passed\n", scriptName, script.steps.size(),
                       script.steps.size() == 1 ? "" : "s");
    return 0;
}

}  // namespace lab

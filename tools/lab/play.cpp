/*
 * Plays a script against the real game or against a single scene or layout, and turns the outcome
 * into an exit code. Script and options are checked before the save is opened, so a mistake in
 * them leaves the save untouched. The session then owns the store and lends it to the environment,
 * which the runner uses together with the chosen host and an offscreen drawer. These objects are
 * declared in the order they depend on each other, since C++ destroys them in reverse.
 */
#include "play.h"

#include <fmt/format.h>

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
#include "loopback_recorder.h"
#include "offscreen.h"
#include "play_runner.h"
#include "play_script.h"
#include "temporary_folder.h"

namespace lab {
namespace {

bool ReadScript(const std::string& source, std::string& text) {
    if (source == "-") {
        // Stream-buffer iterators keep blanks and line breaks, which formatted reading would skip;
        // the empty braces stand for the end of the stream.
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        return true;
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), {});
    return true;
}

}  // namespace

bool OpenPlaySession(const std::string& savePath, uint64_t seed, std::optional<int64_t> startUtcMicros,
                     const std::string& dataDir, PlaySession& session, std::string& error,
                     std::ostream& err) {
    std::string path = savePath;
    if (path.empty()) {
        if (session.temporary.Path().empty()) {
            error = "cannot make a folder for the save";
            return false;
        }
        path = (session.temporary.Path() / "save.db").string();
    }
    engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = path});
    if (!opened.store) {
        error = opened.notice.message;
        return false;
    }
    // A notice can come with a usable store: it is only reported, and the opening goes on.
    if (opened.notice.kind != engine::StoreNoticeKind::None) err << "lab: " << opened.notice.message << "\n";
    session.store = std::move(opened.store);
    session.environment.clock =
        std::make_shared<engine::ManualClock>(startUtcMicros.value_or(engine::SystemClock().UtcMicros()));
    session.environment.seed = seed;
    // A borrowed pointer: the session keeps ownership, so it must outlive the worlds built from
    // this environment.
    session.environment.store = session.store.get();
    session.environment.dataDir = dataDir;
    return true;
}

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
    if (options.dev && !options.game) {
        err << "lab play: --dev puts the developer tools into the game: give --game too\n";
        return 2;
    }

    // Declared before the hosts, so that on return they are destroyed first and the store after
    // them.
    PlaySession session;
    if (!OpenPlaySession(options.savePath, options.seed, options.startUtcMicros, options.dataDir, session,
                         error, err)) {
        err << "lab play: " << error << "\n";
        return 1;
    }
    session.environment.dev = options.dev;
    LoopbackRecorder recorder;
    if (!options.wavPath.empty()) {
        if (!recorder.Open(options.wavPath, error)) {
            err << "lab play: " << error << "\n";
            return 1;
        }
        // This works on the session's environment itself, so it has to come before the runner
        // starts a world from it.
        recorder.Attach(session.environment);
    }
    const PlayEnvironment& environment = session.environment;

    // The scene wins when both a scene and a layout are given; with --game this host is
    // constructed but not played.
    EnginePlayHost engineHost(
        options.scene.empty() ? EnginePlayHost::Content::Layout : EnginePlayHost::Content::Scene,
        options.scene.empty() ? options.layout : options.scene);
    GamePlayHost gameHost;
    // The cast gives both branches the type PlayHost&; neither host class converts to the other,
    // so ?: could not join them.
    PlayHost& host = options.game ? static_cast<PlayHost&>(gameHost) : engineHost;
    OffscreenDrawer drawer;
    PlayRunner runner(
        host, environment, scriptName, out,
        [&drawer](engine::World& world, int width, int height, engine::Image& picture, std::string& reason) {
            return drawer.Draw(world, width, height, picture, reason);
        });
    const bool passed = runner.Run(script, error);
    // What was recorded up to a failure is kept, to be listened to.
    std::string unwritten;
    if (!recorder.Close(unwritten)) err << "lab play: " << unwritten << "\n";
    if (!passed) {
        err << error << "\n";
        return 1;
    }
    // Even when every step passed, a recording that could not be written makes the run end with 1
    // and no success line.
    if (!unwritten.empty()) return 1;
    out << fmt::format("{}: {} step{} passed\n", scriptName, script.steps.size(),
                       script.steps.size() == 1 ? "" : "s");
    if (!options.wavPath.empty())
        out << fmt::format("{}: {:.2f} s of sound\n", options.wavPath,
                           double(recorder.Steps()) / PlayRunner::kStepsPerSecond);
    return 0;
}

}  // namespace lab

// Frames of the real game as the program plays it, stepped and drawn at 540 x 960: the lobby
// of a player past the tutorial from its first frame on, each lobby window opened over it, and
// the change from the lobby into the first level of a run. Every measured frame includes its
// step and its drawing, so that first icons, first layouts and first shaders count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "config/event/ref_game_event_list.h"
#include "config/level/ref_level_list.h"
#include "engine/core/clock.h"
#include "engine/core/delegate.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/store/preference_store.h"
#include "engine/window/draw_warm_up.h"
#include "fight/mode/game_mode_manager.h"
#include "frame_timer.h"
#include "game_save.h"
#include "lab/game_play_host.h"
#include "lab/play_runner.h"
#include "lab/play_script.h"
#include "lab/temporary_folder.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/lottery/wnd_lottery.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/base_wnd.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/ui_cache.h"

namespace {

// A player past the tutorial who reads English, then the program started again on that save.
constexpr std::string_view kReturningPlayer = R"(wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref GameData_SystemLanguage text English
restart
)";
// The lobby's frames: ten seconds of it.
constexpr int kLobbySteps = 600;
// The lobby that stays under the windows.
constexpr std::string_view kMainWindow = "WndNewMain";
// Frames that a window is left open, and that the lobby gets after it closed.
constexpr int kWindowFrames = 30;
// The lobby's button into a run, and what shows once the run's first level is up.
constexpr std::string_view kBattleButton = "WndNewMain.btnBattle";
constexpr std::string_view kFightStage = "Canvas2D/UIFightBase/WndGameConsoleMono/Stage/txtStage";
// The longest that the change into a run may take before the benchmark gives up.
constexpr int kChangeStepsAtMost = 600;
constexpr int kSettleSteps = 60;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The game on a fresh save in a temporary folder, played through the lab's runner and drawn
// offscreen frame by frame.
struct PlayedGame {
    lab::TemporaryFolder folder{"bench-game"};
    std::unique_ptr<engine::PreferenceStore> store;
    lab::PlayEnvironment environment;
    lab::GamePlayHost host;
    std::ostringstream out;
    std::unique_ptr<lab::PlayRunner> runner;
    bench::FrameDrawing drawing;

    /// The lobby of a returning player, not yet drawn; false with the reason in `error`.
    bool Open(std::string& error) {
        if (!drawing.Start(error)) return false;
        store = bench::OpenSave(folder, error);
        if (!store) return false;
        environment.clock = bench::ClockFromNow();
        environment.seed = 7;
        environment.store = store.get();
        runner = std::make_unique<lab::PlayRunner>(host, environment, "bench", out, nullptr);
        if (!runner->Begin(error)) return false;
        lab::PlayScript script;
        if (!lab::ParsePlayScript(kReturningPlayer, "bench", script, error)) return false;
        for (const lab::PlayStep& step : script.steps)
            if (!runner->Step(step, error)) return false;
        // Counted in the world that the script's restart left.
        host.World().Scenes().sceneLoaded.Add(countLoad);
        counting = true;
        return true;
    }

    ~PlayedGame() {
        if (counting) host.World().Scenes().sceneLoaded.Remove(countLoad);
    }

    /// One step and its drawing, as the game's frame loop draws them: a step that put a scene
    /// in place is not drawn, and a frame that the world asks to warm up is drawn once unseen
    /// first, its seconds added to `warmUpSeconds`. False when the step logged an error, with
    /// it in `error`.
    bool Frame(std::string& error) {
        const int loadsBefore = loads;
        if (!runner->Wait(engine::kStepSeconds, error)) return false;
        if (loads != loadsBefore) return true;
        if (host.World().Get<engine::DrawWarmUp>().Take()) warmUpSeconds += drawing.WarmUp(host.World());
        drawing.Draw(host.World());
        return true;
    }

    /// Seconds of unseen warm-up drawing so far.
    double warmUpSeconds = 0;

private:
    int loads = 0;
    bool counting = false;
    engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)> countLoad =
        engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)>::From(
            [this](engine::Scene&, engine::LoadSceneMode) { ++loads; });
};

void BM_LobbyFrame(benchmark::State& state) {
    PlayedGame game;
    std::string error;
    if (!game.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!game.Frame(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        times.Add(SecondsSince(start));
    }
    times.Report(state);
    bench::ReportResidentMemory(state);
    bench::ReportSpritePages(state, game.host.World());
    game.drawing.SavePicture(game.host.World(), "lobby");
    state.SetLabel(game.drawing.DriverName());
}
BENCHMARK(BM_LobbyFrame)->Iterations(kLobbySteps)->Unit(benchmark::kMillisecond);

// Loads every chapter's picture, so that an opening measured afterwards holds no rasterising
// of the chapter selection's largest sprites.
void LoadChapterPictures() {
    game::RefLevelList& levels = game::RefLevelList::Instance();
    for (int chapter = 1; chapter <= levels.GetChapterCount(); ++chapter)
        if (const game::LevelData* last = levels.Get(chapter, levels.GetLevelCount(chapter)))
            game::MgrSprite::Instance().GetSprite(last->ChapterIconName());
}

// Each window of the lobby's table opened over the lobby: the opening and the frame that
// first shows it, each window a counter of its own; the slowest window is named in the label.
// With the argument 1, the chapters' pictures are loaded (and drawn once) before.
void BM_LobbyWindowOpen(benchmark::State& state) {
    PlayedGame game;
    std::string error;
    if (!game.Open(error) || !game.Frame(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (state.range(0) != 0) {
        LoadChapterPictures();
        if (!game.Frame(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    bench::FrameTimes times;
    std::string slowest;
    double slowestSeconds = 0;
    for (auto _ : state) {
        for (const game::LobbyWndRow& row : game::kLobbyWnds) {
            if (row.window == kMainWindow) continue;
            const game::WndBinding* binding = game::MgrNewUI::Instance().Binding(row.window);
            if (!binding || !binding->window) continue;
            const auto start = Clock::now();
            binding->window().OnOpen();
            if (!game.Frame(error)) {
                state.SkipWithError((std::string(row.window) + ": " + error).c_str());
                return;
            }
            const double seconds = SecondsSince(start);
            times.Add(seconds);
            state.counters[std::string(row.window) + "_ms"] = seconds * 1e3;
            game.drawing.SavePicture(game.host.World(), std::string(row.window));
            if (seconds > slowestSeconds) {
                slowestSeconds = seconds;
                slowest = row.window;
            }
            for (int i = 0; i < kWindowFrames; ++i) game.Frame(error);
            binding->window().OnClose();
            for (int i = 0; i < kWindowFrames; ++i) game.Frame(error);
        }
    }
    times.Report(state);
    state.SetLabel("slowest " + slowest);
}
BENCHMARK(BM_LobbyWindowOpen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Plays from the press of the lobby's battle button to the first frame of the run's first
/// level, timing each frame into `times` when given, the level's warm-up apart; false with
/// the reason in `error`.
bool ChangeIntoRun(PlayedGame& game, bench::FrameTimes* times, std::string& error) {
    bool tapped = false;
    auto start = Clock::now();
    if (!game.runner->TapIfReachable(kBattleButton, tapped, error) || !tapped) {
        if (error.empty()) error = "the battle button cannot be pressed";
        return false;
    }
    game.drawing.Draw(game.host.World());
    if (times) times->Add(SecondsSince(start));
    for (int i = 0; i < kChangeStepsAtMost && !game.runner->IsShown(kFightStage); ++i) {
        start = Clock::now();
        const double warmedUp = game.warmUpSeconds;
        if (!game.Frame(error)) return false;
        // The warm-up is drawn behind the loading panel, which stays on screen meanwhile.
        if (times) times->Add(SecondsSince(start) - (game.warmUpSeconds - warmedUp));
    }
    if (!game.runner->IsShown(kFightStage)) {
        error = "the run's first level did not show";
        return false;
    }
    return true;
}

// From the press of the lobby's battle button to the first frame of the run's first level.
// The counters give the slowest frame of the change, the work of all its frames, and how many;
// the level's first frame drawn unseen behind the loading panel is timed apart (`warm_up_ms`).
void BM_LevelChange(benchmark::State& state) {
    PlayedGame game;
    std::string error;
    if (!game.Open(error) || !game.Frame(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A second of the lobby, for its pages to settle under the finger.
    for (int i = 0; i < kSettleSteps; ++i)
        if (!game.Frame(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    bench::FrameTimes times;
    const int redrawsBefore = game.drawing.SceneryRedraws();
    for (auto _ : state) {
        if (!ChangeIntoRun(game, &times, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        game.drawing.SavePicture(game.host.World(), "level");
    }
    times.Report(state);
    state.counters["warm_up_ms"] = game.warmUpSeconds * 1e3;
    state.counters["scenery_redraws"] = game.drawing.SceneryRedraws() - redrawsBefore;
}
BENCHMARK(BM_LevelChange)->Iterations(1)->Unit(benchmark::kMillisecond);

// The fight's panels that show only at a reward, each opened for the first time over the run's
// first level by its own open call: a frame is the opening and the frame that first shows it.
// Each panel's frame is a counter of its own; the label names the slowest. The choice comes
// last: a player's first choice opens its guide over it, which nothing here closes.
struct FirstShow {
    const char* name;
    void (*open)(game::UIFightBase& ui);
    void (*close)(game::UIFightBase& ui);
};

int ShopEventId() {
    for (const game::GameEventData& row : game::RefGameEventList::Instance().Rows())
        if (row.Type == game::GameEventData::kShopType) return row.ID;
    return 0;
}

constexpr FirstShow kFirstShows[] = {
    {"lottery_nine", [](game::UIFightBase& ui) { ui.LotteryPanelNine->OnOpen(); },
     [](game::UIFightBase& ui) { ui.LotteryPanelNine->GameObject().SetActive(false); }},
    {"lottery_wheel", [](game::UIFightBase& ui) { ui.LotteryPanel->OnOpen(false); },
     [](game::UIFightBase& ui) { ui.LotteryPanel->GameObject().SetActive(false); }},
    {"shop_offer", [](game::UIFightBase& ui) { ui.WndEvent->OnOpen(ShopEventId()); },
     [](game::UIFightBase& ui) { ui.WndEvent->Close(); }},
    {"passive_choice", [](game::UIFightBase& ui) { ui.SkillPanel2->OnOpen(false); },
     [](game::UIFightBase& ui) { ui.SkillPanel2->GameObject().SetActive(false); }},
};

void BM_FightPanelFirstShow(benchmark::State& state) {
    PlayedGame game;
    std::string error;
    bool ready = game.Open(error) && game.Frame(error);
    for (int i = 0; ready && i < kSettleSteps; ++i) ready = game.Frame(error);
    ready = ready && ChangeIntoRun(game, nullptr, error);
    for (int i = 0; ready && i < kSettleSteps; ++i) ready = game.Frame(error);
    if (!ready) {
        state.SkipWithError(error.c_str());
        return;
    }
    game::GameModeManager* modes = game::GameModeManager::Instance();
    game::UIFightBase* ui = modes ? modes->uiFightBase.TryGet() : nullptr;
    if (!ui) {
        state.SkipWithError("the run has no fight interface");
        return;
    }
    bench::FrameTimes times;
    std::string slowest;
    double slowestSeconds = 0;
    for (auto _ : state) {
        for (const FirstShow& show : kFirstShows) {
            const auto start = Clock::now();
            show.open(*ui);
            if (!game.Frame(error)) {
                state.SkipWithError((std::string(show.name) + ": " + error).c_str());
                return;
            }
            const double seconds = SecondsSince(start);
            times.Add(seconds);
            state.counters[std::string(show.name) + "_ms"] = seconds * 1e3;
            game.drawing.SavePicture(game.host.World(), show.name);
            if (seconds > slowestSeconds) {
                slowestSeconds = seconds;
                slowest = show.name;
            }
            for (int i = 0; i < kWindowFrames; ++i) game.Frame(error);
            show.close(*ui);
            for (int i = 0; i < kWindowFrames; ++i) game.Frame(error);
        }
    }
    times.Report(state);
    state.SetLabel("slowest " + slowest);
}
BENCHMARK(BM_FightPanelFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

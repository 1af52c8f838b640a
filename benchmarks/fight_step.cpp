// A step of the real game in a fight: the fight scene with chapter 1's first level, the hero of
// a new save with four ring weapons, and 60 or 240 monsters of the chapter's first kinds closing
// in on it from all round. The save is past the tutorial, as after a first run, and the hero and
// the monsters are made too tough to die, so that the crowd stays whole while the step is measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/component/skill_component_base.h"
#include "foundation/core/prefs.h"
#include "frame_timer.h"
#include "game_save.h"
#include "lab/fight.h"
#include "lab/log_capture.h"
#include "lab/temporary_folder.h"
#include "profile/save/keys_progress.h"

namespace {

constexpr int kLevel = 1;
// The chapter's first monster kinds, taken in turn.
constexpr int kMonsterRows[] = {1, 2, 3, 4};
// Four ring weapons that a passive attaches to the hero.
constexpr const char* kRings[] = {"200014", "200018", "200022", "200023"};
// Health that no blade takes in a run of the benchmark.
constexpr int kToughHealth = 10'000'000;
// The tutorial step at which the tutorial is over.
constexpr int kPastTutorialStep = 5;
// Steps before measuring: the monsters close in and the rings fill.
constexpr int kWarmUpSteps = 300;
// The drawn fight: its monsters, and its frames, twenty seconds of it.
constexpr int kFrameMonsters = 60;
constexpr int kFrameSteps = 1200;

// The fight of the benchmarks, set up as the lab's fight sets it up.
struct CrowdedFight {
    lab::LogCapture logs{true};
    lab::TemporaryFolder folder{"bench-fight"};
    std::unique_ptr<engine::PreferenceStore> store;
    std::shared_ptr<engine::ManualClock> clock = bench::ClockFromNow();
    engine::World world{{.clock = clock, .seed = 7}};
    lab::FightStage stage;
    std::vector<engine::Ref<game::PlayerCtrl>> monsters;

    /// The stage with `count` monsters round the hero; false with the reason in `error`.
    /// `levelPlaced` runs once the level and the hero are in place, before the monsters come.
    bool Open(int count, std::string& error, const std::function<void(engine::World&)>& levelPlaced = {}) {
        store = bench::OpenSave(folder, error);
        if (!store) return false;
        game::PlayerPrefs::Attach(*store);
        lab::PrepareFightWorld(world, "");
        game::GameDataManager::HandGuideLevel.Set(kPastTutorialStep);
        // No level flow of a mode beside the level loaded here, as in the lab's fight.
        game::GameDataManager::RoomType.Set(game::RoomType::NONE);
        const game::LevelData* level = game::RefLevelList::Instance().Get(kLevel);
        if (!level) {
            error = "no level 1";
            return false;
        }
        if (!lab::OpenFightStage(world, *level, stage, error)) return false;
        for (const char* ring : kRings) stage.hero->SkillComponent()->AddPassive(ring);
        // A rise of the maximum heals by the difference.
        stage.hero->ppData->playerMaxHealth = kToughHealth;
        stage.hero->RPC_SetMaxHealth();
        if (levelPlaced) levelPlaced(world);

        std::vector<game::MonsterData> rows;
        for (int id : kMonsterRows) {
            const game::MonsterData* row = game::RefMonsterList::Instance().Get(id);
            if (!row) {
                error = "a monster row is missing";
                return false;
            }
            rows.push_back(*row);
            rows.back().Hp = rows.back().TopHp = kToughHealth;
        }
        const engine::Vec3 centre = stage.hero->Transform().Position();
        for (int i = 0; i < count; ++i) {
            // Rings of 20 at growing distances, each ring turned a little against the last.
            const int ring = i / 20;
            const float angle =
                2.0f * 3.14159265f * static_cast<float>(i % 20) / 20.0f + 0.3f * static_cast<float>(ring);
            const float distance = 3.0f + 0.75f * static_cast<float>(ring % 8);
            const engine::Vec3 at =
                centre + engine::Vec3{distance * std::sin(angle), 0, distance * std::cos(angle)};
            monsters.push_back(stage.room->CreateMonster(rows[size_t(i) % rows.size()], at, {0, -90, 0}, 0,
                                                         true, game::MonsterGroupType::Normal));
        }
        return true;
    }

    void Step() {
        world.Step();
        clock->Advance(engine::kStepSeconds);
    }

    /// Whether the crowd stayed whole and nothing was logged as an error.
    void Count(benchmark::State& state) const {
        int alive = 0;
        for (const auto& monster : monsters)
            if (monster && !monster->HasDead) ++alive;
        state.counters["monsters alive"] = alive;
        state.counters["hero alive"] = stage.hero && !stage.hero->HasDead ? 1 : 0;
        state.counters["errors logged"] = static_cast<double>(logs.Errors().size());
        if (!logs.Errors().empty()) state.SetLabel(logs.Errors().front());
    }
};

void BM_FightStep(benchmark::State& state) {
    CrowdedFight fight;
    std::string error;
    if (!fight.Open(static_cast<int>(state.range(0)), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) fight.Step();
    for (auto _ : state) fight.Step();
    fight.Count(state);
}
BENCHMARK(BM_FightStep)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

// The same fight with 60 monsters, stepped and drawn at 540 x 960 from its first frame on: the
// rings' first casts and the effect pool's preload fall in measured frames; the level's first
// drawing behind the loading panel is timed apart.
void BM_FightFrame(benchmark::State& state) {
    bench::FrameDrawing drawing;
    std::string error;
    if (!drawing.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The level's first frame drawn unseen, as the game's frame loop draws it behind the loading
    // panel once the mission manager has placed the level and the hero (the monsters come
    // later); timed apart.
    double warmUpSeconds = 0;
    CrowdedFight fight;
    if (!fight.Open(kFrameMonsters, error,
                    [&](engine::World& world) { warmUpSeconds = drawing.WarmUp(world); })) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr double kMs = 1e3;
    state.counters["warm_up_ms"] = warmUpSeconds * kMs;
    bench::FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fight.Step();
        drawing.Draw(fight.world);
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    times.Report(state);
    state.counters["multisampled_frames"] = drawing.MultisampledFrames();
    state.counters["scenery_redraws"] = drawing.SceneryRedraws();
    state.counters["scenery_pixels"] = drawing.SceneryPixels();
    bench::ReportResidentMemory(state);
    bench::ReportSpritePages(state, fight.world);
    drawing.SavePicture(fight.world, "fight");
    fight.Count(state);
    state.SetLabel(drawing.DriverName());
}
BENCHMARK(BM_FightFrame)->Iterations(kFrameSteps)->Unit(benchmark::kMillisecond);

}  // namespace

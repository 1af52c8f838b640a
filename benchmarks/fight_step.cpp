// A step of the real game in a fight: the fight scene with chapter 1's first level, the hero of
// a new save with four ring weapons, and 60 or 240 monsters of the chapter's first kinds closing
// in on it from all round. The save is past the tutorial, as after a first run, and the hero and
// the monsters are made too tough to die, so that the crowd stays whole while the step is measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/room_data_manager.h"
#include "fight/skill/component/skill_component_base.h"
#include "foundation/core/prefs.h"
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

void BM_FightStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    lab::LogCapture logs(true);
    lab::TemporaryFolder folder("bench-fight");
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = (folder.Path() / "save.db").string()});
    if (!opened.store) {
        state.SkipWithError("the save cannot be opened");
        return;
    }
    const auto clock =
        std::make_shared<engine::ManualClock>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
    engine::World world({.clock = clock, .seed = 7});
    game::PlayerPrefs::Attach(*opened.store);
    lab::PrepareFightWorld(world, "");
    game::GameDataManager::HandGuideLevel.Set(kPastTutorialStep);
    // No level flow of a mode beside the level loaded here, as in the lab's fight.
    game::GameDataManager::RoomType.Set(game::RoomType::NONE);
    const game::LevelData* level = game::RefLevelList::Instance().Get(kLevel);
    lab::FightStage stage;
    std::string error;
    if (!level || !lab::OpenFightStage(world, *level, stage, error)) {
        state.SkipWithError(error.empty() ? "no level 1" : error.c_str());
        return;
    }
    for (const char* ring : kRings) stage.hero->SkillComponent()->AddPassive(ring);
    // A rise of the maximum heals by the difference.
    stage.hero->ppData->playerMaxHealth = kToughHealth;
    stage.hero->RPC_SetMaxHealth();

    std::vector<game::MonsterData> rows;
    for (int id : kMonsterRows) {
        const game::MonsterData* row = game::RefMonsterList::Instance().Get(id);
        if (!row) {
            state.SkipWithError("a monster row is missing");
            return;
        }
        rows.push_back(*row);
        rows.back().Hp = rows.back().TopHp = kToughHealth;
    }
    const engine::Vec3 centre = stage.hero->Transform().Position();
    std::vector<engine::Ref<game::PlayerCtrl>> monsters;
    for (int i = 0; i < count; ++i) {
        // Rings of 20 at growing distances, each ring turned a little against the last.
        const float angle =
            2.0f * 3.14159265f * static_cast<float>(i % 20) / 20.0f + 0.3f * static_cast<float>(i / 20);
        const float distance = 3.0f + 0.75f * static_cast<float>(i / 20 % 8);
        const engine::Vec3 at =
            centre + engine::Vec3{distance * std::sin(angle), 0, distance * std::cos(angle)};
        monsters.push_back(stage.room->CreateMonster(rows[size_t(i) % rows.size()], at, {0, -90, 0}, 0, true,
                                                     game::MonsterGroupType::Normal));
    }
    auto step = [&] {
        world.Step();
        clock->Advance(engine::kStepSeconds);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();

    int alive = 0;
    for (const auto& monster : monsters)
        if (monster && !monster->HasDead) ++alive;
    state.counters["monsters alive"] = alive;
    state.counters["hero alive"] = stage.hero && !stage.hero->HasDead ? 1 : 0;
    state.counters["errors logged"] = static_cast<double>(logs.Errors().size());
    if (!logs.Errors().empty()) state.SetLabel(logs.Errors().front());
}
BENCHMARK(BM_FightStep)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace

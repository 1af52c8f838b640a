/*
 * Lets the monster scaling ask the running fight for its level and difficulty through one service
 * object held by the world.
 */
#include "fight/mode/monster_scaling_source.h"

#include "config/level/global_params.h"
#include "config/monster/monster_scaling.h"
#include "engine/scene/world.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "profile/lobby/mgr_new_main.h"

namespace game {

namespace {

class FightScaling final : public engine::Service, public MonsterScalingSource {
public:
    // Looks the mission up on each call, so the answer follows a change of mission. No manager or
    // no mission gives an empty result.
    std::optional<ScalingLevel> CurrentLevel() const override {
        const GameModeManager* manager = GameModeManager::Instance();
        const MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr;
        if (!mission) return std::nullopt;
        const LevelData& level = mission->LevelDt();
        return ScalingLevel{level.LevelDifficultyIncrease, level.Level};
    }

    DifficultySettings Difficulty() const override {
        const GlobalParams* params = MgrNewMain::CurrentParams();
        // Without parameters the caller gets default-constructed settings.
        if (!params) return {};
        return {params->LevelDifficulty, params->LevelDifficultyPercent};
    }
};

}  // namespace

void ConnectMonsterScaling() {
    // The scaling receives a pointer to the world's own service, not a copy.
    MonsterScaling::Current().Connect(&engine::World::Current().Get<FightScaling>());
}

}  // namespace game

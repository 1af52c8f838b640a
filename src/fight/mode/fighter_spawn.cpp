/*
 * Builds computer-driven fighters from monster table rows. Both spawns go in the same order: the
 * controller, a record with a fresh id from the running mode, then Init, the transform, and InitAI
 * last. A standard exception thrown once the controller exists is caught and passed to FailSpawn
 * with that controller, so it does not reach the caller. A monster's figures depend on the running
 * mission, while a ghost's health and size are fixed.
 */
#include "fight/mode/fighter_spawn.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "config/monster/monster_scaling.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/ai/pathfinder_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/core/layer_manager.h"

namespace game {

namespace {

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    for (std::string_view part : engine::Split(text, '|')) ids.emplace_back(part);
    return ids;
}

// A new record of a computer-driven fighter of `teamId`, with the next fighter id of the mode.
std::shared_ptr<PlayerPrivateData> RobotRecord(int teamId) {
    // The id comes off the mode's counter here, so a spawn that fails later leaves a gap in the
    // ids. Both callers run this inside their try block, which turns a missing mode into a failed
    // spawn.
    GameModeBase* mode = RunningMode();
    if (!mode) throw std::runtime_error("no game mode hands out fighter ids");
    auto record = std::make_shared<PlayerPrivateData>();
    record->PlayerID = std::to_string(mode->GetPlayerIndex());
    record->isRobot = true;
    record->TeamID = teamId;
    return record;
}

}  // namespace

engine::Ref<PlayerCtrl> CreatePathfinderCtrl(const std::string& name) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
    go->SetLayer(LayerManager::LAYER_PLAYER_MONSTER);
    return &go->AddComponent<PathfinderCtrl>();
}

engine::Ref<PlayerCtrl> CreateMonster(RoomDataManager& room, const MonsterData& data, engine::Vec3 spawnPoint,
                                      engine::Vec3 eulerAngles, int hp, bool calculateHp,
                                      MonsterGroupType groupType) {
    std::string actions = data.AIIds;
    std::string skills = data.Skills;
    // Settled before the controller is chosen, because HasPathfinderLogic reads the replaced
    // actions. TD swaps both lists; TD_Follow swaps the actions and keeps the row's skills.
    if (groupType == MonsterGroupType::TD) {
        actions = "103";
        skills = "100001|0";
    } else if (groupType == MonsterGroupType::TD_Follow) {
        actions = "102";
    }
    engine::Ref<PlayerCtrl> ctrl =
        groupType != MonsterGroupType::TD && RoomDataManager::HasPathfinderLogic(actions)
            ? CreatePathfinderCtrl(data.Name)
            : room.CreateCtrl(data.Name);
    try {
        auto record = RobotRecord(2);
        // There is one: the record above could not be made without it.
        GameModeManager* manager = GameModeManager::Instance();
        record->DeadFx = data.DeadFx;
        record->MoveSpeed = data.MoveSpeed;

        const MissionManager* mission = manager->CurMission.TryGet();
        // Without calculateHp the passed hp is stored unchanged, even 0. Without a mission the
        // chosen health stays unscaled.
        if (calculateHp) {
            if (hp == 0) hp = data.TopHp;
            if (mission) {
                const LevelData& level = mission->LevelDt();
                const DifficultySettings settings = MonsterScaling::Current().Difficulty();
                // At Level 1 only LevelDifficultyIncrease counts, and each further level adds
                // LevelDifficulty. With percent 1, increase 1, difficulty 0.25 and level 3 the
                // factor is 1.5, so 101 health becomes 151.5 and is rounded up to 152.
                const float factor = settings.LevelDifficultyPercent *
                                     (level.LevelDifficultyIncrease +
                                      settings.LevelDifficulty * static_cast<float>(level.Level - 1));
                hp = engine::CeilToInt(factor * static_cast<float>(hp));
            }
        }
        record->playerMaxHealth = hp;
        if (data.Shield > 0) {
            const float ratio = static_cast<float>(data.Shield) / static_cast<float>(std::max(1, data.Hp));
            record->Shield = hp * engine::CeilToInt(ratio);
        }
        record->PlayerScore = 0;
        record->MonsterId = data.ID;
        const float attackFactor = mission ? mission->LevelDt().LevelDifficultyIncreaseDmg : 1.0f;
        record->Attack = engine::RoundToInt(attackFactor * static_cast<float>(data.Attack));

        std::vector<float> scales;
        // The row lists alternative sizes, one of which is drawn at random. Parts that do not
        // parse are skipped, and a row left with none fails the spawn instead of indexing an empty
        // list.
        for (std::string_view part : engine::Split(data.Scale, '|')) {
            float value = 0.0f;
            if (engine::TryParse(engine::Trim(part), value)) scales.push_back(value);
        }
        if (scales.empty()) throw std::runtime_error("monster " + std::to_string(data.ID) + " has no scale");
        const int pick = engine::World::Current().Random().Range(0, static_cast<int>(scales.size()));
        // The same factor sizes the model and ModelRadius, while BaseRadius keeps the row's value:
        // a listed scale of 1 with radius 2 gives 0.85, ModelRadius 1.7 and BaseRadius 2.
        const float scale = scales[static_cast<size_t>(pick)] * 0.85f;
        record->BaseRadius = data.Radius;
        record->ModelRadius = scale * data.Radius;
        record->AutoSkillAI = data.AutoSkillAI == 1;
        // An empty text leaves the record's default offset; otherwise exactly three numbers are
        // required, as in "0|1.5|0".
        if (!data.BuffOffset.empty()) {
            const std::vector<std::string_view> axes = engine::Split(data.BuffOffset, '|');
            engine::Vec3 offset{};
            if (axes.size() != 3 || !engine::TryParse(axes[0], offset.x) ||
                !engine::TryParse(axes[1], offset.y) || !engine::TryParse(axes[2], offset.z)) {
                throw std::runtime_error("monster " + std::to_string(data.ID) + " has a bad buff offset");
            }
            record->BuffOffset = offset;
        }
        ctrl->characterType = static_cast<CharacterType>(data.Type);
        if (groupType == MonsterGroupType::TD) record->MoveSpeed = 5.0f;

        ctrl->Init(record, &data);
        engine::Transform& t = ctrl->Transform();
        t.SetPosition(spawnPoint);
        t.SetLocalScale(engine::Vec3{scale, scale, scale});
        t.SetEulerAngles(eulerAngles);

        // Rows with a negative Type keep their skills as listed; others get 100003 added, so a TD
        // monster of Type 0 ends up with 100001, 0 and 100003.
        std::vector<std::string> skillIds = SplitIds(data.Type < 0 ? skills : skills + "|100003");
        ctrl->InitAI(actions, skillIds);
    } catch (const std::exception& error) {
        room.FailSpawn(ctrl, error.what());
    }
    return ctrl;
}

// Follows the same sequence as CreateMonster, but without level scaling, a random size or a buff
// offset.
engine::Ref<PlayerCtrl> CreateGhost(RoomDataManager& room, int sideId, const MonsterData& data,
                                    engine::Vec3 spawnPoint, engine::Vec3 eulerAngles) {
    engine::Ref<PlayerCtrl> ctrl = room.CreateCtrl(data.Name);
    try {
        auto record = RobotRecord(sideId);
        record->AutoSkillAI = true;
        record->playerMaxHealth = 999;
        record->PlayerScore = 0;
        record->BaseRadius = 1.0f;
        record->ModelRadius = 1.0f;
        record->MoveSpeed = data.MoveSpeed;
        record->DeadFx = data.DeadFx;
        record->Attack = data.Attack;
        ctrl->characterType = CharacterType::Ghost;
        ctrl->Init(record, &data);
        engine::Transform& t = ctrl->Transform();
        t.SetPosition(spawnPoint);
        t.SetLocalScale(engine::Vec3::One());
        t.SetEulerAngles(eulerAngles);
        ctrl->GameObject().SetLayer(LayerManager::LAYER_DEFAULT);
        // The row's actions and skills go in unaltered, with no 100003 added.
        ctrl->InitAI(data.AIIds, SplitIds(data.Skills));
    } catch (const std::exception& error) {
        room.FailSpawn(ctrl, error.what());
    }
    return ctrl;
}

}  // namespace game

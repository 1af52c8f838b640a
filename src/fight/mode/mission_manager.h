#pragma once
/// The level's mission manager (a component of the level scene): it turns a level into its
/// sequence of steps (`SubMission`s), built from the mission table or laid out in the scene,
/// runs the level's start sequence, rolls the equipment and material drops of kills within the
/// level's and the chapter's caps, opens the exit door when the steps are done and leads on to
/// the next level or to the level's end.
///
/// The monsters spawned in the level read its row's factors for their health and attack.
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Door;
class SubMission;

class MissionManager : public engine::Component {
public:
    /// A dropped reward not yet collected.
    struct DropInfo {
        int rewardid = 0;
        engine::Ref<engine::GameObject> rewardGo;
    };

    /// Called by the mode once the level scene has loaded, with the level id and the level's
    /// number within its chapter.
    void Init(int levelId, int level);
    /// The running step ended, the hero went through the door, or the roulette closed.
    void NextSubStep();
    /// The nine-card lottery closed.
    void ForceEndGame();

    /// One monster death's equipment roll; true uses up the allowance.
    bool GetEquipDropBool();
    /// One monster death's material roll; true uses up the allowance.
    bool GetMatDropBool();
    /// Remembers a reward pickup dropped in the level.
    void AddDropToList(int rid, engine::Ref<engine::GameObject> dropGo);
    /// Credits every remembered pickup.
    void ClearDropGo();
    /// Writes the run snapshot.
    void BackupData();

    SubMission* CurSubMission() const { return _curSubMission.TryGet(); }
    int SubMissionIndex() const { return _subMissionIndex; }
    const LevelData& LevelDt() const { return _level; }
    void SetLevel(const LevelData& level) { _level = level; }
    int LevelId() const { return _level.Id; }
    bool IsLastLevel() const { return _isLastLevel; }

    /// The level's steps in order: laid out in the scene, or built from the mission table.
    std::vector<engine::Ref<SubMission>> Missions;
    engine::Ref<engine::Transform> RoleStartTrans;
    engine::Ref<engine::Transform> StartPoint;
    std::vector<engine::Ref<engine::Transform>> FixedPoints;
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;
    /// The level's exit door, when it has one.
    engine::Ref<game::Door> Door;

protected:
    engine::Ref<SubMission> _curSubMission;
    int _subMissionIndex = 0;
    bool _isLastLevel = false;
    LevelData _level;
};

}  // namespace game

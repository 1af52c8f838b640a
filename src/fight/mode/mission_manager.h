#pragma once
/// The level's mission manager (a component of the level scene): it turns a level into its
/// sequence of steps (`SubMission`s), built from the mission table or laid out in the scene,
/// runs the level's start sequence, rolls the equipment and material drops of kills within the
/// level's and the chapter's caps, opens the exit door when the steps are done and leads on to
/// the next level or to the level's end.
///
/// The monsters spawned in the level read its row's factors for their health and attack.
///
/// Building from the table: the rows chapter × 1000 + level × 10 + 1 to + 10 make one step
/// each (kind by `MissonType`), named "Mission1", "Mission2", ... under the manager, and a
/// closing clear-all step follows. The level's run experience (`BattleExp`) is split over the
/// steps that carry a budget (and boss and adventure steps): three quarters evenly over all
/// but the last, the last quarter to the last.
///
/// While it lives, the manager is the fight's drop rolls (`FightDamageLinks::drops`).
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/damage_links.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Door;
class SubMission;
struct MissionConfigData;

class MissionManager : public engine::Component, public FightDropRolls {
public:
    /// A dropped reward not yet collected.
    struct DropInfo {
        int rewardid = 0;
        engine::Ref<engine::GameObject> rewardGo;
    };

    /// The seconds of the start sequence: the landing effect, then the first step.
    static constexpr float kLandingFxTime = 0.5f;
    static constexpr float kStartTime = 1.5f;
    /// The hero lands from this height above `RoleStartTrans`.
    static constexpr float kDropHeight = 20.0f;
    /// The lottery pickup after a chapter's boss falls from this height, this far in front of
    /// the door.
    static constexpr const char* kLotteryModel = "Roundabout";
    static constexpr float kLotteryHeight = 20.0f;
    static constexpr float kLotteryAhead = 5.0f;

    void Fields(engine::FieldVisitor& v) override;

    /// Called by the mode once the level scene has loaded, with the level id and the level's
    /// number within its chapter.
    void Init(int levelId, int level);
    /// The running step ended, the hero went through the door, or the roulette closed.
    void NextSubStep();
    /// The nine-card lottery closed.
    void ForceEndGame();

    /// One monster death's equipment roll; true uses up the allowance.
    bool GetEquipDropBool() override;
    /// One monster death's material roll; true uses up the allowance.
    bool GetMatDropBool() override;
    /// Remembers a reward pickup dropped in the level.
    void AddDropToList(int rid, engine::Ref<engine::GameObject> dropGo) override;
    /// Credits every remembered pickup.
    void ClearDropGo();
    /// Writes the run snapshot.
    void BackupData();

    /// The summed distance from `StartPoint` through the targets of the remaining
    /// reach-position steps.
    float CalcPathLength() const;
    /// Never replaces anything.
    bool ReplaceAdventureMission(const LevelData&) { return false; }

    SubMission* CurSubMission() const { return _curSubMission.TryGet(); }
    int SubMissionIndex() const { return _subMissionIndex; }
    const LevelData& LevelDt() const { return _level; }
    void SetLevel(const LevelData& level) { _level = level; }
    int LevelId() const { return _level.Id; }
    bool IsLastLevel() const { return _isLastLevel; }
    bool HasLottery() const { return _hasLottery; }
    /// The start sequence has finished.
    bool GameStarted() const { return _gameStart; }
    const std::vector<DropInfo>& DropLost() const { return dropLost; }

    /// The level's steps in order: laid out in the scene, or built from the mission table.
    std::vector<engine::Ref<SubMission>> Missions;
    engine::Ref<engine::Transform> RoleStartTrans;
    engine::Ref<engine::Transform> StartPoint;
    std::vector<engine::Ref<engine::Transform>> FixedPoints;
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;
    /// The level's exit door, when it has one.
    engine::Ref<game::Door> Door;

    float dropEquipRate = 0;
    int dropEquipMax = 0;
    int dropEquipType = 0;
    float dropMatRate = 0;
    int dropMatMax = 0;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    engine::Ref<SubMission> _curSubMission;
    int _subMissionIndex = 0;
    bool _hasLottery = false;
    bool _gameStart = false;
    bool _showFx = false;
    float _curTime = 0;
    LevelData _level;
    int _levelId = 0;
    bool _isLastLevel = false;
    std::vector<DropInfo> dropLost;

private:
    void InitMissions();
    /// Makes the steps of the table rows; returns the steps that carry experience.
    std::vector<SubMission*> BuildFromTable(int goldPerStep);
    /// Places the camera's start and the hero's landing point where the level's row says.
    void PlaceStartPoints();
    /// Destroys the steps laid out in the scene.
    void DropSceneSteps();
    /// The object of the level's step `number`: "Mission<number>" under the manager.
    engine::Ref<engine::GameObject> MakeStepObject(int number);
    /// Makes the step of one table row on a new object numbered `number`. Null, with the object
    /// left behind, when the row's kind builds nothing or a cell does not parse (logged).
    SubMission* MakeStep(const MissionConfigData& mission, int number, int goldPerStep);
    /// Appends the closing clear-all step, which has no wave.
    void AddClosingStep(std::vector<engine::Ref<SubMission>>& steps);
    /// Keeps the steps of the scene; returns the steps that carry experience.
    std::vector<SubMission*> KeepSceneSteps(int goldPerStep);
    void SplitExperience(const std::vector<SubMission*>& steps) const;
    /// The start sequence's last moment: the mode starts and the first step with it.
    void StartGame();
    /// The steps ran out.
    void EndSteps();
    /// The steps of a chapter's boss level ran out: the lottery pickup falls before the door.
    void DropLottery();
    /// One equipment or material roll against the level's and the chapter's allowances.
    bool DropRoll(float rate, int& levelMax, int& chapterMax, bool boosted);
};

}  // namespace game

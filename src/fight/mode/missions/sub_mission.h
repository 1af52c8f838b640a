#pragma once
/// One step of a level: it turns its hit-point budget into timed spawns at spawn points, shows
/// its warning, pays gold and run experience per kill by the killed monster's share of the
/// budget, and ends itself, handing on to the mission manager's next step. The kinds (clear
/// all, clear to a remainder, clocks, reach a position, boss, adventure, gold, endless, guide
/// steps) replace the virtual steps.
///
/// A step is a component of the level scene: laid out there by the level author, or made by
/// the mission manager from the mission table and configured through its kind's `Init`, which
/// ends in `SetBasicConfig`. Every step object of the level runs its per-frame step; the kinds
/// act only while their own state is `Start`, and only the current step of a level is.
///
/// The budget is charged with each monster's unscaled cost; the registry then scales the
/// monster's health by the level's difficulty.
#include <string>
#include <vector>

#include "config/monster/ref_monster_group_list.h"
#include "config/monster/region_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class MissionManager;
class PlayerCtrl;
struct MonsterData;

enum class MissionState : int { None = 0, Start = 1, End = 2 };

class SubMission : public engine::Component {
public:
    /// The warning banner's time and the hero's move to a boss's safe point, in seconds.
    static constexpr float kWarningTime = 1.5f;
    static constexpr float kWarningMoveTime = 1.0f;

    void Fields(engine::FieldVisitor& v) override;

    /// `SpawnRangeTime` from "min|max" (other counts keep it), `MaxRange`, then the wave.
    void SetBasicConfig(const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    /// The wave from '|'-separated monster group ids (one picked); from chapter 4 on a random
    /// group of the level. Blank ids change nothing.
    virtual void SetRegionIds(const std::string& monsterIds);
    /// The warning banner with the warning sound; silences the hero's skill buttons, which stay
    /// silenced until the next level's start or a boss's entrance re-enables them.
    virtual void ShowWarningUI(float warningTm, float moveTm);
    /// The step becomes current.
    virtual void SubMissionStart();
    /// A fighter other than the hero died (mode-bus `PlayerDie`); the dying fighter is still
    /// registered.
    virtual void PlayerDie(const std::string& playerId);
    /// Spawns the wave's next monster at `spawnPoint` and gives it its gold and experience
    /// shares; `hp` is its unscaled cost (0 when the budget is spent).
    virtual engine::Ref<PlayerCtrl> SpawnMonster(engine::Vec3 spawnPoint, int& hp);
    /// Once: the state `End`, the last map's bar top-up, then the mission manager's next step.
    virtual void SubMissionEnd();
    /// Spawns one monster when one is due, in `MissionStart` with budget left.
    virtual void CheckTime();
    /// A spawn point for the next monster, or for a monster that stayed off screen; every call
    /// re-arms the next spawn. The zero vector when there is none.
    virtual engine::Vec3 GetSpawnPoint();
    /// Closes the warning banner.
    void HideWarning();
    /// The chapter mode counted a kill's gold: coins fly from `pos` to the run's gold.
    void MonsterDie(engine::Vec3 pos, int gold);

    MissionState State() const { return _missionState; }
    int BakeupTotalHp() const { return _bakeupTotalHp; }
    float NextSpawnTime() const { return _nextSpawnTime; }
    MonsterGroupType GroupType() const { return _monsterGroupType; }
    bool SpawnPointError() const { return error; }

    /// x = shortest, y = longest seconds between two spawns.
    engine::Vec2 SpawnRangeTime{0, 0};
    float MaxRange = 0;
    /// Remaining hit-point budget.
    int TotalHp = 0;
    /// Authored spawn points; without any, points are gathered around the level's start point.
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;
    /// A gold step: monsters skip their screen-edge turn and their off-screen relocation.
    bool IsGoldMission = false;
    /// The wave; its counts go down as monsters spawn.
    std::vector<RegionId> RegionIds;
    bool ShowWarnning = false;
    /// Gold shared out over the whole budget.
    int MaxGold = 0;
    float StartExpPercent = 0;
    float ExpPercent = 0;
    /// The last step of the level that carries experience.
    bool IsLastMap = false;

protected:
    /// The creation step: an authored budget becomes its own denominator.
    void Awake() override;
    /// The per-frame step of the kinds; the base does nothing.
    void Update() override {}

    /// The level's mission manager, or null.
    static MissionManager* Mission();
    /// Whether the running mode is in `MissionStart`.
    static bool InMissionStart();
    /// Seconds of game time.
    static float Now();
    /// From chapter 4 on, waves are drawn for the level and the step's ids are ignored.
    static bool WavesByChapter();
    /// The wave of family `type`: a random group of the level from chapter 4 on, else one of
    /// the '|'-separated group ids; then the budget.
    void DrawWave(const std::string& monsterIds, MonsterGroupType type);
    /// Sums `TotalHp` and `_bakeupTotalHp` from the wave.
    void ComputeBudget();
    /// The facing of a monster spawned at `spawnPoint`: away from the level's start point,
    /// turned up to 75 degrees either way at random.
    static float SpawnYaw(engine::Vec3 spawnPoint);
    /// Gold and run-bar shares of a monster of unscaled cost `hp`.
    void GiveShares(PlayerCtrl& monster, int hp) const;
    /// Whether the fighter's monster id is one of the wave's.
    bool IsWaveMonster(int monsterId) const;
    /// The hero's enemies still registered (drop fighters do not count).
    static size_t EnemiesOfHero();

    MissionState _missionState = MissionState::None;
    float _nextSpawnTime = 0;
    int _bakeupTotalHp = 0;
    float _hpRatio = 1;
    bool error = false;
    MonsterGroupType _monsterGroupType = MonsterGroupType::Normal;
};

}  // namespace game

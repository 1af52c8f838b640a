#pragma once
/// One step of a level: it turns its hit-point budget into timed spawns at spawn points, shows
/// its warning, pays gold and run experience per kill by the killed monster's share of the
/// budget, and ends itself, handing on to the mission manager's next step. The kinds (clear
/// all, clear to a remainder, clocks, reach a position, boss, adventure, gold, endless, guide
/// steps) replace the virtual steps.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

enum class MissionState : int { None = 0, Start = 1, End = 2 };

class SubMission : public engine::Component {
public:
    /// The step becomes current.
    virtual void SubMissionStart();
    /// A fighter other than the hero died (mode-bus `PlayerDie`).
    virtual void PlayerDie(const std::string& playerId);
    virtual void SubMissionEnd();
    /// A spawn point for a monster that stayed off screen; re-arms the next spawn.
    virtual engine::Vec3 GetSpawnPoint();
    /// The chapter mode counted a kill's gold: shows it and adds it to the run.
    void MonsterDie(engine::Vec3 pos, int gold);

    MissionState State() const { return _missionState; }

protected:
    MissionState _missionState = MissionState::None;
};

}  // namespace game

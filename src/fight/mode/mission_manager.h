#pragma once
/// The level's mission manager, as far as the fighters need it: the level's row, whose
/// factors scale the health and attack of the monsters spawned in it.
#include "config/level/ref_level_list.h"
#include "engine/scene/component.h"

namespace game {

class MissionManager : public engine::Component {
public:
    const LevelData& LevelDt() const { return _level; }
    void SetLevel(const LevelData& level) { _level = level; }
    int LevelId() const { return _level.Id; }

protected:
    LevelData _level;
};

}  // namespace game

#pragma once
/// The level's mission manager, as far as the fighters need it: the level's row, whose
/// factors scale the health and attack of the monsters spawned in it.
#include "config/level/ref_level_list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

class MissionManager : public engine::Component {
public:
    const LevelData& LevelDt() const { return _level; }
    void SetLevel(const LevelData& level) { _level = level; }
    int LevelId() const { return _level.Id; }

    /// The level's exit door, when it has one.
    engine::Ref<engine::GameObject> Door;

protected:
    LevelData _level;
};

}  // namespace game

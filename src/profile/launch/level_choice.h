#pragma once
/// The lobby's choices for the next run, which the game modes read when the fight starts: the
/// level picked in the chapter selection (`WndSelectLevel.CurrentLevel`), 0 or less when none
/// was picked.
#include "engine/scene/world.h"

namespace game {

class LevelChoice : public engine::Service {
public:
    static LevelChoice& Current() { return engine::World::Current().Get<LevelChoice>(); }

    int CurrentLevel = 0;
};

}  // namespace game

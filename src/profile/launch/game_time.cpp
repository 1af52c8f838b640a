/*
 * Keeps one float in a service of the current world; getter and setter reach the same slot, so the
 * value belongs to that world.
 */
#include "profile/launch/game_time.h"

#include "engine/scene/world.h"

namespace game::GameDataManager {
namespace {

class GameTimeSlot final : public engine::Service {
public:
    float seconds = 0;
};

}  // namespace

float GameTime() { return engine::World::Current().Get<GameTimeSlot>().seconds; }

void SetGameTime(float seconds) { engine::World::Current().Get<GameTimeSlot>().seconds = seconds; }

}  // namespace game::GameDataManager

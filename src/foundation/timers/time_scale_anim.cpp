/*
 * Writes the component's `TimeScale` to the current world on every update.
 */
#include "foundation/timers/time_scale_anim.h"

#include "engine/scene/world.h"

namespace game {

void TimeScaleAnim::Update() { engine::World::Current().SetTimeScale(TimeScale); }

}  // namespace game

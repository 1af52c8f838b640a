// The runner's place in the world's step, apart from the tween logic, which runs without one.
#include "engine/tween/tween_runner.h"

namespace engine {

TweenRunner& TweenRunner::Of(World& world) {
    TweenRunner& runner = world.Get<TweenRunner>();
    if (!runner.world_) {
        runner.world_ = &world;
        world.AddToPhase(StepPhase::Tweens, Delegate<void()>::Bind<&TweenRunner::Step>(runner));
    }
    return runner;
}

void TweenRunner::Step() {
    if (!world_) return;
    Advance(world_->Time().deltaTime, world_->Time().unscaledDeltaTime);
}

}  // namespace engine

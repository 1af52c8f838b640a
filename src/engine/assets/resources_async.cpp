// The parts of the resource cache that need a running world, apart so that loading by path
// works without one (the content checker, tests of content).
#include "engine/assets/resources.h"

namespace engine {

Resources& Resources::Current() { return World::Current().Get<Resources>(); }

void Resources::Enqueue(std::shared_ptr<AsyncOperation> request, std::function<void()> load) {
    World& world = World::Current();
    if (hookedWorld_ != &world) {
        world.AddToPhase(StepPhase::Input, Delegate<void()>::Bind<&Resources::FinishPending>(*this));
        hookedWorld_ = &world;
    }
    pending_.push_back({std::move(request), std::move(load)});
}

void Resources::FinishPending() {
    if (pending_.empty()) return;
    // Loads may start further deferred loads: those finish in the next step.
    std::vector<Pending> due;
    due.swap(pending_);
    for (auto& pending : due) {
        pending.load();
        pending.request->SetProgress(1.0f);
        pending.request->Finish();
    }
}

}  // namespace engine

/*
 * Keeps a list of drawing delegates and runs them between one BeginFrame and EndFrame of the
 * world's overlay. Join and Leave edit the list; Pass, hooked into the late-update phase, first
 * drops delegates that are no longer alive and then hides the overlay and stops when none is left.
 */
#include "devtools/overlay/dev_gui.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/dev_overlay.h"

namespace game::dev {

DevGui::DevGui() {
    hook_ = engine::Delegate<void()>::Bind<&DevGui::Pass>(*this);
    engine::World::Current().AddToPhase(engine::StepPhase::LateUpdate, hook_);
}

DevGui::~DevGui() {
    // With no world left there is no phase to unhook from.
    if (engine::World::Exists())
        engine::World::Current().RemoveFromPhase(engine::StepPhase::LateUpdate, hook_);
}

void DevGui::Join(engine::Delegate<void()> onGui) {
    // Joining twice must not draw a tool twice, so an equal delegate is not added again.
    if (std::find(passes_.begin(), passes_.end(), onGui) == passes_.end())
        passes_.push_back(std::move(onGui));
}

void DevGui::Leave(const engine::Delegate<void()>& onGui) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), onGui), passes_.end());
}

void DevGui::Pass() {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [](const auto& d) { return !d.IsAlive(); }),
                  passes_.end());
    engine::World& world = engine::World::Current();
    engine::DevOverlay& overlay = world.Get<engine::DevOverlay>();
    overlay.SetVisible(!passes_.empty());
    if (passes_.empty()) return;
    overlay.Feed(world.Get<engine::Input>());
    overlay.BeginFrame(world.Time().unscaledDeltaTime);
    // A tool may join or leave while drawing: walk a copy.
    const std::vector<engine::Delegate<void()>> passes = passes_;
    // A tool that joins during this loop first draws at the next pass; one that leaves may still
    // draw in this one.
    for (const auto& pass : passes) pass();
    overlay.EndFrame();
}

}  // namespace game::dev

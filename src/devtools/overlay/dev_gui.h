#pragma once
/// The developer tools' immediate-mode pass: once a step, after the late updates, it hands the
/// step's input to the engine's `DevOverlay`, builds one ImGui frame from every tool that has
/// joined, and shows the overlay while any has.
///
///     void QdDebug::OnEnable() {
///     DevGui::Current().Join(engine::Delegate<void()>::Bind<&QdDebug::OnGUI>(*this)); }
///
/// Tools draw in the order they joined, in the logical screen's pixels, y down from the top (as
/// ImGui counts).
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/world.h"

namespace game::dev {

class DevGui final : public engine::Service {
public:
    /// Hooks itself into the late-update phase of the current world.
    DevGui();
    ~DevGui() override;

    static DevGui& Current() { return engine::World::Current().Get<DevGui>(); }

    void Join(engine::Delegate<void()> onGui);
    void Leave(const engine::Delegate<void()>& onGui);
    int Joined() const { return static_cast<int>(passes_.size()); }

private:
    void Pass();

    std::vector<engine::Delegate<void()>> passes_;
    engine::Delegate<void()> hook_;
};

}  // namespace game::dev

#pragma once
/// Gives a pooled effect its own life: after `DestroyTime` seconds of game time it hides,
/// goes back to the pool or is destroyed; meanwhile it may fade its materials, hold a fixed
/// world rotation and clear its trails each time it is taken out.
///
/// - The end timer is a scaled timer of the run (`TimerSystem::AddModeTimer`), so the end of
///   a run cancels it with the others. It is made on the first frame and reused: every later
///   enable restarts it, and it is never listed twice, so a reused effect always gets its full
///   life.
/// - The fade drives the "_Color" alpha of each material of `Materials` (a renderer's
///   opacity here) from its `InitMatAlphas` entry to its `EndMatAlphas` entry.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/timers/timer_system.h"

namespace engine {
class ModelRenderer;
class ParticleEffect;
}  // namespace engine

namespace game {

class FxDuration final : public engine::Component {
public:
    /// Life in seconds; 0 or less: no timed end.
    float DestroyTime = 0;
    /// At the end, only deactivate.
    bool IsHide = false;
    /// At the end, destroy instead of going back to the pool.
    bool DestroyObj = false;
    /// Trails cleared on every enable.
    std::vector<engine::Ref<engine::ParticleEffect>> trailRenderers;
    /// Length of the fade, seconds; 0 or less: no fade.
    float FadeOutTime = 0;
    /// Wait before the fade starts, seconds of game time.
    float DelayFadeTime = 0;
    std::vector<engine::Ref<engine::ModelRenderer>> Materials;
    std::vector<float> InitMatAlphas;
    std::vector<float> EndMatAlphas;
    /// Hold the world rotation of `Euler` every frame.
    bool UseSelfRotation = false;
    engine::Vec3 Euler;
    TimerSystem::TimerHandle _timer;

    /// Clears every trail of the list that still exists.
    void ClearTrailRenderPoint();
    /// The ends: deactivate; or destroy / give back to the pool under the object's own name.
    void Hide();
    void Destroy();
    /// Points the end timer at `Hide` or `Destroy`, as `IsHide` says.
    void BindCallBack();

    /// The life in whole milliseconds.
    int LifeMilliseconds() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Fade();
    void SetAlphas(float share);
};

}  // namespace game

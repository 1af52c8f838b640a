/*
 * Ties the foundation's component types to the names they are looked up by. The thirteen types
 * listed here are registered behind a once flag, and the event, timer and decor groups through
 * their own functions.
 */
#include "foundation/foundation_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/decor/decor_components.h"
#include "foundation/events/event_notify.h"
#include "foundation/fx/fx_behaviours.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/fx/ui_model_renderer.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game {

void RegisterFoundationComponents() {
    static std::once_flag once;
    // Concurrent first calls wait here until one has finished the list. If a registration throws,
    // the flag stays unset and the next call starts the list again.
    std::call_once(once, [] {
        engine::RegisterComponent<GamePool>("GamePool");
        engine::RegisterComponent<MgrMusic>("MgrMusic");
        engine::RegisterComponent<SoundDuration>("SoundDuration");
        engine::RegisterComponent<PlaySound>("PlaySound");
        engine::RegisterComponent<UIModelRenderer>("UIModelRenderer");
        engine::RegisterComponent<MobilePostProcessing>("MobilePostProcessing");
        engine::RegisterComponent<FxDuration>("FxDuration");
        engine::RegisterComponent<FxScaleChange>("FxScaleChange");
        engine::RegisterComponent<ScaleTween>("ScaleTween");
        engine::RegisterComponent<BoxFxColliderChange>("BoxFxColliderChange");
        engine::RegisterComponent<SphereFxColliderChange>("SphereFxColliderChange");
        engine::RegisterComponent<FxMoveShadow>("FxMoveShadow");
        engine::RegisterComponent<FxProperty>("FxProperty");
    });
    // These three stand outside the once flag, so they run on each call and have to cope with
    // repeats themselves.
    RegisterEventComponents();
    RegisterTimerComponents();
    RegisterDecorComponents();
}

}  // namespace game

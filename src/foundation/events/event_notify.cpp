/*
 * Keeps one bus component registered per world. Awake fills the registration, Registered searches
 * the scenes when it holds no live component, and OnDestroy clears it.
 */
#include "foundation/events/event_notify.h"

#include <mutex>

#include "engine/core/ref.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "foundation/core/scene_search.h"

namespace game {
namespace {

struct EventNotifyRegistration : engine::Service {
    engine::Ref<EventNotify> instance;
};

EventNotifyRegistration& Registration() { return engine::World::Current().Get<EventNotifyRegistration>(); }

}  // namespace

EventNotify* EventNotify::Registered() {
    EventNotifyRegistration& registration = Registration();
    if (EventNotify* bus = registration.instance.TryGet()) return bus;
    registration.instance = FindInScenes<EventNotify>();
    return registration.instance.TryGet();
}

void EventNotify::Awake() {
    EventNotifyRegistration& registration = Registration();
    if (EventNotify* previous = registration.instance.TryGet(); previous && previous != this)
        engine::Destroy(*previous);
    registration.instance = this;
}

void EventNotify::OnDestroy() {
    notify.CleanUp();
    EventNotifyRegistration& registration = Registration();
    // A replaced component may end after its successor has registered, so a component clears the
    // registration only while it is still the one named there.
    if (registration.instance.TryGet() == this) registration.instance = nullptr;
}

void RegisterEventComponents() {
    // The flag lasts for the process, so repeated or concurrent calls register the name a single
    // time.
    static std::once_flag once;
    std::call_once(once, [] { engine::RegisterComponent<EventNotify>("EventNotify"); });
}

}  // namespace game

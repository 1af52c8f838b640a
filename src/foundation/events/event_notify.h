#pragma once
/// A scene-wide bus: one component of the scene owns it, and static forms reach it from
/// anywhere. The component is found on first use; without one every form does nothing and
/// `BroadcastmsgFun` returns the empty value.
///
/// When a second component wakes while one is registered, the registered one is destroyed;
/// a destroyed component empties its bus.
#include <cstdint>
#include <type_traits>

#include "engine/scene/component.h"
#include "foundation/events/event_notify_base.h"

namespace game {

class EventNotify : public engine::Component {
public:
    EventNotifyBase<uint16_t> notify;

    template <class... A>
    static void Add(uint16_t key, const Callback<A...>& listener) {
        if (EventNotify* bus = Registered()) bus->notify.add(key, listener);
    }
    template <class R, class... A>
    static void AddFun(uint16_t key, const Function<R, A...>& listener) {
        if (EventNotify* bus = Registered()) bus->notify.addFun(key, listener);
    }
    template <class... A>
    static void Release(uint16_t key, const Callback<A...>& listener) {
        if (EventNotify* bus = Registered()) bus->notify.release(key, listener);
    }
    static void Release(uint16_t key) {
        if (EventNotify* bus = Registered()) bus->notify.release(key);
    }
    template <class R, class... A>
    static void ReleaseFun(uint16_t key, const Function<R, A...>& listener) {
        if (EventNotify* bus = Registered()) bus->notify.releaseFun(key, listener);
    }
    template <class... A>
    static void Broadcastmsg(uint16_t key, std::type_identity_t<A>... args) {
        if (EventNotify* bus = Registered()) bus->notify.template broadcast<A...>(key, args...);
    }
    template <class R, class... A>
    static R BroadcastmsgFun(uint16_t key, std::type_identity_t<A>... args) {
        if (EventNotify* bus = Registered()) return bus->notify.template broadcastFun<R, A...>(key, args...);
        return R{};
    }
    static void CleanUpAll() {
        if (EventNotify* bus = Registered()) bus->notify.CleanUp();
    }
    /// Listeners of the registered bus under every key; 0 without one.
    static int ListenerTotal() {
        const EventNotify* bus = Registered();
        return bus ? bus->notify.ListenerCount() : 0;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The registered component, searched for in the scenes when none is registered.
    static EventNotify* Registered();
};

/// Lets scenes and templates place `EventNotify` by name.
/// Registers the event components by name; safe to call more than once.
void RegisterEventComponents();

}  // namespace game

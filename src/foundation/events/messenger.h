#pragma once
/// The process-wide messenger of lobby events, keyed by event name.
///
///     Messenger::AddListener("RefreshCurrency", Callback<>::Bind<&WndMain::OnCurrency>(wnd));
///     Messenger::Broadcast(MessengerEvent::RefreshCurrency);
///     Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Shop, "1");
///
/// - A broadcast calls every listener of the name at once, in the order of adding, with its
///   arguments; to a name without listeners it does nothing.
/// - All listeners of one name take the same arguments (none to three): a listener of other
///   arguments, and a broadcast whose arguments differ from the listeners', raise
///   `InvalidCastError`.
/// - Nothing is caught: a listener's exception reaches the code that sent the event, and the
///   listeners behind it are not called.
/// - A broadcast calls the listeners the name had when it started.
/// - The table lives in the running game and survives scene loads.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "foundation/core/singleton.h"
#include "foundation/events/callback.h"
#include "foundation/events/listener_list.h"

namespace game {

class Messenger : public BaseMgrSingleton<Messenger> {
    // Defined before the templates that call it: a deduced return type is not known until then.
    static auto Name(std::string_view eventType) {
        return [eventType] { return "\"" + std::string(eventType) + "\""; };
    }

public:
    template <class... A>
    static void AddListener(std::string_view eventType, const Callback<A...>& handler) {
        static_assert(sizeof...(A) <= 3, "a lobby event carries at most three arguments");
        Messenger& self = Instance();
        auto entry = self.eventTable.find(eventType);
        if (entry == self.eventTable.end())
            entry = self.eventTable.emplace(std::string(eventType), detail::ListenerList{}).first;
        entry->second.Append(handler, Name(eventType));
    }

    /// Takes out the equal listener (the last one, when it was added twice).
    template <class... A>
    static void RemoveListener(std::string_view eventType, const Callback<A...>& handler) {
        Messenger& self = Instance();
        const auto entry = self.eventTable.find(eventType);
        if (entry == self.eventTable.end()) return;
        entry->second.RemoveLast(handler, Name(eventType));
        if (entry->second.Empty()) self.eventTable.erase(entry);
    }

    template <class... A>
    static void Broadcast(std::string_view eventType, std::type_identity_t<A>... args) {
        static_assert(sizeof...(A) <= 3, "a lobby event carries at most three arguments");
        Messenger& self = Instance();
        const auto entry = self.eventTable.find(eventType);
        if (entry == self.eventTable.end()) return;
        const auto items = entry->second.template Read<void(A...)>(Name(eventType));
        if (!items) return;
        for (const auto& listener : *items) listener(args...);
    }

    /// Listeners of a name now, for tests of the windows that listen.
    static int ListenerCount(std::string_view eventType);
    /// Listeners of every name now, ended owners' included.
    static int ListenerCount();

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, detail::ListenerList, NameHash, std::equal_to<>> eventTable;
};

}  // namespace game

#pragma once
/// A per-owner event bus: listeners under a message id, called at once, in the order they
/// were added, on the caller's thread. Every fighter, game mode, path-finding controller and
/// live sub-skill owns one; nothing is queued and nothing drives a bus per frame.
///
///     bus.add(FightMsg::Hurt, Callback<int>::Bind<&HpBar::OnHurt>(bar));
///     bus.broadcast<int>(FightMsg::Hurt, 25);
///
/// - All listeners of one key share one signature: adding, releasing or broadcasting with
///   another raises `InvalidCastError`, except that a broadcast with arguments catches it
///   (and every listener's exception), logs "{text}:[{key}]" and returns.
/// - A broadcast calls the listeners the key had when it started; adds and releases made
///   meanwhile count from the next broadcast. Listeners may broadcast again.
/// - A listener added twice runs twice; a release takes out the last equal one.
/// - A key, once entered by `add` or `broadcast`, stays (perhaps with no listeners) until
///   `release(key)` or `CleanUp`.
///
/// Broadcast arguments are named with the call (`broadcast<Fighter&, int>(...)`), so that a
/// call always meets the listeners' exact signature.
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/listener_list.h"

namespace game {

namespace detail {

/// A key in decimal (enumerations by their number).
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<K>>(key));
    } else {
        return fmt::format("{}", key);
    }
}

}  // namespace detail

template <class K>
class EventNotifyBase {
public:
    template <class... A>
    void add(K key, const Callback<A...>& listener) {
        static_assert(sizeof...(A) <= 3, "a bus listener takes at most three arguments");
        AllocDelegate(key).Append(listener, KeyName(key));
    }
    template <class R, class... A>
    void addFun(K key, const Function<R, A...>& listener) {
        static_assert(sizeof...(A) <= 1, "a bus function takes at most one argument");
        AllocDelegate(key).Append(listener, KeyName(key));
    }

    /// Takes the last equal listener out; nothing happens for an absent key or listener.
    template <class... A>
    void release(K key, const Callback<A...>& listener) {
        if (detail::ListenerList* list = Find(key)) list->RemoveLast(listener, KeyName(key));
    }
    template <class R, class... A>
    void releaseFun(K key, const Function<R, A...>& listener) {
        if (detail::ListenerList* list = Find(key)) list->RemoveLast(listener, KeyName(key));
    }
    /// Forgets the key with all its listeners.
    void release(K key) { ReleaseDelegate(key); }

    /// Without arguments nothing is caught: a listener's exception, or listeners that want
    /// arguments, reach the caller. With arguments every exception is logged and ends the
    /// broadcast quietly. Either way the listeners behind a failing one are skipped.
    template <class... A>
    void broadcast(K key, std::type_identity_t<A>... args) {
        static_assert(sizeof...(A) <= 3, "a bus broadcast passes at most three arguments");
        if constexpr (sizeof...(A) == 0) {
            CallAll<void()>(key);
        } else {
            try {
                CallAll<void(A...)>(key, args...);
            } catch (const std::exception& e) {
                engine::log::Error("{}:[{}]", e.what(), detail::KeyText(key));
            } catch (...) {
                engine::log::Error("{}:[{}]", "unknown exception", detail::KeyText(key));
            }
        }
    }

    /// Calls every function of the key in order and returns the last one's result, or R{}
    /// when the key has none. Nothing is caught.
    template <class R, class... A>
    R broadcastFun(K key, std::type_identity_t<A>... args) {
        static_assert(sizeof...(A) <= 1, "a bus function takes at most one argument");
        const auto items = AllocDelegate(key).template Read<R(A...)>(KeyName(key));
        R result{};
        if (!items) return result;
        for (const auto& function : *items) result = function(args...);
        return result;
    }

    /// Forgets every key.
    void CleanUp() { table.clear(); }

    /// Whether the key is entered, for tests of the bus itself.
    bool HasKey(K key) const { return const_cast<EventNotifyBase*>(this)->Find(key) != nullptr; }
    /// Listeners under the key (those of ended owners too), for tests of who listens.
    int ListenerCount(K key) const {
        const detail::ListenerList* list = const_cast<EventNotifyBase*>(this)->Find(key);
        return list ? list->Count() : 0;
    }
    /// Listeners under every key (those of ended owners too).
    int ListenerCount() const {
        int count = 0;
        for (const auto& entry : table) count += entry.second.Count();
        return count;
    }

private:
    template <class Sig, class... P>
    void CallAll(K key, P&... args) {
        // The list as it stands now: changes made by the listeners count from the next call.
        const auto items = AllocDelegate(key).template Read<Sig>(KeyName(key));
        if (!items) return;
        for (const auto& listener : *items) listener(args...);
    }

    // The key's text, made only when an error needs it.
    static auto KeyName(const K& key) {
        return [&key] { return detail::KeyText(key); };
    }

    detail::ListenerList* Find(K key) {
        for (auto& entry : table) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    detail::ListenerList& AllocDelegate(K key) {
        if (detail::ListenerList* list = Find(key)) return *list;
        return table.emplace_back(key, detail::ListenerList{}).second;
    }
    void ReleaseDelegate(K key) {
        std::erase_if(table, [&](const auto& entry) { return entry.first == key; });
    }

    /// Each key with its listeners, in the order the keys were entered. A bus has a few
    /// dozen keys at most, so a scan beats hashing.
    std::vector<std::pair<K, detail::ListenerList>> table;
};

}  // namespace game

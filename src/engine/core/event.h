#pragma once
/// An ordered list of listeners, safe to change while it is being raised.
///
/// - Listeners run at once, in the order they were added, and may raise the event
///   again (re-entrantly).
/// - A listener removed during a broadcast (also by `Clear`) is not called after its
///   removal; one added during a broadcast is first called by the next broadcast.
/// - Listeners whose owner has ended are skipped and dropped.
/// - An exception that leaves a listener is logged and the broadcast goes on.
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

namespace detail {
void LogListenerFailure(std::string_view eventName);
}

template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    explicit Event(std::string_view name = "event") : name_(name) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Listener listener) { listeners_.push_back({std::move(listener), false}); }
    /// Removes the first listener equal to this one. Returns whether one was found.
    bool Remove(const Listener& listener) {
        for (auto& entry : listeners_) {
            if (!entry.removed && entry.listener == listener) {
                entry.removed = true;
                dirty_ = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    /// Removes every listener whose target is this object.
    void RemoveTarget(const void* target) {
        for (auto& entry : listeners_) {
            if (entry.listener.Target() == target) entry.removed = dirty_ = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& entry : listeners_) entry.removed = true;
        dirty_ = true;
        Compact();
    }
    bool Contains(const Listener& listener) const {
        for (const auto& entry : listeners_) {
            if (!entry.removed && entry.listener == listener) return true;
        }
        return false;
    }
    /// Live listeners.
    int Count() const {
        int n = 0;
        for (const auto& entry : listeners_) n += (!entry.removed && entry.listener.IsAlive()) ? 1 : 0;
        return n;
    }

    void Invoke(A... args) {
        ++depth_;
        // Index, not iterator: listeners may be added while we walk.
        const size_t end = listeners_.size();
        for (size_t i = 0; i < end && i < listeners_.size(); ++i) {
            if (listeners_[i].removed) continue;
            if (!listeners_[i].listener.IsAlive()) {
                listeners_[i].removed = dirty_ = true;
                continue;
            }
            // Copy: the listener may remove itself, and the list may grow.
            Listener listener = listeners_[i].listener;
            try {
                listener(args...);
            } catch (...) {
                detail::LogListenerFailure(name_);
            }
        }
        --depth_;
        Compact();
    }
    void operator()(A... args) { Invoke(args...); }

private:
    struct Entry {
        Listener listener;
        bool removed;
    };

    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        dirty_ = false;
    }

    std::string_view name_;
    std::vector<Entry> listeners_;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine

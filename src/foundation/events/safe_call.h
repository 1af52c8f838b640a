#pragma once
/// Calling a stored one-shot action once: the action runs, and the place that stored it is
/// cleared afterwards, unless the action stored a different one there meanwhile.
///
///     SafeCall::Call(onClosed);          // runs onClosed, then onClosed is empty
#include <type_traits>

#include "foundation/events/callback.h"

namespace game {

class SafeCall {
public:
    SafeCall() = default;

    template <class... A>
    static void Call(Callback<A...>& action, std::type_identity_t<A>... args) {
        static_assert(sizeof...(A) <= 4, "a stored action takes at most four arguments");
        if (!action) return;
        // A copy runs, so that the action may overwrite its own place.
        const Callback<A...> running = action;
        running(args...);
        if (action == running) action = {};
    }
};

}  // namespace game

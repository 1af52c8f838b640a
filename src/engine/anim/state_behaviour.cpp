/*
 * Maps names to factory functions through one process-wide list that both functions scan from the
 * front. A type must be registered before it is asked for by name, since an unknown name yields
 * null.
 */
#include "engine/anim/state_behaviour.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// Few types, registered once at set-up: a list in registration order is enough.
std::vector<std::pair<std::string, StateBehaviourFactory>>& Registry() {
    // Built on first use, so registration from another file's static initialiser already finds it
    // constructed.
    static std::vector<std::pair<std::string, StateBehaviourFactory>> registry;
    return registry;
}

}  // namespace

void RegisterStateBehaviourType(std::string_view name, StateBehaviourFactory factory) {
    for (const auto& [registered, _] : Registry()) {
        if (registered == name) {
            log::Error("state behaviour \"{}\" is registered twice", name);
            return;
        }
    }
    Registry().emplace_back(std::string(name), factory);
}

std::unique_ptr<StateBehaviour> CreateStateBehaviour(std::string_view name) {
    for (const auto& [registered, factory] : Registry()) {
        if (registered == name) return factory();
    }
    return nullptr;
}

}  // namespace engine

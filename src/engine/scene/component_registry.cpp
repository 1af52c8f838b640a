/*
 * Keeps one process-wide table of component types, looked up by name to create a component and by
 * type to find its name. Cloning uses both: the original's type gives a name, and the name gives
 * the factory. A mutex guards the two maps, and entries are never removed.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

// Types are facts of the program, not of one game: the registry is shared by every world, so
// a restarted game registers again harmlessly.
struct Registry {
    struct Entry {
        std::type_index type;
        ComponentFactory factory;
    };
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterComponentType(std::string_view name, std::type_index type, ComponentFactory factory) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.byName.find(name); it != registry.byName.end()) {
        // The same name with the same type is a repeat registration and passes silently.
        if (it->second.type != type) {
            log::Error("component type name \"{}\" is taken by another type; keeping the first", name);
        }
        return;
    }
    registry.byName.emplace(std::string(name), Registry::Entry{type, factory});
    // A type registered under a second name keeps its first one here, though both names can create
    // it.
    registry.names.emplace(type, std::string(name));
}

std::shared_ptr<Component> CreateComponent(std::string_view name) {
    Registry& registry = GetRegistry();
    ComponentFactory factory = nullptr;
    {
        std::lock_guard lock(registry.mutex);
        auto it = registry.byName.find(name);
        if (it == registry.byName.end()) return nullptr;
        factory = it->second.factory;
    }
    // Called after the lock is released, since the mutex is not recursive: a component's
    // constructor can use the registry without deadlock.
    return factory();
}

std::shared_ptr<Component> CreateComponentLike(const Component& original) {
    std::string_view name = ComponentTypeName(original);
    return name.empty() ? nullptr : CreateComponent(name);
}

std::string_view ComponentTypeName(const Component& component) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.names.find(std::type_index(typeid(component)));
    // The map never drops entries, so the name outlives the lock.
    return it == registry.names.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine

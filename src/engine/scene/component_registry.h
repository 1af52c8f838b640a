#pragma once
/// Component types by name, so that scenes and templates written as text can create them
/// and clones can make an empty component of the same type.
///
///     engine::RegisterComponent<Mover>("Mover");
///
/// Registration is explicit (done once by each layer's set-up function), never by static
/// initialisers.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/component.h"

namespace engine {

using ComponentFactory = std::shared_ptr<Component> (*)();

/// Registers a type under a name. Registering one name twice keeps the first and logs an error.
void RegisterComponentType(std::string_view name, std::type_index type, ComponentFactory factory);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponentType(name, std::type_index(typeid(T)), [] {
        auto component = std::make_shared<T>();
        ContactHandlers::Note<T>(*component);
        return std::shared_ptr<Component>(std::move(component));
    });
}

/// A new, not yet attached component of the named type, or null when the name is unknown.
std::shared_ptr<Component> CreateComponent(std::string_view name);
/// A new, not yet attached component of the same type as `original`, or null when its type
/// was never registered.
std::shared_ptr<Component> CreateComponentLike(const Component& original);
/// The registered name of a component's type, or "" when unregistered.
std::string_view ComponentTypeName(const Component& component);

}  // namespace engine

#pragma once
/// A behaviour attached to a game object.
///
/// Callback order, as the game relies on it:
/// - `Awake` runs inside `AddComponent` or `Instantiate` (or scene load), once, when its object is
///   first active in the hierarchy; then `OnEnable` at once. A component added to an inactive object
///   wakes on the object's first activation, inside the `SetActive` call.
/// - `Start` runs once, before the component's first `Update`, in the step after it was enabled.
/// - `Update`, `LateUpdate` each step; `FixedUpdate` each fixed step (none at time scale 0).
/// - `OnDisable` on deactivation or disabling; `OnDestroy` at the end of the step it was destroyed in
///   (only for components that woke).
/// - An exception leaving a callback is logged with the object's path; the step goes on.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class ContactHandlers;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    engine::GameObject& GameObject() const { return *gameObject_; }
    engine::Transform& Transform() const;

    /// Own flag; a disabled component gets no updates, pointer or trigger callbacks.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine on this component; it runs at once up to its first wait. Returns a handle
    /// that reads null once the routine ends. Starting on an inactive object logs and does nothing.
    Ref<RoutineState> StartRoutine(Routine routine);
    void StopRoutine(const Ref<RoutineState>& routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    /// Whether its type handles any trigger callback. False only for components made by
    /// `AddComponent<T>` or the component registry whose type keeps all three as they are here.
    bool HandlesContacts() const { return handlesContacts_; }

    /// A dense number for this component's concrete type, the same for every component of it.
    int TypeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = TypeIndexOf(typeid(*this));
        return typeIndex_;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Contacts of this object's trigger volumes (or of volumes touching its controller).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The size of this object's interface rectangle changed.
    virtual void OnRectSizeChanged() {}

private:
    static int TypeIndexOf(const std::type_info& type);

    friend class GameObject;
    friend class SceneRunner;
    // Delivers the trigger callbacks above.
    friend class Collider;
    // Delivers OnRectSizeChanged after each layout that resized the object.
    friend class RectTransform;
    // Marks the components whose type handles no contact.
    friend class ContactHandlers;

    engine::GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable has run and OnDisable has not yet.
    bool enabledCalled_ = false;
    bool destroyQueued_ = false;
    bool handlesContacts_ = true;
    // Destroy callbacks have run and the component has left its object.
    bool released_ = false;
    // Places in the world's update list and in the list waiting to join it; -1 when absent.
    int runSlot_ = -1;
    int pendingSlot_ = -1;
    // Running routines; the world's routine list owns them.
    std::vector<RoutineState*> routines_;
    mutable int typeIndex_ = -1;
};

/// Tells from a component's type whether it overrides a trigger callback, so that contacts of
/// objects with no handler on either side need not be looked for. An override that is not
/// public cannot be named from here and counts as one.
class ContactHandlers {
    using Handler = void (Component::*)(Collider&);
    template <class T>
    static auto KeepsEnter(int) -> std::bool_constant<std::is_same_v<decltype(&T::OnTriggerEnter), Handler>>;
    template <class T>
    static std::false_type KeepsEnter(...);
    template <class T>
    static auto KeepsStay(int) -> std::bool_constant<std::is_same_v<decltype(&T::OnTriggerStay), Handler>>;
    template <class T>
    static std::false_type KeepsStay(...);
    template <class T>
    static auto KeepsExit(int) -> std::bool_constant<std::is_same_v<decltype(&T::OnTriggerExit), Handler>>;
    template <class T>
    static std::false_type KeepsExit(...);

public:
    /// True when T keeps all three trigger callbacks as `Component` has them.
    template <class T>
    static constexpr bool kNone = decltype(KeepsEnter<T>(0))::value&& decltype(KeepsStay<T>(
        0))::value&& decltype(KeepsExit<T>(0))::value;

    /// Marks a component just made as a T.
    template <class T>
    static void Note(Component& component) {
        component.handlesContacts_ = !kNone<T>;
    }
};

/// The component as a T (or derived), or null, like `dynamic_cast`. Each concrete type's answer
/// for T is worked out once and kept, so that lookups in a step compare no type names.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        // By concrete type index: 0 not yet known, 1 a T, 2 not a T.
        static std::vector<uint8_t> known;
        const auto index = static_cast<size_t>(component->TypeIndex());
        if (index >= known.size()) known.resize(index + 1, 0);
        uint8_t& answer = known[index];
        if (answer == 0) answer = dynamic_cast<T*>(component) ? 1 : 2;
        return answer == 1 ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine

// Component, GameObject and Transform are one tree; each header brings all three, and the
// templates that need all of them are defined at the end of transform.h.
#include "engine/scene/game_object.h"

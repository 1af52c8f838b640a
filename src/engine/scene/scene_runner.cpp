/*
 * Runs a world's step and carries out changes to its object tree, component lifecycle, routines
 * and messages. `Step` goes through time, messages, fixed steps, starts, updates, routines and
 * late updates, and ends with destruction and scene operations. The update and routine lists are
 * not shortened while a step's callbacks run: disabled components leave a null slot, ended
 * routines stay as dead entries, and `Compact` closes the gaps at the end. Destruction has two
 * stages: marking makes handles read null at once, then callbacks and release follow, and released
 * memory waits in the dead lists for `Compact`.
 */
#include "engine/scene/scene_runner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/message_receiver.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

std::string TypeName(const Component& component) {
    std::string_view registered = ComponentTypeName(component);
    if (!registered.empty()) return std::string(registered);
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

template <class T>
void EraseOne(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

SceneRunner::SceneRunner(World& world) : world_(world), scenes_(world.scenes_) {}

SceneRunner::~SceneRunner() = default;

SceneRunner& SceneRunner::Current() { return *World::Current().runner_; }

void SceneRunner::ReportFailure(Component& component, std::string_view what, std::string_view message) {
    std::string path = component.gameObject_ ? component.gameObject_->Transform().Path() : "(detached)";
    log::Error("{} of {} on {} threw: {}", what, TypeName(component), path, message);
}

// ---------------------------------------------------------------------------------------
// The object tree

std::shared_ptr<GameObject> SceneRunner::NewObject(std::string name) {
    auto object = std::make_shared<GameObject>(GameObject::Key{}, std::move(name));
    auto transform = std::make_shared<Transform>();
    transform->gameObject_ = object.get();
    // A transform has no callbacks of its own: it counts as woken and enabled from the start.
    transform->awoken_ = transform->started_ = transform->enabledCalled_ = true;
    ContactHandlers::Note<Transform>(*transform);
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    return object;
}

// A scene being filled comes first, then the active one. With neither, a loaded "Untitled" scene
// is made and becomes active, so an object has somewhere to go.
Scene& SceneRunner::TargetScene() {
    if (scenes_.building_) return *scenes_.building_;
    if (!scenes_.active_) {
        auto scene = std::make_unique<Scene>("Untitled", -1);
        scene->loaded_ = true;
        scenes_.active_ = scene.get();
        scenes_.scenes_.push_back(std::move(scene));
    }
    return *scenes_.active_;
}

void SceneRunner::AddRoot(Scene& scene, std::shared_ptr<GameObject> object) {
    GameObject& o = *object;
    scene.roots_.push_back(std::move(object));
    SetSceneOfTree(o, &scene);
}

void SceneRunner::AddChild(Transform& parent, std::shared_ptr<GameObject> object) {
    GameObject& o = *object;
    GameObject& parentObject = parent.GameObject();
    o.transform_->parent_ = &parent;
    // Two lists change together: the transform's holds plain pointers in sibling order, the parent
    // object's holds the ownership.
    parent.children_.push_back(o.transform_);
    parentObject.ownedChildren_.push_back(std::move(object));
    SetSceneOfTree(o, parentObject.scene_);
    // A child given to an object that is already being destroyed goes with it.
    if (parentObject.destroyQueued_ && !o.destroyQueued_) MarkDestroyed(o);
}

void SceneRunner::SetSceneOfTree(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_->children_) SetSceneOfTree(child->GameObject(), scene);
}

// Unlinks the object from its parent or its scene's root list and returns the ownership, null if
// it was in neither. The caller must keep the result, or the object may be freed at once. `scene_`
// is left as it was.
std::shared_ptr<GameObject> SceneRunner::Detach(GameObject& object) {
    std::shared_ptr<GameObject> owned;
    Transform& t = *object.transform_;
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == &object) {
                owned = std::move(*it);
                list.erase(it);
                return;
            }
        }
    };
    if (t.parent_) {
        EraseOne(t.parent_->children_, &t);
        take(t.parent_->GameObject().ownedChildren_);
        t.parent_ = nullptr;
    } else if (object.scene_) {
        take(object.scene_->roots_);
    }
    return owned;
}

void SceneRunner::SetParent(Transform& child, Transform* parent, bool keepWorldPose) {
    if (parent == child.parent_) return;
    GameObject& object = child.GameObject();
    if (object.released_ || (parent && parent->GameObject().released_)) return;
    // A parent inside the child's own tree would form a ring, which the recursive walks here would
    // not get out of.
    if (parent && (parent == &child || parent->IsChildOf(child))) {
        log::Error("cannot put {} under {}, which lies inside it", child.Path(), parent->Path());
        return;
    }
    // World values are read while the old parent is still linked; `Detach` clears it.
    const Vec3 position = child.Position();
    const Quat rotation = child.Rotation();
    const Vec3 scale = child.LossyScale();
    Scene* scene = object.scene_;

    std::shared_ptr<GameObject> owned = Detach(object);
    if (parent) {
        AddChild(*parent, std::move(owned));
    } else {
        // An object taken out of a parent stays in its scene, as a root.
        AddRoot(scene ? *scene : TargetScene(), std::move(owned));
    }
    if (keepWorldPose) {
        if (parent) {
            const Vec3 parentScale = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3; under 0 the 6 is kept,
            // to avoid dividing by zero.
            auto divide = [](float v, float by) { return by == 0.0f ? v : v / by; };
            child.localPosition_ = parent->InverseTransformPoint(position);
            child.localRotation_ = (parent->Rotation().Inverse() * rotation).Normalized();
            child.localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                 divide(scale.z, parentScale.z)};
        } else {
            child.localPosition_ = position;
            child.localRotation_ = rotation;
            child.localScale_ = scale;
        }
    }
    child.MarkDirty();
    // The new parent or scene may differ in activity: an awake object put under an inactive parent
    // goes to sleep here.
    Refresh(object);
}

void SceneRunner::SetSiblingIndex(Transform& child, int index) {
    GameObject& object = child.GameObject();
    if (child.parent_) {
        auto& list = child.parent_->children_;
        // The index counts positions in the finished list. Moving A in A, B, C to 2 leaves B, C
        // after the erase, and inserting at 2, the end, gives B, C, A. An index of 9 is clamped to
        // 2 as well.
        index = Clamp(index, 0, static_cast<int>(list.size()) - 1);
        EraseOne(list, &child);
        list.insert(list.begin() + index, &child);
        return;
    }
    if (!object.scene_) return;
    auto& roots = object.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    index = Clamp(index, 0, static_cast<int>(roots.size()) - 1);
    std::shared_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    roots.insert(roots.begin() + index, std::move(owned));
}

// For roots alone: an object with a parent is left where it is, since its scene follows from its
// parent.
void SceneRunner::MoveToScene(GameObject& root, Scene& scene) {
    if (root.scene_ == &scene || root.transform_->parent_) return;
    std::shared_ptr<GameObject> owned = Detach(root);
    if (!owned) return;
    AddRoot(scene, std::move(owned));
    Refresh(root);
}

// ---------------------------------------------------------------------------------------
// Activation and the lifecycle of components

void SceneRunner::Refresh(GameObject& object) {
    const Transform* parent = object.transform_->parent_;
    // Active means switched on itself, not released, and under an active parent or, for a root, in
    // a loaded scene.
    bool active = object.activeSelf_ && !object.released_;
    if (active) {
        active = parent ? parent->GameObject().activeInHierarchy_ : (object.scene_ && object.scene_->loaded_);
    }
    // An unchanged state ends the walk, as the children depend on this value and not on what lies
    // above it.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;

    // Index loops throughout: callbacks may add components or children, or flip this object
    // again, in which case the inner call has already done the rest.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy_ != active) return;
        Component& component = *object.components_[i];
        if (active) {
            Wake(component);
        } else {
            Sleep(component);
        }
    }
    for (size_t i = 0; i < object.transform_->children_.size(); ++i) {
        if (object.activeInHierarchy_ != active) return;
        Refresh(object.transform_->children_[i]->GameObject());
    }
}

// Brings a component up: `Awake` once in its life, then `OnEnable` if it is enabled, then the
// queue for updates. A disabled component on an active object wakes but is not enabled. Flags are
// set before their callback, so a nested call does not run it twice.
void SceneRunner::Wake(Component& component) {
    GameObject& object = *component.gameObject_;
    if (&component == object.transform_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
    }
    // An object that destroys itself in awake still sees enable (and, at the end of the step,
    // disable); only one destroyed at once does not.
    if (component.released_ || !object.activeInHierarchy_) return;
    if (!component.enabled_ || component.enabledCalled_) return;
    component.enabledCalled_ = true;
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    // `OnEnable` may have disabled or destroyed the component; then it must not join the update
    // list.
    if (component.enabledCalled_ && component.IsAlive()) Register(component);
}

// The mirror of `Wake`: without an earlier `OnEnable` there is no `OnDisable`. Updates and
// routines end first, so `OnDisable` runs on a component that is already out of the update lists.
void SceneRunner::Sleep(Component& component) {
    if (!component.enabledCalled_ || &component == component.gameObject_->transform_) return;
    component.enabledCalled_ = false;
    Unregister(component);
    StopAllRoutines(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

// The component waits in `pending_` until the next `BeginStep`, so one enabled during an update
// pass gets no calls in that pass. A slot of -1 means it is not in that list; at most one of the
// two slots is set.
void SceneRunner::Register(Component& component) {
    if (component.runSlot_ >= 0 || component.pendingSlot_ >= 0) return;
    if (component.gameObject_->transform_ == &component) return;
    component.pendingSlot_ = static_cast<int>(pending_.size());
    pending_.push_back(&component);
}

void SceneRunner::Unregister(Component& component) {
    if (component.runSlot_ >= 0) {
        // The slot is emptied and not erased, as a pass may be walking the list and other
        // components know their place by index.
        updaters_[component.runSlot_] = nullptr;
        component.runSlot_ = -1;
        updatersDirty_ = true;
    }
    if (component.pendingSlot_ >= 0) {
        pending_[component.pendingSlot_] = nullptr;
        component.pendingSlot_ = -1;
    }
}

void SceneRunner::Attach(GameObject& object, std::shared_ptr<Component> component) {
    Component& c = *component;
    if (c.gameObject_) {
        log::Error("cannot add a component to {}: it already belongs to {}", object.transform_->Path(),
                   c.gameObject_->transform_->Path());
        return;
    }
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    if (object.destroyQueued_) {
        // Goes with its object; it never woke, so it gets no callbacks.
        c.MarkDead();
        c.destroyQueued_ = true;
        return;
    }
    if (object.activeInHierarchy_) Wake(c);
}

void SceneRunner::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    // Kept even while the object is inactive; `Wake` reads it when the object becomes active.
    component.enabled_ = enabled;
    if (component.destroyQueued_ || !component.gameObject_ || !component.gameObject_->activeInHierarchy_)
        return;
    if (enabled) {
        Wake(component);
    } else {
        Sleep(component);
    }
}

// ---------------------------------------------------------------------------------------
// Destruction

void SceneRunner::MarkDestroyed(Component& component) {
    // The first stage of destruction: handles read null, and updates and routines end, but
    // `OnDisable` and `OnDestroy` do not run yet. They follow in `DestroyComponentNow` or
    // `DestroyObjectNow`.
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    component.MarkDead();
    Unregister(component);
    StopAllRoutines(component);
}

void SceneRunner::MarkDestroyed(GameObject& object) {
    // On a repeated call the flags are set already, but the walk still runs, to reach parts added
    // since.
    if (!object.destroyQueued_) {
        object.destroyQueued_ = true;
        object.MarkDead();
    }
    // Index loops: ending a routine runs its locals' destructors, which may add components or
    // children to these very lists.
    for (size_t i = 0; i < object.components_.size(); ++i) MarkDestroyed(*object.components_[i]);
    for (size_t i = 0; i < object.transform_->children_.size(); ++i) {
        MarkDestroyed(object.transform_->children_[i]->GameObject());
    }
}

// Runs `OnDisable` from the parent down. It can leave out what `Sleep` does besides, since
// `MarkDestroyed` has already ended updates and routines. Clearing `activeInHierarchy_` first
// keeps `Wake` from enabling a component that a callback touches.
void SceneRunner::DisableTree(GameObject& object) {
    if (object.activeInHierarchy_) {
        object.activeInHierarchy_ = false;
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (!component.enabledCalled_ || &component == object.transform_) continue;
            component.enabledCalled_ = false;
            Guarded(component, "OnDisable", [&] { component.OnDisable(); });
        }
    }
    for (size_t i = 0; i < object.transform_->children_.size(); ++i) {
        DisableTree(object.transform_->children_[i]->GameObject());
    }
}

void SceneRunner::DestroyCallbacks(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.released_) continue;
        // Set before `OnDestroy`, so a callback that destroys the same component again finds it
        // released. A component that did not wake is released without the callback.
        component.released_ = true;
        if (component.awoken_ && &component != object.transform_) {
            Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }
    for (size_t i = 0; i < object.transform_->children_.size(); ++i) {
        DestroyCallbacks(object.transform_->children_[i]->GameObject());
    }
}

void SceneRunner::ReleaseObject(GameObject& object) {
    object.released_ = true;
    for (Transform* child : object.transform_->children_) ReleaseObject(child->GameObject());
}

// Takes a whole tree down in order: mark, disable, destroy callbacks, release. `released_` makes a
// second call return, so an object may be both queued and destroyed directly.
void SceneRunner::DestroyObjectNow(GameObject& object) {
    if (object.released_) return;
    MarkDestroyed(object);
    DisableTree(object);
    DestroyCallbacks(object);
    if (object.released_) return;  // a callback destroyed it at once
    ReleaseObject(object);
    // Just the top is detached: the children stay owned by it and are freed with it.
    std::shared_ptr<GameObject> owned = Detach(object);
    if (owned) deadObjects_.push_back(std::move(owned));
}

void SceneRunner::DestroyComponentNow(Component& component) {
    if (component.released_) return;
    MarkDestroyed(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.released_) return;
    component.released_ = true;
    if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    ReleaseComponent(component);
}

void SceneRunner::ReleaseComponent(Component& component) {
    GameObject* object = component.gameObject_;
    if (!object) return;
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            // Ownership goes to the dead list, so a component that a caller still holds by
            // reference stays in memory until `Compact`.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    component.gameObject_ = nullptr;
}

void SceneRunner::Destroy(Object& object, float delaySeconds) {
    // Marked objects are not alive, so a second request is dropped and an object is not queued
    // twice.
    if (!object.IsAlive()) return;
    if (delaySeconds > 0.0f) {
        // The target stays alive and working until then; a weak handle lets something else destroy
        // it first. The due time is scaled: at time 10 a delay of 2 is due at 12, which takes
        // twice as many steps at scale 0.5.
        delayed_.push_back({Ref<Object>(&object), world_.time_.time + delaySeconds});
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (component->gameObject_ && component->gameObject_->transform_ == component) {
            log::Error("cannot destroy the transform of {}; destroy its object instead",
                       component->Transform().Path());
            return;
        }
        MarkDestroyed(*component);
    } else if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        MarkDestroyed(*gameObject);
    } else {
        return;
    }
    // A plain pointer is enough here: a released object stays in a dead list until `Compact`,
    // which the step runs after this queue.
    destroyQueue_.push_back(&object);
}

void SceneRunner::DestroyImmediate(Object& object) {
    // Liveness is not checked, so an object already queued can be destroyed ahead of its turn; its
    // queue entry then meets `released_` and does nothing. Memory still waits for `Compact`.
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (component->gameObject_ && component->gameObject_->transform_ == component) {
            log::Error("cannot destroy the transform of {}; destroy its object instead",
                       component->Transform().Path());
            return;
        }
        DestroyComponentNow(*component);
    } else if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*gameObject);
    }
}

void SceneRunner::ProcessDestroyQueue() {
    // Destroy callbacks may destroy more: the queue grows while we walk it.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i];
        if (auto* component = dynamic_cast<Component*>(object)) {
            DestroyComponentNow(*component);
        } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            DestroyObjectNow(*gameObject);
        }
    }
    destroyQueue_.clear();
}

// ---------------------------------------------------------------------------------------
// Routines

Ref<RoutineState> SceneRunner::StartRoutine(Component& owner, Routine routine) {
    // From here the frame must either go into a state or be destroyed by hand, as `Routine` no
    // longer owns it.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.IsAlive() || !owner.gameObject_ || !owner.gameObject_->activeInHierarchy_) {
        handle.destroy();
        std::string path = owner.gameObject_ ? owner.gameObject_->Transform().Path() : "(detached)";
        log::Error("cannot start a routine on {}: the object is inactive or destroyed", path);
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    // On the heap, so the plain pointers in the promise and the owner's list hold when `routines_`
    // grows.
    RoutineState& s = *state;
    s.handle_ = s.current_ = handle;
    s.owner_ = &owner;
    handle.promise().state = &s;
    routines_.push_back(std::move(state));
    owner.routines_.push_back(&s);
    // Taken before the first run: the routine may end (or stop itself) within it.
    Ref<RoutineState> ref(&s);
    Resume(s);
    return ref;
}

void SceneRunner::StopRoutine(RoutineState& routine) {
    if (!routine.IsAlive()) return;
    if (routine.running_) {
        // It is on the call stack: end it for every handle now, free its frame once it yields.
        routine.MarkDead();
        routine.stopRequested_ = true;
        if (routine.owner_) EraseOne(routine.owner_->routines_, &routine);
        return;
    }
    EndRoutine(routine);
}

void SceneRunner::StopAllRoutines(Component& owner) {
    while (!owner.routines_.empty()) {
        RoutineState* routine = owner.routines_.back();
        // Taken off before the stop, so the loop moves on even when the routine is already dead.
        owner.routines_.pop_back();
        StopRoutine(*routine);
    }
}

void SceneRunner::EndRoutine(RoutineState& routine) {
    // Dead before its frames go: a local's destructor that stops this routine again then returns
    // at once. The state itself stays in `routines_` for `Compact` to remove, so a walk over the
    // list is not disturbed.
    routine.MarkDead();
    routine.DestroyFrames();
    if (routine.owner_) EraseOne(routine.owner_->routines_, &routine);
    routine.owner_ = nullptr;
    routine.wait_ = {};
    routinesDirty_ = true;
}

bool SceneRunner::Suspend(RoutineState& routine, detail::WaitRequest request) {
    const Time& time = world_.time_;
    routine.waitFrame_ = time.frameCount;
    routine.waitFixedStep_ = fixedStepCount_;
    switch (request.kind) {
        case detail::WaitKind::Seconds:
            routine.waitUntil_ = time.time + request.seconds;
            break;
        case detail::WaitKind::RealSeconds:
            routine.waitUntil_ = time.realtimeSinceStartup + request.seconds;
            break;
        case detail::WaitKind::Operation:
            // Returning false lets the coroutine go on without giving up control.
            if (!request.operation || request.operation->IsDone()) return false;
            break;
        default:
            break;
    }
    routine.wait_ = std::move(request);
    return true;
}

void SceneRunner::ReportRoutineFailure(RoutineState& routine) {
    routine.failed_ = true;
    std::string message = "an unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this must be called while one
        // is being handled, as both callers do.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    if (routine.owner_) {
        ReportFailure(*routine.owner_, "a routine", message);
    } else {
        log::Error("a routine threw: {}", message);
    }
}

void SceneRunner::Resume(RoutineState& routine) {
    if (!routine.IsAlive() || routine.running_) return;
    routine.wait_.kind = detail::WaitKind::None;
    routine.running_ = true;
    routine.current_.resume();
    routine.running_ = false;
    // The frames are freed here and not where the flags are set, because at that point they are
    // still executing.
    if (routine.finished_ || routine.failed_ || routine.stopRequested_) EndRoutine(routine);
}

bool SceneRunner::Due(RoutineState& routine, detail::WaitKind phase) {
    using detail::WaitKind;
    const Time& time = world_.time_;
    const WaitKind kind = routine.wait_.kind;
    // No step check: a wait begun in this step's update ends in the same step.
    if (phase == WaitKind::EndOfFrame) return kind == WaitKind::EndOfFrame;
    if (phase == WaitKind::FixedStep)
        return kind == WaitKind::FixedStep && fixedStepCount_ > routine.waitFixedStep_;
    // A wait begun in step 7 is not due before step 8, so even `WaitSeconds{0}` waits for one
    // step. Begun at time 10, a wait of 0.2 also needs the time to reach 10.2.
    if (time.frameCount <= routine.waitFrame_) return false;
    switch (kind) {
        case WaitKind::Frame:
            return true;
        case WaitKind::Seconds:
            return time.time >= routine.waitUntil_;
        case WaitKind::RealSeconds:
            return time.realtimeSinceStartup >= routine.waitUntil_;
        case WaitKind::Until: {
            bool holds = false;
            try {
                holds = routine.wait_.condition();
            } catch (...) {
                // Logged and ended here; `holds` is still false, so the caller does not resume the
                // dead routine.
                ReportRoutineFailure(routine);
                EndRoutine(routine);
            }
            return holds;
        }
        case WaitKind::Operation:
            return !routine.wait_.operation || routine.wait_.operation->IsDone();
        default:
            return false;
    }
}

void SceneRunner::ResumeRoutines(detail::WaitKind phase) {
    // Routines started during the walk join the list beyond `count` and wait for a later pass.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& routine = *routines_[i];
        if (routine.IsAlive() && !routine.running_ && Due(routine, phase)) Resume(routine);
    }
}

// ---------------------------------------------------------------------------------------
// The step

void SceneRunner::RunPhaseHooks(StepPhase phase) { world_.phases_[static_cast<size_t>(phase)]->Invoke(); }

void SceneRunner::BeginStep() {
    if (world_.ownClock_) world_.ownClock_->Advance(kStepSeconds);
    Time& time = world_.time_;
    ++time.frameCount;
    // The step length is fixed: scale 0.5 halves `deltaTime` and slows `time`, while the unscaled
    // values go on at full rate. `realtimeSinceStartup` comes from the clock and may move by
    // another amount.
    time.unscaledDeltaTime = kStepSeconds;
    time.deltaTime = kStepSeconds * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += kStepSeconds;
    time.realtimeSinceStartup = world_.clock_->MonotonicSeconds() - world_.startMonotonic_;

    // Components enabled since the last step join the update list now.
    for (Component* component : pending_) {
        if (!component) continue;
        component->pendingSlot_ = -1;
        component->runSlot_ = static_cast<int>(updaters_.size());
        updaters_.push_back(component);
        if (!component->started_) starters_.push_back(component);
    }
    pending_.clear();
}

void SceneRunner::RunFixedSteps() {
    Time& time = world_.time_;
    // A small tolerance: scaled steps summed in floats should not lose a fixed step.
    constexpr double kTolerance = 1e-9;
    world_.fixedAccumulator_ += time.deltaTime;
    // Time is saved up and spent in whole fixed steps. With a fixed step of 0.02 and a `deltaTime`
    // of 0.05, two run and 0.01 carries over; the next step has 0.06 and runs three. At scale 0
    // nothing is added.
    while (world_.fixedAccumulator_ + kTolerance >= time.fixedDeltaTime) {
        world_.fixedAccumulator_ -= time.fixedDeltaTime;
        ++fixedStepCount_;
        time.inFixedStep = true;
        // Runs before `RunStarts`, so a component that joined in this step gets its first
        // `FixedUpdate` after its `Start`, in a later step.
        RunUpdates(&Component::FixedUpdate, "FixedUpdate");
        RunPhaseHooks(StepPhase::FixedUpdate);
        RunPhaseHooks(StepPhase::Contacts);
        ResumeRoutines(detail::WaitKind::FixedStep);
        time.inFixedStep = false;
    }
}

void SceneRunner::RunStarts() {
    for (size_t i = 0; i < starters_.size(); ++i) {
        Component* component = starters_[i];
        // Skip those disabled since they joined: they start when they next run.
        if (component->runSlot_ < 0 || component->started_) continue;
        component->started_ = true;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    starters_.clear();
}

void SceneRunner::RunUpdates(void (Component::*callback)(), std::string_view what) {
    // The list grows in `BeginStep` and shrinks in `Compact`, so the count holds for the pass.
    // Components disabled by an earlier callback show up as null and are skipped.
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = updaters_[i];
        if (!component || !component->started_) continue;
        Guarded(*component, what, [&] { (component->*callback)(); });
    }
}

// The order matters: `Start` comes before `Update`, so a new component gets both in one step, and
// `LateUpdate` follows routines, animation and tweens, so it sees what they changed. Destruction
// comes after the update passes, when none of them is walking the lists.
void SceneRunner::Step() {
    inStep_ = true;
    BeginStep();
    DeliverMessages();
    RunPhaseHooks(StepPhase::Input);
    RunFixedSteps();
    RunStarts();
    RunPhaseHooks(StepPhase::Start);
    RunUpdates(&Component::Update, "Update");
    RunPhaseHooks(StepPhase::Update);
    ResumeRoutines(detail::WaitKind::Frame);
    RunPhaseHooks(StepPhase::Routines);
    RunPhaseHooks(StepPhase::Animation);
    RunPhaseHooks(StepPhase::Tweens);
    RunUpdates(&Component::LateUpdate, "LateUpdate");
    RunPhaseHooks(StepPhase::LateUpdate);
    RunPhaseHooks(StepPhase::Layout);
    ResumeRoutines(detail::WaitKind::EndOfFrame);
    RunPhaseHooks(StepPhase::EndOfFrame);
    RunDestruction();
    RunPhaseHooks(StepPhase::Destruction);
    RunPhaseHooks(StepPhase::Commit);
    inStep_ = false;
}

void SceneRunner::RunDestruction() {
    if (!delayed_.empty()) {
        const double now = world_.time_.time;
        for (Delayed& entry : delayed_) {
            if (entry.due > now) continue;
            if (Object* object = entry.object.TryGet()) Destroy(*object, 0.0f);
            entry.object = nullptr;
        }
        std::erase_if(delayed_, [](const Delayed& entry) { return entry.object.Key() == nullptr; });
    }
    ProcessDestroyQueue();
    ProcessSceneOperations();
    // Takes what `completed` handlers destroyed after the last queue pass inside the scene
    // operations.
    ProcessDestroyQueue();
    Compact();
}

void SceneRunner::Compact() {
    if (updatersDirty_) {
        std::erase(updaters_, nullptr);
        // Slots must match the closed-up list: from A, null, C the slot of C goes from 2 to 1.
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->runSlot_ = static_cast<int>(i);
        updatersDirty_ = false;
    }
    if (routinesDirty_) {
        // A dead routine that is still on the call stack stays, as its frame is in use.
        std::erase_if(routines_, [](const auto& r) { return !r->IsAlive() && !r->running_; });
        routinesDirty_ = false;
    }
    // Freeing may run destructors that let go of more; loop until nothing is left.
    while (!deadComponents_.empty() || !deadObjects_.empty() || !deadScenes_.empty()) {
        // Moved to locals so that destructors can add to the member lists while these are being
        // cleared. Objects are freed before scenes, as they point to their scene.
        auto components = std::move(deadComponents_);
        auto objects = std::move(deadObjects_);
        auto scenes = std::move(deadScenes_);
        deadComponents_.clear();
        deadObjects_.clear();
        deadScenes_.clear();
        components.clear();
        objects.clear();
        scenes.clear();
    }
}

// ---------------------------------------------------------------------------------------
// Messages and application notices

void SceneRunner::PostMessage(std::string objectName, std::string text) {
    // The same lock guards the swap in `DeliverMessages`, so messages may come from other threads.
    std::lock_guard lock(inboxMutex_);
    inbox_.push_back({std::move(objectName), std::move(text)});
}

void SceneRunner::DeliverMessages() {
    {
        std::lock_guard lock(inboxMutex_);
        if (inbox_.empty()) return;
        // The swap keeps the lock short and lets the callbacks run outside it. A message posted
        // from `OnMessage` lands in `inbox_` and goes out in the next step, so two objects that
        // answer each other cannot hold this loop forever.
        std::swap(inbox_, delivering_);
    }
    for (const Message& message : delivering_) {
        GameObject* target = GameObject::Find(message.objectName);
        if (!target) {
            log::Warning("message \"{}\" for \"{}\" dropped: no active object has that name", message.text,
                         message.objectName);
            continue;
        }
        for (size_t i = 0; i < target->components_.size(); ++i) {
            Component& component = *target->components_[i];
            // `MessageReceiver` is a separate base, so the cast goes across the class and gives
            // null for components without it.
            auto* receiver = dynamic_cast<MessageReceiver*>(&component);
            if (!receiver || !component.IsAlive()) continue;
            Guarded(component, "OnMessage", [&] { receiver->OnMessage(message.text); });
        }
    }
    delivering_.clear();
}

// Walks the listed scenes and then the kept one, which is not in that list, and calls `f` on
// enabled components of active objects. Index loops let a callback add objects or components
// during the walk.
template <class F>
void SceneRunner::ForEachAwakeComponent(F&& f) {
    auto walk = [&](auto& self, GameObject& object) -> void {
        // An inactive object has no active children, so its whole branch is left out.
        if (!object.activeInHierarchy_) return;
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (component.enabledCalled_ && component.IsAlive() && &component != object.transform_)
                f(component);
        }
        for (size_t i = 0; i < object.transform_->children_.size(); ++i) {
            self(self, object.transform_->children_[i]->GameObject());
        }
    };
    auto walkScene = [&](Scene& scene) {
        for (size_t i = 0; i < scene.roots_.size(); ++i) walk(walk, *scene.roots_[i]);
    };
    for (size_t i = 0; i < scenes_.scenes_.size(); ++i) walkScene(*scenes_.scenes_[i]);
    walkScene(*scenes_.kept_);
}

void SceneRunner::NotifyPause(bool paused) {
    ForEachAwakeComponent(
        [&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void SceneRunner::NotifyFocus(bool focused) {
    ForEachAwakeComponent(
        [&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void SceneRunner::NotifyQuit() {
    ForEachAwakeComponent(
        [&](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// ---------------------------------------------------------------------------------------
// Teardown

void SceneRunner::Teardown() {
    // Index loops: ending a routine runs the destructors of its locals, which may start more.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->IsAlive()) EndRoutine(*routines_[i]);
    }
    // Destroy callbacks may create objects or queue loads; drop loads and repeat until empty.
    for (int round = 0; round < 8; ++round) {
        // Set when a round found something to destroy. A round that finds nothing ends the loop,
        // and the limit of 8 stops callbacks that keep creating objects from holding up the
        // teardown.
        bool any = false;
        auto destroyAll = [&](Scene& scene) {
            while (!scene.roots_.empty()) {
                any = true;
                GameObject& root = *scene.roots_.front();
                DestroyObjectNow(root);
                if (!scene.roots_.empty() && scene.roots_.front().get() == &root) {
                    deadObjects_.push_back(std::move(scene.roots_.front()));
                    scene.roots_.erase(scene.roots_.begin());
                }
            }
        };
        for (size_t i = 0; i < scenes_.scenes_.size(); ++i) destroyAll(*scenes_.scenes_[i]);
        destroyAll(*scenes_.kept_);
        ProcessDestroyQueue();
        scenes_.pending_.clear();
        if (!any) break;
    }
    // Destroy callbacks may have started routines after the first pass.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->IsAlive()) EndRoutine(*routines_[i]);
    }
    routinesDirty_ = true;
    // Frees the dead objects while the scenes still in the list exist; that list is cleared below.
    Compact();
    routines_.clear();
    delayed_.clear();
    scenes_.active_ = nullptr;
    scenes_.scenes_.clear();
}

}  // namespace engine

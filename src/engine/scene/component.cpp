/*
 * Implements the parts of a component that need its object or the running world. Enabling and
 * routine calls are handed to the current SceneRunner, while a component without an object only
 * changes its own flag. Type numbers come from one table shared by the whole process.
 */
#include "engine/scene/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene_runner.h"

namespace engine {

// The size is read before the insertion, so the first type gets 0 and the next 1; a known type
// keeps its number.
int Component::TypeIndexOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> indices;
    return indices.try_emplace(type, int(indices.size())).first->second;
}

engine::Transform& Component::Transform() const { return gameObject_->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (!gameObject_) {
        enabled_ = enabled;
        return;
    }
    SceneRunner::Current().SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->ActiveInHierarchy();
}

Ref<RoutineState> Component::StartRoutine(Routine routine) {
    return SceneRunner::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const Ref<RoutineState>& routine) {
    RoutineState* state = routine.TryGet();
    // Only this component's own routines: stop-all on one view must not reach another's.
    if (!state || state->owner_ != this) return;
    SceneRunner::Current().StopRoutine(*state);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    SceneRunner::Current().StopAllRoutines(*this);
}

}  // namespace engine

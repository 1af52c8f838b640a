#pragma once
/// Code attached to an animator state: told when the state is entered, each step it plays, and
/// when it is left.
///
/// Controllers name behaviours by their registered type name; every animator makes its own
/// instances, so a behaviour may keep per-animator fields.
///
///     engine::RegisterStateBehaviour<LeaveAttack>("LeaveAttack");
#include <memory>
#include <string_view>

#include "engine/anim/state_machine.h"

namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Once a step while the state plays (also while it is blended in or out).
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

using StateBehaviourFactory = std::unique_ptr<StateBehaviour> (*)();

/// Registers a type under a name. Registering one name twice keeps the first and logs an error.
void RegisterStateBehaviourType(std::string_view name, StateBehaviourFactory factory);

template <class T>
void RegisterStateBehaviour(std::string_view name) {
    RegisterStateBehaviourType(name, [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); });
}

/// A new behaviour of the named type, or null when the name is unknown.
std::unique_ptr<StateBehaviour> CreateStateBehaviour(std::string_view name);

}  // namespace engine

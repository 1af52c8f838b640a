/*
 * Looks up a controller's clips, states and parameters by name, and checks that the names its
 * entries use to refer to each other lead somewhere. The lookups share one linear search and
 * return null for a name that is absent. The check runs over states, then transitions, then clips,
 * using the same lookups, and gathers a line of text per fault instead of stopping at the first.
 * It changes nothing in the controller.
 */
#include "engine/anim/controller.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The first match wins, so a later item with a duplicate name can't be reached by name. The
// pointer leads into the vector itself and dangles once that vector reallocates or is destroyed.
template <class T>
const T* FindByName(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

// Equality is limited to ints and ordering to numbers. A trigger can be tested for being set but
// not for being unset, so `IfNot` takes a bool alone.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    return FindByName(clips, clipName);
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    return FindByName(states, stateName);
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    return FindByName(parameters, parameterName);
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    auto report = [&](std::string text) { problems.push_back(fmt::format("{}: {}", name, text)); };
    if (states.empty()) report("has no states");
    if (!defaultState.empty() && !FindState(defaultState)) {
        report(fmt::format("default state \"{}\" does not exist", defaultState));
    }
    for (const AnimatorState& state : states) {
        if (!state.clip.empty() && !FindClip(state.clip)) {
            report(fmt::format("state \"{}\": clip \"{}\" does not exist", state.name, state.clip));
        }
        // Without a stride parameter the stride is not checked, whatever its value; the checks
        // below concern states that name one.
        if (state.strideParameter.empty()) continue;
        const AnimatorParameter* ground = FindParameter(state.strideParameter);
        if (!ground || ground->type != AnimatorParameterType::Float) {
            // Reached once the parameter is known to be a float, so a state gets at most one
            // stride line.
            report(fmt::format("state \"{}\": stride parameter \"{}\" is not a float parameter", state.name,
                               state.strideParameter));
        } else if (state.stride <= 0) {
            report(fmt::format("state \"{}\": a stride parameter needs a stride above 0", state.name));
        }
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string where = fmt::format("transition {} (\"{}\" -> \"{}\")", i, t.from, t.to);
        // An empty source means any state and passes; an empty target gets no such exemption.
        if (!t.from.empty() && !FindState(t.from)) report(where + ": source state does not exist");
        if (!FindState(t.to)) report(where + ": target state does not exist");
        // Such a transition has nothing to wait for. Either an exit time or a single condition is
        // enough to pass.
        if (!t.hasExitTime && t.conditions.empty())
            report(where + ": has neither conditions nor an exit time");
        for (const AnimatorCondition& c : t.conditions) {
            const AnimatorParameter* parameter = FindParameter(c.parameter);
            if (!parameter) {
                report(fmt::format("{}: parameter \"{}\" does not exist", where, c.parameter));
            } else if (!ConditionFits(c.mode, parameter->type)) {
                report(fmt::format("{}: condition on \"{}\" does not fit its type", where, c.parameter));
            }
        }
    }
    for (const AnimationClip& clip : clips) {
        if (clip.length < 0) report(fmt::format("clip \"{}\": negative length", clip.name));
        for (size_t i = 0; i < clip.events.size(); ++i) {
            const float t = clip.events[i].time;
            // Both ends are allowed: in a clip of length 2, events at 0 and 2 pass and one at 2.1
            // is reported. A negative length puts every event outside, so its events are reported
            // as well as the clip.
            if (t < 0 || t > clip.length) {
                report(fmt::format("clip \"{}\": event {} (\"{}\") at {} lies outside the clip", clip.name, i,
                                   clip.events[i].functionName, t));
            }
        }
    }
    return problems;
}

}  // namespace engine

#pragma once
/// An animator controller: the clips, typed parameters, states and transitions that one or more
/// animators run. Plain data with field lists, so controllers are authored as text and shared.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/fields.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    /// Also the default of a trigger (set or not).
    bool defaultBool = false;

    void Fields(FieldVisitor& v) {
        v("name", name)("type", type)("defaultFloat", defaultFloat)("defaultInt", defaultInt)("defaultBool",
                                                                                              defaultBool);
    }
};

enum class AnimatorConditionMode {
    /// A bool is true, or a trigger is set.
    If,
    /// A bool is false.
    IfNot,
    /// A float or int is above the threshold.
    Greater,
    /// A float or int is below the threshold.
    Less,
    /// An int equals the threshold.
    Equals,
    /// An int differs from the threshold.
    NotEqual,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    void Fields(FieldVisitor& v) { v("mode", mode)("parameter", parameter)("threshold", threshold); }
};

struct AnimatorTransition {
    /// Source state; empty for a transition from any state.
    std::string from;
    std::string to;
    /// All must hold. Triggers among them are used up when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    /// With an exit time the transition waits until the source state's normalised time reaches
    /// `exitTime` (in each pass, for a looping state and an exit time below 1).
    bool hasExitTime = false;
    float exitTime = 1;
    /// Length of the blend: seconds when `fixedDuration`, else a fraction of the source state's
    /// length.
    float duration = 0;
    bool fixedDuration = false;
    /// For any-state transitions: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;

    void Fields(FieldVisitor& v) {
        v("from", from)("to", to)("conditions", conditions)("hasExitTime", hasExitTime)("exitTime", exitTime)(
            "duration", duration)("fixedDuration", fixedDuration)("canTransitionToSelf", canTransitionToSelf);
    }
};

struct AnimatorState {
    /// Case-sensitive.
    std::string name;
    /// Name of one of the controller's clips; empty for a state that shows nothing and is over at once.
    std::string clip;
    /// Multiplies the clip's rate; a state's length is its clip's length divided by this.
    float speed = 1;
    /// Registered state behaviour type names, made afresh for every animator.
    std::vector<std::string> behaviours;
    /// A walk: the ground that one pass of the clip covers, in the model's own units (0 for a
    /// state that covers none). While the float parameter `strideParameter` holds a ground speed
    /// above 0 (model units a second), the state plays one pass per stride of that ground instead
    /// of at `speed`, so that feet keep pace with the ground they cover.
    float stride = 0;
    std::string strideParameter{};

    void Fields(FieldVisitor& v) {
        v("name", name)("clip", clip)("speed", speed)("behaviours", behaviours)("stride", stride)(
            "strideParameter", strideParameter);
    }
};

struct AnimatorController {
    /// Its resource name; animators cloned from a template find their controller by it.
    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// In priority order: any-state transitions first, then the current state's, each in the
    /// order listed.
    std::vector<AnimatorTransition> transitions;
    /// Entered when an animator starts; the first state when empty.
    std::string defaultState;

    const AnimationClip* FindClip(std::string_view clipName) const;
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;

    /// One line for each fault that content could hold (an unknown clip, state or parameter, a
    /// condition that does not fit its parameter's type), each naming the controller and entry.
    std::vector<std::string> Problems() const;

    void Fields(FieldVisitor& v) {
        v("name", name)("clips", clips)("parameters", parameters)("states", states)(
            "transitions", transitions)("defaultState", defaultState);
    }
};

}  // namespace engine

#pragma once
/// The state machine of one animator, without any scene: parameters, the current state and the
/// one being blended to, transitions, clip events and state notices.
///
/// `Animator` wraps one and applies its poses to bones; on its own it runs headless in tests and
/// tools. Times are clip seconds; a step's clip events are found from the time passed, never from
/// what was drawn, so none is lost or repeated however long the step.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/controller.h"

namespace engine {

/// Hash of a state or parameter name, as the state info reports it. Never 0 for a non-empty name.
int32_t AnimatorStringToHash(std::string_view name);

/// A snapshot of a playing state.
struct AnimatorStateInfo {
    /// The state's name, valid while its controller lives; empty when there is no state.
    std::string_view name;
    int32_t nameHash = 0;
    /// Seconds one pass of the state takes at animator speed 1.
    float length = 0;
    /// Passes played: 0.5 is half way through the first, 2.25 a quarter into the third. A state
    /// that does not loop goes on counting past 1 while it holds its last pose; a state with no
    /// clip (or a zero-length one) reads 1 at once.
    float normalizedTime = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

struct AnimatorTransitionInfo {
    /// 0 at the start of the blend, 1 at its end.
    float normalizedTime = 0;
    /// Seconds the blend takes.
    float duration = 0;
};

class StateMachine {
public:
    /// What happened in a step, in order: state enters and exits, one update per playing state,
    /// then the clip events passed, in time order.
    struct Note {
        enum class Kind { Enter, Update, Exit, Event };
        Kind kind = Kind::Update;
        /// Index into the controller's states.
        int state = -1;
        AnimatorStateInfo info;
        /// For `Event`: the clip's event.
        const AnimationEvent* event = nullptr;
    };

    /// A clip to sample for the pose, with its weight (the two of a blend add up to 1).
    struct PoseLayer {
        const AnimationClip* clip = nullptr;
        float clipTime = 0;
        float weight = 0;
    };

    /// Starts over with this controller: parameters at their defaults, the default state entered.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    /// Back to the default state and parameter defaults, as a fresh start (no exit notice).
    void Reset();

    /// Switches to a state at once, from `normalizedTime` (passes); a state that is playing
    /// starts again. Returns false, changing nothing, when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    /// Blends to a state over `normalizedDuration` of the current state's length. A blend under
    /// way is finished first. Returns false, changing nothing, when there is no such state.
    bool CrossFade(std::string_view state, float normalizedDuration, float normalizedTime = 0);

    /// Parameters. Setters return false when there is no parameter of that name and kind.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int32_t value);
    bool SetBool(std::string_view name, bool value);
    /// A trigger stays set until a transition uses it or it is reset.
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    /// 0 or false when there is no such parameter.
    float GetFloat(std::string_view name) const;
    int32_t GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Multiplies every state's rate; 0 freezes. Negative values count as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    /// Moves time on by `seconds` and appends what happened (also the notices of plays made since
    /// the last step) to `notes`.
    void Advance(float seconds, std::vector<Note>& notes);

    bool HasState() const { return current_.state >= 0; }
    AnimatorStateInfo CurrentStateInfo() const { return Info(current_); }
    /// The state being blended to; empty outside a blend.
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return inTransition_; }
    AnimatorTransitionInfo TransitionInfo() const;

    /// The clips to sample for the pose (1 or 2). Returns how many were written.
    int PoseLayers(PoseLayer (&layers)[2]) const;

private:
    struct StateData {
        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;
        int32_t hash = 0;
        std::vector<int> transitions;
        /// The value holding a striding state's ground speed; -1 for none.
        int strideValue = -1;
    };
    struct TransitionData {
        const AnimatorTransition* transition = nullptr;
        int from = -1;
        int to = -1;
        std::vector<int> parameters;  // per condition; -1 when unknown
    };
    struct Value {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    struct Slot {
        int state = -1;
        double clipTime = 0;
        /// Not yet stepped: an event at the start time still fires.
        bool fresh = true;
        /// Serial of its enter notice while that is still undelivered, else 0.
        uint64_t pendingEnter = 0;
    };
    struct PassedEvent {
        double time;
        int64_t pass;
        int index;
        int state;
        const AnimationEvent* event;
    };

    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    float ClipLength(int state) const;
    /// How fast a state plays its clip: its speed, or its pace over the ground while striding.
    float StateSpeed(int state) const;
    bool Loops(int state) const;
    float Normalized(const Slot& slot) const;
    AnimatorStateInfo Info(const Slot& slot) const;

    void Enter(Slot& slot);
    void Leave(Slot& slot);
    void SwitchTo(int state, float normalizedTime);
    void StartBlend(int state, float seconds, float normalizedTime);
    void FinishBlend();
    void AdvanceSlot(Slot& slot, double seconds);
    void CollectEvents(const Slot& slot, double from, double to, bool includeStart);
    bool TryTransitions(float previousNormalized);
    bool ConditionsHold(const TransitionData& t) const;
    void Push(Note::Kind kind, const Slot& slot, const AnimationEvent* event = nullptr);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<StateData> states_;
    std::vector<TransitionData> transitions_;
    std::vector<int> anyStateTransitions_;
    std::vector<Value> values_;
    Slot current_;
    Slot next_;
    bool inTransition_ = false;
    double blendElapsed_ = 0;
    double blendSeconds_ = 0;
    float speed_ = 1;
    uint64_t serial_ = 0;
    std::vector<Note> pending_;
    std::vector<uint64_t> pendingSerials_;  // parallel to pending_
    std::vector<PassedEvent> passed_;
};

}  // namespace engine

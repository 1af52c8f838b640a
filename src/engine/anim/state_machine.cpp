/*
 * Plays a controller's states over time and turns each step into a list of notes and up to two
 * weighted clips for the pose. Setting a controller resolves names to indices once, so that
 * stepping works on indices. One slot holds the current state and a second the state being blended
 * to; a blend ends by moving the second into the first. State changes may come from calls between
 * steps or from transitions inside a step, and both queue notes in the same pending list, which
 * the next step hands over and empties.
 */
#include "engine/anim/state_machine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this a clip cannot loop: its passes would be counted without end.
constexpr float kMinLoopSeconds = 1e-4f;
// Bound on the passes of one clip in one step, so that a huge step over a tiny looping clip
// cannot stall the game. At 60 steps a second only clips under 1/60000 s reach it.
constexpr int64_t kMaxPassesPerStep = 1000;

// Rounding down rather than towards zero keeps the result from 0 up to 1 for negative input too:
// 2.25 gives 0.25 and -0.25 gives 0.75.
double Fraction(double x) { return x - std::floor(x); }

}  // namespace

int32_t AnimatorStringToHash(std::string_view name) {
    if (name.empty()) return 0;
    uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where plain char is signed, so a
        // name hashes alike on every platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // 0 is what an empty name and an empty state info report, so a real name that happens to hash
    // to 0 is moved to 1.
    if (hash == 0) hash = 1;
    return static_cast<int32_t>(hash);
}

// The tables built here point into the controller, which controller_ keeps alive as long as they
// are in use. A null controller leaves them empty, and the machine then has no state.
void StateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    states_.clear();
    transitions_.clear();
    anyStateTransitions_.clear();
    if (controller_) {
        const AnimatorController& c = *controller_;
        // All states are added before any transition is looked at, because StateIndex searches
        // states_ to resolve the transition's ends.
        for (const AnimatorState& state : c.states) {
            StateData data;
            data.state = &state;
            data.clip = state.clip.empty() ? nullptr : c.FindClip(state.clip);
            data.hash = AnimatorStringToHash(state.name);
            // Striding needs a named Float parameter and a stride above 0, which StateSpeed later
            // divides by. Otherwise strideValue stays -1 and the state plays at its own speed.
            if (!state.strideParameter.empty() && state.stride > 0) {
                const AnimatorParameter* p = c.FindParameter(state.strideParameter);
                if (p && p->type == AnimatorParameterType::Float)
                    data.strideValue = static_cast<int>(p - c.parameters.data());
            }
            states_.push_back(std::move(data));
        }
        for (const AnimatorTransition& transition : c.transitions) {
            TransitionData data;
            data.transition = &transition;
            // Here -1 stands both for "from any state" and for an unknown name, which is why the
            // test below also asks whether the name is empty.
            data.from = transition.from.empty() ? -1 : StateIndex(transition.from);
            data.to = StateIndex(transition.to);
            for (const AnimatorCondition& condition : transition.conditions) {
                const AnimatorParameter* p = c.FindParameter(condition.parameter);
                // The parameter's position in the controller is also its position in values_, as
                // Reset adds one value per parameter in the same order.
                data.parameters.push_back(p ? static_cast<int>(p - c.parameters.data()) : -1);
            }
            const int index = static_cast<int>(transitions_.size());
            // A transition whose ends are unknown can never be taken (the controller's problems
            // name it).
            if (data.to >= 0 && (transition.from.empty() || data.from >= 0)) {
                if (data.from < 0) {
                    anyStateTransitions_.push_back(index);
                } else {
                    states_[data.from].transitions.push_back(index);
                }
            }
            // Unusable transitions are stored too, merely not linked from a state, so that index
            // stays equal to the position in transitions_.
            transitions_.push_back(std::move(data));
        }
    }
    Reset();
}

// Slots are overwritten without Leave, so no exit is queued, and notes not yet delivered are
// dropped. The playback speed and the serial counter carry on unchanged.
void StateMachine::Reset() {
    pending_.clear();
    pendingSerials_.clear();
    values_.clear();
    current_ = Slot{};
    next_ = Slot{};
    inTransition_ = false;
    if (!controller_) return;
    // Values must be in place before Enter below: its note takes a snapshot of the state's speed,
    // which for a striding state is read from values_.
    for (const AnimatorParameter& p : controller_->parameters) {
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (states_.empty()) return;
    int start = controller_->defaultState.empty() ? 0 : StateIndex(controller_->defaultState);
    // An unknown default state falls back to the first one, so a controller with any states always
    // starts in one.
    if (start < 0) start = 0;
    current_.state = start;
    Enter(current_);
}

int StateMachine::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].state->name == name) return static_cast<int>(i);
    }
    return -1;
}

// Matches kind as well as name, so setting a Bool through SetFloat finds nothing and reports
// false.
int StateMachine::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const auto& parameters = controller_->parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == type && parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Gives 0 for a missing clip as well as for a length that is zero or negative, so callers have one
// case to guard before dividing. The index must be valid.
float StateMachine::ClipLength(int state) const {
    const AnimationClip* clip = states_[state].clip;
    return clip && clip->length > 0 ? clip->length : 0.0f;
}

float StateMachine::StateSpeed(int state) const {
    const StateData& data = states_[state];
    if (data.strideValue < 0) return data.state->speed;
    const float ground = values_[static_cast<size_t>(data.strideValue)].f;
    // Written as a negated comparison so that NaN also falls back to the state's own speed, as do
    // zero, negative and infinite ground speeds.
    if (!(ground > 0) || !std::isfinite(ground)) return data.state->speed;
    // One pass (the clip's length in clip seconds) per stride of ground.
    return ClipLength(state) * ground / data.state->stride;
}

bool StateMachine::Loops(int state) const {
    const AnimationClip* clip = states_[state].clip;
    return clip && clip->loop && clip->length >= kMinLoopSeconds;
}

// clipTime is never wrapped, so the whole part counts finished passes: 4.5 s into a 2 s clip gives
// 2.25. A state of length 0 reads 1 and so meets exit times up to 1 at once.
float StateMachine::Normalized(const Slot& slot) const {
    const float length = ClipLength(slot.state);
    return length > 0 ? static_cast<float>(slot.clipTime / length) : 1.0f;
}

AnimatorStateInfo StateMachine::Info(const Slot& slot) const {
    AnimatorStateInfo info;
    if (slot.state < 0) return info;
    const StateData& data = states_[slot.state];
    info.name = data.state->name;
    info.nameHash = data.hash;
    info.speed = StateSpeed(slot.state);
    const float clipLength = ClipLength(slot.state);
    // A 2 s clip at speed 0.5 takes 4 s. At speed 0 or below the plain clip length is reported,
    // which avoids a division by zero.
    info.length = info.speed > 0 ? clipLength / info.speed : clipLength;
    info.normalizedTime = Normalized(slot);
    info.loop = Loops(slot.state);
    return info;
}

AnimatorStateInfo StateMachine::NextStateInfo() const {
    return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

// StartBlend sends durations of 0 or less to SwitchTo without setting inTransition_, so the
// division here does not meet a zero blendSeconds_.
AnimatorTransitionInfo StateMachine::TransitionInfo() const {
    if (!inTransition_) return {};
    return {static_cast<float>(std::min(1.0, blendElapsed_ / blendSeconds_)),
            static_cast<float>(blendSeconds_)};
}

// The info is copied at the time of the call, so a note keeps describing the state as it was then
// even if the slot moves on. pending_ and pendingSerials_ must grow and shrink together.
void StateMachine::Push(Note::Kind kind, const Slot& slot, const AnimationEvent* event) {
    Note note;
    note.kind = kind;
    note.state = slot.state;
    note.info = Info(slot);
    note.event = event;
    pending_.push_back(note);
    pendingSerials_.push_back(kind == Note::Kind::Enter ? slot.pendingEnter : 0);
}

void StateMachine::Enter(Slot& slot) {
    // Counting up before use keeps 0 free to mean "no undelivered enter". The serial has to be set
    // before Push, which records it beside the note.
    slot.pendingEnter = ++serial_;
    Push(Note::Kind::Enter, slot);
}

// Queues an exit, or cancels the slot's enter when that is still waiting. With Play("A") then
// Play("B") between two steps, A's enter is erased and the next step reports just B's. The search
// goes by serial because positions in pending_ shift when earlier notes are erased.
void StateMachine::Leave(Slot& slot) {
    if (slot.state < 0) return;
    // A state left before anyone heard that it was entered (played and replaced within one
    // step) is dropped silently: its behaviours see neither.
    if (slot.pendingEnter != 0) {
        for (size_t i = 0; i < pending_.size(); ++i) {
            if (pendingSerials_[i] == slot.pendingEnter) {
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
                pendingSerials_.erase(pendingSerials_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    Push(Note::Kind::Exit, slot);
}

void StateMachine::SwitchTo(int state, float normalizedTime) {
    // During a blend both states are playing, so both are told of their exit, the target first.
    if (inTransition_) Leave(next_);
    Leave(current_);
    inTransition_ = false;
    next_ = Slot{};
    current_ = Slot{};
    current_.state = state;
    // normalizedTime counts passes: 0.25 of a 2 s clip starts at 0.5 s. Negative values start at
    // 0, as does any value for a state without length.
    current_.clipTime = static_cast<double>(std::max(0.0f, normalizedTime)) * ClipLength(state);
    // Comes after the start time is set, since the enter note records the slot's normalized time.
    Enter(current_);
}

// Two slots can hold one blend at most, so a running blend is first completed and its target
// becomes the state to blend from. A duration of 0 or less makes a direct switch.
void StateMachine::StartBlend(int state, float seconds, float normalizedTime) {
    if (inTransition_) FinishBlend();
    if (seconds <= 0) {
        SwitchTo(state, normalizedTime);
        return;
    }
    next_ = Slot{};
    next_.state = state;
    next_.clipTime = static_cast<double>(std::max(0.0f, normalizedTime)) * ClipLength(state);
    Enter(next_);
    inTransition_ = true;
    blendElapsed_ = 0;
    blendSeconds_ = seconds;
}

void StateMachine::FinishBlend() {
    Leave(current_);
    // The whole slot moves over: the target keeps its clip time, and its pending enter serial goes
    // with it, so that a later Leave can still cancel an undelivered enter.
    current_ = next_;
    next_ = Slot{};
    inTransition_ = false;
}

bool StateMachine::Play(std::string_view state, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) return false;
    SwitchTo(index, normalizedTime);
    return true;
}

bool StateMachine::CrossFade(std::string_view state, float normalizedDuration, float normalizedTime) {
    const int index = StateIndex(state);
    if (index < 0) return false;
    // Done before the duration is worked out, so that the length used belongs to the state this
    // blend really starts from. With 0.25 and a 2 s state the blend takes 0.5 s; a state of length
    // 0 gives 0 and hence an immediate switch.
    if (inTransition_) FinishBlend();
    const float seconds = current_.state >= 0 ? normalizedDuration * Info(current_).length : 0.0f;
    StartBlend(index, seconds, normalizedTime);
    return true;
}

bool StateMachine::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return ParameterIndex(name, type) >= 0;
}

bool StateMachine::SetFloat(std::string_view name, float value) {
    const int i = ParameterIndex(name, AnimatorParameterType::Float);
    if (i < 0) return false;
    values_[i].f = value;
    return true;
}

bool StateMachine::SetInteger(std::string_view name, int32_t value) {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    if (i < 0) return false;
    values_[i].i = value;
    return true;
}

bool StateMachine::SetBool(std::string_view name, bool value) {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool);
    if (i < 0) return false;
    values_[i].b = value;
    return true;
}

bool StateMachine::SetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    // Triggers share the b member with Bool parameters; TryTransitions sets it back to false when
    // a transition that tests the trigger is taken.
    values_[i].b = true;
    return true;
}

bool StateMachine::ResetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[i].b = false;
    return true;
}

float StateMachine::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[i].f;
}

int32_t StateMachine::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[i].i;
}

bool StateMachine::GetBool(std::string_view name) const {
    // A Bool of that name wins over a Trigger. The return tests i first so that -1 never indexes
    // values_.
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    if (i < 0) i = ParameterIndex(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i].b;
}

// NaN and infinity also become 0, so a bad value freezes playback instead of spoiling the clip
// times.
void StateMachine::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0 ? speed : 0.0f; }

// Gathers the events in the span after `from` up to and including `to`; includeStart adds `from`
// itself. As one step's end is the next step's start, leaving it out there keeps an event on the
// border from firing twice.
void StateMachine::CollectEvents(const Slot& slot, double from, double to, bool includeStart) {
    const AnimationClip* clip = states_[slot.state].clip;
    if (!clip || clip->events.empty()) return;
    const bool loops = Loops(slot.state);
    const double length = clip->length;
    for (size_t i = 0; i < clip->events.size(); ++i) {
        const AnimationEvent& event = clip->events[i];
        auto passed = [&](double t) { return includeStart ? t >= from : t > from; };
        // Without looping, time runs on past the clip's end, so each event can be passed just
        // once, as pass 0.
        if (!loops) {
            if (passed(event.time) && event.time <= to) {
                passed_.push_back({event.time, 0, static_cast<int>(i), slot.state, &event});
            }
            continue;
        }
        // Occurrences at time + k * length. The first is estimated, then settled with the very
        // expression that is compared, so that an occurrence falls in exactly one step.
        auto at = [&](int64_t k) {
            return static_cast<double>(event.time) + static_cast<double>(k) * length;
        };
        // With length 1, an event at 0.25 and a step from 2.0 to 3.5, the estimate is floor(1.75)
        // = 1. Pass 1 lies at 1.25, before the step, so k moves to 2, and 2.25 and 3.25 are
        // collected.
        int64_t k = std::max<int64_t>(0, static_cast<int64_t>(std::floor((from - event.time) / length)));
        while (k > 0 && passed(at(k - 1))) --k;
        while (!passed(at(k))) ++k;
        for (int64_t n = 0; at(k) <= to && n < kMaxPassesPerStep; ++k, ++n) {
            passed_.push_back({at(k), k, static_cast<int>(i), slot.state, &event});
        }
    }
}

// Moves one slot on and appends its events to passed_. The entries from `first` onward belong to
// this slot and are the only ones sorted, as another slot's times run on a different clip.
void StateMachine::AdvanceSlot(Slot& slot, double seconds) {
    const double from = slot.clipTime;
    const float stateSpeed = StateSpeed(slot.state);
    // A speed of 0 or less holds the clip where it is; time never runs backwards.
    if (stateSpeed > 0) slot.clipTime += seconds * stateSpeed;
    const size_t first = passed_.size();
    // The fresh flag is used once and then cleared: an event at time 0 fires on the first step,
    // even one of 0 seconds, and does not fire again on the second.
    CollectEvents(slot, from, slot.clipTime, slot.fresh);
    slot.fresh = false;
    // A stable insertion sort: a step passes a handful of events at most, and std::stable_sort
    // would allocate a buffer every step.
    auto before = [](const PassedEvent& a, const PassedEvent& b) {
        if (a.time != b.time) return a.time < b.time;
        // With length 1, an event at 1.0 in pass 0 and one at 0.0 in pass 1 fall on the same time;
        // the earlier pass goes first. Full ties keep the clip's own event order.
        return a.pass < b.pass;
    };
    for (size_t i = first + 1; i < passed_.size(); ++i) {
        for (size_t j = i; j > first && before(passed_[j], passed_[j - 1]); --j) {
            std::swap(passed_[j], passed_[j - 1]);
        }
    }
}

// All conditions must hold, so an empty list is met. A condition on an unknown parameter fails the
// whole transition.
bool StateMachine::ConditionsHold(const TransitionData& t) const {
    const auto& conditions = t.transition->conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const int p = t.parameters[i];
        if (p < 0) return false;
        const AnimatorCondition& c = conditions[i];
        const Value& v = values_[p];
        const bool isInt = controller_->parameters[p].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes at most one transition: those from any state come first, then the current state's own,
// each in the controller's order. Advance calls this outside blends only.
bool StateMachine::TryTransitions(float previousNormalized) {
    const float now = Normalized(current_);
    const bool loops = Loops(current_.state);
    auto exitReached = [&](float exitTime) {
        // An exit time of 1 or more, or any on a state that does not loop, is measured in total
        // passes since the start: 2.5 means half way through the third.
        if (!loops || exitTime >= 1) return now >= exitTime;
        // Below 1 the exit point recurs in every pass. For exit time 0.9 and a step from 0.8 to
        // 1.1 the fraction is just 0.1, but the whole part rose from 0 to 1, which shows that 0.9
        // was passed.
        return Fraction(now) >= exitTime || std::floor(now) > std::floor(previousNormalized);
    };
    auto consider = [&](int index, bool fromAnyState) {
        const TransitionData& t = transitions_[index];
        // Without this, an any-state transition would restart its own target for as long as its
        // conditions held.
        if (fromAnyState && t.to == current_.state && !t.transition->canTransitionToSelf) return false;
        if (t.transition->hasExitTime && !exitReached(t.transition->exitTime)) return false;
        if (!t.transition->hasExitTime && t.transition->conditions.empty()) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are used up only once everything else has agreed, so a refused transition
        // leaves them set for a later one. No index is -1 here, as ConditionsHold would have
        // failed.
        for (int p : t.parameters) {
            if (controller_->parameters[p].type == AnimatorParameterType::Trigger) values_[p].b = false;
        }
        // Read before StartBlend, which may replace the current state. A relative duration is a
        // share of the length of the state being left.
        const float length = Info(current_).length;
        const float seconds =
            t.transition->fixedDuration ? t.transition->duration : t.transition->duration * length;
        StartBlend(t.to, seconds, 0.0f);
        return true;
    };
    for (int index : anyStateTransitions_) {
        if (consider(index, true)) return true;
    }
    // Copy: taking a transition changes the current state.
    const int state = current_.state;
    for (int index : states_[state].transitions) {
        if (consider(index, false)) return true;
    }
    return false;
}

// Moves the slots, then settles blend or transition, then queues updates and events. A step that
// began inside a blend tests no transitions, even if the blend ends in it. Without a state, the
// pending list is still handed over.
void StateMachine::Advance(float seconds, std::vector<Note>& notes) {
    if (current_.state >= 0) {
        const double step = std::max(0.0f, seconds) * speed_;
        // Taken before the slot moves; TryTransitions needs the old position to see that a pass
        // was completed.
        const float previous = Normalized(current_);
        AdvanceSlot(current_, step);
        if (inTransition_) {
            // The target receives the whole step, so when the blend ends part way through, no
            // playing time is lost.
            AdvanceSlot(next_, step);
            blendElapsed_ += step;
            if (blendElapsed_ >= blendSeconds_) FinishBlend();
        } else {
            TryTransitions(previous);
        }
        // Queued after any state change, so a new state's enter comes before its first update. A
        // state entered by a transition in this step has not moved yet and reports its start time.
        Push(Note::Kind::Update, current_);
        if (inTransition_) Push(Note::Kind::Update, next_);
        // These notes carry the state index and the event but a default info. The state may be one
        // that a finished blend has just left.
        for (const PassedEvent& e : passed_) {
            Note note;
            note.kind = Note::Kind::Event;
            note.state = e.state;
            note.event = e.event;
            pending_.push_back(note);
            pendingSerials_.push_back(0);
        }
        passed_.clear();
    }
    notes.insert(notes.end(), pending_.begin(), pending_.end());
    pending_.clear();
    pendingSerials_.clear();
    // The enters are now delivered, so leaving these states from here on must queue a real exit.
    current_.pendingEnter = 0;
    next_.pendingEnter = 0;
}

int StateMachine::PoseLayers(PoseLayer (&layers)[2]) const {
    if (current_.state < 0) return 0;
    auto sample = [&](const Slot& slot, float weight) {
        PoseLayer layer;
        layer.clip = states_[slot.state].clip;
        const float length = ClipLength(slot.state);
        if (Loops(slot.state)) {
            // Loops guarantees a length of at least kMinLoopSeconds, so fmod has a usable divisor.
            // A state that does not loop is instead held at its clip's end.
            layer.clipTime = static_cast<float>(std::fmod(slot.clipTime, static_cast<double>(length)));
        } else {
            layer.clipTime = static_cast<float>(std::min(slot.clipTime, static_cast<double>(length)));
        }
        layer.weight = weight;
        return layer;
    };
    if (!inTransition_) {
        layers[0] = sample(current_, 1.0f);
        return 1;
    }
    // A quarter of the way through a blend the weights are 0.75 for the old state and 0.25 for the
    // new one.
    const float w = TransitionInfo().normalizedTime;
    layers[0] = sample(current_, 1.0f - w);
    layers[1] = sample(next_, w);
    return 2;
}

}  // namespace engine

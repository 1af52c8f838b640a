#pragma once
/// The animator component: runs a controller's state machine on its object, poses the bones that
/// the clips name, and hands clip events to the object's components.
///
/// Animation is simulation, not drawing: animators advance in the step's animation phase with
/// scaled time, on screen or not, with or without a window. A clip event fires exactly once per
/// pass of its clip, in time order, however long the step.
///
///     auto& animator = model.AddComponent<engine::Animator>();
///     animator.SetController(controller);
///     float showSeconds = animator.CurrentStateInfo().length;   // readable at once
///     animator.SetTrigger("Attack");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/controller.h"
#include "engine/anim/state_behaviour.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

/// Implemented by components that want the clip events of an animator on their object. Every
/// live component of the object that implements it receives each event.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class Animator final : public Component {
public:
    /// The default length of `CrossFade`, as a fraction of the current state's length.
    static constexpr float kDefaultCrossFade = 0.05f;

    /// Starts over with this controller, entering its default state at once, so that the state's
    /// length can be read in the same call. A named controller is remembered by the world's
    /// animator system, so that clones of this object find it by name.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return machine_.Controller().get(); }
    /// The controller's name; an animator woken with no controller looks it up by this.
    const std::string& ControllerName() const { return controllerName_; }
    void SetControllerName(std::string name) { controllerName_ = std::move(name); }

    /// Switches to a state at once from `normalizedTime`; playing the current state restarts it.
    /// An unknown state is ignored (and logged as a warning).
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends to a state over `normalizedDuration` of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration = kDefaultCrossFade,
                   float normalizedTime = 0);

    /// Parameters. Setting one the controller lacks (by name and kind) logs a warning and does
    /// nothing; test with `HasParameter` first where that is expected.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int32_t value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    int32_t GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
    float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
    bool HasParameter(std::string_view name, AnimatorParameterType type) const {
        return machine_.HasParameter(name, type);
    }
    const std::vector<AnimatorParameter>& Parameters() const;
    /// The state behaviours of type T that this animator made for its controller's states, with
    /// the state of each, in state order.
    template <class T>
    void GetBehaviours(std::vector<std::pair<T*, const AnimatorState*>>& out) const {
        const AnimatorController* controller = Controller();
        if (!controller) return;
        for (size_t i = 0; i < behaviours_.size() && i < controller->states.size(); ++i) {
            for (const auto& behaviour : behaviours_[i]) {
                if (auto* typed = dynamic_cast<T*>(behaviour.get()))
                    out.emplace_back(typed, &controller->states[i]);
            }
        }
    }

    /// Multiplies the rate of every state; 0 freezes the pose and its events.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    AnimatorStateInfo CurrentStateInfo() const { return machine_.CurrentStateInfo(); }
    AnimatorStateInfo NextStateInfo() const { return machine_.NextStateInfo(); }
    bool IsInTransition() const { return machine_.IsInTransition(); }
    AnimatorTransitionInfo TransitionInfo() const { return machine_.TransitionInfo(); }
    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    /// Whether a re-enabled animator goes on where it was; by default it starts over in the
    /// default state with default parameters, as a pooled object taken out again expects.
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    /// Moves the animation on by `seconds` (before speed): state notices, pose, then clip events.
    /// The animator system calls it each step; tools may call it to sample a pose.
    void Advance(float seconds);

    void Fields(FieldVisitor& v) override {
        v("controller", controllerName_)("speed", speed_)("keepStateOnDisable", keepStateOnDisable_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bone {
        Ref<engine::Transform> transform;
        Quat restRotation;
    };
    struct Channel {
        int bone;
        const BoneCurve* curve;
    };

    void MakeBehaviours();
    void Bind();
    void ApplyPose();
    void Deliver(const StateMachine::Note& note);

    StateMachine machine_;
    std::string controllerName_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    bool wasDisabled_ = false;
    bool registered_ = false;
    bool bound_ = false;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // by state
    std::vector<Bone> bones_;
    std::vector<std::vector<Channel>> channels_;  // by clip
    std::vector<StateMachine::Note> notes_;
    std::vector<float> poseSums_;
};

/// The world's animators: advances them in the animation phase, and finds controllers by name.
class AnimatorSystem final : public Service {
public:
    /// Loads a controller by name (set up by the asset layer); null when there is none.
    using ControllerSource = std::function<std::shared_ptr<const AnimatorController>(std::string_view name)>;

    /// The system of a world, hooked into its animation phase on first use.
    static AnimatorSystem& Of(World& world);
    static AnimatorSystem& Current() { return Of(World::Current()); }

    void SetControllerSource(ControllerSource source) { source_ = std::move(source); }
    /// A remembered controller, else one from the source (then remembered); null when unknown.
    std::shared_ptr<const AnimatorController> FindController(std::string_view name);
    /// Keeps a named controller for `FindController`; the first of a name is checked and its
    /// problems logged.
    void Remember(const std::shared_ptr<const AnimatorController>& controller);

    /// One animation phase: every active and enabled animator, in the order they were first enabled.
    void Step();

private:
    friend class Animator;
    void Add(Animator& animator) { animators_.emplace_back(animator); }

    World* world_ = nullptr;
    ControllerSource source_;
    std::vector<Ref<Animator>> animators_;
    std::vector<std::shared_ptr<const AnimatorController>> controllers_;
};

/// Registers the animator component by name, for scenes, templates and clones.
void RegisterAnimationComponents();

}  // namespace engine

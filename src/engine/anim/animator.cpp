/*
 * Plays animator controllers on a tree of transforms. AnimatorSystem caches controllers by name
 * and, in the animation phase, advances each enabled animator by the frame's delta time. An
 * animator passes that time to its state machine, which returns notes and weighted clip layers;
 * Advance delivers the notes and ApplyPose writes the blended layers to the bones. Bones are
 * resolved late, at the first pose after a controller change, and the behaviours, channels and
 * clips are matched by index. So whatever changes the controller must go through SetController,
 * which rebuilds the behaviours and asks for a new binding.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"

namespace engine {

namespace {

// Depth first, the object itself first, inactive children included: bones may sit under parts
// that are switched off.
Transform* FindBone(Transform& root, std::string_view name) {
    // An empty name means the root itself. When several objects share a name, the first one met
    // wins.
    if (name.empty() || root.GameObject().Name() == name) return &root;
    for (Transform* child : root.Children()) {
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

// Three axes each for position (0 to 2), Euler rotation (3 to 5) and scale (6 to 8).
constexpr int kChannelCount = 9;

}  // namespace

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    // Static, so that the returned reference stays valid when there is no controller.
    static const std::vector<AnimatorParameter> kNone;
    return Controller() ? Controller()->parameters : kNone;
}

// A named controller is handed to the system's cache, which reports its problems when the name is
// new; a nameless one, or one set without a world, is checked here. The name is read before the
// pointer is moved into the machine, and the behaviours are made after it, since they read the
// machine's controller. Clearing bound_ matters because the channels point into the old
// controller's curves.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller && !controller->name.empty() && World::Exists()) {
        AnimatorSystem::Current().Remember(controller);
    } else if (controller) {
        for (const std::string& problem : controller->Problems()) log::Error("{}", problem);
    }
    controllerName_ = controller ? controller->name : std::string();
    machine_.SetController(std::move(controller));
    MakeBehaviours();
    bound_ = false;
}

void Animator::MakeBehaviours() {
    behaviours_.clear();
    const AnimatorController* controller = Controller();
    if (!controller) return;
    // One slot per state, also for states without behaviours, because Deliver uses a note's state
    // number as the index.
    behaviours_.resize(controller->states.size());
    for (size_t i = 0; i < controller->states.size(); ++i) {
        const AnimatorState& state = controller->states[i];
        for (const std::string& name : state.behaviours) {
            if (auto behaviour = CreateStateBehaviour(name)) {
                behaviours_[i].push_back(std::move(behaviour));
            } else {
                // A name that is not registered costs that behaviour alone; the rest of the
                // state's list is still made.
                log::Error("{}: state \"{}\": state behaviour \"{}\" is not registered", controller->name,
                           state.name, name);
            }
        }
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Controller()) return;
    if (!machine_.Play(state, normalizedTime)) {
        log::Warning("{}: animator has no state \"{}\"", Transform().Path(), state);
    }
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, float normalizedTime) {
    if (!Controller()) return;
    if (!machine_.CrossFade(state, normalizedDuration, normalizedTime)) {
        log::Warning("{}: animator has no state \"{}\"", Transform().Path(), state);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (!machine_.SetTrigger(name))
        log::Warning("{}: animator has no trigger \"{}\"", Transform().Path(), name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (!machine_.ResetTrigger(name))
        log::Warning("{}: animator has no trigger \"{}\"", Transform().Path(), name);
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (!machine_.SetInteger(name, value)) {
        log::Warning("{}: animator has no int parameter \"{}\"", Transform().Path(), name);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!machine_.SetFloat(name, value)) {
        log::Warning("{}: animator has no float parameter \"{}\"", Transform().Path(), name);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!machine_.SetBool(name, value)) {
        log::Warning("{}: animator has no bool parameter \"{}\"", Transform().Path(), name);
    }
}

void Animator::Awake() {
    // A controller set before waking takes precedence over the stored name.
    if (Controller() || controllerName_.empty()) return;
    if (auto controller = AnimatorSystem::Current().FindController(controllerName_)) {
        SetController(std::move(controller));
    } else {
        log::Error("{}: animator controller \"{}\" does not exist", Transform().Path(), controllerName_);
    }
}

// Joins the system's list once and stays there while disabled, since Step skips inactive
// animators. The machine is reset only when enabling follows a disabling, so a state played before
// the first enabling is kept.
void Animator::OnEnable() {
    if (!registered_) {
        AnimatorSystem::Current().Add(*this);
        registered_ = true;
    }
    if (wasDisabled_ && !keepStateOnDisable_) machine_.Reset();
    wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

// Resolves the curves' bone names once, so that a pose needs no search of the tree. channels_ runs
// parallel to the controller's clips, and each channel holds an index into bones_ and a pointer to
// its curve. The bone's rotation at this moment is kept as its rest rotation.
void Animator::Bind() {
    bound_ = true;
    bones_.clear();
    channels_.clear();
    const AnimatorController* controller = Controller();
    if (!controller) return;
    channels_.resize(controller->clips.size());
    for (size_t c = 0; c < controller->clips.size(); ++c) {
        const AnimationClip& clip = controller->clips[c];
        for (const BoneCurve& curve : clip.curves) {
            engine::Transform* bone = FindBone(Transform(), curve.bone);
            if (!bone) {
                log::Error("{}: clip \"{}\" of \"{}\": bone \"{}\" does not exist", Transform().Path(),
                           clip.name, controller->name, curve.bone);
                // The curve is left out, and the clip's other curves still play.
                continue;
            }
            auto known = std::find_if(bones_.begin(), bones_.end(),
                                      [&](const Bone& b) { return b.transform.TryGet() == bone; });
            // For a new bone the distance equals bones_.size(), which is the very index push_back
            // gives it next: with three known bones the fourth gets 3.
            int index = static_cast<int>(known - bones_.begin());
            if (known == bones_.end())
                bones_.push_back({Ref<engine::Transform>(bone), bone->LocalRotation()});
            channels_[c].push_back({index, &curve});
        }
    }
}

// Adds up the weighted curve values of the current layers per bone and axis, then divides by the
// weights and writes the result to the bones.
void Animator::ApplyPose() {
    if (!bound_) Bind();
    if (bones_.empty()) return;
    StateMachine::PoseLayer layers[2];
    const int count = machine_.PoseLayers(layers);
    const AnimatorController* controller = Controller();
    // Per bone and channel: weighted value, then weight.
    poseSums_.assign(bones_.size() * kChannelCount * 2, 0.0f);
    bool any = false;
    for (int l = 0; l < count; ++l) {
        const AnimationClip* clip = layers[l].clip;
        if (!clip) continue;
        // The layer's clip points into the controller's clip array, so the pointer difference is
        // its index.
        const auto& channels = channels_[static_cast<size_t>(clip - controller->clips.data())];
        for (const Channel& channel : channels) {
            const int axis = static_cast<int>(channel.curve->channel);
            if (axis < 0 || axis >= kChannelCount) continue;
            // Each bone owns 18 floats, nine values and then nine weights. Bone 2 starts at 2 * 9
            // * 2 = 36, so its axis 4 has its value at 40 and its weight at 49.
            float* sum = &poseSums_[static_cast<size_t>(channel.bone) * kChannelCount * 2];
            sum[axis] += channel.curve->curve.Evaluate(layers[l].clipTime) * layers[l].weight;
            sum[kChannelCount + axis] += layers[l].weight;
            any = true;
        }
    }
    // Without a single evaluated channel the bones keep their present pose.
    if (!any) return;
    for (size_t b = 0; b < bones_.size(); ++b) {
        engine::Transform* bone = bones_[b].transform.TryGet();
        if (!bone) continue;
        const float* value = &poseSums_[b * kChannelCount * 2];
        const float* weight = value + kChannelCount;
        // A channel that only one side of a blend animates takes that side's value.
        auto pick = [&](int axis, float fallback) {
            // Values 1 and 3 with weights 0.25 and 0.75 sum to 2.5 over a weight of 1, giving 2.5.
            // If only the first layer has the channel, 0.25 / 0.25 gives 1, not a value pulled
            // towards zero.
            return weight[axis] > 0 ? value[axis] / weight[axis] : fallback;
        };
        auto touched = [&](int first) {
            return weight[first] > 0 || weight[first + 1] > 0 || weight[first + 2] > 0;
        };
        // A group is written when at least one of its three axes has weight, so a bone that clips
        // merely rotate keeps its position and scale.
        if (touched(0)) {
            const Vec3 p = bone->LocalPosition();
            bone->SetLocalPosition({pick(0, p.x), pick(1, p.y), pick(2, p.z)});
        }
        if (touched(3)) {
            // Unanimated axes come from the bind pose: Euler angles read back from the current
            // rotation may have flipped to an equivalent triple.
            const Vec3 rest = bones_[b].restRotation.EulerAngles();
            bone->SetLocalRotation(Quat::Euler(pick(3, rest.x), pick(4, rest.y), pick(5, rest.z)));
        }
        if (touched(6)) {
            const Vec3 s = bone->LocalScale();
            bone->SetLocalScale({pick(6, s.x), pick(7, s.y), pick(8, s.z)});
        }
    }
}

// State notes go to the behaviours of the note's state, clip events to the listeners among this
// object's components. Exceptions are caught per receiver and logged, so one failure does not keep
// the others from being called.
void Animator::Deliver(const StateMachine::Note& note) {
    if (note.kind != StateMachine::Note::Kind::Event) {
        // The state number may be negative or lie beyond the present controller's states, and is
        // then ignored.
        if (note.state < 0 || static_cast<size_t>(note.state) >= behaviours_.size()) return;
        for (const auto& behaviour : behaviours_[note.state]) {
            try {
                switch (note.kind) {
                    case StateMachine::Note::Kind::Enter:
                        behaviour->OnStateEnter(*this, note.info);
                        break;
                    case StateMachine::Note::Kind::Update:
                        behaviour->OnStateUpdate(*this, note.info);
                        break;
                    case StateMachine::Note::Kind::Exit:
                        behaviour->OnStateExit(*this, note.info);
                        break;
                    case StateMachine::Note::Kind::Event:
                        break;
                }
            } catch (const std::exception& e) {
                log::Error("{}: state behaviour of \"{}\" failed: {}", Transform().Path(), note.info.name,
                           e.what());
            } catch (...) {
                log::Error("{}: state behaviour of \"{}\" failed", Transform().Path(), note.info.name);
            }
        }
        return;
    }
    // Index and count fixed up front: a listener may add components; the shared pointer keeps the
    // one being called alive.
    const auto& components = GameObject().Components();
    const size_t count = components.size();
    // The second bound covers a listener that removes components during the loop.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        std::shared_ptr<Component> component = components[i];
        if (!component->IsAlive()) continue;
        auto* listener = dynamic_cast<AnimationEventListener*>(component.get());
        if (!listener) continue;
        try {
            listener->OnAnimationEvent(*note.event);
        } catch (const std::exception& e) {
            log::Error("{}: animation event \"{}\" failed: {}", Transform().Path(), note.event->functionName,
                       e.what());
        } catch (...) {
            log::Error("{}: animation event \"{}\" failed", Transform().Path(), note.event->functionName);
        }
    }
}

// Runs one step: the machine moves on and fills the notes, which are then delivered around the
// pose. IsAlive is asked before each delivery, because a receiver may destroy this animator.
void Animator::Advance(float seconds) {
    if (!Controller()) return;
    // Held for the step: a listener may swap the controller whose events are being delivered.
    const std::shared_ptr<const AnimatorController> controller = machine_.Controller();
    machine_.SetSpeed(speed_);
    // Taken out of the member while delivering: a behaviour or listener may advance or replay
    // this animator. Put back afterwards to keep its capacity.
    std::vector<StateMachine::Note> notes = std::move(notes_);
    notes.clear();
    machine_.Advance(seconds, notes);
    // Behaviours first, then the pose, then clip events, which may read the pose of this step.
    const auto firstEvent = std::find_if(notes.begin(), notes.end(), [](const StateMachine::Note& n) {
        return n.kind == StateMachine::Note::Kind::Event;
    });
    // Relies on the machine listing its events after the state notes. Without events the split
    // equals the size and the last loop does nothing.
    const size_t split = static_cast<size_t>(firstEvent - notes.begin());
    for (size_t i = 0; i < split && IsAlive(); ++i) Deliver(notes[i]);
    if (IsAlive()) ApplyPose();
    for (size_t i = split; i < notes.size() && IsAlive(); ++i) Deliver(notes[i]);
    notes.clear();
    notes_ = std::move(notes);
}

// The first call for a world stores it and hooks Step into the animation phase; world_ then keeps
// later calls from hooking it twice.
AnimatorSystem& AnimatorSystem::Of(World& world) {
    AnimatorSystem& system = world.Get<AnimatorSystem>();
    if (!system.world_) {
        system.world_ = &world;
        world.AddToPhase(StepPhase::Animation, Delegate<void()>::Bind<&AnimatorSystem::Step>(system));
    }
    return system;
}

// Looks in the cache first and asks the source for unknown names. A loaded controller is
// remembered, so the next search for its name finds it there.
std::shared_ptr<const AnimatorController> AnimatorSystem::FindController(std::string_view name) {
    for (const auto& controller : controllers_) {
        if (controller->name == name) return controller;
    }
    if (!source_) return nullptr;
    auto loaded = source_(name);
    if (loaded) Remember(loaded);
    return loaded;
}

// A controller with a known name replaces the cached one: later searches get the new one, while
// animators holding the old one keep it. Problems are logged for new names only.
void AnimatorSystem::Remember(const std::shared_ptr<const AnimatorController>& controller) {
    if (!controller || controller->name.empty()) return;
    for (auto& known : controllers_) {
        if (known->name != controller->name) continue;
        known = controller;
        return;
    }
    for (const std::string& problem : controller->Problems()) log::Error("{}", problem);
    controllers_.push_back(controller);
}

void AnimatorSystem::Step() {
    if (!world_) return;
    const float seconds = world_->Time().deltaTime;
    // Index, not iterator: animators enabled during the phase join the list (and run next step).
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].TryGet();
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(seconds);
    }
    // Destroyed animators are dropped after the loop, as erasing inside it would shift the indices
    // still to come.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

void RegisterAnimationComponents() { RegisterComponent<Animator>("Animator"); }

}  // namespace engine

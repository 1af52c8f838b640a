#pragma once
/// The animation relay on a fighter's model: hands the model's animation events and the
/// changes of animator states to the fighter bus (skill triggers and conditions that wait on
/// an animation listen there), and shows or removes effects tied to animator states.
///
/// State changes come from `AnimatorStateEmitter` behaviours that a controller puts on its
/// states. Each emitter is configured by one `AnimatorStateEvent`: the model's asset lists
/// them by state under `StateEvents`, and `BindEmitter` hands each emitter its state's event.
///
/// Effects that a state shows come from the pool and go back when the state exits (with
/// `DelFxOnExit`), when the same effect name is shown again, or when the relay is disabled
/// (the model goes back to the pool).
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/messages/fight_msg.h"
#include "foundation/events/callback.h"

namespace game {

class ModelEntity;

/// When an emitter speaks.
enum class AnimatorState : int32_t { OnStateEnter = 0, OnStateUpdate = 1, OnStateExit = 2 };

struct AnimatorStateEvent {
    AnimatorState Trigger = AnimatorState::OnStateEnter;
    float NormalizedTime = 0.0f;
    AnimationEvent Event = AnimationEvent::PlayFx;
    std::string FxName;
    /// Not read.
    float Duration = 0.0f;
    /// The transform to attach the effect to, among the animator's children.
    std::string RootName;
    bool DelFxOnExit = true;
    /// The name sent for `UseSkill`.
    std::string SkillFunc;

    void Fields(engine::FieldVisitor& v) {
        v("Trigger", Trigger)("NormalizedTime", NormalizedTime)("Event", Event)("FxName", FxName);
        v("Duration", Duration)("RootName", RootName)("DelFxOnExit", DelFxOnExit)("SkillFunc", SkillFunc);
    }
};

/// An asset entry: the event of the emitter on the state `State`.
struct AnimatorStateEventEntry {
    std::string State;
    AnimatorStateEvent Event;

    void Fields(engine::FieldVisitor& v) { v("State", State)("Event", Event); }
};

/// An animation event added at run time: at `Time` of the clip `Clip`, `Func` is relayed.
struct AnimationAction {
    std::string Clip;
    float Time = 0.0f;
    std::string Func;
};

/// The state behaviour that reports its state's enter, its update at `NormalizedTime` (once
/// per entry) and its exit: to `OnChange`, or, without one and with `SendMsgWithoutCallBack`,
/// to the relay on the animator's object in boxed form (`OnStateChangeFromMsg`).
class AnimatorStateEmitter : public engine::StateBehaviour {
public:
    using ChangeCallback =
        Callback<AnimatorState, const engine::AnimatorStateInfo&, const AnimatorStateEvent&>;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool SendMsgWithoutCallBack = false;
    AnimatorStateEvent Event;
    ChangeCallback OnChange;
    bool HasEmit = false;

private:
    void Send(engine::Animator& animator, AnimatorState state, const engine::AnimatorStateInfo& info);
};

class AnimatorListener : public engine::Component, public engine::AnimationEventListener {
public:
    /// The function name of animation events that carry their relayed text as parameter.
    static constexpr const char* Func_OnEventEmitter = "OnEventEmitter";

    /// `fighter` wears the model and owns `bus`; once it ends, nothing is relayed.
    void Init(engine::Component& fighter, FightNotify& bus, engine::Animator* animator);
    void Init(engine::Component& fighter, FightNotify& bus, ModelEntity* model);
    /// Points every emitter of the animator at `OnStateChange` and gives it its state's event.
    void BindEmitter();
    /// Adds an animation event to the clip named `action.Clip`, when it exists.
    void AddEvent(const AnimationAction& action);
    const engine::AnimationClip* GetClip(const std::string& name) const;
    /// The fighter bus gets `AnimationEvent::UseSkill` with `func`.
    void OnEventEmitter(const std::string& func);

    void OnStateChange(AnimatorState state, const engine::AnimatorStateInfo& info,
                       const AnimatorStateEvent& ev);
    /// The boxed form: exactly three values (state, info, event), else ignored.
    void OnStateChangeFromMsg(const std::vector<std::any>& args);
    void CreateFx(int key, const std::string& rootName, const std::string& fxName);
    void RemoveFx(int key, const std::string& fxName);
    /// The attach point cached for `key`, else the first active child of the animator named
    /// `name`, cached; null when there is none.
    engine::Transform* GetTransform(int key, const std::string& name);

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    const std::map<std::string, engine::Ref<engine::GameObject>>& FxHeld() const { return dicFx; }

    /// The events of the model's emitters, by state (set on the asset).
    std::vector<AnimatorStateEventEntry> StateEvents;

    void Fields(engine::FieldVisitor& v) override { v("StateEvents", StateEvents); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Component> _ctrl;
    // The bus of `_ctrl`, followed only while `_ctrl` lives.
    FightNotify* _bus = nullptr;
    engine::Ref<engine::Animator> animator;
    std::vector<AnimatorStateEmitter*> emitters;
    std::map<int, engine::Ref<engine::Transform>> dicTrans;
    std::map<std::string, engine::Ref<engine::GameObject>> dicFx;
    // The clips to which `AddEvent` added events, copies of the controller's.
    std::shared_ptr<engine::AnimatorController> _ownController;
};

/// Registers `AnimatorStateEmitter` as a state behaviour, once.
void RegisterFightStateBehaviours();

}  // namespace game

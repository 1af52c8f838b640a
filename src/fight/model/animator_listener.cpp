/*
 * Carries animator state changes and clip events to the fighter bus, and hangs pooled effects on
 * the model while its states play. `BindEmitter` collects the emitters from the animator and
 * points each at `OnStateChange`, which either relays a skill name or shows and removes an effect.
 * `Init` only stores the fighter, bus and animator, so emitters report here only after
 * `BindEmitter` has run, from `OnEnable`, `AddEvent` or a direct call. Effects are held by name in
 * `dicFx`, attach points by state hash in `dicTrans`.
 */
#include "fight/model/animator_listener.h"

#include <mutex>

#include "engine/scene/transform.h"
#include "fight/model/model_entity.h"
#include "foundation/pool/game_pool.h"

namespace game {

// --- AnimatorStateEmitter ---------------------------------------------------------------

void AnimatorStateEmitter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    HasEmit = false;
    if (Event.Trigger == AnimatorState::OnStateEnter) Send(animator, AnimatorState::OnStateEnter, state);
}

void AnimatorStateEmitter::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    // `HasEmit` limits the report to one per entry, and entering the state clears it. With
    // `NormalizedTime` 0.5, an update at 0.48 is skipped, one at 0.52 is sent, and later ones are
    // dropped until the next entry.
    if (Event.Trigger != AnimatorState::OnStateUpdate || HasEmit) return;
    if (state.normalizedTime < Event.NormalizedTime) return;
    HasEmit = true;
    Send(animator, AnimatorState::OnStateUpdate, state);
}

// Sent whatever the `Trigger` is: an effect shown on enter or update is removed through this exit
// report.
void AnimatorStateEmitter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    Send(animator, AnimatorState::OnStateExit, state);
}

void AnimatorStateEmitter::Send(engine::Animator& animator, AnimatorState state,
                                const engine::AnimatorStateInfo& info) {
    if (OnChange) {
        OnChange(state, info, Event);
    } else if (SendMsgWithoutCallBack) {
        // The order of the boxed values must match the positions that `OnStateChangeFromMsg`
        // unpacks, and their types must match exactly.
        if (auto* listener = animator.GameObject().GetComponent<AnimatorListener>()) {
            listener->OnStateChangeFromMsg({std::any(state), std::any(info), std::any(Event)});
        }
    }
}

void RegisterFightStateBehaviours() {
    static std::once_flag once;
    std::call_once(once,
                   [] { engine::RegisterStateBehaviour<AnimatorStateEmitter>("AnimatorStateEmitter"); });
}

// --- AnimatorListener -------------------------------------------------------------------

void AnimatorListener::Init(engine::Component& fighter, FightNotify& bus, engine::Animator* anim) {
    _ctrl = &fighter;
    _bus = &bus;
    animator = anim;
}

void AnimatorListener::Init(engine::Component& fighter, FightNotify& bus, ModelEntity* model) {
    // A null model leaves the relay without an animator: binding then finds no emitters, and clip
    // lookups return null.
    Init(fighter, bus, model ? model->Animator.TryGet() : nullptr);
}

void AnimatorListener::OnEnable() { BindEmitter(); }

void AnimatorListener::BindEmitter() {
    emitters.clear();
    if (!animator) return;
    std::vector<std::pair<AnimatorStateEmitter*, const engine::AnimatorState*>> found;
    animator->GetBehaviours(found);
    for (auto& [emitter, state] : found) {
        // The first entry with the state's name wins. An emitter whose state has no entry keeps
        // the event it already had, but is still bound below and so still reports.
        for (const AnimatorStateEventEntry& entry : StateEvents) {
            if (entry.State == state->name) {
                emitter->Event = entry.Event;
                break;
            }
        }
        emitter->OnChange =
            AnimatorStateEmitter::ChangeCallback::Bind<&AnimatorListener::OnStateChange>(*this);
        emitters.push_back(emitter);
    }
}

const engine::AnimationClip* AnimatorListener::GetClip(const std::string& name) const {
    if (!animator || !animator->Controller()) return nullptr;
    return animator->Controller()->FindClip(name);
}

void AnimatorListener::AddEvent(const AnimationAction& action) {
    if (!GetClip(action.Clip)) return;
    // The event goes into a copy, so the controller object that the animator held until now stays
    // unchanged. A second call copies the controller set by the first, so added events accumulate.
    auto copy = std::make_shared<engine::AnimatorController>(*animator->Controller());
    for (engine::AnimationClip& clip : copy->clips) {
        if (clip.name == action.Clip) {
            clip.events.push_back({action.Time, Func_OnEventEmitter, action.Func});
            break;
        }
    }
    _ownController = copy;
    animator->SetController(copy);
    // The animator now runs another controller, so the emitters are collected and configured
    // afresh.
    BindEmitter();
}

void AnimatorListener::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Events added at run time carry their text; those of the model's clips are the text.
    if (event.functionName == Func_OnEventEmitter) {
        OnEventEmitter(event.stringParameter);
    } else {
        OnEventEmitter(event.functionName);
    }
}

void AnimatorListener::OnEventEmitter(const std::string& func) {
    // `_bus` is a raw pointer that cannot tell when its owner is gone, so the reference to the
    // fighter is tested before it is followed.
    if (_ctrl) FightBus<AnimationEvent::UseSkill>::Send(*_bus, func);
}

void AnimatorListener::OnStateChangeFromMsg(const std::vector<std::any>& args) {
    if (args.size() != 3) return;
    // The pointer form of `any_cast` yields null on a wrong type instead of throwing, so a
    // malformed message is dropped below.
    const auto* state = std::any_cast<AnimatorState>(&args[0]);
    const auto* info = std::any_cast<engine::AnimatorStateInfo>(&args[1]);
    const auto* ev = std::any_cast<AnimatorStateEvent>(&args[2]);
    if (!state || !info || !ev) return;
    OnStateChange(*state, *info, *ev);
}

void AnimatorListener::OnStateChange(AnimatorState state, const engine::AnimatorStateInfo& info,
                                     const AnimatorStateEvent& ev) {
    if (ev.Event == AnimationEvent::UseSkill) {
        // Only the timed update fires the skill. Exit reports arrive for every trigger kind, and
        // relaying them too would send the skill name a second time.
        if (state == AnimatorState::OnStateUpdate) OnEventEmitter(ev.SkillFunc);
        return;
    }
    if (ev.Event != AnimationEvent::PlayFx) return;
    // The state's name hash selects the cached attach point; the effect itself is tracked by
    // `FxName`.
    const int key = info.nameHash;
    if (state == AnimatorState::OnStateEnter || state == AnimatorState::OnStateUpdate) {
        CreateFx(key, ev.RootName, ev.FxName);
    } else if (ev.DelFxOnExit) {
        RemoveFx(key, ev.FxName);
    }
}

void AnimatorListener::CreateFx(int key, const std::string& rootName, const std::string& fxName) {
    // An effect already held under this name goes back first; otherwise the new entry would
    // overwrite the only reference to it. This happens before the attach point is looked up, so a
    // missing point leaves no effect shown.
    if (dicFx.contains(fxName)) RemoveFx(key, fxName);
    engine::Transform* point = GetTransform(key, rootName);
    if (!point) return;
    GamePool* pool = GamePool::instance();
    if (!pool) return;
    engine::Ref<engine::GameObject> fx = pool->GetGO(fxName, false, PoolType::Effect);
    if (!fx) return;
    engine::Transform& t = fx->Transform();
    t.SetParent(point, false);
    // The local pose is reset because a pooled object may still carry the one from its last use.
    // It is activated only once it is in place.
    t.SetLocalPosition(engine::Vec3{});
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalScale(engine::Vec3::One());
    fx->SetActive(true);
    dicFx[fxName] = fx;
}

// The key plays no part: states that use the same effect name share one held instance, and the
// exit of either can remove it.
void AnimatorListener::RemoveFx(int /*key*/, const std::string& fxName) {
    auto it = dicFx.find(fxName);
    if (it == dicFx.end()) return;
    engine::Ref<engine::GameObject> fx = it->second;
    // The entry goes even if the pool or the effect no longer exists, so no dead reference stays
    // behind.
    dicFx.erase(it);
    GamePool* pool = GamePool::instance();
    if (pool && fx) pool->RecycleGO(fx->Name(), &fx->Transform());
}

engine::Transform* AnimatorListener::GetTransform(int key, const std::string& name) {
    // A cached transform that has since been destroyed fails this test, and the search below
    // replaces it.
    if (auto it = dicTrans.find(key); it != dicTrans.end() && it->second) return it->second.TryGet();
    if (!animator) return nullptr;
    std::vector<engine::Transform*> all;
    animator->GameObject().GetComponentsInChildren(all, false);
    for (engine::Transform* t : all) {
        if (t->GameObject().Name() == name) {
            dicTrans[key] = t;
            return t;
        }
    }
    return nullptr;
}

void AnimatorListener::OnDisable() {
    GamePool* pool = GamePool::instance();
    if (!pool) return;
    // The map is emptied before recycling starts, so a call that reaches `CreateFx` or `RemoveFx`
    // meanwhile cannot disturb the loop.
    auto held = std::move(dicFx);
    dicFx.clear();
    for (auto& [name, fx] : held) {
        if (fx) pool->RecycleGO(fx->Name(), &fx->Transform());
    }
}

}  // namespace game

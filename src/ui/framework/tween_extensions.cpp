/*
 * Animates panels and 3D objects between an open and a closed pose by stepping a progress value
 * each frame. Play picks curves and end points for the direction, flips the record's state and
 * resets progress to 0. Update then writes the current progress to the object, and LateUpdate
 * advances it, detects the end and delivers queued events. Component and runner share one record,
 * so the state the runner flips is what the next toggle reads.
 */
#include "ui/framework/tween_extensions.h"

#include <utility>

#include "engine/core/fields.h"
#include "engine/model/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundation/decor/material_animators.h"

namespace game {

namespace {

constexpr float kShortestDurationSeconds = 0.01f;
// A non-atomic animation raises its end events this far through.
constexpr float kEarlyEndProgress = 0.9f;

/// The one-shot callback slot of the final-end step, in the running world.
struct FinalEndSlot : engine::Service {
    Callback<> callback;
};

// Writes one absolute alpha to the object and its active children, so differing authored alphas
// are not kept in proportion. A skipped child keeps its whole subtree out of the fade; the marker
// is not tested on the object the fade starts from.
void FadeInterface(engine::GameObject& object, float alpha, bool fadeOverride) {
    if (auto* graphic = object.GetComponent<engine::Graphic>()) {
        engine::Color color = graphic->Color();
        color.a = alpha;
        graphic->SetColor(color);
    }
    engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.Child(i).GameObject();
        if (!child.ActiveSelf()) continue;
        if (child.GetComponent<PanelTweenMarker>() && !fadeOverride) continue;
        FadeInterface(child, alpha, fadeOverride);
    }
}

void FadeRenderers(engine::GameObject& object, float alpha) {
    std::vector<engine::MeshRenderer*> renderers;
    object.GetComponents(renderers);
    for (engine::MeshRenderer* renderer : renderers) renderer->OwnMaterial().color.a = alpha;
}

}  // namespace

void SetFinalEndCallback(Callback<> callback) {
    engine::World::Current().Get<FinalEndSlot>().callback = std::move(callback);
}

// Picks the events by the state after the flip: an open has already set OPEN, so it queues
// IntroEvents.
void PanelTweenParts::Schedule(bool atStart) {
    if (callCallback == CallCallback::NOTHING) return;
    if ((callCallback == CallCallback::START) != atStart) return;
    const Callback<>& events = objectState == ObjectState::OPEN ? IntroEvents : ExitEvents;
    if (events) scheduled_.push_back(events);
}

// The flip takes no direction, so it matches the animation being played only if the record held
// the opposite state before. It must precede Schedule, which reads the new state.
void PanelTweenParts::StartAnimation() {
    objectState = objectState == ObjectState::OPEN ? ObjectState::CLOSE : ObjectState::OPEN;
    Schedule(/*atStart=*/true);
}

void PanelTweenParts::EndStep() { Schedule(/*atStart=*/false); }

void PanelTweenParts::FinalEndStep() {
    auto& slot = engine::World::Current().Get<FinalEndSlot>();
    if (slot.callback) {
        // Emptying the slot before the call lets the callback store a successor, which would
        // otherwise be wiped.
        const Callback<> once = std::exchange(slot.callback, {});
        once();
    }
    if (objectState == ObjectState::CLOSE && endState != EndState::NOTHING && targetEnd) targetEnd(endState);
    // Must follow the CLOSE test above, which needs the state of the animation just played. An
    // open goes back to CLOSE here, so the next toggle opens again.
    if (SaveState) objectState = objectState == ObjectState::OPEN ? ObjectState::CLOSE : ObjectState::OPEN;
}

// Each call shifts two lists by one: due_ runs, scheduled_ becomes due_. An event queued before
// the call in frame 5 runs in frame 6; one queued after it, such as a loop's start event, runs in
// frame 7.
void PanelTweenParts::FrameCheck() {
    // Events scheduled in this frame run in the next one.
    const std::vector<Callback<>> run = std::exchange(due_, std::exchange(scheduled_, {}));
    for (const Callback<>& events : run) events();
}

void PanelTweenRun::PlayOpenAnimations() { Play(true); }
void PanelTweenRun::PlayCloseAnimations() { Play(false); }

void PanelTweenRun::Play(bool open) {
    // Closing swaps the end points, so progress still runs from 0 to 1. The curve is a pointer
    // into the record while the end points are copies: a curve assigned mid-animation shows at
    // once, new end points wait for the next Play.
    auto pick = [open](const TweenVectorPart& part, const engine::AnimationCurve*& curve, engine::Vec3& start,
                       engine::Vec3& end) {
        if (!part.enabled) return;
        curve = open ? &part.entry : &part.exit;
        start = open ? part.start : part.end;
        end = open ? part.end : part.start;
    };
    pick(parts_->position, currentAnimationCurvePos, currentStartPos, currentEndPos);
    pick(parts_->rotation, currentAnimationCurveRot, currentStartRot, currentEndRot);
    pick(parts_->scale, currentAnimationCurveScale, currentStartScale, currentEndScale);
    if (parts_->fade.enabled) {
        startAlphaValue = open ? parts_->fade.startFade : parts_->fade.endFade;
        endAlphaValue = open ? parts_->fade.endFade : parts_->fade.startFade;
    }
    counterTween = 0;
    animationState = AnimationStates::READY;
    parts_->StartAnimation();
}

float PanelTweenRun::FadeCurveAt(float t) const { return t; }

void PanelTweenRun::SetProgress(engine::GameObject& object, float t) {
    engine::Transform& transform = object.Transform();
    if (parts_->position.enabled && currentAnimationCurvePos) {
        // The curve's value is not clamped, so it may overshoot: between 0 and 100, a value of 1.1
        // gives 110.
        transform.SetLocalPosition(
            engine::LerpUnclamped(currentStartPos, currentEndPos, currentAnimationCurvePos->Evaluate(t)));
    }
    if (parts_->rotation.enabled && currentAnimationCurveRot) {
        transform.SetLocalEulerAngles(
            engine::LerpUnclamped(currentStartRot, currentEndRot, currentAnimationCurveRot->Evaluate(t)));
    }
    if (parts_->scale.enabled && currentAnimationCurveScale) {
        transform.SetLocalScale(engine::LerpUnclamped(currentStartScale, currentEndScale,
                                                      currentAnimationCurveScale->Evaluate(t)));
    }
    if (parts_->fade.enabled) {
        // A close from 1 to 0 on a linear curve gives 1 + 0.25 * (0 - 1) = 0.75 a quarter of the
        // way.
        const float alpha = startAlphaValue + FadeCurveAt(t) * (endAlphaValue - startAlphaValue);
        if (object.GetComponent<engine::RectTransform>()) {
            FadeInterface(object, alpha, parts_->fade.fadeOverride);
        } else {
            FadeRenderers(object, alpha);
        }
    }
}

void PanelTweenRun::FrameStep(engine::GameObject& object) {
    if (animationState != AnimationStates::AWAKE && counterTween <= 1) SetProgress(object, counterTween);
}

// An atomic record that passes 1 queues its end events and waits as ENDED; the next frame brings
// the final end. A non-atomic one reaches the final end in the frame that passes 1. FINALENDED
// stops a repeat, while FrameCheck goes on each frame to deliver what is still queued.
void PanelTweenRun::LateStep(engine::GameObject& object) {
    if (animationState == AnimationStates::AWAKE) return;
    const engine::Time& time = engine::World::Current().Time();
    if (counterTween <= 1) {
        const float dt = parts_->UnscaledTimeAnimation ? time.unscaledDeltaTime : time.deltaTime;
        // With a duration of 0.5 s, a frame of 0.02 s adds 0.04.
        counterTween += dt / parts_->animationDuration;
    }
    bool finalEnd = false;
    if (counterTween > 1 && animationState != AnimationStates::FINALENDED) {
        // FrameStep ignores progress above 1, so without this a step from 0.97 to 1.01 would leave
        // the object short of its end.
        SetProgress(object, 1);
        if (animationState != AnimationStates::ENDED && parts_->AtomicAnimation) {
            parts_->EndStep();
            animationState = AnimationStates::ENDED;
        } else {
            parts_->FinalEndStep();
            animationState = AnimationStates::FINALENDED;
            finalEnd = true;
        }
    }
    if (counterTween > kEarlyEndProgress && !parts_->AtomicAnimation &&
        animationState != AnimationStates::ENDED && animationState != AnimationStates::FINALENDED) {
        parts_->EndStep();
        animationState = AnimationStates::ENDED;
    }
    parts_->FrameCheck();
    // Comes last because a loop calls Play here, which sets READY; any earlier, the FINALENDED
    // assignment would overwrite it.
    if (finalEnd) OnFinalEnd();
}

void PanelTweenRunPlus::Play(bool open) {
    if (plus_->fade.enabled) currentAnimationCurveAlpha = open ? &plus_->fade.entry : &plus_->fade.exit;
    PanelTweenRun::Play(open);
}

float PanelTweenRunPlus::FadeCurveAt(float t) const {
    return currentAnimationCurveAlpha ? currentAnimationCurveAlpha->Evaluate(t) : t;
}

// Reads the state after FinalEndStep, so with SaveState an open that was flipped back to CLOSE is
// followed by another open.
void PanelTweenRunPlus::OnFinalEnd() {
    if (plus_->playMode != PlayMode::LOOP) return;
    if (plus_->objectState == ObjectState::CLOSE) {
        PlayOpenAnimations();
    } else {
        PlayCloseAnimations();
    }
}

PanelTweenPlus::PanelTweenPlus()
    : currentAnimationGoing(std::make_unique<PanelTweenRunPlus>(animationParts)) {}

// Entries on the same object share one EasyUVAnimation, and the speed of the last entry is set
// last.
void PanelTweenPlus::Awake() {
    if (!animationParts.IsUVAnimEnabled()) return;
    for (const UVAnimData& entry : animationParts.UVPropetiesAnim.Data) {
        if (!entry.Enable || !entry.Component) continue;
        engine::Component& component = *entry.Component;
        const bool scrolls =
            dynamic_cast<engine::RawImage*>(&component) || dynamic_cast<engine::MeshRenderer*>(&component);
        if (!scrolls) continue;
        component.GameObject().GetOrAddComponent<EasyUVAnimation>().SetSpeed(entry.Speed);
    }
}

void PanelTweenPlus::Start() {
    // A target is needed even when the component animates its own rectangle: without one,
    // rectTransform is not assigned here and Animated falls back to the empty target.
    if (target)
        rectTransform =
            engine::Ref<engine::GameObject>(GetComponent<engine::RectTransform>() ? &GameObject() : nullptr);
    // This toggles, so a record that starts as OPEN plays its close first.
    if (autoStart && animationParts.AnyPartEnabled()) OpenCloseObjectAnimation();
}

engine::GameObject* PanelTweenPlus::Animated() const {
    if (rectTransform) return rectTransform.TryGet();
    return target.TryGet();
}

void PanelTweenPlus::Update() {
    if (engine::GameObject* object = Animated()) currentAnimationGoing->FrameStep(*object);
}

void PanelTweenPlus::LateUpdate() {
    if (engine::GameObject* object = Animated()) currentAnimationGoing->LateStep(*object);
}

void PanelTweenPlus::OpenCloseObjectAnimation() {
    if (target) target->SetActive(true);
    if (IsObjectOpened()) {
        currentAnimationGoing->PlayCloseAnimations();
    } else {
        currentAnimationGoing->PlayOpenAnimations();
    }
}

void PanelTweenPlus::OpenObjectAnimation() {
    if (target) target->SetActive(true);
    currentAnimationGoing->PlayOpenAnimations();
}

void PanelTweenPlus::CloseObjectAnimation() { currentAnimationGoing->PlayCloseAnimations(); }

void PanelTweenPlus::ChangeSetState(bool opened) {
    animationParts.objectState = opened ? ObjectState::OPEN : ObjectState::CLOSE;
}

void PanelTweenPlus::SetAnimatioDuration(float duration) {
    // LateStep divides by the duration: zero has no usable quotient, and a negative value would
    // run progress backwards.
    animationParts.animationDuration = duration <= 0 ? kShortestDurationSeconds : duration;
}

void PanelTweenPlus::SetAnimationPosition(engine::Vec2 start, engine::Vec2 end,
                                          const engine::AnimationCurve& entry,
                                          const engine::AnimationCurve& exit) {
    animationParts.position = {true, {start.x, start.y, 0}, {end.x, end.y, 0}, entry, exit};
}

void PanelTweenPlus::SetAnimationScale(engine::Vec3 start, engine::Vec3 end,
                                       const engine::AnimationCurve& entry,
                                       const engine::AnimationCurve& exit) {
    animationParts.scale = {true, {start.x, start.y, 0}, {end.x, end.y, 0}, entry, exit};
}

void PanelTweenPlus::SetAnimationRotation(engine::Vec3 start, engine::Vec3 end,
                                          const engine::AnimationCurve& entry,
                                          const engine::AnimationCurve& exit) {
    animationParts.rotation = {true, {start.x, start.y, 0}, {end.x, end.y, 0}, entry, exit};
}

void PanelTweenPlus::SetFade(bool OverrideFade) {
    animationParts.fade.enabled = true;
    animationParts.fade.fadeOverride = OverrideFade;
}

void PanelTweenPlus::SetFadeStartEndValues(float start, float end) {
    animationParts.fade.startFade = start;
    animationParts.fade.endFade = end;
}

// The assignment also brings the given record's state and queued events. The fresh runner is idle,
// so a running animation stops where it is until the next play call.
void PanelTweenPlus::SetAnimationProperties(const PanelTweenPartsPlus& parts) {
    animationParts = parts;
    currentAnimationGoing = std::make_unique<PanelTweenRunPlus>(animationParts);
}

void ActivateOnEnable::OnEnable() {
    if (!openTween) return;
    // The tween writes its first pose only in its next Update; setting the start scale now keeps
    // this object from showing at its old size until then.
    if (openTween->animationParts.scale.enabled)
        Transform().SetLocalScale(openTween->animationParts.scale.start);
    openTween->currentAnimationGoing->PlayOpenAnimations();
}

void ActivateOnEnable::CloseAnimation(Callback<> callback) {
    // Without openTween the callback is neither stored nor run.
    if (!openTween) return;
    SetFinalEndCallback(std::move(callback));
    openTween->currentAnimationGoing->PlayCloseAnimations();
}

void ActivateOnEnable::Fields(engine::FieldVisitor& visitor) { visitor("openTween", openTween); }

}  // namespace game

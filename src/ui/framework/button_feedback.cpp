/*
 * Animates a button's scale, switches its parts on and off together, flips an image, and replays
 * pointer events on the objects beneath a layer. Scale tweens sit in three slots: press and
 * release use the first, a named chain uses one slot per step, and a new chain first kills what
 * the slots hold. Forwarding raycasts at the event's position, collects the objects hit, and then
 * calls the enabled handlers on those that still exist.
 */
#include "ui/framework/button_feedback.h"

#include <functional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "foundation/audio/mgr_music.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

namespace {

/// Calls `call` on every enabled component of `object` that implements H.
template <class H>
void Execute(engine::GameObject& object, const std::function<void(H&)>& call) {
    std::vector<H*> handlers;
    object.GetComponents(handlers);
    for (H* handler : handlers) {
        // The handler interface is not itself a component, so a cross-cast is needed to reach the
        // enabled flag; a handler that is no component is skipped.
        auto* component = dynamic_cast<engine::Component*>(handler);
        if (component && component->Enabled()) call(*handler);
    }
}

/// Hands an event to every object under the event's position but the pointer's current hit.
template <class H>
void Forward(const engine::PointerEventData& data, const std::function<void(H&)>& call) {
    std::vector<engine::UiHit> hits;
    engine::UiSystem::Current().RaycastAll(data.position, hits);
    const engine::GameObject* current = data.pointerCurrentRaycast.TryGet();
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const engine::UiHit& hit : hits) {
        // When the current hit is the forwarding layer itself, leaving it out keeps the layer from
        // handing the event back to itself without end.
        if (hit.object && hit.object != current) objects.emplace_back(hit.object);
    }
    // A handler may end an object below it.
    for (const auto& object : objects) {
        if (object) Execute<H>(*object, call);
    }
}

}  // namespace

void BtnScaleMono::Awake() {
    if (auto* trigger = GetComponent<EventTriggerListener>()) engine::Destroy(*trigger);
}

void BtnScaleMono::OnPointerDown(engine::PointerEventData&) {
    // Two tweens writing the same scale would fight, so the one in the first slot ends before the
    // press tween starts.
    if (_tweener) _tweener->Kill();
    _tweener = engine::Ref<engine::Tween>(
        &engine::tween::Scale(Transform(), kPressedScale, kPressSeconds).SetUnscaled());
    _isPointerDown = true;
}

void BtnScaleMono::Release() {
    if (_tweener) _tweener->Kill();
    _tweener = engine::Ref<engine::Tween>(&engine::tween::Scale(Transform(), 1.0f, kReleaseSeconds)
                                               .SetEase(engine::Ease::OutElastic)
                                               .SetUnscaled());
    _isPointerDown = false;
}

void BtnScaleMono::OnPointerUp(engine::PointerEventData&) { Release(); }

void BtnScaleMono::OnPointerExit(engine::PointerEventData&) {
    // An exit after the release does nothing; otherwise it would restart the elastic return.
    if (_isPointerDown) Release();
}

void BtnScaleMono::AnimStop() {
    // A killed tween does not complete, and the next step of a chain starts on completion, so this
    // also stops the rest of the chain.
    for (auto* tween : {&_tweener, &_tweener2, &_tweener3}) {
        if (*tween) (*tween)->Kill();
    }
}

void BtnScaleMono::Play(std::initializer_list<Step> steps) {
    AnimStop();
    // The steps are copied into a vector because the list's array ends with the caller's
    // statement, while later steps start from tween callbacks.
    PlayStep(std::vector<Step>(steps), 0);
}

// Needs index below chain.size() and at most three steps, one per slot. For 0.8, 1.2, 1 the first
// tween goes into _tweener, its completion starts the second in _tweener2, and that one's
// completion starts the third in _tweener3.
void BtnScaleMono::PlayStep(std::vector<Step> chain, size_t index) {
    engine::Ref<engine::Tween>* slots[] = {&_tweener, &_tweener2, &_tweener3};
    engine::Tween& tween = engine::tween::Scale(Transform(), chain[index].scale, chain[index].seconds);
    *slots[index] = engine::Ref<engine::Tween>(&tween);
    if (index + 1 >= chain.size()) return;
    // Each step starts when the one before completes.
    tween.OnComplete(
        engine::Tween::Callback::Owned(*this, [this, chain, index] { PlayStep(chain, index + 1); }));
}

void BtnScaleMono::PlayScaleAnim() { Play({{0.8f, 0.05f}, {1.2f, 0.05f}}); }
void BtnScaleMono::PlayScaleAnimSmall() { Play({{1.0f, 0.1f}}); }
void BtnScaleMono::PlayScaleItemAnim() { Play({{0.8f, 0.05f}, {1.2f, 0.05f}, {1.0f, 0.1f}}); }
void BtnScaleMono::PlayScaleAnim_Battle() { Play({{0.8f, 0.05f}, {1.1f, 0.05f}, {1.0f, 0.1f}}); }
void BtnScaleMono::PlayerDeleteScaleAnimStart() { PlayScaleAnim(); }
void BtnScaleMono::PlayerDeleteScaleAnimEnd() { PlayScaleAnimSmall(); }

AnimComponent::AnimComponent(engine::GameObject& go)
    : sound(go.GetComponent<PlaySound>()),
      scale(go.GetComponent<BtnScaleMono>()),
      btn(go.GetComponent<engine::Button>()) {}

void AnimComponent::SetActive(bool value) {
    if (sound) sound->SetEnabled(value);
    if (scale) scale->SetEnabled(value);
    if (btn) btn->SetInteractable(value);
}

void MusicButtonMono::OnPlayClickMusic() { PlayClickSound(); }

void ToggleItemBase::OnToggleClickDown() {
    if (toggleImgObj) toggleImgObj->SetActive(!toggleImgObj->ActiveSelf());
}

void ToggleItemBase::Fields(engine::FieldVisitor& visitor) { visitor("toggleImgObj", toggleImgObj); }

void UI_Penetrate::OnPointerDown(engine::PointerEventData& data) {
    Forward<engine::PointerDownHandler>(data,
                                        [&data](engine::PointerDownHandler& h) { h.OnPointerDown(data); });
}

void UI_Penetrate::OnPointerUp(engine::PointerEventData& data) {
    Forward<engine::PointerUpHandler>(data, [&data](engine::PointerUpHandler& h) { h.OnPointerUp(data); });
}

void UI_Penetrate::OnPointerClick(engine::PointerEventData& data) {
    // Each Forward raycasts afresh, so the click goes to whatever lies under the pointer after the
    // submit handlers have run.
    Forward<engine::SubmitHandler>(data, [](engine::SubmitHandler& h) { h.OnSubmit(); });
    Forward<engine::PointerClickHandler>(data,
                                         [&data](engine::PointerClickHandler& h) { h.OnPointerClick(data); });
}

void UI_Penetrate::SetImageColor(float i) {
    if (auto* image = GetComponent<engine::UiImage>()) image->SetColor({1, 1, 1, i});
}

}  // namespace game

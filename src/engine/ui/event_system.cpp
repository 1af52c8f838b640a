/*
 * Turns the step's pointer events into calls on handler components. Process takes the events in
 * order and keeps a state for each pointer id between steps, since Down picks the press and drag
 * targets that Move and Up use later. A target is found by hit testing the canvases and climbing
 * from the hit object to the nearest one with a fitting handler. Movement of a held pointer is
 * summed and delivered as one drag call after the events, or just before the release.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

// Whether every wheel handler of the object is a list that the wheel does not move.
bool OnlyStillLists(const GameObject& object) {
    // One enabled handler that would use the wheel is enough for false. An object with no wheel
    // handler gives true, but Scroll only asks about objects on which FindHandler found one.
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled() || !dynamic_cast<ScrollHandler*>(component.get())) continue;
        const auto* list = dynamic_cast<const ScrollRect*>(component.get());
        if (!list || list->TakesWheel()) return false;
    }
    return true;
}

}  // namespace

void ReportHandlerFailure(const GameObject& object, const char* what) {
    log::Error("{}: pointer handler: {}", object.Transform().Path(), what);
}

EventSystem::EventSystem() {
    World& world = World::Current();
    // Input first, so that its phase work runs before ours within the input phase.
    world.Get<Input>();
    world.AddToPhase(StepPhase::Input, Delegate<void()>::Bind<&EventSystem::Process>(*this));
}

EventSystem& EventSystem::Current() { return World::Current().Get<EventSystem>(); }

// Turning routing off sends end-drag to running drags and drops all other pointer state without up
// or exit calls. After it is turned on again, objects under the pointer are entered anew.
void EventSystem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    // Nothing stays pressed or dragged while routing is off.
    for (auto& [id, state] : pointers_) {
        if (state.data.dragging)
            ExecuteOn<EndDragHandler>(state.data.pointerDrag.TryGet(),
                                      [&data = state.data](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    pointers_.clear();
}

GameObject* EventSystem::Raycast(Vec2 point) const {
    // Looks the system up without creating it, so a world without canvases simply has no hits.
    // `hits_` is a buffer that every call overwrites.
    UiSystem* ui = World::Current().Find<UiSystem>();
    if (!ui) return nullptr;
    ui->RaycastAll(point, hits_);
    return hits_.empty() ? nullptr : hits_.front().object;
}

bool EventSystem::IsPointOverUi(Vec2 point) const { return Raycast(point) != nullptr; }

bool EventSystem::IsPointerOverUi() const {
    return IsPointOverUi(World::Current().Get<Input>().PointerPosition());
}

void EventSystem::SetSelected(GameObject* object) { selected_ = object; }

void EventSystem::Process() {
    if (!enabled_) return;
    Input& input = World::Current().Get<Input>();
    for (const PointerEvent& event : input.PointerEvents()) {
        // Handled before the lookup below, so a wheel event neither creates nor changes a
        // pointer's state.
        if (event.kind == PointerEventKind::Wheel) {
            Scroll(event);
            continue;
        }
        PointerState& state = pointers_[event.pointerId];
        // Decided at the press and kept until the release, so a pointer that slides off the
        // overlay while held still reaches nothing underneath.
        if (event.kind == PointerEventKind::Down) state.shielded = input.IsPointerShielded(event.position);
        if (state.shielded) {
            if (event.kind == PointerEventKind::Up) state.shielded = false;
            continue;
        }
        state.data.pointerId = event.pointerId;
        state.data.position = event.position;
        switch (event.kind) {
            case PointerEventKind::Down:
                Down(event, state.data);
                state.held = true;
                state.pendingDelta = {};
                break;
            case PointerEventKind::Move:
                // Added before Move and kept across steps until a drag begins, so the first drag
                // call includes the way to the threshold. With moves of 4, 4 and 4 along x, the
                // distances are 4, 8 and 12; the third starts the drag, and its delta is 12.
                if (state.held) state.pendingDelta += event.delta;
                Move(event, state.data);
                break;
            case PointerEventKind::Up:
                Up(event, state.data);
                state.held = false;
                break;
            case PointerEventKind::Wheel:
                break;
        }
    }
    // One drag event per step, with all of the step's movement.
    for (auto& [id, state] : pointers_) {
        // Movements that cancel out within the step send no drag call.
        if (!state.data.dragging || (state.pendingDelta.x == 0 && state.pendingDelta.y == 0)) continue;
        state.data.delta = state.pendingDelta;
        state.pendingDelta = {};
        FlushDrag(state.data);
    }
    if (input.KeyPressed("return"))
        ExecuteOn<SubmitHandler>(selected_.TryGet(), [](SubmitHandler& h) { h.OnSubmit(); });
}

// Starts a new gesture by resetting what the last one left. Hover is updated first, because a
// press may arrive without a move before it.
void EventSystem::Down(const PointerEvent& event, PointerEventData& data) {
    GameObject* hit = Raycast(event.position);
    UpdateHover(data, hit);
    data.pressPosition = event.position;
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;
    data.pressRaycast = hit;
    GameObject* press = FindHandler<PointerDownHandler>(hit);
    if (press) {
        ExecuteOn<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        press = FindHandler<PointerClickHandler>(hit);
    }
    data.pointerPress = press;
    // Searched from the hit object on its own, so a button can take the press while the list
    // around it takes the drag.
    data.pointerDrag = FindHandler<DragHandler>(hit);
    // A press that no handler takes clears the selection.
    selected_ = press;
}

void EventSystem::Move(const PointerEvent& event, PointerEventData& data) {
    PointerState& state = pointers_[event.pointerId];
    UpdateHover(data, Raycast(event.position));
    if (!state.held) return;
    // Measured straight from the press position, not along the path. Once it is exceeded the click
    // is lost for this press, even if the pointer returns.
    if (Distance(event.position, data.pressPosition) < kDragThreshold) return;
    data.eligibleForClick = false;
    if (data.dragging || !data.pointerDrag) return;
    data.dragging = true;
    // Begin-drag reports no movement; what has built up follows in the next drag call.
    data.delta = {};
    ExecuteOn<BeginDragHandler>(data.pointerDrag.TryGet(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
}

void EventSystem::FlushDrag(PointerEventData& data) {
    ExecuteOn<DragHandler>(data.pointerDrag.TryGet(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(const PointerEvent& event, PointerEventData& data) {
    PointerState& state = pointers_[event.pointerId];
    if (data.dragging) {
        // The rest of the movement has to go out here: after the release `dragging` is false, and
        // the loop at the end of Process would pass it over.
        if (state.pendingDelta.x != 0 || state.pendingDelta.y != 0) {
            data.delta = state.pendingDelta;
            state.pendingDelta = {};
            FlushDrag(data);
        }
        ExecuteOn<EndDragHandler>(data.pointerDrag.TryGet(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    GameObject* press = data.pointerPress.TryGet();
    ExecuteOn<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* hit = Raycast(event.position);
    GameObject* clickTarget = FindHandler<PointerClickHandler>(hit);
    // The nearest click handler under the release must be the very object that took the press. If
    // a child with only a down handler took it, a click handler on its parent gets no click.
    if (data.eligibleForClick && press && clickTarget == press)
        ExecuteOn<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::Scroll(const PointerEvent& event) {
    UiSystem* ui = World::Current().Find<UiSystem>();
    if (!ui) return;
    PointerEventData data;
    data.position = event.position;
    data.scrollDelta = event.delta;
    GameObject* target = FindHandler<ScrollHandler>(ui->WheelTarget(event.position));
    // A list too short to move leaves the wheel to what holds it (a pager of pages).
    while (target && OnlyStillLists(*target)) {
        Transform* parent = target->Transform().Parent();
        target = FindHandler<ScrollHandler>(parent ? &parent->GameObject() : nullptr);
    }
    ExecuteOn<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(data); });
}

// Compares the old and new chains of ancestors and calls only where they differ. Going from C in B
// in A to D in A exits C, then B, and enters D; A hears nothing. A null hit exits everything.
// `data.pointerId` must be set beforehand, as it selects the state.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* hit) {
    PointerState& state = pointers_[data.pointerId];
    data.pointerCurrentRaycast = hit;
    std::vector<Ref<GameObject>> now;
    for (Transform* t = hit ? &hit->Transform() : nullptr; t; t = t->Parent())
        now.emplace_back(&t->GameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& o) { return o == object; });
    };
    // Innermost first, as the pointer leaves from inside out and enters from outside in.
    for (const Ref<GameObject>& old : state.hovered)
        if (old && !contains(now, old))
            ExecuteOn<PointerExitHandler>(old.TryGet(),
                                          [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(state.hovered, *it))
            ExecuteOn<PointerEnterHandler>(it->TryGet(),
                                           [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    // Replaced last, because both loops above need the old chain.
    state.hovered = std::move(now);
}

}  // namespace engine

/*
 * Forwards each pointer or selection event through `Call` to the delegate of the same kind,
 * passing the listener's own scene object and dropping the event data. An event whose delegate is
 * empty is ignored, so an owner sets just the handlers it needs.
 */
#include "ui/framework/event_trigger_listener.h"

namespace game {

EventTriggerListener& EventTriggerListener::Get(engine::GameObject& go) {
    return go.GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(const VoidDelegate& handler) {
    if (handler) handler(&GameObject());
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) { Call(onClick); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { Call(onDown); }
void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { Call(onEnter); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { Call(onExit); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { Call(onUp); }
void EventTriggerListener::OnSelect() { Call(onSelect); }
void EventTriggerListener::OnUpdateSelected() { Call(onUpdateSelect); }

}  // namespace game

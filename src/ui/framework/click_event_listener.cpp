/*
 * Stores a button's two click callbacks and one parameter on its scene object, and runs whichever
 * are set when a click arrives.
 */
#include "ui/framework/click_event_listener.h"

#include <utility>

namespace game {

ClickEventListener& ClickEventListener::Get(engine::GameObject& go) {
    return go.GetOrAddComponent<ClickEventListener>();
}

void ClickEventListener::RegistOnClick(engine::Delegate<void(const std::any&)> cb, std::any obj) {
    callback = std::move(cb);
    param = std::move(obj);
}

void ClickEventListener::OnPointerClick(engine::PointerEventData&) {
    // Copies: a handler may rebind this button while it runs.
    const auto parameterised = callback;
    const std::any value = param;
    // Taken before the first call, so a rebinding made inside it counts from the next click.
    const auto handler = onClick;
    if (parameterised) parameterised(value);
    if (handler) handler(&GameObject());
}

}  // namespace game

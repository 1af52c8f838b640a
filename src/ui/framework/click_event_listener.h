#pragma once
/// The click component that buttons get on demand: one handler, set by
/// `CommonFunction::SetButtonClick` (a new binding replaces the old), and an optional
/// parameterised callback that list cells use to pass an index or an id.
#include <any>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

class ClickEventListener final : public engine::Component, public engine::PointerClickHandler {
public:
    EventTriggerListener::VoidDelegate onClick;
    engine::Delegate<void(const std::any&)> callback;
    std::any param;

    /// The component on the object, added when absent.
    static ClickEventListener& Get(engine::GameObject& go);
    /// Sets the parameterised callback and its parameter, replacing earlier ones.
    void RegistOnClick(engine::Delegate<void(const std::any&)> cb, std::any obj);

    /// The parameterised callback first, then the handler with this object; both when both
    /// are set.
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace game

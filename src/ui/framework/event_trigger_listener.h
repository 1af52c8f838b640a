#pragma once
/// The handler type of every button, and the seven-event pointer listener.
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// Calls a delegate per pointer event with its own object. The toolkit routes click, down,
/// enter, exit and up; it has no selection events, so `onSelect` and `onUpdateSelect` are
/// called only by code that forwards them (`OnSelect`, `OnUpdateSelected`).
class EventTriggerListener final : public engine::Component,
                                   public engine::PointerClickHandler,
                                   public engine::PointerDownHandler,
                                   public engine::PointerEnterHandler,
                                   public engine::PointerExitHandler,
                                   public engine::PointerUpHandler {
public:
    /// A button's handler: takes the clicked scene object. Windows make one per handler, bound
    /// to the window object.
    using VoidDelegate = engine::Delegate<void(engine::GameObject*)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    /// The listener on the object, added when absent.
    static EventTriggerListener& Get(engine::GameObject& go);

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSelect();
    void OnUpdateSelected();

private:
    void Call(const VoidDelegate& handler);
};

}  // namespace game

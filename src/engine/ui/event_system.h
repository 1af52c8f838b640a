#pragma once
/// Routes the step's pointer events to the interface: a per-world service that runs in the
/// input phase, right after `Input` applied the step's events.
///
/// - A press goes to the topmost graphic that takes hits, through canvases by sort order
///   and hierarchy; clipping, canvas groups, inactive objects and disabled components are
///   respected. The press bubbles to the nearest down (or else click) handler.
/// - Up goes to the pressed object, wherever the pointer is. A click follows when the release
///   lands on the same click handler and the pointer never travelled past `kDragThreshold`.
/// - Past the threshold, the nearest drag handler gets begin-drag, then one drag event per
///   step with that step's whole movement, and end-drag on release.
/// - Enter and exit go to the objects under the pointer as it moves, ancestors included.
/// - The wheel scrolls what lies under the primary pointer: a list that it moves takes it all
///   over its view, gaps and ends included; "return" submits the selected.
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace engine {

struct PointerEvent;

class EventSystem final : public Service {
public:
    /// Distance in reference pixels that turns a press into a drag.
    static constexpr float kDragThreshold = 10.0f;

    EventSystem();
    static EventSystem& Current();

    /// Turns pointer routing on or off (a tutorial may lock the screen).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Whether a graphic that takes hits lies under this point / under the primary pointer.
    bool IsPointOverUi(Vec2 point) const;
    bool IsPointerOverUi() const;
    /// The topmost object under a point, or null.
    GameObject* Raycast(Vec2 point) const;

    /// The object last pressed (that took the press), for submit.
    GameObject* Selected() const { return selected_.TryGet(); }
    void SetSelected(GameObject* object);

    /// Routes this step's events now; the input phase calls it.
    void Process();

private:
    void Down(const PointerEvent& event, PointerEventData& data);
    void Move(const PointerEvent& event, PointerEventData& data);
    void Up(const PointerEvent& event, PointerEventData& data);
    void Scroll(const PointerEvent& event);
    void UpdateHover(PointerEventData& data, GameObject* hit);
    void FlushDrag(PointerEventData& data);

    struct PointerState {
        PointerEventData data;
        Vec2 pendingDelta;
        bool held = false;
        // Pressed where an overlay takes the presses: its moves and release are not routed.
        bool shielded = false;
        // What the pointer is over, outermost last, for enter and exit.
        std::vector<Ref<GameObject>> hovered;
    };
    std::unordered_map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    bool enabled_ = true;
    mutable std::vector<UiHit> hits_;
};

/// The nearest object, from `start` up, with an enabled component that implements H; null
/// when there is none.
/// Logs an exception that left a handler, with the object's path.
void ReportHandlerFailure(const GameObject& object, const char* what);

template <class H>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->Transform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->GameObject().Components())
            if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled()) return &t->GameObject();
    }
    return nullptr;
}

/// Calls `call(handler)` on every enabled component of `object` that implements H; returns
/// how many. Walks by index and checks each one, since a handler may end its object.
template <class H, class F>
int ExecuteOn(GameObject* object, F&& call) {
    if (!object) return 0;
    Ref<GameObject> alive(object);
    int called = 0;
    const auto& components = object->Components();
    for (size_t i = 0; alive && i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<H*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            ReportHandlerFailure(*object, e.what());
        }
        ++called;
    }
    return called;
}

}  // namespace engine

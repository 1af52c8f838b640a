#pragma once
/// What components implement to hear the pointer, and what they are told.
///
/// A handler interface is found on the object under the pointer or, failing that, on its
/// nearest ancestor that has one ("bubbling"); every enabled component of that object that
/// implements it is called, in component order. Handlers are public, so code that forwards
/// a gesture (a page swiped inside a scroll area) may call them directly.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

/// One pointer's state as an event hands it over. Positions and deltas are in canvas
/// (1080-wide reference) pixels.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    /// Movement since the previous drag event: one per step, however many moves arrived.
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel amount, for scroll events.
    Vec2 scrollDelta;
    /// The object that took the press (its down or click handler), if any.
    Ref<GameObject> pointerPress;
    /// The object that takes the drag, if any.
    Ref<GameObject> pointerDrag;
    /// What the press hit first (before bubbling).
    Ref<GameObject> pressRaycast;
    /// Topmost object under the pointer now.
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;
    /// False once the pointer travelled past the drag threshold: no click then.
    bool eligibleForClick = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Goes to the object that took the press, wherever the pointer is now.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    /// The "return" key, for the selected object.
    virtual void OnSubmit() = 0;
};

}  // namespace engine

#pragma once
/// A scroll area: content dragged inside a viewport, with inertia and elastic edges.
///
/// Positions are the content's anchored position; `NormalizedPosition` is 0..1 per axis
/// (x: 0 shows the left end, y: 0 shows the bottom end). The drag handlers are public, so a
/// pager that gets a gesture may forward it here, and several components on one object all
/// hear a drag.
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> Content;
    /// Defaults to this object's rectangle.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    engine::MovementType MovementType = MovementType::Elastic;
    /// Seconds the content takes to spring back inside.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// Share of the velocity left after one second.
    float DecelerationRate = 0.135f;
    /// Pixels per wheel step.
    float ScrollSensitivity = 60;
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;

    /// The normalised position, whenever the content moved.
    Event<Vec2> onValueChanged{"ScrollRect.onValueChanged"};

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    /// Content pixels per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// Stops any gliding or springing.
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }

    /// The content's anchored position, and moving it directly.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    /// Whether a wheel moves this list: it is enabled, the wheel moves it at all, and its
    /// content is longer than its view along an axis that scrolls. Such a list takes the wheel
    /// wherever the pointer is over its view, gaps and ends included.
    bool TakesWheel() const;
    /// Whether a canvas-pixel point lies in the view.
    bool ViewContains(Vec2 point) const;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void LateUpdate() override;

    /// The viewport's rectangle.
    RectTransform* ViewRect() const;
    /// How far the content must move (per axis) to lie within the viewport; zero inside.
    Vec2 Overshoot(Vec2 contentPosition) const;
    /// Called after the content moved, for kinds that follow the position.
    virtual void ContentMoved() {}

private:
    // The content's rectangle in the viewport's space, for a given anchored position.
    Rect ContentBounds(Vec2 contentPosition) const;
    void Moved();
    void SyncScrollbars();
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);

    Vec2 velocity_;
    Vec2 lastNormalized_{-1, -1};
    // Where the drag would have put the content with no elastic pull.
    Vec2 dragPosition_;
    bool dragging_ = false;
    bool syncing_ = false;
};

}  // namespace engine

#pragma once
/// The rectangle of an interface object, placed by anchors inside its parent's rectangle.
///
/// - Anchors are fractions of the parent's rectangle (0..1 each way); with equal anchors the
///   object has a fixed size (`SizeDelta`), with spread anchors it stretches and `SizeDelta`
///   is how much larger than the anchored area it is.
/// - `AnchoredPosition` moves the pivot from its anchored place; `Pivot` is a fraction of the
///   object's own rectangle.
/// - The rectangle's own space has its origin at the pivot. The object's `Transform` local
///   position is the pivot's place in the parent's rectangle space, so the world matrix maps
///   rectangle space to canvas pixels (for an overlay canvas: logical screen pixels, origin
///   bottom left). Rotation and scale of the transform stay free, for tweens.
/// - An object whose parent has no rectangle is placed in screen pixels.
/// - Setters place the transform at once. Children that follow a changed size are placed by
///   the next layout pass (or `UiSystem::RebuildNow`), which also calls `OnRectSizeChanged`
///   on the object's components when its size changed, and once after its first layout.
#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor);
    /// Both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);

    /// Lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    /// The rectangle in its own space (origin at the pivot), as the anchors place it now.
    engine::Rect Rect() const;
    /// The same rectangle for a given parent rectangle (`Rect` passes `ParentRect`), for walks
    /// down the tree that know the parent's already.
    engine::Rect RectIn(const engine::Rect& parentRect) const;
    Vec2 Size() const;
    /// Sets the size whatever the anchors: adjusts `SizeDelta`.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// Corners in world (canvas pixel) space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    /// Axis-aligned bounds of the world corners.
    engine::Rect WorldRect() const;
    /// A canvas-pixel point in this rectangle's own space.
    Vec2 WorldToLocal(Vec2 point) const;
    /// Whether a canvas-pixel point lies inside the rectangle (edges included), allowing for
    /// scale and rotation of this object and its parents.
    bool Contains(Vec2 point) const;

    /// The parent's rectangle in the parent's own space; the screen for a top object.
    engine::Rect ParentRect() const;
    /// The rectangle of the object's parent, or null.
    RectTransform* ParentRectTransform() const;

    /// Places the transform from the anchors and `parentRect`; returns the own rectangle.
    engine::Rect Place(const engine::Rect& parentRect);
    /// Calls `OnRectSizeChanged` on the object's components if the size that the object takes
    /// in `parentRect` (its parent's rectangle) changed since the last call, or on the first.
    void NotifySizeIfChanged(const engine::Rect& parentRect);

    void Fields(FieldVisitor& v) override;

private:
    void PlaceFromParent();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 notifiedSize_;
    bool notified_ = false;
};

/// The rectangle of an object, or null when it has none.
RectTransform* RectOf(const GameObject& object);

}  // namespace engine

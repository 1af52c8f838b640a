/*
 * Turns anchors, pivot, position and size delta into a rectangle and a local position for the
 * object's transform. The rectangle is not cached: AnchoredRect derives it from the fields and the
 * parent's rectangle on request, climbing the parents through ParentRect when the caller has no
 * parent rectangle to pass. Setters store their values and end in PlaceFromParent, which moves
 * this object's transform alone. The size last reported to the components is kept apart from the
 * layout fields, and NotifySizeIfChanged maintains it.
 */
#include "engine/ui/rect_transform.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

// Measured against the last reported size, not the previous layout's, so small changes that add up
// past it are still reported.
constexpr float kSizeEpsilon = 1e-3f;

// Each axis spans the anchored area plus sizeDelta. In a parent {-500, 0, 1000, 400}, anchors (0,
// 0) to (1, 0) with sizeDelta (-40, 100) and pivot (0.5, 0) give {-480, 0, 960, 100}, and the
// pivot lands at (0, 0) before anchoredPosition is added.
Rect AnchoredRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                  Vec2 sizeDelta, Vec2* pivotPlace) {
    const float x0 = parent.x + anchorMin.x * parent.width;
    const float x1 = parent.x + anchorMax.x * parent.width;
    const float y0 = parent.y + anchorMin.y * parent.height;
    const float y1 = parent.y + anchorMax.y * parent.height;
    const Vec2 size{x1 - x0 + sizeDelta.x, y1 - y0 + sizeDelta.y};
    if (pivotPlace) {
        // The pivot's place in the anchored area, then moved; sizeDelta grows around it.
        *pivotPlace = Vec2{x0 + (x1 - x0) * pivot.x, y0 + (y1 - y0) * pivot.y} + anchoredPosition;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

RectTransform* RectOf(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform* RectTransform::ParentRectTransform() const {
    engine::Transform* parent = Transform().Parent();
    return parent ? RectOf(parent->GameObject()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = ParentRectTransform()) return parent->Rect();
    engine::Transform* parent = Transform().Parent();
    // With an empty parent rectangle the anchors add nothing: the size is SizeDelta and the pivot
    // sits at AnchoredPosition.
    if (parent) return {0, 0, 0, 0};
    return {0, 0, float(kScreenWidth), float(kScreenHeight)};
}

Rect RectTransform::Rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const engine::Rect& parentRect) const {
    return AnchoredRect(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_, nullptr);
}

Vec2 RectTransform::Size() const {
    const engine::Rect r = Rect();
    return {r.width, r.height};
}

engine::Rect RectTransform::Place(const engine::Rect& parentRect) {
    Vec2 place;
    const engine::Rect own =
        AnchoredRect(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_, &place);
    // Z is carried over because the anchors decide only x and y.
    const Vec3 current = Transform().LocalPosition();
    Transform().SetLocalPosition({place.x, place.y, current.z});
    return own;
}

void RectTransform::PlaceFromParent() {
    if (!GameObject().IsAlive()) return;
    Place(ParentRect());
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    PlaceFromParent();
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    PlaceFromParent();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    PlaceFromParent();
}
void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    PlaceFromParent();
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    PlaceFromParent();
}
void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    PlaceFromParent();
}

// With position (10, 20), size delta (100, 50) and a centred pivot, the two offsets are (-40, -5)
// and (60, 45).
Vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vec2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Keeps the upper-right corner where it is.
    const Vec2 max = OffsetMax();
    // The old corner had to be read before this line, since OffsetMax depends on both fields
    // written here. Moving an offset of (-40, -5) to (0, 0) with the other at (60, 45) gives size
    // delta (60, 45) and, for a centred pivot, position (30, 22.5).
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + Scale(sizeDelta_, pivot_);
    PlaceFromParent();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + Scale(sizeDelta_, pivot_);
    PlaceFromParent();
}

void RectTransform::SetSize(Vec2 size) {
    const engine::Rect parent = ParentRect();
    // Spread anchors already supply this much. For a width of 960 in a parent 1000 wide with
    // anchors 0 to 1, SizeDelta.x becomes -40, and the width still follows later changes of the
    // parent.
    const Vec2 anchored{(anchorMax_.x - anchorMin_.x) * parent.width,
                        (anchorMax_.y - anchorMin_.y) * parent.height};
    SetSizeDelta(size - anchored);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    const engine::Rect r = Rect();
    const Mat4& m = Transform().LocalToWorld();
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

engine::Rect RectTransform::WorldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    // Rotation can make any corner the extreme one, so all four are compared.
    Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vec3& p : c) {
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 point) const {
    return Transform().WorldToLocal().MultiplyPoint({point.x, point.y, 0}).XY();
}

bool RectTransform::Contains(Vec2 point) const {
    const Vec3 s = Transform().LossyScale();
    // A rectangle squashed to nothing holds no point (the inverse would not exist).
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    return Rect().Contains(WorldToLocal(point));
}

void RectTransform::NotifySizeIfChanged(const engine::Rect& parentRect) {
    const engine::Rect own = RectIn(parentRect);
    const Vec2 size{own.width, own.height};
    if (notified_ && std::fabs(size.x - notifiedSize_.x) < kSizeEpsilon &&
        std::fabs(size.y - notifiedSize_.y) < kSizeEpsilon)
        return;
    // Recorded before the callbacks, so a nested call for the same size returns early instead of
    // notifying again.
    notified_ = true;
    notifiedSize_ = size;
    // By index: a callback may add components.
    const auto& components = GameObject().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsAlive() || !component->Enabled()) continue;
        try {
            component->OnRectSizeChanged();
        } catch (const std::exception& e) {
            // The loop goes on after a failure, so the remaining components still hear of the
            // change.
            log::Error("{}: OnRectSizeChanged: {}", Transform().Path(), e.what());
        }
    }
}

void RectTransform::Fields(FieldVisitor& v) {
    v("AnchorMin", anchorMin_)("AnchorMax", anchorMax_)("Pivot", pivot_)(
        "AnchoredPosition", anchoredPosition_)("SizeDelta", sizeDelta_);
}

}  // namespace engine

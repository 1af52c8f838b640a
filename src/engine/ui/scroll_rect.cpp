/*
 * Moves a content rectangle inside a viewport by drag, wheel, scrollbar and inertia. All of these
 * end in SetContentPosition, which drops the axes that do not scroll and, when the position
 * changed, runs Moved to sync the bars, tell derived kinds and fire the event. Overshoot gives the
 * correction that brings content back into the view; a drag damps it, LateUpdate springs along it,
 * and Clamped adds it whole. A drag builds up velocity_, which LateUpdate spends after the drag.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"

namespace engine {

namespace {

constexpr float kStopSpeed = 1.0f;
// Share of the gap to the measured speed that is closed per second of drag: a 0.02 s frame closes
// 0.2 of it, which evens out jerky steps.
constexpr float kVelocityFollowRate = 10.0f;

// Dragging past an edge moves less the further it goes, never beyond a view's length.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // At 100 pixels past the edge of a 400 pixel view, 1 - 1 / 1.1375 is about 0.121, so the
    // content shows about 48 pixels past it.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

float Component2(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetComponent(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

void ScrollRect::Awake() {
    if (Scrollbar* bar = HorizontalScrollbar.TryGet())
        bar->onValueChanged.Add(Delegate<void(float)>::Bind<&ScrollRect::OnHorizontalBar>(*this));
    if (Scrollbar* bar = VerticalScrollbar.TryGet())
        bar->onValueChanged.Add(Delegate<void(float)>::Bind<&ScrollRect::OnVerticalBar>(*this));
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.TryGet()) return view;
    return RectOf(GameObject());
}

Vec2 ScrollRect::ContentPosition() const {
    const RectTransform* content = Content.TryGet();
    return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    if (!Horizontal) position.x = content->AnchoredPosition().x;
    if (!Vertical) position.y = content->AnchoredPosition().y;
    // LateUpdate calls this frame after frame, so content at rest must stop here and not run
    // Moved.
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    Moved();
}

Rect ScrollRect::ContentBounds(Vec2 contentPosition) const {
    const RectTransform* content = Content.TryGet();
    if (!content) return {};
    // The content sits in the viewport (its parent): place it as it would be at that position.
    const Vec2 shift = contentPosition - content->AnchoredPosition();
    // The local position belongs to the current anchored position, and the shift carries it over:
    // at anchored x 10 and local x -40, asking for 30 gives -20. Callers can so test a position
    // before moving.
    const Vec3 local = content->Transform().LocalPosition();
    const Rect r = content->Rect();
    return {local.x + shift.x + r.x, local.y + shift.y + r.y, r.width, r.height};
}

Vec2 ScrollRect::Overshoot(Vec2 contentPosition) const {
    const RectTransform* view = ViewRect();
    if (!view || !Content) return {};
    const Rect v = view->Rect();
    const Rect c = ContentBounds(contentPosition);
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const float vMin = axis == 0 ? v.x : v.y, vMax = axis == 0 ? v.x + v.width : v.y + v.height;
        const float cMin = axis == 0 ? c.x : c.y, cMax = axis == 0 ? c.x + c.width : c.y + c.height;
        float move = 0;
        if (cMax - cMin <= vMax - vMin) {
            // Content smaller than the view rests at its start: the left, or the top.
            move = axis == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            move = vMin - cMin;
        } else if (cMax < vMax) {
            // View 0..100 and content -150..50 leave a gap of 50 at the high end, so the content
            // moves by +50.
            move = vMax - cMax;
        }
        SetComponent(offset, axis, move);
    }
    return offset;
}

Vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* view = ViewRect();
    if (!view || !Content) return {};
    const Rect v = view->Rect();
    const Rect c = ContentBounds(ContentPosition());
    const float spanX = c.width - v.width, spanY = c.height - v.height;
    // Content 300 wide in a view of 100 has a span of 200; starting 50 left of the view it reads
    // 0.25. An axis with nothing to scroll reads 0.
    return {spanX > 0 ? (v.x - c.x) / spanX : 0.0f, spanY > 0 ? (v.y - c.y) / spanY : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    const RectTransform* view = ViewRect();
    if (!view || !Content) return;
    const Rect v = view->Rect();
    const Rect c = ContentBounds(ContentPosition());
    Vec2 target = ContentPosition();
    const float spanX = c.width - v.width, spanY = c.height - v.height;
    // Position n puts the content's lower-left corner n spans below the view's.
    if (spanX > 0) target.x += v.x - Clamp01(position.x) * spanX - c.x;
    if (spanY > 0) target.y += v.y - Clamp01(position.y) * spanY - c.y;
    // A glide left running would carry the content off the position just asked for.
    velocity_ = {};
    SetContentPosition(target);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!IsActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {};
    dragPosition_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Content) return;
    if (!dragging_) OnBeginDrag(data);
    // The delta is in canvas pixels; the content moves in its parent's.
    const Vec3 scale =
        Content->Transform().Parent() ? Content->Transform().Parent()->LossyScale() : Vec3::One();
    // Under a parent scale of 2 a drag of 10 pixels moves the content by 5; a zero scale gives no
    // move instead of a division by zero.
    const Vec2 delta{scale.x != 0 ? data.delta.x / scale.x : 0, scale.y != 0 ? data.delta.y / scale.y : 0};
    dragPosition_ += delta;
    // The pull is worked out anew from the raw sum each time; fed back into dragPosition_ it would
    // compound. A Clamped list pushed 30 past its end therefore moves again only after the pointer
    // has come back those 30.
    Vec2 position = dragPosition_;
    if (MovementType != MovementType::Unrestricted) {
        const Vec2 over = Overshoot(position);
        const RectTransform* view = ViewRect();
        const Vec2 viewSize = view ? view->Size() : Vec2{};
        for (int axis = 0; axis < 2; ++axis) {
            const float o = Component2(over, axis);
            if (o == 0) continue;
            const float p = Component2(position, axis);
            // p + o is the edge. o points back inside, so subtracting its damped length leaves the
            // content partly outside, on the side it was dragged to.
            SetComponent(position, axis,
                         MovementType == MovementType::Clamped
                             ? p + o
                             : p + o - RubberDelta(o, Component2(viewSize, axis)));
        }
    }
    const Vec2 before = ContentPosition();
    SetContentPosition(position);
    const float dt = World::Current().Time().unscaledDeltaTime;
    if (dt > 0) velocity_ = Lerp(velocity_, (ContentPosition() - before) / dt, dt * kVelocityFollowRate);
}

// velocity_ is kept for LateUpdate to glide on. With no enabled check here, a drag also ends on a
// list disabled midway.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    Vec2 delta = data.scrollDelta;
    // A wheel scrolls the one axis that moves when only one does.
    if (Vertical && !Horizontal) delta = {0, delta.y != 0 ? delta.y : delta.x};
    if (Horizontal && !Vertical) delta = {delta.x != 0 ? delta.x : delta.y, 0};
    // Away from the user shows what lies above: the content moves down.
    Vec2 position = ContentPosition() + Vec2{delta.x, -delta.y} * ScrollSensitivity;
    if (MovementType == MovementType::Clamped) position += Overshoot(position);
    SetContentPosition(position);
}

bool ScrollRect::TakesWheel() const {
    if (!IsActiveAndEnabled() || ScrollSensitivity == 0) return false;
    const RectTransform* view = ViewRect();
    if (!view || !Content) return false;
    const Rect v = view->Rect();
    const Rect c = ContentBounds(ContentPosition());
    return (Horizontal && c.width > v.width) || (Vertical && c.height > v.height);
}

bool ScrollRect::ViewContains(Vec2 point) const {
    const RectTransform* view = ViewRect();
    return view && view->Contains(point);
}

void ScrollRect::LateUpdate() {
    if (!Content || dragging_) return;
    const float dt = World::Current().Time().unscaledDeltaTime;
    if (dt <= 0) return;
    Vec2 position = ContentPosition();
    const Vec2 over = MovementType == MovementType::Unrestricted ? Vec2{} : Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        float p = Component2(position, axis), v = Component2(velocity_, axis);
        const float o = Component2(over, axis);
        // Each axis picks its own case, so x may spring back while y still glides. The spring
        // works with Inertia off too.
        if (MovementType == MovementType::Elastic && o != 0) {
            p = SmoothDamp(p, p + o, v, Elasticity, dt);
            if (std::fabs(v) < kStopSpeed) v = 0;
        } else if (Inertia) {
            // The power makes the decay independent of frame length: at 0.135, two half-second
            // steps keep about 0.367 each, together the same as one full second.
            v *= std::pow(DecelerationRate, dt);
            if (std::fabs(v) < kStopSpeed) v = 0;
            p += v * dt;
        } else {
            v = 0;
        }
        SetComponent(position, axis, p);
        SetComponent(velocity_, axis, v);
    }
    if (MovementType == MovementType::Clamped) position += Overshoot(position);
    SetContentPosition(position);
}

void ScrollRect::Moved() {
    SyncScrollbars();
    // Bars and derived kinds come before the event, so that listeners find both up to date.
    ContentMoved();
    const Vec2 normalized = NormalizedPosition();
    // A move can leave this value as it was, as when the content fits the view: ContentMoved has
    // run, but the event does not fire.
    if (normalized == lastNormalized_) return;
    lastNormalized_ = normalized;
    onValueChanged.Invoke(normalized);
}

void ScrollRect::SyncScrollbars() {
    if (syncing_) return;
    // While the bars are being set, their callbacks must not move the content in turn.
    syncing_ = true;
    const RectTransform* view = ViewRect();
    const Rect c = ContentBounds(ContentPosition());
    const Vec2 normalized = NormalizedPosition();
    if (Scrollbar* bar = HorizontalScrollbar.TryGet(); bar && view) {
        // The share of the content in view: 200 of 800 gives 0.25.
        bar->SetSize(c.width > 0 ? view->Size().x / c.width : 1);
        bar->SetValueWithoutNotify(normalized.x);
    }
    if (Scrollbar* bar = VerticalScrollbar.TryGet(); bar && view) {
        bar->SetSize(c.height > 0 ? view->Size().y / c.height : 1);
        bar->SetValueWithoutNotify(normalized.y);
    }
    syncing_ = false;
}

void ScrollRect::OnHorizontalBar(float value) {
    if (!syncing_) SetHorizontalNormalizedPosition(value);
}

void ScrollRect::OnVerticalBar(float value) {
    if (!syncing_) SetVerticalNormalizedPosition(value);
}

void ScrollRect::Fields(FieldVisitor& v) {
    v("Content", Content)("Viewport", Viewport)("Horizontal", Horizontal)("Vertical", Vertical)(
        "MovementType", MovementType)("Elasticity", Elasticity)("Inertia", Inertia)(
        "DecelerationRate", DecelerationRate)("ScrollSensitivity", ScrollSensitivity)(
        "HorizontalScrollbar", HorizontalScrollbar)("VerticalScrollbar", VerticalScrollbar);
}

}  // namespace engine

/*
 * Turns pointer and submit events into state, and state into what is seen: a scale, an active flag
 * or a child's anchors. Sliders and scrollbars share two opposite helpers, one reading a point as
 * a share of the track, the other placing a child at such shares. Values pass through a private
 * `Set` that stores first, then updates the picture, then fires the event, so a listener that sets
 * again starts from settled state. Toggles also go through their group, which turns the others
 * off.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Where a canvas point lies along a rectangle in a direction, 0..1 (unclamped).
float AlongTrack(const RectTransform& track, SliderDirection direction, Vec2 point) {
    const Rect r = track.Rect();
    const Vec2 local = track.WorldToLocal(point);
    // On a right-to-left track 200 wide from x -100, a point at local x -50 gives 0.25, turned to
    // 0.75. A track without extent counts as 0 before the turn, which avoids dividing by zero.
    float t = Vertical(direction) ? (r.height > 0 ? (local.y - r.y) / r.height : 0.0f)
                                  : (r.width > 0 ? (local.x - r.x) / r.width : 0.0f);
    return Reversed(direction) ? 1 - t : t;
}

// Spreads a child's anchors over [from, to] of its parent along the direction.
void SpanAnchors(RectTransform& rect, SliderDirection direction, float from, float to) {
    // Mirroring also swaps the ends, so that the minimum stays below the maximum: 0 to 0.3 becomes
    // 0.7 to 1.
    if (Reversed(direction)) {
        const float f = from;
        from = 1 - to;
        to = 1 - f;
    }
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    // Across the direction the child always spans the whole track.
    if (Vertical(direction)) {
        min = {0, from};
        max = {1, to};
    } else {
        min = {from, 0};
        max = {to, 1};
    }
    rect.SetAnchors(min, max);
}

}  // namespace

// --- Selectable ----------------------------------------------------------------------------

bool Selectable::IsInteractable() const {
    // A disabled or inactive widget does not react either, whatever its flag and groups say.
    return interactable_ && IsActiveAndEnabled() && GroupStateOf(GameObject()).interactable;
}

void Selectable::Fields(FieldVisitor& v) { v("Interactable", interactable_); }

// --- Button --------------------------------------------------------------------------------

void Button::SqueezeTo(float scale) {
    // A quick release can come while the press is still shrinking; without this, two tweens would
    // write the same scale. `SetTarget` below is what lets the next kill find this one.
    tween::Kill(*this);
    tween::Scale(Transform(), scale, kPressSeconds).SetTarget(*this);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    SqueezeTo(kPressScale);
}

void Button::OnPointerUp(PointerEventData&) {
    // Tests the press rather than `IsInteractable`, so a button made non-interactable while held
    // still returns to full size.
    if (!pressed_) return;
    pressed_ = false;
    SqueezeTo(1);
}

void Button::OnDisable() {
    if (!pressed_) return;
    // A button hidden while pressed comes back at its own size.
    pressed_ = false;
    // The squeeze must end before the reset, or it could write its own scale over it.
    tween::Kill(*this);
    Transform().SetLocalScale(Vec3::One());
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    // Copy: the handler may be replaced by a listener.
    const Delegate<void()> handler = handler_;
    onClick.Invoke();
    handler();
}

// --- Toggle --------------------------------------------------------------------------------

void Toggle::Awake() {
    // A group that came in through `Fields` has not passed through `SetGroup`, so the toggle joins
    // it here.
    if (ToggleGroup* group = group_.TryGet()) group->Register(*this);
    ShowState();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.TryGet()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.TryGet()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins: the one that was on in the group goes off.
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.TryGet();
    // The last one on stays on when the group forbids all-off.
    if (!on && group && !group->AllowSwitchOff && group->ActiveToggle() == this) return;
    // Stored before anyone is told, so a listener that sets the same state again returns at the
    // top instead of recursing.
    isOn_ = on;
    ShowState();
    // The others go off before this toggle's own listeners run. Their events fire even when
    // `notify` is false, which silences only this toggle.
    if (on && group) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (engine::GameObject* mark = Checkmark.TryGet()) mark->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("IsOn", isOn_)("Group", group_)("Checkmark", Checkmark);
}

void ToggleGroup::Register(Toggle& toggle) {
    // `SetGroup` and `Awake` can both register the same toggle; it is listed once.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

Toggle* ToggleGroup::ActiveToggle() const {
    // While a switch is under way two toggles can be on; the earlier registered one is returned.
    for (Toggle* toggle : toggles_)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::TurnedOn(Toggle& on) {
    // A copy: listeners of the toggles turned off may change the group.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* toggle : toggles) {
        if (toggle == &on || !toggle->IsOn() || !toggle->IsAlive()) continue;
        // Written directly, because `Set` could refuse: with all-off forbidden, a toggle listed
        // before the new one still counts as the active one.
        toggle->isOn_ = false;
        toggle->ShowState();
        toggle->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = AllowSwitchOff;
    // Lifted for the loop, since otherwise the last toggle on would refuse to go off; the group's
    // own setting is restored afterwards.
    AllowSwitchOff = true;
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* toggle : toggles)
        if (toggle->IsAlive()) toggle->SetIsOn(false);
    AllowSwitchOff = allow;
}

void ToggleGroup::Fields(FieldVisitor& v) { v("AllowSwitchOff", AllowSwitchOff); }

// --- Slider --------------------------------------------------------------------------------

void Slider::SetRange(float min, float max) {
    min_ = min;
    // Bounds given in the wrong order collapse onto the minimum: 5 and 2 become 5 and 5.
    max_ = std::fmax(min, max);
    Set(value_, true);
    // `Set` returns early when the value itself stays, yet its share may have moved: 5 is half of
    // 0..10 but a quarter of 0..20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) {
    SetValue(LerpUnclamped(min_, max_, Clamp01(normalized)));
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value, min_, max_);
    // In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers_) value = std::nearbyint(value);
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (RectTransform* fill = FillRect.TryGet()) SpanAnchors(*fill, Direction, 0, t);
    // Both anchors meet at the value, so the handle's length along the track comes from its size
    // delta alone.
    if (RectTransform* handle = HandleRect.TryGet()) SpanAnchors(*handle, Direction, t, t);
}

void Slider::FollowPointer(Vec2 point) {
    const RectTransform* track = RectOf(GameObject());
    if (!track || !IsInteractable()) return;
    SetNormalizedValue(AlongTrack(*track, Direction, point));
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data.position); }
void Slider::OnDrag(PointerEventData& data) { FollowPointer(data.position); }

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("MinValue", min_)("MaxValue", max_)("WholeNumbers", wholeNumbers_)("Value", value_)(
        "Direction", Direction)("FillRect", FillRect)("HandleRect", HandleRect);
}

// --- Scrollbar -----------------------------------------------------------------------------

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
    value = Clamp01(value);
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::ShowValue() {
    RectTransform* handle = HandleRect.TryGet();
    if (!handle) return;
    // The handle's start travels only over the part it does not cover: value 0.5 and size 0.2 put
    // it at 0.4 to 0.6.
    const float from = value_ * (1 - size_);
    SpanAnchors(*handle, Direction, from, from + size_);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    const RectTransform* track = RectOf(GameObject());
    if (!track || !IsInteractable()) return;
    const float at = AlongTrack(*track, Direction, data.position);
    const float from = value_ * (1 - size_);
    // On the handle: hold it where it was taken. Beside it: jump so it centres there.
    grabOffset_ = at >= from && at <= from + size_ ? at - from : size_ * 0.5f;
    // Inverts the formula in `ShowValue`. With the handle at 0.4 to 0.6, a press at 0.45 keeps
    // offset 0.05 and value 0.5, so nothing jumps; a press at 0.9 takes offset 0.1 and gives 1. A
    // handle filling the track has no travel to divide by.
    if (size_ < 1) SetValue((at - grabOffset_) / (1 - size_));
}

// The pointer press has already taken the grab offset.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    const RectTransform* track = RectOf(GameObject());
    if (!track || !IsInteractable() || size_ >= 1) return;
    SetValue((AlongTrack(*track, Direction, data.position) - grabOffset_) / (1 - size_));
}

void Scrollbar::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("Value", value_)("Size", size_)("Direction", Direction)("HandleRect", HandleRect);
}

}  // namespace engine

/*
 * Turns one holder at a time, a finger or the keyboard's axes, into thumb placement and calls to
 * the handlers set on the stick. An accepted press is counted in `_clickAxisFingerCount`, and
 * drags and keys move the stick only while that count is exactly one. A release goes through
 * `PointerUp`, which puts the stick at rest before it reports the end. A reset raises `inReset`,
 * so that the release still to come from a held finger ends without a report.
 */
#include "fight/controls/krpd_joy_stick.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/fight_run_link.h"
#include "foundation/decor/screen_place.h"

namespace game {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kZeroSqr = 1e-10f;
/// The camera size that the drag scale was made for.
constexpr float kReferenceCameraSize = 17.44f;

engine::Vec2 ClampMagnitude(engine::Vec2 v, float max) {
    const float m = v.Magnitude();
    return m > max && m > 0 ? v * (max / m) : v;
}

}  // namespace

void KRPD_JoyStick::Fields(engine::FieldVisitor& v) {
    v("HideBgWhenNotActive", HideBgWhenNotActive)("UseVantryAxis", UseVantryAxis)("bgImage", bgImage)(
        "AreaImage", AreaImage)("thumbTransform", thumbTransform)("isDrag", isDrag)("ResetPos", ResetPos)(
        "CanDragThumb", CanDragThumb)("KeyboardSpeed", KeyboardSpeed);
}

void KRPD_JoyStick::Awake() {
    if (bgImage)
        bgRectTrans =
            engine::Ref<engine::RectTransform>(bgImage->GameObject().GetComponent<engine::RectTransform>());
    const float width = bgRectTrans ? bgRectTrans->Size().x : 0;
    // The three radii follow the background's width: 400 gives 51.2 for travel, 60 for the drag
    // limit and 120 for the skill limit. Without a background they stay 0, which is why later
    // divisions test them first.
    radius = width * 0.128f;
    _dragRadius = width * 0.15f;
    _skillRadius = width * 0.3f;
    if (HideBgWhenNotActive) ShowBg(false);
    SetThumbLocal(engine::Vec2::Zero());
}

engine::Vec2 KRPD_JoyStick::DragToMove(engine::Vec2 d) const {
    const engine::Screen& screen = engine::World::Current().Get<engine::Screen>();
    const GameCamera* camera = GameCamera::instance();
    const float s = camera ? camera->OrthographicSize : kReferenceCameraSize;
    // Dividing by this makes a wider view move the hero further for the same finger motion: a
    // camera size of 34.88 gives 0.5, which doubles the result.
    const float zoom = kReferenceCameraSize / s;
    if (radius <= 0) return engine::Vec2::Zero();
    // At the reference camera size on a 1080 by 1920 screen, a drag as long as `radius` gives 1.3
    // across or 1.56 up.
    return {d.x / radius * 1.3f * 1080.0f / static_cast<float>(screen.Width()) / zoom,
            d.y / radius * 1.56f * 1920.0f / static_cast<float>(screen.Height()) / zoom};
}

engine::Vec2 KRPD_JoyStick::KeyboardMove(engine::Vec2 axis) const {
    if (axis.SqrMagnitude() < kZeroSqr) return engine::Vec2::Zero();
    // At a speed of 12 and a step of 0.02 seconds the move is 0.24 long. The test above keeps a
    // zero axis away from the normalizing.
    return axis.Normalized() * (KeyboardSpeed * engine::World::Current().Time().deltaTime);
}

void KRPD_JoyStick::ShowBg(bool show) {
    if (bgImage) bgImage->GameObject().SetActive(show);
}

void KRPD_JoyStick::PlaceBgAtRest() {
    if (bgRectTrans) bgRectTrans->SetAnchoredPosition({ResetPos.x, ResetPos.y});
}

void KRPD_JoyStick::ReturnToRest() {
    PlaceBgAtRest();
    SetThumbLocal(engine::Vec2::Zero());
}

void KRPD_JoyStick::MoveBgToThumb() {
    if (!bgRectTrans || !thumbTransform) return;
    const engine::Vec3 thumb = thumbTransform->Transform().Position();
    PlaceOnScreen(bgRectTrans->Transform(), {thumb.x, thumb.y});
    // The thumb rides on the background: put it back over the finger.
    PlaceOnScreen(thumbTransform->Transform(), {thumb.x, thumb.y});
}

void KRPD_JoyStick::SetThumbLocal(engine::Vec2 offset) {
    if (!thumbTransform) return;
    // The layout places the thumb from its anchored position at every pass, so the offset goes
    // there: shifting it moves the thumb's place in the background by as much.
    thumbTransform->SetAnchoredPosition(thumbTransform->AnchoredPosition() + offset - ThumbLocal());
}

engine::Vec2 KRPD_JoyStick::ThumbLocal() const {
    if (!thumbTransform) return engine::Vec2::Zero();
    const engine::Vec3 p = thumbTransform->Transform().LocalPosition();
    return {p.x, p.y};
}

void KRPD_JoyStick::SetThumbTakesTouches(bool takes) {
    if (!thumbTransform) return;
    if (auto* graphic = thumbTransform->GameObject().GetComponent<engine::Graphic>())
        graphic->SetRaycastTarget(takes);
}

void KRPD_JoyStick::OnPointerDown(engine::PointerEventData& data) {
    _timePressStarted = static_cast<float>(engine::World::Current().Time().unscaledTime);
    _isPointerDown = true;
    _longPressTriggered = false;
    // A silenced stick stops here without counting the finger, unless it uses the axes.
    if (isSlient && !UseVantryAxis) return;
    ++_clickAxisFingerCount;
    if (HideBgWhenNotActive) ShowBg(true);
    if (_isVantryAxis) {
        if (bgRectTrans) PlaceOnScreen(bgRectTrans->Transform(), data.position);
        if (thumbTransform) PlaceOnScreen(thumbTransform->Transform(), data.position);
    }
    if (FightRunLink::State() == ModeState::Start && onTouchStart) onTouchStart(data.position);
}

void KRPD_JoyStick::OnBeginDrag(engine::PointerEventData& /*data*/) {
    inDrag = true;
    if (onMoveStart) onMoveStart();
}

void KRPD_JoyStick::OnDrag(engine::PointerEventData& data) {
    if (!inDrag || !isDrag) return;
    // A second finger, or a key pressed beside the finger, makes the count 2 and freezes the drag
    // until one of them lets go.
    if (_clickAxisFingerCount != 1) return;
    const engine::Vec2 p = data.position;
    if (CanDragThumb) {
        if (thumbTransform) PlaceOnScreen(thumbTransform->Transform(), p);
        if (inDrag && onMove) onMove(DragToMove(data.delta));
        MoveBgToThumb();
    }
    // Called before the offset is read, so a handler that moves the thumb here decides the
    // direction and the limits tested below.
    if (Drag) Drag(p);
    engine::Vec2 offset = ThumbLocal();
    if (UseVantryAxis) {
        draggingDir = radius > 0 ? engine::Vec3{offset.x, offset.y, 0} / radius : engine::Vec3::Zero();
    } else {
        if (offset.Magnitude() > _skillRadius) {
            // With a limit of 120, an offset of (90, 120) is 150 long and shrinks to (72, 96),
            // which makes `draggingDir` (0.6, 0.8). Clearing `_isPointerDown` also ends the wait
            // for a long press.
            offset = ClampMagnitude(offset, _skillRadius);
            SetThumbLocal(offset);
            _isPointerDown = false;
        }
        draggingDir =
            _skillRadius > 0 ? engine::Vec3{offset.x, offset.y, 0} / _skillRadius : engine::Vec3::Zero();
    }
    if (offset.Magnitude() > _dragRadius) {
        if (OnCancelSkill) OnCancelSkill(false);
        _isFire = true;
    }
}

void KRPD_JoyStick::OnPointerUp(engine::PointerEventData& /*data*/) { PointerUp(); }

void KRPD_JoyStick::PointerUp() {
    _isPointerDown = false;
    // The reset has already put the stick at rest, so this release only clears the mark and gives
    // back its count; `onTouchEnd` is not called.
    if (inReset) {
        inReset = false;
        if (_clickAxisFingerCount > 0) --_clickAxisFingerCount;
        return;
    }
    if (_clickAxisFingerCount > 0) --_clickAxisFingerCount;
    // Another holder remains on an axis stick, so the stick stays in use and no end is reported
    // yet.
    if (_clickAxisFingerCount > 0 && UseVantryAxis) return;
    if (HideBgWhenNotActive) ShowBg(false);
    _clickAxisFingerCount = 0;
    isReturnning = true;
    inDrag = false;
    ReturnToRest();
    // Comes after the return to rest, so the handler finds the thumb centred and `inDrag` already
    // false.
    if (onTouchEnd) onTouchEnd(_isFire);
    _isInitDrag = false;
    _isFire = true;
}

void KRPD_JoyStick::OnApplicationFocus(bool /*focused*/) {
    if (UseVantryAxis) PointerUp();
}

void KRPD_JoyStick::Update() {
    const float now = static_cast<float>(engine::World::Current().Time().unscaledTime);
    // Unscaled time keeps this running while game time is slowed or stopped. A press at 10.0
    // seconds with a threshold of 0.8 fires on the first step after 10.8, once for each press.
    if (_isPointerDown && !_longPressTriggered && now - _timePressStarted > _pressThreshold) {
        _longPressTriggered = true;
        if (OnLongPress) OnLongPress();
    }
    if (OnUpdate) OnUpdate();
    if (UseVantryAxis) UpdateKeyboard();
}

void KRPD_JoyStick::UpdateKeyboard() {
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    const engine::Vec2 axis{input.Axis("Horizontal"), input.Axis("Vertical")};
    if (axis.x != 0 || axis.y != 0) {
        if (!_clickKeyboard) {
            _clickKeyboard = true;
            // The keyboard counts as one more finger, added once per hold however many steps the
            // keys stay down.
            ++_clickAxisFingerCount;
        }
        if (_clickAxisFingerCount != 1) return;
        // `_axis` is still zero on the first step in which the keyboard holds the stick alone, so
        // the start is reported once. If a finger was there first, the start waits until that
        // finger lifts.
        if (_axis.SqrMagnitude() < kZeroSqr) {
            inDrag = true;
            if (onMoveStart) onMoveStart();
        }
        _axis = axis;
        // Both keys give an axis of (1, 1); with a radius of 51.2 the offset is cut from about
        // 72.4 long back to 51.2.
        const engine::Vec2 offset = ClampMagnitude(axis * radius, radius);
        SetThumbLocal(offset);
        draggingDir = radius > 0 ? engine::Vec3{offset.x, offset.y, 0} / radius : engine::Vec3::Zero();
        // The keyboard alone holds the stick: walk the hero at a steady pace along the keys.
        if (onMove) onMove(KeyboardMove(axis));
    } else if (_clickKeyboard) {
        // The keyboard stops holding the stick; the release takes its count away.
        _clickKeyboard = false;
        PointerUp();
        // Without this the next key press would not report its start.
        _axis = engine::Vec2::Zero();
    }
}

void KRPD_JoyStick::SetSlient(bool b) {
    isSlient = b;
    if (b) {
        // Leaves `inReset` raised for the finger that may still be down; lifting the silence
        // clears it.
        ResetJoyStick();
    } else {
        isReturnning = false;
        inReset = false;
    }
    SetThumbTakesTouches(!b);
}

void KRPD_JoyStick::SetEnable(bool b) {
    // Ignored while silenced, so enabling cannot give the thumb its touches back before
    // `SetSlient(false)` does.
    if (!isSlient) SetThumbTakesTouches(b);
}

void KRPD_JoyStick::ResetJoyStick() {
    if (HideBgWhenNotActive) ShowBg(false);
    _clickAxisFingerCount = 0;
    _isInitDrag = false;
    inReset = true;
    isReturnning = true;
    inDrag = false;
    // A reset in the middle of a drag would leave the stick where the finger was, and a
    // silenced stick swallows the release that would bring it back.
    ReturnToRest();
}

void KRPD_JoyStick::ResetMoveStick() {
    ResetJoyStick();
    // Unlike a plain reset, the next release takes the full path and reports its end.
    inReset = false;
}

void KRPD_JoyStick::OnDisable() {
    SetThumbLocal(engine::Vec2::Zero());
    // A stick that follows the finger keeps its thumb active, as nothing here turns the thumb on
    // again.
    if (thumbTransform && !_isVantryAxis) thumbTransform->GameObject().SetActive(false);
    isReturnning = inDrag = _isInitDrag = inReset = false;
    _clickAxisFingerCount = 0;
    isSlient = false;
    if (HideBgWhenNotActive) ShowBg(false);
    PlaceBgAtRest();
    draggingDir = engine::Vec3::Zero();
}

}  // namespace game

#pragma once
/// The on-screen stick: turns touches (and the keyboard's axes) into start, move and end
/// notifications. The movement stick and the skill buttons' sticks are of this class.
///
/// A finger's drag puts the thumb under the finger and the background round it, so that the
/// whole stick travels with the finger; a release puts both back at rest. The keyboard pushes
/// the thumb within the background, up to the travel radius.
///
/// While the keyboard alone holds a stick with `UseVantryAxis`, the stick reports a move
/// every step in the keys' direction, of a length that walks the hero at `KeyboardSpeed`
/// units a second whatever the diagonal.
#include <functional>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"
#include "fight/fighter/fighter_parts.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
}  // namespace engine

namespace game {

class KRPD_JoyStick : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public HeroStick {
public:
    bool HideBgWhenNotActive = true;
    bool UseVantryAxis = false;
    engine::Ref<engine::UiImage> bgImage;
    engine::Ref<engine::UiImage> AreaImage;
    engine::Ref<engine::RectTransform> thumbTransform;
    bool isReturnning = false;
    bool inDrag = false;
    bool isDrag = true;
    bool _isInitDrag = false;
    bool inReset = false;
    float radius = 0;
    float _dragRadius = 0;
    engine::Ref<engine::RectTransform> bgRectTrans;
    engine::Vec3 draggingDir;
    bool _isFire = true;
    bool _isVantryAxis = false;
    bool isSlient = false;
    bool _isPointerDown = false;
    engine::Vec3 ResetPos{-157, -266, 0};
    bool CanDragThumb = true;
    std::function<void(engine::Vec2)> onTouchStart;
    std::function<void(bool)> onTouchEnd;
    std::function<void()> onMoveStart;
    std::function<void()> OnLongPress;
    std::function<void(engine::Vec2)> onMove;
    std::function<void()> OnUpdate;
    std::function<void(bool)> OnCancelSkill;
    std::function<void(engine::Vec2)> Drag;
    float _skillRadius = 0;
    int _clickAxisFingerCount = 0;
    float _pressThreshold = 0.8f;
    bool _longPressTriggered = false;
    float _timePressStarted = 0;
    bool _clickKeyboard = false;
    /// Units a second that the hero walks while the keyboard alone holds the stick.
    float KeyboardSpeed = 12;

    /// The `onMove` value of a finger motion of `delta` reference pixels, scaled to the screen
    /// and to the fight camera's zoom.
    engine::Vec2 DragToMove(engine::Vec2 delta) const;
    /// The `onMove` value that walks the hero `KeyboardSpeed` a second along `axis` this step.
    engine::Vec2 KeyboardMove(engine::Vec2 axis) const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    void SetSlient(bool b);
    void SetEnable(bool b);
    void ResetJoyStick();
    void ResetMoveStick();

    engine::Vec2 KeyboardAxis() const { return _axis; }
    const engine::RectTransform* Thumb() const override { return thumbTransform.TryGet(); }
    void Show() override { GameObject().SetActive(true); }
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void PointerUp();
    void UpdateKeyboard();
    void SetThumbLocal(engine::Vec2 offset);
    engine::Vec2 ThumbLocal() const;
    void ShowBg(bool show);
    void PlaceBgAtRest();
    /// The background at `ResetPos` and the thumb in its middle.
    void ReturnToRest();
    /// The background centred where the thumb is, the thumb staying there.
    void MoveBgToThumb();
    void SetThumbTakesTouches(bool takes);

    engine::Vec2 _axis;
};

}  // namespace game

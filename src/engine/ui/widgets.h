#pragma once
/// The pressable widgets: buttons, toggles and their groups, sliders and scrollbars.
///
/// A widget reacts only while `IsInteractable`: its own flag and every canvas group above.
/// Value setters clamp and fire their changed event only when the value really changes,
/// whether the change came from the pointer or from code; a listener may set values again
/// from inside the event.
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Its own flag and every canvas group above allow it.
    bool IsInteractable() const;

    void Fields(FieldVisitor& v) override;

private:
    bool interactable_ = true;
};

/// Shrinks while pressed and calls its listeners, then its handler, on a click.
class Button final : public Selectable,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public SubmitHandler {
public:
    /// Scale while pressed, and how long the squeeze takes.
    static constexpr float kPressScale = 0.94f;
    static constexpr float kPressSeconds = 0.08f;

    /// Listeners, called in order of adding.
    Event<> onClick{"Button.onClick"};
    /// The one handler that a view sets (replacing any earlier one); called after the
    /// listeners.
    void SetClickHandler(Delegate<void()> handler) { handler_ = std::move(handler); }
    void ClearClickHandler() { handler_ = {}; }
    bool HasClickHandler() const { return handler_.IsAlive(); }

    /// Clicks as if pressed (when interactable).
    void Click();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override { Click(); }

protected:
    void OnDisable() override;

private:
    void SqueezeTo(float scale);

    Delegate<void()> handler_;
    bool pressed_ = false;
};

class ToggleGroup;

/// On or off; a click flips it (unless its group forbids turning the last one off).
class Toggle final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Fires with the new state, only on a change.
    Event<bool> onValueChanged{"Toggle.onValueChanged"};

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Sets the state without telling the listeners (the group still keeps one on).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return group_.TryGet(); }
    void SetGroup(ToggleGroup* group);
    /// Shown while on: its active flag follows the state.
    Ref<engine::GameObject> Checkmark;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

/// At most one of its toggles is on; `AllowSwitchOff` false keeps one on.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff = false;

    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    void Fields(FieldVisitor& v) override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A toggle of the group turned on: the others turn off.
    void TurnedOn(Toggle& on);

    std::vector<Toggle*> toggles_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two bounds, dragged along the object's rectangle; `FillRect` stretches
/// to the value and `HandleRect` sits at it.
class Slider final : public Selectable, public PointerDownHandler, public DragHandler {
public:
    Event<float> onValueChanged{"Slider.onValueChanged"};

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Sets both bounds, clamping the value into them.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 between the bounds.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    SliderDirection Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override { ShowValue(); }

private:
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(Vec2 point);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

/// A handle of `Size` (a share of the track) at `Value` 0..1 along the track.
class Scrollbar final : public Selectable,
                        public PointerDownHandler,
                        public BeginDragHandler,
                        public DragHandler {
public:
    Event<float> onValueChanged{"Scrollbar.onValueChanged"};

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    SliderDirection Direction = SliderDirection::BottomToTop;
    Ref<RectTransform> HandleRect;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override { ShowValue(); }

private:
    void Set(float value, bool notify);
    void ShowValue();

    float value_ = 0, size_ = 0.2f;
    // Where on the handle the drag took it, as a share of the track.
    float grabOffset_ = 0;
};

}  // namespace engine

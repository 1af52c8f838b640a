#pragma once
/// Keys and pointers, as events pushed by the window or a play script and applied once per
/// step, in the input phase. Between two input phases the state stands still, so every
/// update of a step sees the same keys, the same pointer and the same drag.
///
/// - Positions are logical screen pixels (see `Screen`): origin bottom left, y up. The logical
///   screen is 1080 wide, so they are also the interface's reference pixels.
/// - Keys are named in lower case: "a", "left", "space", "escape", "return", "f1"...
/// - The primary pointer is the one that went down while no other was held; it stays primary
///   until it goes up. With no pointer held, the last one to move is primary (a hovering mouse).
/// - A press and release within one step counts as both pressed and released in that step.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

enum class PointerEventKind { Down, Move, Up, Wheel };

/// One pointer event as the interface sees it.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    int pointerId = 0;
    Vec2 position;
    /// Movement since this pointer's previous event; the scroll amount for `Wheel`.
    Vec2 delta;
    /// Where the pointer went down (its position, when it is not held).
    Vec2 pressPosition;
    /// Whether this pointer is the primary one.
    bool primary = false;
};

class Input final : public Service {
public:
    /// Hooks itself into the input phase of the current world.
    Input();

    // Feeding. Pushed events take effect in the next input phase, in the order pushed.
    void PushPointerDown(int pointerId, Vec2 position);
    void PushPointerMove(int pointerId, Vec2 position);
    void PushPointerUp(int pointerId, Vec2 position);
    /// Scroll amount: y positive away from the user.
    void PushWheel(Vec2 delta);
    void PushKeyDown(std::string_view key);
    void PushKeyUp(std::string_view key);
    /// Text typed, as UTF-8: what the keyboard's layout made of the keys, for text fields.
    void PushText(std::string_view text);

    /// Applies the pushed events; the world calls it first in every step.
    void Apply();

    // The state of this step.
    bool KeyHeld(std::string_view key) const;
    bool KeyPressed(std::string_view key) const;
    bool KeyReleased(std::string_view key) const;
    bool AnyKeyHeld() const { return !held_.empty(); }
    /// Keys that went down this step, in order (for text entry).
    const std::vector<std::string>& PressedKeys() const { return pressed_; }
    /// Every key going down (true) or up (false) during this step, in order, so that a press
    /// and release within one step can be told apart.
    struct KeyEvent {
        std::string key;
        bool down;
    };
    const std::vector<KeyEvent>& KeyEvents() const { return keyEvents_; }
    /// Text typed during this step, as UTF-8.
    const std::string& TypedText() const { return typed_; }
    /// "Horizontal" (right/d minus left/a) or "Vertical" (up/w minus down/s): -1, 0 or 1.
    /// Opposite keys cancel. An unknown axis is an error and reads 0.
    float Axis(std::string_view name) const;

    /// The primary pointer is held / went down this step / went up this step.
    bool PointerHeld() const { return primaryHeld_; }
    bool PointerPressed() const { return primaryPressed_; }
    bool PointerReleased() const { return primaryReleased_; }
    /// The primary pointer's last position.
    Vec2 PointerPosition() const { return primaryPosition_; }
    /// How far the primary pointer moved while held during this step, in reference pixels;
    /// zero when it was not held. Taken once per step, however many moves arrived.
    Vec2 DragDelta() const { return dragDelta_; }
    /// Pointers held now.
    int PointerCount() const { return static_cast<int>(pointers_.size()); }
    /// Wheel scrolling during this step.
    Vec2 WheelDelta() const { return wheelDelta_; }

    /// This step's pointer events in order, for the interface to route.
    const std::vector<PointerEvent>& PointerEvents() const { return events_; }

    /// Areas (in this input's coordinates) where an overlay drawn above the interface takes the
    /// presses: the interface below routes none that start there.
    void ShieldPointer(const Rect& area) { shields_.push_back(area); }
    void ClearPointerShields() { shields_.clear(); }
    bool IsPointerShielded(Vec2 position) const {
        for (const Rect& area : shields_)
            if (area.Contains(position)) return true;
        return false;
    }

private:
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };
    struct Pushed {
        Kind kind;
        int pointerId;
        Vec2 value;
        std::string key;
    };
    struct Pointer {
        Vec2 position;
        Vec2 pressPosition;
    };

    void ApplyPointer(const Pushed& pushed);
    void ApplyKey(const Pushed& pushed);
    void AddEvent(PointerEventKind kind, int pointerId, Vec2 position, Vec2 delta, Vec2 pressPosition);

    std::vector<Pushed> pushed_;
    std::vector<Rect> shields_;
    std::vector<Pushed> applying_;

    // Few keys are down at once: a list beats a hash here.
    std::vector<std::string> held_, pressed_, released_;
    std::vector<KeyEvent> keyEvents_;
    std::string typed_;

    // Held pointers, and the last position of every pointer that has not gone up.
    std::unordered_map<int, Pointer> pointers_;
    std::unordered_map<int, Vec2> lastPositions_;
    int primaryId_ = 0;
    bool primaryHeld_ = false, primaryPressed_ = false, primaryReleased_ = false;
    Vec2 primaryPosition_;
    Vec2 dragDelta_;
    Vec2 wheelDelta_;
    std::vector<PointerEvent> events_;
};

}  // namespace engine

/*
 * Turns a queue of pushed key, pointer, wheel and text events into state that holds still for one
 * step. The Push methods only append; Apply, bound to the world's input phase, clears the last
 * step's results and replays the queue in order through ApplyKey and ApplyPointer. Held keys, held
 * pointers and last positions live on from step to step, while presses, releases, drag, wheel and
 * the event lists are built anew. The queries only read what Apply left.
 */
#include "engine/platform/input.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

struct AxisKeys {
    std::string_view name;
    std::string_view positive[2];
    std::string_view negative[2];
};

constexpr AxisKeys kAxes[] = {
    {"Horizontal", {"right", "d"}, {"left", "a"}},
    {"Vertical", {"up", "w"}, {"down", "s"}},
};

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Erase(std::vector<std::string>& keys, std::string_view key) {
    std::erase_if(keys, [key](const std::string& k) { return k == key; });
}

}  // namespace

Input::Input() {
    World::Current().AddToPhase(StepPhase::Input, Delegate<void()>::Bind<&Input::Apply>(*this));
}

void Input::PushPointerDown(int pointerId, Vec2 position) {
    pushed_.push_back({Kind::PointerDown, pointerId, position, {}});
}
void Input::PushPointerMove(int pointerId, Vec2 position) {
    pushed_.push_back({Kind::PointerMove, pointerId, position, {}});
}
void Input::PushPointerUp(int pointerId, Vec2 position) {
    pushed_.push_back({Kind::PointerUp, pointerId, position, {}});
}
// The amount travels in the field that holds a position for the other pointer events. The id 0 is
// a filler: ApplyPointer files the event under the primary pointer.
void Input::PushWheel(Vec2 delta) { pushed_.push_back({Kind::Wheel, 0, delta, {}}); }
void Input::PushKeyDown(std::string_view key) { pushed_.push_back({Kind::KeyDown, 0, {}, std::string(key)}); }
void Input::PushKeyUp(std::string_view key) { pushed_.push_back({Kind::KeyUp, 0, {}, std::string(key)}); }

void Input::PushText(std::string_view text) {
    if (!text.empty()) pushed_.push_back({Kind::Text, 0, {}, std::string(text)});
}

void Input::Apply() {
    // This happens even when nothing was pushed, which is what ends the previous step's presses
    // and zeroes its drag.
    pressed_.clear();
    released_.clear();
    keyEvents_.clear();
    typed_.clear();
    events_.clear();
    primaryPressed_ = primaryReleased_ = false;
    dragDelta_ = wheelDelta_ = Vec2::Zero();

    // Swap rather than walk in place: both lists keep their capacity from step to step.
    std::swap(applying_, pushed_);
    for (const Pushed& pushed : applying_) {
        if (pushed.kind == Kind::Text) {
            typed_ += pushed.key;
        } else if (pushed.kind == Kind::KeyDown || pushed.kind == Kind::KeyUp) {
            ApplyKey(pushed);
        } else {
            ApplyPointer(pushed);
        }
    }
    // Emptied so that the next swap hands the Push methods an empty list; otherwise these events
    // would be applied again.
    applying_.clear();
}

void Input::ApplyKey(const Pushed& pushed) {
    const bool held = Contains(held_, pushed.key);
    if (pushed.kind == Kind::KeyDown) {
        if (held) return;  // the keyboard's own repeat is not a new press
        held_.push_back(pushed.key);
        // A key that goes down, up and down again within a step is listed once here, but leaves
        // three entries in keyEvents_.
        if (!Contains(pressed_, pushed.key)) pressed_.push_back(pushed.key);
        keyEvents_.push_back({pushed.key, true});
        return;
    }
    if (!held) return;
    Erase(held_, pushed.key);
    keyEvents_.push_back({pushed.key, false});
    if (!Contains(released_, pushed.key)) released_.push_back(pushed.key);
}

// The primary flag is worked out from primaryId_ at the time of the call, so a caller that changes
// the primary pointer must do so first.
void Input::AddEvent(PointerEventKind kind, int pointerId, Vec2 position, Vec2 delta, Vec2 pressPosition) {
    events_.push_back({kind, pointerId, position, delta, pressPosition, pointerId == primaryId_});
}

void Input::ApplyPointer(const Pushed& pushed) {
    const int id = pushed.pointerId;
    const Vec2 position = pushed.value;

    if (pushed.kind == Kind::Wheel) {
        wheelDelta_ += pushed.value;
        AddEvent(PointerEventKind::Wheel, primaryId_, primaryPosition_, pushed.value, primaryPosition_);
        return;
    }

    auto last = lastPositions_.find(id);
    // A pointer with no earlier event has nothing to measure from and moves by zero. One last seen
    // at (100, 200) and now at (130, 190) moved by (30, -10).
    const Vec2 moved = last == lastPositions_.end() ? Vec2::Zero() : position - last->second;
    auto held = pointers_.find(id);

    switch (pushed.kind) {
        case Kind::PointerDown: {
            if (held != pointers_.end()) break;  // already down: only its move counts, below
            // Must be tested before the pointer is added below, since after that the map is not
            // empty and no pointer could become primary.
            if (pointers_.empty()) {
                primaryId_ = id;
                primaryHeld_ = primaryPressed_ = true;
            }
            pointers_[id] = {position, position};
            lastPositions_[id] = position;
            if (id == primaryId_) primaryPosition_ = position;
            // Here `moved` is the way covered while hovering. It is reported with the event but
            // kept out of dragDelta_, which counts held movement only.
            AddEvent(PointerEventKind::Down, id, position, moved, position);
            return;
        }
        case Kind::PointerUp: {
            if (held == pointers_.end()) return;  // never went down: nothing to end
            // Copied out first, because the erase below invalidates `held`.
            const Vec2 pressPosition = held->second.pressPosition;
            pointers_.erase(held);
            // Forgotten so that a finger coming down elsewhere under the same id starts with no
            // movement instead of a jump.
            lastPositions_.erase(id);
            // The last stretch counts as drag even when no move came before the release.
            // primaryId_ stays as it is: with 1 (primary) and 2 down, 1 going up does not promote
            // 2, whose moves then add no drag.
            if (id == primaryId_) {
                dragDelta_ += moved;
                primaryPosition_ = position;
                primaryHeld_ = false;
                primaryReleased_ = true;
            }
            AddEvent(PointerEventKind::Up, id, position, moved, pressPosition);
            return;
        }
        default:
            break;
    }

    // A move, or a second down of a held pointer.
    if (held == pointers_.end() && pointers_.empty()) primaryId_ = id;  // a hovering pointer leads
    lastPositions_[id] = position;
    Vec2 pressPosition = position;
    if (held != pointers_.end()) {
        held->second.position = position;
        pressPosition = held->second.pressPosition;
        // Moves add up over the step: (5, 0) and then (3, 0) give a drag of (8, 0).
        if (id == primaryId_) dragDelta_ += moved;
    }
    if (id == primaryId_) primaryPosition_ = position;
    AddEvent(PointerEventKind::Move, id, position, moved, pressPosition);
}

bool Input::KeyHeld(std::string_view key) const { return Contains(held_, key); }
bool Input::KeyPressed(std::string_view key) const { return Contains(pressed_, key); }
bool Input::KeyReleased(std::string_view key) const { return Contains(released_, key); }

float Input::Axis(std::string_view name) const {
    for (const AxisKeys& axis : kAxes) {
        if (axis.name != name) continue;
        // Either key of a pair is enough, and both together still count once, so the result stays
        // within -1 to 1.
        const bool positive = KeyHeld(axis.positive[0]) || KeyHeld(axis.positive[1]);
        const bool negative = KeyHeld(axis.negative[0]) || KeyHeld(axis.negative[1]);
        return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    }
    log::Error("Input: no axis named \"{}\"", name);
    return 0.0f;
}

}  // namespace engine

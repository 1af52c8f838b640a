#include "engine/window/window_pointers.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/window/letterbox.h"

namespace engine {

namespace {

constexpr int kMousePointer = 0;
// A press held back in a bar goes once the pointer has travelled as far as starts a drag, so
// that the interface takes it as one and never as a tap.
constexpr float kDragTravel = EventSystem::kDragThreshold;

}  // namespace

WindowPointers::Held* WindowPointers::Find(int pointerId) {
    const auto held =
        std::find_if(held_.begin(), held_.end(), [pointerId](const Held& h) { return h.id == pointerId; });
    return held == held_.end() ? nullptr : &*held;
}

bool WindowPointers::Holds(int pointerId) const {
    return std::any_of(held_.begin(), held_.end(), [pointerId](const Held& h) { return h.id == pointerId; });
}

Vec2 WindowPointers::Place(const Held& held, Vec2 windowPoint, const ScreenMapping& mapping) const {
    return held.carried ? mapping.ToUnclamped(windowPoint) + held.carry : mapping.ToLogical(windowPoint);
}

void WindowPointers::Down(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input) {
    if (Find(pointerId)) return;
    Held held;
    held.id = pointerId;
    if (mapping.OnScreen(windowPoint)) {
        held.sent = true;
        held.position = mapping.ToLogical(windowPoint);
        input.PushPointerDown(pointerId, held.position);
    } else {
        held.carried = true;
        held.pressedAt = mapping.ToUnclamped(windowPoint);
        held.carry = mapping.ToLogical(windowPoint) - held.pressedAt;
    }
    held_.push_back(held);
}

void WindowPointers::Move(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input) {
    Held* held = Find(pointerId);
    if (!held) {
        input.PushPointerMove(pointerId, mapping.ToLogical(windowPoint));
        return;
    }
    if (!held->sent) {
        if (Distance(mapping.ToUnclamped(windowPoint), held->pressedAt) < kDragTravel) {
            // Until then the mouse hovers, as it did before the press.
            if (pointerId == kMousePointer) input.PushPointerMove(pointerId, mapping.ToLogical(windowPoint));
            return;
        }
        held->sent = true;
        input.PushPointerDown(pointerId, held->pressedAt + held->carry);
    }
    held->position = Place(*held, windowPoint, mapping);
    input.PushPointerMove(pointerId, held->position);
}

void WindowPointers::Up(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input) {
    Held* held = Find(pointerId);
    if (!held) return;
    // A press held back in a bar was a tap there: nothing went down, so nothing goes up.
    if (held->sent) input.PushPointerUp(pointerId, Place(*held, windowPoint, mapping));
    held_.erase(held_.begin() + (held - held_.data()));
}

void WindowPointers::ReleaseAll(Input& input) {
    for (const Held& held : held_) {
        if (held.sent) input.PushPointerUp(held.id, held.position);
    }
    held_.clear();
}

}  // namespace engine

#pragma once
/// The pointers that a window holds down, and what of their presses, moves and releases goes
/// to the game's input.
///
/// - A press on the screen goes at once. Its moves and its release, like a hovering mouse,
///   clamp onto the screen's edge when they stray into a letterbox bar.
/// - A press in a bar is held back until the pointer has travelled as far as starts a drag, so
///   that a tap in a bar presses nothing. Then it goes down on the nearest point of the
///   screen's edge, and the whole drag is carried by as much: every motion counts as it would
///   on the screen, also past the edge, so that a drag from a bar steers as one inside does.
/// - `ReleaseAll` lets go of whatever went down, where it was last seen.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Input;
class ScreenMapping;

class WindowPointers {
public:
    void Down(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input);
    void Move(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input);
    void Up(int pointerId, Vec2 windowPoint, const ScreenMapping& mapping, Input& input);
    void ReleaseAll(Input& input);

    /// Whether the pointer is down in this window, its press sent or held back.
    bool Holds(int pointerId) const;

private:
    struct Held {
        int id = 0;
        // Added to the unclamped logical point of a press made in a bar; none for others.
        bool carried = false;
        Vec2 carry;
        // Where a press held back went down, unclamped.
        Vec2 pressedAt;
        bool sent = false;
        // The last position sent.
        Vec2 position;
    };

    Held* Find(int pointerId);
    Vec2 Place(const Held& held, Vec2 windowPoint, const ScreenMapping& mapping) const;

    std::vector<Held> held_;
};

}  // namespace engine

#pragma once
/// Whether the screen may dim and sleep while the game runs.
///
/// The game asks here, with or without a window; the frame loop hands the wish to the window.
/// Sleep is prevented until the game allows it, as a game in play should keep the screen on.
#include "engine/scene/world.h"

namespace engine {

class ScreenSleep final : public Service {
public:
    void SetAllowed(bool allowed) { allowed_ = allowed; }
    bool Allowed() const { return allowed_; }

private:
    bool allowed_ = false;
};

}  // namespace engine

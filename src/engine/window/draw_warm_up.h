#pragma once
/// A wish that the next frame be drawn once unseen before it is shown.
///
/// A scene's first frame is its slowest: the driver compiles the programs it meets for the
/// first time, textures and meshes upload, and the still scenery is drawn into its cache. The
/// game asks here when it has put a new scene in place behind a loading panel; the frame loop
/// then has the frame drawn once unseen (`FrameDrawer::WarmUp`) while the last frame shown
/// stays on screen, and does not owe steps for that time, so that the first frame shown is an
/// ordinary one and the steps after it do not catch up in a burst.
#include "engine/scene/world.h"

namespace engine {

class DrawWarmUp final : public Service {
public:
    void Request() { requested_ = true; }
    bool Requested() const { return requested_; }
    /// Whether a warm-up was asked for since the last call; clears the wish.
    bool Take() {
        const bool asked = requested_;
        requested_ = false;
        return asked;
    }

private:
    bool requested_ = false;
};

}  // namespace engine

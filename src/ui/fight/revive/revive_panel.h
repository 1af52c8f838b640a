#pragma once
/// The revive offer shown one second after the hero's death while the run still allows a
/// revive: a ten-second countdown with a guided free first revive, a free revive from the
/// stock, a revive for a rewarded video or one for 30 diamonds. Letting it run out declines,
/// and opens the mode's end screen.
#include "ui/framework/base_mono.h"

namespace game {

class RevivePanel : public BaseMono {
public:
    /// Starts the offer (mode state `MissionPause`).
    void OnOpen();
    /// Declines: hides the panel and opens the mode's end screen.
    void OnClose();
};

}  // namespace game

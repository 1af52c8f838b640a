#pragma once
/// What the movie step asks of the recording window of the developer tools, which lies above
/// the fight: the window connects itself when it starts. While none is connected the movie
/// step places nothing.
#include <string>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

class MovieWindow {
public:
    virtual ~MovieWindow() = default;
    /// The editing panel is open; clicks on the grid then belong to the panel.
    virtual bool PanelShown() const = 0;
    /// The monster id that target-id markers take.
    virtual int MonsterId() const = 0;
    /// The pooled object (kind `Ads`) placed as an obstacle; empty for none.
    virtual const std::string& ObstacleName() const = 0;
};

class MovieLinks : public engine::Service {
public:
    static MovieLinks& Current() { return engine::World::Current().Get<MovieLinks>(); }

    UpwardLink<MovieWindow> window;
};

}  // namespace game

#pragma once
/// An interface graphic that takes pointer hits inside its rectangle and draws nothing: it adds
/// no geometry, so it costs its canvas no vertices. The talent roulette's input block uses it.
#include "engine/ui/graphic.h"

namespace game {

class NoDrawingRayCast final : public engine::Graphic {
protected:
    void Populate(engine::UiPaint& /*paint*/, const engine::Rect& /*rect*/) const override {}
};

}  // namespace game

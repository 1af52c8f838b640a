#pragma once
/// Holds the game's time scale at a value of its own while enabled; the scene or an
/// animation sets `TimeScale`.
#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace game {

class TimeScaleAnim : public engine::Component {
public:
    float TimeScale = 1;

    void Fields(engine::FieldVisitor& v) override { v("TimeScale", TimeScale); }

protected:
    void Update() override;
};

}  // namespace game

#pragma once
/// The floating-label pulse of an object (a model's hit pulse, a floating number): `Show`
/// restarts its animation, a quick swell and settle of the object's scale on game time, and
/// calls `done`, when given, at its end.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace game {

class HudText : public engine::Component {
public:
    /// Seconds the pulse takes.
    static constexpr float kDuration = 0.2f;
    /// Largest scale of the pulse, relative to the object's own.
    static constexpr float kSwell = 1.2f;

    void Show(Callback<> done);
    bool Playing() const { return _playing; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 _baseScale = engine::Vec3::One();
    float _time = 0.0f;
    bool _playing = false;
    Callback<> _done;
};

}  // namespace game

#include "fight/model/hud_text.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {

void HudText::Awake() { _baseScale = Transform().LocalScale(); }

void HudText::Show(Callback<> done) {
    if (_playing) Transform().SetLocalScale(_baseScale);
    _baseScale = Transform().LocalScale();
    _time = 0.0f;
    _playing = true;
    _done = std::move(done);
}

void HudText::Update() {
    if (!_playing) return;
    _time += engine::World::Current().Time().deltaTime;
    const float t = _time / kDuration;
    if (t >= 1.0f) {
        Transform().SetLocalScale(_baseScale);
        _playing = false;
        Callback<> done = std::move(_done);
        _done = {};
        if (done) done();
        return;
    }
    // Up to the swell at the middle, back down at the end.
    const float swell = 1.0f + (kSwell - 1.0f) * (1.0f - std::abs(2.0f * t - 1.0f));
    Transform().SetLocalScale(_baseScale * swell);
}

}  // namespace game

#pragma once
/// Fades the movement stick's ring while the hero stands under it. The stick rests in the lower
/// corner of the screen, over the arena's lower edge; a hero who walks there would otherwise be
/// hidden by the ring and its knob. Sits on the stick's background, which it fades as a group.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class StickRestFade final : public engine::Component {
public:
    /// The ring's opacity over the hero, and how fast it goes there and back (per second).
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadePerSecond = 6.0f;
    /// The hero counts from its feet to this height over them, in units.
    static constexpr float kHeroHeight = 2.2f;

    void Awake() override;
    void LateUpdate() override;

    /// Whether the hero's figure lies on the ring's rectangle this frame.
    bool HeroUnder() const { return _heroUnder; }

private:
    bool HeroOnRing(const engine::RectTransform& ring) const;

    engine::CanvasGroup* _group = nullptr;
    bool _heroUnder = false;
};

}  // namespace game

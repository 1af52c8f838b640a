#pragma once
/// Fades an interface object while the hero stands under it, so that the hero shows through:
/// the movement stick's ring where it rests in the lower corner, over the arena's lower edge,
/// the tutorial's tips and the combined-passive notice where no place of theirs stands clear of
/// it, the tutorial's hand as it glides over the hero, and the top band of the head-up display,
/// under which the hero's overhead bar rises at the arena's top edge; and a floating hit number
/// whose float meets the hero's health number, so that their digits never mix. It fades its
/// object as a group and comes back once the hero walks on. Shown again (taken anew from a pool,
/// a window opened), it starts at once at the opacity of where it stands.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class FadeOverHero final : public engine::Component {
public:
    /// The object's opacity over the hero, and how fast it goes there and back (per second).
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadePerSecond = 6.0f;

    /// The child (a path below the object) whose rectangle the hero must be under; empty for
    /// the object's own.
    std::string area;
    /// Whether the hero's overhead bar counts as part of the hero: an object that the bar
    /// reaches fades too, though the figure under the bar stands clear of it.
    bool withBar = false;
    /// Whether only the hero's health counts, as its bar draws it (`hero_on_screen::HealthOn`):
    /// a floating number fades where its digits would mix with the hero's, and nowhere else.
    bool healthOnly = false;

    void Fields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override { _placed = false; }
    void LateUpdate() override;

    /// Whether the hero's figure (or, with `withBar`, its bar; with `healthOnly`, its health alone)
    /// lies on the rectangle this frame.
    bool HeroUnder() const { return _heroUnder; }

private:
    engine::CanvasGroup* _group = nullptr;
    bool _heroUnder = false;
    /// Whether the opacity has been set since the object was last shown.
    bool _placed = false;
};

}  // namespace game

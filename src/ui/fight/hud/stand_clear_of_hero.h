#pragma once
/// Moves a notice that stands over the arena (the tutorial's tips, the combined-passive notice)
/// between the places its layout gives it, so that it hides neither the hero, bar and all, nor
/// what it tells of. It keeps its place while that place is clear; once the hero or a marked
/// thing comes under it, it goes to the first place that hides none of them, or, with none
/// clear, to the one that hides the fewest. Where it must stay over the hero, `FadeOverHero`
/// lets the hero show through.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class StandClearOfHero final : public engine::Component {
public:
    /// A thing on the arena that the notice must not hide: its feet (world) and its height.
    struct Mark {
        engine::Vec3 feet;
        float height = 0.0f;
    };

    /// The child (a path below the object) whose rectangle must stay clear; empty for the
    /// object's own.
    std::string area;
    /// The anchored positions of the object that it may stand at, the one it prefers first.
    std::vector<engine::Vec2> places;
    /// Whether the hero's overhead bar counts as part of the hero.
    bool withBar = false;
    /// What the notice tells of, set by its owner for as long as it tells of it.
    std::vector<Mark> marks;

    void Fields(engine::FieldVisitor& visitor) override;
    void OnEnable() override;
    void LateUpdate() override;

    /// Lays the interface out and chooses the place now, from the first: called by an owner that
    /// shows the notice after the late updates of its frame.
    void Place();
    /// The index in `places` of the place it stands at.
    size_t PlaceIndex() const { return _place; }

private:
    /// How many of the hero and the marks the area would hide at place `index`.
    int HiddenAt(const engine::RectTransform& moved, const engine::RectTransform& shown, size_t index) const;
    /// Goes to the place that hides the fewest; a tie keeps the place it stands at, unless
    /// `fromFirst`, when the earlier place wins.
    void Settle(bool fromFirst);

    size_t _place = 0;
    /// Set when it shows, until its place has been chosen afresh.
    bool _justShown = false;
};

}  // namespace game

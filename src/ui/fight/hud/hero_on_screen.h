#pragma once
/// Whether the hero, or another thing that stands on the arena, lies on a rectangle of the
/// interface: the one test by which a notice fades over the hero or moves away from it.
#include <string>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game::hero_on_screen {

/// The hero counts from its feet to this height over them, in units.
inline constexpr float kHeroHeight = 2.2f;

/// Whether a thing whose feet stand at `feet` (world), `height` units tall, shows on `shown`
/// (a rectangle of the screen): its feet, its middle or its top lies in it. False while there
/// is no main camera.
bool StandsOn(engine::Vec3 feet, float height, const engine::Rect& shown);

/// Whether the living local hero's figure, or with `withBar` also its overhead bar, lies on
/// `shown`. False with no hero or a dead one.
bool HeroOn(const engine::Rect& shown, bool withBar);

/// Whether the living local hero's health, as its overhead bar draws it (the number and the bar
/// under it, not the room the bar keeps over the hero's plume), meets `shown`. False with no hero,
/// a dead one or no bar shown.
bool HealthOn(const engine::Rect& shown);

/// The rectangle of the child at `path` below `node` (`node`'s own for an empty path); null when
/// there is no such child or it has no rectangle.
const engine::RectTransform* AreaRect(engine::Transform& node, const std::string& path);

}  // namespace game::hero_on_screen

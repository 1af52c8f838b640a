#pragma once
/// What a play script reads of the interface: where a node is on screen, what a press there
/// would hit, what text it shows, and the visible tree.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace lab {

/// The centre of the node's rectangle in logical screen pixels; none when it has no rectangle.
std::optional<engine::Vec2> ScreenCentre(const engine::GameObject& node);
/// What the interface's hit test finds at a screen point, or null.
engine::GameObject* HitAt(engine::World& world, engine::Vec2 point);
/// The text of the node's label (or, failing that, of the first label below it) as drawn,
/// without markup; none when it shows no text.
std::optional<std::string> ShownText(const engine::GameObject& node);
/// Calls `visit` for every active object of the loaded scenes, parents before their children; the
/// objects kept across scenes are not visited.
void VisitActive(engine::World& world, const std::function<void(engine::GameObject&)>& visit);
/// Every active object, indented by depth, with its label's text; one line each.
std::string VisibleTree(engine::World& world);

}  // namespace lab

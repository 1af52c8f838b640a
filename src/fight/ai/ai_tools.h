#pragma once
/// What the AI asks of the fight around it: game time, the hero, the screen, the probes.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class GridGraph;
class NavMesh;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

namespace ai_tools {

/// Layers 10, 13 and 16.
inline constexpr uint32_t kWallProbeMask = 74752;
/// Layers 10, 13, 15 and 16.
inline constexpr uint32_t kBounceMask = 107520;
/// Layers 10 and 16.
inline constexpr uint32_t kWanderMask = 66560;

float Now();
float Delta();
/// The hero of the running fight, or null.
CharacterBaseCtrl* Hero();
/// Whether the main camera puts the point inside the screen.
bool IsOnScreen(engine::Vec3 position);
/// The point on the screen, or false without a camera.
bool ToScreen(engine::Vec3 position, engine::Vec3& screen);
/// Whether the level's grid node nearest the point is walkable (false without a grid).
bool IsWalkable(engine::Vec3 position);
bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float length, uint32_t mask);
bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float length, uint32_t mask, engine::Vec3& point,
             engine::Vec3& normal);
/// The level's navigation mesh when it has at least one vertex, else null.
const engine::NavMesh* NavMeshOrNull();
/// Yaw-only facing of a direction (y dropped).
engine::Quat YawLook(engine::Vec3 dir);

}  // namespace ai_tools
}  // namespace game

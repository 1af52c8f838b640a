/*
 * Lays out child points along the local x axis from a world-space spacing, and lists the spacing
 * and the points for the field visitor.
 */
#include "fight/mode/spawn_point_config.h"

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game {

void SpawnPointConfig::Fields(engine::FieldVisitor& v) {
    v("IntervalX", IntervalX)("SpawnPoints", SpawnPoints);
}

std::vector<engine::Ref<engine::Transform>> SpawnPointConfig::GetSpawnPoints() {
    float scale = 1;
    // The scales up the parent chain turn world units into local ones: `IntervalX` 3 under a total
    // scale of 30 gives a step of 0.1, so points run from -0.4 to 0.4.
    for (const engine::Transform* t = &Transform(); t; t = t->Parent()) scale *= t->LocalScale().x;
    const float step = scale != 0 ? IntervalX / scale : IntervalX;
    for (engine::Transform* child : std::vector(Transform().Children())) engine::Destroy(child->GameObject());
    SpawnPoints.clear();
    // At least one point is made, even when the step is too wide. A step of zero or less stops
    // there, because `x` would never reach the end.
    for (float x = step - 0.5f; SpawnPoints.empty() || x <= 0.5f - step; x += step) {
        engine::Ref<engine::GameObject> point = engine::GameObject::Create("SpawnPoint", &Transform());
        point->Transform().SetLocalPosition({x, 0, 0});
        SpawnPoints.emplace_back(&point->Transform());
        if (step <= 0) break;
    }
    return SpawnPoints;
}

}  // namespace game

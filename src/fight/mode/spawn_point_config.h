#pragma once
/// Spawn points that a level offers to its steps: on the layer-10 colliders of the level (the
/// ones within 18 units of the start point count) and on the fight camera's bottom marker
/// (always counted).
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class SpawnPointConfig : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    /// A layout tool for level authors: replaces the children by points named "SpawnPoint"
    /// along the local x axis, `IntervalX` world units apart, and makes them `SpawnPoints`.
    std::vector<engine::Ref<engine::Transform>> GetSpawnPoints();

    /// Spacing of generated points, in world units.
    float IntervalX = 3;
    std::vector<engine::Ref<engine::Transform>> SpawnPoints;
};

}  // namespace game

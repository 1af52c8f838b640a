#pragma once
/// Keeps its object where another object stands on the ground plane (x and z; its own height
/// stays), the other found by name among the loaded scenes. What it carries moves along. Once it
/// has moved, the bodies on the shoved layers that its solid colliders overlap (solid or
/// triggers, as walkers that only steer are) are put out past the walls' leading faces, in the
/// direction of its last move, so that nobody stays inside a wall that came over them. Without
/// the named object it stays put. The still scenery that it carries is cached as its own.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scenery_carrier.h"

namespace engine {

class GroundFollower final : public Component, public SceneryCarrier {
public:
    /// The name (or path from a root) of the object followed.
    std::string target;
    /// The layers whose bodies the carried walls shove.
    std::vector<int> shoveLayers;

    void Fields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    /// Puts the bodies that the carried solid colliders overlap out past their faces along the
    /// unit direction `along`.
    void Shove(Vec3 along);

    Ref<engine::Transform> followed_;
    /// The direction of the last move; zero before the first.
    Vec3 along_;
};

}  // namespace engine

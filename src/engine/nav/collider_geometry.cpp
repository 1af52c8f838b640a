/*
 * Gathers the colliders of the loaded scenes and the kept scene into one list, then sorts the
 * enabled, solid ones by layer into one ground box and a list of obstacle boxes. The output is
 * reset first, so nothing from an earlier run survives. The ground mask is tested before the
 * obstacle mask, so a collider whose layer is in both adds to the floor and does not block.
 */
#include "engine/nav/collider_geometry.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

void CollectFrom(const Scene& scene, std::vector<Collider*>& out) {
    for (const auto& root : scene.Roots()) {
        if (root && root->IsAlive()) root->GetComponentsInChildren<Collider>(out);
    }
}

// A mirrored object has a negative scale, so the extents are made positive: size 2 at scale -3
// gives -6, then 6, then a half-extent of 3.
NavBox BoxOf(const BoxCollider& box) {
    const engine::Transform& t = box.Transform();
    return {t.TransformPoint(box.Center()), Abs(Scale(box.Size(), t.LossyScale())) * 0.5f, t.Rotation()};
}

}  // namespace

bool CollectColliderGeometry(World& world, const ColliderGeometryOptions& options, NavGeometry& geometry) {
    std::vector<Collider*> colliders;
    SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) CollectFrom(scenes.SceneAt(i), colliders);
    CollectFrom(scenes.KeptScene(), colliders);

    geometry = {};
    bool hasGround = false;
    for (Collider* collider : colliders) {
        if (!collider->Enabled() || collider->IsTrigger()) continue;
        const int layer = collider->GameObject().Layer();
        if (MaskHasLayer(options.groundLayers, layer)) {
            const Bounds bounds = collider->GetBounds();
            // The first bounds replace the default box instead of growing it, so its initial value
            // never becomes part of the floor.
            if (hasGround) {
                geometry.ground.Encapsulate(bounds.Min());
                geometry.ground.Encapsulate(bounds.Max());
            } else {
                geometry.ground = bounds;
                hasGround = true;
            }
        } else if (MaskHasLayer(options.obstacleLayers, layer)) {
            if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
                geometry.obstacles.push_back(BoxOf(*box));
            } else {
                const Bounds bounds = collider->GetBounds();
                geometry.obstacles.push_back({bounds.center, bounds.extents, Quat::Identity()});
            }
        }
    }
    if (!hasGround) {
        log::Error("navigation: the loaded scenes have no ground collider to bake a floor from");
        return false;
    }
    return true;
}

Navigation::GeometrySource ColliderGeometrySource(World& world, ColliderGeometryOptions options) {
    // The world is captured by reference and must outlive the source; the options are copied.
    return Navigation::GeometrySource::From([&world, options](NavGeometry& geometry) {
        return CollectColliderGeometry(world, options, geometry);
    });
}

}  // namespace engine

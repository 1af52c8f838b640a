#pragma once
/// Exact geometry of a shape once its transform has placed and scaled it: world bounds, the
/// closest point and the inside test. Shared by the physics world and its colliders.
///
/// Scale follows the usual rules of a collider: a box scales per axis; a sphere's radius by the
/// largest axis; a capsule's height by its own axis and its radius by the larger of the other two.
/// Sizes are taken as absolute values and never drop below `kMinShapeExtent`, so a zero scale
/// axis leaves a thin volume that still touches what it crosses.
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

inline constexpr float kMinShapeExtent = 1e-4f;

struct PlacedShape {
    ShapeType type = ShapeType::Box;
    /// World centre of the volume (for a mesh, the object's position).
    Vec3 center;
    Quat rotation;
    /// Box half size along its own axes.
    Vec3 halfExtents;
    /// Sphere and capsule radius.
    float radius = 0;
    /// Capsule: half the distance between the centres of its two caps (0 for a sphere-like one).
    float halfSegment = 0;
    CapsuleAxis axis = CapsuleAxis::Y;
    /// Mesh: the transform's scale, applied to its vertices.
    Vec3 scale = Vec3::One();
    const CollisionMesh* mesh = nullptr;
};

PlacedShape PlaceShape(const Shape& shape, const Pose& pose);

/// The axis-aligned box around the placed volume.
Bounds ShapeBounds(const PlacedShape& shape);
/// The point of the volume nearest to `point`: the point itself when inside. A mesh has no
/// inside: the nearest point of its surface.
Vec3 ShapeClosestPoint(const PlacedShape& shape, Vec3 point);
/// Inside or on the surface. Always false for a mesh.
bool ShapeContains(const PlacedShape& shape, Vec3 point);
/// Where a ray from `origin` along the unit `direction` first enters the volume, within
/// `maxDistance`. Rays starting inside see nothing. Not for meshes (always false).
bool ShapeRaycast(const PlacedShape& shape, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                  Vec3& normal);
/// Spheres and capsules are a segment (a point for a sphere) and a radius.
inline bool IsRoundShape(ShapeType type) { return type == ShapeType::Sphere || type == ShapeType::Capsule; }
/// Whether two round volumes overlap or touch, from the distance of their segments.
bool RoundShapesTouch(const PlacedShape& a, const PlacedShape& b);
/// The two cap centres of a capsule (equal for a sphere), in world space.
void CapsuleSegment(const PlacedShape& shape, Vec3& a, Vec3& b);

}  // namespace engine

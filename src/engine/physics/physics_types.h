#pragma once
/// Plain values shared by the physics world, its colliders and its queries.
///
/// Units are world units; angles are degrees. Layers are 0..31 and a layer mask has bit n set for
/// layer n.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class PhysicsBody;

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }
constexpr bool MaskHasLayer(uint32_t mask, int layer) { return (mask >> static_cast<unsigned>(layer)) & 1u; }

enum class ShapeType { Box, Sphere, Capsule, Mesh };

/// Axis of a capsule, as authored: 0 x, 1 y, 2 z.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

/// Triangles for static walls and ground, in the collider's local space. Shared between
/// colliders; never changed once built. Both faces of a triangle collide.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    /// Three vertex indices per triangle.
    std::vector<int32_t> indices;
};

/// The geometry of a collider in its object's local space, before the transform's scale.
struct Shape {
    ShapeType type = ShapeType::Box;
    Vec3 center;
    /// Box: full size along each axis.
    Vec3 size = Vec3::One();
    /// Sphere and capsule radius.
    float radius = 0.5f;
    /// Capsule: full height, caps included. Below twice the radius it is a sphere.
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;
    std::shared_ptr<const CollisionMesh> mesh;

    static Shape Box(Vec3 center, Vec3 size) {
        Shape s;
        s.type = ShapeType::Box, s.center = center, s.size = size;
        return s;
    }
    static Shape Sphere(Vec3 center, float radius) {
        Shape s;
        s.type = ShapeType::Sphere, s.center = center, s.radius = radius;
        return s;
    }
    static Shape Capsule(Vec3 center, float radius, float height, CapsuleAxis direction = CapsuleAxis::Y) {
        Shape s;
        s.type = ShapeType::Capsule, s.center = center, s.radius = radius, s.height = height;
        s.direction = direction;
        return s;
    }
    static Shape Mesh(std::shared_ptr<const CollisionMesh> mesh) {
        Shape s;
        s.type = ShapeType::Mesh, s.mesh = std::move(mesh);
        return s;
    }
};

/// Where a body sits: its transform's world position, rotation and (lossy) scale. Any scale
/// axis may be negative or zero.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
};

/// One hit of a ray or a cast.
struct RaycastHit {
    /// World point of the hit; for a cast that starts overlapping (distance 0), the cast's origin.
    Vec3 point;
    /// Surface normal at the hit, unit length; for a start overlap, the reverse of the direction.
    Vec3 normal;
    /// Along the ray from its origin; 0 for a cast that starts overlapping.
    float distance = 0;
    /// The collider hit, or null for a body that has none.
    engine::Collider* collider = nullptr;
    PhysicsBody* body = nullptr;
};

/// What a character controller touched during its last move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

enum class ContactKind : uint8_t { Enter, Stay, Exit };

}  // namespace engine

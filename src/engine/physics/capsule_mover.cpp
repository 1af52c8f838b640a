#include "engine/physics/capsule_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Gap kept between the capsule and what it touches, so that the next sweep starts free.
constexpr float kSkinWidth = 0.01f;
// Slides along surfaces per phase before the rest of the motion is dropped.
constexpr int kMaxSlides = 4;
constexpr float kMinMotion = 1e-6f;
// A contact normal this far up (or down) is ground (or ceiling); between, a side.
constexpr float kFlatNormalY = 1e-3f;

struct Mover {
    PhysicsWorld& world;
    SweepFilter filter;
    float radius = 0;
    float halfSegment = 0;
    float minWalkableNormalY = 0;
    CollisionFlags flags = CollisionFlags::None;

    static CollisionFlags Classify(Vec3 normal) {
        if (normal.y > kFlatNormalY) return CollisionFlags::Below;
        if (normal.y < -kFlatNormalY) return CollisionFlags::Above;
        return CollisionFlags::Sides;
    }

    // Sweeps once; moves to just short of the hit. Returns false when the way was free.
    bool Advance(Vec3& center, Vec3 motion, RaycastHit& hit, float& travelled) {
        const Vec3 up = Vec3::Up() * halfSegment;
        const float length = motion.Magnitude();
        if (!world.SweepCapsule(center - up, center + up, radius, motion, filter, hit)) {
            center += motion;
            travelled = length;
            return false;
        }
        travelled = std::max(0.0f, hit.distance - kSkinWidth);
        center += motion * (travelled / length);
        flags |= Classify(hit.normal);
        return true;
    }

    // Vertical motion: stops at the first contact. Returns the distance moved.
    float MoveStraight(Vec3& center, Vec3 motion) {
        if (motion.Magnitude() < kMinMotion) return 0;
        RaycastHit hit;
        float travelled = 0;
        Advance(center, motion, hit, travelled);
        return travelled;
    }

    // Horizontal motion: slides along walls, walks up slopes that are gentle enough.
    void MoveSliding(Vec3& center, Vec3 motion) {
        for (int slide = 0; slide < kMaxSlides && motion.Magnitude() >= kMinMotion; ++slide) {
            RaycastHit hit;
            float travelled = 0;
            const float length = motion.Magnitude();
            if (!Advance(center, motion, hit, travelled)) return;
            Vec3 rest = motion * (1.0f - travelled / length);
            Vec3 plane = hit.normal;
            if (plane.y < minWalkableNormalY) {
                // A wall (or a slope too steep): slide along it without climbing it.
                plane = Vec3{plane.x, 0, plane.z}.Normalized();
                if (plane == Vec3::Zero()) return;
            }
            rest = rest - plane * Dot(rest, plane);
            if (plane.y < minWalkableNormalY) rest.y = 0;
            motion = rest;
        }
    }
};

}  // namespace

CollisionFlags MoveCapsule(PhysicsWorld& world, const PhysicsBody* self, const CapsuleMoveSettings& settings,
                           Vec3& center, Vec3 delta) {
    world.SyncBodies();
    Mover mover{world,
                {self, settings.layer},
                std::max(settings.radius, kMinShapeExtent),
                std::max(0.0f, settings.height * 0.5f - settings.radius),
                std::cos(Clamp(settings.slopeLimit, 0.0f, 90.0f) * kDeg2Rad) - 1e-4f};

    const Vec3 horizontal{delta.x, 0, delta.z};
    const bool walking = horizontal.Magnitude() >= kMinMotion;
    const float rise = std::max(delta.y, 0.0f);
    const float fall = std::max(-delta.y, 0.0f);
    const float step = (walking && settings.grounded) ? std::max(settings.stepOffset, 0.0f) : 0.0f;

    // Up: the motion's own rise plus the step height, so that ledges up to it are walked onto.
    const float lifted = mover.MoveStraight(center, Vec3::Up() * (rise + step));
    // A ceiling met while only lifting for a step is not a head hit.
    if (rise <= 0) mover.flags = CollisionFlags::None;
    const float stepUsed = std::max(0.0f, lifted - rise);

    mover.MoveSliding(center, horizontal);
    // Down: undo the step lift and fall.
    mover.MoveStraight(center, Vec3::Down() * (stepUsed + fall));
    return mover.flags;
}

}  // namespace engine

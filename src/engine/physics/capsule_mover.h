#pragma once
/// The motion of a character: an upright capsule swept through the world, sliding along walls and
/// stepping up low ledges. Used by `CharacterController`; kept apart so that it works on a bare body.
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;
class PhysicsBody;

struct CapsuleMoveSettings {
    float radius = 0.5f;
    /// Full height, caps included.
    float height = 2.0f;
    /// Steepest slope, in degrees, that the character walks up; steeper ones are walls.
    float slopeLimit = 45.0f;
    /// Highest ledge the character steps onto while walking on the ground.
    float stepOffset = 0.3f;
    /// The character's layer, checked against the layer matrix.
    int layer = 0;
    /// Whether the last move ended on the ground: only then does the character step up.
    bool grounded = false;
};

/// Moves the capsule centred at `center` by `delta` and returns what it touched. The move is
/// swept, so a single move may cross any distance without tunnelling. The character's own body
/// (may be null) is never hit; triggers never block.
CollisionFlags MoveCapsule(PhysicsWorld& world, const PhysicsBody* self, const CapsuleMoveSettings& settings,
                           Vec3& center, Vec3 delta);

}  // namespace engine

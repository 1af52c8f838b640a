/*
 * Moves a leader and a chain of parts that trail behind it. GetPoint records the parts with their
 * offsets while they still hang in the hierarchy, and Start then detaches them, so that Update can
 * ease each one towards its recorded place. The leader follows the pointer while it is held and
 * otherwise circles `Follow`.
 */
#include "foundation/decor/follow_path_logic.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"

namespace game {

namespace {

// Where the leader sits under its orbit centre.
constexpr engine::Vec3 kOrbitOffset{-6.5f, 0, 5.2f};

}  // namespace

FollowItem::FollowItem(engine::Transform* trans_, engine::Transform* parent, engine::Vec3 offset,
                       engine::Quat rotation)
    : trans(trans_), Parent(parent), ParentOffset(offset), Rotation(rotation) {}

void FollowPathLogic::GetPoint(engine::Transform& parent) {
    for (engine::Transform* child : parent.Children()) {
        // A child whose name lacks the mark is skipped together with everything below it. Parts
        // are added before their own children, so the list runs from the root outwards.
        if (child->GameObject().Name().find("109") == std::string::npos) continue;
        List.emplace_back(child, &parent, child->LocalPosition(), child->Rotation());
        GetPoint(*child);
    }
}

void FollowPathLogic::Start() {
    // Detaching only after the collection keeps the recorded local positions relative to their
    // parents. From here on, only the stored `Parent` links hold the chain together.
    for (FollowItem& item : List)
        if (item.trans) item.trans->SetParent(nullptr);
}

void FollowPathLogic::Update() {
    engine::World& world = engine::World::Current();
    engine::Transform& self = Transform();
    const float dt = world.Time().deltaTime;
    const engine::Input& input = world.Get<engine::Input>();
    if (input.PointerHeld()) {
        // The leader leaves `Follow` so that the positions set below are not carried along by its
        // movement.
        self.SetParent(nullptr);
        const engine::Camera* camera = engine::Camera::Main();
        engine::RaycastHit hit;
        if (camera) {
            const engine::Ray ray =
                camera->ScreenPointToRay({input.PointerPosition().x, input.PointerPosition().y, 0});
            if (world.Get<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction, hit, kPointerRayLength,
                                                          kGroundMask)) {
                const engine::Vec3 goal{hit.point.x, kLeaderHeight, hit.point.z};
                // The turn is worked out before the move, since it needs the way from the old
                // position to the goal; an equal goal would give no direction.
                if (!(goal == self.Position()))
                    self.SetRotation(engine::Slerp(
                        self.Rotation(), engine::Quat::LookRotation(goal - self.Position()), kLeaderTurn));
                self.SetPosition(goal);
            }
        }
    } else if (Follow) {
        self.SetPosition(Follow->Position());
        self.SetParent(Follow.Get());
        self.SetLocalRotation(engine::Quat::Identity());
        // Held at a fixed local offset, the leader circles as `Follow` itself is rotated below.
        self.SetLocalPosition(kOrbitOffset);
        Follow->Rotate(engine::Vec3::Up() * (RotateAngle * dt));
    }
    const size_t half = List.size() / 2;
    for (size_t i = 0; i < List.size(); ++i) {
        FollowItem& item = List[i];
        if (!item.trans || !item.Parent) continue;
        // The later parts ease at half the rate and lag more. With 5 items `half` is 2, so indices
        // 3 and 4 are slow; with 4 items only index 3 is.
        const bool back = i > half;
        const float moveRate = back ? FollowLerp * 0.5f : FollowLerp;
        const float turnRate = back ? RotateLerp * 0.5f : RotateLerp;
        const engine::Vec3 goal = item.Parent->TransformPoint(item.ParentOffset);
        const engine::Vec3 current = item.trans->Position();
        // The rate applies per frame and is not scaled by the frame time. Capping it at 1 stops a
        // part from overshooting its goal.
        item.trans->SetPosition(current + (goal - current) * std::min(1.0f, moveRate));
        item.trans->SetRotation(engine::Slerp(item.trans->Rotation(), item.Parent->Rotation(), turnRate));
    }
}

}  // namespace game

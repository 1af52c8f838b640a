/*
 * Steers each entity towards a point above its target and moves it forward every frame. Awake
 * enters the entity in a list held by the world and OnDestroy takes it out; ApplyFlockRules walks
 * that list to find neighbours. Update sets the follow point first, because both the turning test
 * and the flock rules work from it. Without a live target the entity stands still.
 */
#include "foundation/decor/flock_entity.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/core/random_tool.h"

namespace game {

namespace {

// The world's list of live entities.
struct FlockList final : engine::Service {
    // The pointers do not own the entities; OnDestroy must remove each one before its memory goes.
    std::vector<FlockEntity*> entities;
};

}  // namespace

std::vector<FlockEntity*>& FlockEntity::objs() { return engine::World::Current().Get<FlockList>().entities; }

void FlockEntity::Fields(engine::FieldVisitor& v) {
    v("size", size)("offsetY", offsetY)("rotationX", rotationX)("moveSpeed", moveSpeed);
    v("rotationSpeed", rotationSpeed)("nearDistance", nearDistance)("target", target);
}

void FlockEntity::Set(engine::Transform* _target) {
    target = engine::Ref<engine::Transform>(_target);
    offsetY = engine::World::Current().Random().Range(0.5f, 1.0f);
}

void FlockEntity::SetOnly(engine::Transform* _target) { target = engine::Ref<engine::Transform>(_target); }

void FlockEntity::Awake() {
    objs().push_back(this);
    listed_ = true;
}

void FlockEntity::OnDestroy() {
    // An entity that never went through Awake is not in the list, so it leaves the world's service
    // alone.
    if (!listed_) return;
    auto& list = objs();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed_ = false;
}

void FlockEntity::Update() {
    if (!target) return;
    engine::Random& random = engine::World::Current().Random();
    const float dt = engine::World::Current().Time().deltaTime;
    engine::Transform& self = Transform();
    followPos = target->Position() + engine::Vec3::Up() * offsetY;
    // On about half of the frames the point is raised by up to `size`, so the goal jitters and the
    // paths do not settle.
    if (random.Range(0, 100) < 50) {
        const float lift = random.Range(0.0f, size);
        followPos += engine::Vec3::Up() * lift;
    }
    turning = engine::Distance(self.Position(), followPos) >= size;
    if (turning) {
        // The pitch applied here was drawn on the last frame inside the zone and stays fixed for
        // the whole way back. As turning needs a distance of at least `size`, a positive `size`
        // keeps this direction from being zero.
        const engine::Vec3 wanted =
            engine::Quat::AngleAxis(_temprotationX, engine::Vec3::Right()) * (followPos - self.Position());
        self.SetRotation(
            engine::Slerp(self.Rotation(), engine::Quat::LookRotation(wanted), rotationSpeed * dt));
    } else {
        _temprotationX = RandomTool::Range(0.0f, rotationX);
        if (random.Range(0, 5) == 0) ApplyFlockRules();
    }
    self.Translate(engine::Vec3::Forward() * (moveSpeed * dt));
}

void FlockEntity::ApplyFlockRules() {
    const engine::Vec3 position = Transform().Position();
    engine::Vec3 centre = followPos;
    engine::Vec3 away = followPos;
    float speedSum = 0.1f;
    int count = 0;
    for (FlockEntity* other : objs()) {
        if (other == this || !other->IsAlive()) continue;
        const engine::Vec3 theirs = other->Transform().Position();
        if (engine::Distance(theirs, position) > nearDistance) continue;
        centre += theirs;
        away += position - theirs;
        speedSum += other->moveSpeed;
        ++count;
    }
    if (count < 1) return;
    // The entity's own speed is not counted, and the sum starts at 0.1: two neighbours at 10 give
    // 20.1 / 2 = 10.05. With no neighbour the speed stays as it was.
    moveSpeed = speedSum / float(count);
    const engine::Vec3 direction = centre / float(count) + (followPos - position) + away - position;
    // A zero vector gives no direction to look in, so the rotation is kept; the new speed still
    // holds.
    if (direction == engine::Vec3::Zero()) return;
    const float dt = engine::World::Current().Time().deltaTime;
    Transform().SetRotation(
        engine::Slerp(Transform().Rotation(), engine::Quat::LookRotation(direction), rotationSpeed * dt));
}

}  // namespace game

// A contact step in a settled scene must not allocate: every list keeps its room from the
// steps before. Counts both the C++ heap and the collision library's own allocations.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "support/allocation_counter.h"

namespace {

struct IdleOwner final : engine::BodyOwner {
    long contacts = 0;
    bool IsLive() const override { return true; }
    void SyncPose(engine::PhysicsBody&) override {}
    void DeliverContact(engine::ContactKind, engine::PhysicsBody&, engine::PhysicsBody&) override {
        ++contacts;
    }
};

}  // namespace

namespace {

TEST(PhysicsAllocation, SettledContactStepAllocatesNothing) {
    btAlignedAllocSetCustom(&test::CountedMalloc, &test::CountedFree);
    std::vector<IdleOwner> owners(160);
    engine::PhysicsWorld world;
    std::vector<engine::PhysicsBody*> boxes;
    for (int i = 0; i < 60; ++i) {
        auto& capsule =
            world.CreateBody(engine::Shape::Capsule({0, 1, 0}, 0.5f, 2), {&owners[static_cast<size_t>(i)]});
        const int row = i / 10;
        capsule.SetPose(
            {{static_cast<float>(i % 10) * 2, 0, static_cast<float>(row) * 2}, {}, engine::Vec3::One()});
    }
    for (int i = 0; i < 100; ++i) {
        auto& box =
            world.CreateBody(engine::Shape::Box({}, {1, 1, 1}), {&owners[60 + static_cast<size_t>(i)]});
        box.SetTrigger(true);
        boxes.push_back(&box);
    }
    const auto moveBoxes = [&](int frame) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            const float t = static_cast<float>((frame + static_cast<int>(i)) % 40) * 0.5f;
            boxes[i]->SetPose({{t, 1, static_cast<float>(i % 6) * 2}, {}, engine::Vec3::One()});
        }
    };
    // Two full cycles of the motion let every list reach its size.
    for (int frame = 0; frame < 80; ++frame) {
        moveBoxes(frame);
        world.StepContacts();
    }
    {
        test::AllocationCounter settled;
        for (int frame = 0; frame < 40; ++frame) {
            moveBoxes(frame);
            world.StepContacts();
        }
        EXPECT_EQ(settled.Count(), 0);
    }
    // The counter does see the heap: creating a body allocates.
    test::AllocationCounter creating;
    world.CreateBody(engine::Shape::Sphere({}, 1), {});
    EXPECT_GT(creating.Count(), 0);
    long contacts = 0;
    for (const auto& owner : owners) contacts += owner.contacts;
    EXPECT_GT(contacts, 1000);
}

}  // namespace

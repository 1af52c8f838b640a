/*
 * Add creates a body together with a NamedOwner and links the two, and Step clears the shared log,
 * runs one contact step and returns a copy of the log. During that step the world calls
 * DeliverContact, which appends a Recorded to the log and then runs the owner's handler, if it has
 * one. Tests compare owners by name, so names should differ within a test.
 */
#pragma once
// A physics world with bare bodies whose owners record what they are told.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"

namespace test {

// One delivery to one side: self is the owner that was told, other the one it was told about. A
// pair that reports to both sides gives two records, which are not equal.
struct Recorded {
    engine::ContactKind kind;
    std::string self;
    std::string other;
    bool operator==(const Recorded&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Recorded& r) {
    // Indexed by the numeric value of the kind, so the names must stay in the order of the enum's
    // values.
    static const char* kinds[] = {"Enter", "Stay", "Exit"};
    return out << kinds[static_cast<int>(r.kind)] << " " << r.self << "<-" << r.other;
}

// Declared ahead because the owner points to the fixture. DeliverContact is defined below the
// fixture, as it needs the complete type.
class PhysicsFixture;

// Stands in for a collider: has a name, may end, and may act when it gets a contact.
struct NamedOwner final : engine::BodyOwner {
    PhysicsFixture* fixture = nullptr;
    std::string name;
    bool live = true;
    bool wants = true;
    // Called in the middle of a step, so it may create, destroy or switch bodies while the world
    // is still delivering.
    std::function<void(engine::ContactKind, engine::PhysicsBody& other)> onContact;

    bool IsLive() const override { return live; }
    bool WantsContacts() const override { return wants; }
    // Empty because the tests set the poses on the bodies themselves.
    void SyncPose(engine::PhysicsBody&) override {}
    void DeliverContact(engine::ContactKind kind, engine::PhysicsBody& self,
                        engine::PhysicsBody& other) override;
};

class PhysicsFixture : public ::testing::Test {
protected:
    engine::PhysicsBody& Add(const std::string& name, const engine::Shape& shape, engine::Vec3 position,
                             bool trigger = false, int layer = 0) {
        auto owner = std::make_unique<NamedOwner>();
        owner->fixture = this;
        owner->name = name;
        engine::BodyLinks links;
        // The body keeps a raw pointer. Moving the unique_ptr into owners, or growing that vector,
        // leaves the owner itself where it is.
        links.owner = owner.get();
        engine::PhysicsBody& body = world.CreateBody(shape, links);
        body.SetPose({position, engine::Quat::Identity(), engine::Vec3::One()});
        body.SetTrigger(trigger);
        body.SetLayer(layer);
        owners.push_back(std::move(owner));
        return body;
    }
    // The cast holds for bodies made by Add, whose owner is a NamedOwner.
    static NamedOwner& OwnerOf(engine::PhysicsBody& body) { return *static_cast<NamedOwner*>(body.Owner()); }
    static void MoveTo(engine::PhysicsBody& body, engine::Vec3 position) {
        engine::Pose pose = body.Pose();
        // Only the position changes; rotation and scale are kept.
        pose.position = position;
        body.SetPose(pose);
    }
    // One contact step; returns what the owners were told, in order.
    std::vector<Recorded> Step() {
        log.clear();
        world.StepContacts();
        return log;
    }

public:
    engine::PhysicsWorld world;
    // An owner stays here until the test ends, even after its body is destroyed.
    std::vector<std::unique_ptr<NamedOwner>> owners;
    std::vector<Recorded> log;
};

inline void NamedOwner::DeliverContact(engine::ContactKind kind, engine::PhysicsBody&,
                                       engine::PhysicsBody& other) {
    // Logged before the handler runs, so the event is kept and the other's name is read whatever
    // the handler then does to the bodies.
    fixture->log.push_back({kind, name, static_cast<NamedOwner*>(other.Owner())->name});
    if (onContact) onContact(kind, other);
}

inline engine::Shape UnitBox() { return engine::Shape::Box({}, engine::Vec3::One()); }
inline engine::Shape Ball(float radius = 0.5f) { return engine::Shape::Sphere({}, radius); }
// The capsule's centre is one unit above the body's position, so at y = 1 its side is half a unit
// from the axis.
inline engine::Shape Fighter() { return engine::Shape::Capsule({0, 1, 0}, 0.5f, 2.0f); }

}  // namespace test

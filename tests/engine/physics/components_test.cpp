// Collider components, the character controller and the ground follower in a running world:
// contacts reach the components of both objects, follow the object tree, and survive handlers
// that end objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/ground_follower.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Contacts as "listener@object:Kind:other", in the order they arrived.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

std::vector<std::string> TakeHeard() {
    std::vector<std::string> taken;
    taken.swap(Heard());
    return taken;
}

// Writes every trigger callback it gets; `act` lets a test do something from inside one.
class TriggerLog : public Component {
public:
    std::string label = "log";
    std::function<void(ContactKind, Collider&)> act;

protected:
    void OnTriggerEnter(Collider& other) override { Note(ContactKind::Enter, other); }
    void OnTriggerStay(Collider& other) override { Note(ContactKind::Stay, other); }
    void OnTriggerExit(Collider& other) override { Note(ContactKind::Exit, other); }

private:
    void Note(ContactKind kind, Collider& other) {
        static const char* kNames[] = {"Enter", "Stay", "Exit"};
        Heard().push_back(label + "@" + GameObject().Name() + ":" + kNames[static_cast<int>(kind)] + ":" +
                          other.GameObject().Name());
        if (act) act(kind, other);
    }
};

// Resizes its box every update, as a trail that grows along z.
class GrowingTrail : public Component {
public:
    float growthPerStep = 0.5f;

protected:
    void Update() override {
        auto* box = GetComponent<BoxCollider>();
        const Vec3 size = box->Size();
        box->SetSize({size.x, size.y, size.z + growthPerStep});
        box->SetCenter({0, 0, (size.z + growthPerStep) * 0.5f});
    }
};

// Trigger callbacks overridden in the ways a type can: the contact filter must see all of them.
class PublicHandler : public Component {
public:
    void OnTriggerStay(Collider&) override {}
};
class HandlerByInheritance : public TriggerLog {};
class NoHandler : public Component {
protected:
    void Update() override {}
};
static_assert(ContactHandlers::kNone<NoHandler>);
static_assert(ContactHandlers::kNone<BoxCollider>);
static_assert(!ContactHandlers::kNone<TriggerLog>, "a protected override");
static_assert(!ContactHandlers::kNone<PublicHandler>);
static_assert(!ContactHandlers::kNone<HandlerByInheritance>);

using Events = std::vector<std::string>;

bool Has(const Events& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

class ColliderComponents : public ::testing::Test {
protected:
    ColliderComponents() {
        RegisterPhysicsComponents();
        RegisterComponent<TriggerLog>("TriggerLog");
        Heard().clear();
    }
    ~ColliderComponents() override { Heard().clear(); }

    // The hero: a controller as tall as a fighter, standing at `at`, with a listener.
    GameObject& Hero(Vec3 at = {}) {
        GameObject& hero = *GameObject::Create("Hero");
        hero.Transform().SetPosition(at);
        auto& controller = hero.AddComponent<CharacterController>();
        controller.SetCenter({0, 1, 0});
        hero.AddComponent<TriggerLog>();
        return hero;
    }
    GameObject& Trigger(const std::string& name, Vec3 at, Vec3 size = Vec3::One()) {
        GameObject& object = *GameObject::Create(name);
        object.Transform().SetPosition(at);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(size);
        object.AddComponent<TriggerLog>();
        return object;
    }
    GameObject& Wall(Vec3 at, Vec3 size) {
        GameObject& wall = *GameObject::Create("Wall");
        wall.Transform().SetPosition(at);
        wall.AddComponent<BoxCollider>().SetSize(size);
        wall.AddComponent<TriggerLog>();
        return wall;
    }
    Events Step() {
        Heard().clear();
        world.Step();
        return TakeHeard();
    }

    World world;
};

}  // namespace

TEST_F(ColliderComponents, TriggerBoxEntersStaysAndExitsAControllerAndAWall) {
    GameObject& hero = Hero();
    // A second listener on the hero: every component of the object hears its contacts.
    hero.AddComponent<TriggerLog>().label = "second";
    Wall({4, 1, 0}, {1, 4, 10});
    GameObject& blade = Trigger("Blade", {-5, 1, 0});
    EXPECT_TRUE(Step().empty());

    blade.Transform().SetPosition({0.5f, 1, 0});
    EXPECT_EQ(Step(), (Events{"log@Hero:Enter:Blade", "second@Hero:Enter:Blade", "log@Blade:Enter:Hero"}));
    // Nothing moves, and the pair goes on reporting.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Step(), (Events{"log@Hero:Stay:Blade", "second@Hero:Stay:Blade", "log@Blade:Stay:Hero"}));
    }

    blade.Transform().SetPosition({3.8f, 1, 0});
    const Events atWall = Step();
    EXPECT_EQ(atWall, (Events{"log@Hero:Exit:Blade", "second@Hero:Exit:Blade", "log@Blade:Exit:Hero",
                              "log@Wall:Enter:Blade", "log@Blade:Enter:Wall"}));
    EXPECT_EQ(Step(), (Events{"log@Wall:Stay:Blade", "log@Blade:Stay:Wall"}));

    blade.Transform().SetPosition({10, 1, 0});
    EXPECT_EQ(Step(), (Events{"log@Wall:Exit:Blade", "log@Blade:Exit:Wall"}));
    EXPECT_TRUE(Step().empty());
}

TEST_F(ColliderComponents, SwitchingOnOverAnOverlapEntersAndSwitchingOffIsSilent) {
    const struct {
        const char* name;
        std::function<void(GameObject&, bool)> turn;
    } ways[] = {
        {"collider enabled", [](GameObject& o, bool on) { o.GetComponent<BoxCollider>()->SetEnabled(on); }},
        {"object active", [](GameObject& o, bool on) { o.SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        GameObject& hero = Hero();
        GameObject& fire = Trigger("Fire", {0, 1, 0});
        way.turn(fire, false);
        EXPECT_TRUE(Step().empty());

        way.turn(fire, true);
        EXPECT_EQ(Step(), (Events{"log@Hero:Enter:Fire", "log@Fire:Enter:Hero"}));
        EXPECT_EQ(Step(), (Events{"log@Hero:Stay:Fire", "log@Fire:Stay:Hero"}));

        way.turn(fire, false);
        EXPECT_TRUE(Step().empty()) << "no exit for a volume switched off";
        EXPECT_TRUE(Step().empty());
        // Off and on again within one step, as a pooled effect taken out again: a fresh enter.
        way.turn(fire, true);
        way.turn(fire, false);
        way.turn(fire, true);
        EXPECT_EQ(Step(), (Events{"log@Hero:Enter:Fire", "log@Fire:Enter:Hero"}));

        Destroy(hero);
        Destroy(fire);
        Step();
    }
}

TEST_F(ColliderComponents, VolumesThatNoOneHearsMakeNoContactUntilAHandlerComes) {
    auto silent = [](const std::string& name) -> GameObject& {
        GameObject& object = *GameObject::Create(name);
        object.AddComponent<SphereCollider>().SetIsTrigger(true);
        object.AddComponent<NoHandler>();
        return object;
    };
    GameObject& first = silent("First");
    silent("Second");
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    EXPECT_TRUE(Step().empty());
    EXPECT_TRUE(physics.Contacts().empty()) << "the pair is not looked for";

    // One side starts to listen: the overlap it is in enters, heard on that side.
    first.AddComponent<TriggerLog>();
    EXPECT_EQ(Step(), (Events{"log@First:Enter:Second"}));
    EXPECT_EQ(Step(), (Events{"log@First:Stay:Second"}));
    // A handler made by name counts as well.
    GameObject& third = silent("Third");
    third.AddComponent(CreateComponent("TriggerLog"));
    EXPECT_EQ(Step(), (Events{"log@First:Stay:Second", "log@First:Enter:Third", "log@Third:Enter:First",
                              "log@Third:Enter:Second"}));
}

TEST_F(ColliderComponents, HandlersMayEndEitherObjectMidDispatch) {
    const struct {
        const char* name;
        std::function<void(GameObject& self, GameObject& other)> act;
        bool heroLasts;
        bool bladeLasts;
        // Whether the hero still takes part in the contacts that follow in the same step.
        bool heroGoesOn;
    } cases[] = {
        {"destroys itself", [](GameObject& self, GameObject&) { Destroy(self); }, false, true, false},
        {"destroys the other", [](GameObject&, GameObject& other) { Destroy(other); }, true, false, true},
        {"destroys the other at once", [](GameObject&, GameObject& other) { DestroyImmediate(other); }, true,
         false, true},
        {"deactivates itself", [](GameObject& self, GameObject&) { self.SetActive(false); }, true, true,
         false},
        {"deactivates the other", [](GameObject&, GameObject& other) { other.SetActive(false); }, true, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& hero = Hero();
        // The hero's first listener acts; the one after it must then hear nothing more.
        hero.GetComponent<TriggerLog>()->act = [&, act = c.act](ContactKind kind, Collider& other) {
            if (kind == ContactKind::Enter && other.GameObject().Name() == "Blade")
                act(hero, other.GameObject());
        };
        hero.AddComponent<TriggerLog>().label = "after";
        Ref<GameObject> blade(Trigger("Blade", {0, 1, 0}));
        // A second volume over the hero (not touching the blade), whose contacts come later.
        Ref<GameObject> spark(Trigger("Spark", {0, 2.2f, 0}));
        Ref<GameObject> heroRef(hero);

        const Events first = Step();
        EXPECT_EQ(first.front(), "log@Hero:Enter:Blade");
        EXPECT_FALSE(Has(first, "after@Hero:Enter:Blade"));
        EXPECT_FALSE(Has(first, "log@Blade:Enter:Hero"));
        EXPECT_EQ(Has(first, "log@Spark:Enter:Hero"), c.heroGoesOn);
        EXPECT_EQ(Has(first, "after@Hero:Enter:Spark"), c.heroGoesOn);
        EXPECT_EQ(static_cast<bool>(heroRef), c.heroLasts);
        EXPECT_EQ(static_cast<bool>(blade), c.bladeLasts);

        const Events next = Step();
        for (const std::string& e : next) {
            EXPECT_EQ(e.find("Exit"), std::string::npos) << e << ": ended or switched off, so no exit";
        }
        if (!heroRef) {
            EXPECT_TRUE(next.empty());
        }

        for (const Ref<GameObject>& r : {heroRef, blade, spark}) Destroy(r);
        Step();
    }
}

TEST_F(ColliderComponents, AHandlerMaySpawnAVolumeThatEntersNextStep) {
    GameObject& hero = Hero();
    GameObject& blade = Trigger("Blade", {0, 1, 0});
    int spawned = 0;
    hero.GetComponent<TriggerLog>()->act = [&](ContactKind kind, Collider&) {
        if (kind != ContactKind::Enter || spawned++ > 0) return;
        Ref<GameObject> copy = Instantiate(blade);
        copy->SetName("Shard");
    };
    EXPECT_TRUE(Has(Step(), "log@Blade:Enter:Hero"));
    const Events next = Step();
    EXPECT_TRUE(Has(next, "log@Hero:Enter:Shard"));
    EXPECT_TRUE(Has(next, "log@Shard:Enter:Hero"));
    EXPECT_TRUE(Has(next, "log@Hero:Stay:Blade"));
}

TEST_F(ColliderComponents, VolumesFollowTheirTransform) {
    GameObject& hero = Hero();
    GameObject& holder = *GameObject::Create("Holder");
    holder.Transform().SetPosition({20, 0, 0});
    GameObject& blade = Trigger("Blade", {});
    blade.Transform().SetParent(&holder.Transform(), false);
    blade.Transform().SetLocalPosition({0, 1, 0});
    auto& box = *blade.GetComponent<BoxCollider>();
    EXPECT_TRUE(Step().empty());

    // The parent moves: the child's volume goes with it.
    holder.Transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Has(Step(), "log@Blade:Enter:Hero"));
    EXPECT_NEAR(box.GetBounds().center.x, 0.0f, 1e-5f);

    // An uneven scale stretches the volume along one axis only.
    holder.Transform().SetPosition({0, 0, 30});
    holder.Transform().SetLocalScale({1, 1, 80});
    EXPECT_TRUE(Has(Step(), "log@Blade:Stay:Hero")) << "the box now spans z 30 +- 40";
    const Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.Size().z, 80.0f, 1e-3f);
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-5f);

    // Turned a quarter about y, the long axis lies along x and misses the hero.
    holder.Transform().SetRotation(Quat::Euler(0, 90, 0));
    EXPECT_EQ(Step(), (Events{"log@Hero:Exit:Blade", "log@Blade:Exit:Hero"}));
    EXPECT_NEAR(box.GetBounds().Size().x, 80.0f, 1e-3f);

    // Taken out of its parent keeping its place, then teleported onto the hero.
    blade.Transform().SetParent(nullptr);
    EXPECT_NEAR(blade.Transform().LossyScale().z, 80.0f, 1e-3f);
    blade.Transform().SetLocalScale(Vec3::One());
    blade.Transform().SetPosition({0, 1, 0});
    EXPECT_TRUE(Has(Step(), "log@Blade:Enter:Hero"));
    (void)hero;
}

// Queries within one step, as fighters make them one after another: each sees the moves and
// layers set since the one before, of the body's own object or a parent's.
TEST_F(ColliderComponents, QueriesSeeEveryMoveAndLayerSetSinceTheLastQuery) {
    GameObject& holder = *GameObject::Create("Holder");
    GameObject& post = Wall({0, 0, 0}, Vec3::One());
    post.Transform().SetParent(&holder.Transform(), false);
    post.SetLayer(12);
    Wall({40, 0, 0}, Vec3::One()).SetLayer(12);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    const auto postAt = [&](Vec3 at, uint32_t mask) {
        for (Collider* found : physics.OverlapSphere(at, 0.5f, mask))
            if (&found->GameObject() == &post) return true;
        return false;
    };
    ASSERT_TRUE(postAt({0, 0, 0}, LayerBit(12)));

    post.Transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(postAt({0, 0, 0}, LayerBit(12))) << "moved itself";
    EXPECT_TRUE(postAt({5, 0, 0}, LayerBit(12)));

    holder.Transform().SetPosition({0, 0, 7});
    EXPECT_TRUE(postAt({5, 0, 7}, LayerBit(12))) << "moved by its parent";

    post.SetLayer(13);
    EXPECT_FALSE(postAt({5, 0, 7}, LayerBit(12))) << "its layer set";
    EXPECT_TRUE(postAt({5, 0, 7}, LayerBit(13)));

    holder.SetLayerRecursively(12);
    holder.Transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(postAt({5, 0, 0}, LayerBit(12))) << "its layer set with its parent's, and moved";
}

TEST_F(ColliderComponents, EveryVolumeKindTakesItsSizeFromItsFieldsAndScale) {
    // Each volume sits 3 units beside the hero on a parent scaled by 2, so that only the scaled
    // size (a half size or radius of 2 or more) reaches it.
    const struct {
        const char* name;
        std::function<Collider&(GameObject&, float)> add;
    } kinds[] = {
        {"box",
         [](GameObject& o, float half) -> Collider& {
             auto& box = o.AddComponent<BoxCollider>();
             box.SetSize({2 * half, 1, 1});
             return box;
         }},
        {"sphere",
         [](GameObject& o, float radius) -> Collider& {
             auto& sphere = o.AddComponent<SphereCollider>();
             sphere.SetRadius(radius);
             return sphere;
         }},
        {"capsule along x",
         [](GameObject& o, float half) -> Collider& {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetDirection(CapsuleAxis::X);
             capsule.SetRadius(0.25f);
             capsule.SetHeight(2 * half);
             return capsule;
         }},
    };
    Hero();
    GameObject& holder = *GameObject::Create("Holder");
    holder.Transform().SetPosition({3, 1, 0});
    holder.Transform().SetLocalScale({2, 2, 2});
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        GameObject& volume = *GameObject::Create("Volume", &holder.Transform());
        volume.AddComponent<TriggerLog>();
        Collider& collider = kind.add(volume, 0.9f);
        collider.SetIsTrigger(true);
        EXPECT_TRUE(Step().empty()) << "1.8 units reach short of the hero";
        Destroy(volume);
        Step();

        GameObject& bigger = *GameObject::Create("Volume", &holder.Transform());
        bigger.AddComponent<TriggerLog>();
        kind.add(bigger, 1.3f).SetIsTrigger(true);
        EXPECT_TRUE(Has(Step(), "log@Volume:Enter:Hero")) << "2.6 units reach it";
        Destroy(bigger);
        Step();
    }
}

TEST_F(ColliderComponents, ReadingAVolumeRightAfterAMoveSeesTheNewPlace) {
    GameObject& blade = Trigger("Blade", {});
    auto& box = *blade.GetComponent<BoxCollider>();
    Step();
    blade.Transform().SetPosition({5, 0, 0});
    EXPECT_NEAR(box.GetBounds().center.x, 5.0f, 1e-5f);
    EXPECT_EQ(box.ClosestPoint({10, 0, 0}), Vec3(5.5f, 0, 0));
}

TEST_F(ColliderComponents, ABoxResizedEveryFrameReachesWhatItGrowsOver) {
    Hero({0, 0, 10});
    GameObject& trail = Trigger("Trail", {0, 1, 0}, {1, 1, 0.5f});
    trail.AddComponent<GrowingTrail>();
    auto& box = *trail.GetComponent<BoxCollider>();
    int stepsToReach = 0;
    // The trail's far end passes z 9.5 (the hero's near side) after about 19 growths.
    for (int i = 1; i <= 40 && stepsToReach == 0; ++i) {
        if (Has(Step(), "log@Hero:Enter:Trail")) stepsToReach = i;
    }
    EXPECT_GE(stepsToReach, 19);
    EXPECT_LE(stepsToReach, 21);
    EXPECT_NEAR(box.GetBounds().Max().z, box.Size().z, 1e-4f);
}

TEST_F(ColliderComponents, ContactsComeOnlyInFixedSteps) {
    Hero();
    Trigger("Blade", {0, 1, 0});
    world.SetTimeScale(0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Step().empty()) << "paused: no fixed step, no contact";

    world.SetTimeScale(1);
    EXPECT_EQ(Step().size(), 2u);
    // At double speed two fixed steps pass in each step, and each reports the pair.
    world.SetTimeScale(2);
    EXPECT_EQ(Step(), (Events{"log@Hero:Stay:Blade", "log@Blade:Stay:Hero", "log@Hero:Stay:Blade",
                              "log@Blade:Stay:Hero"}));
}

TEST_F(ColliderComponents, AnInstantiatedColliderIsAWorkingCopy) {
    GameObject& hero = Hero();
    GameObject& original = Trigger("Blade", {-20, 1, 0}, {2, 1, 1});
    auto& box = *original.GetComponent<BoxCollider>();
    box.SetCenter({0.5f, 0, 0});
    original.SetLayer(12);
    Step();

    Ref<GameObject> copy = Instantiate(original, Vec3(-0.5f, 1, 0), Quat::Identity());
    auto* copied = copy->GetComponent<BoxCollider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsTrigger());
    EXPECT_EQ(copied->Size(), Vec3(2, 1, 1));
    EXPECT_EQ(copied->Center(), Vec3(0.5f, 0, 0));
    ASSERT_NE(copied->Body(), nullptr);
    EXPECT_NE(copied->Body(), box.Body()) << "a body of its own";
    EXPECT_EQ(copied->Body()->Layer(), 12);

    EXPECT_EQ(Step(), (Events{"log@Hero:Enter:Blade", "log@Blade:Enter:Hero"}));

    // The original ending leaves the copy working.
    Destroy(original);
    EXPECT_EQ(Step(), (Events{"log@Hero:Stay:Blade", "log@Blade:Stay:Hero"}));
    Destroy(*copy);
    EXPECT_TRUE(Step().empty());
    EXPECT_TRUE(Step().empty()) << "no exit for a destroyed volume";
    (void)hero;
}

TEST_F(ColliderComponents, ControllerSlidesAlongAWallOfCollidersAndTeleportsStick) {
    GameObject& ground = *GameObject::Create("Ground");
    ground.Transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    GameObject& wall = Wall({2, 1, 0}, {1, 4, 40});
    GameObject& hero = Hero();
    auto& controller = *hero.GetComponent<CharacterController>();
    controller.SetSlopeLimit(0);
    controller.SetStepOffset(1);
    // Walls made this step are in place for the first move.
    controller.Move({0, -0.1f, 0});
    EXPECT_TRUE(controller.IsGrounded());

    // Pushed diagonally into the wall: stopped in x at the wall's face, sliding on in z.
    controller.Move({5, 0, 5});
    const Vec3 slid = hero.Transform().Position();
    EXPECT_NEAR(slid.x, 1.0f, 0.02f);
    EXPECT_LE(slid.x, 1.0f);
    EXPECT_NEAR(slid.z, 5.0f, 0.05f);
    EXPECT_TRUE(HasFlag(controller.Flags(), CollisionFlags::Sides));

    // A teleport sticks: the next move starts from there, and triggers find the hero there.
    Trigger("Trap", {-10, 1, 0});
    hero.Transform().SetPosition({-10, 0, 0});
    controller.Move({0, 0, 0.25f});
    EXPECT_NEAR(hero.Transform().Position().x, -10.0f, 1e-4f);
    EXPECT_NEAR(hero.Transform().Position().z, 0.25f, 1e-4f);
    EXPECT_TRUE(Has(Step(), "log@Hero:Enter:Trap"));

    // Parked far above and dropped: one long move lands on the ground.
    hero.Transform().SetPosition({-10, 99999, 0});
    controller.Move({0, -100000, 0});
    EXPECT_NEAR(hero.Transform().Position().y, 0.0f, 0.02f);
    EXPECT_TRUE(controller.IsGrounded());
    (void)wall;
}

// A wall carried after a marker on the ground plane, as a field's edge follows the view: it
// stays put without its marker and keeps its own height. The hero and a walker (a trigger that
// only steers) on a shoved layer that it runs into, or that come down inside it, are put out past
// its face rather than left inside it; a walker on another layer is not, and nobody on the
// field's side moves when the wall backs away.
TEST_F(ColliderComponents, AGroundFollowerCarriesItsWallAndShovesWhatItMeets) {
    constexpr int kShoved = 3;
    GameObject& edge = *GameObject::Create("Edge");
    edge.Transform().SetPosition({0, 2, 0});
    auto& follower = edge.AddComponent<GroundFollower>();
    follower.target = "Marker";
    follower.shoveLayers = {kShoved};
    GameObject& wall = *GameObject::Create("Wall", &edge.Transform());
    wall.Transform().SetLocalPosition({-5, 0, 0});
    wall.AddComponent<BoxCollider>().SetSize({4, 4, 10});
    GameObject& hero = Hero({-2.4f, 0, 1});
    hero.SetLayer(kShoved);
    auto walker = [&](const char* name, int layer) -> GameObject& {
        GameObject& object = *GameObject::Create(name);
        object.SetLayer(layer);
        object.Transform().SetPosition({-2.4f, 0, -2});
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetIsTrigger(true);
        capsule.SetCenter({0, 1, 0});
        return object;
    };
    GameObject& shoved = walker("Shoved", kShoved);
    GameObject& passed = walker("Passed", kShoved + 1);
    Step();
    EXPECT_EQ(edge.Transform().Position(), (Vec3{0, 2, 0})) << "no marker yet";

    GameObject& marker = *GameObject::Create("Marker");
    for (int step = 0; step < 60; ++step) {
        marker.Transform().SetPosition({0.05f * float(step + 1), 0, 0});
        Step();
    }
    EXPECT_NEAR(edge.Transform().Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(edge.Transform().Position().y, 2.0f);
    // The wall's face is at x = 0; the hero and the walker (radius 0.5) stand clear of it.
    for (const GameObject* ahead : {&hero, &shoved}) {
        SCOPED_TRACE(ahead->Name());
        EXPECT_GE(ahead->Transform().Position().x, 0.5f - 0.06f);
    }
    EXPECT_NEAR(hero.Transform().Position().z, 1.0f, 1e-4f);
    EXPECT_EQ(passed.Transform().Position(), (Vec3{-2.4f, 0, -2}));

    // The wall stands: a walker that comes down deep inside it is still put out past its face.
    shoved.Transform().SetPosition({-3, 0, -2});
    Step();
    EXPECT_GE(shoved.Transform().Position().x, 0.5f - 0.06f);

    // The wall backs away and stands again: the hero it left, even one touching its face from
    // the field's side, stays where it stood.
    marker.Transform().SetPosition({-3, 0, 0});
    Step();
    EXPECT_NEAR(edge.Transform().Position().x, -3.0f, 1e-4f);
    hero.Transform().SetPosition({-5.55f, 0, 1});
    Step();
    EXPECT_EQ(hero.Transform().Position(), (Vec3{-5.55f, 0, 1}));
}

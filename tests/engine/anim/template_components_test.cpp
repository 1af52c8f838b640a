// Templates written as text create colliders and animators by their registered names, and the
// objects built from them collide and animate like ones made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// The trailing commas are part of the input: it parses only because the reader allows them.
// "DoorOpen" stands in this text once, and the last test depends on that when it swaps the first
// match for another name.
constexpr const char* kDoorTemplate = R"({
    "name": "Door",
    "layer": 13,
    "components": [
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [2, 3, 0.5]},
        {"type": "Animator", "controller": "DoorOpen", "speed": 2},
        {"type": "DoorWatcher"},
    ],
    "children": [{"name": "Leaf", "position": [0, 0, 0]}],
})";

// The leaf rises 3 units over the one-second clip; the clip's last moment says so.
constexpr const char* kDoorController = R"({
    "name": "DoorOpen",
    "clips": [{
        "name": "open",
        "length": 1,
        "curves": [{
            "bone": "Leaf",
            "channel": 1,  // position y
            "curve": {"keys": [
                {"time": 0, "value": 0, "inTangent": 3, "outTangent": 3},
                {"time": 1, "value": 3, "inTangent": 3, "outTangent": 3},
            ]},
        }],
        "events": [{"time": 1, "functionName": "Opened"}],
    }],
    "states": [{"name": "Open", "clip": "open"}],
})";

// One list for the whole process, so entries would carry over from test to test if the fixture did
// not clear it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Hears the door's clip events and what passes through it.
class DoorWatcher : public Component, public AnimationEventListener {
public:
    // The path starts at the object's own root, so every copy of the door logs plain
    // "Door:Opened". Entries from two doors can be counted but not told apart.
    void OnAnimationEvent(const AnimationEvent& event) override {
        Heard().push_back(Transform().Path() + ":" + event.functionName);
    }

protected:
    void OnTriggerEnter(Collider& other) override {
        Heard().push_back(Transform().Path() + ":enter " + other.GameObject().Name());
    }
};

// Registration has to come before a template is instantiated, since the text names its components
// only by string. The constructor runs anew for each test, so the same names get registered again
// within one process.
class TemplateComponents : public ::testing::Test {
protected:
    TemplateComponents() {
        RegisterPhysicsComponents();
        RegisterAnimationComponents();
        RegisterComponent<DoorWatcher>("DoorWatcher");
        Heard().clear();
        // Controllers come from text by name, as the game's loader would hand them over.
        AnimatorSystem::Of(world).SetControllerSource(
            [](std::string_view name) -> std::shared_ptr<const AnimatorController> {
                // A null result means the name is unknown. The last test relies on this to provoke
                // its error.
                if (name != "DoorOpen") return nullptr;
                auto controller = std::make_shared<AnimatorController>();
                // The third argument is the name that messages give for the text. A failed read
                // yields null, so a half-filled controller is never handed out.
                if (!ReadJson(kDoorController, *controller, "Animators/DoorOpen.json")) return nullptr;
                return controller;
            });
    }
    ~TemplateComponents() override { Heard().clear(); }

    // Passes the text straight to the template reader along with a resource path and a file name,
    // so no file has to exist on disk. The caller owns the result, unlike a template that comes
    // from Load.
    std::unique_ptr<Template> Read(const char* text) {
        return Template::ReadResource({"Templates/Door", "data/Templates/Door.json", text},
                                      world.Get<Resources>());
    }

    World world;
};

}  // namespace

// Goes both ways for each type: from the name to a new component, then from that component back to
// the name. A type registered under a wrong name fails the second half.
TEST_F(TemplateComponents, RegisteredNamesAreTheTypesNames) {
    const struct {
        const char* name;
    } names[] = {{"BoxCollider"},  {"SphereCollider"},      {"CapsuleCollider"},
                 {"MeshCollider"}, {"CharacterController"}, {"Animator"}};
    for (const auto& n : names) {
        std::shared_ptr<Component> made = CreateComponent(n.name);
        ASSERT_NE(made, nullptr) << n.name;
        EXPECT_EQ(ComponentTypeName(*made), n.name);
    }
}

// Two doors from one template stand 50 units apart, so a state shared by mistake between the
// copies would show. The box of the near one is 2 wide and reaches only from x = -1 to 1.
TEST_F(TemplateComponents, ATemplateWithAColliderAndAnAnimatorWorks) {
    const std::unique_ptr<Template> door = Read(kDoorTemplate);
    ASSERT_NE(door, nullptr);
    Ref<GameObject> near = door->Instantiate(Vec3(0, 0, 0), Quat::Identity());
    Ref<GameObject> far = door->Instantiate(Vec3(50, 0, 0), Quat::Identity());
    ASSERT_TRUE(near && far);

    auto* box = near->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), Vec3(2, 3, 0.5f));
    // Instantiate must already have made the physics body, as no step has run yet. Its layer, 13,
    // comes from the template's node and not from the collider entry.
    ASSERT_NE(box->Body(), nullptr);
    EXPECT_EQ(box->Body()->Layer(), 13);
    // The bounds are in world space: the object's y of 0 plus the collider's centre of 1.5. With a
    // height of 3 the box spans y from 0 to 3.
    EXPECT_NEAR(box->GetBounds().center.y, 1.5f, 1e-5f);

    auto* animator = near->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    // The animator is already in its state before the first step. The length is the clip's own, 1
    // second, and is not halved by the speed of 2.
    EXPECT_TRUE(animator->CurrentStateInfo().IsName("Open"));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().length, 1.0f);

    GameObject& hero = *GameObject::Create("Hero");
    hero.AddComponent<CharacterController>().SetCenter({0, 1, 0});

    // Half a second at speed 2 plays the whole clip.
    world.Run(30);
    // Both tangents equal the slope between the keys, (3 - 0) / (1 - 0) = 3, so the curve is a
    // straight line and ends at 3. A leaf still short of the clip's end would be visibly lower.
    EXPECT_NEAR(near->Transform().Find("Leaf")->LocalPosition().y, 3.0f, 1e-4f);
    EXPECT_NEAR(far->Transform().Find("Leaf")->LocalPosition().y, 3.0f, 1e-4f);
    // The hero enters only the near door, hence one "enter" but two "Opened". The order holds
    // because the overlap is found early in the run, while the event sits at clip time 1, the very
    // end.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Door:enter Hero", "Door:Opened", "Door:Opened"}));
}

TEST_F(TemplateComponents, AnUnknownControllerNameIsAnError) {
    const std::string text =
        std::string(kDoorTemplate).replace(std::string(kDoorTemplate).find("DoorOpen"), 8, "DoorShut");
    const std::unique_ptr<Template> door = Read(text.c_str());
    // Reading succeeds even with the wrong name: the controller is looked up later, when an object
    // is made. That is why the error guard is set up only after this point.
    ASSERT_NE(door, nullptr);
    test::ExpectError expected("Door: animator controller \"DoorShut\" does not exist");
    Ref<GameObject> made = door->Instantiate();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetComponent<Animator>()->Controller(), nullptr);
    world.Run(5);
    // The five steps must not repeat the message: a missing controller is reported once and not on
    // every update.
    EXPECT_EQ(expected.Count(), 1);
}

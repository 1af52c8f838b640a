// Motion and decoration components stepping in a world.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/decor/delay.h"
#include "foundation/decor/flock_entity.h"
#include "foundation/decor/follow_path_logic.h"
#include "foundation/decor/motion_helpers.h"
#include "foundation/decor/resource_manager.h"
#include "foundation/decor/swing_bone.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using namespace game;

namespace {

// Without a target the component must not touch the transform at all, so position and rotation are
// compared exactly after half a second.
TEST(FlockEntity, WithoutATargetDoesNothingAtAll) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto object = GameObject::Create("Blade");
    object->Transform().SetPosition({1, 2, 3});
    auto& flock = object->AddComponent<FlockEntity>();
    world.Run(30);
    EXPECT_EQ(object->Transform().Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(object->Transform().Rotation(), Quat::Identity());
    EXPECT_FALSE(flock.turning);
}

TEST(FlockEntity, FollowsItsTargetAndListsItselfWhileAlive) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto hero = GameObject::Create("Hero");
    auto blade = GameObject::Create("Blade");
    blade->Transform().SetPosition({10, 0, 0});
    auto& flock = blade->AddComponent<FlockEntity>();
    // Set stores the target and draws a random height offset between 0.5 and 1. The test checks
    // the range and not a value, so it does not depend on the seed.
    flock.Set(&hero->Transform());
    EXPECT_GE(flock.offsetY, 0.5f);
    EXPECT_LE(flock.offsetY, 1.0f);
    // The list is static, so entities from the worlds of earlier tests must have left it for this
    // count to be 1.
    ASSERT_EQ(FlockEntity::objs().size(), 1u);
    // The flight has random parts, so the test asks only that the blade is closer after two
    // seconds than the 10 units it started from.
    const float before = engine::Distance(blade->Transform().Position(), hero->Transform().Position());
    world.Run(120);
    EXPECT_LT(engine::Distance(blade->Transform().Position(), hero->Transform().Position()), before);

    engine::Destroy(*blade);
    world.Step();
    // An entity has to take itself off the static list when it dies. Otherwise the others would
    // keep reading a dead neighbour.
    EXPECT_TRUE(FlockEntity::objs().empty());
}

TEST(FlockEntity, FlockRulesTakeTheNeighboursMeanSpeedAndALoneEntityKeepsItsOwn) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto a = GameObject::Create("a");
    auto& lone = a->AddComponent<FlockEntity>();
    lone.moveSpeed = 7;
    // The rules are called directly and no step is run, so nothing else can change the speed
    // between the two checks.
    lone.ApplyFlockRules();
    EXPECT_EQ(lone.moveSpeed, 7) << "no neighbour within nearDistance";

    auto b = GameObject::Create("b");
    b->Transform().SetPosition({1, 0, 0});
    b->AddComponent<FlockEntity>().moveSpeed = 3;
    lone.ApplyFlockRules();
    // The sum starts at 0.1 and takes in the speed of each neighbour, here 3 from one entity at
    // distance 1. The entity's own 7 is not part of the mean.
    EXPECT_FLOAT_EQ(lone.moveSpeed, 3.1f) << "(0.1 + 3) / 1";
}

// Only the root is given a SwingBone. The components on Mid and Tip, and the links between the
// three, have to come from the chain itself during the first steps.
TEST(SwingBone, TheRootGivesTheChainItsBonesAndDrivesThemOnce) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto root = GameObject::Create("Hair");
    auto mid = GameObject::Create("Mid", &root->Transform());
    mid->Transform().SetLocalPosition({0, -1, 0});
    auto tip = GameObject::Create("Tip", &mid->Transform());
    tip->Transform().SetLocalPosition({0, -1, 0});
    // Bones react to turns: each starts a little bent.
    mid->Transform().SetLocalEulerAngles({0, 0, 10});
    tip->Transform().SetLocalEulerAngles({0, 0, 10});
    auto& bone = root->AddComponent<SwingBone>();
    // Set before the first step, so the bones created there can copy it. The tip, two levels down,
    // is where the value is checked.
    bone.drag = 7;
    world.Run(3);

    auto* midBone = mid->GetComponent<SwingBone>();
    auto* tipBone = tip->GetComponent<SwingBone>();
    ASSERT_TRUE(midBone && tipBone);
    EXPECT_FALSE(midBone->IsRoot);
    EXPECT_FALSE(tipBone->IsRoot);
    // Each bone lists its direct child and not the whole chain: the root holds Mid, and Mid holds
    // Tip.
    ASSERT_EQ(bone.m_Bones.size(), 1u);
    EXPECT_EQ(midBone->m_Bones.size(), 1u);
    EXPECT_EQ(tipBone->drag, 7) << "a new bone copies drag; affectChild hands it down";

    // Swinging the root makes the children lag behind it.
    const Quat rigidTip = Quat::Euler(0, 0, 40) * tip->Transform().LocalRotation();
    root->Transform().SetEulerAngles({0, 0, 30});
    world.Step();
    // The stored position equals the final one, so nothing moved the tip again after its own
    // update in that step.
    EXPECT_EQ(tipBone->m_LastPos, tip->Transform().Position()) << "every bone updated in the frame";
    EXPECT_FALSE(tip->Transform().Rotation() == rigidTip) << "the tip trails the turn";
    // Being different from the stiff pose is not enough, since a tip that snapped back to no
    // rotation would pass that too. It still has to be turned.
    EXPECT_GT(engine::Angle(tip->Transform().Rotation(), Quat::Identity()), 0.5f);
}

TEST(MotionHelpers, TurnMoveAndHoldAsConfigured) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto object = GameObject::Create("Spinner");
    object->AddComponent<RotateObject>();
    world.Run(60);
    EXPECT_NEAR(object->Transform().EulerAngles().y, 1.0f, 1e-3f) << "one degree per second about up";

    auto mover = GameObject::Create("Mover");
    mover->AddComponent<Movement>().movementVector = {0, 0, 6};
    auto frozen = GameObject::Create("Frozen");
    frozen->Transform().SetEulerAngles({0, 30, 0});
    // The angle of 30 was set before the component was added, and that is the rotation it holds.
    frozen->AddComponent<FreezeRotation>();
    auto follower = GameObject::Create("Follower");
    follower->AddComponent<KeepPosition>().Target = engine::Ref<engine::Transform>(&mover->Transform());
    // 29 steps and one more make half a second, so the mover covers 6 x 0.5 = 3 units. The frozen
    // object is turned to 80 just before the last step to show that one step is enough to bring it
    // back to 30.
    world.Run(29);
    frozen->Transform().SetEulerAngles({0, 80, 0});
    world.Step();
    EXPECT_NEAR(mover->Transform().Position().z, 3.0f, 1e-3f);
    // An exact match in the same step: the follower reads its target after the target has moved,
    // so it does not trail by a frame.
    EXPECT_EQ(follower->Transform().Position(), mover->Transform().Position());
    EXPECT_NEAR(frozen->Transform().EulerAngles().y, 30, 0.5f) << "set back every frame";
}

TEST(AutoLookAtCamara, FacesAlongTheNamedAxisOfTheMainCamera) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->Transform().SetEulerAngles({60, 0, 0});
    eye->AddComponent<engine::Camera>();
    auto sign = GameObject::Create("Sign");
    // The sign stands away from the camera's axis on purpose. The line to the camera would be (-4,
    // 0, -4), but the expected direction is the camera's reversed forward, about (0, 0.87, -0.5).
    // Its orientation depends on the camera's rotation and not on where the sign stands.
    sign->Transform().SetPosition({4, 0, 4});
    auto& look = sign->AddComponent<AutoLookAtCamara>();
    look.lookAxis = LookAtAxis::Z;
    world.Step();
    EXPECT_EQ(sign->Transform().Forward(), -eye->Transform().Forward()) << "faces the camera";
    // The axis is changed after the component has started, and the next step already uses it.
    look.lookAxis = LookAtAxis::X_against;
    world.Step();
    EXPECT_EQ(sign->Transform().Forward(), -eye->Transform().Right());
}

// The component switches off the very object it sits on, so its wait has to go on while that
// object is inactive.
TEST(Delay, HidesTheTreeOnItsFirstFrameAndShowsItAfterTheDelay) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto object = GameObject::Create("Banner");
    auto child = GameObject::Create("Glow", &object->Transform());
    object->AddComponent<Delay>().delayTime = 0.5f;
    world.Step();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());
    // Half a second is 30 frames. The checks at 26 and 36 frames lie on either side of it, so they
    // do not depend on the exact frame in which the tree comes back.
    world.Run(25);
    EXPECT_FALSE(object->ActiveSelf()) << "still waiting after 26 frames";
    world.Run(10);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(child->ActiveSelf());

    auto other = GameObject::Create("Other");
    // The class of the same name in XXX also hides its object first; 0.1 seconds are 6 frames,
    // well within the 10 that are run.
    other->AddComponent<XXX::Delay>().delayTime = 0.1f;
    world.Step();
    EXPECT_FALSE(other->ActiveSelf());
    world.Run(10);
    EXPECT_TRUE(other->ActiveSelf());
}

TEST(DestroySelf, TheAnimationEventDestroysTheParent) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto parent = GameObject::Create("Fx");
    auto child = GameObject::Create("Body", &parent->Transform());
    auto& self = child->AddComponent<DestroySelf>();
    // The second value is the event name. A name other than DestroyParent has to leave the parent
    // alone, which is checked after a full step.
    self.OnAnimationEvent({0, "Other", ""});
    world.Step();
    ASSERT_TRUE(parent);
    self.OnAnimationEvent({0, "DestroyParent", ""});
    world.Step();
    // The handle does not own the object: it turns false once the object is destroyed, so it can
    // be tested like this.
    EXPECT_FALSE(parent);
}

TEST(MoveTweener, BobsOnUnscaledTimeWhilePaused) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto arrow = GameObject::Create("Arrow");
    arrow->AddComponent<MoveTweener>().targetTrans = engine::Ref<engine::Transform>(&arrow->Transform());
    // A time scale of zero stops scaled time, so all movement below has to come from unscaled
    // time, still 1/60 of a second a step.
    world.SetTimeScale(0);
    world.Run(30);
    EXPECT_NEAR(arrow->Transform().LocalPosition().y, 100, 1e-3f);
    world.Run(15);
    // A rise takes 30 steps and the way back another 30. Halfway back half of the path remains,
    // and cubed that is 100 x 0.5 x 0.5 x 0.5 = 12.5.
    EXPECT_NEAR(arrow->Transform().LocalPosition().y, 12.5f, 1e-3f) << "cubic in on the way back";
    world.Run(15);
    EXPECT_NEAR(arrow->Transform().LocalPosition().y, 0, 1e-3f);
}

TEST(FollowPathLogic, CollectsTheNumberedChildrenDepthFirst) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto root = GameObject::Create("Path");
    auto a = GameObject::Create("p109_a", &root->Transform());
    // Not collected: its name lacks the p109 that the other three share. The root itself is not
    // listed either.
    GameObject::Create("skip", &root->Transform());
    auto b = GameObject::Create("p109_b", &a->Transform());
    b->Transform().SetLocalPosition({0, 0, -1});
    auto c = GameObject::Create("p109_c", &root->Transform());
    auto leader = GameObject::Create("Leader");
    auto& logic = leader->AddComponent<FollowPathLogic>();
    logic.GetPoint(root->Transform());
    ASSERT_EQ(logic.List.size(), 3u);
    EXPECT_EQ(logic.List[0].trans.Get(), &a->Transform());
    // The nested point comes directly after its parent and before the parent's sibling, so a
    // parent stands in the list ahead of its children.
    EXPECT_EQ(logic.List[1].trans.Get(), &b->Transform());
    EXPECT_EQ(logic.List[1].Parent.Get(), &a->Transform());
    // The offset is the child's local position, stored because it later gives the follower its
    // place relative to its parent.
    EXPECT_EQ(logic.List[1].ParentOffset, (Vec3{0, 0, -1}));
    EXPECT_EQ(logic.List[2].trans.Get(), &c->Transform());
}

TEST(FollowPathLogic, TheLeaderRunsToTheGroundUnderThePointerAndOrbitsWhenLetGo) {
    engine::World world({.clock = nullptr, .seed = 5});
    auto eye = GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->Transform().SetPosition({0, 20, 0});
    eye->Transform().SetEulerAngles({90, 0, 0});
    // Half the view height is 10 units, so 20 units fill the 1920 pixels of screen height, which
    // gives the 96 pixels to a unit used below.
    eye->AddComponent<engine::Camera>().orthographicSize = 10;
    auto ground = GameObject::Create("Ground");
    ground->SetLayer(18);
    ground->Transform().SetPosition({0, -0.5f, 0});
    // The box is 1 high around y = -0.5, so its upper face lies at y = 0.
    ground->AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    auto wall = GameObject::Create("Wall");  // on another layer: the ray passes through
    wall->SetLayer(16);
    wall->Transform().SetPosition({0, 5, 0});
    // This box covers the ground completely and its top is at 5.5. A ray that stopped here would
    // leave the leader far above the 0.5 expected below.
    wall->AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});

    auto centre = GameObject::Create("Centre");
    auto leader = GameObject::Create("Leader");
    auto follower = GameObject::Create("p109", &leader->Transform());
    follower->Transform().SetLocalPosition({0, 0, -1});
    auto& logic = leader->AddComponent<FollowPathLogic>();
    logic.Follow = engine::Ref<engine::Transform>(&centre->Transform());
    // The points have to be collected before the first step. That step detaches the followers, and
    // afterwards the leader would have no children to find.
    logic.GetPoint(leader->Transform());
    world.Step();
    EXPECT_EQ(follower->Transform().Parent(), nullptr) << "followers are detached at start";
    EXPECT_EQ(leader->Transform().Parent(), &centre->Transform()) << "orbiting while the pointer is up";

    // 96 pixels to the unit: 480 right of the centre is world x = 5 (the camera's right is +x).
    auto& input = world.Get<engine::Input>();
    input.PushPointerDown(0, {540 + 480, 960});
    // One step both takes the leader out of its orbit parent and puts it at the pointer, half a
    // unit above the ground.
    world.Step();
    EXPECT_EQ(leader->Transform().Parent(), nullptr);
    EXPECT_NEAR(leader->Transform().Position().x, 5, 0.05f);
    EXPECT_NEAR(leader->Transform().Position().y, 0.5f, 1e-4f);
    const Vec3 before = follower->Transform().Position();
    world.Step();
    // Both distances are measured to the same place, one unit behind the leader as it stands after
    // the step. Movement of the leader therefore cannot make the follower look closer than it is.
    EXPECT_LT(
        engine::Distance(follower->Transform().Position(), leader->Transform().TransformPoint({0, 0, -1})),
        engine::Distance(before, leader->Transform().TransformPoint({0, 0, -1})))
        << "the follower closes in on its place";
}

TEST(ResourceManager, NamesThePackagedAssets) {
    engine::World world({.clock = nullptr, .seed = 5});
    EXPECT_EQ(ResourceManager::CurrentBuildTargetStr(), "Android");
    const std::string url = ResourceManager::PathURL();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(url.rfind("jar:file://", 0), 0u);
    EXPECT_TRUE(url.ends_with("!/assets/"));
}

}  // namespace

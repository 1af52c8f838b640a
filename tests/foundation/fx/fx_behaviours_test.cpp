// Effect behaviours over game time: growing scales and hit volumes, after-images, the hue
// shift, and the plain-object effect wrappers.
#include "foundation/fx/fx_behaviours.h"

#include <gtest/gtest.h>

#include "engine/model/model_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "foundation/fx/dormant/fx_scene_object.h"
#include "foundation/pool/pool_world.h"

namespace {

// The tests count one world step as a sixtieth of a second, so 0.25 s is 15 steps.
constexpr int kStepsPerSecond = 60;

class FxBehavioursTest : public ::testing::Test {
protected:
    // The pool is started before the test body runs, so effects can be taken from it at once.
    FxBehavioursTest() { game.Started(); }
    // The conversion to int cuts off a remaining fraction of a step.
    void RunSeconds(float seconds) { game.World().Run(int(seconds * kStepsPerSecond)); }
    // An inactive object, so that fields can be set before the component's first enable.
    engine::Ref<engine::GameObject> Inactive(const char* name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }

    test::PoolWorld game;
};

TEST_F(FxBehavioursTest, AScaleChangeGrowsBetweenItsConfiguredSizes) {
    engine::Ref<engine::GameObject> object = Inactive("Fx_Grow");
    auto& grow = object->AddComponent<game::FxScaleChange>();
    grow.StartScale = 0.5f;
    grow.EndScale = 1.5f;
    grow.ChangeTime = 1;
    object->SetActive(true);
    grow.SetConfig(2);
    EXPECT_EQ(object->Transform().LocalScale(), engine::Vec3::One());
    RunSeconds(0.5f);
    EXPECT_NEAR(object->Transform().LocalScale().x, 2, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(object->Transform().LocalScale(), (engine::Vec3{3, 3, 3}));
}

TEST_F(FxBehavioursTest, AScaleTweenGrowsOutOfAFlatShapeAlongItsDepth) {
    engine::Ref<engine::GameObject> object = Inactive("Fx_Wave");
    // This scale is the shape the tween grows to, so it has to be set before the object is
    // enabled. Enabling then sets only z to 0; halfway through the 0.5 s z is near 2, and at the
    // end it is 4 again.
    object->Transform().SetLocalScale({2, 3, 4});
    auto& tween = object->AddComponent<game::ScaleTween>();
    tween.SetTweenerTime(0.5f);
    object->SetActive(true);
    EXPECT_EQ(object->Transform().LocalScale(), (engine::Vec3{2, 3, 0}));
    RunSeconds(0.25f);
    EXPECT_NEAR(object->Transform().LocalScale().z, 2, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(object->Transform().LocalScale(), (engine::Vec3{2, 3, 4}));
}

TEST_F(FxBehavioursTest, ABoxGrowsForwardFromItsBackFaceAfterItsDelay) {
    engine::Ref<engine::GameObject> object = Inactive("Fx_Beam");
    auto& box = object->AddComponent<engine::BoxCollider>();
    auto& grow = object->AddComponent<game::BoxFxColliderChange>();
    grow.BoxCollider = &box;
    grow.InitCenter = {1, 2, 0.5f};
    grow.InitSize = {1, 1, 1};
    grow.EndSize = {1, 1, 9};
    grow.ColliderChange = 6;
    grow.Delay = 0.2f;
    object->SetActive(true);
    // Still inside the delay of 0.2 s, so the box has its initial size.
    RunSeconds(0.15f);
    EXPECT_EQ(box.Size(), (engine::Vec3{1, 1, 1}));
    RunSeconds(1);
    // About 0.95 s of growth have passed. At a steady 6 units per second the depth would be only 1
    // + 0.95 × 6 = 6.7, so ColliderChange cannot be read as that; the depth has to come close to 9
    // without passing it.
    EXPECT_GT(box.Size().z, 8.9f);
    EXPECT_LE(box.Size().z, 9);
    // The back face stays at z = 0: the box starts with centre 0.5 and depth 1, and from then on
    // the centre is half the depth. The other two axes keep their initial centre.
    EXPECT_FLOAT_EQ(box.Center().z, box.Size().z / 2);
    EXPECT_EQ(box.Center().x, 1);
    EXPECT_EQ(box.Center().y, 2);
}

// The radius is held between 1 and 3 whichever way the rate points. Both cases run long enough to
// press against a limit, so the exact bound is expected, unlike the box, which only has to come
// near its end size.
TEST_F(FxBehavioursTest, ASphereStaysBetweenItsRadii) {
    const struct {
        const char* name;
        float rate, expected;
    } cases[] = {{"growing stops at the end", 10, 3},
                 {"a negative rate never shrinks below the start", -10, 1}};
    for (const auto& c : cases) {
        engine::Ref<engine::GameObject> object = Inactive("Fx_Ring");
        auto& sphere = object->AddComponent<engine::SphereCollider>();
        auto& grow = object->AddComponent<game::SphereFxColliderChange>();
        grow.SphereCollider = &sphere;
        grow.InitRaudis = 1;
        grow.EndRadius = 3;
        grow.ColliderChange = c.rate;
        object->SetActive(true);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(sphere.Radius(), c.expected) << c.name;
    }
}

// With MoveDelta 0 one image is due per step in which the object moved: three moves give three
// images, and the two steps at rest add none. Each copy takes the position and rotation of the
// moving object.
TEST_F(FxBehavioursTest, WithNoDistanceAnAfterImageFollowsEveryFrameThatMoved) {
    // The component names only "Fx_Shadow"; the template is found under this folder, and the
    // pooled object bears the name "Effect_Fx_Shadow".
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_Shadow");
    engine::Ref<engine::GameObject> object = Inactive("Fx_Dash");
    auto& shadow = object->AddComponent<game::FxMoveShadow>();
    shadow.ShadowTemplate = "Fx_Shadow";
    shadow.MoveDelta = 0;
    object->SetActive(true);
    object->Transform().SetEulerAngles({0, 90, 0});
    for (int i = 1; i <= 3; ++i) {
        object->Transform().SetPosition({float(i), 0, 0});
        game.World().Step();
    }
    game.World().Run(2);  // standing still: no more
    // An assertion rather than an expectation, since back() on an empty list would be undefined.
    ASSERT_EQ(game.pool->RunningFxs().size(), 3u);
    const engine::GameObject& last = *game.pool->RunningFxs().back();
    EXPECT_EQ(last.Name(), "Effect_Fx_Shadow");
    EXPECT_EQ(last.Transform().Position(), (engine::Vec3{3, 0, 0}));
    EXPECT_EQ(last.Transform().Rotation(), engine::Quat::Euler({0, 90, 0}));
}

TEST_F(FxBehavioursTest, AnAfterImageThatCannotBeLoadedIsLeftOut) {
    engine::Ref<engine::GameObject> object = Inactive("Fx_Dash");
    auto& shadow = object->AddComponent<game::FxMoveShadow>();
    shadow.ShadowTemplate = "";
    object->SetActive(true);
    object->Transform().SetPosition({5, 0, 0});
    // The object has moved, but there is no template to place; the step has to get through all the
    // same and leave the running list empty.
    game.World().Step();
    EXPECT_TRUE(game.pool->RunningFxs().empty());
}

TEST_F(FxBehavioursTest, ThePropertyShiftsTheHueAtAFixedSaturation) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fx_Tint");
    auto& model = object->AddComponent<engine::ModelRenderer>();
    auto& property = object->AddComponent<game::FxProperty>();
    property.Renderer = &model;
    property.StartColorH = 0;
    property.EndColorH = 170;
    // Called directly with a chosen progress, so no time has to pass. Progress above 1 counts as
    // 1.
    property.OnUpdate(2);  // clamped to the end
    EXPECT_FLOAT_EQ(property._curColorH, 170);
    // Hue runs over 255 here: 170 / 255 is two thirds of the circle, which is blue. With
    // saturation 152 / 255 and full brightness the weaker channels are 1 − 152 / 255, about 0.404.
    // Hue 0 below gives red with the same weaker value.
    const engine::Color blue = model.Material().tint;
    EXPECT_NEAR(blue.b, 1, 1e-5f);
    EXPECT_NEAR(blue.g, 1 - 152.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(blue.r, 1 - 152.0f / 255.0f, 1e-2f);
    property.OnUpdate(0);
    EXPECT_NEAR(model.Material().tint.r, 1, 1e-5f);
    EXPECT_NEAR(model.Material().tint.b, 1 - 152.0f / 255.0f, 1e-3f);
}

// A listener that counts the finishes of a wrapper.
struct Finishes : engine::Tracked {
    int count = 0;
    void OnFinish() { ++count; }
};

class FxSceneObjectTest : public FxBehavioursTest {
protected:
    FxSceneObjectTest() {
        // The connected maker notes the requested name and returns a bare object. It ignores
        // parent, position and flag, so the wrappers can be tested without a template.
        game::FxSceneObjectMaker::Connect(
            [this](std::string_view name, engine::Transform*, engine::Vec3, bool) {
                made.emplace_back(name);
                return engine::GameObject::Create("Obj");
            });
    }
    std::vector<std::string> made;
    Finishes finishes;
};

TEST_F(FxSceneObjectTest, ADistanceEffectShowsAfterItsDelayAndFinishesOnItsDistance) {
    game::FxSceneObject_Distance arrow("Fx_Arrow", 0.2f, 3);
    arrow.CreateFx(nullptr, {}, false, game::Callback<>::Bind<&Finishes::OnFinish>(finishes));
    ASSERT_EQ(made, std::vector<std::string>{"Fx_Arrow"});
    // The maker returns an active object; switching it off first lets the later check prove that
    // the wrapper itself shows it.
    arrow.FxObj->SetActive(false);
    // Starts the delay of 0.2 s: nothing runs after 0.15 s, and the effect is shown by 0.25 s.
    arrow.Execute();
    RunSeconds(0.15f);
    EXPECT_FALSE(arrow.Running());
    RunSeconds(0.1f);
    EXPECT_TRUE(arrow.Running());
    EXPECT_TRUE(arrow.FxObj->ActiveSelf());

    // The squares of the single moves are summed and compared with the squared distance, 3 × 3 =
    // 9. Two moves of 2 give 4 + 4 = 8, so the effect goes on although it already stands 4 units
    // away; the move of 1 makes 9 and ends it. Splitting a path into smaller moves therefore lets
    // it travel further.
    arrow.Move({2, 0, 0});  // 4 of 9
    arrow.Move({2, 0, 0});  // 8 of 9
    EXPECT_EQ(arrow.FxObj->Transform().Position(), (engine::Vec3{4, 0, 0}));
    EXPECT_EQ(finishes.count, 0);
    arrow.Move({1, 0, 0});
    EXPECT_EQ(finishes.count, 1);
    EXPECT_FALSE(arrow.Running());
}

// With no delay and a life of 0.5 s the effect still runs at 0.45 s. By 0.55 s it has reported its
// finish exactly once and hidden its object.
TEST_F(FxSceneObjectTest, ATimedEffectStaysShownUntilItsLifeEnds) {
    game::FxSceneObject_Timer flash("Fx_Flash", 0, 0.5f);
    flash.CreateFx(nullptr, {}, false, game::Callback<>::Bind<&Finishes::OnFinish>(finishes));
    flash.Show();
    RunSeconds(0.45f);
    EXPECT_TRUE(flash.Running());
    EXPECT_EQ(finishes.count, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(finishes.count, 1);
    EXPECT_FALSE(flash.FxObj->ActiveSelf());
}

}  // namespace

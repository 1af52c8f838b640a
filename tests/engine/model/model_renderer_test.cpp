// The model component in a running world: bone and bind point objects, the motion set on the
// animator moving them, clip events heard headless, and the draw registry.
#include "engine/model/model_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/model/mesh_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "model_test_support.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

class Ears : public Component, public AnimationEventListener {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event.functionName); }
};

class ModelRendererTest : public ::testing::Test {
protected:
    ModelRendererTest() {
        RegisterAnimationComponents();
        RegisterModelComponents();
        Resources::Current().SetRoot(test::GameDataRoot());
    }

    ModelRenderer& Spawn(const char* path) {
        GameObject& object = *GameObject::Create("Hero");
        object.AddComponent<Ears>();
        auto& model = object.AddComponent<ModelRenderer>();
        model.SetModelPath(path);
        return model;
    }

    // Where bone i puts a point of the model's rest pose.
    static Vec3 Posed(const ModelRenderer& model, int bone, Vec3 rest) {
        Mat4 bones[kMaxBones];
        EXPECT_GT(model.DrawBones(bones), bone);
        return bones[bone].MultiplyPoint(rest);
    }

    World world;
};

}  // namespace

TEST_F(ModelRendererTest, MakesBoneAndBindPointObjectsAndRestsWhereTheMeshIs) {
    ModelRenderer& model = Spawn("Models/Squire");
    Transform& root = model.Transform();
    ASSERT_TRUE(root.Find("body"));
    ASSERT_TRUE(root.Find("body/head"));
    ASSERT_TRUE(root.Find("body/legL"));
    ASSERT_TRUE(root.Find("t_fxRoot"));
    ASSERT_TRUE(root.Find("Hand"));
    EXPECT_EQ(root.Find("t_fxRoot")->LocalPosition(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(model.BoneCount(), 6);
    ASSERT_TRUE(model.DrawMesh());
    EXPECT_EQ(model.DrawMesh(), &model.Model()->MeshAt(1.6f)) << "the hero's own detail";

    // At rest every bone matrix is the object's own: the mesh is drawn as built.
    root.SetPosition({3, 0, -2});
    Mat4 bones[kMaxBones];
    ASSERT_EQ(model.DrawBones(bones), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(bones[i].MultiplyPoint({0.2f, 1.0f, 0.1f}).x, 3.2f, 1e-4f) << i;
        EXPECT_NEAR(bones[i].MultiplyPoint({0.2f, 1.0f, 0.1f}).z, -1.9f, 1e-4f) << i;
    }
    // A second model of the same file shares its mesh.
    EXPECT_EQ(Spawn("Models/Squire").DrawMesh(), model.DrawMesh());
}

TEST_F(ModelRendererTest, TheMotionSetMovesTheBonesThatTheMeshFollows) {
    ModelRenderer& model = Spawn("Models/Squire");
    Animator* animator = model.GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->CurrentStateInfo().IsName("Idle"));
    const int leg = model.Model()->Description().FindBone("legL");
    const Vec3 foot = model.Model()->BonePivots()[static_cast<size_t>(leg)] + Vec3{0, -0.4f, 0};
    const Vec3 rest = Posed(model, leg, foot);

    animator->Play("Walk");
    world.Step();  // 1/60 s into a step cycle: the left leg is swung out near 35 degrees
    const Vec3 stepping = Posed(model, leg, foot);
    EXPECT_GT(std::fabs(stepping.z - rest.z), 0.15f);
    EXPECT_TRUE(animator->HasParameter("Speed", AnimatorParameterType::Int));
    // The body squashes as the foot lands: the head bone comes down with it.
    const int head = model.Model()->Description().FindBone("head");
    const Vec3 top = model.Model()->BonePivots()[static_cast<size_t>(head)];
    EXPECT_LT(Posed(model, head, top).y, top.y - 0.02f);
}

TEST_F(ModelRendererTest, PartsOnABindPointMoveWithItsBoneAndHideWithItsObject) {
    // The Golem's fists ride its hand points, which ride its arms.
    ModelRenderer& model = Spawn("Models/Golem");
    const ModelDescription& description = model.Model()->Description();
    const int arm = description.FindBone("armL");
    const int hand = description.FindPartBone("Golem_LeftHand");
    ASSERT_GE(arm, 0);
    ASSERT_EQ(hand, static_cast<int>(description.bones.size())) << "the first carrying point";
    EXPECT_EQ(description.PartBoneName(hand), "Golem_LeftHand");
    EXPECT_EQ(model.BoneCount(), hand + 2) << "both hands";
    Transform* point = model.Transform().Find("body/armL/Golem_LeftHand");
    ASSERT_TRUE(point);

    const Vec3 fist{2.3f, 1.3f, 0.7f};
    EXPECT_NEAR((Posed(model, hand, fist) - fist).Magnitude(), 0.0f, 1e-4f) << "drawn as built at rest";
    model.Transform().Find("body/armL")->SetLocalRotation(Quat::Euler(-90, 0, 0));
    const Vec3 raised = Posed(model, hand, fist);
    EXPECT_GT((raised - fist).Magnitude(), 1.0f);
    EXPECT_NEAR((raised - Posed(model, arm, fist)).Magnitude(), 0.0f, 1e-4f) << "as the arm moves";

    point->GameObject().SetActive(false);
    EXPECT_NEAR((Posed(model, hand, fist) - Posed(model, hand, Vec3{})).Magnitude(), 0.0f, 1e-4f)
        << "shrunk into the point";
    point->GameObject().SetActive(true);
    EXPECT_NEAR((Posed(model, hand, fist) - raised).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(ModelRendererTest, AttackEventsFireWithoutAWindowAndDeathIsUndoneByArrive) {
    ModelRenderer& model = Spawn("Models/Squire");
    Animator& animator = *model.GetComponent<Animator>();
    Ears& ears = *model.GetComponent<Ears>();
    animator.SetTrigger("Attack");
    world.Run(60);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"StartAttack", "EndAttack"}));
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));

    animator.SetTrigger("Death");
    world.Run(60);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Die"));
    EXPECT_LT(model.Bone(0)->LocalScale().y, 0.1f) << "the body popped";
    animator.Play("Arrive");
    world.Run(60);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    EXPECT_NEAR(model.Bone(0)->LocalScale().x, 1.0f, 0.05f);
    EXPECT_NEAR(model.Bone(0)->LocalPosition().y, 0.0f, 0.01f);
}

TEST_F(ModelRendererTest, IsInTheDrawRegistryWhileEnabled) {
    ModelRenderer& model = Spawn("Models/Gloop");
    const auto& meshes = World::Current().Get<DrawRegistry>().Meshes();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes.front(), &model);
    model.SetEnabled(false);
    EXPECT_TRUE(meshes.empty());
    model.SetEnabled(true);
    model.GameObject().SetActive(false);
    EXPECT_TRUE(meshes.empty());
}

TEST_F(ModelRendererTest, AnUnknownModelIsAnErrorThatNamesTheObject) {
    test::ExpectError missing("Models/Nobody");
    ModelRenderer& model = Spawn("Models/Nobody");
    // The missing file, then the object that wanted it.
    EXPECT_EQ(missing.Count(), 2);
    EXPECT_EQ(model.DrawMesh(), nullptr);
    EXPECT_EQ(model.BoneCount(), 0);
}

// The fight camera looks along +x from a pitch of 60 degrees. Whichever way an actor faces, it
// is drawn leant back from that camera with its front towards it: a hero facing away must not
// show the crown of its helmet.
TEST_F(ModelRendererTest, ALeaningModelIsDrawnLeantFromTheCameraWithItsFaceTowardsIt) {
    ModelRenderer& model = Spawn("Models/Squire");
    const float lean = model.Model()->Description().lean;
    ASSERT_GT(lean, 0);
    Transform& root = model.Transform();
    root.SetPosition({3, 0, -2});
    const Vec3 viewForward{0.5f, -0.8660254f, 0};
    const Vec3 towardsCamera{-1, 0, 0};
    // The model's own upright axis and front, before its lean, as its mesh holds them.
    const Mat4 pose = ModelPose(model.Model()->Description());
    const Vec3 crown = pose.MultiplyPoint({0, 2, 0});
    const Vec3 front = pose.MultiplyVector({0, 0, 1});

    auto drawn = [&](float yaw, Vec3& top, Vec3& face) {
        root.SetRotation(Quat::Euler(0, yaw, 0));
        Mat4 bones[kMaxBones];
        ASSERT_EQ(model.DrawBonesSeenFrom(bones, viewForward), 6);
        top = bones[0].MultiplyPoint(crown) - root.Position();
        face = bones[0].MultiplyVector(front);
        face.y = 0;
        face = face.Normalized();
    };
    Vec3 facingTop, facingFace;
    drawn(-90, facingTop, facingFace);
    EXPECT_GT(facingTop.x, 0.5f) << "leant away from the camera";
    EXPECT_NEAR(facingTop.z, 0, 1e-4f);
    EXPECT_NEAR(Dot(facingFace, towardsCamera), 1, 1e-4f);

    const struct {
        float yaw;
        // The drawn front's share along +z, on the facing's side: turned 50 sin(yaw + 90)
        // degrees from the camera, and then leant.
        float side;
    } cases[] = {{90, 0}, {0, 0.815f}, {180, -0.815f}, {45, 0.642f}, {-45, 0.642f}};
    for (const auto& c : cases) {
        Vec3 top, face;
        drawn(c.yaw, top, face);
        EXPECT_NEAR((top - facingTop).Magnitude(), 0, 1e-3f) << c.yaw << ": the same lean from the camera";
        EXPECT_NEAR(face.z, c.side, 2e-3f) << c.yaw;
        EXPECT_LT(face.x, -0.55f) << c.yaw << ": the face towards the camera";
    }
    // Seen from straight above, or for anything that does not lean, nothing turns.
    EXPECT_EQ(TurnToViewer(Quat::Euler(0, 90, 0), lean, {0, -1, 0}), Quat::Identity());
    EXPECT_EQ(TurnToViewer(Quat::Euler(0, 90, 0), 0, viewForward), Quat::Identity());
}

// Meshes made at run time, drawn with materials shared per file or owned by one renderer.
#include "engine/model/mesh_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/resources.h"
#include "engine/gfx/drawables.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "model_test_support.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

struct MeshRendererTest : ::testing::Test {
    World world{{.clock = nullptr, .seed = 1}};
    // The world member is built before this body runs, so there is a current Resources to point at
    // the test files. The root is set before any test places a renderer.
    MeshRendererTest() { Resources::Current().SetRoot(test::ModelTestRoot()); }

    // The mesh is empty because these tests look at pointers, poses and materials, not geometry.
    // The material path is set before the renderer joins the object, so it is already there for
    // anything that happens on adding. The returned reference relies on the object keeping the
    // renderer alive.
    MeshRenderer& Place(const char* name, const char* material) {
        auto object = GameObject::Create(name);
        object->AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>());
        auto renderer = std::make_shared<MeshRenderer>();
        renderer->material = material;
        object->AddComponent(renderer);
        return *renderer;
    }
};

TEST_F(MeshRendererTest, RenderersOfOneFileShareItsMaterialUntilOneTakesItsOwn) {
    MeshRenderer& a = Place("a", "Materials/Pool");
    MeshRenderer& b = Place("b", "Materials/Pool");
    ASSERT_TRUE(a.SharedMaterial());
    // Compares pointers: both renderers hold the same material, not equal copies.
    EXPECT_EQ(a.SharedMaterial(), b.SharedMaterial());
    EXPECT_EQ(a.SharedMaterial()->name, "Pool");
    EXPECT_EQ(a.SharedMaterial()->GetFloat("_Offset"), 0.25f);

    a.SharedMaterial()->color = Color::Rgb(0xFF0000);
    EXPECT_EQ(b.DrawMaterial().tint, Color::Rgb(0xFF0000)) << "a change of the shared material shows on both";

    // From here b no longer follows the shared material, so a must keep its red.
    Material& own = b.OwnMaterial();
    own.color = Color{0, 1, 0, 0.5f};
    EXPECT_EQ(a.DrawMaterial().tint, Color::Rgb(0xFF0000));
    // The colour's alpha is handed over apart from the tint: 0.5 goes to alpha, and the tint's own
    // alpha is 1.
    EXPECT_EQ(b.DrawMaterial().tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(b.DrawMaterial().alpha, 0.5f);
    EXPECT_EQ(b.DrawMaterial().sortOrder, 3000) << "the render queue orders see-through meshes";
    EXPECT_EQ(&b.OwnMaterial(), &own) << "made once";
}

TEST_F(MeshRendererTest, DrawsTheFiltersMeshInTheObjectsPoseWhileEnabled) {
    // An empty path names no material file, so the test needs none.
    MeshRenderer& renderer = Place("Fan", "");
    renderer.Transform().SetPosition({1, 2, 3});
    const auto& registry = World::Current().Get<DrawRegistry>();
    ASSERT_EQ(registry.Meshes().size(), 1u);
    EXPECT_EQ(renderer.DrawMesh(), renderer.GetComponent<MeshFilter>()->SharedMesh().get());
    Mat4 bones[kMaxBones];
    ASSERT_EQ(renderer.DrawBones(bones), 1);
    EXPECT_EQ(bones[0].MultiplyPoint({}), (Vec3{1, 2, 3}));
    EXPECT_FALSE(renderer.DrawMaterial().outline) << "meshes made in code have no hull";
    renderer.SetEnabled(false);
    // The registry was taken by reference, so it shows the removal at once.
    EXPECT_TRUE(registry.Meshes().empty());
}

TEST_F(MeshRendererTest, AMissingMaterialFileIsAnErrorAndLeavesAPlainMaterial) {
    test::ExpectError expected("Materials/Nowhere");
    MeshRenderer& renderer = Place("Lost", "Materials/Nowhere");
    // The failed load still yields a material, so drawing code has one to read, and its tint is
    // white.
    ASSERT_TRUE(renderer.SharedMaterial());
    EXPECT_EQ(renderer.DrawMaterial().tint, Color::White());
}

}  // namespace

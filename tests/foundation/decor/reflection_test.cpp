// The planar mirror: its matrix and the mirror camera it keeps in step with the main camera.
#include "foundation/decor/reflection.h"

#include <gtest/gtest.h>

#include "engine/gfx/texture.h"
#include "engine/model/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

using engine::GameObject;
using engine::Vec3;
using game::Reflection;

namespace {

// With a distance factor of 1 the height becomes 2 x 2 - y: 5 goes to -1, -1 to 5, and 2 stays.
// With 0 the height of the plane drops out and y just changes sign, 5 to -5. The x and z of the
// plane point do not matter, because the normal points straight up.
TEST(Reflection, MirrorsHeightsInThePlaneOrInAParallelPlaneThroughTheOrigin) {
    const struct {
        const char* name;
        float platDis;
        float height;
        float y;
        float mirrored;
    } cases[] = {
        {"exact plane", 1, 2, 5, -1},
        {"point below", 1, 2, -1, 5},
        {"on the plane", 1, 2, 2, 2},
        {"through the origin", 0, 2, 5, -5},
    };
    for (const auto& c : cases) {
        const engine::Mat4 m = Reflection::MirrorMatrix(Vec3::Up(), {3, c.height, -4}, c.platDis);
        const Vec3 p = m.MultiplyPoint({1.5f, c.y, 7});
        EXPECT_NEAR(p.y, c.mirrored, 1e-5f) << c.name;
        EXPECT_NEAR(p.x, 1.5f, 1e-5f) << c.name;
        EXPECT_NEAR(p.z, 7, 1e-5f) << c.name;
    }
}

TEST(Reflection, MakesAHalfSizeMirrorCameraAndHandsItsTextureToTheMaterial) {
    engine::World world({.clock = nullptr, .seed = 1});
    auto eye = GameObject::Create("Main");
    eye->SetTag("MainCamera");
    eye->Transform().SetPosition({0, 10, -8});
    eye->Transform().SetEulerAngles({60, 0, 0});
    auto& main = eye->AddComponent<engine::Camera>();
    main.orthographicSize = 9;

    auto water = GameObject::Create("Water");
    water->Transform().SetPosition({0, 1, 0});
    water->AddComponent<engine::MeshFilter>();
    auto& renderer = water->AddComponent<engine::MeshRenderer>();
    auto& reflection = water->AddComponent<Reflection>();
    // The water object is its own mirror plane, at height 1, and the factor of 1 makes the mirror
    // use that exact height.
    reflection.Panel = engine::Ref<engine::Transform>(&water->Transform());
    reflection.PlatDis = 1;
    world.Step();

    ASSERT_TRUE(reflection.RefCamera);
    engine::Camera& mirror = *reflection.RefCamera;
    EXPECT_EQ(mirror.GameObject().Name(), "refCamera");
    EXPECT_EQ(mirror.cullingMask, 1 << 4) << "the Water layer only";
    ASSERT_TRUE(mirror.targetTexture);
    // Half of the 1080 x 1920 screen on each side.
    EXPECT_EQ(mirror.targetTexture->Width(), 540);
    EXPECT_EQ(mirror.targetTexture->Height(), 960);
    EXPECT_EQ(renderer.SharedMaterial()->GetTexture("_RefTexture"), mirror.targetTexture);
    EXPECT_EQ(mirror.targetTexture->wrap, engine::TextureWrap::Repeat);
    // A reflection reverses the winding of every triangle, so without this the mirror camera would
    // draw the back faces.
    EXPECT_TRUE(mirror.invertCulling);

    // A point above the water shows where its mirror image below would be seen.
    const Vec3 above{0, 3, 2}, below{0, -1, 2};
    const Vec3 seen = main.WorldToCameraMatrix().MultiplyPoint(below);
    const Vec3 mirrored = mirror.WorldToCameraMatrix().MultiplyPoint(above);
    EXPECT_NEAR(seen.x, mirrored.x, 1e-4f);
    EXPECT_NEAR(seen.y, mirrored.y, 1e-4f);
    EXPECT_NEAR(seen.z, mirrored.z, 1e-4f);
    // 2 x 1 - 10 = -8.
    EXPECT_NEAR(mirror.Transform().Position().y, -8, 1e-4f) << "the eye mirrored in y = 1";

    // Changed after the mirror camera was made, so the size has to be copied again in later steps
    // and not just at the start.
    main.orthographicSize = 12;
    world.Step();
    EXPECT_EQ(mirror.orthographicSize, 12);
}

}  // namespace

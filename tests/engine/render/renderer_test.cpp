#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"

namespace engine::test_render {
namespace {

const Color kSky = Color::Rgb(0x80C060);
const Color kRed = Color::Rgb(0xE02020);

float Brightness(Color c) { return c.r + c.g + c.b; }

// A red cube turned to show three faces: its top (lit), its front (lit) and a side turned
// away from the light (shaded); ink around its silhouette.
class ToonCube : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &AddCamera({0, 0, -10}, {0, 0, 0}, 2.0f, kSky);
        box = MakeBox({0.5f, 0.5f, 0.5f}, kRed);
        model.mesh = &box;
        model.pose = Mat4::TRS({}, Quat::Euler(-25, 40, 0), Vec3::One());
        world->Get<DrawRegistry>().Add(model);
    }
    // The whole screen at half size: outlines 1.8 pixels wide.
    Image DrawHalf() { return Draw(540, 960); }
    Camera* camera = nullptr;
    Mesh box;
    Model model;
};

TEST_F(ToonCube, LitFacesAreRedShadedFacesDarkerAndInkSurroundsIt) {
    renderer->Settings().msaaSamples = 4;
    const Image image = DrawHalf();
    Keep(image, "toon_cube");
    // Light comes from the upper left and the front: the face on the left is lit, the one
    // on the right shaded.
    const Color lit = Seen(image, *camera, {-0.25f, -0.1f, 0}),
                shaded = Seen(image, *camera, {0.3f, -0.1f, 0});
    const Color outside = At(image, 5, 5);
    EXPECT_GT(lit.r, 0.75f);
    EXPECT_LT(lit.g, 0.25f);
    EXPECT_GT(lit.r, shaded.r + 0.1f) << "the shaded side is darker";
    EXPECT_GT(shaded.r, shaded.g) << "the shade keeps the colour's hue";
    EXPECT_NEAR(outside.g, kSky.g, 0.02f);

    // Walking in from the left edge: sky, then dark ink, then the red body.
    int inkAt = -1, bodyAt = -1;
    for (int x = 0; x < 270; ++x) {
        const Color c = At(image, x, 480);
        if (inkAt < 0 && Brightness(c) < 0.7f) inkAt = x;
        if (inkAt >= 0 && c.r > 0.6f && c.g < 0.3f) {
            bodyAt = x;
            break;
        }
    }
    ASSERT_GE(inkAt, 0) << "no ink before the body";
    ASSERT_GT(bodyAt, inkAt);
    EXPECT_GE(bodyAt - inkAt, 1) << "3.6 px at full size";
    EXPECT_LE(bodyAt - inkAt, 4);
}

TEST_F(ToonCube, HitFlashTurnsItWhiteAndTintAndAlphaApply) {
    const Vec3 front{-0.25f, -0.1f, 0};
    auto seen = [&] { return Seen(Draw(180, 320), *camera, front); };
    const Color plain = seen();
    model.material.flash = 1;
    const Color flashed = seen();
    EXPECT_GT(flashed.g, 0.95f);
    EXPECT_GT(flashed.b, 0.95f);
    model.material.flash = 0;
    model.material.tint = Color(0, 1, 1);
    EXPECT_LT(seen().r, 0.05f) << "tint multiplies the colour";
    model.material.tint = Color::White();
    model.material.alpha = 0.5f;
    const Color half = seen();
    EXPECT_NEAR(half.r, (plain.r + kSky.r) / 2, 0.06f);
    EXPECT_NEAR(half.g, (plain.g + kSky.g) / 2, 0.06f);
}

// Ice must read as ice whatever the body's hue: blue mixed into a red body came out the grey
// lilac of stone.
TEST_F(ToonCube, FrozenBodyReadsAsIceOnEveryHue) {
    const Vec3 lit{-0.25f, -0.1f, 0}, shaded{0.3f, -0.1f, 0};
    const struct {
        const char* name;
        Color color;
    } bodies[] = {
        {"red", kRed},
        {"violet", Color::Rgb(0xA98BFF)},
        {"green", Color::Rgb(0x3FBF30)},
        {"orange", Color::Rgb(0xFFB040)},
        {"cream", Color::Rgb(0xFFFAEC)},
    };
    model.material.freeze = 1;
    for (const auto& body : bodies) {
        box = MakeBox({0.5f, 0.5f, 0.5f}, body.color);
        box.Changed();
        const Image image = Draw(180, 320);
        for (const Vec3 face : {lit, shaded}) {
            const Color c = Seen(image, *camera, face);
            EXPECT_GT(c.b, c.r + 0.15f) << body.name << ": blue over red";
            EXPECT_GT(c.g, c.r + 0.05f) << body.name << ": towards cyan, not lilac";
            EXPECT_GE(c.b, c.g - 0.02f) << body.name << ": blue, not green";
        }
        EXPECT_GT(Brightness(Seen(image, *camera, lit)), Brightness(Seen(image, *camera, shaded)))
            << body.name << ": the ice keeps the light";
    }
}

TEST_F(ToonCube, MultisamplingSoftensEdges) {
    auto partialPixels = [](const Image& image) {
        int count = 0;
        for (int x = 0; x < image.width; ++x) {
            const Color c = At(image, x, 240);
            // Between sky and ink: blended edge pixels.
            if (c.g > 0.15f && c.g < kSky.g - 0.1f) ++count;
        }
        return count;
    };
    renderer->Settings().msaaSamples = 0;
    const Image hard = Draw(270, 480);
    EXPECT_FALSE(renderer->LastFrame().msaaOn);
    renderer->Settings().msaaSamples = 4;
    const Image soft = Draw(270, 480);
    EXPECT_TRUE(renderer->LastFrame().msaaOn);
    EXPECT_GT(partialPixels(soft), partialPixels(hard));
}

TEST_F(ToonCube, ChangedMeshIsUploadedAgainAndEndedOneIsFreed) {
    Draw(64, 64);
    Draw(64, 64);
    EXPECT_EQ(renderer->LastFrame().uploads, 0) << "nothing changed";
    for (MeshVertex& v : box.vertices) v.color = 0xFFFF2020;  // blue, in memory order r g b a
    box.Changed();
    const Image image = Draw(90, 160);
    EXPECT_EQ(renderer->LastFrame().uploads, 1);
    EXPECT_GT(Seen(image, *camera, {-0.25f, -0.1f, 0}).b, 0.6f);
    {
        Mesh other = MakeBall(0.5f, kRed);
        Model ball;
        ball.mesh = &other;
        world->Get<DrawRegistry>().Add(ball);
        Draw(64, 64);
        EXPECT_EQ(renderer->LastFrame().uploads, 1);
        world->Get<DrawRegistry>().Remove(ball);
    }
    Draw(64, 64);  // frees the ball's copy without complaint
    EXPECT_EQ(renderer->LastFrame().uploads, 0);
}

TEST_F(ToonCube, LayersOutsideTheCullingMaskAreNotDrawn) {
    model.layer = 5;
    Camera::AllEnabled(*world)[0]->cullingMask = ~(1 << 5);
    const Color c = Seen(Draw(90, 160), *camera, {});
    EXPECT_NEAR(c.g, kSky.g, 0.02f);
}

TEST_F(RenderTest, OpaqueMeshesBatchIntoOneDrawPerMeshAndPass) {
    AddCamera({0, 0, -10}, {0, 0, 0}, 6.0f, kSky);
    Mesh box = MakeBox({0.3f, 0.3f, 0.3f}, kRed);
    std::vector<Model> models(30);
    for (size_t i = 0; i < models.size(); ++i) {
        models[i].mesh = &box;
        const int row = i / 6;
        models[i].pose =
            Mat4::TRS({float(i % 6) * 1.5f - 4, float(row) * 1.5f - 3, 0}, Quat::Identity(), Vec3::One());
        world->Get<DrawRegistry>().Add(models[i]);
    }
    Draw(120, 120);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 2) << "bodies and hulls";
    EXPECT_EQ(renderer->LastFrame().triangles, 30 * (12 + 12));
}

TEST_F(RenderTest, PremultipliedGlowAddsAndSmokeCovers) {
    const Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}, 2.0f, Color(0.3f, 0.3f, 0.3f));
    Glow glow, smoke;
    glow.centre = {-1, 0, 0};
    glow.half = 0.5f;
    glow.color = 0x00004080u;  // r .5, g .25, b 0, alpha 0: adds light
    smoke.centre = {1, 0, 0};
    smoke.half = 0.5f;
    smoke.color = 0xFF000000u;  // black, alpha 1: covers
    world->Get<DrawRegistry>().Add(glow);
    world->Get<DrawRegistry>().Add(smoke);
    const Image image = Draw(180, 320);
    Keep(image, "glow_and_smoke");
    const Color added = Seen(image, camera, glow.centre), covered = Seen(image, camera, smoke.centre);
    const Color clear = At(image, 90, 10);
    EXPECT_NEAR(added.r, 0.3f + 0.5f, 0.02f);
    EXPECT_NEAR(added.g, 0.3f + 0.25f, 0.02f);
    EXPECT_NEAR(added.b, 0.3f, 0.02f);
    EXPECT_LT(Brightness(covered), 0.02f);
    EXPECT_NEAR(clear.r, 0.3f, 0.02f);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "one batch for the shared texture";
}

TEST_F(RenderTest, BlobShadowDarkensTheGroundUnderAnActor) {
    // Looking straight down on the ground plane.
    const Camera& camera = AddCamera({0, 10, 0}, {90, 0, 0}, 2.0f, Color(0.8f, 0.8f, 0.8f));
    Mesh ball = MakeBall(0.3f, kRed, 8, 12, {0, 1.5f, 0});
    Model actor;
    actor.mesh = &ball;
    actor.pose = Mat4::TRS({1, 0, 0}, Quat::Identity(), Vec3::One());
    actor.material.shadow = ShadowKind::Blob;
    actor.material.shadowRadius = 0.8f;
    world->Get<DrawRegistry>().Add(actor);
    const Image image = Draw(180, 320);
    Keep(image, "blob_shadow");
    // The ball hides the middle of its shadow; look at the disc's inner part beside it.
    const Color shadow = Seen(image, camera, {1, 0, -0.4f}), ground = Seen(image, camera, {-1, 0, 0});
    EXPECT_NEAR(ground.r, 0.8f, 0.02f);
    EXPECT_LT(shadow.r, 0.7f) << "darker under the actor";
    EXPECT_GT(shadow.b, shadow.g) << "violet";
}

TEST_F(RenderTest, FlattenedShadowDarkensOncePerPixel) {
    AddCamera({0, 10, 0}, {90, 0, 0}, 3.0f, Color(0.8f, 0.8f, 0.8f));
    // Two overlapping boxes of one prop stacked on each other.
    Mesh prop = MakeBox({0.4f, 0.6f, 0.4f}, kRed, {0, 0.6f, 0});
    Model model;
    model.mesh = &prop;
    model.material.shadow = ShadowKind::Flattened;
    world->Get<DrawRegistry>().Add(model);
    const Image image = Draw(180, 320);
    Keep(image, "flattened_shadow");
    // The box covers its own faces' shadows twice over; each pixel must darken once.
    const float once = 0.8f * (1 - 0.38f) + 0.12f * 0.38f, twice = once * (1 - 0.38f) + 0.12f * 0.38f;
    int single = 0, doubled = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float g = At(image, x, y).g;
            single += std::fabs(g - once) < 0.02f;
            doubled += std::fabs(g - twice) < 0.02f;
        }
    EXPECT_GT(single, 300);
    EXPECT_LT(doubled, single / 10);
}

// A flagged body drawn again where a nearer mesh covers it: a blue hero of four boxes (one
// mesh), two of them behind a red wall, one behind the other; and one outside the wall in
// front of a fourth.
TEST_F(RenderTest, BodyThatShowsThroughCoversIsInkedOnceWhereCovered) {
    const Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}, 3.0f, kSky);
    Mesh wallMesh = MakeBox({0.6f, 1.0f, 0.2f}, kRed);
    Mesh heroMesh = MakeBox({0.5f, 0.5f, 0.5f}, Color::Rgb(0x3060E0));
    Model wall;
    wall.mesh = &wallMesh;
    world->Get<DrawRegistry>().Add(wall);
    const struct {
        Vec3 centre, scale;
    } parts[] = {
        {{-0.25f, 0, 2}, {0.5f, 0.5f, 0.5f}},    // behind the wall
        {{0.15f, 0, 3.5f}, {0.7f, 0.7f, 0.5f}},  // behind the wall and the first part
        {{1.0f, 0, 2}, {0.6f, 0.4f, 0.5f}},      // beside the wall
        {{1.0f, 0.3f, 4}, {0.8f, 1.0f, 0.5f}},   // beside the wall, behind the third part
    };
    std::vector<Model> hero(std::size(parts));
    for (size_t i = 0; i < hero.size(); ++i) {
        hero[i].mesh = &heroMesh;
        hero[i].pose = Mat4::TRS(parts[i].centre, Quat::Identity(), parts[i].scale);
        world->Get<DrawRegistry>().Add(hero[i]);
    }
    const Image plain = Draw(360, 640);
    const int plainCalls = renderer->LastFrame().drawCalls;
    for (Model& part : hero) part.material.xray = true;
    const Image inked = Draw(360, 640);
    Keep(inked, "xray_through_wall");
    EXPECT_EQ(renderer->LastFrame().drawCalls, plainCalls + 2) << "its body and its ink again";

    // Cream at 60% over the wall, where one part or two lie behind it.
    const Color cream = Color::Rgb(0xFFFAEC);
    for (const Vec3 behind : {Vec3{-0.4f, 0, 0}, Vec3{0.35f, 0, 0}, Vec3{-0.1f, 0, 0}}) {
        const Color wallSeen = Seen(plain, camera, behind), seen = Seen(inked, camera, behind);
        EXPECT_GT(wallSeen.r, wallSeen.g + 0.5f) << "the wall hides the hero at " << behind.x;
        EXPECT_NEAR(seen.r, 0.4f * wallSeen.r + 0.6f * cream.r, 0.03f) << behind.x;
        EXPECT_NEAR(seen.g, 0.4f * wallSeen.g + 0.6f * cream.g, 0.03f) << behind.x;
        EXPECT_NEAR(seen.b, 0.4f * wallSeen.b + 0.6f * cream.b, 0.03f) << behind.x;
    }
    // Nothing changes where the hero is not behind the wall, nor where it shows itself,
    // whichever of its parts is in front.
    for (const Vec3 open : {Vec3{0, 0.7f, 0}, Vec3{1.1f, 0, 0}, Vec3{1.0f, 0.6f, 0}, Vec3{0, 2, 0}}) {
        const Color before = Seen(plain, camera, open), after = Seen(inked, camera, open);
        EXPECT_NEAR(after.r, before.r, 0.01f) << open.x << ", " << open.y;
        EXPECT_NEAR(after.g, before.g, 0.01f) << open.x << ", " << open.y;
        EXPECT_NEAR(after.b, before.b, 0.01f) << open.x << ", " << open.y;
    }
}

// A cover drawn see-through (a body fading, an effect's mesh) covers as an opaque one does.
TEST_F(RenderTest, BodyThatShowsThroughATranslucentCoverIsInkedToo) {
    const Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}, 3.0f, kSky);
    Mesh coverMesh = MakeBox({1.0f, 1.0f, 0.2f}, kRed);
    Mesh heroMesh = MakeBox({0.5f, 0.5f, 0.5f}, Color::Rgb(0x3060E0));
    Model cover, hero;
    cover.mesh = &coverMesh;
    cover.material.alpha = 0.9f;
    hero.mesh = &heroMesh;
    hero.pose = Mat4::TRS({0, 0, 2}, Quat::Identity(), Vec3::One());
    world->Get<DrawRegistry>().Add(cover);
    world->Get<DrawRegistry>().Add(hero);
    const Color plain = Seen(Draw(180, 320), camera, {0, 0, 0});
    hero.material.xray = true;
    const Color seen = Seen(Draw(180, 320), camera, {0, 0, 0});
    const Color cream = Color::Rgb(0xFFFAEC);
    EXPECT_NEAR(seen.g, 0.4f * plain.g + 0.6f * cream.g, 0.03f) << "cream at 60% over the cover";
    EXPECT_NEAR(seen.b, 0.4f * plain.b + 0.6f * cream.b, 0.03f);
}

// Cream and cyan over a frozen boss are pale on pale: the hero's shape behind it must still
// stand out, by the ink that rings it as it rings every body.
TEST_F(RenderTest, BodyThatShowsThroughAFrozenCoverIsRingedInInk) {
    const Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0}, 3.0f, kSky);
    Mesh coverMesh = MakeBox({1.5f, 1.5f, 0.2f}, Color::Rgb(0xF0F4FF));
    Mesh heroMesh = MakeBox({0.5f, 0.5f, 0.5f}, Color::Rgb(0xFFFAEC));
    Model cover, hero;
    cover.mesh = &coverMesh;
    cover.material.freeze = 1;
    hero.mesh = &heroMesh;
    hero.pose = Mat4::TRS({0, 0, 2}, Quat::Identity(), Vec3::One());
    hero.material.xray = true;
    world->Get<DrawRegistry>().Add(cover);
    world->Get<DrawRegistry>().Add(hero);
    const Image image = Draw(540, 960);
    Keep(image, "xray_through_ice");
    const float ice = Brightness(Seen(image, camera, {-1.1f, 0, 0}));
    ASSERT_GT(ice, 2.4f) << "a pale cover";
    // From the cover across the hero's left edge (0.5 units left of the middle) to its middle.
    const int row = image.height / 2, edge = image.width / 2 - image.height / 12;
    float darkest = ice;
    for (int x = edge - 12; x < image.width / 2; ++x)
        darkest = std::min(darkest, Brightness(At(image, x, row)));
    EXPECT_GT(ice - darkest, 1.2f) << "the silhouette stands out from the ice";
}

TEST_F(RenderTest, NoCameraClearsToTheLetterbox) {
    const Image image = Draw(32, 32);
    EXPECT_LT(Brightness(At(image, 16, 16)), 0.01f);
    EXPECT_EQ(renderer->LastFrame().drawCalls, 0);
}

}  // namespace
}  // namespace engine::test_render

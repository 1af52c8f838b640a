#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/gl_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine::test_render {
namespace {

const Color kSky = Color::Rgb(0x304060);

// A floor of still tiles under a parallel camera looking down at 60 degrees, and one live
// actor standing on it.
class Scenery : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &AddCamera({0, 10, -5.77f}, {60, 0, 0}, 3.0f, kSky);
        tile = MakeBox({0.7f, 0.1f, 0.7f}, Color::Rgb(0x72C452), {0, -0.1f, 0});
        tiles.resize(36);
        for (size_t i = 0; i < tiles.size(); ++i) {
            tiles[i].mesh = &tile;
            tiles[i].still = true;
            tiles[i].material.outline = false;
            const int row = i / 6;
            tiles[i].pose = Mat4::TRS({float(i % 6) * 1.5f - 3.75f, 0, float(row) * 1.5f - 3.75f},
                                      Quat::Identity(), Vec3::One());
            world->Get<DrawRegistry>().Add(tiles[i]);
        }
        ball = MakeBall(0.4f, Color::Rgb(0xF15ADD), 10, 14, {0, 0.4f, 0});
        actor.mesh = &ball;
        actor.material.shadow = ShadowKind::Blob;
        world->Get<DrawRegistry>().Add(actor);
    }
    Image Frame() { return Draw(180, 320); }
    void MoveCamera(Vec3 by) { camera->Transform().SetPosition(camera->Transform().Position() + by); }

    Camera* camera = nullptr;
    Mesh tile, ball;
    std::vector<Model> tiles;
    Model actor;
};

TEST_F(Scenery, AWarmUpLeavesTheFirstShownFrameOnlyItsUsualWork) {
    renderer->WarmUp(*world, 180, 320, {0, 0, 180, 320});
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "the warm-up drew the cache";
    EXPECT_GT(renderer->LastFrame().uploads, 0) << "and uploaded the meshes";
    const Image shown = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0);
    EXPECT_EQ(renderer->LastFrame().uploads, 0);
    renderer->Settings().cacheScenery = false;
    EXPECT_LT(MeanDifference(shown, Frame()), 1.5) << "the frame shows what one drawn live does";
}

TEST_F(Scenery, StillMeshesAreDrawnOnceAndScrolledWithinTheMargin) {
    const Image first = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1);
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "nothing moved";

    MoveCamera({0.5f, 0, 0});
    const Image scrolled = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "within the margin";
    renderer->Settings().cacheScenery = false;
    const Image live = Frame();
    Keep(scrolled, "scenery_scrolled");
    EXPECT_LT(MeanDifference(scrolled, live), 1.5) << "the scrolled cache matches drawing it live";
    EXPECT_GT(MeanDifference(first, scrolled), 3.0) << "the view did move";

    renderer->Settings().cacheScenery = true;
    Frame();
    MoveCamera({0, 0, 4});
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "beyond the margin";
}

TEST_F(Scenery, ChangingAStillMeshDrawsTheCacheAgain) {
    Frame();
    tiles[3].pose = Mat4::TRS({10, 0, 10}, Quat::Identity(), Vec3::One());
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "a still mesh moved";
    tiles[4].material.tint = Color(1, 0, 0);
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "a still mesh was recoloured";
    tile.Changed();
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "the mesh itself changed";
    camera->orthographicSize = 4;
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "zoomed";
}

TEST_F(Scenery, ACacheDrawnAgainHidesWhatStandsBehindAsItsFirstDrawingDid) {
    // A still post and a still bar through it, each standing out of the other towards the
    // camera somewhere: only the depth test draws them right, in whatever order they are drawn.
    Mesh postMesh = MakeBox({0.3f, 1.0f, 0.15f}, Color::Rgb(0xE0A030), {0, 1.0f, 0});
    Mesh barMesh = MakeBox({0.9f, 0.15f, 0.3f}, Color::Rgb(0x3060E0), {0, 1.0f, 0});
    Model pieces[2];
    pieces[0].mesh = &postMesh;
    pieces[1].mesh = &barMesh;
    for (Model& piece : pieces) {
        piece.pose = Mat4::TRS({0.6f, 0, -1.0f}, Quat::Identity(), Vec3::One());
        piece.still = true;
        world->Get<DrawRegistry>().Add(piece);
    }
    const Image first = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1);
    tiles[3].pose = Mat4::TRS({10, 0, 10}, Quat::Identity(), Vec3::One());
    Frame();
    tiles[3].pose = Mat4::TRS({0.75f, 0, -3.75f}, Quat::Identity(), Vec3::One());
    const Image again = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "drawn a third time";
    Keep(again, "scenery_drawn_again");
    EXPECT_EQ(MeanDifference(first, again), 0.0);
    renderer->Settings().cacheScenery = false;
    EXPECT_LT(MeanDifference(again, Frame()), 1.5) << "as drawing it live shows it";
}

// A cache that lets its drawing buffers go, once long enough not redrawn, leaves the window
// bound: the frames after it are drawn there, not into the cache.
TEST_F(Scenery, FramesAfterTheCacheLetsItsBuffersGoStillReachTheWindow) {
    // The offscreen window's size. It is bound once, as the window's frame loop leaves it; the
    // cache has a single sample, as where multisampling is off.
    constexpr int kSize = 16;
    renderer->Settings().msaaSamples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto drawWindow = [&] { renderer->DrawFrame(*world, kSize, kSize, {0, 0, kSize, kSize}); };
    for (int i = 0; i < RenderTarget::kDrawingKeptFrames + 2; ++i) drawWindow();
    actor.pose = Mat4::TRS({1.5f, 0, 0}, Quat::Identity(), Vec3::One());
    drawWindow();
    std::vector<uint8_t> window(size_t(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
    const Image picture = Draw(kSize, kSize);
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0);
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int c = 0; c < 3; ++c) {
                // GL reads the bottom row first.
                const int seen = window[(size_t(kSize - 1 - y) * kSize + size_t(x)) * 4 + size_t(c)];
                if (std::abs(seen - int(picture.At(x, y)[c])) > 1) ++differing;
            }
    EXPECT_EQ(differing, 0) << "the window shows the moved actor over the cached floor";
}

// A row of still posts carried about as one piece, beside the fixed tiles.
class CarriedScenery : public Scenery {
protected:
    void SetUp() override {
        Scenery::SetUp();
        carrier = GameObject::Create("Edge");
        post = MakeBox({0.25f, 0.6f, 0.25f}, Color::Rgb(0x8A5A2B), {0, 0.6f, 0});
        posts.resize(4);
        for (size_t i = 0; i < posts.size(); ++i) {
            posts[i].mesh = &post;
            posts[i].still = true;
            posts[i].carrier = &carrier->Transform();
            posts[i].material.outline = false;
            world->Get<DrawRegistry>().Add(posts[i]);
        }
        Place();
    }
    // The posts where the carrier stands now, as their bones follow it in the game.
    void Place() {
        for (size_t i = 0; i < posts.size(); ++i)
            posts[i].pose = carrier->Transform().LocalToWorld() *
                            Mat4::TRS({float(i) * 1.2f - 1.8f, 0, -1.5f}, Quat::Identity(), Vec3::One());
    }
    void MoveCarrier(Vec3 by) {
        carrier->Transform().SetPosition(carrier->Transform().Position() + by);
        Place();
    }
    Image Live() {
        renderer->Settings().cacheScenery = false;
        Image image = Frame();
        renderer->Settings().cacheScenery = true;
        return image;
    }

    Ref<GameObject> carrier;
    Mesh post;
    std::vector<Model> posts;
};

TEST_F(CarriedScenery, MovingTheCarrierWithTheCameraDrawsNothingAgain) {
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 2) << "the fixed scenery and the carried posts";
    // A scroll: the carrier and the camera move together, a little every frame.
    Image scrolled;
    for (int i = 0; i < 10; ++i) {
        MoveCarrier({0.0567f, 0, 0.0313f});
        MoveCamera({0.0567f, 0, 0.0313f});
        scrolled = Frame();
        EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "frame " << i;
    }
    Keep(scrolled, "scenery_carried_scroll");
    EXPECT_LT(MeanDifference(scrolled, Live()), 1.5) << "the caches match drawing it live";

    // The carrier alone: its posts scroll over the fixed tiles.
    MoveCarrier({0.4f, 0, 0});
    const Image moved = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "within the margin";
    EXPECT_LT(MeanDifference(moved, Live()), 1.5);
    EXPECT_GT(MeanDifference(scrolled, moved), 0.3) << "the posts did move";
}

TEST_F(CarriedScenery, ACarriedMeshMovedOnItsCarrierDrawsItsCacheAgain) {
    Frame();
    posts[2].pose = posts[2].pose * Mat4::TRS({0, 0, 1}, Quat::Identity(), Vec3::One());
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "only the carried cache";
    const Quat turn = Quat::Euler(0, 30, 0);
    carrier->Transform().SetRotation(turn);
    Place();
    Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "the carrier turned";
}

// The carried posts inked and shadowed, drawn once with their cache cut to what they cover and
// once with two more posts far out in the margin's right corners, which the view never reaches
// and which make the carried cache whole. Each frame of the same moves must be the same to the
// pixel: the cut cache holds the posts' pixels and its copy lands where the whole one put them.
class CutCarriedScenery : public CarriedScenery {
protected:
    void SetUp() override {
        CarriedScenery::SetUp();
        for (size_t i = 0; i < posts.size(); ++i) {
            posts[i].material.outline = true;
            posts[i].material.shadow = i == 1 ? ShadowKind::Blob : ShadowKind::Flattened;
            posts[i].material.shadowRadius = 0.5f;
        }
    }
    // The carrier's and the camera's moves, each within the margin and away from the far posts.
    std::vector<Image> Moves() {
        std::vector<Image> frames;
        const auto frame = [&] {
            frames.push_back(Frame());
            pixels.push_back(renderer->LastFrame().sceneryPixels);
        };
        carrier->Transform().SetPosition({});
        Place();
        PlaceFarPosts();
        camera->Transform().SetPosition(kCameraStart);
        frame();
        const Vec3 moves[][2] = {
            {{-0.0567f, 0, 0.0313f}, {-0.0567f, 0, 0.0313f}},  // together: no scroll of the posts
            {{0.4f, 0, 0}, {}},                                // the carrier alone
            {{0, 0, -0.37f}, {-0.21f, 0, 0.13f}},              // both, apart
            {{}, {-0.13f, 0, -0.52f}},                         // the camera alone
        };
        for (const auto& move : moves) {
            MoveCarrier(move[0]);
            PlaceFarPosts();
            MoveCamera(move[1]);
            frame();
            EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "frame " << frames.size();
        }
        return frames;
    }
    void AddFarPosts() {
        farPosts.resize(2);
        for (Model& far : farPosts) {
            far.mesh = &post;
            far.still = true;
            far.carrier = &carrier->Transform();
            far.material.outline = false;
            far.material.shadow = ShadowKind::None;
            world->Get<DrawRegistry>().Add(far);
        }
    }
    // Beyond the view's right edge, at the top and the bottom of the whole cache.
    void PlaceFarPosts() {
        const float zs[] = {-5.3f, 5.3f};
        for (size_t i = 0; i < farPosts.size(); ++i)
            farPosts[i].pose = carrier->Transform().LocalToWorld() *
                               Mat4::TRS({2.4f, 0, zs[i]}, Quat::Identity(), Vec3::One());
    }

    static constexpr Vec3 kCameraStart{0, 10, -5.77f};
    std::vector<Model> farPosts;
    std::vector<int> pixels;
};

TEST_F(CutCarriedScenery, ACutCacheShowsWhatTheWholeCacheShowedToThePixel) {
    const std::vector<Image> cut = Moves();
    const std::vector<int> cutPixels = pixels;
    AddFarPosts();
    pixels.clear();
    const std::vector<Image> whole = Moves();
    EXPECT_LT(cutPixels[0], pixels[0]) << "the carried cache was cut";
    for (size_t i = 0; i < cut.size(); ++i) EXPECT_EQ(MeanDifference(cut[i], whole[i]), 0.0) << "frame " << i;
    Keep(cut.back(), "scenery_cut");
}

TEST_F(CarriedScenery, CarriedMeshesBeyondTheWholeCacheHoldNoTextureAndShowNothing) {
    Frame();
    const int withPosts = renderer->LastFrame().sceneryPixels;
    MoveCarrier({30, 0, 0});
    const Image away = Frame();
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 1) << "the carried cache was drawn again";
    EXPECT_LT(renderer->LastFrame().sceneryPixels, withPosts) << "and holds nothing";
    for (Model& p : posts) p.material.alpha = 0;
    EXPECT_EQ(MeanDifference(away, Frame()), 0.0) << "as a frame without the posts";
}

TEST_F(Scenery, ActorsAlwaysCoverTheBackdrop) {
    // A still wall in front of the actor: cached scenery has no depth, so the actor shows.
    Mesh wall = MakeBox({1, 1, 0.1f}, Color::Rgb(0x7C8CB4), {0, 1, -1.5f});
    Model front;
    front.mesh = &wall;
    front.still = true;
    world->Get<DrawRegistry>().Add(front);
    const Image image = Frame();
    Keep(image, "scenery_actor");
    const Color seen = Seen(image, *camera, {0, 0.5f, 0});
    EXPECT_GT(seen.r, 0.7f);
    EXPECT_LT(seen.g, 0.55f);
}

}  // namespace
}  // namespace engine::test_render

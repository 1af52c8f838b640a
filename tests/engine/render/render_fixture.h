#pragma once
// A shared offscreen GL context and renderer, hand-made meshes (a box and a ball with their
// hulls), and the smallest drawables that put them, effects and canvases into a world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawables.h"
#include "engine/gfx/fx_batch.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"
#include "engine/platform/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::test_render {

/// A box of half extents `half`, its faces flat, its hull welded at the corners.
Mesh MakeBox(Vec3 half, Color color, Vec3 centre = {});
/// A ball of `radius` with smooth normals; the hull shares its positions.
Mesh MakeBall(float radius, Color color, int rings = 12, int segments = 16, Vec3 centre = {});

struct Model final : MeshDrawable {
    const Mesh* mesh = nullptr;
    Mat4 pose;
    MaterialParams material;
    int layer = 0;
    bool still = false;
    const Transform* carrier = nullptr;

    int DrawLayer() const override { return layer; }
    const Mesh* DrawMesh() const override { return mesh; }
    int DrawBones(Mat4 (&out)[kMaxBones]) const override {
        out[0] = pose;
        return 1;
    }
    const MaterialParams& DrawMaterial() const override { return material; }
    bool DrawStatic() const override { return still; }
    const Transform* DrawCarrier() const override { return carrier; }
};

/// One camera-facing square of a colour at a place.
struct Glow final : FxDrawable {
    const Texture* texture = nullptr;
    Vec3 centre;
    float half = 1;
    uint32_t color = 0;

    int DrawLayer() const override { return 0; }
    void DrawFx(FxBatch& batch, const FxView& view) const override;
    const Texture* DrawFxTexture() const override { return texture; }
};

struct Canvas final : CanvasDrawable {
    DrawList list;
    int order = 0;
    int DrawSortOrder() const override { return order; }
    const DrawList& DrawUi() const override { return list; }
};

class RenderTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    /// A parallel camera at `position` looking along +z turned by `euler`, seeing
    /// `halfHeight` units up and down.
    Camera& AddCamera(Vec3 position, Vec3 euler, float halfHeight, Color background);
    Image Draw(int width, int height) { return renderer->DrawToImage(*world, width, height); }
    /// Writes the picture for a person to look at; the path is logged.
    static void Keep(const Image& image, const std::string& name);

    static std::unique_ptr<GlContext> context;
    static std::unique_ptr<Renderer> renderer;
    std::unique_ptr<World> world;
};

/// The pixel at (x, y) counted from the top left, straight alpha.
Color At(const Image& image, int x, int y);
/// The colour where the camera sees a world point, in a picture of the whole screen.
Color Seen(const Image& image, const Camera& camera, Vec3 world);
/// The mean difference of two pictures of one size, over every channel, 0..255.
double MeanDifference(const Image& a, const Image& b);

}  // namespace engine::test_render

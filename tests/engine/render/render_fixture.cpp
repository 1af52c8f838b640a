/*
 * Provides what the render tests share: one offscreen context and renderer for a suite, a new
 * world for each test, simple meshes with their ink hulls, and ways to read and compare pictures.
 * SetUpTestSuite makes the context current before it creates the renderer, and TearDownTestSuite
 * ends them in the opposite order. MakeBox and MakeBall build a body and a hull side by side, both
 * coloured through Pack.
 */
#include "engine/render/render_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/transform.h"

namespace engine::test_render {

std::unique_ptr<GlContext> RenderTest::context;
std::unique_ptr<Renderer> RenderTest::renderer;

namespace {

uint32_t Pack(Color c) {
    auto byte = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// The ink of a part: .16 C^2 + (.1, .05, .15), as models compute it.
uint32_t InkOf(Color c) {
    return Pack({0.16f * c.r * c.r + 0.1f, 0.16f * c.g * c.g + 0.05f, 0.16f * c.b * c.b + 0.15f, 1});
}

}  // namespace

// Makes the body from six separate faces of four corners, 24 vertices with flat normals, and the
// hull from eight shared corners. Each half extent must be above zero, because the hull finds a
// corner by the sign of its offset from the centre.
Mesh MakeBox(Vec3 half, Color color, Vec3 centre) {
    Mesh mesh;
    const uint32_t body = Pack(color);
    // Each face: its normal and two in-plane axes, chosen so that the corners run
    // counter-clockwise seen from outside in this left-handed world.
    const struct {
        Vec3 n, u, v;
    } faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const auto base = uint32_t(mesh.vertices.size());
        const float su[] = {-1, 1, 1, -1}, sv[] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = centre + Scale(f.n + f.u * su[i] + f.v * sv[i], half);
            mesh.vertices.push_back({p, f.n, body, 0, 0, 0, 0});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const uint32_t ink = InkOf(color);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        HullVertex v;
        v.position = centre + Scale(corner, half);
        v.normal = corner.Normalized();
        v.color = ink;
        mesh.hullVertices.push_back(v);
    }
    // The body's faces again, on the welded corners.
    for (size_t f = 0; f < 6; ++f) {
        uint32_t corner[4];
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = mesh.vertices[f * 4 + size_t(i)].position - centre;
            // The same bits as in the loop above: the +X face has corners 1, 5, 7 and 3, which
            // gives the triangles 1, 5, 7 and 1, 7, 3.
            corner[i] = (p.x > 0 ? 1u : 0u) | (p.y > 0 ? 2u : 0u) | (p.z > 0 ? 4u : 0u);
        }
        mesh.hullIndices.insert(mesh.hullIndices.end(),
                                {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
    }
    mesh.bounds = {centre, half};
    return mesh;
}

// Rows run from the top pole to the bottom one. The last column repeats the first and each pole is
// a whole row, so 8 rings of 12 segments make 9 * 13 = 117 vertices. Both counts must be at least
// 1, as they divide.
Mesh MakeBall(float radius, Color color, int rings, int segments, Vec3 centre) {
    Mesh mesh;
    const uint32_t body = Pack(color), ink = InkOf(color);
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            const float around = 2 * kPi * float(s) / float(segments);
            const Vec3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                         std::sin(polar) * std::sin(around)};
            mesh.vertices.push_back({centre + n * radius, n, body, 0, 255, 0, 0});
            HullVertex h;
            h.position = centre + n * radius;
            h.normal = n;
            h.color = ink;
            mesh.hullVertices.push_back(h);
        }
    }
    const auto row = uint32_t(segments + 1);
    for (uint32_t r = 0; r < uint32_t(rings); ++r)
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            const uint32_t a = r * row + s, b = a + row;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) {
                mesh.indices.push_back(i);
                mesh.hullIndices.push_back(i);
            }
        }
    mesh.bounds = {centre, {radius, radius, radius}};
    return mesh;
}

void Glow::DrawFx(FxBatch& batch, const FxView& view) const {
    const Vec3 r = view.cameraRight * half, u = view.cameraUp * half;
    batch.AddQuad({centre - r - u, {0, 1}, color}, {centre + r - u, {1, 1}, color},
                  {centre + r + u, {1, 0}, color}, {centre - r + u, {0, 0}, color});
}

void RenderTest::SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    // Named so that it lives to the end of the function and covers the first frame below as well
    // as the creation.
    [[maybe_unused]] const GlContext::DriverAllocations ignore;
    context = GlContext::Offscreen(error);
    ASSERT_TRUE(context) << error;
    context->MakeCurrent();
    RenderSettings settings;
    settings.adaptiveMsaa = false;
    renderer = Renderer::Create(settings, error);
    ASSERT_TRUE(renderer) << error;
    World empty;
    renderer->DrawToImage(empty, 8, 8);
}

void RenderTest::TearDownTestSuite() {
    [[maybe_unused]] const GlContext::DriverAllocations ignore;
    // The renderer's GL objects belong to the context, so it must end first.
    renderer.reset();
    context.reset();
}

void RenderTest::SetUp() {
    // Stops a test here if the suite's setup failed.
    ASSERT_TRUE(renderer);
    world = std::make_unique<World>();
    // The renderer outlives the test, and so would settings changed by the one before.
    renderer->Settings() = RenderSettings{};
    renderer->Settings().adaptiveMsaa = false;
}

void RenderTest::TearDown() { world.reset(); }

Camera& RenderTest::AddCamera(Vec3 position, Vec3 euler, float halfHeight, Color background) {
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->Transform().SetPosition(position);
    object->Transform().SetEulerAngles(euler);
    Camera& camera = object->AddComponent<Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return camera;
}

void RenderTest::Keep(const Image& image, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "whirlsteel-render-tests";
    std::filesystem::create_directories(folder);
    std::string error;
    const auto file = folder / (name + ".png");
    ASSERT_TRUE(SavePng(image, file, error)) << error;
    std::printf("picture: %s\n", file.string().c_str());
}

Color At(const Image& image, int x, int y) { return image.ColorAt(x, y); }

// Averages over all bytes, alpha included, in steps of 0 to 255. The images must be of one size
// and not empty, since the loop and the division go by a.
double MeanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / double(a.pixels.size());
}

// Viewport y grows upwards and rows downwards: (0.25, 0.75) in a 200 by 100 picture is column 50,
// row 25. The clamp makes a point out of view read the nearest edge pixel.
Color Seen(const Image& image, const Camera& camera, Vec3 world) {
    const Vec3 v = camera.WorldToViewportPoint(world);
    const int x = Clamp(int(v.x * float(image.width)), 0, image.width - 1);
    const int y = Clamp(int((1 - v.y) * float(image.height)), 0, image.height - 1);
    return image.ColorAt(x, y);
}

}  // namespace engine::test_render

// A fight's frame, drawn offscreen at 540 x 960: a hero, a boss and 60 monsters with their
// outlines and shadows, 200 effect quads, a head-up display and the cached arena.
//
// Set WS_RENDER_PICTURE to a .png path to also write one frame of it, to look at.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

uint32_t Pack(Color c) {
    auto byte = [](float v) { return uint32_t(Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

uint32_t InkOf(Color c) {
    return Pack({0.16f * c.r * c.r + 0.1f, 0.16f * c.g * c.g + 0.05f, 0.16f * c.b * c.b + 0.15f, 1});
}

// Adds an ellipsoid part: its colour fades from `top` to `bottom`, with a hull unless `ink`
// is off.
void AddBall(Mesh& mesh, Vec3 centre, Vec3 radii, Color top, Color bottom, int rings, int segments,
             bool ink = true, uint8_t gloss = 0) {
    const auto base = uint32_t(mesh.vertices.size()), hullBase = uint32_t(mesh.hullVertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * float(r) / float(rings);
        const Color c = Lerp(top, bottom, float(r) / float(rings));
        for (int s = 0; s <= segments; ++s) {
            const float around = 2 * kPi * float(s) / float(segments);
            const Vec3 unit{std::sin(polar) * std::cos(around), std::cos(polar),
                            std::sin(polar) * std::sin(around)};
            const Vec3 p = centre + Scale(unit, radii);
            const Vec3 n = Vec3{unit.x / radii.x, unit.y / radii.y, unit.z / radii.z}.Normalized();
            mesh.vertices.push_back({p, n, Pack(c), 0, gloss, 0, 0});
            if (ink) {
                HullVertex h;
                h.position = p;
                h.normal = n;
                h.color = InkOf(c);
                mesh.hullVertices.push_back(h);
            }
        }
    }
    const auto row = uint32_t(segments + 1);
    for (uint32_t r = 0; r < uint32_t(rings); ++r)
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            const uint32_t a = r * row + s, b = a + row;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) {
                mesh.indices.push_back(base + i);
                if (ink) mesh.hullIndices.push_back(hullBase + i);
            }
        }
    mesh.bounds.Encapsulate(centre + radii);
    mesh.bounds.Encapsulate(centre - radii);
}

void AddBox(Mesh& mesh, Vec3 centre, Vec3 half, Color color, bool ink) {
    const struct {
        Vec3 n, u, v;
    } faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    const uint32_t hullBase = uint32_t(mesh.hullVertices.size());
    for (const auto& f : faces) {
        const auto base = uint32_t(mesh.vertices.size());
        const float su[] = {-1, 1, 1, -1}, sv[] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i)
            mesh.vertices.push_back(
                {centre + Scale(f.n + f.u * su[i] + f.v * sv[i], half), f.n, Pack(color), 0, 0, 0, 0});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        if (!ink) continue;
        for (int i = 0; i < 4; ++i) {
            const Vec3 corner = f.n + f.u * su[i] + f.v * sv[i];
            HullVertex h;
            h.position = centre + Scale(corner, half);
            h.normal = corner.Normalized();
            h.color = InkOf(color);
            mesh.hullVertices.push_back(h);
        }
        const uint32_t hb = hullBase + uint32_t(&f - faces) * 4;
        mesh.hullIndices.insert(mesh.hullIndices.end(), {hb, hb + 1, hb + 2, hb, hb + 2, hb + 3});
    }
    mesh.bounds.Encapsulate(centre + half);
    mesh.bounds.Encapsulate(centre - half);
}

Mesh StartMesh() {
    Mesh mesh;
    mesh.bounds = {{}, {}};
    return mesh;
}

// Eyes on the front (+z): white discs with a dark pupil, no ink of their own.
void AddEyes(Mesh& mesh, Vec3 centre, float spread, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at = centre + Vec3{side * spread, 0, 0};
        AddBall(mesh, at, {size, size * 1.15f, size * 0.5f}, Color::White(), Color::Rgb(0xE8E8F0), 4, 8,
                false);
        AddBall(mesh, at + Vec3{0, -size * 0.1f, size * 0.4f}, {size * 0.55f, size * 0.65f, size * 0.2f},
                Color::Rgb(0x2A1040), Color::Rgb(0x2A1040), 3, 8, false);
    }
}

Mesh Monster(Color top, Color bottom, float height) {
    Mesh mesh = StartMesh();
    const float r = height * 0.5f;
    AddBall(mesh, {0, r, 0}, {r * 1.05f, r, r}, top, bottom, 8, 14, true, 200);
    AddEyes(mesh, {0, r * 1.1f, r * 0.9f}, r * 0.38f, r * 0.22f);
    AddBox(mesh, {-r * 0.55f, r * 1.85f, 0}, {r * 0.12f, r * 0.25f, r * 0.12f}, bottom, true);
    AddBox(mesh, {r * 0.55f, r * 1.85f, 0}, {r * 0.12f, r * 0.25f, r * 0.12f}, bottom, true);
    return mesh;
}

Mesh Hero() {
    Mesh mesh = StartMesh();
    const Color skin = Color::Rgb(0xFFD2A8), blue = Color::Rgb(0x3A64D8), white = Color::Rgb(0xF2F4FF);
    AddBall(mesh, {0, 1.55f, 0}, {0.6f, 0.55f, 0.55f}, skin, Color::Rgb(0xF0B890), 24, 36, true, 120);
    AddBall(mesh, {0, 1.95f, -0.05f}, {0.63f, 0.35f, 0.6f}, white, Color::Rgb(0xC8D0E8), 14, 30, true, 255);
    AddBall(mesh, {0, 0.75f, 0}, {0.42f, 0.42f, 0.36f}, blue, Color::Rgb(0x2440A0), 14, 30);
    for (float side : {-1.0f, 1.0f}) {
        AddBall(mesh, {side * 0.22f, 0.22f, 0}, {0.14f, 0.22f, 0.16f}, Color::Rgb(0x6A4030),
                Color::Rgb(0x4A2820), 8, 14);
        AddBall(mesh, {side * 0.5f, 0.85f, 0}, {0.12f, 0.25f, 0.12f}, skin, skin, 8, 14);
    }
    AddEyes(mesh, {0, 1.5f, 0.5f}, 0.2f, 0.13f);
    return mesh;
}

Mesh Boss() {
    Mesh mesh = StartMesh();
    const Color rock = Color::Rgb(0x6A5A78), deep = Color::Rgb(0x40344E), horn = Color::Rgb(0xF0E0C0);
    AddBall(mesh, {0, 2.2f, 0}, {2.0f, 1.9f, 1.6f}, rock, deep, 14, 24, true, 60);
    for (float side : {-1.0f, 1.0f}) {
        AddBall(mesh, {side * 2.2f, 2.0f, 0}, {0.8f, 1.2f, 0.8f}, rock, deep, 8, 14);
        AddBall(mesh, {side * 1.2f, 4.2f, 0}, {0.25f, 0.6f, 0.25f}, horn, Color::Rgb(0xC0A880), 6, 10);
    }
    AddEyes(mesh, {0, 2.8f, 1.45f}, 0.6f, 0.3f);
    return mesh;
}

struct Actor final : MeshDrawable {
    const Mesh* mesh = nullptr;
    Mat4 pose;
    MaterialParams material;
    bool still = false;
    int DrawLayer() const override { return 0; }
    const Mesh* DrawMesh() const override { return mesh; }
    int DrawBones(Mat4 (&out)[kMaxBones]) const override {
        out[0] = pose;
        return 1;
    }
    const MaterialParams& DrawMaterial() const override { return material; }
    bool DrawStatic() const override { return still; }
};

struct Sparks final : FxDrawable {
    const Texture* texture = nullptr;
    std::vector<Vec3> centres;
    std::vector<uint32_t> colors;
    std::vector<float> sizes;
    int DrawLayer() const override { return 0; }
    const Texture* DrawFxTexture() const override { return texture; }
    void DrawFx(FxBatch& batch, const FxView& view) const override {
        for (size_t i = 0; i < centres.size(); ++i) {
            const Vec3 r = view.cameraRight * sizes[i], u = view.cameraUp * sizes[i], c = centres[i];
            batch.AddQuad({c - r - u, {0, 1}, colors[i]}, {c + r - u, {1, 1}, colors[i]},
                          {c + r + u, {1, 0}, colors[i]}, {c - r + u, {0, 0}, colors[i]});
        }
    }
};

struct Hud final : CanvasDrawable {
    DrawList list;
    int DrawSortOrder() const override { return 0; }
    const DrawList& DrawUi() const override { return list; }
};

Image RoundSprite(int size, float softness) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f) / float(size) * 2 - 1,
                        dy = (float(y) + 0.5f) / float(size) * 2 - 1;
            const float a = 1 - SmoothStep(1 - softness, 1, std::sqrt(dx * dx + dy * dy));
            const auto v = uint8_t(a * 255 + 0.5f);
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return image;
}

// Everything of the scene; the world owns the camera.
struct Arena {
    World world;
    Mesh floorA, floorB, wall, tree;
    std::vector<Mesh> kinds;
    Mesh hero, boss;
    std::vector<Actor> still, actors;
    Texture glow{RoundSprite(64, 1.0f)};
    Texture panel{RoundSprite(64, 0.08f)};
    Sparks sparks;
    Hud hud;

    Arena() {
        Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
        cameraObject->Transform().SetEulerAngles({60, 90, 0});
        const Quat look = cameraObject->Transform().Rotation();
        cameraObject->Transform().SetPosition(Vec3{0, 0, 0} - look * Vec3::Forward() * 80.0f);
        Camera& camera = cameraObject->AddComponent<Camera>();
        camera.orthographicSize = 17.44f;
        camera.farClipPlane = 200;
        camera.backgroundColor = Color::Rgb(0x1F7A58);
        DrawRegistry& registry = world.Get<DrawRegistry>();

        floorA = StartMesh();
        AddBox(floorA, {0, -0.1f, 0}, {0.75f, 0.1f, 0.75f}, Color::Rgb(0x72C452), false);
        floorB = StartMesh();
        AddBox(floorB, {0, -0.1f, 0}, {0.75f, 0.1f, 0.75f}, Color::Rgb(0x66B84E), false);
        wall = StartMesh();
        AddBox(wall, {0, 0.9f, 0}, {0.72f, 0.9f, 0.72f}, Color::Rgb(0xB8C0DC), true);
        tree = StartMesh();
        AddBox(tree, {0, 0.5f, 0}, {0.2f, 0.5f, 0.2f}, Color::Rgb(0x8A5844), true);
        AddBall(tree, {0, 1.8f, 0}, {1.1f, 1.0f, 1.1f}, Color::Rgb(0x5CCB4A), Color::Rgb(0x2F8A3A), 8, 12);
        for (int x = -14; x <= 14; ++x)
            for (int z = -7; z <= 7; ++z) {
                Actor tile;
                tile.still = true;
                tile.mesh = (x + z) % 2 == 0 ? &floorA : &floorB;
                tile.material.outline = false;
                tile.pose = Mat4::TRS({x * 1.5f, 0, z * 1.5f}, Quat::Identity(), Vec3::One());
                still.push_back(tile);
                const bool edge = z == -7 || z == 7 || x == -14 || x == 14;
                if (!edge) continue;
                Actor side;
                side.still = true;
                side.mesh = (x % 5 == 0 || z % 4 == 0) ? &tree : &wall;
                side.material.shadow = ShadowKind::Flattened;
                side.pose = Mat4::TRS({x * 1.5f, 0, z * 1.5f}, Quat::Identity(), Vec3::One());
                still.push_back(side);
            }

        const Color tops[] = {Color::Rgb(0xFF86D0), Color::Rgb(0xFFA040), Color::Rgb(0x9A6AF0),
                              Color::Rgb(0xB07050), Color::Rgb(0xE8E8F8)};
        const Color bottoms[] = {Color::Rgb(0xD8309C), Color::Rgb(0xD06A10), Color::Rgb(0x5A2AB0),
                                 Color::Rgb(0x704030), Color::Rgb(0xA8A8C8)};
        for (int k = 0; k < 5; ++k) kinds.push_back(Monster(tops[k], bottoms[k], 1.3f + 0.15f * float(k)));
        hero = Hero();
        boss = Boss();
        const Quat lean = Quat::Euler(-32, -90, 0);
        for (int i = 0; i < 60; ++i) {
            Actor monster;
            monster.mesh = &kinds[size_t(i % 5)];
            const float angle = float(i) * 0.7f, radius = 4.5f + float(i % 12) * 0.85f;
            monster.pose = Mat4::TRS({std::cos(angle) * radius * 1.6f, 0, std::sin(angle) * radius * 0.8f},
                                     lean, Vec3::One() * 1.15f);
            monster.material.shadow = ShadowKind::Blob;
            monster.material.shadowRadius = 0.7f;
            if (i % 9 == 0) monster.material.flash = 0.4f;
            actors.push_back(monster);
        }
        Actor heroActor;
        heroActor.mesh = &hero;
        heroActor.pose = Mat4::TRS({}, lean, Vec3::One() * 1.15f);
        heroActor.material.shadow = ShadowKind::Blob;
        actors.push_back(heroActor);
        Actor bossActor;
        bossActor.mesh = &boss;
        bossActor.pose = Mat4::TRS({-13, 0, 3}, lean, Vec3::One());
        bossActor.material.shadow = ShadowKind::Blob;
        bossActor.material.shadowRadius = 2.2f;
        actors.push_back(bossActor);
        for (Actor& a : still) registry.Add(a);
        for (Actor& a : actors) registry.Add(a);

        sparks.texture = &glow;
        for (int i = 0; i < 200; ++i) {
            const float angle = float(i) * 0.173f;
            sparks.centres.push_back(
                {std::cos(angle) * 3.2f, 1.0f + float(i % 5) * 0.1f, std::sin(angle) * 3.2f});
            // Hero cyan with a white core, enemy shots magenta; alpha below the colour adds.
            sparks.colors.push_back(i % 4 == 0 ? 0x80FF40F0u : (i % 3 == 0 ? 0x60F0FFFFu : 0x40F0C020u));
            sparks.sizes.push_back(i % 4 == 0 ? 0.5f : 0.35f);
        }
        registry.Add(sparks);

        const Rect all{0, 0, 1080, 1920};
        hud.list.SetState(&panel, UiShading::Image, false, all);
        hud.list.AddRect({24, 1780, 1032, 112}, {0.45f, 0.45f, 0.55f, 0.55f}, Pack(Color::Rgb(0x3A408F)));
        hud.list.AddRect({40, 1800, 660, 40}, {0.45f, 0.45f, 0.55f, 0.55f}, Pack(Color::Rgb(0xFFAB1A)));
        hud.list.AddRect({90, 90, 300, 300}, {0, 0, 1, 1}, Pack(Color(0.35f, 0.35f, 0.35f, 0.35f)));
        hud.list.AddRect({800, 90, 220, 220}, {0, 0, 1, 1}, Pack(Color::Rgb(0xFFE94D)));
        for (int i = 0; i < 40; ++i) {
            const float x = 60 + float(i % 10) * 100, y = 500 + float(i / 10) * 300;
            hud.list.AddRect({x, y, 70, 10}, {0.45f, 0.45f, 0.55f, 0.55f}, Pack(Color::Rgb(0x282A68)));
            hud.list.AddRect({x, y, 45, 10}, {0.45f, 0.45f, 0.55f, 0.55f}, Pack(Color::Rgb(0xF0304A)));
        }
        registry.Add(hud);
    }
};

struct Drawing {
    std::unique_ptr<GlContext> context;
    std::unique_ptr<Renderer> renderer;
    std::string error;
};

Drawing StartDrawing(int samples) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Drawing drawing;
    drawing.context = GlContext::Offscreen(drawing.error, kWidth, kHeight);
    if (!drawing.context) return drawing;
    drawing.context->MakeCurrent();
    RenderSettings settings;
    settings.msaaSamples = samples;
    settings.adaptiveMsaa = false;
    drawing.renderer = Renderer::Create(settings, drawing.error);
    return drawing;
}

void DrawArena(benchmark::State& state) {
    Drawing drawing = StartDrawing(int(state.range(0)));
    if (!drawing.renderer) {
        state.SkipWithError(drawing.error.c_str());
        return;
    }
    Arena arena;
    const Rect viewport{0, 0, float(kWidth), float(kHeight)};
    if (const char* picture = std::getenv("WS_RENDER_PICTURE"); picture && state.range(0) > 1) {
        std::string error;
        SavePng(drawing.renderer->DrawToImage(arena.world, kWidth, kHeight), picture, error);
    }
    // The first frame fills the caches.
    drawing.renderer->DrawFrame(arena.world, kWidth, kHeight, viewport);
    drawing.context->Finish();
    for (auto _ : state) {
        drawing.renderer->DrawFrame(arena.world, kWidth, kHeight, viewport);
        drawing.context->Finish();
    }
    const FrameStats& stats = drawing.renderer->LastFrame();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["msaa"] = stats.msaaOn;
}

}  // namespace

BENCHMARK(DrawArena)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

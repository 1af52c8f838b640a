// A fight's frame, drawn offscreen at 540 x 960: a hero, a boss and 60 monsters from the
// model files with their outlines and shadows, three blades, 200 effect quads, the head-up
// display from its layout and the meadow arena from its scene file, cached.
//
// Set WS_RENDER_PICTURE to a .png path to also write one frame of it, to look at.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawables.h"
#include "engine/gfx/fx_batch.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/texture.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/model_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

constexpr float kCrowdDetail = 1.0f;
// A scroll step's 3 units a second, per frame at 60 frames a second.
constexpr float kScrollPerFrame = 3.0f / 60.0f;
constexpr float kHeroDetail = 1.6f;
// Facing the camera, which looks along +x.
constexpr float kFacingCameraYaw = -90;

Image RoundSprite(int size, float softness) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f) / float(size) * 2 - 1,
                        dy = (float(y) + 0.5f) / float(size) * 2 - 1;
            const float a = 1 - SmoothStep(1 - softness, 1, std::sqrt(dx * dx + dy * dy));
            const auto v = uint8_t(std::lround(a * 255));
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return image;
}

// 200 glows in a ring round the hero: hero cyan, enemy shots magenta, a white core each.
struct Sparks final : FxDrawable {
    Texture texture{RoundSprite(64, 1.0f)};
    int DrawLayer() const override { return 0; }
    const Texture* DrawFxTexture() const override { return &texture; }
    void DrawFx(FxBatch& batch, const FxView& view) const override {
        for (int i = 0; i < 200; ++i) {
            const float angle = float(i) * 0.173f, size = i % 4 == 0 ? 0.5f : 0.35f;
            const Vec3 c{std::cos(angle) * 3.2f, 1.0f + float(i % 5) * 0.1f, std::sin(angle) * 3.2f};
            const uint32_t color = i % 4 == 0 ? 0x80FF40F0u : (i % 3 == 0 ? 0x60F0FFFFu : 0x40F0C020u);
            const Vec3 r = view.cameraRight * size, u = view.cameraUp * size;
            batch.AddQuad({c - r - u, {0, 1}, color}, {c + r - u, {1, 1}, color}, {c + r + u, {1, 0}, color},
                          {c - r + u, {0, 0}, color});
        }
    }
};

// The fight's head-up display, as the game builds it: its layout on a screen canvas, and the
// health bars of 40 hurt monsters. The next step lays it out.
void AddHud() {
    RegisterUiComponents();
    Ref<GameObject> canvas = GameObject::Create("Hud");
    canvas->AddComponent<RectTransform>();
    // By name: the interface's and the physics' RaycastHit cannot both be included here.
    canvas->AddComponent(CreateComponent("Canvas"));
    if (const Layout* layout = Resources::Current().Load<Layout>("UI/Layouts/Hud"))
        layout->Instantiate(&canvas->Transform());
    for (int i = 0; i < 40; ++i) {
        Ref<GameObject> bar = GameObject::Create("Health", &canvas->Transform());
        RectTransform& rect = bar->AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({70, 14});
        const int row = i / 10;
        rect.SetAnchoredPosition({95 + float(i % 10) * 100, 505 + float(row) * 300});
        UiImage& back = bar->AddComponent<UiImage>();
        back.SetSpritePath("Sprite/UI/Hp_Back");
        back.SetType(ImageType::Sliced);
        Ref<GameObject> fill = GameObject::Create("Fill", &bar->Transform());
        RectTransform& fillRect = fill->AddComponent<RectTransform>();
        fillRect.SetAnchors({0, 0}, {1, 1});
        fillRect.SetSizeDelta({-6, -6});
        UiImage& amount = fill->AddComponent<UiImage>();
        amount.SetSpritePath("Sprite/UI/Hp_Fill");
        amount.SetType(ImageType::Filled);
        amount.SetFillAmount(0.65f);
    }
}

ModelRenderer& AddModel(const char* path, Vec3 at, float yaw, float detail, float shadowRadius) {
    Ref<GameObject> object = GameObject::Create(path);
    object->Transform().SetPosition(at);
    object->Transform().SetEulerAngles({0, yaw, 0});
    ModelRenderer& model = object->AddComponent<ModelRenderer>();
    model.SetDetail(detail);
    model.SetModelPath(path);
    model.Material().shadow = shadowRadius > 0 ? ShadowKind::Blob : ShadowKind::None;
    model.Material().shadowRadius = shadowRadius;
    return model;
}

// The meadow arena from its scene file, and a crowd from the model files.
struct Arena {
    World world;
    Sparks sparks;

    Arena() {
        if (!CreateComponent("Camera")) RegisterPlatformComponents();
        if (!CreateComponent("BoxCollider")) RegisterPhysicsComponents();
        if (!CreateComponent("FloorRenderer")) RegisterFloorComponents();
        if (!CreateComponent("ModelRenderer")) RegisterModelComponents();
        world.Scenes().SetBuildList({"Arena_Meadow"});
        world.Scenes().SetBuilder(SceneFileBuilder(world.Get<Resources>()));
        world.Scenes().LoadScene("Arena_Meadow");
        world.Step();

        const char* monsters[] = {"Models/Gloop", "Models/Gourdo", "Models/Tusker", "Models/Peeper",
                                  "Models/Rattler"};
        for (int i = 0; i < 60; ++i) {
            const float angle = float(i) * 2.39996f, radius = 4.0f + float(i % 15) * 0.95f;
            const Vec3 at{std::cos(angle) * radius * 1.3f - 2, 0, std::sin(angle) * radius * 0.55f};
            AddModel(monsters[i % 5], at, kFacingCameraYaw + float(i % 7) * 12 - 36, kCrowdDetail, 0.7f);
        }
        // The hero shows through what covers it, as its body's template says.
        AddModel("Models/Squire", {}, kFacingCameraYaw, kHeroDetail, 0.8f).Material().xray = true;
        AddModel("Models/CinderKing", {9, 0, 3}, kFacingCameraYaw, kCrowdDetail, 2.2f);
        for (int i = 0; i < 3; ++i) {
            const float angle = float(i) * 2.0944f;
            AddModel("Models/Sword", {std::cos(angle) * 3, 1, std::sin(angle) * 3}, float(i) * 120,
                     kCrowdDetail, 0);
        }
        world.Get<DrawRegistry>().Add(sparks);
        AddHud();
        world.Step();
    }
};

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
    // The first frame fills the caches. Each frame waits until the GPU has drawn it, and
    // counts on its own: the median of the frames is what a steady fight costs.
    drawing.renderer->DrawFrame(arena.world, kWidth, kHeight, viewport);
    drawing.context->Finish();
    std::vector<double> frames;
    // With a second argument of 1 the arena's bottom edge moves up a little every frame, as a
    // scroll step carries it, so its still meshes change under the cache; with 2 the camera
    // moves with it, as in a scroll step of the game, where both follow the level's start point.
    GameObject* edge = state.range(1) ? GameObject::Find("BottomEdge") : nullptr;
    GameObject* camera = state.range(1) == 2 ? GameObject::Find("Main Camera") : nullptr;
    const Vec3 step{kScrollPerFrame, 0, 0};
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        if (edge) edge->Transform().SetPosition(edge->Transform().Position() + step);
        if (camera) camera->Transform().SetPosition(camera->Transform().Position() + step);
        const auto start = std::chrono::steady_clock::now();
        drawing.renderer->DrawFrame(arena.world, kWidth, kHeight, viewport);
        drawing.context->Finish();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuAll = ProcessCpuSeconds() - cpuBefore;
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["frame_median_ms"] = frames[frames.size() / 2] * 1e3;
    // Over every thread of the process: the rasteriser's work as well as this thread's.
    state.counters["all_threads_cpu_ms"] = cpuAll * 1e3 / double(std::max<size_t>(frames.size(), 1));
    const FrameStats& stats = drawing.renderer->LastFrame();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["msaa"] = stats.msaaOn;
}

}  // namespace

BENCHMARK(DrawArena)
    ->Args({4, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The camera's "on screen" test, asked per target per step, and a step's worth of input.
#include <benchmark/benchmark.h>

#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/transform.h"

using namespace engine;

static void CameraOnScreenTest(benchmark::State& state) {
    World world;
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->Transform().SetPosition({0, 20, 0});
    object->Transform().SetEulerAngles({90, 0, 0});
    Camera& camera = object->AddComponent<Camera>();
    const Rect screen = world.Get<Screen>().Bounds();
    float x = 0;
    for (auto _ : state) {
        const Vec3 point = camera.WorldToScreenPoint({x, 0, 3});
        benchmark::DoNotOptimize(screen.Contains(point.XY()));
        x = x > 8 ? -8 : x + 0.01f;
    }
}
BENCHMARK(CameraOnScreenTest);

// A dragging finger and a held arrow key: what one step of play pushes.
static void InputStep(benchmark::State& state) {
    World world;
    Input& input = world.Get<Input>();
    input.PushKeyDown("left");
    input.PushPointerDown(0, {540, 400});
    input.Apply();
    float y = 400;
    for (auto _ : state) {
        input.PushPointerMove(0, {540, y += 1});
        input.PushPointerMove(0, {540, y += 1});
        input.Apply();
        benchmark::DoNotOptimize(input.DragDelta());
        benchmark::DoNotOptimize(input.Axis("Horizontal"));
    }
}
BENCHMARK(InputStep);

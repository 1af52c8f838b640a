// What the interface costs a step: the layout pass and draw-list build of a whole window, when
// something changed, and when nothing did.
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/input.h"
#include "engine/render/model_image.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

namespace {

using namespace engine;

// Answers every click method that a layout names with a delegate that does nothing, so a layout
// can be instantiated without the window class that would handle its buttons.
class NoView final : public LayoutBinder {
public:
    Delegate<void()> ClickMethod(std::string_view) override {
        return Delegate<void()>::From([] {});
    }
};

// A world holding one canvas with one layout under it. The world is declared first, so it is
// destroyed last, after `root` has let go of its object.
struct Window {
    World world;
    Canvas* canvas = nullptr;
    Ref<GameObject> root;

    explicit Window(const char* layout) {
        // Components are registered before the layout loads, since the layout's objects are built
        // from them.
        RegisterUiComponents();
        // The sample's item and tab icons are models.
        RegisterRenderComponents();
        RegisterModelComponents();
        auto object = GameObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        canvas = &object->AddComponent<Canvas>();
        // Lives only as long as this constructor. The delegates it hands out capture nothing, so
        // they do not depend on it afterwards.
        NoView view;
        root = Resources::Current().Load<Layout>(layout)->Instantiate(&object->Transform(), &view);
        // Two steps take the start-up work, such as the first layout, out of the measured loop.
        world.Run(2);
    }
};

// Nothing is touched between passes, so this is the price of finding that there is nothing to
// rebuild.
void BM_CanvasStepUnchanged(benchmark::State& state) {
    Window window("UI/Layouts/Sample");
    UiSystem& ui = window.world.Get<UiSystem>();
    for (auto _ : state) ui.RebuildNow();
    state.counters["vertices"] = double(window.canvas->DrawUi().vertices.size());
}
BENCHMARK(BM_CanvasStepUnchanged)->Unit(benchmark::kMicrosecond);

void BM_CanvasStepRebuilt(benchmark::State& state) {
    Window window("UI/Layouts/Sample");
    UiSystem& ui = window.world.Get<UiSystem>();
    RectTransform* panel = RectOf(window.root->Transform().Find("Panel")->GameObject());
    // Runs 1, 2 and so on to 11, then 0, and round again: 10 is not above 10, so it still grows to
    // 11. No two passes in a row set the same position, which could otherwise leave nothing to
    // rebuild.
    float x = 0;
    for (auto _ : state) {
        // A popup sliding in moves every graphic of the window.
        x = x > 10 ? 0 : x + 1;
        panel->SetAnchoredPosition({x, 110});
        ui.RebuildNow();
    }
    state.counters["commands"] = double(window.canvas->DrawUi().commands.size());
}
BENCHMARK(BM_CanvasStepRebuilt)->Unit(benchmark::kMicrosecond);

// Changes the size of one bar's fill, where the case above moves a whole panel.
void BM_HudStepRebuilt(benchmark::State& state) {
    Window window("UI/Layouts/Hud");
    UiSystem& ui = window.world.Get<UiSystem>();
    RectTransform* fill = RectOf(window.root->Transform().Find("barExp/Fill")->GameObject());
    float width = 0;
    for (auto _ : state) {
        // Cycles through 0 to 21, a new value in each pass, and pulls the fill's right edge in by
        // that much.
        width = width > 20 ? 0 : width + 1;
        fill->SetOffsetMax({-width, -4});
        ui.RebuildNow();
    }
    state.counters["commands"] = double(window.canvas->DrawUi().commands.size());
}
BENCHMARK(BM_HudStepRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

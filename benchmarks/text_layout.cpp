// Cost of laying out one label of 40 characters once its glyphs are on the pages, as every
// label whose text changes pays: plain, with an outline and shadow, and shrunk to fit.
#include <benchmark/benchmark.h>

#include "engine/gfx/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_engine.h"

namespace {

constexpr const char* kLabel = "Defeat <color=yellow>40</color> monsters to win the chest";

void LayoutLabel(benchmark::State& state, const engine::TextStyle& style, engine::Vec2 box) {
    engine::World world;
    engine::TextEngine& text = engine::TextEngine::Current();
    text.Layout(kLabel, style, box);  // draws the glyphs
    engine::DrawList list;
    for (auto _ : state) {
        engine::TextLayout layout = text.Layout(kLabel, style, box);
        list.Clear();
        text.Append(layout, engine::Mat4::Identity(), 1.0f, {0, 0, 1080, 1920}, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}

void TextLayoutPlain(benchmark::State& state) { LayoutLabel(state, {}, {900, 120}); }
BENCHMARK(TextLayoutPlain);

void TextLayoutOutlined(benchmark::State& state) {
    engine::TextStyle style;
    style.outlineWidth = 3.3f;
    style.shadowOffset = 3;
    LayoutLabel(state, style, {900, 120});
}
BENCHMARK(TextLayoutOutlined);

void TextLayoutShrunk(benchmark::State& state) {
    engine::TextStyle style;
    style.size = 52;
    style.shrinkToFit = true;
    LayoutLabel(state, style, {500, 100});
}
BENCHMARK(TextLayoutShrunk);

}  // namespace

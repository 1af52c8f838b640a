/*
 * Draws a world's frames offscreen and turns their times into benchmark counters. FrameDrawing
 * owns a GL context and the renderer that uses it; Start has to succeed before anything is drawn
 * or the driver's name is asked for. Drawing waits for the driver, so a caller's clock around it
 * covers the finished frame. Callers collect those seconds in FrameTimes, which does its
 * statistics only when Report is called.
 */
#include "frame_timer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_engine.h"
#include "engine/window/letterbox.h"

namespace bench {

// Defined here, like the destructor, because the header only forward-declares the types that the
// unique_ptr members must be able to delete.
FrameDrawing::FrameDrawing() = default;

FrameDrawing::~FrameDrawing() {
    // The renderer's GPU objects belong to the context: free them while it is current.
    if (context_) context_->MakeCurrent();
    renderer_.reset();
    context_.reset();
}

// The context comes first, since creating the renderer needs it current. The final 0 given to
// setenv keeps a video driver already chosen in the environment.
bool FrameDrawing::Start(std::string& error) {
    // A hidden window where no display is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    context_ = engine::GlContext::Offscreen(error, kFrameWidth, kFrameHeight);
    if (!context_) return false;
    context_->MakeCurrent();
    // The window's own settings: multisampling that turns itself off while frames are slow.
    renderer_ = engine::Renderer::Create({}, error);
    return renderer_ != nullptr;
}

namespace {

engine::Rect PrepareViewport(engine::World& world) {
    const engine::Rect viewport = engine::LetterboxViewport({kFrameWidth, kFrameHeight});
    // Glyphs at the window's pixels per logical pixel, as the window sets them.
    if (engine::TextEngine* text = world.Find<engine::TextEngine>())
        text->SetRasterScale(viewport.height / float(engine::kScreenHeight));
    return viewport;
}

}  // namespace

void FrameDrawing::Draw(engine::World& world) {
    // PrepareViewport runs as an argument, so the glyph scale is set before DrawFrame begins.
    renderer_->DrawFrame(world, kFrameWidth, kFrameHeight, PrepareViewport(world));
    // Without this wait the measured time could end while the driver still had work queued.
    context_->Finish();
    if (renderer_->LastFrame().msaaOn) ++multisampled_;
    sceneryRedraws_ += renderer_->LastFrame().sceneryRedraws;
    // Overwritten with the latest frame's size, while the two counts above add up over all frames.
    sceneryPixels_ = renderer_->LastFrame().sceneryPixels;
}

double FrameDrawing::WarmUp(engine::World& world) {
    const auto start = std::chrono::steady_clock::now();
    // Unlike Draw, a warm-up adds only its scenery redraws to the totals; the multisampled count
    // and scenery pixels stay as they were.
    renderer_->WarmUp(world, kFrameWidth, kFrameHeight, PrepareViewport(world));
    context_->Finish();
    sceneryRedraws_ += renderer_->LastFrame().sceneryRedraws;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Draws the frame once more, so call it outside the stretch being timed. A failed write is only
// printed and does not stop the benchmark.
void FrameDrawing::SavePicture(engine::World& world, const std::string& name) {
    const char* folder = std::getenv("WS_FRAME_PICTURES");
    if (!folder) return;
    std::string error;
    const engine::Image picture = renderer_->DrawToImage(world, kFrameWidth, kFrameHeight);
    if (!engine::SavePng(picture, std::filesystem::path(folder) / (name + ".png"), error))
        std::fprintf(stderr, "%s\n", error.c_str());
}

std::string FrameDrawing::DriverName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void ReportResidentMemory(benchmark::State& state) {
    std::ifstream status("/proc/self/status");
    constexpr double kKibPerMib = 1024;
    // If the file cannot be opened, the loop ends at once and no counter is set.
    for (std::string line; std::getline(status, line);) {
        // "VmRSS:    123456 kB"
        const auto field = [&](std::string_view name, const char* counter) {
            // stod skips the blanks before the number and stops at the unit: 123456 kB becomes
            // 120.5625 MiB.
            if (line.starts_with(name))
                state.counters[counter] = std::stod(line.substr(name.size())) / kKibPerMib;
        };
        field("VmRSS:", "resident_mib");
        field("VmHWM:", "resident_peak_mib");
    }
}

void ReportSpritePages(benchmark::State& state, engine::World& world) {
    auto* resources = world.Find<engine::Resources>();
    if (!resources) return;
    const auto& atlas = resources->Shared<engine::SpriteAtlas>();
    constexpr double kPercent = 100;
    state.counters["sprite_pages"] = double(atlas.Pages().size());
    state.counters["sprite_pages_filled_pct"] = atlas.FilledShare() * kPercent;
}

void FrameTimes::Report(benchmark::State& state) const {
    if (frames_.empty()) return;
    // Sorts a copy, because frames_ must keep its order for first_frame_ms.
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double frame : sorted) sum += frame;
    // The frame below which 99 % of the frames lie.
    const size_t slowest = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    constexpr double kMs = 1e3;
    state.counters["frame_mean_ms"] = sum / double(sorted.size()) * kMs;
    // With an even count this is the upper of the two middle frames: index 2 of 4.
    state.counters["frame_median_ms"] = sorted[sorted.size() / 2] * kMs;
    // For 1200 frames the index is 1188, leaving 11 slower ones; with 100 frames or fewer it is
    // the last, so this equals the maximum.
    state.counters["frame_p99_ms"] = sorted[slowest] * kMs;
    state.counters["frame_max_ms"] = sorted.back() * kMs;
    state.counters["first_frame_ms"] = frames_.front() * kMs;
    state.counters["frames_total_ms"] = sum * kMs;
    state.counters["frames"] = double(sorted.size());
}

}  // namespace bench

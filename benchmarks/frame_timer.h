#pragma once
/// What the benchmarks of whole frames share: an offscreen window of 540 x 960 drawn by the
/// renderer with the game's own settings, and the time of each frame, so that the slowest
/// frames can be read beside the usual one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GlContext;
class Renderer;
class World;
}  // namespace engine

namespace bench {

inline constexpr int kFrameWidth = 540;
inline constexpr int kFrameHeight = 960;

/// Draws a world as the game's window does, into a hidden window of its own.
class FrameDrawing {
public:
    FrameDrawing();
    ~FrameDrawing();
    FrameDrawing(const FrameDrawing&) = delete;
    FrameDrawing& operator=(const FrameDrawing&) = delete;

    /// False with the reason in `error` when there is no OpenGL ES 3.
    bool Start(std::string& error);
    /// One frame of the world, waited for until the driver has drawn it.
    void Draw(engine::World& world);
    /// The unseen drawing that the game's frame loop does before a new scene's first frame
    /// (`Renderer::WarmUp`), waited for; returns its seconds.
    double WarmUp(engine::World& world);
    /// How many of the frames drawn so far were multisampled.
    int MultisampledFrames() const { return multisampled_; }
    /// How many times the frames and warm-ups drawn so far drew a scenery cache again.
    int SceneryRedraws() const { return sceneryRedraws_; }
    /// Pixels of the scenery caches' textures after the last frame drawn.
    int SceneryPixels() const { return sceneryPixels_; }
    /// When WS_FRAME_PICTURES names a folder, writes the world's frame there as `name`.png,
    /// to look at what was measured.
    void SavePicture(engine::World& world, const std::string& name);
    /// The driver's name of its renderer ("llvmpipe ..." for the software one).
    std::string DriverName() const;

private:
    std::unique_ptr<engine::GlContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    int multisampled_ = 0;
    int sceneryRedraws_ = 0;
    int sceneryPixels_ = 0;
};

/// The process's resident memory now and at its highest, in MiB, the GL driver's included.
void ReportResidentMemory(benchmark::State& state);
/// The interface's sprite pages that the world's resources hold (`sprite_pages`, each a
/// texture of 1024² in the driver) and the share of them that their sprites fill, in %.
void ReportSpritePages(benchmark::State& state, engine::World& world);

/// The wall time of each measured frame.
class FrameTimes {
public:
    void Add(double seconds) { frames_.push_back(seconds); }
    /// Mean, median, slowest 1 % (the 99th percentile), slowest, first and all frames, in ms.
    void Report(benchmark::State& state) const;

private:
    std::vector<double> frames_;
};

}  // namespace bench

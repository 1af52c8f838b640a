#pragma once
/// Decides, frame by frame, whether the world is multisampled: off while frames take too
/// long, on again once they have been quick for a while.
///
/// Multisampling roughly doubles the cost of drawing on a software rasteriser, so a frame is
/// "quick" only when it would stay within the budget with multisampling back on.
#include <string_view>

namespace engine {

struct MsaaGovernorLimits {
    /// Frames averaging longer than this turn multisampling off.
    double lateSeconds = 0.014;
    /// Frames without multisampling averaging shorter than this turn it on again.
    double quickSeconds = 0.006;
    /// Frames averaged before turning off.
    int lateFrames = 20;
    /// Frames averaged before turning on again; longer, so that it does not flicker.
    int quickFrames = 120;
};

class MsaaGovernor {
public:
    /// Starts with multisampling `startOn`: off where it is known to miss the budget (a
    /// software rasteriser), so that the first frames are not slow ones.
    explicit MsaaGovernor(MsaaGovernorLimits limits = {}, bool startOn = true)
        : limits_(limits), startOn_(startOn), on_(startOn) {}

    /// Counts a frame's drawing time; returns whether the next frame is multisampled.
    bool Update(double frameSeconds);
    bool On() const { return on_; }
    /// Starts again from its first state (after a change of settings, or for a new scene).
    void Reset();

private:
    MsaaGovernorLimits limits_;
    bool startOn_ = true;
    bool on_ = true;
    double sum_ = 0;
    int frames_ = 0;
};

/// Whether the driver's renderer name (`GL_RENDERER`) is one that fills pixels on the CPU,
/// where multisampling at the window's size costs more than the frame's budget.
bool IsSoftwareRasteriser(std::string_view rendererName);

}  // namespace engine

/*
 * Sums frame times over a window of frames and compares their average with one of two limits, so
 * that multisampling can switch only at a window's end.
 */
#include "engine/render/msaa_governor.h"

namespace engine {

bool MsaaGovernor::Update(double frameSeconds) {
    sum_ += frameSeconds;
    ++frames_;
    // With the default limits, 20 frames averaging 15 ms turn it off; it then takes 120 averaging
    // under 6 ms.
    const int window = on_ ? limits_.lateFrames : limits_.quickFrames;
    if (frames_ < window) return on_;
    const double average = sum_ / frames_;
    if (on_ && average > limits_.lateSeconds)
        on_ = false;
    else if (!on_ && average < limits_.quickSeconds)
        on_ = true;
    sum_ = 0;
    frames_ = 0;
    return on_;
}

void MsaaGovernor::Reset() {
    on_ = startOn_;
    sum_ = 0;
    frames_ = 0;
}

bool IsSoftwareRasteriser(std::string_view rendererName) {
    // Mesa's rasterisers and the one that browsers and emulators ship.
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "SwiftShader"};
    for (std::string_view name : kSoftware)
        if (rendererName.find(name) != std::string_view::npos) return true;
    return false;
}

}  // namespace engine

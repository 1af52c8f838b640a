#pragma once
/// Game time, advanced by the world once per step of exactly 1/60 s.
#include <cstdint>

namespace engine {

inline constexpr float kStepSeconds = 1.0f / 60.0f;

struct Time {
    /// Scaled seconds of this step: kStepSeconds * TimeScale (0 while paused).
    float deltaTime = 0;
    /// kStepSeconds, whatever the scale.
    float unscaledDeltaTime = 0;
    /// Fixed step length; fixed updates pass at TimeScale times the step rate.
    float fixedDeltaTime = kStepSeconds;
    /// Scaled seconds since the process started; not reset by scene loads.
    double time = 0;
    /// Unscaled seconds since the process started.
    double unscaledTime = 0;
    /// Real seconds since start-up, from the injected monotonic clock.
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    /// True while fixed updates run (for code shared by update and fixed update).
    bool inFixedStep = false;
};

}  // namespace engine

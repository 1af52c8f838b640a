#pragma once
/// Easing: how a tween's progress (0..1 of its time) maps to progress of its value.
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    OutExpo,
    /// Overshoots and settles, like a plucked spring.
    OutElastic,
};

/// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for t in 0..1: 0 at 0 and 1 at 1 (in between, elastic ease leaves 0..1).
float EaseValue(Ease ease, float t);

/// A custom ease, e.g. an authored curve: `[curve](float t) { return curve.Evaluate(t); }`.
using EaseFunction = std::function<float(float)>;

}  // namespace engine

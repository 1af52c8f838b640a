#include "engine/core/rounding.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Works for both float and double: subtracting the truncated part is exact, so a tie is
// recognised exactly and never by an epsilon.
template <class F>
F RoundHalfEven(F value) {
    F rounded = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == F(0.5)) rounded = F(2) * std::round(value / F(2));
    return rounded;
}

// `value` must already be whole (or infinite, or NaN).
template <class I, class F>
I Saturate(F value) {
    if (std::isnan(value)) return 0;
    // The limits as reals: -2^(n-1) is exact, 2^(n-1) is one past the largest value.
    constexpr F kLow = static_cast<F>(std::numeric_limits<I>::min());
    constexpr F kHigh = -kLow;
    if (value < kLow) return std::numeric_limits<I>::min();
    if (value >= kHigh) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

}  // namespace

float Round(float value) { return RoundHalfEven(value); }
double Round(double value) { return RoundHalfEven(value); }

double Round(double value, int decimals) {
    constexpr int kMaxDecimals = 15;
    if (decimals <= 0) return RoundHalfEven(value);
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (std::fabs(scaled) >= 4503599627370496.0) return value;
    return RoundHalfEven(scaled) / scale;
}

int RoundToInt(float value) { return Saturate<int>(RoundHalfEven(value)); }
int RoundToInt(double value) { return Saturate<int>(RoundHalfEven(value)); }
int64_t RoundToInt64(double value) { return Saturate<int64_t>(RoundHalfEven(value)); }

int ToInt(float value) { return Saturate<int>(std::trunc(value)); }
int ToInt(double value) { return Saturate<int>(std::trunc(value)); }
int64_t ToInt64(double value) { return Saturate<int64_t>(std::trunc(value)); }

int CeilToInt(float value) { return Saturate<int>(std::ceil(value)); }
int FloorToInt(float value) { return Saturate<int>(std::floor(value)); }
int CeilToInt(double value) { return Saturate<int>(std::ceil(value)); }
int FloorToInt(double value) { return Saturate<int>(std::floor(value)); }

}  // namespace engine

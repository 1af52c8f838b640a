#pragma once
/// The number rules that decide game results.
///
/// - Rounding to a whole number goes half to even: 2.5 gives 2, 3.5 gives 4.
/// - Turning a real into an integer saturates: values beyond the type's range give its
///   smallest or largest value, and NaN gives 0. Nothing here is undefined behaviour.
/// - Float arguments stay float: `CeilToInt(1.2f * 100)` is 121, because the product is
///   taken in float (the build forbids fused multiply-adds, which would change it).
///
/// Clamps live in math.h.
#include <cstdint>

namespace engine {

/// Nearest whole number, halves to even. Infinities and NaN pass through.
float Round(float value);
double Round(double value);
/// Rounded to `decimals` places (0 to 15) in double precision, halves to even:
/// Round(2.5, 0) is 2, Round(0.125, 2) is 0.12.
double Round(double value, int decimals);

/// Nearest int, halves to even, saturating.
int RoundToInt(float value);
int RoundToInt(double value);
int64_t RoundToInt64(double value);

/// Towards zero, saturating (the plain cast, made safe).
int ToInt(float value);
int ToInt(double value);
int64_t ToInt64(double value);

/// Smallest whole number not below `value` / largest not above it, saturating.
int CeilToInt(float value);
int FloorToInt(float value);
int CeilToInt(double value);
int FloorToInt(double value);

}  // namespace engine

/*
 * Turns a tween's linear progress into eased progress. EaseValue settles both ends itself, then
 * picks a power helper or a direct formula for what lies between; the out and in-out curves are
 * the in curve mirrored.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {

constexpr float kElasticPeriod = 0.3f;

float InPower(float t, int power) {
    float r = 1;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

float OutPower(float t, int power) { return 1 - InPower(1 - t, power); }

float InOutPower(float t, int power) {
    // Both halves meet at 0.5. With power 2, t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    return t < 0.5f ? InPower(2 * t, power) * 0.5f : 1 - InPower(2 - 2 * t, power) * 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Keeps the ends exact: OutExpo's formula alone would stop near 0.999 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::OutElastic:
            // The quarter-period shift puts the sine at -1 for t = 0, so the curve leaves from 0.
            return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) +
                   1;
    }
    return t;
}

}  // namespace engine

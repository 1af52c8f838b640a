/*
 * Produces repeatable random integers, floats and points from a state of four 32-bit words. Seed
 * or SetState fills the state, NextBits advances it, and the other draws are built on NextBits, so
 * adding, dropping or reordering a draw changes what follows for the same seed.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie from 1 to 31: at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 24 bits: a float holds every multiple of 2^-24 in [0, 1] exactly.
constexpr uint32_t kFloatSteps = (1u << 24) - 1;

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state_.words = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                    static_cast<uint32_t>(b >> 32)};
    if (state_ == State{}) state_.words[0] = 1;  // never all zero; no seed is known to hit it
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        Seed(0);
        return;
    }
    state_ = state;
}

uint32_t Random::NextBits() {
    auto& s = state_.words;
    // The result and t both need s[1] as it stood before the xors below change it.
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (min == max) return min;
    const bool mirrored = max < min;
    // 64-bit arithmetic keeps extreme ends from overflowing. Range(5, 2) is mirrored: low is 3 and
    // span is 3, giving 3, 4 or 5.
    const int64_t low = mirrored ? static_cast<int64_t>(max) + 1 : min;
    const uint32_t span =
        static_cast<uint32_t>(mirrored ? static_cast<int64_t>(min) - max : static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection of the short end: exactly uniform, rarely a second draw.
    uint64_t product = static_cast<uint64_t>(NextBits()) * span;
    auto low32 = static_cast<uint32_t>(product);
    // The threshold is 2^32 mod span, always below span, so the division is needed only here. For
    // span 3 it is 1, and only a low half of 0 is redrawn.
    if (low32 < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low32 < threshold) {
            product = static_cast<uint64_t>(NextBits()) * span;
            low32 = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(low + static_cast<int64_t>(product >> 32));
}

float Random::Value() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(kFloatSteps); }

float Random::Range(float min, float max) {
    const float t = Value();
    // Exact at both ends, and kept between them despite rounding.
    const float value = min * (1.0f - t) + max * t;
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    return Clamp(value, lo, hi);
}

Vec2 Random::InsideUnitCircle() {
    // Redraws points outside the circle, so the number of draws varies. The float literals matter:
    // Range(-1, 1) would pick the integer overload and yield only -1 or 0.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vec3 Random::OnUnitSphere() {
    // Uniform height and angle give a uniform point on the sphere.
    const float z = Range(-1.0f, 1.0f);
    // Drawn after z in its own statement, which fixes the order of the two draws.
    const float angle = Range(0.0f, 2.0f * kPi);
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace engine

#pragma once
/// A seedable random generator (xoshiro128**, seeded through splitmix64).
///
/// Seeding is cheap and hashes the seed, so the first draws after seeding with n and
/// with n + 1 are unrelated: the game re-seeds with a running counter after some draws.
/// The same seed always gives the same draws, on every machine.
///
/// Draw one value per statement: the order of arguments in a call is unspecified.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
public:
    /// The generator's whole state, for saving and restoring a sequence.
    struct State {
        std::array<uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    State GetState() const { return state_; }
    /// Continues exactly where the saved state stood. An all-zero state, which the
    /// generator cannot leave, is replaced by the state of seed 0.
    void SetState(const State& state);

    /// 32 uniform random bits.
    uint32_t NextBits();

    /// An integer from min up to max - 1, each equally likely; min when max equals min.
    /// When max is below min the range is mirrored: from max + 1 up to min.
    int Range(int min, int max);
    /// A float from min to max, both ends possible (either order of the ends).
    float Range(float min, float max);
    /// A float from 0 to 1, both ends possible.
    float Value();

    /// A point in the disc of radius 1, uniform by area.
    Vec2 InsideUnitCircle();
    /// A point in the ball of radius 1, uniform by volume.
    Vec3 InsideUnitSphere();
    /// A point on the sphere of radius 1, uniform by area.
    Vec3 OnUnitSphere();

private:
    State state_;
};

}  // namespace engine

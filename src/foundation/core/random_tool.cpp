/*
 * Draws numbers from the world's shared generator, and after each `RandomTool` draw seeds it again
 * from a running seed that goes up by one. That seed lives in the world's state and is drawn on
 * first use. The id makers either go through those draws, use the shared generator directly, or
 * build a generator of their own.
 */
#include "foundation/core/random_tool.h"

#include <fmt/format.h>

#include <climits>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace game {

namespace {

/// The running seed of the world: first drawn at first use.
struct RandomToolSeed : engine::Service {
    bool started = false;
    int seed = 0;
};

RandomToolSeed& SeedState() {
    RandomToolSeed& state = engine::World::Current().Get<RandomToolSeed>();
    // The starting seed itself takes a number from the shared generator, so the draw functions
    // call this before they draw their value.
    if (!state.started) {
        state.started = true;
        state.seed = engine::World::Current().Random().Range(1000, 2000);
    }
    return state;
}

void Reseed() {
    RandomToolSeed& state = SeedState();
    // Goes back to 1000 instead of reaching `INT_MAX`.
    state.seed = state.seed + 1 == INT_MAX ? 1000 : state.seed + 1;
    engine::World::Current().Random().Seed(static_cast<uint64_t>(state.seed));
}

// The first digit is 1 to 9, so the result lies between 100000000 and 999999999 and fits an int.
int NineDigits(engine::Random& random) {
    int value = random.Range(1, 10);
    for (int i = 0; i < 8; ++i) value = value * 10 + random.Range(0, 10);
    return value;
}

}  // namespace

int RandomTool::Range(int min, int max) {
    SeedState();
    // Equal bounds draw nothing, yet the seed still moves on.
    const int value = max == min ? min : engine::World::Current().Random().Range(min, max);
    Reseed();
    return value;
}

float RandomTool::Range(float min, float max) {
    SeedState();
    const float value = engine::World::Current().Random().Range(min, max);
    Reseed();
    return value;
}

int RandomTool::ReturnResultIndex(std::span<const int> chanceArr, int totalDivisor) {
    const float draw = Range(0.0f, static_cast<float>(totalDivisor));
    const float roll = draw + 1.0f;
    int64_t lower = 0;
    for (size_t i = 0; i < chanceArr.size(); ++i) {
        const int64_t upper = lower + chanceArr[i];
        // Each share excludes its lower bound and includes its upper. With weights 30 and 70, a
        // draw of 29 rolls 30 and picks entry 0; a draw of 29.5 rolls 30.5 and picks entry 1.
        if (static_cast<float>(lower) < roll && roll <= static_cast<float>(upper)) return static_cast<int>(i);
        lower = upper;
    }
    return 0;
}

int RandomTool::Seed() { return SeedState().seed; }

// Going through `SeedState` marks the seed as started, so a later first draw cannot overwrite the
// value set here. After 1500 is set, the next draw re-seeds with 1501.
void RandomTool::SetSeed(int seed) { SeedState().seed = seed; }

std::string UUID::RandomID(std::string_view id1, std::string_view id2, int index) {
    std::string out = fmt::format("{}{}{}", id1, id2, index);
    out += static_cast<char>('0' + RandomTool::Range(1, 10));
    for (int i = 0; i < 8; ++i) out += static_cast<char>('0' + RandomTool::Range(0, 10));
    return out;
}

int UUID::RandomID() {
    // A local generator leaves the shared one and the running seed untouched.
    engine::Random fresh(static_cast<uint64_t>(engine::World::Current().Clock().MonotonicSeconds() * 1000.0));
    return NineDigits(fresh);
}

int UUID::URandomID() { return NineDigits(engine::World::Current().Random()); }

}  // namespace game

// Costs of the core helpers that run every frame: label texts, lookups in ordered maps,
// random draws and cell parsing.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"

namespace {

void FormatCounts(benchmark::State& state) {
    int i = 0;
    // The growing count gives each pass a new text: 1/60, 2/60 and so on.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Format("{0}/{1}", ++i, 60));
}
BENCHMARK(FormatCounts);

void FormatFixedFloat(benchmark::State& state) {
    float f = 0.5f;
    for (auto _ : state) {
        // Quarters are exact in binary, so the values run 0.75, 1, 1.25, 1.5; those ending in .25
        // or .75 have to be rounded to fit F1's single decimal.
        f += 0.25f;
        benchmark::DoNotOptimize(engine::Format("<color=green>+{0:F1}%</color>", f));
    }
}
BENCHMARK(FormatFixedFloat);

void FormatGeneralFloat(benchmark::State& state) {
    float f = 0.5f;
    for (auto _ : state) {
        f += 0.25f;
        benchmark::DoNotOptimize(engine::ToString(f));
    }
}
BENCHMARK(FormatGeneralFloat);

// Lookups of present keys in a map of n string keys, against std::unordered_map.
void OrderedMapFind(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::OrderedMap<std::string, int> map;
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) {
        // The keys share a prefix of 12 characters, so a comparison must read past it to tell them
        // apart. They are not inserted in text order either: key 2 ends in 15838, which sorts
        // before key 1's 7919.
        keys.push_back("GameData_Key" + std::to_string(i * 7919));
        map.InsertOrAssign(keys.back(), i);
    }
    size_t i = 0;
    // Walks the keys round-robin, so with n = 4 the indices go 0, 1, 2, 3, 0. The modulo needs at
    // least one key, hence no size of zero among the arguments.
    for (auto _ : state) benchmark::DoNotOptimize(map.Find(keys[i++ % keys.size()]));
}
BENCHMARK(OrderedMapFind)->Arg(4)->Arg(8)->Arg(15)->Arg(16)->Arg(64)->Arg(1024);

// Keys, visiting order and sizes mirror OrderedMapFind; change both together or their times stop
// being comparable.
void UnorderedMapFind(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::unordered_map<std::string, int> map;
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) {
        keys.push_back("GameData_Key" + std::to_string(i * 7919));
        map.emplace(keys.back(), i);
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.find(keys[i++ % keys.size()]));
}
BENCHMARK(UnorderedMapFind)->Arg(4)->Arg(8)->Arg(15)->Arg(16)->Arg(64)->Arg(1024);

void RandomRange(benchmark::State& state) {
    // The fixed seed gives every run the same sequence of draws.
    engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 140));
}
BENCHMARK(RandomRange);

// Re-seeding before every draw, as the game's range helper does.
void RandomSeedThenDraw(benchmark::State& state) {
    engine::Random random;
    uint64_t seed = 1000;
    for (auto _ : state) {
        // Seeding is inside the measured loop on purpose of the comparison with RandomRange, which
        // seeds once; the first seed used is 1001.
        random.Seed(++seed);
        benchmark::DoNotOptimize(random.Range(0.0f, 1.0f));
    }
}
BENCHMARK(RandomSeedThenDraw);

void ParseFloatCell(benchmark::State& state) {
    // The number has a space on either side, so the padding is part of the measured input.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Parse<float>(" 12.375 "));
}
BENCHMARK(ParseFloatCell);

}  // namespace

/*
 * Checks the seeded draws of RandomTool, the weighted picks and the generated ids. Each test
 * builds a world with a fixed seed, and the tools draw from that world's shared generator, so runs
 * repeat exactly.
 */
#include "foundation/core/random_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "engine/scene/world.h"

using game::DrawFrom;
using game::RandomTool;

TEST(RandomTool, ReseedsTheSharedGeneratorAfterEveryDraw) {
    engine::World world({.clock = nullptr, .seed = 7});
    const int first = RandomTool::Seed();
    EXPECT_GE(first, 1000);
    EXPECT_LE(first, 1999);

    // Even an empty range, which can only return its start, counts as a draw and moves the seed
    // on.
    EXPECT_EQ(RandomTool::Range(5, 5), 5);
    EXPECT_EQ(RandomTool::Seed(), first + 1);

    // The shared generator continues from the new seed.
    engine::Random expected(static_cast<uint64_t>(first + 1));
    EXPECT_EQ(world.Random().NextBits(), expected.NextBits());

    // The next seed would be INT_MAX; instead the count starts over at 1000.
    RandomTool::SetSeed(INT_MAX - 1);
    (void)RandomTool::Range(0.0f, 1.0f);
    EXPECT_EQ(RandomTool::Seed(), 1000);
}

TEST(RandomTool, RangesStayInsideTheirEnds) {
    engine::World world({.clock = nullptr, .seed = 3});
    for (int i = 0; i < 500; ++i) {
        const int n = RandomTool::Range(2, 6);
        EXPECT_GE(n, 2);
        // The upper end is left out for integers but allowed for floats.
        EXPECT_LT(n, 6);
        const float f = RandomTool::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST(RandomTool, RouletteSharesFollowTheWeights) {
    engine::World world({.clock = nullptr, .seed = 11});
    const std::array<int, 2> weights{30, 70};
    int first = 0;
    for (int i = 0; i < 10000; ++i) first += RandomTool::ReturnResultIndex(weights, 100) == 0;
    // 30 of 100 over 10,000 draws gives 3000; the margin is over six standard deviations.
    EXPECT_NEAR(first, 3000, 300);
}

// With a total of 1 the draw is 0. Taking off the first weight leaves 0, which is not below zero;
// taking off the second gives -1, so index 1 wins.
TEST(WeightedPick, TakesTheEntryThatDrivesTheDrawBelowZero) {
    engine::World world({.clock = nullptr, .seed = 5});
    const std::array<int, 3> weights{0, 1, 0};
    for (DrawFrom from : {DrawFrom::RandomTool, DrawFrom::SharedGenerator}) {
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(game::WeightedPick(
                          weights, [](int w) { return w; }, from),
                      1u);
    }
    const std::array<int, 2> none{0, 0};
    // Weights that add up to zero give no pick at all.
    EXPECT_FALSE(game::WeightedPick(
        none, [](int w) { return w; }, DrawFrom::SharedGenerator));
    const std::array<int, 3> shares{1, 2, 1};
    std::array<int, 3> counts{};
    for (int i = 0; i < 8000; ++i)
        ++counts[*game::WeightedPick(
            shares, [](int w) { return w; }, DrawFrom::SharedGenerator)];
    EXPECT_NEAR(counts[1], 4000, 300);
    EXPECT_NEAR(counts[0], 2000, 250);
}

TEST(UUID, BuildsIdsFromTheirPartsAndNineDrawnDigits) {
    engine::World world({.clock = nullptr, .seed = 5});
    const std::string id = game::UUID::RandomID("20000038", "7", 3);
    // "20000038", "7" and 3 make ten characters, followed by nine digits that never start with 0.
    ASSERT_EQ(id.size(), 10u + 9u);
    EXPECT_EQ(id.substr(0, 10), "2000003873");
    EXPECT_NE(id[10], '0');
    const int n = game::UUID::URandomID();
    EXPECT_GE(n, 100'000'000);
    EXPECT_LE(n, 999'999'999);
}

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace engine;

namespace {

// Pearson's chi-square of observed counts against equal expectations.
double ChiSquare(const std::vector<int>& counts) {
    double total = 0;
    for (int c : counts) total += c;
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts) sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// A bound that a uniform source exceeds with a chance of about one in a billion:
// the mean plus six standard deviations of the chi-square distribution.
double ChiSquareBound(size_t cells) {
    const double freedom = static_cast<double>(cells - 1);
    return freedom + 6.0 * std::sqrt(2.0 * freedom);
}

uint32_t Inverse(uint32_t odd) {
    uint32_t x = odd;  // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
    return x;
}

// A state whose next output is exactly `bits`, to reach the ends of the ranges.
Random::State StateGiving(uint32_t bits) {
    const uint32_t rotated = bits * Inverse(9);
    const uint32_t times5 = (rotated >> 7) | (rotated << 25);
    return {{1, times5 * Inverse(5), 0, 0}};
}

}  // namespace

TEST(Random, KnownSequencesForASeed) {
    // Reference outputs of the published generator with its splitmix64 seeding.
    const struct {
        uint64_t seed;
        uint32_t first[4];
    } cases[] = {
        {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}},
        {12345, {0x89f4befd, 0x94e95a78, 0x7a8293bc, 0xf0f3ccf8}},
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(random.NextBits(), expected) << c.seed;
        random.Seed(c.seed);
        EXPECT_EQ(random.NextBits(), c.first[0]) << "re-seeding restarts the sequence";
    }
}

TEST(Random, StateSavesAndRestores) {
    Random random(99);
    for (int i = 0; i < 5; ++i) random.NextBits();
    const Random::State saved = random.GetState();
    std::vector<int> first;
    first.reserve(10);
    for (int i = 0; i < 10; ++i) first.push_back(random.Range(0, 1000));
    random.SetState(saved);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Range(0, 1000), first[i]);

    Random other;
    other.SetState(Random::State{});  // a dead state is refused
    EXPECT_NE(other.NextBits(), other.NextBits());
}

TEST(Random, IntegerRangeExcludesTheTop) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    std::set<int> seen;
    std::set<int> mirrored;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(random.Range(7, 8), 7);
        seen.insert(random.Range(-2, 2));
        mirrored.insert(random.Range(3, 0));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(mirrored, (std::set<int>{1, 2, 3}));

    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        const int wide = random.Range(kMin, kMax);
        EXPECT_LT(wide, kMax);
        (wide < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);

    // The extreme outputs land on the two ends of the range.
    random.SetState(StateGiving(0x10000000));  // 0 itself falls in the rejected sliver
    EXPECT_EQ(random.Range(10, 20), 10);
    random.SetState(StateGiving(0xFFFFFFFF));
    EXPECT_EQ(random.Range(10, 20), 19);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(2);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 3000; ++i) {
        const float v = random.Range(0.1f, 0.3f);
        EXPECT_TRUE(v >= 0.1f && v <= 0.3f) << v;
        const float reversed = random.Range(1.0f, -1.0f);
        EXPECT_TRUE(reversed >= -1.0f && reversed <= 1.0f) << reversed;
    }
    random.SetState(StateGiving(0));
    EXPECT_EQ(random.Range(0.1f, 0.3f), 0.1f);
    random.SetState(StateGiving(0xFFFFFFFF));
    EXPECT_EQ(random.Range(0.1f, 0.3f), 0.3f);
    random.SetState(StateGiving(0xFFFFFFFF));
    EXPECT_EQ(random.Value(), 1.0f);
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    // Re-seeding with n, n + 1, n + 2 ... after every draw must still look random:
    // the pairs (first draw of seed n, first draw of seed n + 1) fill a 10 x 10 grid
    // evenly. A generator that used the seed unhashed would crowd a few cells.
    constexpr int kSeeds = 20000;
    constexpr int kCells = 10;
    std::vector<int> firsts;
    Random random;
    for (int n = 0; n <= kSeeds; ++n) {
        random.Seed(static_cast<uint64_t>(n) + 1000);
        firsts.push_back(random.Range(0, kCells));
    }
    std::vector<int> single(kCells);
    std::vector<int> pairs(kCells * kCells);
    for (int n = 0; n < kSeeds; ++n) {
        ++single[firsts[n]];
        ++pairs[firsts[n] * kCells + firsts[n + 1]];
    }
    EXPECT_LT(ChiSquare(single), ChiSquareBound(single.size()));
    EXPECT_LT(ChiSquare(pairs), ChiSquareBound(pairs.size()));

    // And the first float draws of neighbours are uncorrelated.
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    random.Seed(0);
    float previous = random.Value();
    for (int n = 1; n <= kSeeds; ++n) {
        random.Seed(static_cast<uint64_t>(n));
        const float current = random.Value();
        sx += previous, sy += current, sxx += previous * previous, syy += current * current;
        sxy += previous * current;
        previous = current;
    }
    const double count = kSeeds;
    const double correlation =
        (sxy - sx * sy / count) / std::sqrt((sxx - sx * sx / count) * (syy - sy * sy / count));
    EXPECT_LT(std::fabs(correlation), 0.05);  // about seven standard errors
}

TEST(Random, PointsFillTheirShapesEvenly) {
    Random random(3);
    constexpr int kDraws = 20000;
    int innerCircle = 0, innerBall = 0, upperCap = 0;
    Vec3 sphereSum;
    for (int i = 0; i < kDraws; ++i) {
        const Vec2 disc = random.InsideUnitCircle();
        const Vec3 ball = random.InsideUnitSphere();
        const Vec3 surface = random.OnUnitSphere();
        ASSERT_LE(disc.Magnitude(), 1.0f);
        ASSERT_LE(ball.Magnitude(), 1.0f);
        ASSERT_NEAR(surface.Magnitude(), 1.0f, 1e-5f);
        innerCircle += disc.Magnitude() < 0.5f;
        innerBall += ball.Magnitude() < 0.5f;
        upperCap += surface.y > 0.5f;
        sphereSum += surface;
    }
    // A quarter of the disc's area, an eighth of the ball's volume and a quarter of the
    // sphere's surface lie there; tolerances are about six standard errors.
    EXPECT_NEAR(innerCircle / double(kDraws), 0.25, 0.018);
    EXPECT_NEAR(innerBall / double(kDraws), 0.125, 0.014);
    EXPECT_NEAR(upperCap / double(kDraws), 0.25, 0.018);
    EXPECT_LT((sphereSum / kDraws).Magnitude(), 0.03f);
}

/*
 * Steers agents past one another with LocalAvoidance and compares the outcome with distances or
 * exact vectors. Walkers takes each agent through Avoid, Separate and Commit on every step and
 * records the smallest gap it saw, which must not fall below the sum of two radii. The later tests
 * call the same three-part interface directly and never commit.
 */
#include "engine/nav/local_avoidance.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Agents walking straight at their goals, each step in turn, as followers do.
struct Walkers {
    struct Walker {
        LocalAvoidance::AgentId id;
        Vec3 position;
        Vec3 goal;
        float speed;
    };
    LocalAvoidance avoidance;
    std::vector<Walker> walkers;
    float closest = 1e9f;

    void Add(Vec3 from, Vec3 goal, float speed) {
        walkers.push_back({avoidance.Add(from, {}), from, goal, speed});
    }
    void Run(int steps) {
        for (int s = 0; s < steps; ++s) {
            for (Walker& w : walkers) {
                Vec3 toGoal = w.goal - w.position;
                const float left = toGoal.Magnitude();
                // The speed is capped so that the last step lands on the goal instead of past it:
                // with 0.02 left, 0.02 * 60 gives 1.2 instead of 3. Under 1e-3 the walker counts
                // as arrived, which also keeps left from being a zero divisor.
                const Vec3 preferred =
                    left < 1e-3f ? Vec3::Zero() : toGoal * (std::min(w.speed, left / kDt) / left);
                const Vec3 v = avoidance.Avoid(w.id, w.position, preferred, w.speed);
                const Vec3 next = avoidance.Separate(w.id, w.position + v * kDt);
                // Commits the velocity really achieved, including any push from Separate, so it
                // has to be worked out before w.position is overwritten.
                avoidance.Commit(w.id, next, (next - w.position) / kDt);
                w.position = next;
            }
            for (size_t i = 0; i < walkers.size(); ++i) {
                for (size_t j = i + 1; j < walkers.size(); ++j) {
                    closest = std::min(closest, Distance(walkers[i].position, walkers[j].position));
                }
            }
        }
    }
};

TEST(LocalAvoidance, HeadOnWalkersPassWithoutTouching) {
    Walkers w;
    w.Add({-3, 0, 0}, {3, 0, 0}, 3);
    w.Add({3, 0, 0}, {-3, 0, 0}, 3);
    w.Run(300);
    // Two radii of 0.5: they may touch but never overlap.
    EXPECT_GE(w.closest, 1.0f - 1e-3f);
    for (const auto& walker : w.walkers) EXPECT_LT(Distance(walker.position, walker.goal), 0.1f);
}

TEST(LocalAvoidance, LockedAgentIsWalkedRoundAndNeverPushed) {
    Walkers w;
    w.Add({0, 0, 0}, {0, 0, 0}, 3);  // stands on its goal: locked
    // 240 steps are 4 seconds, or 12 units at speed 3, which leaves ample time for the detour.
    w.Add({-3, 0, 0.05f}, {3, 0, 0}, 3);
    w.Run(240);
    EXPECT_TRUE(w.avoidance.IsLocked(w.walkers[0].id));
    EXPECT_EQ(w.walkers[0].position, Vec3::Zero());
    EXPECT_GE(w.closest, 1.0f - 1e-3f);
    EXPECT_LT(Distance(w.walkers[1].position, {3, 0, 0}), 0.1f);
}

TEST(LocalAvoidance, OverlapIsUndoneByTheMover) {
    LocalAvoidance avoidance;
    const auto still = avoidance.Add({0, 0, 0}, {});
    const auto mover = avoidance.Add({0.2f, 0, 0}, {});
    avoidance.Avoid(still, {0, 0, 0}, Vec3::Zero(), 3);
    avoidance.Avoid(mover, {0.2f, 0, 0}, {1, 0, 0}, 3);
    // The centres are 0.2 apart and the radii add up to 1, so the mover goes out by 0.8 along x.
    // The 5 units of height do not count as distance.
    EXPECT_EQ(avoidance.Separate(mover, {0.2f, 5, 0}), Vec3(1.0f, 5, 0));  // height kept
    EXPECT_EQ(avoidance.Separate(still, {0, 0, 0}), Vec3::Zero());
}

TEST(LocalAvoidance, RemovedAgentsAreForgottenAndTheirSlotsReused) {
    LocalAvoidance avoidance;
    const auto a = avoidance.Add({0, 0, 0}, {});
    const auto b = avoidance.Add({5, 0, 0}, {});
    avoidance.Remove(a);
    avoidance.Remove(a);  // twice is harmless
    EXPECT_EQ(avoidance.AgentCount(), 1);
    // Nobody in the way any more: the wanted velocity comes back unchanged.
    EXPECT_EQ(avoidance.Avoid(b, {5, 0, 0}, {-3, 0, 0}, 3), Vec3(-3, 0, 0));
    EXPECT_EQ(avoidance.Add({1, 0, 0}, {}), a);
    // An unknown agent gets its wish back with only the height removed. The result is about 3.16
    // long, so the limit of 3 is not applied here.
    EXPECT_EQ(avoidance.Avoid(LocalAvoidance::kNoAgent, {}, {1, 2, 3}, 3), Vec3(1, 0, 3));
}

}  // namespace

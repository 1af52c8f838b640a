#include "engine/window/step_clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr double kStep = StepClock::kStepSeconds;

struct FramesRun {
    std::vector<int> steps;
    int slips = 0;
};

// Feeds frames of the given lengths and records the steps each one owed.
FramesRun Frames(const std::vector<double>& frameSeconds) {
    StepClock clock;
    double now = 100.0;
    clock.Reset(now);
    FramesRun run;
    for (double frame : frameSeconds) {
        now += frame;
        run.steps.push_back(clock.Advance(now));
        if (clock.Slipped()) ++run.slips;
    }
    return run;
}

}  // namespace

TEST(StepClock, TurnsFrameTimesIntoWholeSteps) {
    const struct {
        const char* name;
        std::vector<double> frames;
        std::vector<int> steps;
        int slips;
    } cases[] = {
        {"60 Hz display", {kStep, kStep, kStep, kStep}, {1, 1, 1, 1}, 0},
        {"jittery 60 Hz stays one a frame",
         {kStep + 0.0015, kStep - 0.0015, kStep + 0.001, kStep - 0.001},
         {1, 1, 1, 1},
         0},
        {"120 Hz display steps every other frame",
         {kStep / 2, kStep / 2, kStep / 2, kStep / 2},
         {0, 1, 0, 1},
         0},
        {"30 Hz display runs two steps a frame", {2 * kStep, 2 * kStep, 2 * kStep}, {2, 2, 2}, 0},
        {"one slow frame is caught up", {kStep, 3 * kStep, kStep}, {1, 3, 1}, 0},
        {"four in a row at most", {4 * kStep, kStep}, {4, 1}, 0},
        {"a long stall slips", {1.0, kStep, kStep}, {4, 1, 1}, 1},
        {"a fraction carries to the next frame", {1.5 * kStep, 1.5 * kStep}, {1, 2}, 0},
    };
    for (const auto& c : cases) {
        const FramesRun run = Frames(c.frames);
        EXPECT_EQ(run.steps, c.steps) << c.name;
        EXPECT_EQ(run.slips, c.slips) << c.name;
    }
}

TEST(StepClock, KeepsRealTimeOverManyFrames) {
    // A 59.94 Hz display: every frame a little long. Early steps must not add up to extra
    // steps, nor the lateness be lost.
    std::vector<double> frames(6000, 1.0 / 59.94);
    const FramesRun run = Frames(frames);
    int total = 0;
    for (int steps : run.steps) total += steps;
    const double seconds = 6000 / 59.94;
    EXPECT_NEAR(total, seconds * 60.0, 1.0);
    EXPECT_EQ(run.slips, 0);
}

TEST(StepClock, TellsHowLongToSleep) {
    StepClock clock;
    clock.Reset(10.0);
    EXPECT_NEAR(clock.UntilNextStep(10.0), kStep, 1e-9);
    EXPECT_NEAR(clock.UntilNextStep(10.01), kStep - 0.01, 1e-9);
    EXPECT_EQ(clock.UntilNextStep(10.1), 0.0);
    EXPECT_EQ(clock.Advance(10.0 + kStep), 1);
    EXPECT_NEAR(clock.UntilNextStep(10.0 + kStep), kStep, 1e-9);
    // A clock that stepped back owes nothing and is not slept on for ever.
    EXPECT_EQ(clock.Advance(9.0), 0);
    EXPECT_LE(clock.UntilNextStep(9.0), kStep);
}

/*
 * Checks single tweens on a bare TweenRunner: easing, delays, loops, kills, targets that end,
 * throwing callbacks and the kinds of value that can be tweened. FloatTo makes a tween that reads
 * and writes a test's local float, and Run steps the runner in equal steps until the given time is
 * covered. The last tests cover JumpTween and ShakeTween, which leave the straight path between
 * start and end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Opens MarkDead to the tests, so that a target can end at a chosen moment without a world or a
// game object.
struct Target : Tracked {
    void End() { MarkDead(); }
};

class TweenTest : public ::testing::Test {
protected:
    // The getter and setter hold a reference to the float, which must therefore outlive every step
    // in which the tween plays. The ease is left at its default unless the test sets one.
    ValueTween<float>& FloatTo(float& value, float end, float seconds) {
        return runner.Make<ValueTween<float>>([&value] { return value; },
                                              [&value](const float& v) { value = v; }, end, seconds);
    }
    void Run(float seconds, float step = kStep) {
        // The time is i * step, not a running sum, so rounding does not build up. The small margin
        // stops an extra step: 0.25 s at 1/60 gives 15 steps, as 15 / 60 is not below 0.249999. A
        // time that is no multiple of the step is rounded up to a whole one.
        for (int i = 0; float(i) * step < seconds - 1e-6f; ++i) runner.Advance(step, step);
    }

    TweenRunner runner;
};

}  // namespace

TEST(Ease, EndsAndMiddles) {
    const struct {
        Ease ease;
        float middle;
    } cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InQuart, 0.0625f},  {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f}, {Ease::OutExpo, 0.96875f}, {Ease::OutElastic, 1.015625f},
    };
    // The middles follow from the curves: InQuart is 0.5^4 = 0.0625 and OutQuart mirrors it at
    // 0.9375, while OutExpo is 1 - 2^-5 = 0.96875. The ends are compared exactly, since a tween
    // has to land on its end value without rounding.
    for (const auto& c : cases) {
        const int id = static_cast<int>(c.ease);
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f) << id;
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f) << id;
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.middle, 1e-5f) << id;
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f), 1.0f) << "elastic overshoots";
}

TEST_F(TweenTest, ReachesItsEndExactlyThenEnds) {
    float value = 2;
    std::vector<std::string> calls;
    Ref<Tween> tween = FloatTo(value, 10, 0.5f).OnStart([&] { calls.emplace_back("start"); }).OnComplete([&] {
        calls.emplace_back("complete");
    });
    // Half of the time with the OutQuad default is 0.75 of the way: 2 + 8 * 0.75 = 8.
    Run(0.25f);
    EXPECT_NEAR(value, 2 + 8 * EaseValue(kDefaultEase, 0.5f), 1e-3f) << "default ease";
    EXPECT_TRUE(tween && tween->IsPlaying());
    Run(0.3f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(tween) << "a finished tween reads null";
    EXPECT_EQ(runner.PlayingCount(), 0);
}

TEST_F(TweenTest, ElasticEaseOvershootsTheValueThenLandsOnIt) {
    float value = 0;
    FloatTo(value, 10, 1.0f).SetEase(Ease::OutElastic);
    // At 0.15 the elastic curve stands at about 1.354, so the value is near 13.54. Clamping eased
    // progress to 1 would hold it at 10.
    Run(0.15f);
    // Eased progress is above 1 here, so the value must pass its end, not stop on it.
    EXPECT_NEAR(value, 10 * EaseValue(Ease::OutElastic, 0.15f), 1e-3f);
    EXPECT_GT(value, 10.0f);
    Run(0.9f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ZeroLengthLandsAtOnceEvenWhenPaused) {
    float value = 0;
    bool done = false;
    FloatTo(value, 3, 0).OnComplete([&] { done = true; });
    // Neither game time nor real time passes, so a zero length must count as finished without
    // waiting for time to move.
    runner.Advance(0, 0);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    FloatTo(value, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 6;  // moved by something else while the tween waits
    // One second in all, less the 0.5 s delay, leaves half the tween: 6 + 4 * 0.5 = 8. One step
    // moves the value by about 0.067, so the 0.05 tolerance would catch a start that is a whole
    // step late.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(value, 8.0f, 0.05f) << "half way from 6, not from 0";
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    float twice = 0, endless = 0;
    bool twiceDone = false;
    FloatTo(twice, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        twiceDone = true;
    });
    Ref<Tween> forever = FloatTo(endless, 100, 0.6f).SetEase(Ease::InCubic).SetLoops(-1, LoopType::Yoyo);
    // The first tween is 0.5 s into its way back. The endless one has done 1.5 / 0.6 = 2.5 passes;
    // the third goes outward, and InCubic at its middle gives 100 * 0.125 = 12.5.
    Run(1.5f, 0.25f);
    EXPECT_NEAR(twice, 0.5f, 1e-5f) << "half way back";
    EXPECT_NEAR(endless, 100 * EaseValue(Ease::InCubic, 0.5f), 1e-3f) << "2.5 passes: half way out again";
    Run(0.3f, 0.1f);
    EXPECT_NEAR(endless, 100.0f, 1e-3f) << "3 passes: out";
    Run(0.2f, 0.1f);
    EXPECT_EQ(twice, 0.0f) << "two yoyo passes end where they began";
    EXPECT_TRUE(twiceDone);
    Run(100, 0.5f);
    EXPECT_TRUE(forever) << "endless";
}

TEST_F(TweenTest, RestartLoopsStartEachPassAgain) {
    float value = 0;
    int completes = 0;
    FloatTo(value, 4, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completes; });
    // Half way through the second pass, hence 4 * 0.5 = 2. The next run goes past the third pass,
    // and completion must be reported once for the whole tween, not once per pass.
    Run(1.5f, 0.25f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    Run(2.0f, 0.25f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledRunsAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    FloatTo(scaled, 1, 0.5f);
    FloatTo(unscaled, 1, 0.5f).SetUnscaled();
    // The first argument is the scaled time step and the second the unscaled one.
    for (int i = 0; i < 60; ++i) runner.Advance(0, kStep);  // paused for a second
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, KilledInsideItsOwnCallbackStopsThere) {
    float value = 0, other = 0;
    int updates = 0;
    bool completed = false, otherCompleted = false;
    // The callback captures this pointer by reference, so it can be filled in after the lambda is
    // made, as long as that happens before the first step.
    Tween* self = nullptr;
    self = &FloatTo(value, 1, 0.5f).OnUpdate([&] {
        if (++updates == 3) self->Kill();
    });
    self->OnComplete([&] { completed = true; });
    Ref<Tween> victim = FloatTo(other, 1, 0.1f).OnComplete([&] { otherCompleted = true; });
    FloatTo(value, 1, 0).OnComplete([&] { victim->Kill(); });  // kills a tween that runs earlier
    // In the first step the zero-length tween writes 1 to the shared value and kills the victim.
    // The first tween overwrites that 1 in the next two steps and then kills itself at 0.1 of its
    // length, which leaves the value near 0.19.
    Run(1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(otherCompleted);
    EXPECT_LT(other, 1.0f);
    EXPECT_LT(value, 1.0f - 1e-3f) << "left where it was killed";
    runner.Advance(kStep, kStep);
    EXPECT_EQ(runner.PlayingCount(), 0);
}

TEST_F(TweenTest, DiesQuietlyWithItsTarget) {
    Target target;
    float value = 0;
    int sets = 0;
    bool completed = false;
    Ref<Tween> tween = runner.Make<ValueTween<float>>([&] { return value; },
                                                      [&](const float& v) {
                                                          value = v;
                                                          ++sets;
                                                      },
                                                      1.0f, 1.0f);
    tween->SetTarget(target).OnComplete([&] { completed = true; });
    Run(0.5f);
    const int setsBefore = sets;
    target.End();
    // Checked before any step: a target that has ended must stop counting at once, not when the
    // runner next advances.
    EXPECT_FALSE(runner.IsTweening(target));
    Run(1);
    EXPECT_FALSE(tween);
    EXPECT_FALSE(completed);
    EXPECT_EQ(sets, setsBefore) << "no setter call after the target ended";
}

TEST_F(TweenTest, ATargetEndedByItsOwnStartCallbackGetsNoValue) {
    // As a transform tween's setter does, this one throws once its target has ended; the tween
    // must stop before calling it, not report the throw as a fault.
    Target target;
    float value = 0;
    bool completed = false;
    Ref<Tween> tween =
        runner.Make<ValueTween<float>>([&] { return value; },
                                       [&](const float& v) {
                                           if (!target.IsAlive())
                                               throw std::runtime_error("followed an ended target");
                                           value = v;
                                       },
                                       1.0f, 0.5f);
    // The target ends between the start callback and the first setter call of the same step, so a
    // check made at the top of the step alone would come too early.
    tween->SetTarget(target).OnStart([&] { target.End(); }).OnComplete([&] { completed = true; });
    Run(1);
    EXPECT_FALSE(tween);
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillByTarget) {
    Target a, b;
    float x = 0, y = 0, z = 0;
    FloatTo(x, 1, 1).SetTarget(a);
    FloatTo(y, 1, 1).SetTarget(a);
    FloatTo(z, 1, 1).SetTarget(b);
    EXPECT_TRUE(runner.IsTweening(a));
    // Killed before any step, so x stays at 0, and the result counts the tweens ended: the two on
    // a, not the one on b.
    EXPECT_EQ(runner.Kill(a), 2);
    EXPECT_FALSE(runner.IsTweening(a));
    Run(1.1f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(z, 1.0f);
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndPlayGoesOn) {
    test::ExpectError expected("tween callback failed: boom");
    float value = 0;
    bool completed = false;
    FloatTo(value, 1, 0.1f).OnStart([] { throw std::runtime_error("boom"); }).OnComplete([&] {
        completed = true;
    });
    Run(0.2f);
    EXPECT_TRUE(completed);
    // The start callback counts as done even though it threw; calling it again on each step would
    // log more than one error.
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(TweenTest, ValueKinds) {
    int32_t coins = 0;
    Vec2 size{0, 0};
    Color colour = Color::White();
    Quat rotation = Quat::Identity();
    runner.Make<ValueTween<int32_t>>([&] { return coins; }, [&](const int32_t& v) { coins = v; }, 5, 1.0f)
        .SetEase(Ease::Linear);
    runner.Make<ValueTween<Vec2>>([&] { return size; }, [&](const Vec2& v) { size = v; }, Vec2{100, 40}, 1.0f)
        .SetEase(Ease::Linear);
    runner
        .Make<ValueTween<Color>>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color::Clear(),
                                 1.0f)
        .SetEase(Ease::Linear);
    // 350 degrees about y: the short way is 10 degrees backwards.
    runner
        .Make<ValueTween<Quat>>([&] { return rotation; }, [&](const Quat& q) { rotation = q; },
                                Quat::Euler(0, 350, 0), 1.0f)
        .SetEase(Ease::Linear);
    // A step of 0.5 is exact in binary, so the size can be compared without a tolerance.
    runner.Advance(0.5f, 0.5f);
    EXPECT_EQ(coins, 2) << "2.5 rounds half to even";
    EXPECT_EQ(size, (Vec2{50, 20}));
    EXPECT_NEAR(colour.a, 0.5f, 1e-6f);
    EXPECT_NEAR(rotation.EulerAngles().y, 355.0f, 0.01f);
    runner.Advance(0.5f, 0.5f);
    EXPECT_EQ(coins, 5);
    EXPECT_EQ(colour, Color::Clear());
}

TEST_F(TweenTest, JumpHopsOverTheStraightPath) {
    Vec3 p{0, 0, 0};
    // Height 3 and two hops in one second: each hop lasts 0.5 s and peaks at 0.25 s, where the
    // straight path has risen by 2 * 0.25 = 0.5.
    runner.Make<JumpTween>([&] { return p; }, [&](const Vec3& v) { p = v; }, Vec3{10, 2, 0}, 3.0f, 2, 1.0f)
        .SetEase(Ease::Linear);
    runner.Advance(0.25f, 0.25f);  // top of the first hop
    EXPECT_NEAR(p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f + 3.0f, 1e-5f);
    runner.Advance(0.25f, 0.25f);  // between the hops: on the path
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    runner.Advance(0.5f, 0.5f);
    EXPECT_EQ(p, (Vec3{10, 2, 0}));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndReturns) {
    // Plays one whole shake and returns its distance from the start after each step. The tween
    // refers to the local p, so the 60 steps must use up its full second before p goes away.
    auto path = [&](uint64_t seed, bool fade) {
        Vec3 p{5, 5, 5};
        ShakeSettings settings;
        settings.strength = {2, 2, 2};
        settings.vibrato = 30;
        settings.randomness = 45;
        settings.fadeOut = fade;
        runner.Make<ShakeTween>([&] { return p; }, [&](const Vec3& v) { p = v; }, 1.0f, settings, seed);
        std::vector<float> distances;
        for (int i = 0; i < 60; ++i) {
            runner.Advance(kStep, kStep);
            distances.push_back(Distance(p, Vec3{5, 5, 5}));
        }
        EXPECT_EQ(p, (Vec3{5, 5, 5})) << "ends where it began";
        return distances;
    };
    const auto faded = path(7, true);
    EXPECT_EQ(faded, path(7, true)) << "a seed gives one path";
    EXPECT_NE(faded, path(8, true));
    float early = 0, late = 0;
    for (int i = 0; i < 60; ++i) {
        // The bound holds for the length of the offset and not per axis: three axes at 2 each
        // would allow about 3.46.
        EXPECT_LE(faded[i], 2 + 1e-4f) << "never past the strength";
        if (i < 20) {
            early = std::max(early, faded[i]);
        } else if (i >= 45) {
            late = std::max(late, faded[i]);
        }
    }
    EXPECT_GT(early, 1.0f) << "it does move";
    EXPECT_LT(late, early * 0.5f) << "fading";
}

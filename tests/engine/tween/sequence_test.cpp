/*
 * Plays sequences on a bare TweenRunner, stepped by hand through Advance, and checks when nested
 * tweens begin, end and call back. Chain builds the time line that several tests share; its tweens
 * write the fixture's floats and append to its log, which a test compares with the expected order
 * after stepping.
 */
#include <gtest/gtest.h>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of `value` that reports its start and completion as "<name>+" and "<name>.".
    Tween& Named(const std::string& name, float& value, float end, float seconds) {
        return runner
            .Make<ValueTween<float>>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                     seconds)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { log.push_back(name + "+"); })
            .OnComplete([this, name] { log.push_back(name + "."); });
    }
    Sequence& Chain() {
        // a: 0-0.2, c inserted at 0.1 for 0.05, pause to 0.3, callback x at 0.3, b: 0.3-0.5
        Sequence& s = runner.Make<Sequence>();
        // Appends add up: 0.2 + 0.1 + 0.2 gives the 0.5 s length. The insert at 0.1 ends at 0.15,
        // inside that span, so it adds nothing.
        s.Append(Named("a", x, 1, 0.2f));
        s.AppendInterval(0.1f);
        s.AppendCallback([this] { log.emplace_back("x"); });
        s.Append(Named("b", y, 1, 0.2f));
        s.Insert(0.1f, Named("c", z, 1, 0.05f));
        s.OnComplete([this] { log.emplace_back("done"); });
        return s;
    }

    TweenRunner runner;
    std::vector<std::string> log;
    float x = 0, y = 0, z = 0;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(SequenceTest, CallbacksFireInTimeLineOrder) {
    Sequence& s = Chain();
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    // Forty steps come to about 0.67 s, past the end, and are fine enough for c to end at 0.15
    // before a ends at 0.2.
    for (int i = 0; i < 40; ++i) runner.Advance(kStep, kStep);
    EXPECT_EQ(log, (Strings{"a+", "c+", "c.", "a.", "x", "b+", "b.", "done"}));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
}

TEST_F(SequenceTest, OneLongStepStillFiresEverythingInPlacementOrder) {
    Chain();
    runner.Advance(2, 2);
    // Entries run by start time: a plays to its end before c, placed at 0.1, begins. Hence "a."
    // comes before "c+", unlike with small steps.
    EXPECT_EQ(log, (Strings{"a+", "a.", "c+", "c.", "x", "b+", "b.", "done"}));
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartValueWhenItBegins) {
    Sequence& s = runner.Make<Sequence>();
    s.Append(Named("up", x, 1, 0.1f));
    s.Append(Named("on", x, 5, 0.1f));
    // This is 0.05 s into the second tween: 1 + (5 - 1) * 0.5 = 3. Starting from 0 would give 2.5.
    runner.Advance(0.15f, 0.15f);
    EXPECT_NEAR(x, 3.0f, 1e-4f) << "half way from 1 (where the first ended), not from 0";
}

TEST_F(SequenceTest, KilledFromACallbackStopsTheRest) {
    Sequence& s = Chain();
    Ref<Tween> sequence(s);
    // 0.25 lies after c's end at 0.15 and before x at 0.3, so x, b and done must be missing from
    // the log.
    s.InsertCallback(0.25f, [&] { sequence->Kill(); });
    runner.Advance(2, 2);
    EXPECT_EQ(log, (Strings{"a+", "a.", "c+", "c."}));
    EXPECT_FALSE(sequence);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayEveryCallback) {
    Sequence& s = runner.Make<Sequence>();
    s.Append(Named("a", x, 1, 0.1f));
    s.AppendCallback([this] { log.emplace_back("x"); });
    s.SetLoops(3);
    runner.Advance(0.25f, 0.25f);  // two passes and a half in one step
    EXPECT_EQ(log, (Strings{"a+", "a.", "x", "a+", "a.", "x", "a+"}));
    EXPECT_NEAR(x, 0.5f, 1e-4f) << "each pass starts from the start value";
    runner.Advance(1, 1);
    EXPECT_EQ(log.size(), 9u);
}

TEST_F(SequenceTest, YoyoPlaysTheTweensBackwards) {
    Sequence& s = runner.Make<Sequence>();
    s.Append(Named("a", x, 1, 0.5f));
    s.Append(Named("b", y, 1, 0.5f));
    s.SetLoops(2, LoopType::Yoyo);
    // A pass lasts 1 s, so this stands 0.25 s into the backward pass, at 0.75 on the time line: a
    // at its end, b half way.
    runner.Advance(1.25f, 1.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    runner.Advance(0.75f, 0.75f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetEndsIsSkipped) {
    struct Target : Tracked {
        void End() { MarkDead(); }
    } target;
    Sequence& s = runner.Make<Sequence>();
    s.Append(Named("a", x, 1, 0.2f).SetTarget(target));
    s.Append(Named("b", y, 1, 0.2f));
    runner.Advance(0.1f, 0.1f);
    target.End();
    runner.Advance(1, 1);
    EXPECT_EQ(log, (Strings{"a+", "b+", "b."}));
    EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, OnlyNewTweensJoinAndOnlyBeforePlay) {
    float w = 0;
    Tween& moved = Named("m", w, 1, 1);
    // One step starts the tween on its own, so it is no longer new when Append is tried.
    runner.Advance(kStep, kStep);
    Sequence& s = runner.Make<Sequence>();
    {
        test::ExpectError expected("only a new, unnested tween");
        s.Append(moved);
    }
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    s.AppendInterval(1);
    runner.Advance(kStep, kStep);
    test::ExpectError expected("cannot be changed once it has begun");
    s.AppendInterval(1);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

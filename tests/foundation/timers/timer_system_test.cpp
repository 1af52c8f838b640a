/*
 * Drives the timer service frame by frame on a clock that the test moves by hand, so every firing
 * falls on a known frame. A test adds timers whose callbacks append to one shared string, runs
 * frames, and compares the string, which shows both what fired and in which order. Wall-clock
 * timers follow the manual clock, scaled ones follow game time, and a timer added for a mode sits
 * in the main list as well. The world has to exist before the service is asked for, since the
 * service lives in its kept scene.
 */
#include "foundation/timers/timer_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

namespace {

using game::Callback;
using game::TimerSystem;

// A world on the test's own clock: each frame moves the wall clock by `wallMs` and game time
// by one step.
struct Timers : testing::Test {
    // The order of these members matters: the world is built from the clock, and the service is
    // then created inside that world.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'800'000'000'000'000);
    engine::World world{{.clock = clock, .seed = 1}};
    TimerSystem& timers = TimerSystem::Inst();
    std::string heard;

    // The clock moves before the step so that the step already sees the new time. The default is
    // one sixtieth of a second, about 16.7 ms.
    void Frame(double wallMs = 1000.0 / 60) {
        clock->Advance(wallMs / 1000);
        world.Step();
    }
    // The text is captured by value because the callback runs long after the parameter is gone.
    Callback<> Note(const std::string& text) {
        return Callback<>::From([this, text] { heard += text; });
    }
};

TEST_F(Timers, AServiceExistsFromTheFirstUse) {
    EXPECT_EQ(&TimerSystem::Inst(), &timers);
    EXPECT_EQ(timers.GameObject().Name(), "TimerSystem");
    EXPECT_EQ(timers.GameObject().GetScene(), &world.Scenes().KeptScene());
}

// Every fight scene holds a service of its own, kept across loads. The one enabled last is the
// service; the one before hands it its running timers and goes, so fights in a row leave one
// service behind, not one each, and no timer runs twice or is lost.
TEST_F(Timers, AServiceEnabledLaterTakesOverAndTheEarlierGoes) {
    timers.AddTimer(100, Note("a"), false);
    timers.AddModeTimer(100, Note("m"), false);
    for (int fight = 0; fight < 3; ++fight) {
        auto scene = engine::GameObject::Create("TimerSystem");
        TimerSystem& service = scene->AddComponent<TimerSystem>();
        EXPECT_EQ(&TimerSystem::Inst(), &service);
        Frame();
    }
    // From here on the test asks Inst() again, as the fixture's reference names the first service,
    // which has handed over its timers.
    int services = 0;
    for (const auto& root : world.Scenes().KeptScene().Roots())
        services += root->GetComponent<TimerSystem>() ? 1 : 0;
    EXPECT_EQ(services, 1);
    // Two timers, not three: the mode timer counts once here and once more in ModeList.
    EXPECT_EQ(TimerSystem::Inst().list.size(), 2u);
    EXPECT_EQ(TimerSystem::Inst().ModeList.size(), 1u);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard, "am");
}

TEST_F(Timers, AZeroTimerFiresOnTheNextUpdate) {
    timers.AddTimer(0, Note("w"), false);
    // A negative time acts like zero. Neither timer fires inside AddTimer; both wait for the next
    // frame.
    timers.AddTimer(-5, Note("s"), true);
    EXPECT_EQ(heard, "");
    Frame();
    EXPECT_EQ(heard, "ws");
    // Finished timers leave the list in the pass after.
    EXPECT_EQ(timers.list.size(), 2u);
    Frame();
    EXPECT_TRUE(timers.list.empty());
    EXPECT_EQ(heard, "ws");
}

TEST_F(Timers, ScaledTimersStandStillAtTimeScaleZero) {
    timers.AddTimer(500, Note("wall"), false);
    timers.AddTimer(500, Note("scaled"), true);
    world.SetTimeScale(0);
    // 40 frames are about 667 ms of wall time, enough for the wall timer, while the scaled one
    // gains nothing. Afterwards 29 frames give it 483 ms and the thirtieth brings it to 500.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(heard, "wall");
    world.SetTimeScale(1);
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_EQ(heard, "wall");
    Frame();
    EXPECT_EQ(heard, "wallscaled");
}

TEST_F(Timers, ProgressIsReportedAboutOnceASecond) {
    std::vector<int> reports;
    timers.AddTimer(8000, Note("done"), Callback<int>::From([&](int ms) { reports.push_back(ms); }), false);
    for (int i = 0; i < 60 * 8 + 2; ++i) Frame();
    EXPECT_EQ(heard, "done");
    // A report comes once more than 1000 ms have passed, which takes 61 frames or about 1017 ms,
    // and it carries the time since the last report, not the total. Seven reports use 427 frames;
    // an eighth would need 488, but the timer ends at 480.
    ASSERT_EQ(reports.size(), 7u);
    for (int ms : reports) {
        EXPECT_GT(ms, 1000);
        EXPECT_LT(ms, 1020);
    }
}

TEST_F(Timers, ATimerThatThrowsIsDroppedAndTheOthersGoOn) {
    auto failing =
        timers.AddTimer(0, Callback<>::From([] { throw std::runtime_error("summon failed"); }), false);
    timers.AddTimer(0, Note("behind"), false);
    {
        test::ExpectError logged("summon failed");
        Frame();
        EXPECT_EQ(logged.Count(), 1);
    }
    EXPECT_EQ(heard, "behind");
    // The failing timer has already left the list, so there is nothing to remove.
    EXPECT_FALSE(timers.Remove(failing));
}

TEST_F(Timers, AThrowingCallbackThatChangedTheListDropsItselfOnly) {
    // The failing timer starts at index 1 and slides to 0 when its callback removes this one,
    // which puts the keeper at 1. Dropping by the old index would take the keeper instead.
    auto first = timers.AddTimer(10'000, Note("first"), false);
    TimerSystem::TimerHandle keeper;
    timers.AddTimer(0, Callback<>::From([&] {
                        timers.Remove(first);  // moves the failing timer one place up
                        throw std::runtime_error("boss left");
                    }),
                    false);
    keeper = timers.AddTimer(0, Note("keeper"), false);
    {
        test::ExpectError logged("boss left");
        Frame();
    }
    EXPECT_EQ(heard, "keeper");
    // The keeper has fired but stays listed until the next pass, so one entry is right here.
    ASSERT_EQ(timers.list.size(), 1u);
    EXPECT_EQ(timers.list[0], keeper);
}

TEST_F(Timers, ATimerAddedByACallbackRunsInTheSamePass) {
    timers.AddTimer(0, Callback<>::From([&] {
                        heard += "a";
                        // The list grows while it is being walked, and the new entry is still
                        // reached in this frame.
                        timers.AddTimer(0, Note("b"), true);
                    }),
                    false);
    Frame();
    EXPECT_EQ(heard, "ab");
}

TEST_F(Timers, ModeTimersEndWithTheRun) {
    timers.AddModeTimer(100, Note("mode"), false);
    timers.AddTimer(100, Note("plain"), false);
    timers.RemoveAllModeList();
    EXPECT_TRUE(timers.ModeList.empty());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard, "plain");
}

TEST_F(Timers, RemoveAnswersWhetherTheTimerWasRunning) {
    auto timer = timers.AddTimer(100, Note("x"), false);
    EXPECT_TRUE(timers.Remove(timer));
    EXPECT_FALSE(timers.Remove(timer));
    auto other = timers.AddTimer(100, Note("y"), true);
    timers.RemoveAll();
    EXPECT_FALSE(timers.Remove(other));
    // An empty handle is turned away with null and is not listed.
    EXPECT_EQ(timers.AddTimer(TimerSystem::TimerHandle{}), nullptr);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard, "");
}

TEST_F(Timers, ABoundTimerEndsSilentlyWithItsObject) {
    auto fighter = engine::GameObject::Create("Fighter");
    auto bound = timers.AddTimer(fighter, 100, Note("bound"), false);
    // Only the wall-clock timer ends with its object; this scaled one still fires after the
    // fighter is destroyed.
    auto scaled = timers.AddTimer(fighter, 100, Note("scaled"), true);
    engine::Destroy(*fighter);
    Frame();
    EXPECT_TRUE(bound->isComplete);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard, "scaled");
}

TEST_F(Timers, AReusedTimerIsListedOnce) {
    auto timer = std::make_shared<TimerSystem::Timer_Scale>();
    timer->lifeTime = 100;
    timer->callback = Note("a");
    timers.AddModeTimer(timer);
    timers.RemoveAllModeList();
    // Reused before the next pass has dropped it: it must still run at its own pace.
    timer->Reset();
    timer->callback = Note("b");
    timers.AddTimer(timer);
    timers.AddTimer(timer);
    EXPECT_EQ(timers.list.size(), 1u);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(heard, "");
    // Five frames are 83 ms. Had the timer been listed twice, it would have gained about 167 ms
    // and fired already.
    EXPECT_EQ(timer->surplusTime(), 100 - 83);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(heard, "b");
}

TEST_F(Timers, WallClockTimersDescribeThemselves) {
    auto timer = std::make_shared<TimerSystem::Timer>(engine::GameObject::Create("Panel"));
    timer->lifeTime = 8000;
    EXPECT_EQ(timer->ToString(), "[Timer: offset=0, lifeTime=8000, interval=1000, go=Panel]");
    // A timer that was never added has its whole life left.
    EXPECT_EQ(timer->surplusTime(), 8000);
}

}  // namespace

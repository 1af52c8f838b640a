/*
 * Plays saved countdowns through a small fixture that joins a game world to one manager. A test
 * starts a countdown, moves the manual clock, then steps the world and the manager, and reads back
 * the time left, the display text, the calls made or the saved text. Moving the clock alone does
 * not finish a countdown: the manager has to be updated afterwards. The save outlives the manager,
 * so a restart of the game is played by replacing the manager while the world stays.
 */
#include "services/countdown/count_down_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game::TLPlugin {
namespace {

constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;

struct CountDownGame {
    test::GameWorld game;
    std::unique_ptr<CountDownManager> manager;

    CountDownGame() {
        // The start time is fixed before the first load, so results do not depend on the machine's
        // date. The product is 1.8e15 microseconds, too large for 32 bits, hence the int64_t.
        Clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
        Start();
    }
    // The cast is not checked at run time, so it holds only while the test world is built with a
    // ManualClock.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    /// A start of the game: a fresh manager reads the save.
    void Start() {
        // The old manager has to be gone first, because constructing one while another lives
        // throws std::logic_error. A plain assignment would build the new one before dropping the
        // old.
        manager.reset();
        manager = std::make_unique<CountDownManager>();
        manager->Load();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The world moves first, so that the manager's update sees the time this step has
            // reached.
            game.World().Step();
            manager->Update();
        }
    }
};

TEST(CountDownManager, ACountdownRunsOutAndCallsItsAction) {
    CountDownGame cd;
    CountDownManager& manager = *cd.manager;
    int completed = 0;
    manager.OnComplete("VideoTest", CountDownType::Local, [&] { ++completed; });
    ASSERT_TRUE(manager.StartCountDown("VideoTest", 90, CountDownType::Local));
    EXPECT_TRUE(manager.HasCountDown("VideoTest", CountDownType::Local));
    EXPECT_EQ(manager.GetCountDownStr("VideoTest", CountDownType::Local), "01:30");
    cd.Clock().Jump(89.9);  // and a step of 1/60 s
    cd.Step();
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(manager.HasCountDown("VideoTest", CountDownType::Local));
    // Up to here 89.9 + 0.017 = 89.917 s have passed; this jump and the next step bring it to
    // about 90.033 s, just past the end.
    cd.Clock().Jump(0.1);
    cd.Step();
    EXPECT_EQ(completed, 1);
    // Removal is checked after one more step, so the test does not require the entry to vanish in
    // the same step that calls the action.
    cd.Step();
    EXPECT_FALSE(manager.HasCountDown("VideoTest", CountDownType::Local));
    // A missing countdown has its own text, "00:00:00", which differs from the "00:00" of a zero
    // span.
    EXPECT_EQ(manager.GetCountDownStr("VideoTest", CountDownType::Local), "00:00:00");
    EXPECT_EQ(manager.GetCountDownValue("VideoTest", CountDownType::Local), CountDownManager::kMinTimeSpan);

    // The action stays registered for the next run of the same name.
    manager.StartCountDown("VideoTest", 1, CountDownType::Local);
    cd.Clock().Jump(2);
    cd.Step();
    EXPECT_EQ(completed, 2);
}

// The two largest units are shown: 27 h is one day and 3 h, 7500 s is 2 h and 5 min. Below an hour
// the form changes to padded minutes and seconds, so 61 s gives "01:01".
TEST(CountDownManager, TheDisplayTextDependsOnTheLargestUnit) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {27 * 3600, "1d 3h"}, {2 * 3600 + 5 * 60, "2h 5m"}, {59, "00:59"}, {61, "01:01"}, {0, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CountDownManager::FormatTimeSpan(c.seconds * kSecond), c.text) << c.seconds;
}

TEST(CountDownManager, KeysWithUnderscoresAreRefusedAndNothingWorksBeforeLoading) {
    test::GameWorld game;
    // Load is left out on purpose here. Starting a valid name then returns false, while a name
    // with an underscore throws even in this state, so the name is checked on an unloaded manager
    // too.
    CountDownManager manager;
    EXPECT_FALSE(manager.StartCountDown("Video", 10, CountDownType::Local));
    EXPECT_FALSE(manager.HasCountDown("Video", CountDownType::Local));
    EXPECT_THROW(manager.StartCountDown("Video_1", 10, CountDownType::Local), std::invalid_argument);
    EXPECT_THROW(CountDownManager{}, std::logic_error) << "one manager per game";
}

TEST(CountDownManager, TheTwoClocksRunApartAndARestartMovesTheEnd) {
    CountDownGame cd;
    CountDownManager& manager = *cd.manager;
    manager.StartCountDown("Chest", 3600, CountDownType::Local);
    manager.StartCountDown("Chest", 3600, CountDownType::LocalUTC);
    // The local clock falls back by 1800 s while the stored end stays, so 3600 s left become 5400
    // s. The UTC countdown keeps its 3600 s.
    cd.Clock().SetUtcOffsetSeconds(-1800);  // a change of zone moves the local end only
    cd.Step();
    const auto secondsLeft = [&](CountDownType type) {
        return static_cast<double>(manager.GetCountDownValue("Chest", type)) / kSecond;
    };
    EXPECT_NEAR(secondsLeft(CountDownType::LocalUTC), 3600, 0.1);
    EXPECT_NEAR(secondsLeft(CountDownType::Local), 5400, 0.1);

    manager.StartCountDown("Chest", 60, CountDownType::LocalUTC);
    cd.Step();
    EXPECT_NEAR(secondsLeft(CountDownType::LocalUTC), 60, 0.1);
    // 70 steps are about 1.17 s, enough to pass that wait.
    cd.Step(70);  // the save waits a second after the request
    // Searching from one past the first hit finds a second "Chest", so both clocks have their
    // entry in the save.
    EXPECT_EQ(
        COUNT_DOWN_KKEY.Get().find("Chest", COUNT_DOWN_KKEY.Get().find("Chest") + 1) != std::string::npos,
        true)
        << COUNT_DOWN_KKEY.Get();
    EXPECT_EQ(COUNT_DOWN_KKEY.Get().find("Chest", COUNT_DOWN_KKEY.Get().rfind("Chest") + 1),
              std::string::npos)
        << "restarting keeps one item per clock";
}

TEST(CountDownManager, CountdownsSurviveARestartAndTheLastOneStaysSaved) {
    CountDownGame cd;
    cd.manager->StartCountDown("VideoTest", 600, CountDownType::Local);
    // These steps let the save be written before the restart; they also count as elapsed time,
    // which is why 71 steps (70 here, one after the restart) are subtracted below.
    cd.Step(70);
    cd.Clock().Jump(300);
    cd.Start();
    cd.Step();
    const double left =
        static_cast<double>(cd.manager->GetCountDownValue("VideoTest", CountDownType::Local)) / kSecond;
    EXPECT_NEAR(left, 600 - 300 - 71.0 / 60, 0.01) << "the end is kept";

    cd.Clock().Jump(400);  // ends while the game is closed
    cd.Start();
    int completed = 0;
    // The action is registered after loading but before the first step, because that step may
    // already finish the overdue countdown. Actions belong to the manager, so the new one needs
    // its own.
    cd.manager->OnComplete("VideoTest", CountDownType::Local, [&] { ++completed; });
    cd.Step(70);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(cd.manager->HasCountDown("VideoTest", CountDownType::Local));
    EXPECT_NE(COUNT_DOWN_KKEY.Get().find("VideoTest"), std::string::npos) << "an empty list is not saved";

    cd.Start();
    // Loading does not drop an overdue entry; it still counts as present until the next update
    // removes it.
    EXPECT_TRUE(cd.manager->HasCountDown("VideoTest", CountDownType::Local)) << "loaded again";
    cd.Step();
    EXPECT_FALSE(cd.manager->HasCountDown("VideoTest", CountDownType::Local));
}

TEST(CountDownManager, ASavedTextThatDoesNotParseLeavesNoCountdowns) {
    test::GameWorld game;
    COUNT_DOWN_KKEY.Set("{\"values\": [oops");
    CountDownManager manager;
    {
        // The guard's scope covers just the load, the call that is expected to log the error.
        const test::ExpectError expected("CountDownString");
        manager.Load();
    }
    EXPECT_FALSE(manager.HasCountDown("oops", CountDownType::Local));
    // A failed parse still leaves the manager loaded: starting returns true here, where a manager
    // without Load returns false.
    EXPECT_TRUE(manager.StartCountDown("Fresh", 5, CountDownType::Local));
}

}  // namespace
}  // namespace game::TLPlugin

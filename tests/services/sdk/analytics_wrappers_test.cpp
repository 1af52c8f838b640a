/*
 * Tests the queues that stand between the game and the analytics, design and install services.
 * LogEvent puts an event in a queue, and later updates hand it to the kit with a pause between
 * sends. The recording kits stamp each event with the world's time, which lets the tests measure
 * those pauses. Most tests step the world and the whole plugin together; one drives its own queue
 * to control when the service becomes ready.
 */
#include "services/sdk/analytics_wrappers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/sdk/recording_kits.h"
#include "services/sdk/tolvane_plugin.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game::TLPlugin {
namespace {

struct WrapperGame {
    test::GameWorld game;
    test::RecordingKits kits;

    WrapperGame() {
        game.Write("TolvanePluginAndroid.json", "{}");
        game.Write("AdsPlaySetting.json", R"({"logicUnits": []})");
        // The recorders must be installed before the plugin starts. They are, because members are
        // built before the constructor's body runs.
        TolvanePlugin::InitPlugins();
    }
    void StepFor(double seconds) {
        // Rounds instead of cutting, so a product just below a whole number does not lose a step;
        // 7 s give 420 steps.
        const int steps = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < steps; ++i) {
            // The world moves first, so the plugin's update works with the new time.
            game.World().Step();
            TolvanePlugin::Update();
        }
    }
    double Now() { return game.World().Time().time; }
};

// Makes p0 to p(n-1), used to fill an event up to the limit on parameters.
std::vector<CloudParameter> Parameters(int n) {
    std::vector<CloudParameter> list;
    list.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list.push_back({"p" + std::to_string(i), int64_t{i}});
    return list;
}

TEST(CloudDimension, NamesAreCleanedAndTheCommonParametersAdded) {
    WrapperGame sdk;
    CloudDimension& analytics = *TolvanePlugin::GetCloudDimension();
    analytics.LogEvent("ad:show:end", {{"placement", std::string("Revive")}});
    // The limit is ten, counting the common parameters. A level event adds one, so 9 + 1 = 10
    // fits. "ad_click" adds two and reaches 11, while the last event has 8 + 2 = 10.
    analytics.LogEvent(analytics.Level_End, Parameters(9));
    analytics.LogEvent("ad_click", Parameters(9));  // one over the limit: dropped
    analytics.LogEvent(analytics.Parchase, Parameters(8));
    // Leaves room for the five-second wait at the start and for the pauses between three sends.
    sdk.StepFor(7);
    const auto& sent = sdk.kits.analytics->sent;
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "ad_show_end");
    EXPECT_EQ(sent[0].parameters,
              (std::vector<CloudParameter>{
                  {"placement", std::string("Revive")}, {"LT", int64_t{1}}, {"Lv", int64_t{0}}}));
    EXPECT_EQ(sent[1].name, "level_end");
    EXPECT_EQ(sent[1].parameters.size(), 10u) << "a level event carries LT but no Lv";
    EXPECT_EQ(sent[1].parameters.back(), (CloudParameter{"LT", int64_t{1}}));
    EXPECT_EQ(sent[2].name, "parchase");
    EXPECT_EQ(sent[2].parameters.size(), 10u);
    // A dropped event is not silent: its name ends up in the crash kit's log.
    ASSERT_FALSE(sdk.kits.crash->lines.empty());
    EXPECT_NE(sdk.kits.crash->lines.back().second.find("ad_click"), std::string::npos);
}

TEST(CloudDimension, EventsQueuedBeforeReadinessWaitFiveSecondsAndComeSpacedOut) {
    WrapperGame sdk;
    sdk.kits.analytics->deferred = true;
    // A separate queue is needed because the plugin's own was already started, and answered, in
    // the fixture. It must be updated by hand, since StepFor drives the plugin's.
    CloudDimension analytics;
    analytics.Init({});
    const double queued = sdk.Now();
    for (const char* name : {"a", "b", "c"}) analytics.LogEvent(name);
    // Two seconds pass without an answer from the service, and the three events must still be
    // waiting.
    for (int i = 0; i < 120; ++i) {
        sdk.game.World().Step();
        analytics.Update();
    }
    EXPECT_TRUE(sdk.kits.analytics->sent.empty()) << "nothing before the service is ready";
    sdk.kits.analytics->Answer();
    // Ten more seconds cover the rest of the wait and the spaced sends. The checks below are lower
    // bounds in game time.
    for (int i = 0; i < 600; ++i) {
        sdk.game.World().Step();
        analytics.Update();
    }
    const auto& sent = sdk.kits.analytics->sent;
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_GE(sent[0].time - queued, 5.2);
    EXPECT_GT(sent[1].time - sent[0].time, 0.2);
    EXPECT_GT(sent[2].time - sent[1].time, 0.2);
}

TEST(CloudDimension, NothingIsSentWhilePlayIsPaused) {
    WrapperGame sdk;
    TolvanePlugin::GetCloudDimension()->LogEvent("a");
    TolvanePlugin::GetInstallTracker()->LogEvent("install_a");
    // With the scale at 0 the 1800 steps still call the updates, but game time stands still, so
    // the waits do not run down. The events stay queued and go out once time runs again.
    sdk.game.World().SetTimeScale(0);
    sdk.StepFor(30);
    EXPECT_TRUE(sdk.kits.analytics->sent.empty());
    EXPECT_TRUE(sdk.kits.install->events.empty());
    sdk.game.World().SetTimeScale(1);
    sdk.StepFor(6);
    EXPECT_EQ(sdk.kits.analytics->sent.size(), 1u);
    EXPECT_EQ(sdk.kits.install->events.size(), 1u);
}

TEST(DesignStats, EventsGoOutASecondApartAndADimensionIsSetOnce) {
    WrapperGame sdk;
    sdk.StepFor(0.1);  // the remote flags are written: the service starts
    DesignStats& design = *TolvanePlugin::GetDesignStats();
    ASSERT_TRUE(design.Active());
    design.LogEvent("Ads:Video:Start");
    design.LogEvent("Ads:Video:End", 2);
    sdk.StepFor(3);
    const auto& events = sdk.kits.design->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "Ads:Video:Start");
    EXPECT_GT(events[1].second - events[0].second, 1.0);

    design.Dimension1("group-a");
    // The second value for the same dimension is ignored; dimension 2 is separate and still takes
    // its first value. Dimensions reach the kit in the call itself, without a step.
    design.Dimension1("group-b");
    design.Dimension2("x");
    EXPECT_EQ(sdk.kits.design->dimensions,
              (std::vector<std::pair<int, std::string>>{{1, "group-a"}, {2, "x"}}));
}

TEST(InstallTracker, EventsGoOutSpacedByMoreThanThreeTenths) {
    WrapperGame sdk;
    InstallTracker& install = *TolvanePlugin::GetInstallTracker();
    for (const char* name : {"a", "b", "c"}) install.LogEvent(name);
    // Two seconds are enough for three events, so this queue has no five-second wait at its start.
    sdk.StepFor(2);
    const auto& events = sdk.kits.install->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_GT(events[1].second - events[0].second, 0.3);
    EXPECT_GT(events[2].second - events[1].second, 0.3);
}

}  // namespace
}  // namespace game::TLPlugin

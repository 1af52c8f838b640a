/*
 * Feeds platform results into the ads layer as text with bars between the fields and checks what
 * follows: calls to the ads manager, retry timers, events and saved revenue. A posted message
 * waits for the next step, so the checks come after one. The last two tests turn to the adapter,
 * with its queue of timed actions and the milestone for paid videos.
 */
#include "services/ads/tolvane_ads.h"

#include <gtest/gtest.h>

#include "services/ads/ads_adapter.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/ads_prefs.h"
#include "services/sdk/tolvane_plugin.h"
#include "support/log_guard.h"

namespace game {
namespace {

TEST(TolvaneADS, AStartedPlatformLoadsItsVideoAndAShortStartResultIsRefused) {
    test::AdsWorld ads(false);
    ASSERT_FALSE(ads.managerCalls.empty());
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // call begins. The remaining fields are looked for separately.
    EXPECT_EQ(ads.managerCalls.back().rfind("Init [{\"appid\":\"\",\"appkey\":\"\",\"sdk\":\"applovin\"", 0),
              0u)
        << ads.managerCalls.back();
    EXPECT_NE(ads.managerCalls.back().find("\"video\":[\"local\"]"), std::string::npos);
    // The manager gets the installation's own id, the one every outside kit is given.
    EXPECT_NE(ads.managerCalls.back().find("\"deviceId\":\"" + TLPlugin::TolvanePlugin::GetDeviceId() + "\""),
              std::string::npos)
        << ads.managerCalls.back();

    // An unchanged number of calls shows that the short message below started no load.
    const size_t before = ads.managerCalls.size();
    {
        test::ExpectError expected("too few fields");
        ads.Post("InitCallback", "applovin|10000");
        ads.Step();
    }
    EXPECT_EQ(ads.managerCalls.size(), before);
    // The closing bar makes a third, empty field. That is enough: the number of fields counts, not
    // whether the last one holds text.
    ads.Post("InitCallback", "applovin|10000|");
    ads.Step();
    EXPECT_EQ(ads.managerCalls.back(), "LoadVideo applovin local");
}

TEST(TolvaneADS, FailedLoadsRetryAfterFourToTheNSecondsFiveTimes) {
    test::AdsWorld ads(false);
    ads.Post("InitCallback", "applovin|10000|x");
    ads.Step();
    auto& actions = ads.game.World().Get<AdsAdapterHolder>().m_timeActions;
    // The waits are powers of four, from 4 to the first up to 4 to the fifth, which is 1024.
    const float expected[] = {4, 16, 64, 256, 1024};
    for (float wait : expected) {
        // Read before the step, so the timer is set about 0.017 seconds later than this. The
        // tolerance of 0.05 covers the difference.
        const float now = static_cast<float>(ads.game.World().Time().time);
        ads.Post("AdCallback", "applovin|2|10006|local|net");
        ads.Step();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_NEAR(actions[0].execTime - now, wait, 0.05f) << wait;
        // Takes the retry out before it can run, so the next failure again leaves exactly one
        // entry. The count of failures is kept elsewhere and goes on rising.
        actions.clear();
    }
    ads.Post("AdCallback", "applovin|2|10006|local|net");
    ads.Step();
    EXPECT_TRUE(actions.empty()) << "the sixth failure in a row schedules nothing";
}

TEST(TolvaneADS, ALoadedResultTwiceChangesNothingTheSecondTime) {
    test::AdsWorld ads(false);
    ads.Post("InitCallback", "applovin|10000|x");
    ads.Post("AdCallback", "applovin|2|10002|local|net");
    ads.Step();
    // Taken after the first result, whose own events are thus left out of the comparison.
    const size_t events = ads.recorder.designEvents.size();
    ads.Post("AdCallback", "applovin|2|10002|local|net");
    ads.Step();
    EXPECT_EQ(ads.recorder.designEvents.size(), events);
}

TEST(TolvaneADS, MalformedAndUnknownResultsAreLoggedWithoutChange) {
    const struct {
        const char* message;
        const char* logged;
    } cases[] = {
        {"applovin|2|10002", "too few fields"},
        {"nobody|2|10002|local|net", "no ad platform"},
        {"applovin|two|10002|local|net", "no whole number"},
        {"applovin|2|10002|other|net", "the ads parameter is error!"},
    };
    // Each message spoils one thing: too few fields, an unknown platform, a type that is not a
    // number, or a unit id that was never set up. A new world keeps the cases apart.
    for (const auto& c : cases) {
        test::AdsWorld ads(false);
        ads.Post("InitCallback", "applovin|10000|x");
        ads.Step();
        // Made once the platform has started, so it counts the bad message alone.
        test::ExpectError expected(c.logged);
        ads.Post("AdCallback", c.message);
        ads.Step();
        EXPECT_EQ(expected.Count(), 1) << c.message;
        EXPECT_FALSE(ads.Ads().IsVedioLoaded("local")) << c.message;
    }
}

TEST(TolvaneADS, RevenueIsReportedAsAPurchaseOnceItReachesADollar) {
    test::AdsWorld ads(false);
    // Counts by name, because other events go to the same list.
    const auto purchases = [&] {
        return std::count(ads.recorder.analyticsEvents.begin(), ads.recorder.analyticsEvents.end(),
                          "purchase");
    };
    // The amount is the first of the fields parted by "&". At 0.6 it stays below one dollar, so it
    // is only saved.
    ads.Post("AdRevenueCallback", "x|y|0.6&US&net&local&REWARDED&VideoTest&c1");
    ads.Step();
    EXPECT_EQ(purchases(), 0);
    EXPECT_FLOAT_EQ(AdsPrefs::ApplovinRevenue.Get(), 0.6f);
    // 0.6 and 0.6 make 1.2, which passes the dollar. The whole sum goes into the purchase, so the
    // pending amount falls to 0 and not to 0.2, while the total keeps 1.2.
    ads.Post("AdRevenueCallback", "x|y|0.6&US&net&local&REWARDED&VideoTest&c2");
    ads.Step();
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(
        std::count(ads.recorder.analyticsEvents.begin(), ads.recorder.analyticsEvents.end(), "HighValueUser"),
        1);
    EXPECT_FLOAT_EQ(AdsPrefs::ApplovinRevenue.Get(), 0.0f);
    EXPECT_FLOAT_EQ(AdsPrefs::ApplovinRevenueTotal.Get(), 1.2f);
    // The plain revenue event goes out for each message, whether or not a purchase follows.
    EXPECT_EQ(
        std::count(ads.recorder.analyticsEvents.begin(), ads.recorder.analyticsEvents.end(), "tlad_revenue"),
        2);
}

TEST(AdsAdapter, TimedActionsRunWhenDueAndTheirConditionHolds) {
    test::GameWorld game;
    AdsAdapter adapter;
    std::vector<std::string> ran;
    bool ready = false;
    // An action carries its wait in seconds, what to run and an optional condition; null means
    // that time alone decides. The queue belongs to the world and not to the adapter made above.
    AdsAdapter::AddTimerAction({1.0f, [&] { ran.emplace_back("late"); }, nullptr});
    AdsAdapter::AddTimerAction({0.0f, [&] { ran.emplace_back("waits"); }, [&] { return ready; }});
    AdsAdapter::AddTimerAction({0.0f, [&] { ran.emplace_back("first"); }, nullptr});
    AdsAdapter::AddTimerAction({0.0f, [&] { ran.emplace_back("second"); }, nullptr});
    adapter.Update();
    // Actions that are due run in the order they were added. The one whose condition fails stays
    // queued and does not block those behind it.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // At sixty steps a second, 61 steps are just over the one second that "late" waits for.
    game.World().Run(61);
    ready = true;
    adapter.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "late", "waits"}));
    EXPECT_TRUE(game.World().Get<AdsAdapterHolder>().m_timeActions.empty());
}

TEST(AdsAdapter, TheTenthPaidVideoSendsItsMilestoneOnce) {
    test::AdsWorld ads;
    ads.Step(2);
    // Three videos from 8 take the count through 9, 10 and 11, so the milestone is passed once and
    // must not be sent again at 11.
    AdsPrefs::ADS_V_COUNT.Set(8);
    for (int i = 0; i < 3; ++i) {
        ads.Entry().ShowRewardVideo(ADType::Ads_LevelUp, {});
        // One and a half seconds cover the card's second and leave time for the next load, without
        // which the following request would fail.
        ads.Step(90);
    }
    EXPECT_EQ(AdsPrefs::ADS_V_COUNT.Get(), 11);
    EXPECT_EQ(std::count(ads.recorder.attributionEvents.begin(), ads.recorder.attributionEvents.end(),
                         "ADS_V_COUNT_10"),
              1);
}

}  // namespace
}  // namespace game

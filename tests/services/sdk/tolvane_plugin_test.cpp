/*
 * Drives the plugin layer through its static entry points against recording kits, then reads back
 * what reached the kits, the stored preferences and the logs. A typical test builds an SdkGame,
 * calls InitPlugins, steps the world where work is deferred, and checks the result. A second
 * InitPlugins on the same SdkGame plays a later app start: the stored preferences stay while the
 * manual clock is moved between the calls. The last test loads the shipped settings instead of
 * text written by the fixture.
 */
#include "services/sdk/tolvane_plugin.h"

#include <gtest/gtest.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/app_version.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/flags/cloud_flag.h"
#include "services/sdk/game_debug.h"
#include "services/sdk/recording_kits.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game::TLPlugin {
namespace {

constexpr int64_t kMicrosPerDay = int64_t{86'400} * 1'000'000;

/// A game at a chosen local date, with recording kits and the layer's settings asset.
struct SdkGame {
    // Declared before the kits, so the world exists when they are built and is still there when
    // they are destroyed.
    test::GameWorld game;
    test::RecordingKits kits;

    // The settings must be in the content folder before a test calls InitPlugins, so the
    // constructor writes them. It also fixes the date, which keeps day and tick values repeatable.
    explicit SdkGame(
        const std::string& settings = R"({"BuglyId": "crash-id", "GA_AppId": "ga", "GA_AppSecret": "secret",
        "AppsFlyerKey": "af", "AdjustToken": "adj", "adUnitInsertId": "ins-1", "adUnitVideoId": "vid-1"})") {
        game.Write("TolvanePluginAndroid.json", settings);
        game.Write("AdsPlaySetting.json", R"({"logicUnits": [{"type": 2, "logicPoint": "VideoTest"}]})");
        SetDate(2027, 3, 10, 12);
    }
    // The cast is unchecked and holds only while the world runs on a ManualClock.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    // Takes local time in a UTC+1 zone. The parts are first read as if they were UTC, then one
    // hour is taken off: 12:00 local sets the clock to 11:00 UTC.
    void SetDate(int year, int month, int day, int hour = 12) {
        Clock().SetUtcOffsetSeconds(3600);
        const engine::DateTime local = engine::DateTime::FromParts(year, month, day, hour);
        Clock().SetUtcMicros((local.UnixSeconds() - 3600) * 1'000'000);
    }
    // The plugin layer is updated by hand after each world step, so its deferred work moves on
    // only through this method.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            game.World().Step();
            TolvanePlugin::Update();
        }
    }
};

TEST(TolvanePlugin, AFirstRunRegistersNowAndStoresItsBookkeeping) {
    SdkGame sdk;
    TolvanePlugin::InitPlugins();
    const engine::DateTime now = engine::LocalNow(sdk.Clock());
    // The manual clock stands still between InitPlugins and the read of now, so the stored ticks
    // can be compared exactly.
    EXPECT_EQ(RegDay.Get(), std::to_string(now.Ticks()));
    EXPECT_EQ(TolvanePlugin::PlayMinutes(), 0);
    EXPECT_EQ(TolvanePlugin::LT(), 1);
    EXPECT_EQ(TolvanePlugin::LoginSpace(), 0);
    EXPECT_TRUE(ABUserKey.Has());
    EXPECT_EQ(ABUserKey.Get(), 0);
    EXPECT_EQ(TLLastLoginDay.Get(), now.DayOfYear());
    EXPECT_NE(CountDownManager::Instance(), nullptr);
}

TEST(TolvanePlugin, TheLifetimeBucketFollowsWholeDaysAndFallsBackAfter720) {
    const struct {
        // The bucket is not a plain division by 1440. Both 1440 and 2880 minutes give 2, and two
        // and a half days (3600) give 3. Day 720 is the last with its own bucket; 721 drops back
        // to 1.
        int minutes, lt;
    } cases[] = {{0, 1},    {1439, 1}, {1440, 2},         {2160, 2},
                 {2880, 2}, {3600, 3}, {720 * 1440, 720}, {721 * 1440, 1}};
    for (const auto& c : cases) EXPECT_EQ(TolvanePlugin::GetLT(c.minutes), c.lt) << c.minutes;

    SdkGame sdk;
    sdk.Clock().Jump(-1440.0 * 60);
    TolvanePlugin::InitPlugins();
    sdk.Clock().Jump(1440.0 * 60);
    // Overwrites what the first run stored with a moment exactly one day back, so the second start
    // must compute 1440 minutes from the stored text.
    RegDay.Set(std::to_string(engine::LocalNow(sdk.Clock()).AddDays(-1).Ticks()));
    TolvanePlugin::InitPlugins();
    EXPECT_EQ(TolvanePlugin::PlayMinutes(), 1440);
    EXPECT_EQ(TolvanePlugin::LT(), 2);
}

TEST(TolvanePlugin, TheLoginDayIsStoredSoADailyCapIsDaily) {
    SdkGame sdk;
    sdk.SetDate(2027, 12, 31);  // day 365
    TolvanePlugin::InitPlugins();
    EXPECT_EQ(TLLastLoginDay.Get(), 365);
    // The first call for a name on a day gives true and a repeat gives false. Names are capped
    // separately, so Wheel is still free after Chest is used.
    EXPECT_TRUE(TolvanePlugin::StartPerDayLogic("Chest"));
    EXPECT_FALSE(TolvanePlugin::StartPerDayLogic("Chest"));
    EXPECT_TRUE(TolvanePlugin::StartPerDayLogic("Wheel"));

    TolvanePlugin::InitPlugins();  // a second start the same day
    EXPECT_EQ(TolvanePlugin::LoginSpace(), 0);
    EXPECT_FALSE(TolvanePlugin::StartPerDayLogic("Chest"));

    sdk.SetDate(2028, 1, 2);  // day 2
    TolvanePlugin::InitPlugins();
    // Across the year's end the gap wraps: (2 - 365 + 365) mod 365 is 2.
    EXPECT_EQ(TolvanePlugin::LoginSpace(), 2);
    EXPECT_FALSE(EveryDayFlag.Has()) << "a new login day clears the day's flags";
    EXPECT_TRUE(TolvanePlugin::StartPerDayLogic("Chest"));
    EXPECT_EQ(TLLastLoginDay.Get(), 2);
}

TEST(TolvanePlugin, ADayOtherThanTheStoredOneIsAlwaysANewLoginDay) {
    SdkGame sdk;
    sdk.SetDate(2028, 12, 31);  // day 366 of a leap year
    TolvanePlugin::InitPlugins();
    EXPECT_EQ(TLLastLoginDay.Get(), 366);
    sdk.SetDate(2029, 1, 1);  // day 1: (1 - 366 + 365) mod 365 is 0
    TolvanePlugin::InitPlugins();
    // A gap of 0 stands for the same day, so the formula's 0 has to be raised to 1 here. Otherwise
    // this start would not count as a new login day.
    EXPECT_EQ(TolvanePlugin::LoginSpace(), 1);
}

TEST(TolvanePlugin, AnUnparsableRegistrationIsLoggedAndStartsNow) {
    SdkGame sdk;
    // This text is no tick count, so the start must treat the player as newly registered and
    // replace the stored value.
    RegDay.Set("yesterday");
    {
        const test::ExpectError expected("RegDay");
        TolvanePlugin::InitPlugins();
    }
    EXPECT_EQ(RegDay.Get(), std::to_string(engine::LocalNow(sdk.Clock()).Ticks()));
    EXPECT_EQ(TolvanePlugin::PlayMinutes(), 0);
    EXPECT_EQ(TolvanePlugin::LT(), 1);
}

TEST(TolvanePlugin, TheKitsAreStartedWithTheSettingsAndTheDeviceId) {
    SdkGame sdk;
    TolvanePlugin::InitPlugins();
    const std::string device = TolvanePlugin::GetDeviceId();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(TolvanePlugin::GetDeviceId(), device) << "the id is kept";
    EXPECT_EQ(sdk.kits.crash->appId, "crash-id");
    EXPECT_FALSE(sdk.kits.crash->debug);
    EXPECT_TRUE(sdk.kits.crash->errorsOnly);
    EXPECT_TRUE(sdk.kits.crash->handler);
    EXPECT_EQ(sdk.kits.crash->userId, device);
    EXPECT_EQ(sdk.kits.social->activations, 1);
    EXPECT_EQ(sdk.kits.install->devKey, "af");
    EXPECT_FALSE(sdk.kits.install->debug);
    EXPECT_EQ(sdk.kits.tlInstall->token, "adj");
    EXPECT_FALSE(sdk.kits.tlInstall->sandbox) << "production outside develop mode";
    EXPECT_EQ(sdk.kits.analytics->userId, device);
    // The user property carries the lifetime bucket as text; a first run is in bucket 1.
    EXPECT_EQ(sdk.kits.analytics->properties.front(), (std::pair<std::string, std::string>{"UserLT", "1"}));
    EXPECT_TRUE(TolvanePlugin::GetInstallTracker()->Active);
    EXPECT_TRUE(TolvanePlugin::GetTLInstallTracker()->Active);
}

TEST(TolvanePlugin, DesignAnalyticsStartOnlyOnceTheRemoteFlagsAreWritten) {
    SdkGame sdk;
    sdk.kits.analytics->values = {{"ADS_I_GCD", "120"}};
    TolvanePlugin::InitPlugins();
    // InitPlugins alone must not start the design kit: the remote flags are written during a later
    // step, and the start waits for them.
    EXPECT_EQ(sdk.kits.design->starts, 0);
    EXPECT_FALSE(TolvanePlugin::GetDesignStats()->Active());
    sdk.Step();
    EXPECT_EQ(sdk.kits.design->starts, 1);
    EXPECT_TRUE(TolvanePlugin::GetDesignStats()->Active());
    EXPECT_EQ(sdk.kits.design->gameKey, "ga");
    EXPECT_EQ(sdk.kits.design->secretKey, "secret");
    EXPECT_EQ(sdk.kits.design->version, engine::ApplicationVersion());
    // The fetched 120 wins over the caller's fallback of 300.
    EXPECT_EQ(CloudFlag::Instance().GetIntFlag("ADS_I_GCD", 300), 120);
}

TEST(TolvanePlugin, AnAnalyticsServiceThatIsNotReadyKeepsEverythingOff) {
    SdkGame sdk;
    sdk.kits.analytics->readiness = 2;
    TolvanePlugin::InitPlugins();
    CloudDimension* analytics = TolvanePlugin::GetCloudDimension();
    // Logged while the service is not ready. The event must not be sent later either, which the
    // 600 steps give it ample time to do.
    analytics->LogEvent("ad_show");
    sdk.Step(600);
    EXPECT_FALSE(analytics->Available());
    EXPECT_TRUE(sdk.kits.analytics->sent.empty());
    EXPECT_EQ(sdk.kits.analytics->fetches, 0);
    EXPECT_EQ(sdk.kits.design->starts, 0);
    ASSERT_FALSE(sdk.kits.crash->lines.empty()) << "the failure goes to the crash reporter's log";
    EXPECT_EQ(sdk.kits.crash->lines.back().first, CrashLogLevel::Error);
}

TEST(TolvanePlugin, ASettingsTextWithoutKeysKeepsTheDefaultsAndStillStarts) {
    // Only the crash id is set; the ad unit ids and the design keys are left out, and the design
    // kit must still start after a step.
    SdkGame sdk(R"({"BuglyId": "crash-id"})");
    TolvanePlugin::InitPlugins();
    sdk.Step();
    // Without a version of its own the report carries the program's.
    EXPECT_EQ(TolvanePluginSetting::GetGameVersion(), engine::ApplicationVersion());
    EXPECT_EQ(sdk.kits.design->version, engine::ApplicationVersion());
    AdsAdapter* ads = AdsAdapter::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Setting.adInsertId, "");
    EXPECT_EQ(ads->Setting.adVideoId, "");
}

TEST(TolvanePlugin, TheAdvertisementFacadeGetsTheUnitIdsAndTheLayersServices) {
    SdkGame sdk;
    sdk.kits.analytics->values = {{"ADS_I_GCD", "120"}};
    TolvanePlugin::InitPlugins();
    sdk.Step();
    AdsAdapter* ads = AdsAdapter::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Setting.adInsertId, "ins-1");
    EXPECT_EQ(ads->Setting.adVideoId, "vid-1");

    // The advertisement code reaches this layer only through the link, so the calls below go the
    // same way instead of using TolvanePlugin directly.
    AdsSdk* layer = AdsLinks::Current().sdk.Get();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetIntFlag("ADS_I_GCD", 300), 120);
    layer->StartCountDown("VideoTest", 90);
    EXPECT_TRUE(layer->HasCountDown("VideoTest"));
    // No step runs between start and read, so the full 90 seconds show as one minute thirty.
    EXPECT_EQ(layer->GetCountDownStr("VideoTest"), "01:30");
    // The colon is not kept for the cloud service: this event arrives as ad_show. The design event
    // below keeps its colon.
    layer->AnalyticsEvent("ad:show", {{"placement", "Revive"}});
    layer->DesignEvent("Ads:Show");
    layer->AttributionEvent("af_ad_show");
    EXPECT_EQ(sdk.kits.install->events.size(), 1u) << "sent straight to the kit";
    // Cloud and design events are checked after 420 further steps, unlike the attribution event,
    // which is in its kit as soon as the call returns.
    for (int i = 0; i < 7 * 60; ++i) sdk.Step();
    ASSERT_EQ(sdk.kits.analytics->sent.size(), 1u);
    EXPECT_EQ(sdk.kits.analytics->sent[0].name, "ad_show");
    EXPECT_EQ(sdk.kits.analytics->sent[0].parameters.front(),
              (CloudParameter{"placement", std::string("Revive")}));
    ASSERT_EQ(sdk.kits.design->events.size(), 1u);
    EXPECT_EQ(sdk.kits.design->events[0].first, "Ads:Show");
}

TEST(TolvanePlugin, TheLoggerWritesToTheEngineLogOnlyInDevelopMode) {
    SdkGame sdk;
    std::vector<std::string> lines;
    const int sink =
        engine::log::AddSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    GameDebug::Log("Tag", "quiet");
    TolvanePlugin::SetDevelopMode(true);
    GameDebug::Log("Tag", "loud");
    // Removed before the first ASSERT, which returns from the test on failure and would leave a
    // sink that refers to a destroyed vector.
    engine::log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "<TolvaneApp><Tag>---[0]---loud");

    TolvanePlugin::SetDevelopMode(false);
    GameDebug::LogError("Tag", "bad");
    GameDebug::DebugTrace("Tag", "trace");
    // Errors and traces reach the crash reporter with develop mode off. A count of 2 also shows
    // that neither Log call above went there.
    ASSERT_EQ(sdk.kits.crash->lines.size(), 2u);
    EXPECT_EQ(sdk.kits.crash->lines[0].second, "<TolvaneApp><Tag>---bad");
    EXPECT_EQ(sdk.kits.crash->lines[1],
              (std::pair{CrashLogLevel::Info, std::string("<TolvaneApp><Tag>---[0]---trace")}));
}

}  // namespace
}  // namespace game::TLPlugin

namespace game::TLPlugin {
namespace {

TEST(TolvanePluginSetting, TheShippedSettingsHaveAVideoUnitAndNoServiceKeys) {
    test::GameWorld game;
    // Has to come before Load, which would otherwise look in the test's own folder, where no
    // settings were written.
    game.UseShippedContent();
    TolvanePluginSetting::Load();
    EXPECT_FALSE(TolvanePluginSetting::GetAdUnitVideoId().empty());
    for (const std::string* key :
         {&TolvanePluginSetting::GetAppsFlyerKey(), &TolvanePluginSetting::GetAdjustToken(),
          &TolvanePluginSetting::GetGA_AppId(), &TolvanePluginSetting::GetGA_AppSecret(),
          &TolvanePluginSetting::GetBuglyId()}) {
        EXPECT_TRUE(key->empty()) << *key;
    }
}

}  // namespace
}  // namespace game::TLPlugin

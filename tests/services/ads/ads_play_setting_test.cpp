/*
 * Checks when a placement's rule lets an advert be shown: daily and stage caps, spacing between
 * calls, the level window, cool-downs and rules sent from remote flags. GetState gives the verdict
 * and Record books a show in counters that are saved, so a second Start in the same world behaves
 * like a new launch of the game over the old counters.
 */
#include "services/ads/ads_play_setting.h"

#include <gtest/gtest.h>

#include <string>

#include "services/ads/ads_adapter.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/ads_prefs.h"
#include "services/sdk/outside_kits.h"
#include "services/sdk/recording_kits.h"
#include "support/log_guard.h"

namespace game {
namespace {

// A world whose rules come from the test's own text, with an adapter whose every unit counts as
// loaded.
struct RulesWorld {
    test::GameWorld game;
    test::AdsRecorder recorder;

    // The text is one JSON rule, or several parted by commas, placed inside the logicUnits array.
    // It is written before Start, which loads it.
    explicit RulesWorld(const std::string& rule) {
        game.Write("AdsPlaySetting.json", R"({"logicUnits":[)" + rule + "]}");
        AdsLinks::Current().sdk.Connect(recorder);
    }
    // Makes a new adapter as a launch would; 0 stands for a start on the same day and 1 for one on
    // the next. The holder's earlier adapter is destroyed, so references taken from a previous
    // Start must not be used again.
    AdsAdapter& Start(int loginSpace = 0) {
        auto& holder = game.World().Get<AdsAdapterHolder>();
        holder.ads = std::make_unique<AdsAdapter>();
        holder.ads->Setting = AdsPlaySetting::RuntimeLoad(loginSpace);
        // The ids are set after the load, which replaces the whole Setting, and before Init, which
        // works with them.
        holder.ads->Setting.adVideoId = "v";
        holder.ads->Setting.adInsertId = "i";
        holder.ads->Init({});
        return *holder.ads;
    }
};

TEST(AdsPlaySetting, ADailyCapHoldsUntilAStartOnAnotherDay) {
    RulesWorld rules(R"({"type":2,"logicPoint":"Daily","perDayCount":3})");
    AdsPlaySetting& setting = rules.Start().Setting;
    // With a cap of 3 the counts 0, 1 and 2 still pass. The third Record brings the count to 3,
    // and the next question is refused.
    for (int shown = 0; shown < 3; ++shown) {
        ASSERT_EQ(setting.GetState("Daily"), ShowResult::Success) << shown;
        setting.Record("Daily");
    }
    EXPECT_EQ(setting.GetState("Daily"), ShowResult::CountErr);
    // The same-day start has to come first, as the start on the next day clears the count.
    EXPECT_EQ(rules.Start(0).Setting.GetState("Daily"), ShowResult::CountErr) << "same day";
    EXPECT_EQ(rules.Start(1).Setting.GetState("Daily"), ShowResult::Success) << "next day";
}

TEST(AdsPlaySetting, SpacingRefusesTheNextCallsAndAStartClearsIt) {
    RulesWorld rules(R"({"type":2,"logicPoint":"Spaced","showSpace":2})");
    AdsAdapter& ads = rules.Start();
    ads.Setting.GetState("Spaced");
    ads.Setting.Record("Spaced");
    // A refused call itself counts towards the spacing: the first raises it to 1, the second is
    // refused as well, and the third goes through.
    EXPECT_FALSE(ads.ShowAds("Spaced", {}));
    EXPECT_EQ(AdsPlaySetting::GetAdPlayData("Spaced").space, 1);
    EXPECT_FALSE(ads.ShowAds("Spaced", {}));
    EXPECT_TRUE(ads.ShowAds("Spaced", {}));

    // This show would hold back the next two calls, but the new start clears the spacing.
    ads.Setting.Record("Spaced");
    EXPECT_EQ(rules.Start().Setting.GetState("Spaced"), ShowResult::Success);
}

TEST(AdsPlaySetting, PerStageCountsNeverReset) {
    RulesWorld rules(R"({"type":2,"logicPoint":"Stage","perStageCount":1})");
    AdsPlaySetting& setting = rules.Start().Setting;
    setting.GetState("Stage");
    setting.Record("Stage");
    // A start on the next day clears a daily count, yet the stage count stays at its cap of 1.
    EXPECT_EQ(rules.Start(1).Setting.GetState("Stage"), ShowResult::CountErr);
}

TEST(AdsPlaySetting, TheStageWindowComparesWithTheDemoLevel) {
    const struct {
        const char* rule;
        ShowResult expected;
    } cases[] = {
        {R"({"type":2,"logicPoint":"P","stageStart":1})", ShowResult::LevelErr},
        {R"({"type":2,"logicPoint":"P","stageEnd":3})", ShowResult::Success},
    };
    // The demo level is 0, so a window starting at 1 is not reached yet, while one ending at 3
    // contains it.
    for (const auto& c : cases) {
        RulesWorld rules(c.rule);
        EXPECT_EQ(rules.Start().Setting.GetState("P"), c.expected) << c.rule;
    }
}

TEST(AdsPlaySetting, InterstitialsWaitAfterTheStartInclusiveAndAfterAVideoExclusive) {
    const struct {
        const char* name;
        AdType last;
        float secondsAgo;
        ShowResult expected;
    } cases[] = {
        {"100 s after the start", AdType::Native, 100, ShowResult::CDErr},
        {"exactly 300 s after the start", AdType::Native, 300, ShowResult::CDErr},
        {"301 s after the start", AdType::Native, 301, ShowResult::Success},
        {"299 s after a video", AdType::Video, 299, ShowResult::CDErr},
        {"exactly 300 s after a video", AdType::Video, 300, ShowResult::Success},
        {"right after an interstitial", AdType::Insert, 0, ShowResult::Success},
    };
    // The two waits differ at exactly 300 seconds: after the start that is still too early, after
    // a video it is enough. An interstitial sets no wait for the next one.
    for (const auto& c : cases) {
        RulesWorld rules(R"({"type":0,"logicPoint":"Insert"})");
        AdsPlaySetting& setting = rules.Start().Setting;
        AdsPlayState::Current().m_lastAype = c.last;
        // No step has run, so the game time is still zero and a negative time puts the last show
        // that many seconds back.
        AdsPlaySetting::SetLastShowAdTime(-c.secondsAgo);
        EXPECT_EQ(setting.GetState("Insert"), c.expected) << c.name;
    }
}

TEST(AdsPlaySetting, AVideoIsNotHeldBackByTheCommonCoolDown) {
    RulesWorld rules(R"({"type":2,"logicPoint":"V"})");
    AdsPlaySetting& setting = rules.Start().Setting;
    setting.GetState("V");
    setting.Record("V");
    // The rule has no cap or spacing, so only a cool-down could refuse a second video straight
    // after the first.
    EXPECT_EQ(setting.GetState("V"), ShowResult::Success);
}

TEST(AdsPlaySetting, DamagedCountersAreLoggedAndReadAsNone) {
    RulesWorld rules(R"({"type":2,"logicPoint":"V","perDayCount":1})");
    // Cut-off JSON, put in place before Start because the counters are read there.
    AdsPrefs::LocalAdsPlayDatas.Set("{\"values\": [ {\"logicPoint\": ");
    test::ExpectError expected("LocalAdsPlayDatas");
    AdsPlaySetting& setting = rules.Start().Setting;
    EXPECT_EQ(expected.Count(), 1);
    EXPECT_EQ(setting.GetState("V"), ShowResult::Success);
    setting.Record("V");
    // Another start reads the counters again, so the refusal proves that the damaged text was
    // overwritten.
    EXPECT_EQ(rules.Start().Setting.GetState("V"), ShowResult::CountErr) << "the new record was saved";
}

TEST(AdsPlaySetting, ARemoteRuleReplacesTheShippedOneForTheProcess) {
    RulesWorld rules(R"({"type":2,"logicPoint":"VideoTest"})");
    // The flag carries the name of the logic point. Its window starts at 5, above the demo level
    // 0, so LevelErr shows that the remote rule is in force.
    rules.recorder.flags["VideoTest"] = R"({"type":2,"logicPoint":"VideoTest","stageStart":5})";
    AdsPlaySetting& setting = rules.Start().Setting;
    EXPECT_EQ(setting.GetState("VideoTest"), ShowResult::LevelErr);
    rules.recorder.flags.erase("VideoTest");
    EXPECT_EQ(setting.GetState("VideoTest"), ShowResult::Success) << "an unset flag leaves the shipped rule";
    // The empty object has no window of its own. LevelErr can only come from the rule read first,
    // so a set flag brings back the cached rule and not its new text.
    rules.recorder.flags["VideoTest"] = "{}";
    EXPECT_EQ(setting.GetState("VideoTest"), ShowResult::LevelErr) << "the first remote rule stays cached";
}

TEST(AdsPlaySetting, ARemoteRuleThatDoesNotParseLeavesTheShippedOne) {
    RulesWorld rules(R"({"type":2,"logicPoint":"VideoTest"})");
    rules.recorder.flags["VideoTest"] = "{\"type\": 2, \"stageStart\": ";
    AdsPlaySetting& setting = rules.Start().Setting;
    // Made after Start, since the flag is read when the state is asked for and not at the launch.
    test::ExpectError expected("remote flag \"VideoTest\"");
    EXPECT_EQ(setting.GetState("VideoTest"), ShowResult::Success);
}

TEST(AdsPlaySetting, ARuleOfAnotherTypeHasNoUnitAndLogsThroughTheLayersLogger) {
    RulesWorld rules(R"({"type":1,"logicPoint":"Banner"})");
    auto crash = std::make_shared<test::RecordingCrashKit>();
    // The kit must be in place before GetState, which writes the line checked below.
    TLPlugin::SdkKits::Current().crash = crash;
    AdsPlaySetting& setting = rules.Start().Setting;
    setting.GetState("Banner");
    ASSERT_EQ(crash->lines.size(), 1u);
    EXPECT_EQ(crash->lines[0].first, TLPlugin::CrashLogLevel::Error);
    EXPECT_EQ(crash->lines[0].second, "<TolvaneApp><AdsPlaySetting>---Error Ads type :Banner");
}

TEST(AdsPlaySetting, ALogicPointWithoutARuleIsNotFound) {
    RulesWorld rules(R"({"type":2,"logicPoint":"VideoTest"})");
    AdsAdapter& ads = rules.Start();
    EXPECT_EQ(ads.Setting.GetState("Other"), ShowResult::LogicPointNotFound);
    EXPECT_FALSE(ads.ShowAds("Other", {}));
    // A point without a rule leaves no tracking event either.
    EXPECT_TRUE(rules.recorder.designEvents.empty());
}

}  // namespace
}  // namespace game

/*
 * Sends reward video requests through the entry component of an AdsWorld and watches what comes
 * out: callbacks, toasts, reports and the saved count of paid videos. The default world answers
 * its own start and load and plays the video as a card on screen, while a world built with false
 * waits for the test to post the platform's answers as text. Time and posted messages move on only
 * through Step or the clock, and a request can play only once a unit has started and loaded, so
 * the playing tests bring that about first.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_file.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/ads_prefs.h"
#include "services/ads/ads_video_card.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Counts the outcomes instead of noting them as flags, so a second payment shows up too. The
// callbacks hold a pointer to this object: it must stay in place while a request can still call
// them, and a copy would not see the counts.
struct Calls {
    int paid = 0;
    int failed = 0;
    Callback<> Paid() {
        return Callback<>::From([this] { ++paid; });
    }
    Callback<> Failed() {
        return Callback<>::From([this] { ++failed; });
    }
};

TEST(RewardedVideo, PaysExactlyOnceThroughTheWholeBridge) {
    test::AdsWorld ads;
    // Start-up answers in the next step, the load in the one after.
    ads.Step(2);
    // Asserted, because a request without a loaded unit would take the failure path and the checks
    // below would mean nothing.
    ASSERT_TRUE(ads.Ads().IsActive(AdsManager::kLogicPoint, false));

    Calls calls;
    ads.Entry().ShowRewardVideo(ADType::Ads_Shop_FreeDiamond, calls.Paid(), calls.Failed());
    EXPECT_EQ(calls.failed, 0);
    EXPECT_TRUE(ads.recorder.toasts.empty());
    // The click is reported at once, before anything has played, so this report says nothing about
    // a payment.
    ASSERT_EQ(ads.recorder.reports.size(), 1u);
    EXPECT_EQ(ads.recorder.reports[0].first, AdsManager::gt_ad_button_click);

    // The card stands over everything and takes the touches for a second of real time.
    ads.Step(30);
    engine::GameObject* card = engine::GameObject::Find(AdsVideoCard::kObjectName);
    ASSERT_NE(card, nullptr);
    engine::GameObject* hit = engine::EventSystem::Current().Raycast({540, 1700});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Shade");
    EXPECT_EQ(calls.paid, 0);

    // The thirty steps, at sixty a second, made half a second. This half completes the card's
    // second, and the three steps after it let the close and the payment come through.
    ads.Clock().Advance(0.5);
    ads.Step(3);
    EXPECT_EQ(calls.paid, 1);
    EXPECT_EQ(calls.failed, 0);
    EXPECT_EQ(engine::GameObject::Find(AdsVideoCard::kObjectName), nullptr);
    EXPECT_EQ(AdsPrefs::ADS_V_COUNT.Get(), 1);
    EXPECT_EQ(ads.recorder.vipAdsCount, 1);
    EXPECT_EQ(ads.recorder.adPlayTasks, 1);
    ASSERT_EQ(ads.recorder.reports.size(), 2u);
    EXPECT_EQ(ads.recorder.reports[1].first, AdsManager::gt_ad_show_end);
    // The parameters are compared in order, which is why later checks can read the placement's
    // text at index 2.
    const AdsEventParams expected = {
        {"ad_type", "激励视频"}, {"ad_position_type", "商城资源"}, {"ad_position", "商城钻石"}};
    EXPECT_EQ(ads.recorder.reports[1].second, expected);

    // The closed unit loads again and a second video can follow; the first pays no more.
    ads.Step(120);
    // Two more seconds have passed, so a reward delivered late or twice would show here.
    EXPECT_EQ(calls.paid, 1);
    EXPECT_TRUE(ads.Ads().IsActive(AdsManager::kLogicPoint, false));
    // A counter of its own tells the second payment from a repeat of the first.
    Calls second;
    ads.Entry().ShowRewardVideo(ADType::Ads_MainUI_OfflineReward, second.Paid());
    ads.Step(90);
    EXPECT_EQ(calls.paid, 1);
    EXPECT_EQ(second.paid, 1);
    EXPECT_EQ(AdsPrefs::ADS_V_COUNT.Get(), 2);
    EXPECT_EQ(ads.recorder.reports.back().second[2].second, "挂机1.5H");
}

TEST(RewardedVideo, TheCardSaysWhatItIsAndWhenItPaysInEveryLanguage) {
    struct Case {
        std::string_view language, title, caption;
    };
    const Case cases[] = {
        {"English", "Reward video", "Watch to the end for your reward"},
        {"Chinese", "奖励视频", "看完即可领取奖励"},
        // Traditional Chinese takes the same text; its font variant draws the traditional forms.
        {"Chinese2", "奖励视频", "看完即可领取奖励"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each language gets a new world, and the language is set before the request that creates
        // the card.
        test::AdsWorld ads;
        RefLanguageList::Instance().Init();
        SystemLanguage.Set(std::string(c.language));
        ads.Step(2);
        ads.Entry().ShowRewardVideo(ADType::Ads_Shop_FreeDiamond, {});
        ads.Step(30);
        engine::GameObject* card = engine::GameObject::Find(AdsVideoCard::kObjectName);
        ASSERT_NE(card, nullptr);
        const auto* names = card->GetComponent<engine::LayoutNames>();
        ASSERT_NE(names, nullptr);
        // A missing node or label reads as "(none)", so a renamed node fails as a wrong text and
        // does not stop the test on a null pointer.
        const auto text = [&](std::string_view node) {
            engine::GameObject* object = names->Find(node);
            const auto* label = object ? object->GetComponentInChildren<engine::Label>() : nullptr;
            return label ? label->Text() : std::string("(none)");
        };
        EXPECT_EQ(text("Title"), c.title);
        EXPECT_EQ(text("Caption"), c.caption);
        // One second more is past the card's whole life, so it closes before its world goes away.
        ads.Clock().Advance(1.0);
        ads.Step(3);
    }
}

TEST(RewardedVideo, AVideoClosedEarlyPaysNothingAndLoadsAgain) {
    // Here nothing answers by itself: start, load and playback all come from the messages posted
    // below, each handled in the next step.
    test::AdsWorld ads(false);
    ads.Post("InitCallback", "applovin|10000|x");
    ads.Step();
    ads.Post("AdCallback", "applovin|2|10002|local|net");
    ads.Step();
    Calls calls;
    ads.Entry().ShowRewardVideo(ADType::Ads_Solo_Double, calls.Paid(), calls.Failed());
    EXPECT_EQ(ads.managerCalls.back(), "ShowRewardVideo applovin local");
    ads.Post("AdCallback", "applovin|2|10004|local|net");
    ads.Step(600);  // ten seconds of play
    ads.Post("AdCallback", "applovin|2|10005|local|net");
    ads.Step();
    // An early close is neither a payment nor a failure. A caller gets no callback at all and must
    // not wait for one.
    EXPECT_EQ(calls.paid, 0);
    EXPECT_EQ(calls.failed, 0);
    EXPECT_TRUE(ads.recorder.toasts.empty());
    EXPECT_EQ(ads.recorder.reports.size(), 1u);  // the click only
    EXPECT_EQ(AdsPrefs::ADS_V_COUNT.Get(), 0);
    // The close asks for the next load in the same step, so the unit can be used again without a
    // new request.
    EXPECT_EQ(ads.managerCalls.back(), "LoadVideo applovin local");
}

TEST(RewardedVideo, FifteenSecondsOfPlayOrTheRewardMessagePay) {
    const struct {
        const char* name;
        int playSteps;
        bool reward;
        bool paid;
    } cases[] = {
        {"ten seconds, no reward", 600, false, false},
        {"ten seconds, reward", 600, true, true},
        {"fifteen seconds, no reward", 900, false, true},
    };
    // At sixty steps a second, 600 steps are ten seconds and 900 are fifteen. The last case
    // therefore pays on play time alone, and the middle one on the reward message alone.
    for (const auto& c : cases) {
        test::AdsWorld ads(false);
        ads.Post("InitCallback", "applovin|10000|x");
        ads.Post("AdCallback", "applovin|2|10002|local|net");
        ads.Step();
        Calls calls;
        ads.Entry().ShowRewardVideo(ADType::Ads_LevelUp, calls.Paid());
        ads.Post("AdCallback", "applovin|2|10004|local|net");
        ads.Step(c.playSteps);
        // The reward goes in before the close and one step handles both, so the result relies on
        // messages being taken in the order they were posted.
        if (c.reward) ads.Post("AdCallback", "applovin|2|10007|local|net");
        ads.Post("AdCallback", "applovin|2|10005|local|net");
        ads.Step();
        EXPECT_EQ(calls.paid, c.paid ? 1 : 0) << c.name;
    }
}

TEST(RewardedVideo, WithoutALoadedVideoTheFailurePathRunsAtOnce) {
    const struct {
        const char* name;
        const char* videoId;
        bool startThenFail;  // loaded, then the platform reports a failed start
        bool toastOpen;
    } cases[] = {
        {"nothing loaded yet", "local", false, false},
        {"no video unit id", "", false, false},
        {"loaded on a platform that no longer runs", "local", true, false},
        {"toast already open", "local", false, true},
    };
    for (const auto& c : cases) {
        std::optional<test::ExpectError> noUnit;
        // Made before the world, so it is already listening when the world starts up with the
        // empty id.
        if (std::string_view(c.videoId).empty()) noUnit.emplace("need set advertisement id");
        test::AdsWorld ads(false, c.videoId);
        if (c.startThenFail) {
            ads.Post("InitCallback", "applovin|10000|x");
            ads.Post("AdCallback", "applovin|2|10002|local|net");
            ads.Post("InitCallback", "applovin|10001|x");
            ads.Step();
        }
        // An open toast holds back a second one, but the failure callback still runs.
        ads.recorder.toastOpen = c.toastOpen;
        Calls calls;
        ads.Entry().ShowRewardVideo(ADType::Ads_Combat_Revive, calls.Paid(), calls.Failed());
        EXPECT_EQ(calls.failed, 1) << c.name;
        EXPECT_EQ(calls.paid, 0) << c.name;
        EXPECT_EQ(ads.recorder.toasts.size(), c.toastOpen ? 0u : 1u) << c.name;
        if (!c.toastOpen) {
            EXPECT_EQ(ads.recorder.toasts[0], AdsManager::kNoVideoToast) << c.name;
        }
        EXPECT_TRUE(ads.recorder.reports.empty()) << c.name;
        // Fifteen more seconds show that the refused request was dropped: nothing pays or fails
        // later.
        ads.Step(900);
        EXPECT_EQ(calls.paid, 0) << c.name;
        EXPECT_EQ(calls.failed, 1) << c.name;
    }
}

TEST(RewardedVideo, ANullPlacementIsRefusedWithALogLineOnly) {
    test::AdsWorld ads;
    ads.Step(2);
    Calls calls;
    // A real placement goes in first, so the check below proves that the refused request still
    // replaced it with the null one.
    ads.Entry().SetNowADType(ADType::Ads_LevelUp);
    ads.Entry().ShowRewardVideo(ADType::NULL_, calls.Paid(), calls.Failed());
    ads.Step(120);
    EXPECT_EQ(ads.Entry().NowADType(), ADType::NULL_);
    EXPECT_EQ(calls.paid + calls.failed, 0);
    EXPECT_TRUE(ads.recorder.toasts.empty());
    EXPECT_TRUE(ads.recorder.reports.empty());
    EXPECT_EQ(engine::GameObject::Find(AdsVideoCard::kObjectName), nullptr);
}

TEST(RewardedVideo, ASecondRequestTakesOverTheOpenVideo) {
    test::AdsWorld ads;
    ads.Step(2);
    Calls first, second;
    ads.Entry().ShowRewardVideo(ADType::Ads_LevelUp, first.Paid());
    // One step is far less than the card's second, so the second request arrives while the first
    // video is still open.
    ads.Step();
    ads.Entry().ShowRewardVideo(ADType::Ads_DailyTask_Triple, second.Paid());
    ads.Step(90);
    // The newer request takes over both the callback and the reported placement. The first caller
    // hears nothing.
    EXPECT_EQ(first.paid, 0);
    EXPECT_EQ(second.paid, 1);
    EXPECT_EQ(ads.recorder.reports.back().first, AdsManager::gt_ad_show_end);
    EXPECT_EQ(ads.recorder.reports.back().second[2].second, "任务3倍");
}

}  // namespace
}  // namespace game

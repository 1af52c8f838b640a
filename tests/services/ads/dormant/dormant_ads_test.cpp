// The SDK layer's demonstration component and the placeholder ad components: the demo's
// buttons, found by name in a small scene, go through the live show flow; the placeholders
// refuse everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_play_setting.h"
#include "services/ads/dormant/demo_app.h"
#include "services/ads/dormant/vantry_ads_manager.h"
#include "services/report/event_report_manager.h"
#include "services/sdk/recording_kits.h"
#include "services/sdk/tolvane_plugin.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Every line the log takes while it lives.
struct LogLines {
    std::vector<std::pair<engine::log::Level, std::string>> lines;
    // Declared after the lines, so the list exists before the first line can arrive. The sink
    // holds a pointer to this object, which must therefore stay in place until the destructor
    // removes the sink.
    int sink = engine::log::AddSink(
        [this](engine::log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    ~LogLines() { engine::log::RemoveSink(sink); }
    int Count(engine::log::Level level, std::string_view fragment) const {
        int count = 0;
        // The comparison binds more tightly than the addition, so each line adds 1 or 0. The level
        // must match exactly; a more severe line with the same text does not count.
        for (const auto& [at, line] : lines) count += at == level && line.find(fragment) != std::string::npos;
        return count;
    }
};

// The demonstration scene: the demo component beside its two ad buttons and the login button.
struct DemoScene {
    // Declared first, so the world is built before the members below and outlives them.
    test::GameWorld game;
    test::RecordingKits kits;
    test::AdsRecorder recorder;
    engine::Ref<engine::GameObject> root;
    // Owned by its game object in the world, so it is not deleted here.
    DemoApp* demo = nullptr;

    /// The shipped content, whose rules know "VideoTest" only.
    DemoScene() {
        game.UseShippedContent();
        // The links and the buttons have to stand before the demo wakes, because it finds its
        // buttons by name and starts the SDK.
        AdsLinks::Current().windows.Connect(recorder);
        AdsLinks::Current().progress.Connect(recorder);
        engine::GameObject::Create("EventReportManager")->AddComponent<EventReportManager>();
        root = engine::GameObject::Create("Canvas");
        for (const char* name : {"AdVideo", "AdInsert", "Login"})
            engine::GameObject::Create(name, &root->Transform())->AddComponent<engine::Button>();
        engine::Ref<engine::GameObject> app = engine::GameObject::Create("DemoApp");
        // Kept inactive while the component is added, so the login button is already set when
        // activation runs the demo's start-up.
        app->SetActive(false);
        demo = &app->AddComponent<DemoApp>();
        demo->socialLoginButton = Button("Login");
        app->SetActive(true);
    }
    // The name must be that of a child of the canvas, since the result of the search is used
    // directly.
    engine::Button* Button(std::string_view name) {
        return root->Transform().Find(name)->GameObject().GetComponent<engine::Button>();
    }
    /// Puts a rule beside the shipped ones.
    static void AddRule(AdType type, const std::string& point, int stageStart = 0, int stageEnd = 0) {
        // Works on the live adapter's settings, so a DemoScene must exist first. Rules are
        // appended without a look for duplicates, and a window left at 0 and 0 lets the demo level
        // pass.
        AdLogicUnit unit;
        unit.type = type;
        unit.logicPoint = point;
        unit.stageStart = stageStart;
        unit.stageEnd = stageEnd;
        AdsAdapter::Instance()->Setting.logicUnits.push_back(unit);
    }
    // The cast relies on the test world running on a manual clock.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
};

TEST(DemoApp, StartsTheSdkInDevelopModeAndItsVideoButtonTakesTheLiveShowFlow) {
    DemoScene scene;
    EXPECT_TRUE(TLPlugin::TolvanePlugin::DevelopMode());
    ASSERT_NE(AdsAdapter::Instance(), nullptr);
    EXPECT_TRUE(AdsAdapter::Instance()->HasInit());
    // The local mediation answers the start in the next step and the load in the one after.
    scene.game.World().Run(2);
    ASSERT_TRUE(AdsAdapter::Instance()->IsActive(DemoApp::kVideoPoint, false));

    // Opened after the start-up steps, so the counts below cover only what the button sets off.
    LogLines log;
    scene.Button("AdVideo")->onClick.Invoke();
    // Thirty steps and the half second after them make up the video card's one second; the last
    // three steps deliver the result.
    scene.game.World().Run(30);
    scene.Clock().Advance(0.5);
    scene.game.World().Run(3);
    EXPECT_EQ(log.Count(engine::log::Level::Info, "<AdsPlaySetting>"), 1) << "the rules recorded the show";
    EXPECT_EQ(log.Count(engine::log::Level::Info, "看完广告的回调!"), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Info, "<DemoApp>"), 1);
}

TEST(DemoApp, PreShowShowsNothingWithoutAnActivePointAndStillTracksTheStep) {
    // The first insert point has a rule that the demo level (0) is below.
    DemoScene scene;
    DemoScene::AddRule(AdType::Video, "AddStep");
    // The window from 5 to 9 leaves level 0 outside, so this point has a rule but is not active.
    DemoScene::AddRule(AdType::Insert, "GameWinInsert1", 5, 9);
    scene.game.World().Run(2);
    ASSERT_TRUE(AdsAdapter::Instance()->IsActive("AddStep", false));
    ASSERT_FALSE(AdsAdapter::Instance()->IsActive("GameWinInsert1", false));
    // The SDK's analytics, heard directly.
    AdsLinks::Current().sdk.Connect(scene.recorder);
    LogLines log;
    scene.demo->OnPreShow();
    for (const std::string& point : scene.demo->m_insertLogicPoints)
        EXPECT_EQ(AdsPlaySetting::GetAdPlayData(point).perDayPlayCount, 0) << point;
    EXPECT_EQ(log.Count(engine::log::Level::Info, "Try Show ADS"), 0);
    EXPECT_EQ(AdsPlaySetting::GetAdPlayData("AddStep").perDayPlayCount, 0) << "asked, never shown";
    // Asking for a point sends ADS_V_Show, and showing it sends ADS_V. Here only the first
    // appears, and the analytics name has an underscore where the design event has a colon.
    EXPECT_EQ(scene.recorder.designEvents, std::vector<std::string>{"ADS_V_Show:AddStep"})
        << "only the step point sends its tracking events";
    EXPECT_EQ(scene.recorder.analyticsEvents, std::vector<std::string>{"ADS_V_Show_AddStep"});
}

TEST(DemoApp, PreShowShowsTheFirstActiveInsertPointOnlyAndTheInsertButtonShowsItsPoint) {
    DemoScene scene;
    DemoScene::AddRule(AdType::Insert, "GameWinInsert1", 5, 9);
    // These insert points get video rules, so the loaded local video can serve them.
    for (const char* point : {"GameWinInsert2", "GameWinInsert3", "InsertTest"})
        DemoScene::AddRule(AdType::Video, point);
    scene.game.World().Run(2);
    AdsLinks::Current().sdk.Connect(scene.recorder);
    scene.demo->OnPreShow();
    // The first point is passed over because of its window, the second is asked and shown, and the
    // search stops there.
    EXPECT_EQ(scene.recorder.designEvents,
              (std::vector<std::string>{"ADS_V_Show:GameWinInsert2", "ADS_V:GameWinInsert2"}))
        << "the third point is never asked, the step point has no rule";

    // Cleared so that the next comparison sees the button's event alone. The button shows its
    // point without asking first, so no ADS_V_Show comes before it.
    scene.recorder.designEvents.clear();
    scene.Button("AdInsert")->onClick.Invoke();
    EXPECT_EQ(scene.recorder.designEvents, std::vector<std::string>{"ADS_V:InsertTest"});
}

TEST(DemoApp, TheSocialLoginAnswersWithAnErrorOnThisPlatform) {
    DemoScene scene;
    const SocialLoginResult answer = SocialLogIn(DemoApp::kReadPermission);
    // A refusal by the platform comes back as an error text and not as a cancel, so a caller can
    // tell it from a player who backed out.
    EXPECT_FALSE(answer.cancelled);
    EXPECT_FALSE(answer.error.empty());
    // Made after the direct call above, so its count holds only the error from the button's
    // handler.
    test::ExpectError logged("no social network on this platform");
    scene.Button("Login")->onClick.Invoke();
    EXPECT_EQ(logged.Count(), 1);
}

TEST(UIMockAds, LogsThatNoSimulatedAdvertExistsAndCompletes) {
    test::GameWorld game;
    TLPlugin::TolvanePlugin::SetDevelopMode(true);
    int completed = 0;
    {
        test::ExpectError logged("这里应该调用编辑器里的广告模拟UI");
        UIMockAds::Show("any", [&] { ++completed; });
        // A null handler is allowed: the call still logs its error, which gives two errors but one
        // completion.
        UIMockAds::Show("any", nullptr);
        EXPECT_EQ(logged.Count(), 2);
    }
    EXPECT_EQ(completed, 1);
}

TEST(VantryAdsManager, AnswersNoAndEveryShowLogsOneErrorWithoutAHandler) {
    test::GameWorld game;
    LogLines log;
    auto& ads = engine::GameObject::Create("Vantry")->AddComponent<VantryAdsManager>();
    // The component logs its warning in its first step, not while it is being added.
    game.World().Run(1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "Vantry Ads 在此环境下不进行初始化."), 1);
    // Joined with "or", so a single yes from one of the queries fails the check.
    EXPECT_FALSE(ads.isShowing() || ads.isSupported() || ads.isInitialized() || ads.IsReady() ||
                 ads.IsReady(std::string(VantryAdsManager::ADS_RewardVideo)));

    int handled = 0;
    // The same handler fills every slot of every overload, so the zero below covers all of them at
    // once.
    const VantryAdsManager::Handler handler = [&] { ++handled; };
    const std::string zone(VantryAdsManager::ADS_Video);
    test::ExpectError refused("平台不支持Vantry ADS.");
    ads.ShowAd();
    ads.ShowAd(zone);
    ads.ShowAd(zone, handler);
    ads.ShowAd(zone, handler, handler);
    ads.ShowAd(zone, handler, handler, handler);
    ads.ShowAd(zone, handler, handler, handler, handler);
    // Six calls give six errors, so no overload logs and then passes on to another that logs
    // again.
    EXPECT_EQ(refused.Count(), 6);
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace game

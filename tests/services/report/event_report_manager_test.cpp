/*
 * Tests the component that keeps a first-start marker, the login days and the ad view counts in
 * the store. The marker and the days are written about a second after a component starts, so tests
 * run the world for a counted number of steps. The view counts change directly in the call, while
 * the other report calls leave the store as it is. The remaining checks settle which component
 * Ins() returns when there are several or none.
 */
#include "services/report/event_report_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "services/ads/ads_manager.h"
#include "support/game_world.h"

namespace game {
namespace {

struct ProfileDays : engine::Tracked, ReportProfile {
    int days = 0;
    // Reads the field at each call, so a test can change the days between two starts.
    int DaysSinceRegistration() override { return days; }
};

TEST(EventReportManager, TheFirstStartIsMarkedAfterASecondAndTheLoginDaysWritten) {
    test::GameWorld game;
    ProfileDays profile;
    profile.days = 2;
    ReportLinks::Current().profile.Connect(profile);
    auto object = engine::GameObject::Create("EventReportManager");
    EventReportManager& reports = object->AddComponent<EventReportManager>();
    EXPECT_EQ(EventReportManager::Ins(), &reports);
    // 59 steps of 1/60 s stay just under a second: the marker still reads 888 and no login days
    // exist. The three steps below bring it to 62, about 1.03 s.
    game.World().Run(59);
    EXPECT_EQ(ReportType_Init_Game.Get(), 888);
    EXPECT_FALSE(LoginDays.Has());
    game.World().Run(3);
    EXPECT_EQ(ReportType_Init_Game.Get(), 1);
    EXPECT_EQ(LoginDays.Get(), 2);

    // A later start leaves the marker and counts the days again.
    profile.days = 5;
    auto again = engine::GameObject::Create("EventReportManager");
    EventReportManager& later = again->AddComponent<EventReportManager>();
    EXPECT_EQ(EventReportManager::Ins(), &later) << "the latest component wins";
    // The new component waits its own second from its creation, so the full 62 steps are needed
    // again before the days change from 2 to 5.
    game.World().Run(62);
    EXPECT_EQ(ReportType_Init_Game.Get(), 1);
    EXPECT_EQ(LoginDays.Get(), 5);
}

TEST(EventReportManager, WithoutTheProfileTheLoginDaysStayUnwritten) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("EventReportManager");
    object->AddComponent<EventReportManager>();
    game.World().Run(62);
    EXPECT_EQ(ReportType_Init_Game.Get(), 1);
    // The marker does not depend on the profile. Without one the days stay absent, which is
    // different from a stored 0.
    EXPECT_FALSE(LoginDays.Has());
}

TEST(EventReportManager, ViewsAreCountedPerPlacementAndReportsChangeNothing) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("EventReportManager");
    EventReportManager& reports = object->AddComponent<EventReportManager>();
    reports.ReportAdsCountByType(ADType::Ads_Combat_Revive);
    reports.ReportAdsCountByType(ADType::Ads_Combat_Revive);
    reports.ReportAdsCountByType(ADType::Ads_MainUI_OfflineReward);
    // The store key is the enumerator's name, so renaming a placement would begin a new count.
    EXPECT_EQ(game.Store().GetInt("Ads_Combat_Revive"), 2);
    EXPECT_EQ(game.Store().GetInt("Ads_MainUI_OfflineReward"), 1);
    // The counts above leave unsaved changes. Committing them first means the check at the end
    // sees just what the reports do.
    ASSERT_TRUE(game.Store().Commit());

    reports.Report(ReportType::Currency_Gold, "1000");
    reports.Report(ReportType::Data_CombatLevel, int64_t{12});
    reports.Report(ReportType::Pass_Level, "level", int64_t{3});
    reports.ReportTapDB("CombatLevel_Day3", {{"level", int64_t{4}}});
    reports.ReportForReYun(
        ReportType_Ver2::gt_get_coins,
        {{"coin_type", std::string("金币")}, {"method", std::string("宝箱")}, {"coin_num", int64_t{50}}});
    reports.ReportLevel(8);
    reports.ReportUser("player-1");
    EXPECT_FALSE(game.Store().HasUnsavedChanges()) << "a report writes nothing";
}

TEST(EventReportManager, InsFindsAComponentInTheScenesWhenTheRememberedOneIsGone) {
    test::GameWorld game;
    EXPECT_EQ(EventReportManager::Ins(), nullptr);
    auto first = engine::GameObject::Create("First");
    first->AddComponent<EventReportManager>();
    auto second = engine::GameObject::Create("Second");
    // As the latest component, this one is remembered, so destroying it forces the search through
    // the scenes.
    EventReportManager& kept = second->AddComponent<EventReportManager>();
    engine::Destroy(*second);
    // The step lets the destruction take effect before Ins() is asked.
    game.World().Step();
    EventReportManager* found = EventReportManager::Ins();
    ASSERT_NE(found, nullptr);
    // Just the address is compared; the destroyed component itself must not be used any more.
    EXPECT_NE(found, &kept);
}

}  // namespace
}  // namespace game

/*
 * Checks that ConnectServicesToProfile fills the ad and report links, so that services reach the
 * saved rows through them.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "profile/links/service_bridge.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_links.h"
#include "services/report/event_report_manager.h"
#include "support/game_world.h"

namespace game {
namespace {

TEST(ServiceBridge, AWatchedVideoCountsForVipAndReportsReadTheRegistrationDay) {
    test::GameWorld game;
    auto& clock = static_cast<engine::ManualClock&>(game.World().Clock());
    // Clock in microseconds, saved date in seconds; the product needs 64 bits.
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    // Proves that the link below comes from the connecting call.
    EXPECT_EQ(AdsLinks::Current().progress.Get(), nullptr);

    ConnectServicesToProfile();
    ASSERT_NE(AdsLinks::Current().progress.Get(), nullptr);
    AdsLinks::Current().progress.Get()->AddVipAdsCount();
    EXPECT_EQ(GameDataManager::VIP_AdsCount.Get(), 1);

    // 3 * 86400 seconds back is exactly three days.
    GameDataManager::SystemRegisterDate.Set(1'800'000'000 - 3 * 86400);
    ASSERT_NE(ReportLinks::Current().profile.Get(), nullptr);
    EXPECT_EQ(ReportLinks::Current().profile.Get()->DaysSinceRegistration(), 3);
}

}  // namespace
}  // namespace game

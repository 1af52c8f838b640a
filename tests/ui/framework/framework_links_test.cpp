#include <gtest/gtest.h>

#include "profile/common/common_inventory.h"
#include "profile/launch/launch_links.h"
#include "profile/links/task_links.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_links.h"
#include "support/game_world.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/rewards/reward_links.h"

namespace game {
namespace {

TEST(FrameworkLinks, TheRewardPopupsVideoFailsAtOnceWhenNoVideoServiceExists) {
    test::GameWorld game;
    ConnectFrameworkLinks();
    ASSERT_NE(AdsLinks::Current().windows.Get(), nullptr);
    EXPECT_FALSE(AdsLinks::Current().windows.Get()->IsToastOpen());

    RewardVideo* video = RewardLinks::Current().video.Get();
    ASSERT_NE(video, nullptr);
    int paid = 0;
    int failed = 0;
    video->ShowRewardVideo(20, Callback<>::From([&] { ++paid; }), Callback<>::From([&] { ++failed; }));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
}

TEST(FrameworkLinks, ARunsEnergyIsSpentThroughTheFrameworksEnergyHelper) {
    test::GameWorld game;
    ConnectFrameworkLinks();
    GameDataManager::HandGuideLevel.Set(10);
    LaunchEnergy* energy = LaunchLinks::Current().energy.Get();
    ASSERT_NE(energy, nullptr);
    int done = 0;
    energy->ProcessingPlayerEnergy(5, false, Callback<>::From([&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GameDataManager::Energy.Get(), 35);
    EXPECT_NE(TaskLinks::Current().rewards.Get(), nullptr);
    EXPECT_NE(InventoryCache::Current().lobby.Get(), nullptr);
}

}  // namespace
}  // namespace game

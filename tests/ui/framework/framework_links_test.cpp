/*
 * Checks what ConnectFrameworkLinks leaves in the link tables: a window link whose toast reads
 * closed, and a reward video that, with no video service, runs its failure callback before
 * ShowRewardVideo returns and does not run the paid one.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace game

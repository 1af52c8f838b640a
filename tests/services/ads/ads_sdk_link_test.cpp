/*
 * Joins the ads layer to the SDK's own start-up: ConnectAdsToSdk goes first, InitPlugins then
 * makes the adapter with its settings, and Init readies it. After that the SDK's Update runs due
 * timer actions, and a video requested through the entry component pays.
 */
#include "services/ads/ads_sdk_link.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_prefs.h"
#include "services/sdk/tolvane_plugin.h"
#include "support/game_world.h"

namespace game {
namespace {

TEST(AdsSdkLink, TheSdkStartUpMakesTheAdapterAndItsTickRunsTheRetries) {
    test::GameWorld game;
    game.UseShippedContent();
    ConnectAdsToSdk();
    TLPlugin::TolvanePlugin::InitPlugins();
    AdsAdapter* ads = AdsAdapter::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Setting.adVideoId, "local");
    ASSERT_NE(ads->Setting.GetUnit(AdsManager::kLogicPoint), nullptr);
    ads->Init({});

    bool retried = false;
    AdsAdapter::AddTimerAction({0.0f, [&] { retried = true; }, nullptr});
    TLPlugin::TolvanePlugin::Update();
    EXPECT_TRUE(retried);

    AdsManager& entry = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    game.World().Run(2);
    int paid = 0;
    entry.ShowRewardVideo(ADType::Ads_Common_Energy, Callback<>::From([&] { ++paid; }));
    // Ninety steps are one and a half seconds, longer than the video card stands.
    game.World().Run(90);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AdsPrefs::ADS_V_COUNT.Get(), 1);
}

}  // namespace
}  // namespace game

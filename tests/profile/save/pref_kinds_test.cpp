/*
 * Pins down what the save accessors return for an empty store, for damaged text and across day
 * changes. The accessors are globals that work on the store of the current test::GameWorld, so
 * each test builds that world before it touches one. Some reads also write: a daily counter
 * refills or counts up on the first read of a new day.
 */
#include <gtest/gtest.h>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace GameDataManager;

TEST(SaveKeys, AnEmptyStoreReadsTheDefaults) {
    test::GameWorld game;
    EXPECT_EQ(PlayerCurrentRole.Get(), 1001);
    EXPECT_EQ(Energy.Get(), 40);
    EXPECT_EQ(PlayerCurrencyGD.Get(), 0);
    EXPECT_EQ(PlayerNickname.Get(), "未设置昵称");
    EXPECT_EQ(SystemLanguage.Get(), "Chinese");
    EXPECT_EQ(GameDataManager::RoomType.Get(), game::RoomType::BlateSolo);
    EXPECT_TRUE(IsUnLockChest.Get());
    EXPECT_EQ(EpicChestTime.Get(), 86400);
    EXPECT_EQ(EndlessTime.Get(), 0);
    EXPECT_EQ(SystemRegisterDate.key, " GameData_SystemRegisterDate");
}

TEST(SaveKeys, TheEndlessDayNoLongerMovesTheEpicChest) {
    test::GameWorld game;
    EndlessTime.Set(1'800'000'000);
    EXPECT_EQ(EpicChestTime.Get(), 86400);
}

TEST(SaveKeys, ALongThatDoesNotParseIsLoggedAndReadsAsAbsent) {
    test::GameWorld game;
    // The bad text goes in through the store itself, beneath the accessor, which would write only
    // a well-formed number.
    game.Store().SetString(PlayerCurrencyGD.row.key, "12x");
    const test::ExpectError expected("GameData_PlayerGD");
    EXPECT_EQ(PlayerCurrencyGD.Get(), 0);
    // Five billion does not fit in 32 bits; the row holds it as decimal text.
    PlayerCurrencyGD.Set(5'000'000'000);
    EXPECT_EQ(game.Store().GetString(PlayerCurrencyGD.row.key), "5000000000");
}

TEST(SaveKeys, ADailyCounterRefillsOnceADay) {
    test::GameWorld game;
    auto& clock = static_cast<engine::ManualClock&>(game.World().Clock());
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    DailyFastLevelRewardCount.Set(0);
    EXPECT_EQ(DailyFastLevelRewardCount.Get(), 6) << "first read refills";
    DailyFastLevelRewardCount.Set(2);
    EXPECT_EQ(DailyFastLevelRewardCount.Get(), 2) << "same day keeps the count";
    // 86400 seconds is one whole day, so the next read falls on a new date and the 2 becomes 6
    // again.
    clock.Jump(86400);
    EXPECT_EQ(DailyFastLevelRewardCount.Get(), 6);
    EXPECT_EQ(VIP_DailyLogin.Get(), 1);
    EXPECT_EQ(VIP_DailyLogin.Get(), 1);
    clock.Jump(86400);
    EXPECT_EQ(VIP_DailyLogin.Get(), 2);
}

TEST(SaveKeys, DailyBonusTicksAppendAndANewCycleClearsThem) {
    test::GameWorld game;
    DailyBonusTicks.Set("3");
    DailyBonusTicks.Set("4");
    EXPECT_EQ(DailyBonusTicks.Get(), "3|4");
    PlayerLoginNum.Set(1);
    EXPECT_EQ(DailyBonusTicks.Get(), "3|4");
    // Login 1 left "3|4" alone; login 8 starts a new cycle and empties the marks.
    PlayerLoginNum.Set(8);
    EXPECT_EQ(DailyBonusTicks.Get(), "");
    DailyBonusTicks.Set("5");
    DailyBonusTicks.Set("");
    EXPECT_EQ(DailyBonusTicks.Get(), "5|") << "an empty mark is appended too";
}

}  // namespace
}  // namespace game

/*
 * Draws chest and death drops many times and checks the bounds, shares and forced results of the
 * random choices. The fixture writes a small drop table into a game world and loads it. The chest
 * tests then draw through CommonFunction and read back family and quality. The guarantee counters
 * live in saved game data, so a test sets them before a draw and reads them after it.
 */
#include <gtest/gtest.h>

#include "config/reward/ref_drop_list.h"
#include "profile/common/common_drop.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

// One row per family and quality that the chest draws ask for; the id tells them apart:
// family × 100 + quality.
class DropRolls : public ::testing::Test {
protected:
    DropRolls() {
        std::string rows = "[";
        for (const int family : {2, 3, 103}) {
            for (int quality = 1; quality <= 5; ++quality) {
                if (rows.size() > 1) rows += ",";
                // Doubled braces are fmt's escape for literal ones. {0} is used twice, so RewardId
                // equals Id; family 103 with quality 5 gives 10305.
                rows += fmt::format(
                    R"({{"Id": {0}, "Type": {1}, "Level": 0, "RewardId": {0}, "Chance": 10, "Quality": {2}}})",
                    family * 100 + quality, family, quality);
            }
        }
        game.Write("RefData/Drop.json", rows + "]");
        RefDropList::Instance().Init();
    }

    test::GameWorld game{7};
};

// Id 5041 is none of the fixture's rows, whose family 3 ids run from 301 to 305, so the first drop
// cannot be a draw from that table.
TEST_F(DropRolls, TheFirstLowChestAlwaysGivesTheStarterDropThenDrawsFromTheChestFamily) {
    const DropData first = CommonFunction::GetVersion_2_Drop_Low(0);
    EXPECT_EQ(first.Id, 5041);
    EXPECT_EQ(first.RewardId, 5041);
    EXPECT_EQ(first.Type, 3);
    for (int i = 0; i < 20; ++i) {
        const DropData next = CommonFunction::GetVersion_2_Drop_Low(0);
        EXPECT_EQ(next.Type, 2);
        EXPECT_LE(next.Quality, 4);
    }
}

TEST_F(DropRolls, AHighChestQualityFiveComesFromTheRareFamilyAboutOneTimeInThree) {
    int fives = 0;
    int rare = 0;
    for (int i = 0; i < 20000; ++i) {
        const DropData drop = CommonFunction::GetVersion_2_Drop_High(0);
        EXPECT_GE(drop.Quality, 2);
        if (drop.Quality != 5) continue;
        ++fives;
        if (drop.Type == 103) ++rare;
    }
    // With 20000 draws about 500 fives are expected, so 300 leaves wide room for chance. Stopping
    // here also keeps the division below from running on zero.
    ASSERT_GT(fives, 300);  // 1 in 40
    EXPECT_NEAR(static_cast<double>(rare) / fives, 0.33, 0.06);
}

TEST_F(DropRolls, ThePityCountersForceAQualityFourOnTheTenthAndAFiveOnTheNinetiethDraw) {
    using namespace GameDataManager;
    for (int i = 0; i < 50; ++i) {
        LotteryVersion2_GuaranteeValue_Low.Set(9);
        LotteryVersion2_GuaranteeValue_High.Set(0);
        const DropData drop = CommonFunction::GetVersion_2_Drop(0);
        ASSERT_GE(drop.Quality, 4);
        // The forced draw may still turn out a five, and a five leaves the low counter running, so
        // the reset is checked for a four only.
        if (drop.Quality == 4) {
            EXPECT_EQ(LotteryVersion2_GuaranteeValue_Low.Get(), 0);
        }
    }
    LotteryVersion2_GuaranteeValue_Low.Set(3);
    LotteryVersion2_GuaranteeValue_High.Set(89);
    EXPECT_EQ(CommonFunction::GetVersion_2_Drop(0).Quality, 5);
    EXPECT_EQ(LotteryVersion2_GuaranteeValue_High.Get(), 0);
    EXPECT_EQ(LotteryVersion2_GuaranteeValue_Low.Get(), 4) << "a five does not reset the low counter";
}

TEST_F(DropRolls, AChestTypeThatDoesNotExistIsLoggedAndGivesQualityOne) {
    const test::ExpectError expected("传入错误宝箱类型请检查！");
    EXPECT_EQ(CommonFunction::GetRandomChestQuality(3), 1);
    for (int i = 0; i < 100; ++i) EXPECT_LE(CommonFunction::GetRandomChestQuality(2), 4);
}

TEST_F(DropRolls, TheOlderDeathDropsDrawFromTheirLevelsWeights) {
    const struct {
        int level;
        int bestQuality;
    } cases[] = {{0, 2}, {1, 2}, {2, 3}, {5, 4}, {9, 5}};
    for (const auto& c : cases) {
        for (int i = 0; i < 200; ++i) {
            // Each quality owns a block of one hundred ids from 5000 up, and the integer division
            // finds the block: 5230 gives 230 / 100 + 1 = 3.
            const int quality = (CommonFunction::GetDeathRandomDropEquip(c.level).dropid - 5000) / 100 + 1;
            ASSERT_GE(quality, 1) << "level " << c.level;
            ASSERT_LE(quality, c.bestQuality) << "level " << c.level;
        }
    }
    for (int i = 0; i < 200; ++i) {
        // Level 5 draws values 1 to 4: never the 50xxx rewards of value 0; 4 keeps 50001.
        const int rewardid = CommonFunction::GetDeathRandomDropRelic(5).rewardid;
        ASSERT_TRUE(rewardid == 50001 || (rewardid > 51000 && rewardid < 53026)) << rewardid;
    }
}

}  // namespace
}  // namespace game

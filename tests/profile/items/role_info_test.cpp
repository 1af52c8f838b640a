/*
 * Checks the stats a hero derives from its table row and its saved level and third record field,
 * using one shared row with round numbers.
 */
#include "profile/items/role_info.h"

#include <gtest/gtest.h>

namespace game {
namespace {

RoleData Row() {
    RoleData row;
    row.Id = 1001;
    row.Attack = 100;
    row.Attack_Add = 5.5f;
    row.Defence = 100;
    // No growth by level, so the defence test sees only the factor of 1.2.
    row.Defence_Add = 0;
    row.HP = 1000;
    row.HP_Add = 25;
    row.Crit = 5;
    row.CritDamage = 150;
    row.Upgrade = 300;
    row.StrongProperty_Value_Add = 0.015f;
    return row;
}

TEST(RoleInfo, ALevelOneHeroHasItsRowsStats) {
    const RoleInfo hero(Row(), RoleMsg{"1001", 1, 0});
    EXPECT_EQ(hero.Attack(), 100);
    EXPECT_EQ(hero.Defence(), 100);
    EXPECT_EQ(hero.HP(), 1000);
    EXPECT_FLOAT_EQ(hero.Crit(), 5);
    EXPECT_FLOAT_EQ(hero.CritDamage(), 150);
    EXPECT_EQ(hero.Upgrade(), 300);
}

TEST(RoleInfo, StatsGrowInSinglePrecision) {
    // The base is 100 + 2 × 5.5 = 111, the factor 1.2 squared, and fractions go up to the next
    // whole number.
    EXPECT_EQ(RoleInfo(Row(), RoleMsg{"1001", 3, 2}).Attack(), 160) << "1.44 × 111 is 159.84";
    EXPECT_EQ(RoleInfo(Row(), RoleMsg{"1001", 1, 1}).Defence(), 121) << "1.2f × 100 lies above 120";
    EXPECT_EQ(RoleInfo(Row(), RoleMsg{"1001", 5, 0}).HP(), 1100);
}

TEST(RoleInfo, TheLevelCostStopsGrowingAfterLevelOneHundredAndOne) {
    EXPECT_GT(RoleInfo(Row(), RoleMsg{"1001", 2, 0}).Upgrade(), 300);
    // Level 150 costs the same as 101, while 101 still costs more than 100: the last increase is
    // the one into 101.
    EXPECT_EQ(RoleInfo(Row(), RoleMsg{"1001", 150, 0}).Upgrade(),
              RoleInfo(Row(), RoleMsg{"1001", 101, 0}).Upgrade());
    EXPECT_GT(RoleInfo(Row(), RoleMsg{"1001", 101, 0}).Upgrade(),
              RoleInfo(Row(), RoleMsg{"1001", 100, 0}).Upgrade());
}

TEST(RoleInfo, TheStrongValueRoundsTheSinglePrecisionProduct) {
    // 3 × 0.015 is 0.045, right between two hundredths, and must give 0.04.
    EXPECT_FLOAT_EQ(RoleInfo(Row(), RoleMsg{"1001", 3, 0}).StrongValue(), 0.04f);
    EXPECT_FLOAT_EQ(RoleInfo(Row(), RoleMsg{"1001", 10, 0}).StrongValue(), 0.15f);
}

TEST(RoleInfo, LaterChangesToTheRecordAreNotSeen) {
    RoleMsg msg{"1001", 1, 0};
    const RoleInfo hero(Row(), msg);
    msg.Level = 50;
    EXPECT_EQ(hero.Level, 1);
}

}  // namespace
}  // namespace game

/*
 * Checks the experience tables for relics and equipment, the walk through them, and the costs and
 * rewards scaled from them. The table tests need no game world; the ScaledCosts tests load their
 * own equipment and hero rows and then fill the bag or the hero panel. A level serves directly as
 * an index into its table, which is why the entry at index 0 is not part of the sums below.
 */
#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include "config/gear/ref_equip_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/ref.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace CommonFunction;

TEST(UpgradeTables, RelicTablesFollowTheRuleInSinglePrecision) {
    EXPECT_EQ(GetRelicUpgradeExp(0), (std::vector<int>{1000, 1050, 1103, 1158}));
    // The fourth value shows the single precision: 1000 × 1.1³ is exactly 1331, but the float
    // result lies slightly above it and is rounded up to 1332. Computing in another precision or
    // order can shift such entries by one.
    EXPECT_EQ(GetRelicUpgradeExp(1), (std::vector<int>{1000, 1100, 1210, 1332, 1465, 1611, 1772, 1949}));
    EXPECT_EQ(GetRelicUpgradeExp(2),
              (std::vector<int>{1000, 1150, 1323, 1521, 1750, 2012, 2314, 2661, 3060, 3518, 4046, 4653}));
    EXPECT_EQ(GetRelicUpgradeExp(3), (std::vector<int>{1000, 1200, 1440, 1729, 2074, 2489, 2986, 3584, 4300,
                                                       5160, 6192, 7431, 8917, 10700, 12840, 15408}));
    const std::vector<int> best = GetRelicUpgradeExp(4);
    ASSERT_EQ(best.size(), 20u);
    EXPECT_EQ(std::vector<int>(best.begin(), best.begin() + 10),
              (std::vector<int>{1000, 1250, 1563, 1954, 2442, 3052, 3815, 4769, 5961, 7451}));
    EXPECT_TRUE(GetRelicUpgradeExp(5).empty());
    EXPECT_TRUE(GetRelicUpgradeExp(-1).empty());
}

TEST(UpgradeTables, EquipmentTablesHaveNinetyEntriesPerQuality) {
    struct Case {
        int quality;
        std::vector<int> first;
        int last;
    };
    // Qualities 1 and 2 grow by a fixed step, so the last entry can be checked by hand: 1000 + 89
    // × 200 = 18800 and 1500 + 89 × 250 = 23750. The higher qualities grow by rising steps.
    const Case cases[] = {
        {1, {1000, 1200, 1400}, 18800},        {2, {1500, 1750, 2000}, 23750},
        {3, {2500, 2530, 2562, 2596}, 91370},  {4, {3050, 3083, 3118, 3156}, 100807},
        {5, {3600, 3636, 3675, 3715}, 110244},
    };
    for (const Case& c : cases) {
        const std::vector<int> table = GetEquipUpgradeExp(c.quality);
        ASSERT_EQ(table.size(), 90u) << c.quality;
        EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + c.first.size()), c.first) << c.quality;
        EXPECT_EQ(table.back(), c.last) << c.quality;
    }
    EXPECT_TRUE(GetEquipUpgradeExp(0).empty());
    EXPECT_TRUE(GetEquipUpgradeExp(6).empty());
}

TEST(UpgradeTables, TenLevelStepsWaitLongerAsTheyClimb) {
    const std::pair<int, int> cases[] = {{9, 3600},  {10, 300},  {19, 300}, {20, 600},
                                         {30, 1800}, {40, 3600}, {90, 3600}};
    // The function does not ask for a multiple of ten: 19 waits as long as 10. Levels below ten
    // get the same 3600 as level 40 and up.
    for (auto [level, wait] : cases) EXPECT_EQ(GetUpgradeCDTime(level), wait) << level;
}

TEST(UpgradeTables, PrepareUpdateWalksAndDropsWhatIsLeftAtTheEnd) {
    const std::vector<int> table = GetRelicUpgradeExp(0);
    int levels = -1, surplus = -1;
    // From level 1 the walk pays table[1] and table[2]: 2200 - 1050 - 1103 leaves 47, too little
    // for 1158. The result is true only when the end of the table is reached.
    EXPECT_FALSE(PrepareUpdate(table, 1, 2200, levels, surplus));
    EXPECT_EQ(levels, 2);
    EXPECT_EQ(surplus, 47);
    // 3311 is exactly 1050 + 1103 + 1158, so the last level is reached with nothing over; with
    // 99999 the rest is dropped.
    EXPECT_TRUE(PrepareUpdate(table, 1, 3311, levels, surplus));
    EXPECT_EQ(levels, 3);
    EXPECT_EQ(surplus, 0);
    EXPECT_TRUE(PrepareUpdate(table, 1, 99999, levels, surplus));
    EXPECT_EQ(surplus, 0);
    EXPECT_TRUE(PrepareUpdate(table, 4, 10, levels, surplus)) << "already at the end";
    EXPECT_EQ(levels, 0);
}

class ScaledCosts : public ::testing::Test {
protected:
    void SetUp() override {
        RefEquipList::Instance().Load(R"([
            {"Id": 101, "TypeString": "Weapon", "Quality": 1, "MaxLevel": 90},
            {"Id": 102, "TypeString": "Armor", "Quality": 5, "MaxLevel": 90},
            {"Id": 103, "TypeString": "SubWeapon", "Quality": 4, "MaxLevel": 90}
        ])");
        RefRoleList::Instance().Load(R"([
            {"Id": 1001, "Upgrade": 100}, {"Id": 1002, "Upgrade": 200}
        ])");
    }
    test::GameWorld game;
};

TEST_F(ScaledCosts, AFedItemIsWorthThreeQuartersOfWhatItGatheredPlusItsBonus) {
    RefEquipList::Instance().Load(R"([{"Id": 104, "TypeString": "Weapon", "Quality": 4, "MaxLevel": 90}])");
    const auto fresh = EquipInfo::Create(
        JsonUtilityPlus::ToObject(R"({"Id":"a","EquipId":"104","EquipLvl":1,"EquipExp":1000})"));
    ASSERT_TRUE(fresh);
    // At level 1 no table entry has been paid yet, so only the 1000 counts: 0.75 × 1000 + 15000 =
    // 15750.
    EXPECT_EQ(GetEquipEatExp(*fresh), 15750);
    const auto grown = EquipInfo::Create(
        JsonUtilityPlus::ToObject(R"({"Id":"b","EquipId":"104","EquipLvl":3,"EquipExp":0})"));
    // Level 3 has paid the entries at index 1 and 2: 0.75 × 6201 = 4650.75, rounded up to 4651
    // before the bonus of 15000 is added.
    EXPECT_EQ(GetEquipEatExp(*grown), static_cast<int>(std::ceil(0.75 * (3083 + 3118))) + 15000);
}

TEST_F(ScaledCosts, TheMaterialRewardFollowsTheCostliestWeapon) {
    int level = 0;
    EXPECT_EQ(GetBagEquipsUpgradeCostMax(level), 500);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(GetBagEquipsCostMatMax(), 2) << "no weapon in the bag";

    AddNewOrUpdateEquip("1", "101", 10, 0, 1);
    AddNewOrUpdateEquip("2", "102", 30, 0, 1);  // armour does not count
    AddNewOrUpdateEquip("3", "999", 30, 0, 1);  // no row: left out
    // The cost is the table entry at the weapon's level: for quality 1 at level 10 it is 1000 + 10
    // × 200 = 3000.
    EXPECT_EQ(GetBagEquipsUpgradeCostMax(level), 3000);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(GetBagEquipsCostMatMax(), 9);

    AddNewOrUpdateEquip("4", "103", 2, 0, 1);
    // A SubWeapon counts as a weapon. Its quality 4 entry at level 2 beats 3000, and the level
    // handed back is that of the costliest piece, not the highest level in the bag.
    EXPECT_EQ(GetBagEquipsUpgradeCostMax(level), 3118);
    EXPECT_EQ(level, 2);
}

class RecordedPanel final : public engine::Tracked, public HeroPanelRoles {
public:
    std::vector<RoleMsg> rolesDic() override { return roles; }
    std::vector<RoleMsg> roles;
};

TEST_F(ScaledCosts, TheHeroRewardFollowsTheHighestHeroOfThePanel) {
    // No panel: the selected hero's saved record.
    AddOrUpdateRole(RoleMsg{.roleID = "1001", .Level = 1, .ImproveLevel = 0});
    // The factor is 1.5 - 1.3 × level / 100, so level 1 gives 1.487. The hero's base cost of 100
    // then becomes 148.7, rounded up to 149.
    EXPECT_EQ(GetRoleUpdateCostMax(), static_cast<int>(std::ceil(1.487f * 100)));

    RecordedPanel panel;
    // Heroes 1002 and 1003 tie at level 12, and 1003 has no row. The expected value uses the 200
    // of hero 1002, so the first of equals has to win.
    panel.roles = {{"1001", 5, 0}, {"1002", 12, 0}, {"1003", 12, 0}};
    UpgradeLinks::Current().heroPanel.Connect(panel);
    // The cost is rounded up twice: 200 × 1.07¹¹ is about 420.97 and becomes 421, then 421 × 1.344
    // is about 565.8 and becomes 566.
    const float cost = std::ceil(std::pow(1.07f, 11.0f) * 200.0f);
    EXPECT_EQ(GetRoleUpdateCostMax(), static_cast<int>(std::ceil((1.5f - 1.3f * 0.12f) * cost)));
}

}  // namespace
}  // namespace game

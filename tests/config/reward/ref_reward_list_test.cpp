/*
 * Checks how a reward reads its parameter text and how the reward table fills in icons as it
 * loads. Fragment amounts are tested on single rows: FreezeRandom draws a number,
 * freezeRandomParam holds it and FragmentCount gives it out. The table tests change fixture rows,
 * write them to files and only then load, because the icons are worked out during the load. Some
 * icons are borrowed from the equipment table, so that one is loaded as well.
 */
#include "config/reward/ref_reward_list.h"

#include <gtest/gtest.h>

#include <set>

#include "../gear/gear_fixture.h"
#include "config/gear/ref_equip_list.h"
#include "engine/core/parse.h"
#include "support/log_guard.h"

using game::RefRewardList;
using game::RewardData;
using game::RewardType;
using test::Find;
using test::GearTables;
using test::Quote;

namespace {

// For this kind the parameter is id_count for a fixed amount and id_min_max for a random one; the
// number of fields tells them apart.
RewardData Fragment(const char* param) {
    RewardData row;
    row.RewardType = RewardType::HeroFragment;
    row.RewardParam = param;
    return row;
}

}  // namespace

TEST(RewardData, RandomFragmentsDrawFromMinUpToMax) {
    test::GameWorld game;
    RewardData random = Fragment("11001_3_8");
    ASSERT_TRUE(random.isRandomParam());
    std::set<int> seen;
    // The maximum is left out, so 3_8 gives 3 to 7. With five values, 200 draws miss a given one
    // with a chance of about 0.8^200, next to nothing.
    for (int i = 0; i < 200; ++i) {
        random.FreezeRandom();
        seen.insert(random.freezeRandomParam);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));

    // Equal bounds leave no number below the maximum, and the draw then gives the minimum. The
    // reward still counts as random.
    RewardData same = Fragment("11001_3_3");
    EXPECT_TRUE(same.isRandomParam());
    for (int i = 0; i < 5; ++i) {
        same.FreezeRandom();
        EXPECT_EQ(same.freezeRandomParam, 3);
    }
}

TEST(RewardData, FixedFragmentsAndOtherKindsAreNotRandom) {
    test::GameWorld game;
    RewardData fixed = Fragment("11001_5");
    EXPECT_FALSE(fixed.isRandomParam());
    fixed.FreezeRandom();
    // FreezeRandom leaves a fixed reward untouched, and the count comes straight from the second
    // field.
    EXPECT_EQ(fixed.freezeRandomParam, 0);
    EXPECT_EQ(fixed.FragmentCount(), 5);

    RewardData item;
    item.RewardType = RewardType::Item;
    // Three fields, just like 11001_3_8, so it is the kind that rules this reward out.
    item.RewardParam = "3001_2_9";
    EXPECT_FALSE(item.isRandomParam());
}

// Shown or granted before any draw, a random reward used to pay 0, outside its range: the
// first use now freezes it, and the frozen amount stays until the next draw.
TEST(RewardData, ANeverFrozenRandomRewardIsFrozenAtItsFirstUse) {
    test::GameWorld game;
    RewardData row = Fragment("11001_3_8");
    const int first = row.FragmentCount();
    EXPECT_GE(first, 3);
    EXPECT_LT(first, 8);
    // Were each call a new draw, twenty matches in a row would have a chance of about 0.2^20.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(row.FragmentCount(), first);

    // After an explicit freeze, FragmentCount must return that number and not draw again.
    RewardData fixedLater = Fragment("11001_3_8");
    fixedLater.FreezeRandom();
    const int frozen = fixedLater.freezeRandomParam;
    EXPECT_EQ(fixedLater.FragmentCount(), frozen);
}

TEST(RewardData, AParameterThatIsNoNumberRaises) {
    test::GameWorld game;
    RewardData row = Fragment("11001_a_8");
    // The text is parsed by the draw, so setting the bad parameter raises nothing yet.
    EXPECT_THROW(row.FreezeRandom(), engine::ParseError);
}

TEST(RefRewardList, FillsMissingIconsAndKeepsGivenOnes) {
    test::GameWorld game;
    GearTables tables;
    Find(tables.reward, "ID", 5094).Set("RewardType", 4);                                 // Key_2
    Find(tables.reward, "ID", 5095).Set("RewardType", 3).Set("RewardParam", Quote("1"));  // Key_1
    Find(tables.reward, "ID", 5096)
        .Set("RewardType", 5)
        .Set("RewardParam", Quote("10001"))
        .Set("Icon", Quote("Own"));
    Find(tables.reward, "ID", 5097).Set("RewardType", 8).Set("RewardParam", Quote("4444_2"));
    tables.Write(game);
    GearTables::Load();
    RefRewardList& rewards = RefRewardList::Instance();
    const struct {
        int id;
        const char* icon;
    } cases[] = {
        {5041, "Blade"},                      // equipment: the item's icon
        {5091, "Item_Ore"},                   // item: the icon of its first field
        {5092, "Chest"},                      // chest
        {5094, "Icon_Key_2"},                 // keys: their sprites
        {5095, "Icon_Key_1"}, {5096, "Own"},  // given in the table: kept
        {5097, ""},                           // an item without a row
        {5001, ""},                           // currencies: the cell has fixed icons
        {5090, ""},                           // fragments likewise
    };
    for (const auto& c : cases) EXPECT_EQ(rewards.Get(c.id)->Icon, c.icon) << c.id;
    // The same pointer both times: Get hands out the stored row, not a new copy.
    EXPECT_EQ(rewards.Get(5001), rewards.Get(5001));
    EXPECT_EQ(rewards.Get(4999), nullptr);
}

TEST(RefRewardList, AnUnreadableParameterLeavesOnlyItsOwnIconEmpty) {
    test::GameWorld game;
    GearTables tables;
    Find(tables.reward, "ID", 5042).Set("RewardParam", Quote("sword"));
    tables.Write(game);
    // Set up before Load, because the error is logged while the table loads. The row position in
    // the message counts from 0.
    test::ExpectError named("rows[41] (ID 5042).RewardParam");
    GearTables::Load();
    EXPECT_EQ(RefRewardList::Instance().Get(5042)->Icon, "");
    // The load goes on past the bad row, so its neighbour still gets the icon.
    EXPECT_EQ(RefRewardList::Instance().Get(5043)->Icon, "Blade");
}

TEST(RefRewardList, FindsNothingBeforeLoadingOrInAnEmptyTable) {
    test::GameWorld game;
    // Before Init the list answers as it does for an unknown id: with null.
    EXPECT_EQ(RefRewardList::Instance().Get(5001), nullptr);
    game.Write("RefData/Equip.json", "[]");
    game.Write("RefData/Reward.json", "[]");
    // Equipment goes first, since the reward load looks up item icons in it.
    game::RefEquipList::Instance().Init();
    RefRewardList::Instance().Init();
    // An empty table counts as loaded, so IsLoaded says nothing about whether there are rows.
    EXPECT_TRUE(RefRewardList::Instance().IsLoaded());
    EXPECT_EQ(RefRewardList::Instance().Get(5001), nullptr);
}

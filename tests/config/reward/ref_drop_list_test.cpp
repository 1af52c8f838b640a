/*
 * Checks how the drop table draws a row: by type, level and quality, by quality across types, and
 * under the chest and guarantee rules. Each test builds its rows with Drop, passes them to
 * LoadDrops, which writes the tables and loads them, and then draws from the one shared list. Some
 * draws store a worked-out quality in the row, so the order of draws within a test can be part of
 * what it proves. Random results are judged by their counts or by the set of ids seen.
 */
#include "config/reward/ref_drop_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "../gear/gear_fixture.h"

using game::RefDropList;
using test::GearTables;
using test::JsonRow;

namespace {

JsonRow Drop(int id, int type, int rewardId, int chance, int quality, int level = 1) {
    return JsonRow{{"Id", std::to_string(id)},         {"Type", std::to_string(type)},
                   {"Level", std::to_string(level)},   {"RewardId", std::to_string(rewardId)},
                   {"Chance", std::to_string(chance)}, {"Quality", std::to_string(quality)}};
}

// The given rows replace the fixture's drop table, and its other tables are written along with
// them. Write has to come before Load, which reads the files.
RefDropList& LoadDrops(test::GameWorld& game, std::vector<JsonRow> drops) {
    GearTables tables;
    tables.drop = std::move(drops);
    tables.Write(game);
    GearTables::Load();
    return RefDropList::Instance();
}

std::map<int, int> Counts(const std::function<int()>& draw, int times) {
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) ++counts[draw()];
    return counts;
}

}  // namespace

TEST(RefDropList, WeightZeroRowsDropOnlyWhenAllWeighZero) {
    test::GameWorld game;
    RefDropList& drops =
        LoadDrops(game, {Drop(1, 2, 5042, 0, 2), Drop(2, 2, 5042, 5, 2), Drop(3, 2, 5042, 0, 2),
                         Drop(4, 3, 5042, 0, 2), Drop(5, 3, 5042, 0, 2)});
    // Type 2 weighs 0, 5 and 0, so all 50 draws fall on row 2. Type 3 weighs 0 in total, and the
    // draw then gives its first row, 4, each time instead of raising.
    EXPECT_EQ(Counts([&] { return drops.RandomByQuality(2, 99, 2).Id; }, 50), (std::map<int, int>{{2, 50}}));
    EXPECT_EQ(Counts([&] { return drops.RandomByQuality(3, 99, 2).Id; }, 10), (std::map<int, int>{{4, 10}}));
}

TEST(RefDropList, DrawsFollowTheWeightsAndTheLevel) {
    test::GameWorld game;
    RefDropList& drops =
        LoadDrops(game, {Drop(1, 2, 5042, 30, 2), Drop(2, 2, 5042, 10, 2), Drop(3, 2, 5042, 60, 2, 50)});
    // At level 10, row 3, which asks for level 50, is left out, and row 1 holds 30 of 40, or 0.75.
    // At level 99, row 3 takes part with 60 of 100, or 0.6. Over 4000 draws the standard deviation
    // is about 0.007, so the margin of 0.03 is roughly four of them.
    const std::map<int, int> low = Counts([&] { return drops.RandomByQuality(2, 10, 2).Id; }, 4000);
    EXPECT_EQ(low.count(3), 0u);
    EXPECT_NEAR(low.at(1) / 4000.0, 0.75, 0.03);
    const std::map<int, int> high = Counts([&] { return drops.RandomByQuality(2, 99, 2).Id; }, 4000);
    EXPECT_NEAR(high.at(3) / 4000.0, 0.6, 0.03);
}

TEST(RefDropList, AnEmptyPoolRaises) {
    test::GameWorld game;
    RefDropList& drops = LoadDrops(game, {Drop(1, 2, 5042, 10, 2)});
    // Three ways to an empty pool: type 2 has no quality 3, type 7 has no row, and quality 4
    // occurs in no type.
    EXPECT_THROW(drops.RandomByQuality(2, 99, 3), std::out_of_range);
    EXPECT_THROW(drops.RandomByQuality(7, 99, 2), std::out_of_range);
    EXPECT_THROW(drops.RandomByQualityWithoutType(99, 4), std::out_of_range);
}

TEST(RefDropList, FamilyEveryRowJoinsEveryCrossFamilyDraw) {
    test::GameWorld game;
    RefDropList& drops = LoadDrops(game, {Drop(1, 101, 5001, 10, 1), Drop(2, 3, 5042, 10, 2)});
    // Row 1 has quality 1, yet its type 101 brings it into the draws for 2, 4 and 5 as well.
    for (int quality : {1, 2, 4, 5}) {
        std::set<int> ids;
        for (int i = 0; i < 40; ++i) ids.insert(drops.RandomByQualityWithoutType(100, quality).Id);
        EXPECT_TRUE(ids.contains(1)) << quality;
        EXPECT_EQ(ids.contains(2), quality == 2) << quality;
    }
}

TEST(RefDropList, QualityZeroIsWorkedOutFromTheRewardAndKept) {
    test::GameWorld game;
    // 5042 gives a weapon of quality 2, 5046 a relic of quality 2, 5090 hero fragments.
    RefDropList& drops =
        LoadDrops(game, {Drop(1, 3, 5046, 10, 0), Drop(2, 3, 5090, 10, 0), Drop(3, 2, 5042, 10, 0),
                         Drop(4, 2, 5001, 10, 0), Drop(5, 103, 5042, 10, 9)});
    // Draws across families work out only equipment; relics and fragments wait.
    EXPECT_EQ(drops.RandomByQualityWithoutType(100, 2).Id, 3);
    // Both must run before the draw on type 3 below: they show that rows 1 and 2 still have no
    // quality that a draw could match.
    EXPECT_THROW(drops.RandomByQualityWithoutType(100, 3), std::out_of_range);
    EXPECT_THROW(drops.RandomByQualityWithoutType(100, 5), std::out_of_range);

    // Asking for type 3 works out the rows of that type and stores the result: the relic gets 3
    // and the fragments 5. The cross-family draws that raised above now find them.
    EXPECT_EQ(drops.RandomByQuality(3, 99, 3).Id, 1);
    EXPECT_EQ(drops.Get(1)->Quality, 3);
    EXPECT_EQ(drops.Get(2)->Quality, 5);
    EXPECT_EQ(drops.Get(4)->Quality, 0);
    EXPECT_EQ(drops.RandomByQualityWithoutType(100, 3).Id, 1);
    EXPECT_EQ(drops.RandomByQualityWithoutType(100, 5).Id, 2);
    // A row of its own quality keeps it.
    EXPECT_EQ(drops.RandomByQuality(103, 99, 9).Id, 5);
}

TEST(RefDropList, TheIgnoringDrawSkipsQualityZeroRowsOfThatKind) {
    test::GameWorld game;
    RefDropList& drops =
        LoadDrops(game, {Drop(1, 3, 5046, 10, 0), Drop(2, 3, 5043, 10, 0), Drop(3, 3, 5046, 10, 3)});
    // Naming Relic keeps row 1 out of the pool and its quality at 0. Row 3 gives the same relic
    // but has a quality of its own.
    for (int i = 0; i < 20; ++i) EXPECT_NE(drops.RandomByQuality(3, 99, 3, game::RewardType::Relic).Id, 1);
    EXPECT_EQ(drops.Get(1)->Quality, 0);
}

TEST(RefDropList, TheChestDrawFavoursRareRowsTheLongerNoneCame) {
    test::GameWorld game;
    RefDropList& drops = LoadDrops(game, {Drop(1, 2, 5042, 10, 2), Drop(2, 2, 5043, 10, 0)});
    // The counter is set first because the draw derives ratio from it; 10 gives 4.0.
    game::ChestRatio.Set(10);
    drops.Random(2, 99);
    EXPECT_FLOAT_EQ(drops.ratio, 4.0f);
    // A draw of the rare row clears the counter, a common one raises it.
    for (int i = 0; i < 30; ++i) {
        // Read anew in each round, since the draw itself changes the counter.
        const int before = game::ChestRatio.Get();
        const int id = drops.Random(2, 99).Id;
        EXPECT_EQ(game::ChestRatio.Get(), id == 2 ? 0 : before + 1);
    }
    // Unlike the draw by quality, this one leaves the cell at 0.
    EXPECT_EQ(drops.Get(2)->Quality, 0);
}

TEST(RefDropList, TheGuaranteedDrawKeepsAboveItsLowestQuality) {
    test::GameWorld game;
    RefDropList& drops =
        LoadDrops(game, {Drop(1, 2, 5042, 10, 0), Drop(2, 2, 5001, 10, 0), Drop(3, 2, 5044, 10, 0)});
    std::set<int> ids;
    for (int i = 0; i < 60; ++i) ids.insert(drops.RandomWithGuarant(2, 99, 4).Id);
    // Equipment of quality 2 is below 4; the gold reward counts as 4, the quality-4 weapon too.
    EXPECT_EQ(ids, (std::set<int>{2, 3}));
    // With a lowest quality of 0 the draw still keeps to the asked type.
    EXPECT_EQ(drops.RandomWithGuarant(2, 99, 0).Type, 2);
}

/*
 * Tests the model, gift thrower, power and roguelike tables on small JSON texts, each loaded
 * through the shared instance of its table. The checks cover random draws, the fallbacks for
 * languages and repeated keys, and the faults that CheckRows adds to a TableCheck. Random results
 * are collected over many draws and compared as sets or ranges. Fault lists are mostly compared
 * whole, so the order of the checks counts as well as their wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/misc/ref_gift_thrower_config_list.h"
#include "config/misc/ref_model_list.h"
#include "config/misc/ref_power_list.h"
#include "config/misc/ref_roguelike_list.h"
#include "config/text/system_language.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::RefGiftThrowerConfigList;
using game::RefModelList;
using game::RefRoguelikeList;
using game::RegionId;

namespace {

// Builds a table whose ids run from 1 to count without a gap, which is what the table's own check
// asks for. A count of 0 gives an empty array.
std::string Models(int count) {
    std::string text = "[";
    for (int id = 1; id <= count; ++id) {
        // The comma goes before each row but the first, as JSON takes none after the last row.
        text += (id > 1 ? "," : "") + std::string("{\"Id\": ") + std::to_string(id) +
                ", \"Name\": \"模型\", \"English\": \"Model\", \"ModelName\": \"Warden\", \"IconName\": "
                "\"Icon\"," +
                " \"DescriptionChinese\": \"描述\", \"DescriptionEnglish\": \"About\", \"RewardCT\": 10}";
    }
    return text + "]";
}

}  // namespace

// The cases fit a window from rank - 15 to rank + 5, cut to the ids from 1 to the row count. Rank
// 30 gives 15 to 35 with 40 rows but 15 to 20 with 20 rows; rank 15 starts at 1 because 0 is no
// id.
TEST(RefModelList, DrawsAModelNearTheRankLevel) {
    const struct {
        int rows;
        int rank;
        int lowest;
        int highest;
    } cases[] = {
        {40, 1, 1, 6}, {3, 1, 1, 3}, {40, 30, 15, 35}, {20, 30, 15, 20}, {40, 15, 1, 20},
    };
    for (const auto& c : cases) {
        test::GameWorld game;
        game.Write("RefData/Model.json", Models(c.rows));
        RefModelList::Instance().Init();
        std::set<int> seen;
        // The widest window holds 21 ids, so if the draws are even, 400 of them miss one of its
        // ends about once in a hundred million runs.
        for (int n = 0; n < 400; ++n) seen.insert(RefModelList::Instance().GetRandomModel(c.rank));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.rows << " rows, rank " << c.rank;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.rows << " rows, rank " << c.rank;
    }
}

TEST(RefModelList, FallsBackToModelOneAndReadsEnglishOnlyForEnglish) {
    test::GameWorld game;
    game.Write("RefData/Model.json", R"([{"Id": 1, "Name": "骑士", "English": "Knight",
        "DescriptionChinese": "中文", "DescriptionEnglish": "English", "DescriptionChinese2": "繁體"}])");
    RefModelList& models = RefModelList::Instance();
    models.Init();
    // Ranks far above the table clamp to its last id.
    EXPECT_EQ(models.GetRandomModel(90), 1);
    const game::ModelData& model = *models.Get(1);
    // Chinese2 has a description column of its own, filled with another text in this row, yet
    // GetDesc still returns DescriptionChinese. Any language here but English takes the Chinese
    // columns.
    for (const char* language : {"Chinese", "Chinese2", "French"}) {
        game::SystemLanguage.Set(language);
        EXPECT_EQ(model.GetName(), "骑士") << language;
        EXPECT_EQ(model.GetDesc(), "中文") << language;
    }
    game::SystemLanguage.Set("English");
    EXPECT_EQ(model.GetName(), "Knight");
    EXPECT_EQ(model.GetDesc(), "English");
}

TEST(RefModelList, ChecksGaplessIdsAndTheModels) {
    test::GameWorld game;
    // Gives the first row a model that exists, so only Ghost is reported as missing.
    game.Write("Models/Warden.json",
               R"({"parts": [{"shape": "ball", "color": "#ffffff", "size": [1, 1, 1]}]})");
    game.Write("RefData/Model.json", R"([
        {"Id": 1, "Name": "骑士", "English": "Knight", "ModelName": "Warden", "IconName": "Icon_Knight"},
        {"Id": 3, "Name": "", "English": "Ghost", "ModelName": "Ghost", "IconName": "", "RewardCT": -1}
    ])");
    RefModelList::Instance().Init();
    game::TableCheck check("Model");
    {
        // Looking up the absent model also logs an error; the inner scope ties that expectation to
        // CheckRows alone.
        test::ExpectError missing("Models/Ghost");
        RefModelList::Instance().CheckRows(check);
    }
    // The model is looked up after the plain columns, so its fault closes the row. The first row
    // has no RewardCT and gets no fault for that.
    const std::vector<std::string> expected = {
        "RefData/Model: rows[1] (Id 3).Id: must be 2: the models run gapless from 1 in file order",
        "RefData/Model: rows[1] (Id 3).Name: is empty, so Chinese players see no name",
        "RefData/Model: rows[1] (Id 3).IconName: is empty",
        "RefData/Model: rows[1] (Id 3).RewardCT: is below 0",
        "RefData/Model: rows[1] (Id 3).ModelName: no model \"Models/Ghost\"",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefGiftThrowerConfigList, ARepeatedUnlockLevelStopsTheIndexButNotTheRows) {
    test::GameWorld game;
    game.Write("RefData/GiftThrowerConfig.json", R"([
        {"UnlockLevel": 1, "Gift1_Level": 1, "Gift1_Percent": 50},
        {"UnlockLevel": 1, "Gift1_Level": 2, "Gift1_Percent": 60},
        {"UnlockLevel": 5, "Gift1_Level": 3, "Gift1_Percent": 70}
    ])");
    RefGiftThrowerConfigList& gifts = RefGiftThrowerConfigList::Instance();
    {
        // The index is built in row order and stops at the second row, so level 5 never gets into
        // it although its row is loaded.
        test::ExpectError failed("Table GiftThrowerConfig did not load: UnlockLevel 1 is given twice");
        gifts.Init();
    }
    EXPECT_EQ(gifts.Rows().size(), 3u);
    ASSERT_EQ(gifts.refDict.size(), 1u);
    // The index points at the row in the table and holds no copy of it.
    EXPECT_EQ(gifts.refDict.at(1), &gifts.Rows()[0]);
    EXPECT_EQ(gifts.Get(1)->Gift1_Percent, 50);
    // Level 5 is not in refDict, so Get must find its row without that index.
    EXPECT_EQ(gifts.Get(5)->Gift1_Percent, 70);

    game::TableCheck check("GiftThrowerConfig");
    gifts.CheckRows(check);
    ASSERT_EQ(check.Faults().size(), 1u);
    EXPECT_EQ(
        check.Faults()[0],
        "RefData/GiftThrowerConfig: rows[1] (UnlockLevel 1).UnlockLevel: repeats an earlier row, which stops "
        "the load");
}

TEST(RefPowerList, ReadsItsRows) {
    test::GameWorld game;
    game.Write("RefData/Power.json", R"([{"Id": 2, "Size": 1.5, "WealthGold": 30}])");
    game::RefPowerList::Instance().Init();
    ASSERT_NE(game::RefPowerList::Instance().Get(2), nullptr);
    EXPECT_FLOAT_EQ(game::RefPowerList::Instance().Get(2)->Size, 1.5f);
    EXPECT_EQ(game::RefPowerList::Instance().Get(2)->WealthGold, 30);
}

namespace {

// Kinds 1, 23, 21 and 24 are the first four columns.
constexpr const char* kMixes = R"([
    {"ID": 1, "TotalHp": 100, "Group": 0, "Monster_1": 6, "Chance_1": 9, "Monster_23": 0, "Chance_23": 5,
     "Monster_21": 4, "Chance_21": 1, "Monster_74": 9, "Chance_74": 3, "Monster_2000": 2},
    {"ID": 2, "Group": -2, "Monster_1": 6, "Chance_1": 5, "Monster_21": 4, "Chance_21": 0,
     "Monster_24": 8, "Chance_24": 5, "Monster_29": 2, "Chance_29": 5, "Monster_2000": 1},
    {"ID": 3, "Group": 2, "Monster_1": 6, "Chance_1": 5, "Monster_24": 8, "Chance_24": 5,
     "Monster_29": 2, "Chance_29": 5, "Monster_2000": 1},
    {"ID": 4, "Group": 0, "Monster_2000": 3},
    {"ID": 4, "Group": 3, "Monster_1": 1, "Chance_1": 1}
])";

// Returns its own vector, which stays valid when a later conversion refills the shared region
// list.
std::vector<int> Ids(const std::vector<RegionId>& regions) {
    std::vector<int> ids;
    ids.reserve(regions.size());
    for (const RegionId& region : regions) ids.push_back(region.MonsterId);
    return ids;
}

}  // namespace

TEST(RefRoguelikeList, KeepsEveryKindInColumnOrderWithoutAGroup) {
    test::GameWorld game;
    game.Write("RefData/Roguelike.json", kMixes);
    RefRoguelikeList::Instance().Init();
    // This is a reference to the shared list, so its checks have to come before the second
    // conversion below.
    const std::vector<RegionId>& regions = RefRoguelikeList::Instance().Get(1)->ConvertToRegions(false);
    // Kind 23 has a chance but a count of 0 and is left out. Kind 2000 has no chance and stays, so
    // without a group the count alone decides.
    EXPECT_EQ(Ids(regions), (std::vector<int>{1, 21, 74, 2000}));
    // Pairs of count and tick. The counts are the Monster_ values of the row; the tick is 2 for
    // kind 74 and 1 for the others, whatever their chance is.
    const std::vector<std::pair<int, int>> expected = {{6, 1}, {4, 1}, {9, 2}, {2, 1}};
    for (size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].LimitCount, expected[i].first) << i;
        EXPECT_EQ(regions[i].SpawnsTick, expected[i].second) << i;
    }
    // Passing true adds 3000 to the ids, 74 becoming 3074, but leaves 2000 as it is.
    EXPECT_EQ(Ids(RefRoguelikeList::Instance().Get(1)->ConvertToRegions(true)),
              (std::vector<int>{3001, 3021, 3074, 2000}));
}

TEST(RefRoguelikeList, DrawsTheGroupByWeight) {
    test::GameWorld game;
    game.Write("RefData/Roguelike.json", kMixes);
    RefRoguelikeList::Instance().Init();
    std::map<int, int> drawn;
    for (int n = 0; n < 200; ++n) {
        // The shared list is reused: read it before the next call.
        const std::vector<int> ids = Ids(RefRoguelikeList::Instance().Get(2)->ConvertToRegions(false));
        // A Group of -2 draws two kinds and puts 2000 behind them; a Group of 2, in the row read
        // below, draws two and leaves 2000 out.
        ASSERT_EQ(ids.size(), 3u);
        // A kind that was drawn is out of the running for the second draw.
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_EQ(ids[2], 2000);
        // Counts the two drawn places only, as 2000 is there each time.
        for (size_t i = 0; i < 2; ++i) ++drawn[ids[i]];

        const std::vector<int> positive = Ids(RefRoguelikeList::Instance().Get(3)->ConvertToRegions(false));
        ASSERT_EQ(positive.size(), 2u);
        EXPECT_EQ(std::ranges::count(positive, 2000), 0);
    }
    // Kind 21 has no weight and is never drawn; the three others all are.
    EXPECT_EQ(drawn.count(21), 0u);
    EXPECT_GT(drawn[1], 0);
    EXPECT_GT(drawn[24], 0);
    EXPECT_GT(drawn[29], 0);
}

TEST(RefRoguelikeList, AMixWithoutKindsIsAnErrorAndAFault) {
    test::GameWorld game;
    game.Write("RefData/Roguelike.json", kMixes);
    RefRoguelikeList::Instance().Init();
    // Get finds the first of the two rows with ID 4. Its only count is for kind 2000, which does
    // not save the mix from counting as empty.
    EXPECT_THROW(RefRoguelikeList::Instance().Get(4)->ConvertToRegions(false), std::out_of_range);
    game::TableCheck check("Roguelike");
    RefRoguelikeList::Instance().CheckRows(check);
    // The rows with ID 2 and 3 pass: each draws 2 out of 3 kinds that have both a count and a
    // weight. The last row asks for 3 and has 1.
    const std::vector<std::string> expected = {
        "RefData/Roguelike: rows[3] (ID 4).Monster_1: no kind has a count above 0, so the mix is empty",
        "RefData/Roguelike: rows[4] (ID 4).ID: repeats an earlier row, which hides it",
        "RefData/Roguelike: rows[4] (ID 4).Group: draws 3 kinds, but only 1 have a count and a weight",
    };
    EXPECT_EQ(check.Faults(), expected);
}

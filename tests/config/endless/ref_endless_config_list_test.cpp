/*
 * Checks the stages of the endless challenges: finding a stage, its texts by language, the draw of
 * rewards and monster groups, and the checks on the table's rows. Most tests write their JSON into
 * a GameWorld and load it through LoadEndless, because Init reads from a file. The draws are
 * random, so the tests repeat them and compare the set of values seen. Reward ranges leave out
 * their upper end, while monster pools include it.
 */
#include "config/endless/ref_endless_config_list.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/monster/ref_monster_group_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/system_language.h"
#include "support/game_world.h"

using game::EndlessConfigData;
using game::RefEndlessConfigList;

namespace {

// Stages 1-20 of the ice challenge (ids 21-40) and stage 1 of the fire challenge (id 1).
std::string IceChallenge() {
    // The array stays open so that the loop can append its rows, each with a comma in front; the
    // return adds the closing bracket.
    std::string text = R"([{"Id": 1, "Level": 1, "DayOfWeek": 1, "DayName": "火", "DayName_US": "Fire",
        "MonsterPool": "1_1", "DropReward": "100_103_1"})";
    for (int stage = 1; stage <= 20; ++stage) {
        text +=
            fmt::format(R"(, {{"Id": {}, "Level": {}, "DayOfWeek": 2, "DayName": "冰", "DayName_US": "Ice",
            "DayDesc": "寒冷", "DayDesc_US": "Cold", "MonsterPool": "2_4", "DropReward": "5001_5003_0;5010_5010_5"}})",
                        20 + stage, stage);
    }
    return text + "]";
}

// The file must be written before Init reads it. The reference returned is to the singleton, so it
// is meant for use while the caller's GameWorld lives.
RefEndlessConfigList& LoadEndless(test::GameWorld& game, const std::string& text) {
    game.Write("RefData/EndlessConfig.json", text);
    RefEndlessConfigList::Instance().Init();
    return RefEndlessConfigList::Instance();
}

}  // namespace

// GetByDayAndLvl holds the stage within 1 to 20: 25 gives stage 20, Id 40, and 0 gives stage 1, Id
// 21. A day without rows gives null. GetByLvl takes its challenge from the row passed in and does
// not clamp, so 25 is null there.
TEST(RefEndlessConfigList, StageLookupsClampOnlyByDayAndLevel) {
    test::GameWorld game;
    RefEndlessConfigList& endless = LoadEndless(game, IceChallenge());
    EXPECT_EQ(endless.GetByDayAndLvl(2, 25)->Id, 40);
    EXPECT_EQ(endless.GetByDayAndLvl(2, 0)->Id, 21);
    EXPECT_EQ(endless.GetByDayAndLvl(3, 1), nullptr);
    const EndlessConfigData& stage1 = *endless.Get(21);
    EXPECT_EQ(endless.GetByLvl(stage1, 5)->Id, 25);
    EXPECT_EQ(endless.GetByLvl(stage1, 25), nullptr);
    EXPECT_EQ(endless.GetPreLvlData(*endless.Get(30))->Id, 29);
    // The first stage has none before it, so callers must handle null.
    EXPECT_EQ(endless.GetPreLvlData(stage1), nullptr);
}

// Both Chinese settings share one text, and a language without a column gives an empty text
// instead of falling back to another.
TEST(RefEndlessConfigList, NamesFollowTheLanguageAndAreEmptyForOthers) {
    test::GameWorld game;
    RefEndlessConfigList& endless = LoadEndless(game, IceChallenge());
    const EndlessConfigData& row = *endless.Get(21);
    const struct {
        const char* saved;
        const char* name;
        const char* desc;
    } cases[] = {{"Chinese", "冰", "寒冷"},
                 {"Chinese2", "冰", "寒冷"},
                 {"English", "Ice", "Cold"},
                 {"French", "", ""}};
    for (const auto& c : cases) {
        game::SystemLanguage.Set(c.saved);
        EXPECT_EQ(endless.GetName(row), c.name) << c.saved;
        EXPECT_EQ(endless.GetDayDesc(row), c.desc) << c.saved;
    }
    // With no saved language the Chinese name is used.
    game::SystemLanguage.Delete();
    EXPECT_EQ(endless.GetName(row), "冰");
}

TEST(RefEndlessConfigList, RewardsExcludeTheUpperBoundAndSkipWeightlessEntries) {
    test::GameWorld game;
    RefEndlessConfigList& endless = LoadEndless(game, IceChallenge());
    // A null row gives no value at all, unlike a row whose entries all weigh 0, which gives an
    // empty list further down.
    EXPECT_FALSE(endless.GetRewardsByDay(nullptr));

    std::set<int> fire;
    // The range 100_103 should give 100, 101 and 102. With 150 draws in all, missing one of them
    // by chance is next to impossible.
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> rewards = *endless.GetRewardsByDay(endless.Get(1));
        ASSERT_EQ(rewards.size(), 3u);
        fire.insert(rewards.begin(), rewards.end());
    }
    EXPECT_EQ(fire, (std::set<int>{100, 101, 102}));

    // The first entry weighs 0 and is never drawn; an equal min and max gives that id.
    EXPECT_EQ(*endless.GetRewardsByDay(endless.Get(21)), (std::vector<int>{5010, 5010, 5010}));

    EndlessConfigData row;
    row.DropReward = "5001_5003_0;5004_5005_0";
    EXPECT_TRUE(endless.GetRewardsByDay(&row)->empty());
    // The trailing semicolon leaves an empty last entry without its three numbers, which throws
    // even though the first entry is good.
    row.DropReward = "5001_5003_2;";
    EXPECT_THROW(endless.GetRewardsByDay(&row), std::out_of_range);
    row.DropReward = "5001_5003";
    EXPECT_THROW(endless.GetRewardsByDay(&row), std::out_of_range);
}

// The pool 2_4 covers groups 2, 3 and 4, both ends included. Sixty draws make it all but certain
// that each turns up.
TEST(RefEndlessConfigList, TheStageDrawsAGroupOfItsPool) {
    test::GameWorld game;
    game.Write("RefData/MonsterGroup.json", R"([
        {"ID": 2, "Group1": 12, "Group1Count": 3}, {"ID": 3, "Group1": 13, "Group1Count": 3}])");
    game::RefMonsterGroupList::Instance().Init();
    RefEndlessConfigList& endless = LoadEndless(game, IceChallenge());
    // Group 4 of the pool 2_4 is missing and gives an empty list.
    std::set<int> seen;
    int empty = 0;
    for (int i = 0; i < 60; ++i) {
        const std::vector<game::RegionId> regions = endless.GetRegionByDayTime(*endless.Get(21));
        // Empty lists are counted apart, because front() must not be called on them.
        if (regions.empty()) {
            ++empty;
        } else {
            seen.insert(regions.front().MonsterId);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{12, 13}));
    // Empty results prove that group 4, the upper end, takes part in the draw.
    EXPECT_GT(empty, 0);
}

// Builds five challenges of 20 stages with three rows spoiled, adds two bad rows, and compares the
// full list of faults.
TEST(RefEndlessConfigList, ChecksItsRows) {
    test::GameWorld game;
    game.Write("RefData/MonsterGroup.json", R"([{"ID": 2}, {"ID": 3}])");
    game::RefMonsterGroupList::Instance().Init();
    // Gold 5001-5005 and energy 5007, which the endless result cannot pay; no 5008.
    game.Write("RefData/Reward.json", R"([
        {"ID": 5001, "RewardType": 1, "RewardParam": "10"}, {"ID": 5002, "RewardType": 1, "RewardParam": "20"},
        {"ID": 5003, "RewardType": 1, "RewardParam": "30"}, {"ID": 5004, "RewardType": 1, "RewardParam": "40"},
        {"ID": 5005, "RewardType": 1, "RewardParam": "50"}, {"ID": 5007, "RewardType": 0, "RewardParam": "5"}])");
    game::RefRewardList::Instance().Init();
    std::string text = "[";
    for (int day = 1; day <= 5; ++day) {
        for (int stage = 1; stage <= 20; ++stage) {
            int id = (day - 1) * 20 + stage;
            // This row would be Id 47, from 2 * 20 + 7, and sits at index 46. The changed Id
            // breaks the run of its challenge.
            if (day == 3 && stage == 7) id = 150;
            // The end of a range is left out of the draw: 5005_5006 names 5005 alone.
            std::string drops = "5001_5004_1;5005_5006_1";
            // The range leaves out 5008, so the one fault is that 5007 pays energy. In the next
            // line start and end are equal, which names 5008 itself, and that reward is missing.
            if (id == 21) drops = "5001_5004_1;5007_5008_1";
            if (id == 22) drops = "5001_5004_1;5008_5008_1";
            text += fmt::format(
                R"({{"Id": {}, "Level": {}, "DayOfWeek": {}, "DayName": "水", "DayName_US": "Water",
                "DayDesc": "说明", "DayDesc_US": "Text", "TotalHp": 100, "MonsterPool": "2_3",
                "DropReward": "{}"}},)",
                id, stage, day, drops);
        }
    }
    // Each row in the loop ends with a comma, so these two follow directly and close the array.
    // The first breaks many rules at once; the second repeats stage 3 of challenge 1 and has a
    // malformed pool and a reversed range.
    text += R"({"Id": 101, "Level": 21, "DayOfWeek": 6, "DayName": "", "DayName_US": "X", "DayDesc": "x",
        "DayDesc_US": "x", "TotalHp": 0, "MonsterPool": "2_5", "DropReward": "5001_5004_1;"},
        {"Id": 102, "Level": 3, "DayOfWeek": 1, "DayName": "x", "DayName_US": "x", "DayDesc": "x",
        "DayDesc_US": "x", "TotalHp": 1, "MonsterPool": "3", "DropReward": "5004_5001_0"}])";
    RefEndlessConfigList& endless = LoadEndless(game, text);
    game::TableCheck check("EndlessConfig");
    endless.CheckRows(check);
    // The order counts, as whole vectors are compared: faults come row by row, and the broken Id
    // run comes last although its row stands earlier. Of the pool 2_5 just group 4, the first one
    // missing, is reported.
    const std::vector<std::string> expected = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/EndlessConfig: rows[20] (Id 21).DropReward: range 5007_5008 names reward 5007, which pays "
        "energy; this reader pays only gold, diamonds, equipment, a passive or a relic",
        "RefData/EndlessConfig: rows[21] (Id 22).DropReward: range 5008_5008 names no reward 5008",
        "RefData/EndlessConfig: rows[100] (Id 101).DayOfWeek: must be a challenge from 1 to 5",
        "RefData/EndlessConfig: rows[100] (Id 101).Level: must be a stage from 1 to 20",
        "RefData/EndlessConfig: rows[100] (Id 101).DayName: is empty, so its players see nothing",
        "RefData/EndlessConfig: rows[100] (Id 101).TotalHp: must be above 0, or the stage spawns nothing",
        "RefData/EndlessConfig: rows[100] (Id 101).MonsterPool: names no monster group 4",
        "RefData/EndlessConfig: rows[100] (Id 101).DropReward: range \"\" has 1 of its 3 numbers",
        "RefData/EndlessConfig: rows[101] (Id 102).Level: repeats a stage of its challenge",
        "RefData/EndlessConfig: rows[101] (Id 102).MonsterPool: range \"3\" has 1 of its 2 numbers",
        "RefData/EndlessConfig: rows[101] (Id 102).DropReward: range 5004_5001 ends below its start",
        "RefData/EndlessConfig: rows[46] (Id 150).Id: breaks the run of challenge 3: stage 7 must be Id 47",
    };
    EXPECT_EQ(check.Faults(), expected);
}

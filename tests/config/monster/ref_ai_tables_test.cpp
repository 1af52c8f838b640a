/*
 * Tests the AI action and AI config tables on rows written by the test. They show which row a
 * repeated id finds, what the row check reports, and that the working list of configs is filled by
 * a call of its own after the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/monster/ref_ai_action_list.h"
#include "config/monster/ref_ai_config_list.h"
#include "support/game_world.h"

using game::RefAIActionList;
using game::RefAIConfigList;

TEST(RefAIActionList, ARepeatedIdResolvesToItsFirstRow) {
    test::GameWorld game;
    game.Write("RefData/AIAction.json", R"([
        {"Id": 5, "Name": "wander", "Priority": 10, "Probability": 100, "ActionType": 5, "ActionParam1": "6",
         "IinterruptParam": "null", "InterruptActionType": -1},
        {"Id": 5, "Name": "later", "Priority": 1}
    ])");
    RefAIActionList::Instance().Init();
    const game::AIActionData* action = RefAIActionList::Instance().Get(5);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Name, "wander");
    // The word null in quotes is kept as plain text and does not become an empty string.
    EXPECT_EQ(action->IinterruptParam, "null");
    EXPECT_EQ(action->InterruptActionType, -1);
    EXPECT_EQ(RefAIActionList::Instance().Get(6), nullptr);
}

TEST(RefAIActionList, ChecksItsRows) {
    test::GameWorld game;
    // The values sit at the edges of the rules: 101 and 0 lie just outside the percent range and
    // 20 just above the last kind, while 7 is within the kinds and refused all the same.
    game.Write("RefData/AIAction.json", R"([
        {"Id": 102, "Priority": 10, "Probability": 100, "ActionType": 18},
        {"Id": 7, "Priority": 0, "Probability": 101, "ActionType": 7},
        {"Id": 8, "Priority": 5, "Probability": 0, "ActionType": 20},
        {"Id": 102, "Priority": 10, "Probability": 50, "ActionType": 13}
    ])");
    RefAIActionList::Instance().Init();
    game::TableCheck check("AIAction");
    RefAIActionList::Instance().CheckRows(check);
    // Faults of single rows come in file order; the one about the whole table, the absent action
    // 103, comes last.
    const std::vector<std::string> expected = {
        "RefData/AIAction: rows[1] (Id 7).Priority: must be at least 1",
        "RefData/AIAction: rows[1] (Id 7).Probability: must be a percent from 1 to 100",
        "RefData/AIAction: rows[1] (Id 7).ActionType: is a kind that leaves the monster hanging",
        "RefData/AIAction: rows[2] (Id 8).Probability: must be a percent from 1 to 100",
        "RefData/AIAction: rows[2] (Id 8).ActionType: is no action kind (1 to 19)",
        "RefData/AIAction: rows[3] (Id 102).Id: repeats an earlier row, which hides it",
        "RefData/AIAction: has no action 103, which the tower-defence waves use",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefAIConfigList, ResetRefillsTheWorkingListOnce) {
    test::GameWorld game;
    game.Write("RefData/AIConfig.json", R"([{"ID": 1, "Level": 1, "AIIds": "1|2"}, {"ID": 2}])");
    RefAIConfigList& configs = RefAIConfigList::Instance();
    configs.Init();
    // Init alone leaves the working list empty, so ResetAIConfig has to run before AIList is read.
    EXPECT_TRUE(configs.AIList.empty());
    configs.ResetAIConfig();
    // The second call must clear before it fills, or the list would hold 4 entries and not 2.
    configs.ResetAIConfig();
    ASSERT_EQ(configs.AIList.size(), 2u);
    EXPECT_EQ(configs.AIList[0], configs.Get(1));
    EXPECT_EQ(configs.AIList[1], configs.Get(2));
}

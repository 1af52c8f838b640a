/*
 * Checks that function limits are found by name whatever the case, and that a params asset is laid
 * over the default values.
 */
#include "config/level/global_params.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "support/game_world.h"

using game::GlobalParams;

TEST(GlobalParams, FindsFunctionLimitsIgnoringCaseAndTakesTheFirst) {
    GlobalParams params;
    params.Level_Limits = {{"SeasonPass", 11}, {"talent", 4}, {"TALENT", 9}};
    EXPECT_EQ(params.GetFuncLimit("SEASONPASS"), 11);
    EXPECT_EQ(params.GetFuncLimit("seasonpass"), 11);
    // "talent" with 4 and "TALENT" with 9 both match; the earlier entry wins.
    EXPECT_EQ(params.GetFuncLimit("Talent"), 4);
    // 0 means that no entry matches. "Season" shows that the whole name must match, not its
    // beginning.
    EXPECT_EQ(params.GetFuncLimit("trial"), 0);
    EXPECT_EQ(params.GetFuncLimit(""), 0);
    EXPECT_EQ(params.GetFuncLimit("Season"), 0);
}

TEST(GlobalParams, AnAssetReplacesOnlyTheValuesItHolds) {
    test::GameWorld game;
    game.Write("ScriptableObjectData/global.json",
               R"({"UnlockEndLess": 10, "Level_Limits": [{"FuncName": "Shop", "Level": 3}]})");
    const GlobalParams* params = engine::Resources::Current().Load<GlobalParams>(GlobalParams::kResourcePath);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->UnlockEndLess, 10);
    EXPECT_EQ(params->GetFuncLimit("shop"), 3);
    // The JSON lacks these three members, so their values come from the defaults of the type.
    EXPECT_EQ(params->InitBladeCount, 5);
    EXPECT_EQ(params->InitBladeSpeed, 240);
    EXPECT_FLOAT_EQ(params->LevelDifficultyPercent, 1.5f);
}

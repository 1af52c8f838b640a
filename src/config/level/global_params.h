#pragma once
/// The game's global tuning values that are not rows of a table: function unlock levels,
/// the orbiting weapons' base count and speed, the slow-down strength, the level and endless
/// scaling and a few unlock thresholds. A settings asset, read as field-name JSON from the
/// resource `GlobalParams::kResourcePath`; the lobby controller loads it once and hands it on.
///
/// The members below are the values of a newly made asset; the packaged asset's replace them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace game {

/// A lobby function and the level at which it opens.
struct FuncLimit {
    /// The function's key, compared without regard to case.
    std::string FuncName;
    int Level = 0;

    void Fields(engine::FieldVisitor& v) { v("FuncName", FuncName)("Level", Level); }
};

struct GlobalParams {
    static constexpr std::string_view kResourcePath = "ScriptableObjectData/global";

    std::vector<FuncLimit> Level_Limits;
    /// Blades of an orbiting weapon before the hero's and the passives' extra ones.
    int InitBladeCount = 5;
    /// Speed of the orbit pointer of orbiting weapons and orbiting passives.
    int InitBladeSpeed = 240;
    /// Strength of the slow-down that weapon hits apply; the effect's value is minus this.
    float SpeedDownBuff = 0.25f;
    /// Not read: the lottery's video count comes from the VIP table.
    int LotteryAdsTimes = 5;
    /// Monster health added per level of a chapter.
    float LevelDifficulty = 0.1f;
    /// Overall monster health factor.
    float LevelDifficultyPercent = 1.5f;
    /// Endless monster health growth per difficulty level.
    float EndlessAdd = 0.05f;
    /// Endless health budget growth per difficulty level.
    float EndlessLevelAdd = 0.3f;
    /// Endless monster attack added per difficulty level.
    float EndlessAtkAdd = 30;
    /// Gold paid per endless difficulty level reached.
    int EndlessRewardGold = 20;
    /// Level id from which the endless mode is open.
    int UnlockEndLess = 40;
    /// Level id from which clearing a level unlocks the shop chest.
    int UnlockShopChest = 0;
    /// Grid scale of the obstacles and ground of scripted-movie levels.
    float MovieGridScale = 1;
    /// Not read.
    std::string Channel;

    /// The level of the first entry whose name equals `key`, case ignored on both sides; 0
    /// (open at once) for an empty key or one without an entry.
    int GetFuncLimit(std::string_view key) const;

    void Fields(engine::FieldVisitor& v) {
        v("Level_Limits", Level_Limits)("InitBladeCount", InitBladeCount)("InitBladeSpeed", InitBladeSpeed)(
            "SpeedDownBuff", SpeedDownBuff)("LotteryAdsTimes", LotteryAdsTimes)(
            "LevelDifficulty", LevelDifficulty)("LevelDifficultyPercent", LevelDifficultyPercent)(
            "EndlessAdd", EndlessAdd)("EndlessLevelAdd", EndlessLevelAdd)("EndlessAtkAdd", EndlessAtkAdd)(
            "EndlessRewardGold", EndlessRewardGold)("UnlockEndLess", UnlockEndLess)(
            "UnlockShopChest", UnlockShopChest)("MovieGridScale", MovieGridScale)("Channel", Channel);
    }
};

}  // namespace game

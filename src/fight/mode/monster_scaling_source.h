#pragma once
/// The fight's answer to the monster table's scaling (`MonsterScaling`): the running mission's
/// level and the game's difficulty settings, `LevelDifficulty` and `LevelDifficultyPercent` of
/// the global parameters that the lobby controller holds.
namespace game {

/// Connects the running world's monster scaling to the fight and the global parameters. Call
/// once the world is prepared.
void ConnectMonsterScaling();

}  // namespace game

#pragma once
/// The moment a run was entered, kept by the save store's class for whoever asks; nothing in the
/// game reads it. It lives in the running world, so a restarted game starts at 0.
namespace game::GameDataManager {

/// Real seconds since the program started at which the last run was entered; 0 before any.
float GameTime();
void SetGameTime(float seconds);

}  // namespace game::GameDataManager

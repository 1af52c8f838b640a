#pragma once
/// Texts of the older windows that the lobby still carries, and the legacy model records.
#include <string>
#include <string_view>

#include "foundation/json/json_value.h"

namespace game::CommonFunction {

/// The question whether a cloud save of `playerName` should replace the current progress, in
/// the saved language (simplified Chinese for any unknown one). Nothing calls it.
std::string GetTipsConfirmation3(std::string_view playerName);

/// Texts of tutorials and fight tips that the game no longer shows: always empty.
std::string GetNewGuideString(int _step);
std::string GetMovieGuideString(int _step);
std::string GetBattleTips_1();
std::string GetBattleTips_2();
std::string GetBattleTips_3();

/// The red dots of the legacy quest window: `_redDot1` when an open daily quest has reached
/// its count of merges (type 1) or videos (type 2) today, `_redDot2` when an open task's model
/// record has reached its count. Nothing shows them.
void GetTaskRedDot(bool& _redDot1, bool& _redDot2);

/// The entry of `_modelId` in the legacy model records; the null node when absent. Nothing
/// calls it.
JsonPtr GetModelJsonByModelId(std::string_view _modelId);

}  // namespace game::CommonFunction

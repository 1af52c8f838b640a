#pragma once
/// The recording window's readings of what a developer chose or typed.
#include <optional>
#include <string>
#include <string_view>

namespace game::dev {

/// The dropdown's caption of a monster row: "7 - Tusker".
std::string MonsterOption(int id, std::string_view name);
/// The monster id of a caption: the integer before the first '-', trimmed; none when that is
/// no integer.
std::optional<int> MonsterIdOfOption(std::string_view caption);
/// The spawn delay typed into the window, in seconds; none when it is no finite number.
std::optional<float> SpawnDelayOf(std::string_view text);

}  // namespace game::dev

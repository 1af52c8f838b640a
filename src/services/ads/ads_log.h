#pragma once
/// The advertisement code's log lines under a tag, as the SDK layer's logger writes them.
#include <string_view>

namespace game::AdsLog {

void Log(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

}  // namespace game::AdsLog

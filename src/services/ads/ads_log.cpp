/*
 * Writes a tagged line to the engine log, at debug level or at error level.
 */
#include "services/ads/ads_log.h"

#include "engine/core/log.h"

namespace game::AdsLog {

void Log(std::string_view tag, std::string_view message) { engine::log::Debug("[{}] {}", tag, message); }

void LogError(std::string_view tag, std::string_view message) { engine::log::Error("[{}] {}", tag, message); }

}  // namespace game::AdsLog

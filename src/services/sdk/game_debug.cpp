/*
 * Builds the SDK layer's log lines and picks where they go. Log writes to the engine log and only
 * in develop mode, LogError chooses between the engine log and the crash reporter, and the
 * remaining methods go to the crash reporter whatever the mode.
 */
#include "services/sdk/game_debug.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "services/sdk/outside_kits.h"
#include "services/sdk/tolvane_plugin.h"

namespace game::TLPlugin {

namespace {

double Seconds() { return engine::World::Exists() ? engine::World::Current().Time().time : 0.0; }

std::string Line(std::string_view tag, std::string_view message) {
    return fmt::format("<TolvaneApp><{}>---[{}]---{}", tag, Seconds(), message);
}

// The kits live in the world, so a line that comes before one exists is dropped.
void ToCrashReporter(CrashLogLevel level, std::string_view line) {
    if (!engine::World::Exists()) return;
    SdkKits::Current().crash->Log(level, line);
}

}  // namespace

void GameDebug::Log(std::string_view tag, std::string_view message) {
    if (CloseLog || !TolvanePlugin::DevelopMode()) return;
    engine::log::Info("{}", Line(tag, message));
}

void GameDebug::DebugTrace(std::string_view tag, std::string_view message) {
    ToCrashReporter(CrashLogLevel::Info, Line(tag, message));
}

void GameDebug::LogError(std::string_view tag, std::string_view message) {
    if (engine::IsEditor() || TolvanePlugin::DevelopMode()) {
        engine::log::Error("{}", Line(tag, message));
        return;
    }
    // Unlike the engine log's line, the crash reporter's carries no seconds.
    ToCrashReporter(CrashLogLevel::Error, fmt::format("<TolvaneApp><{}>---{}", tag, message));
}

void GameDebug::CrashLog(std::string_view tag, std::string_view message) {
    ToCrashReporter(CrashLogLevel::Info, fmt::format("{}{}", tag, message));
}

void GameDebug::CrashLogError(std::string_view tag, std::string_view message) {
    ToCrashReporter(CrashLogLevel::Error, fmt::format("{}{}", tag, message));
}

}  // namespace game::TLPlugin

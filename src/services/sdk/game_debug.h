#pragma once
/// The SDK layer's logger. Its lines read "<TolvaneApp><tag>---[seconds]---message". In
/// develop mode they go to the engine log; otherwise only errors and traces leave it, to the
/// crash reporter's log.
#include <string_view>

namespace game::TLPlugin {

class GameDebug {
public:
    /// Nothing is ever logged while set; nothing sets it.
    static constexpr bool CloseLog = false;

    static void Log(std::string_view tag, std::string_view message);
    static void DebugTrace(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void CrashLog(std::string_view tag, std::string_view message);
    static void CrashLogError(std::string_view tag, std::string_view message);
};

}  // namespace game::TLPlugin

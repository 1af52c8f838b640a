#pragma once
/// The always-on log: to standard error and, once opened, to a file.
///
/// Debug lines trace what the game does step by step; both outputs leave them out unless
/// asked, so that a player's log holds what a fault report needs. Sinks let a test or a
/// developer overlay watch everything that is written; the test main uses one to fail any
/// test that logs an error it did not expect.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... A>
void Debug(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Also writes to this file (appending). Returns false when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();
/// Lowest level written to standard error; Info unless set.
void SetConsoleLevel(Level level);
/// Lowest level written to the file; Info unless set. Sinks get every level.
void SetFileLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;
/// Returns an id for `RemoveSink`.
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace engine::log

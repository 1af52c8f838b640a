/*
 * Filters each message by level and hands it to standard error, an optional file and the
 * registered sinks. The formatting templates all end in Write; settings, loggers and sinks sit in
 * one State behind one mutex, which is released before the sinks run. LogListenerFailure turns the
 * exception being handled into an error line by the same route.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/event.h"

namespace engine::log {

namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<std::pair<int, Sink>> sinks;
    int nextSinkId = 1;
    Level consoleLevel = Level::Info;
    Level fileLevel = Level::Info;
};

// Built on first use, so logging works even from another file's static initialisers.
State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& s = GetState();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.console) {
            s.console = spdlog::stderr_color_mt("whirlsteel");
            s.console->set_pattern("%^%L%$ %v");
            // The logger itself lets everything through, which leaves consoleLevel as the one
            // filter.
            s.console->set_level(spdlog::level::trace);
        }
        // Passing the message as an argument keeps braces in it from being parsed as a format.
        if (level >= s.consoleLevel) s.console->log(ToSpd(level), "{}", message);
        if (s.file && level >= s.fileLevel) s.file->log(ToSpd(level), "{}", message);
        // Working on copies lets a sink add or remove sinks while it runs; one removed meanwhile
        // by another thread may still get this message.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Outside the lock: a sink may log in turn.
    for (auto& sink : sinks) sink(level, message);
}

bool OpenFile(const std::string& path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        s.file = std::make_shared<spdlog::logger>("whirlsteel-file", sink);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        s.file->set_level(spdlog::level::trace);
        // Every line reaches the disk as it is written: a game that crashes or is killed
        // still leaves what it said before for the fault report.
        s.file->flush_on(spdlog::level::trace);
        return true;
    } catch (const std::exception&) {
        // The sink's constructor throws when the file cannot be opened. A file opened earlier is
        // dropped too, so file logging then stops.
        s.file.reset();
        return false;
    }
}

void CloseFile() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (s.file) s.file->flush();
    s.file.reset();
}

void SetConsoleLevel(Level level) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void SetFileLevel(Level level) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.fileLevel = level;
}

int AddSink(Sink sink) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    int id = s.nextSinkId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine::log

namespace engine::detail {

// Call only from inside a catch handler: the bare throw rethrows the current exception to learn
// its type, and with none in flight it ends the program.
void LogListenerFailure(std::string_view eventName) {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("{}: listener failed: {}", eventName, e.what());
    } catch (...) {
        log::Error("{}: listener failed", eventName);
    }
}

}  // namespace engine::detail

/*
 * Gathers error messages through a log sink that is registered for the object's lifetime, and
 * reads the end of a log file.
 */
#include "log_capture.h"

#include <fstream>
#include <string_view>

#include "engine/core/log.h"

namespace lab {
namespace {

// The console writes a message at or above its level; one past the highest writes none.
constexpr auto kAboveEveryLevel = engine::log::Level(int(engine::log::Level::Error) + 1);

}  // namespace

LogCapture::LogCapture(bool quietConsole) : quiet_(quietConsole) {
    // The sink holds `this`, so the object must stay where it is until the destructor removes the
    // sink.
    sink_ = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors_.emplace_back(message);
    });
    if (quiet_) engine::log::SetConsoleLevel(kAboveEveryLevel);
}

LogCapture::~LogCapture() {
    engine::log::RemoveSink(sink_);
    if (quiet_) engine::log::SetConsoleLevel(engine::log::Level::Info);
}

std::vector<std::string> LogCapture::Take() {
    std::vector<std::string> taken = std::move(errors_);
    // A moved-from vector has no promised content, so clearing it makes the next collection start
    // empty.
    errors_.clear();
    return taken;
}

std::string LogTail(const std::filesystem::path& path) {
    constexpr size_t kTailLines = 12;
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    std::string tail;
    // The comparison keeps the unsigned subtraction from wrapping: 30 lines start at index 18, 5
    // lines at 0.
    for (size_t i = lines.size() > kTailLines ? lines.size() - kTailLines : 0; i < lines.size(); ++i)
        tail += "    " + lines[i] + "\n";
    return tail;
}

}  // namespace lab

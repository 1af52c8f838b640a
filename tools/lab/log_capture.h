#pragma once
/// Collects the errors that the engine logs while it lives, for commands that report faults
/// themselves (one line each) or fail on any logged error; and the end of a child process's log
/// file, for the commands that run the game in one.
#include <filesystem>
#include <string>
#include <vector>

namespace lab {

class LogCapture {
public:
    /// With `quietConsole`, nothing reaches standard error meanwhile: the caller prints what
    /// it collected.
    explicit LogCapture(bool quietConsole);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }
    /// Takes the errors collected so far.
    std::vector<std::string> Take();

private:
    int sink_ = 0;
    bool quiet_ = false;
    std::vector<std::string> errors_;
};

/// The last twelve lines of the log file, each indented by four spaces.
std::string LogTail(const std::filesystem::path& path);

}  // namespace lab

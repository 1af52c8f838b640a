#pragma once
// An X display for the window tests: the one in DISPLAY, or a private Xvfb started for the
// run. Also sends the window manager's close request, which xdotool cannot.
#include <string>

namespace test {

class XDisplay {
public:
    /// Uses DISPLAY, or starts Xvfb; `Available()` tells whether either worked, and `Why()` why not.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Available() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

    /// Asks the window to close, as a window manager's close button does.
    bool RequestClose(unsigned long windowId) const;

private:
    int serverPid_ = 0;
    std::string why_;
};

/// Runs a command; its standard output, trimmed, and whether it exited with 0.
bool RunCommand(const std::string& command, std::string* output = nullptr);

}  // namespace test

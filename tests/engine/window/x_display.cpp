/*
 * Runs shell commands and finds or starts an X server for the tests. The constructor stops at the
 * first obstacle and leaves its reason in why_, which Available() reads as failure. A started
 * server is published through the process's DISPLAY variable, which RequestClose picks up by
 * opening the default display, so the XDisplay object must outlive whatever uses that server. The
 * destructor undoes this only for a server it started itself.
 */
#include "x_display.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

namespace {

bool OnPath(const char* program) {
    return RunCommand(std::string("command -v ") + program + " >/dev/null 2>&1");
}

}  // namespace

bool RunCommand(const std::string& command, std::string* output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string text;
    char buffer[256];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    // Waits for the command to end; 0 means a normal exit with code 0.
    const int status = pclose(pipe);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (output) *output = text;
    return status == 0;
}

XDisplay::XDisplay() {
    if (!OnPath("xdotool")) {
        why_ = "xdotool is not installed";
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return;
    if (!OnPath("Xvfb")) {
        why_ = "no X display (DISPLAY is unset) and Xvfb is not installed";
        return;
    }
    // Xvfb picks a free display and writes its number down the pipe once it is ready.
    int ready[2];
    if (pipe(ready) != 0) {
        why_ = "cannot make a pipe for Xvfb";
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent holds this end open, the read below would never see end of file if Xvfb
    // died without writing a number.
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (pid < 0 || number.empty()) {
        why_ = "Xvfb did not start";
        if (pid > 0) kill(pid, SIGTERM);
        return;
    }
    serverPid_ = pid;
    // A number of "99" becomes ":99"; the 1 lets it replace an empty DISPLAY.
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

XDisplay::~XDisplay() {
    if (serverPid_ <= 0) return;
    kill(serverPid_, SIGTERM);
    waitpid(serverPid_, nullptr, 0);
    unsetenv("DISPLAY");
}

bool XDisplay::RequestClose(unsigned long windowId) const {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // A nonzero status means the event was sent, not that the window has closed.
    const Status sent = XSendEvent(display, windowId, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

}  // namespace test

// SDL keeps its message bus connection for the life of the process, on purpose (ending the
// bus library under other users is unsafe), so the leak checker is told to look away from it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

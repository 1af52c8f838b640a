#include "engine/store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SaveLock::SaveLock(std::string savePath) : lockPath_(std::move(savePath) + ".lock") {}

SaveLock::~SaveLock() { Release(); }

SaveLock::Result SaveLock::Acquire() {
    if (IsHeld()) return Result::Held;
    // Close-on-exec: a program the game starts must not keep the save locked.
    int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        error_ = std::strerror(code);
        return code == EWOULDBLOCK ? Result::Busy : Result::Failed;
    }
    fd_ = fd;
    error_.clear();
    return Result::Held;
}

void SaveLock::Release() {
    if (fd_ < 0) return;
    // The lock file stays: removing it would race with a game that is opening it.
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine

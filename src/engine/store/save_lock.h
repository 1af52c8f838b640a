#pragma once
/// An exclusive lock on a save, held by the one game that uses it.
///
/// The lock is an advisory `flock` on a file beside the save (`<save>.lock`). The kernel
/// drops it when the holder ends, however it ends, so a crash never leaves a stale lock.
#include <string>

namespace engine {

class SaveLock {
public:
    enum class Result { Held, Busy, Failed };

    /// Does not lock yet; see `Acquire`.
    explicit SaveLock(std::string savePath);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Takes the lock without waiting. `Busy` means another holder has it; `Failed` that
    /// the lock file cannot be created (see `Error`).
    Result Acquire();
    bool IsHeld() const { return fd_ >= 0; }
    void Release();

    const std::string& LockPath() const { return lockPath_; }
    /// Why the last `Acquire` failed.
    const std::string& Error() const { return error_; }

private:
    std::string lockPath_;
    std::string error_;
    int fd_ = -1;
};

}  // namespace engine

#pragma once
/// The ids of one kind of GPU resource (meshes, textures): each handed out once, and those of
/// resources that have ended kept until the renderer takes them to free their GPU copies. Safe
/// from any thread, since a resource may end on any thread.
///
/// Ended ids are kept only from the first take on: before that no renderer holds a copy of
/// anything, and a game that runs without one (headless, for hours) would keep them all.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class GpuIds {
public:
    /// A fresh id; never 0, which stands for no resource.
    uint64_t Next() { return next_++; }
    /// Marks the id's resource as ended.
    void Release(uint64_t id) {
        std::lock_guard lock(mutex_);
        if (taken_) released_.push_back(id);
        ++ended_;
    }
    /// Ids released and not yet taken.
    size_t Waiting() {
        std::lock_guard lock(mutex_);
        return released_.size();
    }
    /// Resources of the kind alive now: ids handed out and not released.
    uint64_t Live() {
        std::lock_guard lock(mutex_);
        return next_ - 1 - ended_;
    }
    /// The ids released since the last call, oldest first; none at the first call.
    std::vector<uint64_t> TakeReleased() {
        std::lock_guard lock(mutex_);
        taken_ = true;
        return std::exchange(released_, {});
    }

private:
    std::atomic<uint64_t> next_{1};
    std::mutex mutex_;
    std::vector<uint64_t> released_;
    uint64_t ended_ = 0;
    bool taken_ = false;
};

/// The one pool of the resource kind `Resource`.
template <class Resource>
GpuIds& IdsOf() {
    static GpuIds ids;
    return ids;
}

}  // namespace engine

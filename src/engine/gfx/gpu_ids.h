#pragma once
/// The ids of one kind of GPU resource (meshes, textures): each handed out once, and those of
/// resources that have ended kept until the renderer takes them to free their GPU copies. Safe
/// from any thread, since a resource may end on any thread.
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
        released_.push_back(id);
    }
    /// The ids released since the last call, oldest first.
    std::vector<uint64_t> TakeReleased() {
        std::lock_guard lock(mutex_);
        return std::exchange(released_, {});
    }

private:
    std::atomic<uint64_t> next_{1};
    std::mutex mutex_;
    std::vector<uint64_t> released_;
};

/// The one pool of the resource kind `Resource`.
template <class Resource>
GpuIds& IdsOf() {
    static GpuIds ids;
    return ids;
}

}  // namespace engine

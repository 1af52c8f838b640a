#include "engine/scene/object.h"

#include <atomic>

#include "engine/scene/scene_runner.h"

namespace engine {

namespace {

int64_t NextInstanceId() {
    // Atomic: objects may be built off the game thread (a loader preparing a template).
    static std::atomic<int64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

void Destroy(Object& object, float delaySeconds) { SceneRunner::Current().Destroy(object, delaySeconds); }

void Destroy(const Ref<Object>& object, float delaySeconds) {
    if (Object* target = object.TryGet()) Destroy(*target, delaySeconds);
}

void DestroyImmediate(Object& object) { SceneRunner::Current().DestroyImmediate(object); }

}  // namespace engine

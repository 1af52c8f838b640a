#pragma once
/// The base of game objects and components: a name, an id, and deferred destruction.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {

class World;

class Object : public Tracked {
public:
    ~Object() override = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique within the process; never reused.
    int64_t InstanceId() const { return instanceId_; }

    /// The field list that drives loading, saving, cloning and checking.
    virtual void Fields(FieldVisitor&) {}

protected:
    Object();
    explicit Object(std::string name);

private:
    friend class SceneRunner;
    std::string name_;
    int64_t instanceId_;
};

/// Destroys a game object or component at the end of the current step (after `delaySeconds` of
/// scaled time if given). The handle reads null at once; the memory goes at the end of the step.
void Destroy(Object& object, float delaySeconds = 0.0f);
void Destroy(const Ref<Object>& object, float delaySeconds = 0.0f);
/// Destroys now, within the call. For the rare object that must be gone before the caller goes on.
void DestroyImmediate(Object& object);

}  // namespace engine

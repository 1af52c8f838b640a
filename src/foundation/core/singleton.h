#pragma once
/// Process-wide managers. A manager lives in the running world (the application object), so
/// that a test or a play script can start the game afresh in one process:
///
///     class MgrSprite : public BaseMgrSingleton<MgrSprite> { ... };
///     MgrSprite::Instance().Load(...);
#include <memory>

#include "engine/scene/world.h"

namespace game {

/// A plain manager, made with its parameterless constructor when it is first read.
template <class T>
class BaseMgrSingleton : public engine::Service {
public:
    static T& Instance() { return engine::World::Current().Get<T>(); }
    /// Puts `manager` in place of the current one.
    static T& SetInstance(std::unique_ptr<T> manager) {
        return engine::World::Current().Replace<T>(std::move(manager));
    }
};

/// The abstract manager base. No manager derives from it.
class BaseMgr {
public:
    virtual ~BaseMgr() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
};

}  // namespace game

namespace game {

/// The registered instance of a scene component (the object pool, the music manager), kept in
/// the running world rather than in a static, so that it ends with the world. Reads null once
/// its component has been destroyed.
template <class T>
class ComponentInstance : public engine::Service {
public:
    /// The live registered component, or null.
    static T* Get() {
        if (!engine::World::Exists()) return nullptr;
        auto* slot = engine::World::Current().Find<ComponentInstance<T>>();
        return slot ? slot->instance_.TryGet() : nullptr;
    }
    /// Registers `component` unless a live one is registered already (the first one wins).
    /// True when `component` is the instance afterwards.
    static bool RegisterFirst(T& component) {
        auto& slot = engine::World::Current().Get<ComponentInstance<T>>();
        if (!slot.instance_) slot.instance_ = engine::Ref<T>(&component);
        return slot.instance_.TryGet() == &component;
    }

private:
    engine::Ref<T> instance_;
};

}  // namespace game

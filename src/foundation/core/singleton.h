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

#pragma once
/// The base of every window object: the plain half of a window that holds its logic, beside
/// the view component (`BaseMono`) that its root object carries.
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game {

/// A window object. It lives in the running world (for the life of the process) and outlives
/// scene loads; only `wnd`, its reference into the scene, goes stale, and then reads null.
class BaseWnd : public engine::Service {
public:
    ~BaseWnd() override = default;

    /// The window's root scene object; null until the window is bound.
    engine::Ref<engine::GameObject> wnd;

    /// Binds the window to a root scene object (which may be null: the window stays unbound).
    virtual void OnInit(engine::GameObject* _wnd) = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
    /// Shows or hides the window without touching its listeners or playing the pop-in.
    virtual void OnMidOpen() = 0;
    virtual void OnMidClose() = 0;
};

}  // namespace game

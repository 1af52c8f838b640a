#pragma once
/// Windows for the framework's tests: a view with both flags, and windows that count their
/// listener registrations. Each window type is its own singleton in the test's world.
#include <string>

#include "engine/scene/game_object.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/mgr_new_ui.h"

namespace game::test_windows {

class TestMono : public BaseMono {};

template <int N>
class WndTest : public BaseWndSingleton<WndTest<N>, TestMono> {
public:
    int added = 0;
    int removed = 0;
    void AddListener() override { ++added; }
    void RemoveListener() override { ++removed; }
};

using WndA = WndTest<1>;
using WndB = WndTest<2>;
using WndC = WndTest<3>;

/// A root object with a test view, active, under `parent`.
inline TestMono& MakeView(const std::string& name, engine::Transform* parent = nullptr,
                          bool fullScreen = true) {
    auto object = engine::GameObject::Create(name, parent);
    auto& view = object->AddComponent<TestMono>();
    view.isALLWnd = fullScreen;
    return view;
}

/// Binds window T to a new view of that name and returns the window.
template <class T>
T& BindNew(const std::string& name, bool fullScreen = true) {
    T& window = T::Instance();
    static_cast<BaseWnd&>(window).OnInit(&MakeView(name, nullptr, fullScreen).GameObject());
    return window;
}

}  // namespace game::test_windows

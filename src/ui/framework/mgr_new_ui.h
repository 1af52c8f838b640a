#pragma once
/// The window manager: binds the lobby's windows to the views of the lobby root view once per
/// lobby scene, in a fixed order, and keeps the window stack, the open full-screen windows of
/// which only the top one is shown.
///
/// The lobby windows live in the layers above. Each one fills its row of the binding table
/// when its layer starts (`SetBinding`); `Init` then walks the table in its fixed order and
/// binds every row that has been filled, so the order never depends on who registered first.
///
///     MgrNewUI::Instance().SetBinding("WndBag", WndBinding::Of<WndBag>());
#include <array>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/singleton.h"
#include "ui/framework/base_wnd.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class BaseMono;
class WndNewMono;

/// How a window of the table is bound: with the view's own scene object (the window looks the
/// view up itself) or with the view.
enum class WndBindForm { Object, View };

/// One row of the lobby's binding table.
struct LobbyWndRow {
    std::string_view window;
    /// The field of `WndNewMono` that holds the window's view.
    std::string_view viewField;
    WndBindForm form;
    /// `Destroy` removes the window's listeners when the lobby is left.
    bool destroyOnLeave;
};

/// The lobby windows in the order `Init` binds them.
extern const std::array<LobbyWndRow, 39> kLobbyWnds;

/// What the window layer provides for its row: its window object and its two bind steps.
struct WndBinding {
    BaseWnd& (*window)() = nullptr;
    void (*bindObject)(engine::GameObject* object) = nullptr;
    void (*bindView)(BaseMono* view) = nullptr;
    void (*destroy)() = nullptr;
    /// The bound view, or null.
    BaseMono* (*view)() = nullptr;
    bool (*isOpen)() = nullptr;

    /// The binding of a `BaseWndSingleton` window.
    template <class T1>
    static WndBinding Of();
};

class MgrNewUI : public BaseMgrSingleton<MgrNewUI> {
public:
    /// The window stack, bottom first; the last element is the top. A window can appear more
    /// than once.
    std::vector<BaseWnd*> wndList;
    /// True once `Init` has bound every window; false before and while binding, and again after
    /// `Destroy`. The run launcher waits for it.
    bool InitDown = false;

    /// Fills a row of the binding table; a name that the table lacks is an error.
    void SetBinding(std::string_view window, WndBinding binding);
    /// The binding of a row, or null while its layer has not filled it.
    const WndBinding* Binding(std::string_view window) const;
    /// The window of that row is filled and counts as open.
    bool IsWndOpen(std::string_view window) const;

    /// Binds the lobby windows to the views of `wndMono`; nothing happens when it is null.
    void Init(WndNewMono* wndMono);
    /// The root view that `Init` last bound, or null.
    WndNewMono* RootView() const { return rootView_.TryGet(); }
    /// `InitDown` = false, then the listeners of the windows marked in the table go.
    void Destroy();
    /// Push: the window goes on top and every window below it is hidden (it stays open).
    void AddBaseWnd(BaseWnd& _baseWnd);
    /// Takes the first occurrence of the window off the stack, then shows the top window, in
    /// every call (also when the window was not on top or not in the stack).
    void DeleteBaseWnd(BaseWnd& _baseWnd);
    /// Empties the stack without touching any window.
    void ClearBaseWnd();
    /// Does nothing.
    void Clear() {}

    /// Escape on the desktop: presses the close or back button (`BackButton`) of the window on
    /// top, in either scene. That is the marked button, shown and enabled, that a tap on its
    /// middle would reach: a window drawn over it, or the dim of a pop-up, hides the marks of
    /// the windows below. Of two reachable marks (a panel over part of its window), the one
    /// drawn on top. False, with nothing pressed, when the top window marks none.
    bool PressBack();

private:
    std::array<WndBinding, kLobbyWnds.size()> bindings_{};
    engine::Ref<WndNewMono> rootView_;
};

template <class T1>
WndBinding WndBinding::Of() {
    using View = std::remove_pointer_t<decltype(T1::Instance().mono.TryGet())>;
    WndBinding binding;
    binding.window = []() -> BaseWnd& { return T1::Instance(); };
    // Through the bases: a window that overrides one form hides the other by name.
    binding.bindObject = [](engine::GameObject* object) {
        static_cast<BaseWnd&>(T1::Instance()).OnInit(object);
    };
    binding.bindView = [](BaseMono* view) {
        auto* typed = dynamic_cast<View*>(view);
        if (view && !typed) wnd_detail::WrongView(*view, typeid(View));
        static_cast<BaseWndSingleton<T1, View>&>(T1::Instance()).OnInit(typed);
    };
    binding.destroy = [] { T1::Instance().OnDestroy(); };
    binding.view = []() -> BaseMono* { return T1::Instance().mono.TryGet(); };
    binding.isOpen = [] { return T1::Instance().isOpen; };
    return binding;
}

}  // namespace game

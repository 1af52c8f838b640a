/*
 * Holds the steps of BaseWndSingleton that do not depend on the window's type, working on the
 * state flags it passes by reference. Open and MidOpen both need a bound root, set the open flag
 * and may enter the window stack; Close undoes this for either. Listeners are registered in Open
 * alone, after the root is active and before the pop-in and the stack entry.
 */
#include "ui/framework/base_wnd_singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "foundation/core/debug_game.h"
#include "ui/framework/mgr_new_ui.h"

namespace game::wnd_detail {

namespace {

constexpr float kPopInStartScale = 0.95f;
constexpr float kPopInSeconds = 0.5f;
// During the lobby tutorial no window pops in.
constexpr std::string_view kTutorialWindow = "WndToutorial";

// On real time: a window opened over a paused fight (time scale 0) must still reach its size.
void PopIn(engine::GameObject& root) {
    engine::Transform& transform = root.Transform();
    // Set before the tween starts, so that the window grows from 0.95 to 1 whatever scale an
    // interrupted pop-in left behind.
    transform.SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
    engine::tween::Scale(transform, 1.0f, kPopInSeconds).SetEase(engine::Ease::OutElastic).SetUnscaled();
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The demangled buffer comes from malloc and may be null; it is copied before the free, and
    // freeing null does nothing.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // "game::WndBag" reads as "WndBag".
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void Open(BaseWnd& window, BaseMono* view, bool& isOpen, bool& hasListener, const std::type_info& type,
          void (*addListener)(BaseWnd&)) {
    if (!window.wnd) {
        engine::log::Warning("未初始化{}", TypeName(type));
        return;
    }
    if (!isOpen) {
        window.wnd->SetActive(true);
        // OnMidClose leaves the listeners registered, so this flag keeps the next open from adding
        // them twice.
        if (!hasListener) {
            addListener(window);
            hasListener = true;
        }
        MgrNewUI& ui = MgrNewUI::Instance();
        if (view && view->isScaleOpen && !ui.IsWndOpen(kTutorialWindow)) PopIn(*window.wnd);
        if (view && view->isALLWnd) ui.AddBaseWnd(window);
    }
    isOpen = true;
}

void MidOpen(BaseWnd& window, BaseMono* view, bool& isOpen, const std::type_info& type) {
    if (!window.wnd) {
        engine::log::Warning("未初始化{}", TypeName(type));
        return;
    }
    window.wnd->SetActive(true);
    isOpen = true;
    if (view && view->isALLWnd) MgrNewUI::Instance().AddBaseWnd(window);
}

void Close(BaseWnd& window, BaseMono* view, bool& isOpen) {
    // Needs a bound root: OnClose and OnMidClose return early when there is none.
    window.wnd->SetActive(false);
    isOpen = false;
    if (view && view->isALLWnd) MgrNewUI::Instance().DeleteBaseWnd(window);
}

BaseMono* FindView(engine::GameObject& object, BaseMono* found) {
    if (!found) DebugGame::Log(object.Name() + "cannot find MonoScript");
    return found;
}

void WrongView(const BaseMono& view, const std::type_info& expected) {
    engine::log::Error("{}: the view is not a {}", view.Transform().Path(), TypeName(expected));
}

}  // namespace game::wnd_detail

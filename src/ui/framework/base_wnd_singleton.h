#pragma once
/// A window as a singleton bound to its view: T1 the window class itself, T2 its view class (a
/// `BaseMono`). The open and close steps that every window shares live here: activation, the
/// one-time listener registration, the pop-in, and entry into the window stack.
///
///     class WndBag : public BaseWndSingleton<WndBag, WndBagMono> {
///     public:
///         void OnInit(engine::GameObject* _wnd) override {
///             BaseWndSingleton::OnInit(_wnd);  // the base first: it sets `mono`
///             CommonFunction::SetButtonClick(...);
///         }
///     };
///     WndBag::Instance().OnOpen();
///
/// The pop-in is skipped while the lobby tutorial is open: the window that fills the binding
/// table's "WndToutorial" row (none filled: no tutorial).
///
/// Open and closed are told by `isOpen`; the root object's active flag (`IsShow`) can differ,
/// because the window stack hides and re-shows stacked windows without touching `isOpen`.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd.h"

namespace game {

namespace wnd_detail {
/// The readable name of a window type, for log lines.
std::string TypeName(const std::type_info& type);
/// The shared steps of the singleton windows, on the window and its view (which may be null).
void Open(BaseWnd& window, BaseMono* view, bool& isOpen, bool& hasListener, const std::type_info& type,
          void (*addListener)(BaseWnd&));
void MidOpen(BaseWnd& window, BaseMono* view, bool& isOpen, const std::type_info& type);
void Close(BaseWnd& window, BaseMono* view, bool& isOpen);
/// `OnInit(_wnd)`: the view found on the object, or null with the log line.
BaseMono* FindView(engine::GameObject& object, BaseMono* found);
/// A view handed to a window whose view class it is not: logged, and bound as none.
void WrongView(const BaseMono& view, const std::type_info& expected);
}  // namespace wnd_detail

template <class T1, class T2>
class BaseWndSingleton : public BaseWnd {
public:
    /// The window, made with T1's parameterless constructor on first read; it lives in the
    /// running world for the rest of the process.
    static T1& Instance() { return engine::World::Current().Get<T1>(); }

    /// The view; null while unbound or when the root object carries none.
    engine::Ref<T2> mono;
    /// The window counts as open.
    bool isOpen = false;
    /// The window's listeners are registered.
    bool hasListener = false;

    /// The root object's own active flag.
    bool IsShow() const { return wnd && wnd->ActiveSelf(); }

    /// Binds to a root object and looks the view up on it (logging when there is none).
    void OnInit(engine::GameObject* _wnd) override {
        wnd = engine::Ref<engine::GameObject>(_wnd);
        isOpen = false;
        mono = nullptr;
        if (!_wnd) return;
        T2* view = _wnd->GetComponent<T2>();
        wnd_detail::FindView(*_wnd, view);
        mono = engine::Ref<T2>(view);
    }
    /// Binds to a view and its own scene object.
    virtual void OnInit(T2* _T2) {
        mono = engine::Ref<T2>(_T2);
        wnd = engine::Ref<engine::GameObject>(_T2 ? &_T2->GameObject() : nullptr);
        isOpen = false;
    }
    void OnOpen() override {
        wnd_detail::Open(*this, mono.TryGet(), isOpen, hasListener, typeid(T1), &CallAddListener);
    }
    void OnClose() override {
        if (!wnd) return;
        if (hasListener) {
            RemoveListener();
            hasListener = false;
        }
        wnd_detail::Close(*this, mono.TryGet(), isOpen);
    }
    void OnMidOpen() override { wnd_detail::MidOpen(*this, mono.TryGet(), isOpen, typeid(T1)); }
    void OnMidClose() override {
        if (!wnd) return;
        wnd_detail::Close(*this, mono.TryGet(), isOpen);
    }
    /// Removes the listeners; the window stays bound and keeps its open state.
    virtual void OnDestroy() {
        if (!hasListener) return;
        RemoveListener();
        hasListener = false;
    }
    /// Derived windows register and remove their string-named event listeners here.
    virtual void AddListener() {}
    virtual void RemoveListener() {}

protected:
    BaseWndSingleton() = default;
    /// Puts `window` in place of the current instance.
    static T1& SetInstance(std::unique_ptr<T1> window) {
        return engine::World::Current().Replace<T1>(std::move(window));
    }

private:
    static void CallAddListener(BaseWnd& window) { static_cast<BaseWndSingleton&>(window).AddListener(); }
};

}  // namespace game

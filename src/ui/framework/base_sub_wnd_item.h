#pragma once
/// A sub-panel of a window around its view T: show, hide and discard.
#include "ui/framework/base_wnd_item.h"

namespace game {

template <class T>
class BaseSubWndItem {
public:
    /// Takes the view; on a null view the error is logged and both fields stay null.
    explicit BaseSubWndItem(T* _mono) {
        if (!_mono) {
            wnd_detail::LogInstanceFailure(typeid(T));
            return;
        }
        mono = engine::Ref<T>(_mono);
        baseWnd = engine::Ref<engine::GameObject>(&_mono->GameObject());
    }
    virtual ~BaseSubWndItem() = default;

    engine::Ref<engine::GameObject> baseWnd;
    engine::Ref<T> mono;

    /// Takes a scene object and the view on it (logging when there is none).
    virtual void Init(engine::GameObject* _baseWnd) {
        baseWnd = engine::Ref<engine::GameObject>(_baseWnd);
        mono = engine::Ref<T>(_baseWnd ? _baseWnd->GetComponent<T>() : nullptr);
        if (_baseWnd && !mono) wnd_detail::LogMonoMissing(*_baseWnd);
    }
    virtual void Show() {
        if (baseWnd) baseWnd->SetActive(true);
    }
    virtual void Hide() {
        if (baseWnd) baseWnd->SetActive(false);
    }
    /// Destroys the sub-panel's object.
    virtual void Discard() {
        if (baseWnd) engine::Destroy(*baseWnd);
    }
};

}  // namespace game

#pragma once
/// Wrappers around views that are not windows: one list cell (`BaseWndItem`) and one
/// sub-panel (`BaseSubWndItem`, with show, hide and discard).
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace game {

namespace wnd_detail {
/// The error of a wrapper built on a missing view: T's name followed by "Instance failure".
void LogInstanceFailure(const std::type_info& type);
/// The error of a sub-panel whose object carries no view.
void LogMonoMissing(const engine::GameObject& object);
}  // namespace wnd_detail

/// One list cell around its view T (a scene component).
template <class T>
class BaseWndItem {
public:
    /// Takes the view; on a null view the error is logged and both fields stay null.
    explicit BaseWndItem(T* _mono) {
        if (!_mono) {
            wnd_detail::LogInstanceFailure(typeid(T));
            return;
        }
        mono = engine::Ref<T>(_mono);
        baseWnd = engine::Ref<engine::GameObject>(&_mono->GameObject());
    }
    virtual ~BaseWndItem() = default;

    /// The cell's scene object.
    engine::Ref<engine::GameObject> baseWnd;
    engine::Ref<T> mono;
};

}  // namespace game

/*
 * Both `Show` forms write the label first and then open the window, and each opening arms a timer
 * that calls `OnClose` after `kShowMillis`.
 */
#include "ui/framework/dialogs/wnd_new_hint.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

void WneNewHintMono::BindNode(std::string_view name, engine::GameObject& object) {
    view_binding::Keep(name, object, "txtMessage", txtMessage) ||
        view_binding::Keep(name, object, "objCloseBg", objCloseBg);
}

void WndNewHint::Show(int languageId) {
    CommonFunction::SetText(mono ? mono->txtMessage.TryGet() : nullptr, languageId);
    OnOpen();
}

void WndNewHint::Show(std::string _msg) {
    CommonFunction::SetText(mono ? mono->txtMessage.TryGet() : nullptr, std::move(_msg));
    OnOpen();
}

void WndNewHint::OnOpen() {
    BaseWndSingleton::OnOpen();
    _thisTimer =
        TimerSystem::Inst().AddTimer(kShowMillis, Callback<>::Bind<&WndNewHint::OnClose>(*this), false);
}

void WndNewHint::OnClose() {
    BaseWndSingleton::OnClose();
    // With no timer held, the work ends here, after the base has closed the window.
    if (!_thisTimer) return;
    // `Find` with a null check, as a close can come while there is no timer system.
    if (TimerSystem* timers = TimerSystem::Find()) timers->Remove(_thisTimer);
    _thisTimer = nullptr;
}

}  // namespace game

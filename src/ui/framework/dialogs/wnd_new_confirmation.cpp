#include "ui/framework/dialogs/wnd_new_confirmation.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndNewConfirmationMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtMessage", txtMessage) || Keep(name, object, "btnOK", btnOK) ||
        Keep(name, object, "txtOK_Language", txtOK_Language);
}

void WndNewConfirmation3Mono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "txtMessage", txtMessage) || Keep(name, object, "btnYes", btnYes) ||
        Keep(name, object, "btnCancel", btnCancel) ||
        Keep(name, object, "txtYes_Language", txtYes_Language) ||
        Keep(name, object, "txtCancel_Language", txtCancel_Language);
}

namespace {

// Runs a stored callback once: it is taken out first, so that a callback that shows the
// dialog again keeps its new callback.
void RunOnce(Callback<>& stored) {
    Callback<> callback = std::move(stored);
    stored = {};
    if (callback) callback();
}

template <class W>
void FillMessage(W& window, std::string content, int okText) {
    WndNewConfirmationMono* view = window.mono.TryGet();
    SetText(view ? view->txtMessage.TryGet() : nullptr, std::move(content));
    SetText(view ? view->txtOK_Language.TryGet() : nullptr, okText);
}

}  // namespace

// --- WndNewConfirmation ------------------------------------------------------------------

void WndNewConfirmation::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    if (!mono) return;
    const auto close = VoidDelegate::Bind<&WndNewConfirmation::OnClickClose>(*this);
    SetButtonClick(mono->btnClose.TryGet(), close);
    SetButtonClick(mono->objCloseBg.TryGet(), close);
    SetButtonClick(mono->btnOK.TryGet(), VoidDelegate::Bind<&WndNewConfirmation::OnClickOK>(*this));
}

void WndNewConfirmation::Show(std::string content, Callback<> ClickOk) {
    FillMessage(*this, std::move(content), kOkText);
    _clickOK = std::move(ClickOk);
    OnOpen();
}

void WndNewConfirmation::OnClickClose(engine::GameObject*) {
    PlayDialogClick();
    OnClose();
}

void WndNewConfirmation::OnClickOK(engine::GameObject*) {
    PlayDialogClick();
    RunOnce(_clickOK);
}

// --- WndNewConfirmation2 -----------------------------------------------------------------

void WndNewConfirmation2::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    if (!mono) return;
    const auto close = VoidDelegate::Bind<&WndNewConfirmation2::OnClickClose>(*this);
    SetButtonClick(mono->btnClose.TryGet(), close);
    SetButtonClick(mono->objCloseBg.TryGet(), close);
    SetButtonClick(mono->btnOK.TryGet(), VoidDelegate::Bind<&WndNewConfirmation2::OnClickOK>(*this));
}

void WndNewConfirmation2::Show(std::string content, Callback<> ClickOk) {
    FillMessage(*this, std::move(content), kOkText);
    _clickOK = std::move(ClickOk);
    PlayDialogClick();
    OnOpen();
}

void WndNewConfirmation2::OnClickClose(engine::GameObject*) { OnClose(); }

void WndNewConfirmation2::OnClickOK(engine::GameObject*) {
    PlayDialogClick();
    // Kept: every OK runs it again until the next `Show`. A copy, in case it shows anew.
    Callback<> callback = _clickOK;
    if (callback) callback();
}

// --- WndNewConfirmation3 -----------------------------------------------------------------

void WndNewConfirmation3::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    if (!mono) return;
    SetButtonClick(mono->btnYes.TryGet(), VoidDelegate::Bind<&WndNewConfirmation3::OnClickOK>(*this));
    SetButtonClick(mono->btnCancel.TryGet(), VoidDelegate::Bind<&WndNewConfirmation3::OnClickClose>(*this));
}

void WndNewConfirmation3::Show(std::string content, Callback<> ClickOk) {
    WndNewConfirmation3Mono* view = mono.TryGet();
    SetText(view ? view->txtMessage.TryGet() : nullptr, std::move(content));
    SetText(view ? view->txtYes_Language.TryGet() : nullptr, kYesText);
    SetText(view ? view->txtCancel_Language.TryGet() : nullptr, kCancelText);
    _clickOK = std::move(ClickOk);
    PlayDialogClick();
    OnOpen();
}

void WndNewConfirmation3::OnClickClose(engine::GameObject*) { OnClose(); }

void WndNewConfirmation3::OnClickOK(engine::GameObject*) {
    PlayDialogClick();
    if (!_clickOK) return;
    RunOnce(_clickOK);
    OnClose();
}

}  // namespace game

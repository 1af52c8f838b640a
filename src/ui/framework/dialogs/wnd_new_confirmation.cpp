/*
 * Implements the confirmation dialogs as one template whose differences come from each dialog's
 * kRules and label ids. OnInit attaches the handlers once a view is there, Show fills the labels,
 * stores the callback and opens, and the OK handler then treats that callback as the rules say.
 * Overloads chosen by the view type hide the different buttons and labels from the shared code.
 */
#include "ui/framework/dialogs/wnd_new_confirmation.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndNewConfirmationMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Each node name fits at most one field, so the chain ends at the first match.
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
    // Set empty explicitly rather than relying on what a moved-from callback holds; a second press
    // then finds nothing to run.
    stored = {};
    if (callback) callback();
}

// OnInit calls BindButtons by one name and the view type picks the overload, so a new view class
// needs its own overload here and of FillLabels.
void BindButtons(WndNewConfirmationMono& view, const VoidDelegate& close, VoidDelegate ok) {
    SetCloseClick(view.btnClose.TryGet(), view.objCloseBg.TryGet(), close);
    SetButtonClick(view.btnOK.TryGet(), std::move(ok));
}

void BindButtons(WndNewConfirmation3Mono& view, VoidDelegate close, VoidDelegate ok) {
    SetButtonClick(view.btnYes.TryGet(), std::move(ok));
    SetButtonClick(view.btnCancel.TryGet(), std::move(close));
}

// T cannot be deduced from the arguments and is named by the caller; it supplies the label ids,
// while the view type selects the overload.
template <class T>
void FillLabels(WndNewConfirmationMono* view, std::string content) {
    SetText(view ? view->txtMessage.TryGet() : nullptr, std::move(content));
    SetText(view ? view->txtOK_Language.TryGet() : nullptr, T::kOkText);
}

template <class T>
void FillLabels(WndNewConfirmation3Mono* view, std::string content) {
    SetText(view ? view->txtMessage.TryGet() : nullptr, std::move(content));
    SetText(view ? view->txtYes_Language.TryGet() : nullptr, T::kYesText);
    SetText(view ? view->txtCancel_Language.TryGet() : nullptr, T::kCancelText);
}

}  // namespace

template <class T, class View>
void ConfirmationDialog<T, View>::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton<T, View>::OnInit(_wnd);
    // The template's base depends on T and View, so its members are reached through this->; a bare
    // name would not be looked up there.
    if (!this->mono) return;
    BindButtons(*this->mono, VoidDelegate::Bind<&ConfirmationDialog::OnClickClose>(*this),
                VoidDelegate::Bind<&ConfirmationDialog::OnClickOK>(*this));
}

template <class T, class View>
void ConfirmationDialog<T, View>::Show(std::string content, Callback<> ClickOk) {
    // Labels and callback are in place before OnOpen. Each Show replaces the former callback, even
    // one that never ran.
    FillLabels<T>(this->mono.TryGet(), std::move(content));
    _clickOK = std::move(ClickOk);
    if (T::kRules.clickOnOpen) PlayDialogClick();
    this->OnOpen();
}

// Closing never runs the callback and leaves it stored until the next Show replaces it.
template <class T, class View>
void ConfirmationDialog<T, View>::OnClickClose(engine::GameObject*) {
    if (T::kRules.clickOnClose) PlayDialogClick();
    this->OnClose();
}

template <class T, class View>
void ConfirmationDialog<T, View>::OnClickOK(engine::GameObject*) {
    PlayDialogClick();
    // For two presses of OK after one Show, RunOnce runs the callback on the first only, and
    // RunKept runs it on both.
    switch (T::kRules.ok) {
        case ConfirmationRules::Ok::RunOnce:
            RunOnce(_clickOK);
            break;
        case ConfirmationRules::Ok::RunKept: {
            // Kept until the next `Show`. A copy, in case the callback shows the dialog anew.
            Callback<> callback = _clickOK;
            if (callback) callback();
            break;
        }
        case ConfirmationRules::Ok::RunOnceAndClose:
            // Without a callback the dialog stays open, though the click has already sounded.
            if (!_clickOK) return;
            RunOnce(_clickOK);
            this->OnClose();
            break;
    }
}

// The three dialogs are the only users; the members are defined here, once.
template class ConfirmationDialog<WndNewConfirmation, WndNewConfirmationMono>;
// A further dialog type needs its own line here, or the linker finds no definition of its members.
template class ConfirmationDialog<WndNewConfirmation2, WndNewConfirmationMono>;
template class ConfirmationDialog<WndNewConfirmation3, WndNewConfirmation3Mono>;

}  // namespace game

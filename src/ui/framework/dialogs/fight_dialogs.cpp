/*
 * Wires the buttons and texts of two questions and passes a yes on through DialogLinks. The links
 * may be empty, so each handler fetches its target at the press and does nothing without one.
 */
#include "ui/framework/dialogs/fight_dialogs.h"

#include "engine/core/fields.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndConfirm::Active(bool active) { GameObject().SetActive(active); }

void WndConfirm::Fields(engine::FieldVisitor& v) {
    v("BtnCancel", BtnCancel)("txtCancel", txtCancel)("BtnOk", BtnOk)("txtOk", txtOk)("TipsText", TipsText);
}

void WndConfirm::Start() {
    SetButtonClick(BtnOk.TryGet(), VoidDelegate::Bind<&WndConfirm::OnClickOk>(*this));
    SetButtonClick(BtnCancel.TryGet(), VoidDelegate::Bind<&WndConfirm::OnClickCancel>(*this));
}

// Cancel only hides the object, so the texts are set again each time it is enabled.
void WndConfirm::OnEnable() {
    SetText(TipsText.TryGet(), kQuestionText);
    // The button labels are borrowed from the purchase question, 1202 and 1201; changing them
    // there changes them here too.
    SetText(txtCancel.TryGet(), WndNewConfirmation3::kCancelText);
    SetText(txtOk.TryGet(), WndNewConfirmation3::kYesText);
}

void WndConfirm::OnClickOk(engine::GameObject*) {
    // The question does not hide itself after a yes; it leaves that to what ExitGame does.
    if (RunExit* exit = DialogLinks::Current().runExit.Get()) exit->ExitGame();
}

void WndConfirm::OnClickCancel(engine::GameObject*) { Active(false); }

void HintInstanceMono::Fields(engine::FieldVisitor& v) {
    v("contentText", contentText)("closeButton1", closeButton1)("closeButton2", closeButton2);
    v("confirmButton", confirmButton);
}

void HintInstanceMono::OnEnable() {
    const auto close = VoidDelegate::Bind<&HintInstanceMono::OnClickClose>(*this);
    SetButtonClick(closeButton1.TryGet(), close);
    SetButtonClick(closeButton2.TryGet(), close);
    SetButtonClick(confirmButton.TryGet(), VoidDelegate::Bind<&HintInstanceMono::OnClickConfirm>(*this));
    SetText(contentText.TryGet(), kQuestionText);
}

// Unlike the cancel above, this removes the object, so asking again takes a new instance.
void HintInstanceMono::OnClickClose(engine::GameObject*) { engine::Destroy(GameObject()); }

void HintInstanceMono::OnClickConfirm(engine::GameObject*) {
    if (AppQuit* quit = DialogLinks::Current().appQuit.Get()) quit->Quit();
}

}  // namespace game

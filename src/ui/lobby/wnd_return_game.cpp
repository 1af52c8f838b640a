/*
 * Asks whether to go on with a saved run. Opening fills in the texts and binds the two buttons;
 * one hands the saved run's mode to the launcher, the other clears the saved run, and both close
 * the popup.
 */
#include "ui/lobby/wnd_return_game.h"

#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndReturnGameMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "DescTxt", DescTxt) || Keep(name, object, "BtnOKTxt", BtnOKTxt) ||
        Keep(name, object, "BtnCancelTxt", BtnCancelTxt) || Keep(name, object, "BtnOk", BtnOk) ||
        Keep(name, object, "BtnCancel", BtnCancel);
}

void WndReturnGame::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndReturnGameMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->DescTxt.TryGet(), kDescText);
    SetText(view->BtnOKTxt.TryGet(), kOkText);
    SetText(view->BtnCancelTxt.TryGet(), kCancelText);
    // The buttons are bound at each opening, as this window has no OnInit of its own.
    SetButtonClick(view->BtnOk.TryGet(), VoidDelegate::Bind<&WndReturnGame::OnBtnOK>(*this));
    SetButtonClick(view->BtnCancel.TryGet(), VoidDelegate::Bind<&WndReturnGame::OnBtnCancel>(*this));
}

void WndReturnGame::OnBtnOK(engine::GameObject* /*go*/) {
    const std::optional<RunSnapshot>& saved = MgrNewMain::GameProgressData();
    // Without a saved run, or without a launcher, the press just closes the popup.
    if (saved) {
        if (LaunchManager* launcher = LaunchManager::Instance())
            launcher->GameStartButton(saved->GameMode, false);
    }
    OnClose();
}

void WndReturnGame::OnBtnCancel(engine::GameObject* /*go*/) {
    if (MgrNewMain* lobby = MgrNewMain::instance()) {
        lobby->ClearProgressData();
    } else {
        // With no lobby object to ask, the saved run is cleared through the static call instead.
        MgrNewMain::ClearSavedRun(false);
    }
    OnClose();
    // Comes last, so the tutorial check runs with the saved run cleared and this popup closed.
    WndToutorial::CheckStep();
}

}  // namespace game

/*
 * Offers two battle modes and hands the chosen number to the main page. The view collects its
 * nodes by name in BindNode, OnInit ties the four buttons to handlers, and OnOpen fills the
 * labels. Both mode buttons go through Choose, and they and the back button leave through OnClose,
 * which also calls the main page's SetBattleMode.
 */
#include "ui/lobby/dormant/challenge/wnd_new_battle.h"

#include "ui/framework/common/common_text.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndNewBattleMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so later names are tried only while the
    // earlier ones return false.
    Keep(name, object, "objBtn_1", objBtn_1) ||
        Keep(name, object, "txtBtn_Name_1_Language", txtBtn_Name_1_Language) ||
        Keep(name, object, "txtBtn_1_Language", txtBtn_1_Language) ||
        Keep(name, object, "txtBtn_Desc_1_Language", txtBtn_Desc_1_Language) ||
        Keep(name, object, "objBtn_2", objBtn_2) ||
        Keep(name, object, "txtBtn_Name_2_Language", txtBtn_Name_2_Language) ||
        Keep(name, object, "txtBtn_2_Language", txtBtn_2_Language) ||
        Keep(name, object, "txtBtn_Desc_2_Language", txtBtn_Desc_2_Language) ||
        Keep(name, object, "objBtn_Back", objBtn_Back) ||
        Keep(name, object, "objBtn_Question", objBtn_Question);
}

void WndNewBattle::OnInit(WndNewBattleMono* view) {
    BaseWndSingleton::OnInit(view);
    if (!view) return;
    SetButtonClick(view->objBtn_1.TryGet(), VoidDelegate::Bind<&WndNewBattle::OnClickMode1>(*this));
    SetButtonClick(view->objBtn_2.TryGet(), VoidDelegate::Bind<&WndNewBattle::OnClickMode2>(*this));
    SetButtonClick(view->objBtn_Back.TryGet(), VoidDelegate::Bind<&WndNewBattle::OnClickBack>(*this));
    SetButtonClick(view->objBtn_Question.TryGet(), VoidDelegate::Bind<&WndNewBattle::OnClickQuestion>(*this));
}

void WndNewBattle::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewBattleMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtBtn_Name_1_Language.TryGet(), kMode1NameText);
    SetText(view->txtBtn_1_Language.TryGet(), kModeButtonText);
    // The descriptions come as ready strings from their helpers, while the names and button labels
    // are set by text number.
    SetText(view->txtBtn_Desc_1_Language, CommonFunction::GetBattleTips_1());
    SetText(view->txtBtn_Name_2_Language.TryGet(), kMode2NameText);
    SetText(view->txtBtn_2_Language.TryGet(), kModeButtonText);
    SetText(view->txtBtn_Desc_2_Language, CommonFunction::GetBattleTips_3());
}

void WndNewBattle::OnClose() {
    BaseWndSingleton::OnClose();
    WndNewMain::Instance().SetBattleMode();
}

void WndNewBattle::OnClickMode1(engine::GameObject* /*go*/) { Choose(1); }
void WndNewBattle::OnClickMode2(engine::GameObject* /*go*/) { Choose(2); }

void WndNewBattle::Choose(int mode) {
    PlayDialogClick();
    // Stored before OnClose, which calls SetBattleMode on the same main page, so the choice is
    // already in place when that runs.
    WndNewMain::Instance()._selectBattleMode = mode;
    OnClose();
}

// Leaves _selectBattleMode as it was, so going back keeps the earlier choice.
void WndNewBattle::OnClickBack(engine::GameObject* /*go*/) {
    PlayDialogClick();
    OnClose();
}

void WndNewBattle::OnClickQuestion(engine::GameObject* /*go*/) {
    PlayDialogClick();
    // Opens the guide without closing this window.
    WndNewGuidePanel::Instance().OnOpen();
}

}  // namespace game

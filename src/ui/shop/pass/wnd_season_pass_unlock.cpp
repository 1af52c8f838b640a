/*
 * Runs a small purchase dialog around one paid unlock. Both OnInit overloads end in Bind, which
 * wires the buttons, and OnOpen fills in texts, price and the button's grey state each time the
 * dialog opens. A press on the unlock button goes through the payment helper, whose callback
 * records the purchase in the MgrSeasonPass singleton and then closes the dialog. The dialog keeps
 * no unlock state of its own.
 */
#include "ui/shop/pass/wnd_season_pass_unlock.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

MgrSeasonPass& Model() { return MgrSeasonPass::Instance(); }

}  // namespace

void WndSeasonPassUnlockMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
// The field's own name becomes the node name to match, so renaming a field here means renaming its
// node in the layout too.
#define KEEP(field) Keep(name, object, #field, field)
    if (KEEP(txtMenuTitle) || KEEP(btnClose) || KEEP(objCloseBg) || KEEP(txtTitle) || KEEP(txtDesc) ||
        KEEP(txtUnlockTip) || KEEP(btnUnlock) || KEEP(imgCost) || KEEP(txtCost))
        return;
#undef KEEP
}

void WndSeasonPassUnlock::OnInit(WndSeasonPassUnlockMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndSeasonPassUnlock::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndSeasonPassUnlock::Bind() {
    WndSeasonPassUnlockMono* view = mono.TryGet();
    // Without a view nothing is wired, and OnOpen makes the same check.
    if (!view) return;
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndSeasonPassUnlock::OnClickClose>(*this));
    SetButtonClick(view->btnUnlock.TryGet(), VoidDelegate::Bind<&WndSeasonPassUnlock::UnlockOnClick>(*this));
}

void WndSeasonPassUnlock::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndSeasonPassUnlockMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtMenuTitle.TryGet(), kMenuTitleText);
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtDesc.TryGet(), kDescText);
    SetText(view->txtUnlockTip.TryGet(), kUnlockTipText);
    SetText(view->txtCost, std::to_string(kCost));
    // Read anew on each opening, so a pass unlocked since the last one shows a grey button.
    CommonFunction::SetGray(view->btnUnlock.TryGet(), Model().UnLock(), true);
}

void WndSeasonPassUnlock::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndSeasonPassUnlock::UnlockOnClick(engine::GameObject* /*go*/) {
    // An unlocked pass ends here, before any payment is asked for.
    if (Model().UnLock()) return;
    CommonFunction::ProcessingPlayerCT(kCost, false, Callback<>::From([this] {
                                           // Recorded inside the payment callback, so the unlock
                                           // is tied to the payment and not to the press.
                                           Model().PurchaseForUnLock();
                                           OnClose();
                                       }));
}

}  // namespace game

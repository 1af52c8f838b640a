/*
 * Ties the pass and purchase views to the UI framework through window bindings, component names, a
 * panel builder and two lobby popups. Both popup layouts carry components that
 * RegisterPassComponents registers by name. The purchase panel has no popup here: its builder is
 * handed over as a function pointer.
 */
#include "engine/scene/component_registry.h"
#include "ui/fight/fight_purchase_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/pass/vantry_iap_maneger.h"
#include "ui/shop/pass/wnd_purchase.h"
#include "ui/shop/pass/wnd_season_pass.h"
#include "ui/shop/pass/wnd_season_pass_unlock.h"

namespace game {

namespace {

void BuildFightPurchasePanel(std::string_view layout, UIFightBase& ui) {
    // A failed build leaves ui.PurchasePanel as it was.
    WndPurchase* panel = BuildView<WndPurchase>(layout, &ui.Transform());
    if (!panel) return;
    // The panel stays hidden until WndPurchase::OnOpen activates it, after the packs and balances
    // are written.
    panel->GameObject().SetActive(false);
    ui.PurchasePanel = panel;
}

}  // namespace

void BindPassWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndSeasonPass", WndBinding::Of<WndSeasonPass>());
    ui.SetBinding("WndSeasonPassUnlock", WndBinding::Of<WndSeasonPassUnlock>());
}

void RegisterPassComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndSeasonPassMono>("WndSeasonPassMono");
    RegisterComponent<WndSeasonPassUnlockMono>("WndSeasonPassUnlockMono");
    RegisterComponent<WndItemSPRewardMono>("WndItemSPRewardMono");
    RegisterComponent<WndItemSPTaskMono>("WndItemSPTaskMono");
    RegisterComponent<WndItemPurchaseDiamond>("WndItemPurchaseDiamond");
    RegisterComponent<WndItemPurchaseNewbieGift>("WndItemPurchaseNewbieGift");
    RegisterComponent<WndPurchase>("WndPurchase");
    RegisterComponent<VantryIAPManeger>("VantryIAPManeger");
    // BuildFightPurchasePanel is local to this file, so this pointer is how other code reaches it.
    SetPurchasePanelBuilder(&BuildFightPurchasePanel);
}

void BuildPassPopups(WndNewMono& root) {
    BuildLobbyPopup<WndSeasonPassMono>("UI/Layouts/Lobby/WndSeasonPass", "wndSeasonPassMono", root);
    // The unlock dialog opens over the pass.
    BuildLobbyPopup<WndSeasonPassUnlockMono>("UI/Layouts/Lobby/WndSeasonPassUnlock",
                                             "wndSeasonPassUnlockMono", root);
}

}  // namespace game

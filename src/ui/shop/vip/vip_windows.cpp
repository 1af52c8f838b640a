/*
 * Connects the VIP, safe box and sign-in windows to the UI framework: window names are bound to
 * their classes, component types registered by name, and the popups built under the lobby root.
 * BuildVipPopups also links the level-up popup into the VIP view, and ShowVipUpgrade depends on
 * that link.
 */
#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/vip/vip_diamond_panel.h"
#include "ui/shop/vip/wnd_daily_bonus.h"
#include "ui/shop/vip/wnd_vip.h"
#include "ui/shop/vip/wnd_vip_bank.h"

namespace game {

// Does nothing while the VIP view or its popup link is null.
void ShowVipUpgrade(int level) {
    WndVIPMono* view = WndVIP::Instance().mono.TryGet();
    if (WndVIPUpgrade* popup = view ? view->vipUpgrade.TryGet() : nullptr) popup->Open(level);
}

void BindVipWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndVIP", WndBinding::Of<WndVIP>());
    ui.SetBinding("WndVIPBank", WndBinding::Of<WndVIPBank>());
    ui.SetBinding("WndDailyBonus", WndBinding::Of<WndDailyBonus>());
}

// Each string is the registry's key for the type, so renaming one also means changing whatever
// looks it up.
void RegisterVipComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndVIPMono>("WndVIPMono");
    RegisterComponent<WndVIPItem>("WndVIPItem");
    RegisterComponent<WndVIPUpgrade>("WndVIPUpgrade");
    RegisterComponent<WndVIPBankMono>("WndVIPBankMono");
    RegisterComponent<WndDailyBonusMono>("WndDailyBonusMono");
    RegisterComponent<WndItemDailyBonus>("WndItemDailyBonus");
    RegisterComponent<VIPDiamondPanel>("VIPDiamondPanel");
    RegisterComponent<VipBankDiamondEffect>("VipBankDiamondEffect");
}

void BuildVipPopups(WndNewMono& root) {
    WndVIPMono* vip = BuildLobbyPopup<WndVIPMono>("UI/Layouts/Lobby/WndVIP", "wndVIPMono", root);
    BuildLobbyPopup<WndVIPBankMono>("UI/Layouts/Lobby/WndVIPBank", "wndVIPBankMono", root);
    BuildLobbyPopup<WndDailyBonusMono>("UI/Layouts/Lobby/WndDailyBonus", "wndDailyBonusMono", root);
    // The level-up comes while any lobby window is up, so it sits above them all, not inside
    // the VIP window's view.
    WndVIPUpgrade* upgrade = BuildView<WndVIPUpgrade>("UI/Layouts/Lobby/WndVIPUpgrade", &root.Transform());
    if (!upgrade) return;
    // Hidden from the start; ShowVipUpgrade opens it later.
    upgrade->GameObject().SetActive(false);
    // Without a VIP view the popup still exists, but ShowVipUpgrade has no way to reach it.
    if (vip) vip->vipUpgrade = engine::Ref<WndVIPUpgrade>(upgrade);
}

}  // namespace game

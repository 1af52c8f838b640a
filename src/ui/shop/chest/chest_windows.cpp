/*
 * Connects the chest reward, energy and currency exchange windows to the UI framework and gives
 * callers plain functions that open the first two. For each window, one function binds its class
 * to a name, another registers its view component, and a third builds its popup from a layout
 * under the lobby root.
 */
#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/chest/wnd_add_energy.h"
#include "ui/shop/chest/wnd_chest_reward.h"
#include "ui/shop/chest/wnd_currency_exchange.h"
#include "ui/shop/chest/wnd_item_daily_shop.h"

namespace game {

void ShowAddEnergy() { WndAddEnergy::Instance().OnOpen(); }

void ShowChest(int chestType, int cost, int count, bool banAgain) {
    WndChestReward::Instance().OpenChest(chestType, cost, count, banAgain);
}

void ShowChestCustom(int chestType, int count, int chestLevel) {
    WndChestReward::Instance().OpenChest_Custom(chestType, count, chestLevel);
}

void BindChestWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndChestReward", WndBinding::Of<WndChestReward>());
    ui.SetBinding("WndAddEnergy", WndBinding::Of<WndAddEnergy>());
    ui.SetBinding("WndCurrencyExchange", WndBinding::Of<WndCurrencyExchange>());
}

// The daily shop's two components are registered here as well, though this code neither binds them
// as windows nor builds popups for them.
void RegisterChestComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndChestRewardMono>("WndChestRewardMono");
    RegisterComponent<WndAddEnergyMono>("WndAddEnergyMono");
    RegisterComponent<WndCurrencyExchangeMono>("WndCurrencyExchangeMono");
    RegisterComponent<WndItemDailyShop>("WndItemDailyShop");
    RegisterComponent<WndItemDailyGoods>("WndItemDailyGoods");
}

void BuildChestPopups(WndNewMono& root) {
    // The last part of each layout path matches the name bound in BindChestWindows, so a rename
    // has to touch both.
    BuildLobbyPopup<WndChestRewardMono>("UI/Layouts/Lobby/WndChestReward", "wndChestRewardMono", root);
    BuildLobbyPopup<WndAddEnergyMono>("UI/Layouts/Lobby/WndAddEnergy", "wndAddEnergyMono", root);
    // Above the windows that ask for gold, the daily shop among them.
    BuildLobbyPopup<WndCurrencyExchangeMono>("UI/Layouts/Lobby/WndCurrencyExchange",
                                             "wndCurrencyExchangeMono", root);
}

}  // namespace game

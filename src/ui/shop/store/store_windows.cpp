#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/chest/wnd_item_daily_shop.h"
#include "ui/shop/store/wnd_ad_shop.h"
#include "ui/shop/store/wnd_item_ads_chest_mono.h"
#include "ui/shop/store/wnd_item_treasure_chest.h"
#include "ui/shop/store/wnd_mini_shop.h"

namespace game {

void RefreshShopEpicChestVipHint() { WndAdShop::Instance().RefreshEpicVipHint(); }

void BindStoreWindows() { MgrNewUI::Instance().SetBinding("WndAdShop", WndBinding::Of<WndAdShop>()); }

void RegisterStoreComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndAdShopMono>("WndAdShopMono");
    RegisterComponent<WndItemTreasureChestMono>("WndItemTreasureChestMono");
    RegisterComponent<WndItemPackMono>("WndItemPackMono");
    RegisterComponent<WndMiniShop>("WndMiniShop");
    RegisterComponent<WndItemAdsChestMono>("WndItemAdsChestMono");
}

void BuildStorePopups(WndNewMono& /*root*/) {}

BaseMono* BuildShopPage(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                        WndNewMono& root) {
    WndAdShopMono* view = BuildLobbyView<WndAdShopMono>(layout, parent, viewField, root);
    if (!view) return view;
    // The daily shop section lives inside the page.
    if (engine::GameObject* place = view->dailyShopRoot.TryGet()) {
        if (auto* daily =
                BuildView<WndItemDailyShop>("UI/Layouts/Lobby/Shop/WndItemDailyShop", &place->Transform()))
            view->dailyShop = engine::Ref<WndItemDailyShop>(daily);
    }
    // The mini shop is a popup of the root view like the lobby's other windows, so that it
    // covers the pager's tab strip as well as the page; the page still holds and opens it.
    if (WndMiniShop* mini = view->MiniShop.TryGet()) {
        mini->GameObject().SetActive(false);
        MovePopupTo(&mini->GameObject(), root.Transform());
    }
    return view;
}

}  // namespace game

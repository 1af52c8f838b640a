/*
 * Connects the lobby's windows with the window manager, the layout loader and the layers that ask
 * for them. Binding fills the binding table and connects three services of the current world;
 * registering gives components the names that layouts use. The views come later, when the lobby
 * start asks for the pager: the page table is walked, each built page is held by the root view and
 * passed to the pager as an item, and the popups follow in drawing order. The pager is started
 * last, because it makes its tabs from the items gathered. The services keep no state and look up
 * the window or pager at each call.
 */
#include "ui/lobby/lobby_windows.h"

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_file.h"
#include "profile/links/lobby_windows.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_common_info.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/passives/wnd_ability_detail.h"
#include "ui/framework/passives/wnd_passive_detail.h"
#include "ui/framework/rewards/wnd_reward_info.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/gear/bag/wnd_bag.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/gear_windows.h"
#include "ui/gear/merge/wnd_combine_result.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/gear/train/wnd_train_result.h"
#include "ui/lobby/combine_guide_logic.h"
#include "ui/lobby/dormant/common/wnd_new_common.h"
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"
#include "ui/lobby/dormant/wait/wnd_new_wait.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_ability.h"
#include "ui/lobby/wnd_challenge.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/lobby/wnd_new_setting.h"
#include "ui/lobby/wnd_return_game.h"
#include "ui/lobby/wnd_select_level.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {

namespace {

constexpr std::string_view kPagerLayout = "UI/Layouts/Lobby/ScrollPanel";

// Wraps the generic builder so that its address fits `LobbyPageBuilder`: the inner call returns
// `View*`, and a function pointer with that return type would not convert to one returning
// `BaseMono*`.
template <class View>
BaseMono* BuildPage(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                    WndNewMono& root) {
    return BuildLobbyView<View>(layout, parent, viewField, root);
}

/// The hero panel's page opens the bag and, over it, the gear sub-panels that the bag's cells
/// open. They are popups of the root view like the lobby's other windows, so that they cover the
/// pager's tab strip as well as the page.
BaseMono* BuildRelicPanel(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                          WndNewMono& root) {
    WndRelicPanelMono* view = BuildLobbyView<WndRelicPanelMono>(layout, parent, viewField, root);
    // Without the page there is nothing to open the bag from, so neither the bag nor the
    // sub-panels are built; the null makes the pager's setup skip this page.
    if (!view) return view;
    // The bag is built before the sub-panels because a popup built later draws above an earlier
    // one, and the sub-panels open over the bag.
    BuildLobbyPopup<WndBagMono>("UI/Layouts/Lobby/WndBag", "wndBagMono", root);
    view->HostSubPanels(root.Transform());
    return view;
}

/// The lobby's pages, in their order on the strip; the main page is the middle one.
struct PageRow {
    // The pager sorts by this number and also uses it as the sibling index of both the tab and the
    // page, so that the two rows stay in step.
    int order;
    std::string_view layout;
    // Must be the field name that the window's binding row uses, letter case included; otherwise
    // the window manager does not find the view.
    std::string_view viewField;
    // The language text shown as the tab's title. The pager makes no tab for an item whose id is
    // 0.
    int titleId;
    std::string_view icon;
    // Names the page for its unlock level, its red-dot event and lookups of its tab. A page
    // without a key has no unlock level and listens for no red dot.
    std::string_view key;
    LobbyPageBuilder build;
};
// The pager starts on the page in the middle of those built: with these six that is index 6 / 2 =
// 3, the main page. Adding or dropping a row can move the start to another page.
constexpr PageRow kPages[] = {
    {0, "UI/Layouts/Lobby/WndAdShop", "wndAdShopMono", 23900, "UI/Icon_Shop", "shop", &BuildShopPage},
    {1, "UI/Layouts/Lobby/WndRelicPanel", "wndRelicPanelMono", 1113, "UI/Icon_Gear", "equip",
     &BuildRelicPanel},
    {2, "UI/Layouts/Lobby/WndTrain", "wndTrainMono", 1111, "UI/Icon_Talent", "Talent",
     &BuildPage<WndTrainMono>},
    {3, "UI/Layouts/Lobby/WndNewMain", "wndNewMainMono", 1023, "UI/Icon_Blades", "",
     &BuildPage<WndNewMainMono>},
    {4, "UI/Layouts/Lobby/WndChallenge", "WndChallengeMono", 1112, "UI/Icon_Endless", "endless",
     &BuildPage<WndChallengeMono>},
    {5, "UI/Layouts/Lobby/WndTimerTask", "wndTimerTaskMono", 23901, "UI/Icon_Trial", "Trial",
     &BuildTimerTaskPage},
};

// Drops the returned view: the root view holds it under `viewField`, and a layout that fails to
// build leaves just that popup out.
template <class View>
void BuildPopup(std::string_view layout, std::string_view viewField, WndNewMono& root) {
    BuildLobbyPopup<View>(layout, viewField, root);
}

/// The lobby's root view that holds the pager, or null.
WndNewMono* RootViewAbove(engine::GameObject& object) {
    // The walk starts at the object itself, so a root view on the same object counts too.
    for (engine::Transform* t = &object.Transform(); t; t = t->Parent()) {
        if (auto* root = t->GameObject().GetComponent<WndNewMono>()) return root;
    }
    return nullptr;
}

// Answers what the lobby start asks of the screens. `BindLobbyWindows` connects it through
// `LobbyScreensLink`, so the caller needs to know only the `LobbyScreens` interface.
class LobbyScreensService final : public engine::Service, public LobbyScreens {
public:
    void OnShowAds(bool show) override { WndNewMain::Instance().OnShowAds(show); }

    // Builds the pager, its pages and the popups. Without the scroll panel, a root view above it
    // or the pager's layout it returns before any of the views is built. The item list is emptied
    // on each call but the views are built anew, so call it once for a root view.
    void InitPager(engine::GameObject* scrollPanel) override {
        if (!scrollPanel) return;
        WndNewMono* root = RootViewAbove(*scrollPanel);
        if (!root) return;
        ScrollPanel* pager = scrollPanel->GetComponent<ScrollPanel>();
        if (!pager) pager = &scrollPanel->AddComponent<ScrollPanel>();
        const auto* layout =
            engine::World::Current().Get<engine::Resources>().Load<engine::Layout>(kPagerLayout);
        if (!layout) return;
        // The pager is passed along as the one that receives the layout's named nodes. This has to
        // come before `Init`, which reads the tab template, the grid and the scroll rect found
        // there.
        layout->Instantiate(&scrollPanel->Transform(), pager);
        // Loaded before `Init`, which hands this sprite to each tab as the padlock.
        pager->imgLock = CommonFunction::loadSprite("UI/Icon_Lock");
        pager->ItemData.clear();
        for (const PageRow& row : kPages) {
            // Pages are built under the root view first; the pager's `Init` moves them into its
            // grid afterwards.
            BaseMono* view = row.build(row.layout, root->Transform(), row.viewField, *root);
            // A page that could not be built gets no item, so the tabs close up around it: with
            // one of six gone the pager counts five and divides its width accordingly.
            if (!view) continue;
            ScrollPanelItem item;
            item.order = row.order;
            item.TitleId = row.titleId;
            item.IconSelected = CommonFunction::loadSprite(row.icon);
            item.WndMono = engine::Ref<BaseMono>(view);
            item.ParamKey = std::string(row.key);
            pager->ItemData.push_back(std::move(item));
        }
        // The popups draw above the pager, in this order.
        BuildPopup<WndNewSettingMono>("UI/Layouts/Lobby/WndNewSetting", "wndNewSettingMono", *root);
        BuildPopup<WndReturnGameMono>("UI/Layouts/Lobby/WndReturnGame", "wndReturnGameMono", *root);
        BuildPopup<WndSelectLevelMono>("UI/Layouts/Lobby/WndSelectLevel", "WndSelectLevelMono", *root);
        BuildPopup<WndAbilityMono>("UI/Layouts/Lobby/WndAbility", "wndAbilityMono", *root);
        BuildPopup<WndNewEquipCombineMono>("UI/Layouts/Lobby/WndNewEquipCombine", "wndNewEquipCombineMono",
                                           *root);
        BuildPopup<WndCombineResultMono>("UI/Layouts/Lobby/WndCombineResult", "wndCombineResultMono", *root);
        BuildPopup<WndEquipResolveMono>("UI/Layouts/Lobby/WndEquipResolve", "wndEquipResolveMono", *root);
        BuildPopup<WndTrainResultMono>("UI/Layouts/Lobby/WndTrainResult", "wndTrainResultMono", *root);
        BuildStorePopups(*root);
        BuildPassPopups(*root);
        BuildVipPopups(*root);
        BuildTaskPopups(*root);
        BuildIdlePopups(*root);
        BuildChestPopups(*root);
        // The passive popups open above the chapter selection and the codex.
        BuildPopup<WndPassiveDetailMono>("UI/Layouts/WndPassiveDetail", "wndPassiveDetailMono", *root);
        BuildPopup<WndAbilityDetailMono>("UI/Layouts/WndAbilityDetail", "wndAbilityDetailMono", *root);
        BuildTutorialPopups(*root);
        // The shared popups, above every window that opens them; the toast on top.
        BuildPopup<WndCommonInfoMono>("UI/Layouts/WndCommonInfo", "wndCommonInfoMono", *root);
        BuildPopup<WndRewardInfoMono>("UI/Layouts/WndRewardInfo", "wndRewardInfoMono", *root);
        BuildPopup<WndNewConfirmationMono>("UI/Layouts/WndNewConfirmation", "wndNewConfirmationMono", *root);
        BuildPopup<WndNewConfirmation3Mono>("UI/Layouts/WndNewConfirmation3", "wndNewConfirmationMono3",
                                            *root);
        BuildPopup<WneNewHintMono>("UI/Layouts/WndNewHint", "wndNewHintMono", *root);
        // The room-wait view, kept across scenes and never opened.
        BuildWaitView(*root);
        // Comes after the page loop because it sorts the items and makes the tabs from them; an
        // item added later would get no tab.
        pager->Init();
    }

    // Opens the pages through the pager, so `InitPager` must have run before; on a panel without
    // the pager component nothing happens.
    void ShowPager(engine::GameObject* scrollPanel) override {
        ScrollPanel* pager = scrollPanel ? scrollPanel->GetComponent<ScrollPanel>() : nullptr;
        if (pager) pager->SetActive();
    }

    void CheckStep() override { WndToutorial::CheckStep(); }

    // The older common layer is unbound: its sweep reaches the main page only.
    void OnData(int type, int state, int64_t time) override {
        // The whole numbers become flags: a `type` of 1 or 2 has the same effect, and 0 alone
        // means false.
        WndNewCommon::Instance().OnData(type != 0, state != 0, time);
    }
    void OnShowModel(int type) override { WndNewCommon::Instance().OnShowModel(type != 0); }
};

/// The profile layer's requests for lobby windows, answered by the windows' own groups.
class LobbyWindowsService final : public engine::Service, public LobbyWindows {
public:
    // These calls go straight to functions declared in `lobby_sections.h`, so the profile layer
    // does not depend on the window classes.
    void OpenVipUpgrade(int level) override { ShowVipUpgrade(level); }
    void RefreshEpicChestVipHint() override { RefreshShopEpicChestVipHint(); }
    void OpenAddEnergy() override { ShowAddEnergy(); }
    void OpenChest(int chestType, int cost, int count, bool banAgain) override {
        ShowChest(chestType, cost, count, banAgain);
    }
    void OpenChest_Custom(int chestType, int count, int chestLevel) override {
        ShowChestCustom(chestType, count, chestLevel);
    }
};

/// The main page's places for the currency and item flights.
class MainPageFlyPlaces final : public engine::Service, public LobbyFlyPlaces {
public:
    // Tells whether the main page's view can be reached now. The answer can change between calls,
    // so the places below are looked up afresh each time instead of being kept.
    bool IsBound() override { return View() != nullptr; }
    engine::Transform* objParentFly() override { return Place(&WndNewMainMono::objParentFly); }
    engine::Transform* txtGold() override { return Label(&WndNewMainMono::txtGold); }
    engine::Transform* txtDiamond() override { return Label(&WndNewMainMono::txtDiamond); }
    engine::Transform* txtEnergy() override { return Label(&WndNewMainMono::txtEnergy); }
    engine::Transform* GetBtnTransform(std::string_view key) override {
        // The tabs belong to the pager, not to the main page, so this can answer even when the
        // main page has no view. Null when there is no pager or no tab has the key.
        ScrollPanel* pager = ScrollPanel::instance();
        return pager ? pager->GetBtnTransform(key) : nullptr;
    }

private:
    // The window is checked before its view, so callers get null while the main page is not bound
    // as well as when its view is gone.
    static WndNewMainMono* View() {
        WndNewMain& main = WndNewMain::Instance();
        return main.wnd ? main.mono.TryGet() : nullptr;
    }
    // Takes a pointer to the view's field, so that one function does the null checks for any
    // object field. A missing view and an empty field both give null.
    static engine::Transform* Place(engine::Ref<engine::GameObject> WndNewMainMono::*field) {
        WndNewMainMono* view = View();
        engine::GameObject* object = view ? (view->*field).TryGet() : nullptr;
        return object ? &object->Transform() : nullptr;
    }
    // The same lookup for text fields; it returns the label's transform, since a flight needs a
    // position and not the text.
    static engine::Transform* Label(engine::Ref<engine::Label> WndNewMainMono::*field) {
        WndNewMainMono* view = View();
        engine::Label* label = view ? (view->*field).TryGet() : nullptr;
        return label ? &label->Transform() : nullptr;
    }
};

}  // namespace

void BindLobbyWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    // The names are the keys for later lookups. The pager, for one, recognises its challenge page
    // by asking for "WndChallenge", so a changed key here has to be changed there too.
    ui.SetBinding("WndNewMain", WndBinding::Of<WndNewMain>());
    ui.SetBinding("WndNewSetting", WndBinding::Of<WndNewSetting>());
    ui.SetBinding("WndReturnGame", WndBinding::Of<WndReturnGame>());
    ui.SetBinding("WndSelectLevel", WndBinding::Of<WndSelectLevel>());
    ui.SetBinding("WndPassiveDetail", WndBinding::Of<WndPassiveDetail>());
    ui.SetBinding("WndAbilityDetail", WndBinding::Of<WndAbilityDetail>());
    ui.SetBinding("WndChallenge", WndBinding::Of<WndChallenge>());
    ui.SetBinding("WndAbility", WndBinding::Of<WndAbility>());
    BindGearWindows();
    BindStoreWindows();
    BindPassWindows();
    BindVipWindows();
    BindTaskWindows();
    BindIdleWindows();
    BindChestWindows();
    BindTutorialWindows();
    BindWaitWindow();
    ConnectHandGuideStep();
    engine::World& world = engine::World::Current();
    // Each link receives the service of the current world, which is why the world has to be
    // prepared before this function runs.
    LobbyScreensLink::Current().screens.Connect(world.Get<LobbyScreensService>());
    CurrencyLinks::Current().mainPage.Connect(world.Get<MainPageFlyPlaces>());
    ProfileLinks::Current().windows.Connect(world.Get<LobbyWindowsService>());
}

void RegisterLobbyComponents() {
    using engine::RegisterComponent;
    // The strings are the names that scenes and layouts refer to. Renaming a class leaves them
    // valid, but changing a string breaks the layouts that use it.
    RegisterComponent<ScrollPanel>("ScrollPanel");
    RegisterComponent<ScrollButton>("ScrollButton");
    RegisterComponent<ScrollListener>("ScrollListener");
    RegisterComponent<ScrollRepeater>("ScrollRepeater");
    RegisterComponent<ScrollPanelBgMask>("ScrollPanelBgMask");
    RegisterComponent<ScrollRectMe>("ScrollRectMe");
    RegisterComponent<WndNewMainMono>("WndNewMainMono");
    RegisterComponent<CombineGuideLogic>("CombineGuideLogic");
    RegisterComponent<WndNewSettingMono>("WndNewSettingMono");
    RegisterComponent<WndReturnGameMono>("WndReturnGameMono");
    RegisterComponent<WndSelectLevelMono>("WndSelectLevelMono");
    RegisterComponent<WndChallengeMono>("WndChallengeMono");
    RegisterComponent<WndAbilityMono>("WndAbilityMono");
    RegisterWaitComponents();
    RegisterGearComponents();
    RegisterStoreComponents();
    RegisterPassComponents();
    RegisterVipComponents();
    RegisterTaskComponents();
    RegisterIdleComponents();
    RegisterChestComponents();
    RegisterTutorialComponents();
}

}  // namespace game

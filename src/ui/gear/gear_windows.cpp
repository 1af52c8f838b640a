/*
 * Fills two separate name tables for the gear windows. `BindGearWindows` gives the UI manager a
 * window class for a window name, and `RegisterGearComponents` gives the engine a component class
 * for a component name. Neither function calls the other or opens a window. A window usually needs
 * a row in both: `WndBag` is bound in the first and its view class `WndBagMono` is registered in
 * the second.
 */
#include "ui/gear/gear_windows.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/gear/bag/wnd_bag.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/dormant/equip/wnd_new_equip.h"
#include "ui/gear/dormant/equip/wnd_new_equip_info.h"
#include "ui/gear/merge/wnd_combine_result.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/gear/train/wnd_train_result.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

// The keys are plain strings, so the compiler can't tell when a key and the class beside it drift
// apart. A new window needs its row here under the exact name by which it is asked for.
void BindGearWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndRelicPanel", WndBinding::Of<WndRelicPanel>());
    ui.SetBinding("WndBag", WndBinding::Of<WndBag>());
    ui.SetBinding("WndEquipResolve", WndBinding::Of<WndEquipResolve>());
    ui.SetBinding("WndNewEquipCombine", WndBinding::Of<WndNewEquipCombine>());
    ui.SetBinding("WndCombineResult", WndBinding::Of<WndCombineResult>());
    ui.SetBinding("WndTrain", WndBinding::Of<WndTrain>());
    ui.SetBinding("WndTrainResult", WndBinding::Of<WndTrainResult>());
    // The lobby has no view for the equipment page (the hero panel is the gear page), so these
    // two stay without one, as the manager's list binds them.
    ui.SetBinding("WndNewEquip", WndBinding::Of<WndNewEquip>());
    ui.SetBinding("WndNewEquipInfo", WndBinding::Of<WndNewEquipInfo>());
}

// Content refers to components by these strings, so renaming a class must leave its string as it
// is, or the content must change with it. The older feed slots and the animated piece have no row
// here.
void RegisterGearComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndRelicPanelMono>("WndRelicPanelMono");
    RegisterComponent<WndNewEquipItemMono>("WndNewEquipItemMono");
    // The equipment page's two view classes are registered like the others, although the lobby has
    // no view for that page.
    RegisterComponent<WndNewEquipMono>("WndNewEquipMono");
    RegisterComponent<WndNewEquipInfoMono>("WndNewEquipInfoMono");
    RegisterComponent<WndItemBagMono>("WndItemBagMono");
    // The feed cell, the upgrade panels and the choosers below are parts placed inside windows, so
    // they have no row in the binding table.
    RegisterComponent<WndAllUpgradeItem>("WndAllUpgradeItem");
    RegisterComponent<WndEquipUpgrade>("WndEquipUpgrade");
    RegisterComponent<WndRelicUpgrade>("WndRelicUpgrade");
    RegisterComponent<WndRelicUpgradeResult>("WndRelicUpgradeResult");
    RegisterComponent<WndEquipChosenList>("WndEquipChosenList");
    // A chooser and its rows are separate components, so both names are needed.
    RegisterComponent<WndEquipChosenListItem>("WndEquipChosenListItem");
    RegisterComponent<WndRelicChosenList>("WndRelicChosenList");
    RegisterComponent<WndRelicChosenListItem>("WndRelicChosenListItem");
    RegisterComponent<WndAllChosenList_Upgrade>("WndAllChosenList_Upgrade");
    RegisterComponent<WndAllChosenListItem>("WndAllChosenListItem");
    RegisterComponent<WndEquipChosenList_Upgrade>("WndEquipChosenList_Upgrade");
    RegisterComponent<WndRelicChosenList_Upgrade>("WndRelicChosenList_Upgrade");
    // From here on these are the view classes of windows bound above; the window classes
    // themselves are not components.
    RegisterComponent<WndBagMono>("WndBagMono");
    RegisterComponent<WndEquipResolveMono>("WndEquipResolveMono");
    RegisterComponent<WndNewEquipCombineMono>("WndNewEquipCombineMono");
    RegisterComponent<WndCombineResultMono>("WndCombineResultMono");
    RegisterComponent<WndTrainMono>("WndTrainMono");
    RegisterComponent<WndTrainResultMono>("WndTrainResultMono");
}

}  // namespace game

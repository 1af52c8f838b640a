/*
 * Fills the relic rows and carries out their button: a row set by SetData wears its relic, one set
 * by SetDataWithUpgrade puts it into a feed slot. Both setters store the relic in the row, and the
 * click handlers read it from there, so a tap acts on the row's latest content. Wearing writes the
 * worn map to the save, broadcasts, then closes the open windows. On opening, the chooser takes
 * its candidates from the panel's relic list and fills rows from them by index as the grid asks.
 */
#include "ui/gear/choosers/wnd_relic_chosen_list.h"

#include <string>

#include "config/gear/ref_relic_group_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/choosers/chooser_rules.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {
namespace {

using CommonFunction::SetText;
using VoidDelegate = EventTriggerListener::VoidDelegate;

constexpr int kEquipButtonText = 1007;
constexpr int kFeedButtonText = 1029;

/// Wears `relic` in its kind's slot, replacing the relic worn there, in one save.
void WearRelic(const RelicInfo& relic) {
    const TextPref& pref = GameDataManager::PlayerRelicData;
    JsonPtr worn = ReadSavedJson(pref.key, pref.fallback);
    // A save that is absent or holds something other than an object is replaced by an empty map,
    // so the first relic can still be written.
    if (!worn || !worn->IsObject()) worn = JsonValue::Object();
    // The key is the kind's number as text and the value is the unique id, which tells two copies
    // of the same relic apart.
    worn->Add(std::to_string(static_cast<int>(relic.Data->Type)), JsonHeld(std::string_view(relic.UniID)));
    pref.Set(JsonUtilityPlus::ToString(worn));
}

}  // namespace

void WndRelicChosenListItem::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "groupNameBtn", groupNameBtn) || Keep(name, object, "groupNameTxt", groupNameTxt))
        return;
    ChooserRow::BindNode(name, object);
}

void WndRelicChosenListItem::ShowRelic(const RelicInfo& relic) {
    ShowItem(relic, false);
    SetText(mainPropertyDes, relic.GetMainPropertyDes());
    SetText(partPropertyDes, relic.GetPartPropertyDes());
}

void WndRelicChosenListItem::SetData(const RelicPtr& relic) {
    relicInfo = relic;
    // relicInfo is already null here, so a tap on a row that still shows its former relic ends at
    // the check in UseRelic.
    if (!relic) return;
    ShowButton(CommonFunction::HasRelicEquiped(relic->UniID), kEquipButtonText,
               VoidDelegate::Bind<&WndRelicChosenListItem::UseRelic>(*this));
    const RelicGroupData* group = RefRelicGroupList::Instance().Get(relic->GroupId);
    CommonFunction::SetObjActive(groupNameBtn, group != nullptr);
    if (group) SetText(groupNameTxt, group->Name_Local());
    ShowRelic(*relic);
}

void WndRelicChosenListItem::SetDataWithUpgrade(const RelicPtr& relic, int index) {
    relicInfo = relic;
    // Kept unchecked; PutInFeedSlot tests it at the tap, against the slots that the upgrade panel
    // has by then.
    feedIndex_ = index;
    if (!relic) return;
    ShowButton(false, kFeedButtonText, VoidDelegate::Bind<&WndRelicChosenListItem::PutInFeedSlot>(*this));
    ShowRelic(*relic);
}

void WndRelicChosenListItem::UseRelic(engine::GameObject* /*go*/) {
    // "RefreshRelicWhenAdded" rebuilds the panel's relic list and may refill this row.
    const RelicPtr relic = relicInfo;
    if (!relic || !relic->Data) return;
    WearRelic(*relic);
    // The save is written before this, so a listener that reads it finds the new relic.
    Messenger::Broadcast(MessengerEvent::RefreshRelicWhenUpdate);
    WndRelicPanel& panel = WndRelicPanel::Instance();
    if (WndRelicUpgrade* upgrade = panel.RelicUpgrade(); upgrade && upgrade->IsShown())
        upgrade->OnClose(nullptr);
    if (WndRelicChosenList* chooser = panel.RelicChosenList()) chooser->OnClose(nullptr);
}

void WndRelicChosenListItem::PutInFeedSlot(engine::GameObject* /*go*/) {
    const RelicPtr relic = relicInfo;
    const int index = feedIndex_;
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndRelicUpgrade* upgrade = panel.RelicUpgrade();
    // With four feed slots, indexes 0 to 3 pass; -1 or 4 ends the tap with nothing changed and the
    // chooser still open.
    if (!relic || !upgrade || index < 0 || index >= static_cast<int>(upgrade->upgradeItems.size())) return;
    WndAllUpgradeItem* slot = upgrade->upgradeItems[index].TryGet();
    if (!slot) return;
    slot->SetData(relic);
    if (WndAllChosenList_Upgrade* combined = panel.AllChosenList_Upgrade()) combined->OnClose(nullptr);
    // Comes after SetData, so the slider is worked out with the new relic in its slot.
    upgrade->RefreshSlider();
}

void WndRelicChosenList::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "titleText", titleText)) return;
    ChooserList::BindNode(name, object);
}

void WndRelicChosenList::OnOpen(RelicType type) {
    Show(VoidDelegate::Bind<&WndRelicChosenList::OnClose>(*this));
    SetText(titleText.TryGet(), kTitleText);
    SetNoneText(kEmptyText);
    WndRelicPanel& panel = WndRelicPanel::Instance();
    // The relic in the upgrade panel is left out only while that panel shows it: one viewed
    // there earlier (from the bag, say) may still be put on.
    const WndRelicUpgrade* upgrade = panel.RelicUpgrade();
    const std::string held =
        upgrade && upgrade->IsShown() && upgrade->relicInfo ? upgrade->relicInfo->UniID : std::string();
    chosenList = chooser_rules::SlotRelics(panel.relicInfos, type, held);
    // Emptied before Build, whose callback appends the rows it fills; otherwise rows of the
    // previous opening would stay in the list.
    itemList.clear();
    Build<WndRelicChosenListItem>(static_cast<int>(chosenList.size()),
                                  [this](WndRelicChosenListItem& row, int index) {
                                      // The callback reads the member list and not a copy, so an
                                      // index past its present end leaves the row unfilled.
                                      if (index >= static_cast<int>(chosenList.size())) return;
                                      row.SetData(chosenList[index]);
                                      itemList.emplace_back(&row);
                                  });
}

void WndRelicChosenList::OnClose(engine::GameObject* /*go*/) { Hide(); }

}  // namespace game

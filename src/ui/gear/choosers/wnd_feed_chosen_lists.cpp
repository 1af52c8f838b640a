/*
 * Drives the feed choosers, which offer items for the feed slots of an upgrade panel. Opening one
 * first asks the panel whether it can upgrade, then gathers the ids that may not be fed, has
 * `chooser_rules` filter and sort the hero panel's lists, and builds rows that remember the feed
 * slot. A press puts the row's item in that slot and has the panel refresh its slider. The
 * exclusions are gathered anew at each opening, so they follow the save and the slots as they are
 * then.
 */
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"

#include <string>

#include "foundation/json/json_utility_plus.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/choosers/chooser_rules.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {
namespace {

using chooser_rules::FeedExclusions;
using chooser_rules::IdSet;
using VoidDelegate = EventTriggerListener::VoidDelegate;

constexpr int kFeedButtonText = 1029;
/// "Nothing to feed".
constexpr int kNothingToFeedText = 20400;

/// The relics that the hero wears.
IdSet WornRelics() {
    const TextPref& pref = GameDataManager::PlayerRelicData;
    IdSet worn;
    const JsonPtr map = ReadSavedJson(pref.key, pref.fallback);
    // Without a saved JSON object the set stays empty, and then no relic is left out as worn.
    if (!map || !map->IsObject()) return worn;
    // The object's values are the relic ids; its keys serve only to reach them, since the rules
    // compare nothing but ids.
    for (const std::string& type : map->GetKeys())
        if (const JsonPtr id = map->Get(type)) worn.insert(id->ToString());
    return worn;
}

/// The items that a panel's feed slots hold.
IdSet Slotted(const std::vector<engine::Ref<WndAllUpgradeItem>>& slots) {
    IdSet ids;
    // Unbound slots and slots without an item add nothing: three slots holding A, nothing and B
    // give the set of A and B.
    for (const engine::Ref<WndAllUpgradeItem>& slot : slots)
        if (const WndAllUpgradeItem* item = slot.TryGet(); item && item->baseInfo)
            ids.insert(item->baseInfo->UniID);
    return ids;
}

FeedExclusions ForEquipPanel(const WndEquipUpgrade& panel) {
    FeedExclusions out;
    out.heldEquip = panel.equipInfo ? panel.equipInfo->UniID : std::string();
    // Needed for an equipment piece too, because the combined chooser offers relics to it.
    // `FeedEquips` simply does not look at this set.
    out.wornRelics = WornRelics();
    out.slotted = Slotted(panel.upgradeItems);
    return out;
}

FeedExclusions ForRelicPanel(const WndRelicUpgrade& panel) {
    FeedExclusions out;
    out.heldRelic = panel.relicInfo ? panel.relicInfo->UniID : std::string();
    out.wornRelics = WornRelics();
    // The slots can hold both kinds of item, so this one set covers equipment and relics alike;
    // `FeedItems` tests each item against it.
    out.slotted = Slotted(panel.upgradeItems);
    return out;
}

/// Slot `index` of a panel's feed, or null.
WndAllUpgradeItem* SlotAt(const std::vector<engine::Ref<WndAllUpgradeItem>>& slots, int index) {
    // The bounds are tested before indexing, and the cast keeps the comparison signed. An index in
    // range can still give null when the slot's reference is unbound, so callers check the result.
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[index].TryGet();
}

}  // namespace

void WndAllChosenListItem::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "improveLvl", improveLvl)) return;
    ChooserRow::BindNode(name, object);
}

void WndAllChosenListItem::SetData(const ItemPtr& item, int index) {
    itemInfo = item;
    feedIndex_ = index;
    if (!item) return;
    // The worn mark stays off because the lists behind these rows hold unworn equipment and drop
    // the relics that the hero wears.
    ShowButton(false, kFeedButtonText, VoidDelegate::Bind<&WndAllChosenListItem::PutInFeedSlot>(*this));
    // A relic is named with its quality on the equipment scale, like its frame.
    ShowItem(*item, true);
    // Left blank for both kinds of item, unlike the equipment row, which writes a plus sign and
    // the improve level here.
    CommonFunction::SetText(improveLvl, std::string());
    if (const RelicPtr relic = AsRelic(item)) {
        CommonFunction::SetText(mainPropertyDes, relic->GetMainPropertyDes());
        CommonFunction::SetText(partPropertyDes, relic->GetPartPropertyDes());
    } else if (const EquipPtr equip = AsEquip(item)) {
        CommonFunction::SetText(mainPropertyDes, equip->Data ? equip->Data->Desc_Local() : std::string());
        CommonFunction::SetText(partPropertyDes, equip->GetAttrStr());
    }
}

void WndAllChosenListItem::PutInFeedSlot(engine::GameObject* /*go*/) {
    // Item and index are copied first, so nothing that the panels do to this row during the press
    // can change what is fed or where.
    const ItemPtr item = itemInfo;
    const int index = feedIndex_;
    WndRelicPanel& panel = WndRelicPanel::Instance();
    if (item) {
        WndEquipUpgrade* equipPanel = panel.EquipUpgrade();
        WndRelicUpgrade* relicPanel = panel.RelicUpgrade();
        // The equipment panel is asked first and the relic panel only when that one is not shown,
        // so one press fills at most one slot.
        if (equipPanel && equipPanel->IsShown()) {
            if (WndAllUpgradeItem* slot = SlotAt(equipPanel->upgradeItems, index)) {
                slot->SetData(item);
                equipPanel->RefreshSlider(true);
            }
        } else if (relicPanel && relicPanel->IsShown()) {
            if (WndAllUpgradeItem* slot = SlotAt(relicPanel->upgradeItems, index)) {
                slot->SetData(item);
                relicPanel->RefreshSlider();
            }
        }
    }
    // Reached on every path, even with no item, no shown panel or a bad index, so a press in the
    // combined chooser closes it.
    if (WndAllChosenList_Upgrade* chooser = panel.AllChosenList_Upgrade()) chooser->OnClose(nullptr);
}

void WndAllChosenList_Upgrade::OnOpenEquip(int index) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndEquipUpgrade* upgrade = panel.EquipUpgrade();
    // Refuses before anything is stored or shown, so a failed opening leaves the previous slot
    // index and list as they were.
    if (!upgrade || !upgrade->CanUpgrade()) return;
    upgradeIndex = index;
    Show(VoidDelegate::Bind<&WndAllChosenList_Upgrade::OnClose>(*this));
    chosenList = chooser_rules::FeedItems(panel.equipInfos, panel.relicInfos, ForEquipPanel(*upgrade));
    BuildList();
}

void WndAllChosenList_Upgrade::OnOpenRelic(int index) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndRelicUpgrade* upgrade = panel.RelicUpgrade();
    if (!upgrade || !upgrade->CanUpgrade()) return;
    upgradeIndex = index;
    Show(VoidDelegate::Bind<&WndAllChosenList_Upgrade::OnClose>(*this));
    // Takes the same two lists as the equipment case; the exclusions make the difference, naming
    // the relic under upgrade in place of an equipment piece.
    chosenList = chooser_rules::FeedItems(panel.equipInfos, panel.relicInfos, ForRelicPanel(*upgrade));
    BuildList();
}

void WndAllChosenList_Upgrade::BuildList() {
    SetNoneText(kNothingToFeedText);
    // Copied into the fill, so rows that scroll into view later still feed the slot this build was
    // made for, whatever `upgradeIndex` holds by then.
    const int slot = upgradeIndex;
    Build<WndAllChosenListItem>(static_cast<int>(chosenList.size()),
                                [this, slot](WndAllChosenListItem& row, int i) {
                                    // The list, unlike the slot, is read through `this` at the
                                    // time of the fill, so the index is checked against its
                                    // current size; a row past the end is left unfilled.
                                    if (i < static_cast<int>(chosenList.size()))
                                        row.SetData(chosenList[i], slot);
                                });
}

void WndAllChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) { Hide(); }

void WndEquipChosenList_Upgrade::OnOpen(int index) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndEquipUpgrade* upgrade = panel.EquipUpgrade();
    if (!upgrade || !upgrade->CanUpgrade()) return;
    upgradeIndex = index;
    Show(VoidDelegate::Bind<&WndEquipChosenList_Upgrade::OnClose>(*this));
    SetNoneText(kNothingToFeedText);
    chosenList = chooser_rules::FeedEquips(panel.equipInfos, ForEquipPanel(*upgrade));
    const int slot = upgradeIndex;
    Build<WndEquipChosenListItem>(static_cast<int>(chosenList.size()),
                                  [this, slot](WndEquipChosenListItem& row, int i) {
                                      // `SetDataWithUpgrade` is what turns the shared row into a
                                      // feed row: it binds the press that fills a slot, where
                                      // `SetData` would bind the one that wears the piece.
                                      if (i < static_cast<int>(chosenList.size()))
                                          row.SetDataWithUpgrade(chosenList[i], slot);
                                  });
}

void WndEquipChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) { Hide(); }

void WndRelicChosenList_Upgrade::OnOpen(int index) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndRelicUpgrade* upgrade = panel.RelicUpgrade();
    if (!upgrade || !upgrade->CanUpgrade()) return;
    upgradeIndex = index;
    Show(VoidDelegate::Bind<&WndRelicChosenList_Upgrade::OnClose>(*this));
    SetNoneText(kNothingToFeedText);
    // No relic kind is passed, so relics of every kind can be offered as feed, whereas
    // `SlotRelics` keeps to a single kind.
    chosenList = chooser_rules::FeedRelics(panel.relicInfos, ForRelicPanel(*upgrade));
    const int slot = upgradeIndex;
    Build<WndRelicChosenListItem>(static_cast<int>(chosenList.size()),
                                  [this, slot](WndRelicChosenListItem& row, int i) {
                                      // The same guard as in the other feed choosers: with 4
                                      // relics listed, rows 0 to 3 are filled and a request for 4
                                      // is ignored.
                                      if (i < static_cast<int>(chosenList.size()))
                                          row.SetDataWithUpgrade(chosenList[i], slot);
                                  });
}

void WndRelicChosenList_Upgrade::OnClose(engine::GameObject* /*go*/) { Hide(); }

}  // namespace game

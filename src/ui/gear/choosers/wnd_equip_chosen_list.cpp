/*
 * Runs the equipment chooser: opening it sets the mode and the target slot, asks `chooser_rules`
 * for the list and builds rows over it. A row does not hold the target slot; on a press it reads
 * the slot from the chooser that the hero panel returns, then wears the piece, announces the
 * change and closes the chooser. The same row class also serves feeding, where its button writes
 * to the upgrade panel instead.
 */
#include "ui/gear/choosers/wnd_equip_chosen_list.h"

#include "foundation/core/debug_game.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_inventory.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/choosers/chooser_rules.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {
namespace {

using CommonFunction::SetText;
using VoidDelegate = EventTriggerListener::VoidDelegate;

constexpr int kEquipButtonText = 1007;
constexpr int kImproveButtonText = 2259;
constexpr int kFeedButtonText = 1029;
/// The extra slot's unlock has run out.
constexpr int kSlotExpiredText = 2271;

constexpr int kEquipMode = 0;
constexpr int kImproveMode = 1;

}  // namespace

void WndEquipChosenListItem::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "improveLvl", improveLvl)) return;
    ChooserRow::BindNode(name, object);
}

// The `game::` is required, because inside this class `EquipInfo` names the member, which hides
// the type.
void WndEquipChosenListItem::ShowEquip(const game::EquipInfo& equip) {
    ShowItem(equip, true);
    SetText(improveLvl, "+" + std::to_string(equip.ImproveLvl));
    SetText(mainPropertyDes, equip.Data ? equip.Data->Desc_Local() : std::string());
    // Reads the stored piece rather than the parameter, so `EquipInfo` has to be set before this
    // runs; both callers do that.
    SetText(partPropertyDes, EquipInfo ? EquipInfo->GetAttrStr() : std::string());
}

void WndEquipChosenListItem::SetData(const EquipPtr& equip, int chooseType) {
    EquipInfo = equip;
    ChosenType = chooseType;
    // A null piece returns with the pointer already cleared, so a button bound by an earlier fill
    // finds nothing to wear.
    if (!equip) return;
    // The list holds unworn pieces, so the worn mark shows only for a piece worn meanwhile.
    ShowButton(CommonFunction::HasEquiped(equip->UniID),
               chooseType == kEquipMode ? kEquipButtonText : kImproveButtonText,
               VoidDelegate::Bind<&WndEquipChosenListItem::UseRelic>(*this));
    ShowEquip(*equip);
}

void WndEquipChosenListItem::SetDataWithUpgrade(const EquipPtr& equip, int index) {
    EquipInfo = equip;
    feedIndex_ = index;
    if (!equip) return;
    ShowButton(false, kFeedButtonText, VoidDelegate::Bind<&WndEquipChosenListItem::PutInFeedSlot>(*this));
    ShowEquip(*equip);
}

void WndEquipChosenListItem::UseRelic(engine::GameObject* /*go*/) {
    // `SetData` binds this press in improve mode too; this check is what makes the button inert
    // there.
    if (ChosenType != kEquipMode) return;
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndEquipChosenList* chooser = panel.EquipChosenList();
    // The events below rebuild the panel's lists and may refill this very row: keep what the
    // press needs first.
    const EquipPtr equip = EquipInfo;
    if (!equip || !chooser) return;
    const std::string slot = chooser->nowIndexName;
    const EquipType slotType = chooser->tarEquipType;
    // Without a target slot the press is only logged and the chooser stays open, whereas the
    // expired slot below closes it before showing a hint.
    if (slot.empty()) {
        DebugGame::LogError("武器部位ID没有赋值请检查！");
        return;
    }
    // Asked at the press and not at opening, so a slot that runs out while the chooser is open is
    // still caught.
    if (!CommonFunction::CanUseExtWeapon(slot)) {
        chooser->OnClose(nullptr);
        WndNewHint::Instance().Show(kSlotExpiredText);
        return;
    }
    // Wearing comes before the two broadcasts, so that listeners which read the worn gear find the
    // new piece.
    CommonFunction::UseEquip(slot, equip->UniID);
    Messenger::Broadcast(MessengerEvent::RefreshEquipWhenUpdate);
    Messenger::Broadcast(MessengerEvent::RefreshEquipedWhenUpdate);
    if (WndEquipUpgrade* upgrade = panel.EquipUpgrade(); upgrade && upgrade->IsShown()) {
        // The tutorial goes on in the upgrade panel with the piece just worn; its own slot stays.
        if (WndToutorial::GetNewEquip())
            upgrade->OnOpen(equip, slotType, std::string());
        else
            upgrade->OnClose(nullptr);
    }
    chooser->OnClose(nullptr);
}

void WndEquipChosenListItem::PutInFeedSlot(engine::GameObject* /*go*/) {
    const EquipPtr equip = EquipInfo;
    const int index = feedIndex_;
    WndEquipUpgrade* upgrade = WndRelicPanel::Instance().EquipUpgrade();
    // The index was stored when the row was filled, so it is checked against the panel's present
    // slots: with 5 slots, 0 to 4 pass, while -1 and 5 end the press.
    if (!equip || !upgrade || index < 0 || index >= static_cast<int>(upgrade->upgradeItems.size())) return;
    WndAllUpgradeItem* slot = upgrade->upgradeItems[index].TryGet();
    if (!slot) return;
    // The slot gets its piece first, so the slider refresh runs with the new piece in place.
    slot->SetData(equip);
    upgrade->RefreshSlider(true);
}

void WndEquipChosenList::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "TitleText", TitleText)) return;
    if (view_binding::Keep(name, object, "improveTips", improveTips)) return;
    ChooserList::BindNode(name, object);
}

void WndEquipChosenList::Open(const std::string& indexName) {
    SetText(TitleText.TryGet(), kTitleText);
    SetNoneText(kEmptyText);
    nowIndexName = indexName;
    if (engine::Label* tips = improveTips.TryGet()) {
        // Depends on `typeid_`, so both `OnOpen` overloads set the mode before they call `Open`;
        // otherwise the tips would follow the previous opening.
        tips->GameObject().SetActive(typeid_ == kImproveMode);
        SetText(tips, kImproveTipsText);
    }
    Show(VoidDelegate::Bind<&WndEquipChosenList::OnClose>(*this));
}

void WndEquipChosenList::OnOpen(EquipType equipType, const std::string& indexName) {
    typeid_ = kEquipMode;
    tarEquipType = equipType;
    Open(indexName);
    // Weapons and sub-weapons fit every weapon slot, so the slot's kind does not filter.
    chosenList = chooser_rules::SlotEquips(WndRelicPanel::Instance().equipInfos);
    BuildList();
}

// The argument's type picks the mode: a plain table id lands here, an `EquipType` in the overload
// above.
void WndEquipChosenList::OnOpen(int tarEquipID, const std::string& indexName) {
    typeid_ = kImproveMode;
    Open(indexName);
    const WndEquipUpgrade* upgrade = WndRelicPanel::Instance().EquipUpgrade();
    // The piece in the upgrade panel is left out by its unique id; it would otherwise be offered
    // as a copy of itself when its table id is the one asked for.
    const std::string held = upgrade && upgrade->equipInfo ? upgrade->equipInfo->UniID : std::string();
    chosenList = chooser_rules::ImproveCopies(WndRelicPanel::Instance().equipInfos, tarEquipID, held);
    BuildList();
}

void WndEquipChosenList::BuildList() {
    // Cleared before the build, because the fill appends to it as the grid asks for rows.
    itemList.clear();
    const int mode = typeid_;
    Build<WndEquipChosenListItem>(static_cast<int>(chosenList.size()),
                                  [this, mode](WndEquipChosenListItem& row, int index) {
                                      // The fill reads the list through `this`, and `OnOpen`
                                      // replaces that list before the grid learns the new count.
                                      // If 8 entries shrink to 3, a request for index 5 ends here
                                      // instead of reading past the end.
                                      if (index >= static_cast<int>(chosenList.size())) return;
                                      row.SetData(chosenList[index], mode);
                                      // A recycled row is appended again at each fill, so one row
                                      // can appear here more than once.
                                      itemList.emplace_back(&row);
                                  });
}

void WndEquipChosenList::OnClose(engine::GameObject* /*go*/) { Hide(); }

}  // namespace game

/*
 * Shows the owned pieces on two tabs, each a recycling grid that asks for its cells by index.
 * Choosing a tab rebuilds that tab's list, then gives the grid its new count and refreshes the
 * cells in view. The grid calls back into `EquipCell` or `RelicCell`, which take a cell made from
 * the hidden template and fill it from the list, so the list has to be replaced before the grid
 * hears of it. Update messages take the same path for the shown tab, and a tapped cell opens the
 * upgrade panel for the piece it holds.
 */
#include "ui/gear/bag/wnd_bag.h"

#include <string>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/bag/bag_rules.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

// --- The cell ---------------------------------------------------------------------------------

WndBagItem& WndBagItem::AttachTo(engine::GameObject& cell) {
    // A recycled cell passes through here again, so an existing component is reused. The parts are
    // found before the caller's `SetData` writes to them.
    WndBagItem& view = cell.GetOrAddComponent<WndBagItem>();
    view.FindParts();
    return view;
}

void WndBagItem::FindParts() {
    using passive_parts::Find;
    engine::Transform& root = Transform();
    Find(root, "quality_Img", quality_Img);
    Find(root, "icon_Img", icon_Img);
    Find(root, "type_Img", type_Img);
    Find(root, "improveRoot", improveRoot);
    Find(root, "equipedRoot", equipedRoot);
    Find(root, "equipedTxt", equipedTxt);
    Find(root, "txtNum", txtNum);
    Find(root, "txtDesc", txtDesc);
    Find(root, "txtImprove", txtImprove);
    // Bound on every attach, so that a copied cell answers for itself, not for its original.
    if (engine::UiImage* frame = quality_Img.TryGet()) {
        SetButtonClick(&frame->GameObject(), VoidDelegate::Bind<&WndBagItem::OnClick>(*this));
    }
}

// The flag is stored as well as shown, because `OpenDetail` passes it on to the upgrade panel. The
// label is written only when the mark is visible.
void WndBagItem::ShowWorn(bool worn) {
    hasEquiped = worn;
    SetObjActive(equipedRoot, worn);
    if (worn) SetText(equipedTxt.TryGet(), WndBag::kWornText);
}

// Clearing `relicInfo` matters on a reused cell: `OpenDetail` tests the relic first, so one left
// over would open instead of this equipment. For a null piece both pointers end up empty and a tap
// opens nothing.
void WndBagItem::SetData(const EquipPtr& equip) {
    equipInfo = equip;
    relicInfo = nullptr;
    if (!equip) return;
    SetText(txtDesc, LevelText(equip->Level));
    SetText(txtNum, std::string());
    SetObjActive(improveRoot, false);
    SetText(txtImprove, std::to_string(equip->ImproveLvl));
    ShowLook(LookOf(*equip), quality_Img.TryGet(), icon_Img.TryGet(), nullptr, type_Img.TryGet());
    ShowWorn(CommonFunction::HasEquiped(equip->UniID));
}

void WndBagItem::SetData(const RelicPtr& relic) {
    relicInfo = relic;
    equipInfo = nullptr;
    if (!relic) return;
    SetText(txtDesc, LevelText(relic->Level));
    SetText(txtNum, std::string());
    SetObjActive(improveRoot, false);
    ShowLook(LookOf(*relic), quality_Img.TryGet(), icon_Img.TryGet(), nullptr, type_Img.TryGet());
    // The worn state is looked up at the moment of filling, so a later change shows only once the
    // cell is filled again.
    ShowWorn(CommonFunction::HasRelicEquiped(relic->UniID));
}

void WndBagItem::OpenDetail() {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    // Held here: opening a panel may refill this cell.
    const RelicPtr relic = relicInfo;
    const EquipPtr equip = equipInfo;
    const bool worn = hasEquiped;
    // The two panels take the worn state in different forms. A worn relic opens with `true, true`,
    // an unworn one with `true, false`; worn equipment opens with `false` and unworn equipment
    // with `true`, as its argument is the negated flag.
    if (relic) {
        if (WndRelicUpgrade* upgrade = panel.RelicUpgrade()) upgrade->OnOpen(relic, true, worn);
    } else if (equip) {
        if (WndEquipUpgrade* upgrade = panel.EquipUpgrade()) upgrade->OnOpen(equip, !worn);
    }
}

void WndBagItem::OnClick(engine::GameObject* /*go*/) { OpenDetail(); }

// --- The window -------------------------------------------------------------------------------

void WndBagMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first `Keep` that returns true, so the remaining names are not tried
    // for that node.
    Keep(name, object, "title", title) || Keep(name, object, "closeBtn", closeBtn) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "combineBtn", combineBtn) ||
        Keep(name, object, "tagButton_Equip", tagButton_Equip) ||
        Keep(name, object, "tagButton_Equip_txt", tagButton_Equip_txt) ||
        Keep(name, object, "tagButton_Relic", tagButton_Relic) ||
        Keep(name, object, "tagButton_Relic_txt", tagButton_Relic_txt) ||
        Keep(name, object, "LoopListView_Equip", LoopListView_Equip) ||
        Keep(name, object, "LoopListView_Relic", LoopListView_Relic) ||
        Keep(name, object, "bagItem", bagItem) || Keep(name, object, "combineBtnTxt", combineBtnTxt) ||
        Keep(name, object, "txtEmpty", txtEmpty);
}

// The base runs first in both overloads, because `Bind` works on the view held in `mono`.
void WndBag::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndBag::OnInit(WndBagMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndBag::Bind() {
    // The lists point into no view; the grids keep their own cells.
    equipData.clear();
    relicData.clear();
    WndBagMono* view = mono.TryGet();
    if (!view) return;
    // The template serves only as the source for cells and must not show up as one itself.
    SetObjActive(view->bagItem, false);
    SetCloseClick(view->closeBtn.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndBag::OnClickClose>(*this));
    SetButtonClick(view->combineBtn.TryGet(), VoidDelegate::Bind<&WndBag::OnClickCombine>(*this));
    if (engine::UiImage* tag = view->tagButton_Equip.TryGet())
        SetButtonClick(&tag->GameObject(), VoidDelegate::Bind<&WndBag::OnClickEquipTag>(*this));
    if (engine::UiImage* tag = view->tagButton_Relic.TryGet())
        SetButtonClick(&tag->GameObject(), VoidDelegate::Bind<&WndBag::OnClickRelicTag>(*this));
    // The provider reads `equipData` when the grid asks for a cell, not when it is bound, so a
    // refresh can replace the list without binding again. It captures `this`, which has to stay
    // alive as long as the grid may call it.
    if (engine::RecyclingGrid* grid = view->LoopListView_Equip.TryGet())
        grid->SetCellProvider([this](int index) { return EquipCell(index); });
    if (engine::RecyclingGrid* grid = view->LoopListView_Relic.TryGet())
        grid->SetCellProvider([this](int index) { return RelicCell(index); });
}

void WndBag::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndBagMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->tagButton_Equip_txt.TryGet(), kEquipTabText);
    SetText(view->tagButton_Relic_txt.TryGet(), kRelicTabText);
    // This also rebuilds the tab's list, so each opening shows the current pieces on the tab that
    // was last chosen.
    SetTag(nowTag);
    SetText(view->title.TryGet(), kTitleText);
    SetText(view->combineBtnTxt.TryGet(), kCombineText);
}

void WndBag::OnClose() { BaseWndSingleton::OnClose(); }

// One handler serves both messages: whichever kind changed, it is the shown tab that is rebuilt.
// The hidden one catches up when it is chosen, since `SetTag` refreshes it then.
void WndBag::AddListener() {
    Messenger::AddListener(MessengerEvent::RefreshEquipWhenUpdate,
                           Callback<>::Bind<&WndBag::RefreshNow>(*this));
    Messenger::AddListener(MessengerEvent::RefreshRelicWhenUpdate,
                           Callback<>::Bind<&WndBag::RefreshNow>(*this));
}

// Mirrors `AddListener` pair by pair, with the same message, method and object; a listener added
// there needs its removal here.
void WndBag::RemoveListener() {
    Messenger::RemoveListener(MessengerEvent::RefreshEquipWhenUpdate,
                              Callback<>::Bind<&WndBag::RefreshNow>(*this));
    Messenger::RemoveListener(MessengerEvent::RefreshRelicWhenUpdate,
                              Callback<>::Bind<&WndBag::RefreshNow>(*this));
}

void WndBag::RefreshNow() {
    // Nothing is redrawn while the bag is closed, because `OnOpen` goes through `SetTag` anyway.
    if (isOpen) SetTag(nowTag);
}

void WndBag::SetTag(int index) {
    nowTag = index;
    if (index != 0 && index != 1) return;
    WndBagMono* view = mono.TryGet();
    if (!view) return;
    const bool relics = index == 1;
    // The grids are switched before the refresh below, so the one being filled is already active.
    // Index 1 shows the relic grid and hides the other; index 0 does the reverse.
    if (engine::RecyclingGrid* grid = view->LoopListView_Relic.TryGet()) grid->GameObject().SetActive(relics);
    if (engine::RecyclingGrid* grid = view->LoopListView_Equip.TryGet())
        grid->GameObject().SetActive(!relics);
    CommonFunction::SetColor(view->tagButton_Relic.TryGet(), relics ? kTagSelected : kTagOther);
    CommonFunction::SetColor(view->tagButton_Equip.TryGet(), relics ? kTagOther : kTagSelected);
    if (relics) {
        RefreshRelicTag();
    } else {
        RefreshEquipTag();
    }
}

void WndBag::RefreshEquipTag() {
    const TextPref& saved = GameDataManager::PlayerEquipData;
    // Read from the save each time, so removed pieces drop out and changed levels appear. The
    // pieces are new objects after every refresh; cells filled earlier hold the former ones until
    // they are refilled.
    equipData = bag_rules::BagEquipment(ReadSavedJson(saved.key, saved.fallback));
    WndBagMono* view = mono.TryGet();
    ShowEmpty(equipData.empty());
    if (engine::RecyclingGrid* grid = view ? view->LoopListView_Equip.TryGet() : nullptr) {
        // Both calls are needed: after a level-up the count may be 12 before and after, yet the
        // cells in view still have to be filled again.
        grid->SetCount(static_cast<int>(equipData.size()));
        grid->RefreshShown();
    }
}

void WndBag::RefreshRelicTag() {
    // Relics are copied from the list that the relic panel holds, whereas equipment is read from
    // the save. Sorting the copy leaves the panel's own order alone.
    relicData = bag_rules::BagRelics(WndRelicPanel::Instance().relicInfos);
    WndBagMono* view = mono.TryGet();
    ShowEmpty(relicData.empty());
    if (engine::RecyclingGrid* grid = view ? view->LoopListView_Relic.TryGet() : nullptr) {
        grid->SetCount(static_cast<int>(relicData.size()));
        grid->RefreshShown();
    }
}

void WndBag::ShowEmpty(bool empty) {
    WndBagMono* view = mono.TryGet();
    engine::Label* hint = view ? view->txtEmpty.TryGet() : nullptr;
    if (!hint) return;
    hint->GameObject().SetActive(empty);
    if (empty) SetText(hint, kEmptyText);
}

// Gives null when the grid, the view or the template is gone; the cell methods then skip the
// filling and hand the null back to the grid.
engine::GameObject* WndBag::TakeCell(engine::RecyclingGrid* grid) {
    WndBagMono* view = mono.TryGet();
    engine::GameObject* prototype = view ? view->bagItem.TryGet() : nullptr;
    return grid && prototype ? grid->Take(*prototype) : nullptr;
}

engine::GameObject* WndBag::EquipCell(int index) {
    // With 12 pieces, indices 0 to 11 get a cell and 12 gets null, so a request beyond the list
    // never reads past its end.
    if (index < 0 || index >= static_cast<int>(equipData.size())) return nullptr;
    WndBagMono* view = mono.TryGet();
    engine::GameObject* cell = TakeCell(view ? view->LoopListView_Equip.TryGet() : nullptr);
    if (cell) WndBagItem::AttachTo(*cell).SetData(equipData[index]);
    return cell;
}

engine::GameObject* WndBag::RelicCell(int index) {
    if (index < 0 || index >= static_cast<int>(relicData.size())) return nullptr;
    WndBagMono* view = mono.TryGet();
    engine::GameObject* cell = TakeCell(view ? view->LoopListView_Relic.TryGet() : nullptr);
    // Attaching comes before `SetData`, which needs the parts that `AttachTo` finds.
    if (cell) WndBagItem::AttachTo(*cell).SetData(relicData[index]);
    return cell;
}

void WndBag::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndBag::OnClickCombine(engine::GameObject* /*go*/) {
    // The bag is closed before the merge window opens.
    OnClose();
    WndNewEquipCombine::Instance().OnOpen();
}

void WndBag::OnClickEquipTag(engine::GameObject* /*go*/) { SetTag(0); }

void WndBag::OnClickRelicTag(engine::GameObject* /*go*/) { SetTag(1); }

}  // namespace game

/*
 * Runs the merge window around `slots`: a pick or a removal changes them, and the cells, price,
 * returned material and grid marks are redrawn to match. Bind sizes the slots from the view, so it
 * has to run before anything is selected. The merge button checks the slots and the result row,
 * hands the price to the payment call and continues in CombineOnClick as its callback. That method
 * works from copies, changes the inventory, opens the result popup, then empties the slots and
 * rebuilds the candidates.
 */
#include "ui/gear/merge/wnd_new_equip_combine.h"

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/log.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/merge/wnd_combine_result.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

const EquipData* EquipRow(int id) { return RefEquipList::Instance().Get(id); }
const RelicData* RelicRow(int id) { return RefRelicList::Instance().Get(id); }

}  // namespace

// The slot row is taken apart child by child, and the list is emptied first so that a repeated
// bind does not append to old entries. For the other names, the chain stops at the first Keep that
// returns true.
void WndNewEquipCombineMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (name == "combineItems") {
        combineItems.clear();
        engine::Transform& row = object.Transform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            combineItems.emplace_back(&WndNewEquipItemMono::AttachTo(row.Child(i).GameObject()));
        }
        return;
    }
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnCombine", btnCombine) ||
        Keep(name, object, "btnCombine_diamond_root", btnCombine_diamond_root) ||
        Keep(name, object, "txtCombine", txtCombine) ||
        Keep(name, object, "txtCombine_DiamondCost", txtCombine_DiamondCost) ||
        Keep(name, object, "txtDesc", txtDesc) || Keep(name, object, "goMaterial", goMaterial) ||
        Keep(name, object, "imgMaterial", imgMaterial) || Keep(name, object, "txtMaterial", txtMaterial) ||
        Keep(name, object, "LoopScrollView", LoopScrollView) || Keep(name, object, "wndItem", wndItem);
}

// Both are defined here because `combineItems` holds unique_ptrs to WndNewEquipItem, which the
// header only declares; destroying them needs the complete type included in this file.
WndNewEquipCombine::WndNewEquipCombine() = default;
WndNewEquipCombine::~WndNewEquipCombine() = default;

void WndNewEquipCombine::OnInit(WndNewEquipCombineMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewEquipCombine::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// Place i in `slots`, cell i in `combineItems` and slot child i of the view belong together, so
// they are rebuilt together. A view with three slot children gives CombineSlots(3) and three
// cells; without a view the slots get size 0 and nothing is wired.
void WndNewEquipCombine::Bind() {
    // The cells and candidates of an earlier binding belong to views that are gone.
    combineItems.clear();
    _equipDatas.clear();
    WndNewEquipCombineMono* view = mono.TryGet();
    slots = combine_rules::CombineSlots(view ? static_cast<int>(view->combineItems.size()) : 0);
    if (!view) return;
    for (const engine::Ref<WndNewEquipItemMono>& slot : view->combineItems)
        combineItems.push_back(std::make_unique<WndNewEquipItem>(slot.TryGet(), EquipType::Weapon));
    SetObjActive(view->wndItem.TryGet(), false);
    CommonFunction::SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                                  VoidDelegate::Bind<&WndNewEquipCombine::OnClickClose>(*this));
    CommonFunction::SetButtonClick(view->btnCombine.TryGet(),
                                   VoidDelegate::Bind<&WndNewEquipCombine::OnClickCombine>(*this));
    // The provider captures `this`, so the window has to outlive the grid's use of it. It reads
    // `_equipDatas` at call time, so a new candidate list needs no new provider.
    if (engine::RecyclingGrid* grid = view->LoopScrollView.TryGet())
        grid->SetCellProvider([this](int index) { return OnGetItemByRowColumn(index); });
}

void WndNewEquipCombine::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewEquipCombineMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtCombine.TryGet(), kCombineText);
    // The slots are emptied before RefreshGrid below, because OnGetItemByRowColumn reads them for
    // the check mark and the merge-ready state. In the other order, cells could be drawn against
    // the pieces of the previous opening.
    slots.Clear();
    for (const std::unique_ptr<WndNewEquipItem>& cell : combineItems) cell->Clear(true);
    SetObjActive(view->btnCombine_diamond_root.TryGet(), false);
    SetGray(view->btnCombine.TryGet(), true);
    RefreshGrid();
    SetText(view->txtDesc.TryGet(), kDescText);
    SetObjActive(view->goMaterial.TryGet(), false);
}

void WndNewEquipCombine::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// Only the look changes here, which is why OnClickCombine tests isFull() itself instead of relying
// on a grey button.
void WndNewEquipCombine::SetGray(engine::GameObject* target, bool on) {
    if (!target) return;
    std::vector<engine::UiImage*> images;
    target->GetComponentsInChildren<engine::UiImage>(images, true);
    for (engine::UiImage* image : images) image->SetGrey(on);
}

// Equipment comes from a fresh read of the two saved maps, relics from the list that WndRelicPanel
// holds. The candidates are replaced before SetCount, so that the count and the indexes the grid
// asks for belong to the same list. A change to the inventory needs this method; a change to the
// slots alone needs only RedrawGrid.
void WndNewEquipCombine::RefreshGrid() {
    _playerEquipData =
        ReadSavedJson(GameDataManager::PlayerEquipData.key, GameDataManager::PlayerEquipData.fallback);
    _playerEquips = ReadSavedJson(GameDataManager::PlayerEquips.key, GameDataManager::PlayerEquips.fallback);
    _equipDatas =
        combine_rules::Candidates(_playerEquipData, _playerEquips, WndRelicPanel::Instance().relicInfos);
    WndNewEquipCombineMono* view = mono.TryGet();
    engine::RecyclingGrid* grid = view ? view->LoopScrollView.TryGet() : nullptr;
    if (!grid) return;
    grid->SetCount(static_cast<int>(_equipDatas.size()));
    grid->RefreshShown();
}

void WndNewEquipCombine::RedrawGrid() {
    WndNewEquipCombineMono* view = mono.TryGet();
    if (engine::RecyclingGrid* grid = view ? view->LoopScrollView.TryGet() : nullptr) grid->RefreshShown();
}

engine::GameObject* WndNewEquipCombine::OnGetItemByRowColumn(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_equipDatas.size())) return nullptr;
    const ItemPtr item = _equipDatas[static_cast<size_t>(itemIndex)];
    WndNewEquipCombineMono* view = mono.TryGet();
    engine::RecyclingGrid* grid = view ? view->LoopScrollView.TryGet() : nullptr;
    engine::GameObject* prototype = view ? view->wndItem.TryGet() : nullptr;
    if (!item || !grid || !prototype) return nullptr;
    engine::GameObject* cell = grid->Take(*prototype);
    if (!cell) return nullptr;
    // A cell's look depends on the slots as well as on its own item: on the first chosen piece, on
    // whether this item is chosen and on how many are. That is why ShowSlots ends with a grid
    // redraw.
    const bool ready = combine_rules::IsMergeReady(*item, _equipDatas, slots.Count());
    WndItemBagMono::AttachTo(*cell).SetCombineData(item, slots.First(), isCheck(item->UniID), ready);
    return cell;
}

void WndNewEquipCombine::ShowSlots() {
    for (size_t i = 0; i < combineItems.size(); ++i) {
        WndNewEquipItem& cell = *combineItems[i];
        const ItemPtr& item = slots.At(static_cast<int>(i));
        if (!item) {
            cell.Clear(true);
        } else if (EquipPtr equip = AsEquip(item)) {
            cell.SetCombineData(equip);
        } else if (RelicPtr relic = AsRelic(item)) {
            cell.SetCombineData(relic);
        }
    }
    RedrawGrid();
}

// The price is computed only when the slots are full, and OnClickCombine charges this stored value
// instead of computing it anew. A change that fills the slots therefore has to pass through here
// before the button is pressed.
void WndNewEquipCombine::ShowPrice() {
    WndNewEquipCombineMono* view = mono.TryGet();
    if (!view) return;
    const bool full = isFull();
    SetObjActive(view->btnCombine_diamond_root.TryGet(), full);
    SetGray(view->btnCombine.TryGet(), !full);
    if (!full) return;
    diamondCost = GetDiamondCost();
    SetText(view->txtCombine_DiamondCost.TryGet(), std::to_string(diamondCost));
}

// Pieces above the top merge quality are turned away, while the limit itself is still accepted;
// the one limit applies to relics too. A negative index from the slots means that no place
// changed, so the cells and grid are not redrawn.
void WndNewEquipCombine::Select(const ItemPtr& item) {
    if (!item || item->Quality > combine_rules::kEquipTopMergeQuality) return;
    if (slots.Select(item) >= 0) ShowSlots();
    ShowPrice();
    CheckReturnMats();
}

// The price group is hidden and the button greyed directly, without ShowPrice. `diamondCost` keeps
// its last value meanwhile, and the isFull() test in OnClickCombine keeps it from being charged
// for an incomplete merge.
void WndNewEquipCombine::Inverse(const ItemPtr& item) {
    if (slots.Inverse(item) >= 0) ShowSlots();
    WndNewEquipCombineMono* view = mono.TryGet();
    if (view) {
        SetObjActive(view->btnCombine_diamond_root.TryGet(), false);
        SetGray(view->btnCombine.TryGet(), true);
    }
    CheckReturnMats();
}

// The first piece stands for the whole merge, here as in HasResultRow, because the pieces in the
// slots are identical.
int WndNewEquipCombine::GetDiamondCost() const { return combine_rules::DiamondCost(slots.First().get()); }

// `mat` and `matId` are stored even without a view, since CombineOnClick takes the refund from
// them. An id of 0 or less means that nothing comes back and hides the group; with a positive id
// and `mat` at 12 the label reads "x12".
void WndNewEquipCombine::CheckReturnMats() {
    const combine_rules::ReturnedMats back = combine_rules::ReturnMats(slots.Items());
    mat = back.mat;
    matId = back.matId;
    WndNewEquipCombineMono* view = mono.TryGet();
    if (!view) return;
    if (matId <= 0) {
        SetObjActive(view->goMaterial.TryGet(), false);
        return;
    }
    SetText(view->txtMaterial.TryGet(), "x" + std::to_string(mat));
    const EquipData* row = EquipRow(matId);
    CommonFunction::SetIcon(view->imgMaterial.TryGet(), row ? row->IconName : std::string());
    SetObjActive(view->goMaterial.TryGet(), true);
}

// The first piece's kind decides which table is searched. OnClickCombine asks before the payment,
// so a merge without a result row costs no diamonds. CombineOnClick also relies on the answer when
// it dereferences RelicRow(resultId).
bool WndNewEquipCombine::HasResultRow() const {
    const ItemPtr& first = slots.First();
    if (!first) return false;
    const int id = combine_rules::ResultRowId(*first);
    if (first->ItemType == BaseItemType::Relic) {
        if (RelicRow(id)) return true;
        engine::log::Error("合成出错newRelicID={}", id);
        return false;
    }
    if (EquipRow(id)) return true;
    engine::log::Error("合成出错newEquipID={}", id);
    return false;
}

void WndNewEquipCombine::OnClickCombine(engine::GameObject* /*go*/) {
    if (!isFull() || !HasResultRow()) return;
    // The spend and the merge run in one step: the save commits both or neither, and the
    // emptied slots turn a second tap into nothing.
    CommonFunction::ProcessingPlayerCT(diamondCost, false,
                                       Callback<>::Bind<&WndNewEquipCombine::Combine>(*this));
}

// The conditions are tested again because this method is public and also runs as the payment's
// callback, so it does not lean on the checks made at the button.
void WndNewEquipCombine::CombineOnClick(engine::GameObject* /*go*/) {
    if (!isFull() || !HasResultRow()) return;
    // Copies: the removals below announce changes that may rebuild lists holding these pieces.
    const std::vector<ItemPtr> used = slots.Items();
    // The reference points into the local copy, so it stays valid through the removals and the
    // first used piece can still be shown in the popup.
    const ItemPtr& first = used.front();
    const int resultId = combine_rules::ResultRowId(*first);
    // Fixed at the start, so that the refund below is the amount computed for these pieces,
    // whatever the calls in between do to the members.
    const int backMat = mat;
    const int backMatId = matId;

    // A relic is drawn before anything is removed, so that a draw that fails costs nothing.
    RelicPtr madeRelic;
    if (first->ItemType == BaseItemType::Relic) {
        madeRelic = RelicPtr(RelicInfo::Create(*RelicRow(resultId)));
        if (!madeRelic) {
            engine::log::Error("合成出错newRelicID={}", resultId);
            return;
        }
    }
    for (const ItemPtr& item : used) {
        if (item->ItemType == BaseItemType::Relic)
            CommonFunction::RemoveRelic(item->UniID);
        else
            CommonFunction::RemoveEquip(item->UniID);
    }

    if (madeRelic) {
        CommonFunction::AddRelicNewOrUpdate(*madeRelic, false);
        if (RelicPtr usedRelic = AsRelic(first)) WndCombineResult::Instance().Show(*usedRelic, *madeRelic);
    } else {
        // The new piece is stored under the current time as text, and its EquipInfo is built from
        // the record which that call returns, so the order of the two is fixed. `made` is
        // destroyed at the end of this branch; Show gets it by reference and has to be done with
        // it when it returns.
        const std::string uniqueId = std::to_string(CommonFunction::GetNowLongTime());
        const JsonPtr record =
            CommonFunction::AddNewOrUpdateEquip(uniqueId, std::to_string(resultId), 1, 0, 1);
        std::unique_ptr<EquipInfo> made = EquipInfo::Create(record, EquipRow(resultId));
        EquipPtr usedEquip = AsEquip(first);
        if (made && usedEquip) WndCombineResult::Instance().Show(*usedEquip, *made);
    }

    // ShowSlots redraws the grid over the candidates from before the merge. The list itself is
    // replaced by RefreshGrid, the last call, once the removals, the new piece and the refund have
    // been made.
    slots.Clear();
    ShowSlots();
    if (WndNewEquipCombineMono* view = mono.TryGet()) {
        SetObjActive(view->btnCombine_diamond_root.TryGet(), false);
        SetGray(view->btnCombine.TryGet(), true);
    }
    if (backMatId > 0) {
        WndNewMain::Instance().SetUIFXPos(0, 0, 0, true);
        CommonFunction::ProcessingPlayerItem(std::to_string(backMatId), backMat, true, {}, true);
    }
    CheckReturnMats();
    RefreshGrid();
}

}  // namespace game

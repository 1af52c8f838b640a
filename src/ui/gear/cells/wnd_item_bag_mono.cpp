/*
 * Fills a small item cell and answers its tap. A cell is attached first, which finds its parts and
 * binds the tap; then `SetData` gives a plain display, or `SetCombineData` lays the merge marks
 * over that same display. The stored mode and the lock mark decide later whether a tap reaches the
 * merge window, so a fill sets the cell's behaviour as well as its look.
 */
#include "ui/gear/cells/wnd_item_bag_mono.h"

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"

namespace game {

using CommonFunction::SetEnable;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;

WndItemBagMono& WndItemBagMono::AttachTo(engine::GameObject& cell) {
    WndItemBagMono& view = cell.GetOrAddComponent<WndItemBagMono>();
    view.FindParts();
    return view;
}

void WndItemBagMono::FindParts() {
    using passive_parts::Find;
    engine::Transform& root = Transform();
    Find(root, "imgIcon", imgIcon);
    Find(root, "imgLvl", imgLvl);
    Find(root, "txtLvl", txtLvl);
    Find(root, "imgType", imgType);
    Find(root, "imgQuality", imgQuality);
    Find(root, "goCheck", goCheck);
    Find(root, "goLock", goLock);
    Find(root, "goCanUse", goCanUse);
    Find(root, "goUpgradable", goUpgradable);
    // Bound on every attach, so that a copied cell answers for itself, not for its original.
    if (engine::UiImage* frame = imgQuality.TryGet()) {
        CommonFunction::SetButtonClick(&frame->GameObject(),
                                       CommonFunction::VoidDelegate::Bind<&WndItemBagMono::OnClick>(*this));
    }
}

void WndItemBagMono::ShowItem(const BaseItemInfo& item) {
    const ItemLook look = LookOf(item);
    ShowLook(look, imgQuality.TryGet(), imgIcon.TryGet(), nullptr, imgType.TryGet());
    // `Clear` disables the frame and the badge, so a cell that is filled again after being emptied
    // has to enable them here.
    SetEnable(imgQuality.TryGet(), true);
    SetEnable(imgType.TryGet(), true);
    SetEnable(imgLvl.TryGet(), false);
    SetText(txtLvl, LevelText(item.Level));
    SetObjActive(goCanUse, false);
    SetObjActive(goUpgradable, false);
}

void WndItemBagMono::SetData(const EquipPtr& info) {
    equipData = info;
    relicData = nullptr;
    itemType = 0;
    if (info) ShowItem(*info);
}

void WndItemBagMono::SetData(const RelicPtr& info) {
    relicData = info;
    // Each overload empties the other pointer. `Item` prefers equipment, so a cell that changed
    // from equipment to a relic would otherwise still hand out its former piece.
    equipData = nullptr;
    itemType = 0;
    if (info) ShowItem(*info);
}

void WndItemBagMono::SetCombineData(const ItemPtr& info, const ItemPtr& chosenInfo, bool check,
                                    bool canCombine) {
    isCheck = check;
    if (!info) {
        Clear();
        return;
    }
    if (info->ItemType == BaseItemType::Relic) {
        SetData(AsRelic(info));
    } else {
        SetData(AsEquip(info));
    }
    // Has to follow `SetData`, which resets the mode to 0 and hides the combinable mark; set
    // earlier, both would be lost and a tap would do nothing.
    itemType = 1;
    SetObjActive(goCheck, check);
    SetObjActive(goCanUse, canCombine);
    // A checked item gets no lock, so it can still be tapped to release it. With nothing chosen
    // yet there is nothing to combine with, and no lock shows either.
    SetObjActive(goLock, !check && chosenInfo && !info->CanCombine(*chosenInfo));
}

void WndItemBagMono::Clear() {
    // Emptying both pointers is what silences the tap: the mode stays as it was, and `OnClick`
    // gives up when `Item` returns null.
    equipData = nullptr;
    relicData = nullptr;
    SetEnable(imgIcon.TryGet(), false);
    SetEnable(imgLvl.TryGet(), false);
    SetEnable(imgQuality.TryGet(), false);
    SetEnable(imgType.TryGet(), false);
    SetText(txtLvl, std::string());
    SetObjActive(goCheck, false);
    SetObjActive(goLock, false);
    SetObjActive(goCanUse, false);
    SetObjActive(goUpgradable, false);
}

ItemPtr WndItemBagMono::Item() const {
    if (equipData) return equipData;
    return relicData;
}

void WndItemBagMono::OnClick(engine::GameObject* /*go*/) {
    if (itemType != 1) return;
    // The lock mark itself is the state that blocks the tap; a cell that has no such part counts
    // as unlocked.
    if (const engine::GameObject* lock = goLock.TryGet(); lock && lock->ActiveSelf()) return;
    // Copied first: the merge window rebuilds its grids, this cell's fill included, inside the call.
    const ItemPtr item = Item();
    if (!item) return;
    if (isCheck) {
        WndNewEquipCombine::Instance().Inverse(item);
    } else {
        WndNewEquipCombine::Instance().Select(item);
    }
}

}  // namespace game

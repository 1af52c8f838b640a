/*
 * Fills, empties and answers taps for one item cell that has two uses. In slot use SetData follows
 * the worn map to a saved record and draws it; in merge use SetCombineData stores the given item
 * and ShowCombine draws it. Both uses leave their mark in equipType, which OnClick reads to decide
 * where a tap goes. An equipment piece and a relic are not held together: a setter that stores one
 * drops the other.
 */
#include "ui/gear/panel/wnd_new_equip_item.h"

#include <string_view>

#include "foundation/json/json_utility_plus.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"

namespace game {

using CommonFunction::SetObjActive;

namespace {

constexpr std::string_view kEmptySlotIcon = "Icon_Weapon1";
constexpr std::string_view kEmptySlotFrame = "Quality_Gray";

}  // namespace

void WndNewEquipItemMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so an object is kept in one field at
    // most.
    Keep(name, object, "objEquip", objEquip) || Keep(name, object, "itemIcon", itemIcon) ||
        Keep(name, object, "itemLvl", itemLvl) || Keep(name, object, "improveLvl", improveLvl) ||
        Keep(name, object, "itemType", itemType) || Keep(name, object, "colorImage", colorImage) ||
        Keep(name, object, "objEquipFull", objEquipFull) ||
        Keep(name, object, "objFullTips_Language", objFullTips_Language) ||
        Keep(name, object, "objUpgradable", objUpgradable) || Keep(name, object, "objMask", objMask) ||
        Keep(name, object, "objRedDot", objRedDot);
}

// Fills the same fields as BindNode, but by searching below the cell. A part added to the view has
// to be named in both places, or it stays unset in one of the two uses. Calling this twice on a
// cell gives the same component.
WndNewEquipItemMono& WndNewEquipItemMono::AttachTo(engine::GameObject& cell) {
    WndNewEquipItemMono& view = cell.GetOrAddComponent<WndNewEquipItemMono>();
    const engine::Transform& root = cell.Transform();
    using passive_parts::Find;
    Find(root, "objEquip", view.objEquip);
    Find(root, "itemIcon", view.itemIcon);
    Find(root, "itemLvl", view.itemLvl);
    Find(root, "improveLvl", view.improveLvl);
    Find(root, "itemType", view.itemType);
    Find(root, "colorImage", view.colorImage);
    Find(root, "objEquipFull", view.objEquipFull);
    Find(root, "objFullTips_Language", view.objFullTips_Language);
    Find(root, "objUpgradable", view.objUpgradable);
    Find(root, "objMask", view.objMask);
    Find(root, "objRedDot", view.objRedDot);
    return view;
}

// The tap is bound to this object and not to the view, and it sits on the frame image. The type
// badge is set here because the filled path of SetData does not draw it. Without a view the cell
// still keeps its data.
WndNewEquipItem::WndNewEquipItem(WndNewEquipItemMono* view, EquipType type_)
    : BaseWndItem(view), type(type_) {
    if (!view) return;
    CommonFunction::SetIcon(view->itemType.TryGet(), CommonFunction::GetEquipTypeIcon(type));
    if (engine::UiImage* frame = view->colorImage.TryGet())
        CommonFunction::SetButtonClick(&frame->GameObject(),
                                       CommonFunction::VoidDelegate::Bind<&WndNewEquipItem::OnClick>(*this));
}

// Equipment is looked at first, so a relic shows through only when no equipment is held; an empty
// cell gives a null item.
ItemPtr WndNewEquipItem::BaseInfo() const {
    if (_selfEquipInfo) return _selfEquipInfo;
    return _selfRelicInfo;
}

// Marks the cell as a filled slot at once; each way out through the empty path then puts equipType
// back to -1 in Clear. The marks are hidden before anything is looked up, so none survives from
// the piece shown before. Without a view only the key and equipType change.
void WndNewEquipItem::SetData(const std::string& part, const JsonPtr& playerEquips,
                              const JsonPtr& playerEquipData) {
    IndexName = part;
    equipType = 0;
    WndNewEquipItemMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->objEquipFull.TryGet(), false);
    SetObjActive(view->objUpgradable.TryGet(), false);
    SetObjActive(view->objMask.TryGet(), false);
    const auto empty = [&] {
        // Clear does not touch the red dot, so it has to be hidden here.
        SetObjActive(view->objRedDot.TryGet(), false);
        Clear(false);
    };
    if (JsonUtilityPlus::IsNull(playerEquips) || !playerEquips->HasKey(part)) return empty();
    const std::string id = playerEquips->Get(part)->GetString();
    const JsonPtr record = JsonUtilityPlus::IsNull(playerEquipData) ? nullptr : playerEquipData->Get(id);
    if (JsonUtilityPlus::IsNull(record)) {
        // The slot names a piece that is gone: the slot is emptied in the save too.
        const JsonPtr worn = ReadSavedJson(GameDataManager::PlayerEquips.key);
        if (!JsonUtilityPlus::IsNull(worn)) {
            // The entry is removed from what was just read from the save, not from the map the
            // caller passed in.
            worn->Remove(part);
            GameDataManager::PlayerEquips.Set(JsonUtilityPlus::ToString(worn));
        }
        return empty();
    }
    SetObjActive(view->objEquip.TryGet(), true);
    // A record that does not read as a piece (no row, or damaged) shows an empty slot; what
    // reads as one has readable levels below.
    _selfEquipInfo = EquipPtr(EquipInfo::Create(record));
    _selfRelicInfo = nullptr;
    if (!_selfEquipInfo) return empty();
    CommonFunction::SetText(view->itemLvl.TryGet(),
                            LevelText(JsonUtilityPlus::GetInt(record, "EquipLvl", 1)));
    CommonFunction::SetText(view->improveLvl.TryGet(),
                            std::to_string(JsonUtilityPlus::GetInt(record, "EquipImproveLvl", 1)));
    const ItemLook look = LookOf(*_selfEquipInfo);
    ShowLook(look, view->colorImage.TryGet(), view->itemIcon.TryGet());
    SetObjActive(baseWnd.TryGet(), true);
    // The check runs before CanUpgrade is read, so the mark shows its outcome.
    _selfEquipInfo->CheckUpgradable();
    SetObjActive(view->objUpgradable.TryGet(), _selfEquipInfo->CanUpgrade);
    bool better = false;
    // The dot means that an unworn piece of strictly higher quality exists; an equal one does not
    // light it. The panel's equipInfos must therefore be rebuilt before the cells are filled,
    // which is the order RefreshEquipData keeps.
    for (const EquipPtr& other : WndRelicPanel::Instance().equipInfos)
        better = better || (other && other->Quality > _selfEquipInfo->Quality);
    SetObjActive(view->objRedDot.TryGet(), better);
}

void WndNewEquipItem::SetCombineData(const EquipPtr& equip) {
    _selfEquipInfo = equip;
    _selfRelicInfo = nullptr;
    ShowCombine(equip);
}

void WndNewEquipItem::SetCombineData(const RelicPtr& relic) {
    _selfRelicInfo = relic;
    // BaseInfo prefers equipment, so a piece left here would hide the relic from the tap.
    _selfEquipInfo = nullptr;
    ShowCombine(relic);
}

// Draws a merge slot for either kind of item. A null item is accepted: the mask is shown and the
// level label hidden, and the function stops before it reads the item.
void WndNewEquipItem::ShowCombine(const ItemPtr& item) {
    equipType = 1;
    WndNewEquipItemMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->objEquip.TryGet(), false);
    SetObjActive(view->objEquipFull.TryGet(), false);
    SetObjActive(view->objUpgradable.TryGet(), false);
    SetObjActive(view->objMask.TryGet(), !item);
    if (engine::Label* level = view->itemLvl.TryGet()) level->GameObject().SetActive(item != nullptr);
    if (!item) return;
    SetObjActive(view->objEquip.TryGet(), true);
    CommonFunction::SetText(view->itemLvl.TryGet(), LevelText(item->Level));
    CommonFunction::SetText(view->improveLvl.TryGet(), std::string());
    // Relics are drawn one step up the equipment scale, as everywhere.
    const ItemLook look = LookOf(*item);
    ShowLook(look, view->colorImage.TryGet(), view->itemIcon.TryGet(), nullptr, view->itemType.TryGet());
    // Clear(true) disables the frame image, so a slot that is filled again must enable it to show
    // its frame and take taps.
    if (engine::UiImage* frame = view->colorImage.TryGet()) frame->SetEnabled(true);
}

// The data is dropped before the view is looked up, so the cell counts as empty even when its view
// is gone. Slot use then shows a placeholder icon, a frame and the type badge, which still invite
// a tap; merge use blanks them.
void WndNewEquipItem::Clear(bool isCombine) {
    _selfEquipInfo = nullptr;
    _selfRelicInfo = nullptr;
    equipType = -1;
    WndNewEquipItemMono* view = mono.TryGet();
    if (!view) return;
    if (isCombine) {
        CommonFunction::SetIcon(view->itemIcon.TryGet(), "");
    } else {
        CommonFunction::SetIcon(view->itemIcon.TryGet(), kEmptySlotIcon);
    }
    CommonFunction::SetIcon(view->itemType.TryGet(), isCombine ? "" : CommonFunction::GetEquipTypeIcon(type));
    CommonFunction::SetText(view->itemLvl.TryGet(), std::string());
    if (engine::UiImage* frame = view->colorImage.TryGet()) {
        if (isCombine) {
            // An empty merge slot shows no frame and so takes no tap.
            frame->SetSprite(nullptr);
            frame->SetEnabled(false);
        } else {
            CommonFunction::SetIcon(frame, kEmptySlotFrame);
        }
    }
    SetObjActive(view->objEquipFull.TryGet(), false);
    SetObjActive(view->objUpgradable.TryGet(), false);
    SetObjActive(view->objMask.TryGet(), false);
}

void WndNewEquipItem::ExchangeEquip(engine::GameObject* /*go*/) {}

void WndNewEquipItem::OnClick(engine::GameObject* /*go*/) {
    // Copied first: the windows opened here rebuild the lists that hold the piece.
    const ItemPtr item = BaseInfo();
    // An emptied slot has equipType -1 but no item, so it fails this test and goes on to the
    // chooser below. A filled worn slot has equipType 0 and goes on to the upgrade panel.
    if (equipType != 0 && item) {
        if (equipType == 1) WndNewEquipCombine::Instance().Inverse(item);
        return;
    }
    WndRelicPanel& panel = WndRelicPanel::Instance();
    const EquipPtr equip = _selfEquipInfo;
    if (!equip) {
        if (WndEquipChosenList* chooser = panel.EquipChosenList()) chooser->OnOpen(type, IndexName);
        return;
    }
    if (WndEquipUpgrade* upgrade = panel.EquipUpgrade()) upgrade->OnOpen(equip, type, IndexName);
}

}  // namespace game

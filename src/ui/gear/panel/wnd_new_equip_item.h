#pragma once
/// The worn-slot cell of the hero panel and the merge slot of the merge window: a quality
/// frame that takes the taps, the item's icon, level, improve level and type badge, and the
/// marks of the equipment page (full, upgradable, mask, red dot).
#include <string>

#include "config/gear/ref_equip_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/json/json_value.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_item.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndNewEquipItemMono : public BaseMono {
public:
    engine::Ref<engine::GameObject> objEquip;
    engine::Ref<engine::UiImage> itemIcon;
    engine::Ref<engine::Label> itemLvl;
    engine::Ref<engine::Label> improveLvl;
    engine::Ref<engine::UiImage> itemType;
    /// The quality frame; it carries the cell's click.
    engine::Ref<engine::UiImage> colorImage;
    engine::Ref<engine::GameObject> objEquipFull;
    engine::Ref<engine::GameObject> objFullTips_Language;
    engine::Ref<engine::GameObject> objUpgradable;
    engine::Ref<engine::GameObject> objMask;
    engine::Ref<engine::GameObject> objRedDot;

    /// Puts the view on a cell node of a larger layout and finds its parts below it by name.
    static WndNewEquipItemMono& AttachTo(engine::GameObject& cell);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewEquipItem : public BaseWndItem<WndNewEquipItemMono>, public engine::Tracked {
public:
    WndNewEquipItem(WndNewEquipItemMono* view, EquipType type);

    EquipPtr _selfEquipInfo;
    RelicPtr _selfRelicInfo;
    /// −1 empty, 0 a worn-slot cell showing an item, 1 a merge slot holding an item.
    int equipType = -1;
    /// The slot key in slot use ("Weapon_1", ...).
    std::string IndexName;
    EquipType type = EquipType::Weapon;

    bool IsEmpty() const { return !_selfEquipInfo && !_selfRelicInfo; }
    ItemPtr BaseInfo() const;
    const EquipPtr& equipInfo() const { return _selfEquipInfo; }
    const RelicPtr& relicInfo() const { return _selfRelicInfo; }

    /// Slot use: shows what the worn map holds under `part`, from the owned-equipment map.
    void SetData(const std::string& part, const JsonPtr& playerEquips, const JsonPtr& playerEquipData);
    /// Merge use.
    void SetCombineData(const EquipPtr& equip);
    void SetCombineData(const RelicPtr& relic);
    /// Empties the cell.
    void Clear(bool isCombine);
    /// Does nothing.
    void ExchangeEquip(engine::GameObject* go);
    /// The frame's tap: a merge slot gives its piece back; a worn slot opens the slot chooser
    /// when empty, the upgrade panel when filled.
    void OnClick(engine::GameObject* go);

private:
    void ShowCombine(const ItemPtr& item);
};

}  // namespace game

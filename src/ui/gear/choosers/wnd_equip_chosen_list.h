#pragma once
/// The equipment slot chooser, hosted in the hero panel's view: the unworn weapons that fit a
/// slot (equip mode), or the pieces of one table id (improve mode), one row each.
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the equipment chooser (and of the equipment feed chooser).
class WndEquipChosenListItem : public BaseMono {
public:
    EquipPtr EquipInfo;
    int ChosenType = 0;

    void SetData(const EquipPtr& equip, int chooseType);
    /// Feed use: the row puts the piece into feed slot `index`.
    void SetDataWithUpgrade(const EquipPtr& equip, int index);
    /// The row's button: wear the piece in the chooser's slot.
    void UseRelic(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndEquipChosenList : public BaseMono {
public:
    std::vector<EquipPtr> chosenList;
    EquipType tarEquipType = EquipType::Weapon;
    std::string nowIndexName;
    /// 0 equip mode, 1 improve mode.
    int typeid_ = 0;
    /// The rows filled since the list was last built, in the order the grid asked for them.
    std::vector<engine::Ref<WndEquipChosenListItem>> itemList;

    /// Equip mode for a slot.
    void OnOpen(EquipType equipType, const std::string& indexName);
    /// Improve mode for an equipment table id.
    void OnOpen(int tarEquipID, const std::string& indexName);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

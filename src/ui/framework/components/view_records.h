#pragma once
/// Records that windows keep for equipment slots, codex titles and grid items.
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace game {

class WndNewEquipItemMono;

/// An equipment or relic slot of the hero window and the relic panel.
struct EquipPartData {
    EquipType Type = EquipType::None;
    int Index = 1;
    /// The slot's cell view.
    engine::Ref<WndNewEquipItemMono> Item;

    /// The kind's name, "_" and the index ("Weapon_1"); slot maps are keyed by it.
    std::string Key() const { return std::string(EquipTypeName(Type)) + "_" + std::to_string(Index); }
};

/// One title of the passive codex.
struct AbilityTitle {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Percent;
};

struct MyBaseItem {
    int itemId = 0;
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::GameObject> itemParent;
};

class GridBaseMono : public engine::Component {
public:
    std::vector<MyBaseItem*> _list;

    /// The first listed item of that id, or null.
    MyBaseItem* GetBaseItemByItemId(int itemId) const {
        for (MyBaseItem* item : _list)
            if (item && item->itemId == itemId) return item;
        return nullptr;
    }
};

}  // namespace game

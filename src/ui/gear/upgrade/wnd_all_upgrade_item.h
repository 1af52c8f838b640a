#pragma once
/// A feed slot of the equipment and relic upgrade panels: an item put there to be eaten by
/// the panel's piece, with its feed value, or the empty "+" face.
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndAllUpgradeItem : public BaseMono {
public:
    /// The item in the slot, or null.
    ItemPtr baseInfo;
    /// Its feed value in experience; 0 when empty.
    int upNumInt = 0;
    /// The slot's position in its panel's list, set when the slot is emptied.
    int itemIndex = 0;

    void SetData(const ItemPtr& item);
    void ClearInfo(int index);
    void ClickReduceBtn(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

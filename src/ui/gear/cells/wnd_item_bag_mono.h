#pragma once
/// The small item cell of the equipment page's bag grid and the merge window's grid: icon,
/// level, quality frame (also the tap area), type badge, and the marks selected, locked,
/// combinable and upgradable. In merge mode a tap selects or releases the cell's item.
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndItemBagMono : public BaseMono {
public:
    EquipPtr equipData;
    RelicPtr relicData;
    /// 0 plain display, 1 merge mode.
    int itemType = 0;
    /// Selected in the merge window.
    bool isCheck = false;

    void SetData(const EquipPtr& info);
    void SetData(const RelicPtr& info);
    void SetCombineData(const ItemPtr& info, const ItemPtr& chosenInfo, bool check, bool canCombine);
    void Clear();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

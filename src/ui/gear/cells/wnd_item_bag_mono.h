#pragma once
/// The small item cell of the equipment page's bag grid and the merge window's grid: icon,
/// level, quality frame (also the tap area), type badge, and the marks selected, locked,
/// combinable and upgradable. In merge mode a tap selects or releases the cell's item.
///
/// Its parts are children named like its fields, found when the cell is attached; a grid's
/// copies of one template each attach their own.
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndItemBagMono : public BaseMono {
public:
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgLvl;
    engine::Ref<engine::Label> txtLvl;
    engine::Ref<engine::UiImage> imgType;
    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::GameObject> goCheck;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goCanUse;
    /// Optional.
    engine::Ref<engine::GameObject> goUpgradable;

    EquipPtr equipData;
    RelicPtr relicData;
    /// 0 plain display, 1 merge mode.
    int itemType = 0;
    /// Selected in the merge window.
    bool isCheck = false;

    /// The cell view on `cell`, added when missing, with its parts found and its tap bound.
    static WndItemBagMono& AttachTo(engine::GameObject& cell);
    void FindParts();

    void SetData(const EquipPtr& info);
    void SetData(const RelicPtr& info);
    void SetCombineData(const ItemPtr& info, const ItemPtr& chosenInfo, bool check, bool canCombine);
    void Clear();
    /// The cell's piece: its equipment, else its relic.
    ItemPtr Item() const;

private:
    void OnClick(engine::GameObject* go);
    void ShowItem(const BaseItemInfo& item);
};

}  // namespace game

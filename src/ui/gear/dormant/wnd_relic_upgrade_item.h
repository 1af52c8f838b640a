#pragma once
/// The older feed slot of the relic upgrade panel, for relics only: the relic put there, its
/// feed value and its quality strip. The panels' feed slots are `WndAllUpgradeItem` cells;
/// nothing makes this one.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndRelicUpgradeItem : public BaseMono {
public:
    /// The relic in the slot, or null.
    RelicPtr relicInfo;
    /// Its feed value in experience; 0 when empty.
    int upNumInt = 0;
    /// The slot's position in the panel's list, set when the slot is emptied.
    int itemIndex = 0;

    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::UiImage> quality_Img;
    engine::Ref<engine::UiImage> qualitybar_Img;
    engine::Ref<engine::Label> upNum;
    engine::Ref<engine::GameObject> addBtn;
    engine::Ref<engine::GameObject> reduceBtn;

    void SetData(const RelicPtr& relic);
    /// Empties the slot, remembers `index` and binds its two buttons.
    void ClearInfo(int index);
    /// Empties the slot and lets the relic upgrade panel redraw its bar.
    void ClickReduceBtn(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void Empty();
    // The add button of this slot does nothing: relics are fed from the panel's list.
    void ClickAddBtn(engine::GameObject* /*go*/) {}
};

}  // namespace game

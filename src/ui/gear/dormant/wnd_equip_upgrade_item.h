#pragma once
/// The older feed slot of the equipment upgrade panel, for equipment only: the piece put there,
/// its feed value and a strip tinted by its quality. The panels' feed slots are
/// `WndAllUpgradeItem` cells; nothing makes this one.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndEquipUpgradeItem : public BaseMono {
public:
    /// The piece in the slot, or null.
    EquipPtr equipInfo;
    /// Its feed value in experience; 0 when empty.
    int upNumInt = 0;
    /// The slot's position in the panel's list, set when the slot is emptied.
    int itemIndex = 0;

    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::UiImage> qualitybar_Img;
    engine::Ref<engine::Label> upNum;
    engine::Ref<engine::GameObject> addBtn;
    engine::Ref<engine::GameObject> reduceBtn;

    void SetData(const EquipPtr& equip);
    void ClearInfo(int index);
    void ClickReduceBtn(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void Empty();
};

}  // namespace game

#pragma once
/// The older feed slot of the equipment upgrade panel, for equipment only: the piece put there,
/// its feed value and a strip tinted by its quality.
#include "ui/gear/dormant/older_feed_slot.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndEquipUpgradeItem : public OlderFeedSlot {
public:
    /// The piece in the slot, or null.
    EquipPtr equipInfo;

    void SetData(const EquipPtr& equip);
    void ClearInfo(int index);
    void ClickReduceBtn(engine::GameObject* go);

private:
    void Empty();
};

}  // namespace game

#pragma once
/// What the two older feed slots share: the item's icon, its feed value, the quality strip and
/// the two buttons, with the empty look. The panels' feed slots are `WndAllUpgradeItem` cells;
/// nothing makes these.
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"

namespace game {

class OlderFeedSlot : public BaseMono {
public:
    /// The feed value of the item in the slot, in experience; 0 when empty.
    int upNumInt = 0;
    /// The slot's position in the panel's list, set when the slot is emptied.
    int itemIndex = 0;

    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::UiImage> qualitybar_Img;
    engine::Ref<engine::Label> upNum;
    engine::Ref<engine::GameObject> addBtn;
    engine::Ref<engine::GameObject> reduceBtn;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

    /// Shows an item worth `feedValue` with `icon`, its quality strip and the remove button.
    void ShowItem(int feedValue, std::string_view icon);
    /// The empty look: the plus icon, no value, no strip, no remove button.
    void ShowEmpty();
};

}  // namespace game

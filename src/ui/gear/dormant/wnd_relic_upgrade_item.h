#pragma once
/// The older feed slot of the relic upgrade panel, for relics only: the relic put there, its
/// feed value and its quality strip.
#include "ui/gear/dormant/older_feed_slot.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndRelicUpgradeItem : public OlderFeedSlot {
public:
    /// The relic in the slot, or null.
    RelicPtr relicInfo;

    engine::Ref<engine::UiImage> quality_Img;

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

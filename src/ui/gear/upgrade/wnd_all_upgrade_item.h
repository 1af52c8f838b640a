#pragma once
/// A feed slot of the equipment and relic upgrade panels: an item put there to be eaten by
/// the panel's piece, with its feed value, or the empty "+" face whose button opens the feed
/// chooser for this slot.
///
/// The slot answers to the upgrade panel it sits in: a change refreshes that panel's bars.
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/upgrade/feed_model.h"

namespace game {

class WndEquipUpgrade;
class WndRelicUpgrade;

class WndAllUpgradeItem : public BaseMono, public FeedSlot {
public:
    /// The sprite of an empty slot.
    static constexpr const char* kEmptyIcon = "Detail_Plus";

    engine::Ref<engine::UiImage> icon_Img;
    engine::Ref<engine::UiImage> quality_Img;
    /// The quality strip; hidden while empty.
    engine::Ref<engine::UiImage> qualitybar_Img;
    /// "+" and the feed value.
    engine::Ref<engine::Label> upNum;
    engine::Ref<engine::GameObject> addBtn;
    /// Shown only while filled.
    engine::Ref<engine::GameObject> reduceBtn;

    /// Finds the parts by name below the slot.
    void FindParts();

    void SetData(const ItemPtr& item);
    /// Empties the slot as position `index` and binds its buttons.
    void ClearInfo(int index);
    void ClickReduceBtn(engine::GameObject* go);

private:
    void ShowEmpty();
    void OnClickAdd(engine::GameObject* go);
    WndEquipUpgrade* EquipPanel() const;
    WndRelicUpgrade* RelicPanel() const;
};

}  // namespace game

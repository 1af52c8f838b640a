#pragma once
/// The equipment upgrade panel, hosted in the hero panel's view: the piece's detail, the
/// upgrade by one level with materials, the feed upgrade through the feed slots, the improve
/// entry, and (from the bag) the split button.
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndAllUpgradeItem;

class WndEquipUpgrade : public BaseMono {
public:
    EquipPtr equipInfo;
    EquipType nowEquipType = EquipType::Weapon;
    std::string nowEquipIndexName;
    bool isBag = false;
    /// The feed slots, in view order.
    std::vector<engine::Ref<WndAllUpgradeItem>> upgradeItems;

    /// Slot mode: the piece worn (or to be worn) in slot `indexName` of kind `type`.
    void OnOpen(const EquipPtr& equip, EquipType type, const std::string& indexName);
    /// Bag mode; `openSplit` offers the split button.
    void OnOpen(const EquipPtr& equip, bool openSplit);
    void OnClose(engine::GameObject* go);
    /// The panel is shown.
    bool IsShown() const;
    void OnNewUpgrade(engine::GameObject* go);
    void OnChange(engine::GameObject* go);
    void OnFastPut(engine::GameObject* go);
    /// Whether the feed may still add experience; shows a toast when not.
    bool CanUpgrade();
    void RefreshSlider(bool refreshSliderMatValue);
    void RefreshMaxMatCount();

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

#pragma once
/// The relic upgrade panel, hosted in the hero panel's view: the relic's detail and set, the
/// material upgrade, the feed upgrade through the feed slots, the change and split buttons;
/// and its result popup, the relic before and after a feed upgrade.
#include <vector>

#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndAllUpgradeItem;

class WndRelicUpgrade : public BaseMono {
public:
    RelicPtr relicInfo;
    bool isBag = false;
    /// The feed slots, in view order.
    std::vector<engine::Ref<WndAllUpgradeItem>> upgradeItems;

    void OnOpen(const RelicPtr& relic, bool isBag, bool hasEquiped);
    void OnClose(engine::GameObject* go);
    /// The panel is shown.
    bool IsShown() const;
    /// Whether feed may still be added.
    bool CanUpgrade();
    void RefreshSlider();
    void NewUpgrade(engine::GameObject* go);
    void OnChange(engine::GameObject* go);
    void OnFastPut(engine::GameObject* go);
    void OnUpgrede(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRelicUpgradeResult : public BaseMono {
public:
    void SetOldData(const RelicPtr& relic);
    void OnOpenWithNewData(const RelicPtr& relic);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

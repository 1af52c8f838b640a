#pragma once
/// The relic slot chooser, hosted in the hero panel's view: the owned relics of one slot kind,
/// one row each.
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the relic chooser (and of the relic feed chooser).
class WndRelicChosenListItem : public BaseMono {
public:
    RelicPtr relicInfo;

    void SetData(const RelicPtr& relic);
    /// Feed use: the row puts the relic into feed slot `index`.
    void SetDataWithUpgrade(const RelicPtr& relic, int index);
    /// The row's button: wear the relic in its kind's slot.
    void UseRelic(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRelicChosenList : public BaseMono {
public:
    std::vector<RelicPtr> chosenList;
    std::vector<engine::Ref<WndRelicChosenListItem>> itemList;
    RelicType openType = RelicType::Flower;

    void OnOpen(RelicType type);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

#pragma once
/// The relic slot chooser, hosted in the hero panel's view: the owned relics of one kind, worn
/// ones included, any of which may be worn in that kind's slot.
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "engine/core/ref.h"
#include "ui/gear/choosers/chooser_list.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the relic chooser (and of the relic feed chooser).
class WndRelicChosenListItem : public ChooserRow {
public:
    RelicPtr relicInfo;
    /// The relic's set badge, shown when its set exists.
    engine::Ref<engine::GameObject> groupNameBtn;
    engine::Ref<engine::Label> groupNameTxt;

    void SetData(const RelicPtr& relic);
    /// Feed use: the row's button puts the relic into the relic upgrade panel's feed slot
    /// `index`.
    void SetDataWithUpgrade(const RelicPtr& relic, int index);
    /// The row's button: wears the relic in its kind's slot.
    void UseRelic(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void ShowRelic(const RelicInfo& relic);
    void PutInFeedSlot(engine::GameObject* go);
    int feedIndex_ = 0;
};

class WndRelicChosenList : public ChooserList {
public:
    static constexpr int kTitleText = 2222;
    static constexpr int kEmptyText = 2365;

    std::vector<RelicPtr> chosenList;
    /// The rows filled since the list was last built, in the order the grid asked for them.
    std::vector<engine::Ref<WndRelicChosenListItem>> itemList;
    /// A slot kind for callers; the chooser itself does not fill it.
    RelicType openType = RelicType::Flower;
    engine::Ref<engine::Label> titleText;

    void OnOpen(RelicType type);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

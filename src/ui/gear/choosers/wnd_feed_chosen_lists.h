#pragma once
/// The feed choosers, hosted in the hero panel's view: the items that may be fed to the piece
/// of the open upgrade panel, one row each; a row's button puts its item into the feed slot
/// the chooser was opened for.
#include <vector>

#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the combined feed chooser.
class WndAllChosenListItem : public BaseMono {
public:
    ItemPtr itemInfo;

    void SetData(const ItemPtr& item, int index);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// Equipment and relics together.
class WndAllChosenList_Upgrade : public BaseMono {
public:
    std::vector<ItemPtr> chosenList;
    int upgradeIndex = 0;

    /// For feed slot `index` of the equipment upgrade panel.
    void OnOpenEquip(int index);
    /// For feed slot `index` of the relic upgrade panel.
    void OnOpenRelic(int index);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndEquipChosenList_Upgrade : public BaseMono {
public:
    std::vector<EquipPtr> chosenList;
    int upgradeIndex = 0;

    void OnOpen(int index);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRelicChosenList_Upgrade : public BaseMono {
public:
    std::vector<RelicPtr> chosenList;
    int upgradeIndex = 0;

    void OnOpen(int index);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

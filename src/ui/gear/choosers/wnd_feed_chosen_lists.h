#pragma once
/// The feed choosers, hosted in the hero panel's view: the items that may be fed to the piece
/// of the open upgrade panel, one row each; a row's button puts its item into the feed slot
/// that the chooser was opened for. Worn relics, the panel's own piece and the items already in
/// a feed slot are never offered.
#include <vector>

#include "ui/gear/choosers/chooser_list.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the combined feed chooser.
class WndAllChosenListItem : public ChooserRow {
public:
    ItemPtr itemInfo;
    /// Part of the row's look; not filled.
    engine::Ref<engine::Label> improveLvl;

    void SetData(const ItemPtr& item, int index);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void PutInFeedSlot(engine::GameObject* go);
    int feedIndex_ = 0;
};

/// Equipment and relics together; it closes once an item is chosen.
class WndAllChosenList_Upgrade : public ChooserList {
public:
    std::vector<ItemPtr> chosenList;
    int upgradeIndex = 0;

    /// For feed slot `index` of the equipment upgrade panel; nothing opens while that panel
    /// cannot take more experience (it says so).
    void OnOpenEquip(int index);
    /// For feed slot `index` of the relic upgrade panel, likewise.
    void OnOpenRelic(int index);
    void OnClose(engine::GameObject* go);

private:
    void BuildList();
};

/// Equipment only, for the equipment upgrade panel; it stays open after a choice.
class WndEquipChosenList_Upgrade : public ChooserList {
public:
    std::vector<EquipPtr> chosenList;
    int upgradeIndex = 0;

    void OnOpen(int index);
    void OnClose(engine::GameObject* go);
};

/// Relics only, for the relic upgrade panel.
class WndRelicChosenList_Upgrade : public ChooserList {
public:
    std::vector<RelicPtr> chosenList;
    int upgradeIndex = 0;

    void OnOpen(int index);
    void OnClose(engine::GameObject* go);
};

}  // namespace game

#pragma once
/// The hero panel with its choosers for their tests: the gear world, the panel opened, every
/// chooser and both upgrade panels hosted in its view from their shipped layouts, the toast
/// bound, and the panel's lists read from the save as the panel reads them.
#include <string>
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game::gear_test {

class ChooserWorld : public GearWorld {
public:
    static constexpr int kFeedSlots = 4;

    ChooserWorld() {
        panelView = OpenRelicPanel();
        toast = Bind<WndNewHint, WneNewHintMono>("UI/Layouts/WndNewHint");
        if (!panelView) return;
        WndRelicPanelMono& v = *panelView;
        Host(v.chosenEquipList, "WndEquipChosenList");
        Host(v.chosenList, "WndRelicChosenList");
        Host(v.chosenAllList_Upgrade, "WndAllChosenList_Upgrade");
        Host(v.chosenEquipList_Upgrade, "WndEquipChosenList_Upgrade");
        Host(v.chosenList_Upgrade, "WndRelicChosenList_Upgrade");
        Host(v.equipUpgrade, "WndEquipUpgrade");
        Host(v.relicUpgrade, "WndRelicUpgrade");
        // A layout without feed slots gets plain ones, so the choosers have somewhere to put.
        AddFeedSlots(v.equipUpgrade->upgradeItems);
        AddFeedSlots(v.relicUpgrade->upgradeItems);
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) lobby.game.World().Step();
    }

    WndRelicPanel& Panel() { return WndRelicPanel::Instance(); }

    /// The panel's lists as the save holds them now: the unworn weapons and sub-weapons, and
    /// every relic of the bag.
    void ReadLists() {
        WndRelicPanel& panel = Panel();
        panel.equipInfos.clear();
        const JsonPtr owned = JsonUtilityPlus::ToObject(GameDataManager::PlayerEquipData.Get());
        for (const std::string& id : owned ? owned->GetKeys() : std::vector<std::string>{}) {
            if (CommonFunction::HasEquiped(id)) continue;
            EquipPtr equip = EquipOf(id);
            if (!equip) continue;
            const EquipType type = equip->Data->EquipType();
            if (type == EquipType::Weapon || type == EquipType::SubWeapon) panel.equipInfos.push_back(equip);
        }
        panel.relicInfos.clear();
        const JsonPtr bag = JsonUtilityPlus::ToObject(GameDataManager::PlayerRelicBagData.Get());
        for (const std::string& id : bag ? bag->GetKeys() : std::vector<std::string>{})
            if (RelicPtr relic{RelicInfo::Create(bag->Get(id))}) panel.relicInfos.push_back(relic);
    }

    /// The worn map's entry for a slot key ("" when none).
    static std::string WornIn(const std::string& key, const TextPref& map = GameDataManager::PlayerEquips) {
        const JsonPtr worn = JsonUtilityPlus::ToObject(map.Get());
        const JsonPtr id = worn ? worn->Get(key) : nullptr;
        return id ? id->ToString() : std::string();
    }

    /// The toast's text while it is shown, else "".
    std::string Toast() const {
        if (!toast || !WndNewHint::Instance().isOpen || !toast->txtMessage) return {};
        return toast->txtMessage->Text();
    }

    /// Whether the upgrade panels close as their own code says; they may not be built yet.
    bool UpgradePanelsClose() {
        WndEquipUpgrade* upgrade = Panel().EquipUpgrade();
        upgrade->GameObject().SetActive(true);
        upgrade->OnClose(nullptr);
        const bool closes = !upgrade->IsShown();
        upgrade->GameObject().SetActive(false);
        return closes;
    }

    WndRelicPanelMono* panelView = nullptr;
    WneNewHintMono* toast = nullptr;

private:
    template <class T>
    void Host(engine::Ref<T>& field, const std::string& layout) {
        if (!field)
            field = engine::Ref<T>(BuildView<T>("UI/Layouts/Lobby/Gear/" + layout, &panelView->Transform()));
        if (field) field->GameObject().SetActive(false);
    }

    void AddFeedSlots(std::vector<engine::Ref<WndAllUpgradeItem>>& slots) {
        if (!slots.empty()) return;
        for (int i = 0; i < kFeedSlots; ++i) {
            engine::Ref<engine::GameObject> slot =
                engine::GameObject::Create("feed" + std::to_string(i), &panelView->Transform());
            slots.emplace_back(&slot->AddComponent<WndAllUpgradeItem>());
        }
    }
};

/// The rows that a chooser's grid shows now, in item order.
template <class Row>
std::vector<Row*> ShownRows(const ChooserList& list) {
    std::vector<Row*> rows;
    const engine::RecyclingGrid* grid = list.LoopListView.TryGet();
    if (!grid) return rows;
    for (int i = 0; i < grid->Count(); ++i)
        if (engine::GameObject* cell = grid->ShownCell(i)) rows.push_back(cell->GetComponent<Row>());
    return rows;
}

using view_fixture::Tap;

inline std::string TextOf(const engine::Ref<engine::Label>& label) {
    return label ? label->Text() : "<none>";
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace game::gear_test

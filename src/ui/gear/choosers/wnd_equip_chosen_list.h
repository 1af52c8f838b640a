#pragma once
/// The equipment slot chooser, hosted in the hero panel's view: in equip mode the unworn
/// weapons and sub-weapons, any of which may be worn in the slot it was opened for; in improve
/// mode the copies of one equipment row, shown only (their buttons do nothing).
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/core/ref.h"
#include "ui/gear/choosers/chooser_list.h"
#include "ui/gear/gear_items.h"

namespace game {

/// A row of the equipment chooser (and of the equipment feed chooser).
class WndEquipChosenListItem : public ChooserRow {
public:
    EquipPtr EquipInfo;
    /// The chooser's mode: 0 equip, 1 improve.
    int ChosenType = 0;
    engine::Ref<engine::Label> improveLvl;

    void SetData(const EquipPtr& equip, int chooseType);
    /// Feed use: the row's button puts the piece into the equipment upgrade panel's feed slot
    /// `index`; the chooser stays open.
    void SetDataWithUpgrade(const EquipPtr& equip, int index);
    /// The row's button in equip mode: wears the piece in the chooser's slot.
    void UseRelic(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void ShowEquip(const game::EquipInfo& equip);
    void PutInFeedSlot(engine::GameObject* go);
    int feedIndex_ = 0;
};

class WndEquipChosenList : public ChooserList {
public:
    static constexpr int kTitleText = 1007;
    static constexpr int kEmptyText = 2365;
    /// Says what a refine takes; shown in improve mode only.
    static constexpr int kImproveTipsText = 20403;

    std::vector<EquipPtr> chosenList;
    /// The slot kind of the last equip-mode opening.
    EquipType tarEquipType = EquipType::Weapon;
    /// The slot the chosen piece goes to ("Weapon_1", ...), from the last opening of either mode.
    std::string nowIndexName;
    /// 0 equip mode, 1 improve mode.
    int typeid_ = 0;
    /// The rows filled since the list was last built, in the order the grid asked for them.
    std::vector<engine::Ref<WndEquipChosenListItem>> itemList;
    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> improveTips;

    /// Equip mode for a slot.
    void OnOpen(EquipType equipType, const std::string& indexName);
    /// Improve mode for an equipment table id.
    void OnOpen(int tarEquipID, const std::string& indexName);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void Open(const std::string& indexName);
    void BuildList();
};

}  // namespace game

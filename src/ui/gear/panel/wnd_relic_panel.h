#pragma once
/// The hero and gear page of the lobby: the hero carousel with the shown hero's sheet and
/// actions (select, upgrade, improve, unlock, bag), the worn-equipment and relic slots with the
/// two extra weapon slots that a video opens for eight hours, and the property sheet.
///
/// The panel owns the lists that the other gear windows read (`equipInfos`, `relicInfos`,
/// `rolesDic`) and hosts their sub-panels in its view: the upgrade panels, the slot choosers,
/// the feed choosers and the relic upgrade result. They are shown and hidden directly and
/// reach each other through the accessors below, never through the window stack.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/role/ref_role_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/json/json_value.h"
#include "profile/items/property_entity.h"
#include "profile/items/role_info.h"
#include "profile/items/role_msg.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/panel/wnd_new_equip_item.h"

namespace game {

class WndEquipUpgrade;
class WndRelicUpgrade;
class WndRelicUpgradeResult;
class WndEquipChosenList;
class WndRelicChosenList;
class WndAllChosenList_Upgrade;
class WndEquipChosenList_Upgrade;
class WndRelicChosenList_Upgrade;

class WndRelicPanelMono : public BaseMono {
public:
    /// A full-panel blocker shown while an upgrade animation runs.
    engine::Ref<engine::GameObject> lockMask;

    // The hosted sub-panels, each built from its own layout under this view (null when its
    // layout is missing).
    engine::Ref<WndRelicUpgrade> relicUpgrade;
    engine::Ref<WndRelicUpgradeResult> relicUpgradeResult;
    engine::Ref<WndEquipUpgrade> equipUpgrade;
    engine::Ref<WndRelicChosenList> chosenList;
    engine::Ref<WndEquipChosenList> chosenEquipList;
    engine::Ref<WndRelicChosenList_Upgrade> chosenList_Upgrade;
    engine::Ref<WndEquipChosenList_Upgrade> chosenEquipList_Upgrade;
    engine::Ref<WndAllChosenList_Upgrade> chosenAllList_Upgrade;

    /// Builds the hosted sub-panels under the view, hidden.
    void HostSubPanels();

    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRelicPanel : public BaseWndSingleton<WndRelicPanel, WndRelicPanelMono> {
public:
    /// Seconds an extra weapon slot stays open per video.
    static constexpr int adsWeaponAddTime = 28800;

    /// One worn-slot cell under its slot key, in the view's slot order.
    struct SlotCell {
        std::string key;
        std::unique_ptr<WndNewEquipItem> item;
    };
    std::vector<SlotCell> equipItemDic;
    /// Owned weapons and sub-weapons that are not worn.
    std::vector<EquipPtr> equipInfos;
    /// Every owned relic, worn ones included, in the order of the relic bag map.
    std::vector<RelicPtr> relicInfos;
    /// Owned heroes by hero id in decimal.
    std::map<std::string, RoleMsg> rolesDic;
    /// Worn relic property totals by property id.
    std::map<int, PropertyEntity> propertyDic;
    /// Worn relic pieces per relic set id, in order of first appearance.
    std::vector<std::pair<int, int>> groupDataDic;
    int weaponLimitTime_Inside = 0;
    int weaponLimitTime_OutSide = 0;
    /// The worn map and the owned-equipment map as read at the last `RefreshEquipData`.
    JsonPtr _playerEquips;
    JsonPtr _playerEquipData;

    ~WndRelicPanel() override;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;

    void RefreshRoles();
    void RefreshEquipData();
    void RefreshRelicInfo();
    void RefreshLocalText();
    void RefreshCurrencyEXP();
    void CheckRedDot();
    void OpenMask(bool open);

    /// The cell of a slot key, or null.
    WndNewEquipItem* GetEquipItem(std::string_view part) const;
    /// The first slot key (in slot order) that wears the equipment `id`; "" when none.
    std::string GetEquipPart(std::string_view id) const;
    /// The slot keys that start with `type`: none → nullopt; exactly one and not `allSlot` →
    /// that key; otherwise the first empty one, else "".
    std::optional<std::string> TryGetEmptyPart(std::string_view type, bool allSlot) const;
    /// Opens "Weapon_2" / "SubWeapon_2" for `adsWeaponAddTime`.
    void AddEquipOutsideClick();
    void AddEquipInsideClick();

    // The hosted sub-panels, or null while the panel is unbound.
    WndEquipUpgrade* EquipUpgrade() const;
    WndRelicUpgrade* RelicUpgrade() const;
    WndRelicUpgradeResult* RelicUpgradeResult() const;
    WndEquipChosenList* EquipChosenList() const;
    WndRelicChosenList* RelicChosenList() const;
    WndAllChosenList_Upgrade* AllChosenList_Upgrade() const;
    WndEquipChosenList_Upgrade* EquipChosenList_Upgrade() const;
    WndRelicChosenList_Upgrade* RelicChosenList_Upgrade() const;

    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace game

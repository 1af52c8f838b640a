#pragma once
/// The hero and gear page of the lobby: the hero carousel with the shown hero's sheet and
/// actions (select, upgrade, improve, unlock, bag), the worn-equipment and relic slots with the
/// two extra weapon slots that a video opens for eight hours, and the property sheet.
///
/// The panel owns the lists that the other gear windows read (`equipInfos`, `relicInfos`,
/// `rolesDic`) and hosts their sub-panels in its view: the upgrade panels, the slot choosers,
/// the feed choosers and the relic upgrade result. They are shown and hidden directly and
/// reach each other through the accessors below, never through the window stack.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_role_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "foundation/fx/ui_model_renderer.h"
#include "foundation/json/json_value.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/property_entity.h"
#include "profile/items/role_info.h"
#include "profile/items/role_msg.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/components/view_records.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/panel/hero_panel_rules.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/panel/wnd_relic_panel_item.h"

namespace game {

class WndEquipUpgrade;
class WndRelicUpgrade;
class WndRelicUpgradeResult;
class WndEquipChosenList;
class WndRelicChosenList;
class WndAllChosenList_Upgrade;
class WndEquipChosenList_Upgrade;
class WndRelicChosenList_Upgrade;
class UIModelRenderer;
class FlockEntity;

class WndRelicPanelMono : public BaseMono {
public:
    // The hero sheet.
    engine::Ref<engine::Label> Text_NameAndLevel;
    engine::Ref<engine::Label> Text_Atk;
    engine::Ref<engine::Label> Text_Defence;
    engine::Ref<engine::Label> Text_Health;
    engine::Ref<engine::Label> Text_CritDamage;
    engine::Ref<engine::Label> Text_Crit;

    // The hero's actions.
    engine::Ref<engine::GameObject> Btn_Select;
    engine::Ref<engine::GameObject> Btn_Upgrade;
    engine::Ref<engine::Label> Btn_Upgrade_txt;
    engine::Ref<engine::GameObject> Btn_Upgrade_Reddot;
    engine::Ref<engine::GameObject> Btn_Upgrade_Free;
    engine::Ref<engine::Label> Btn_Upgrade_Free_txt;
    engine::Ref<engine::GameObject> Btn_Upgrade_Cost_root;
    engine::Ref<engine::Label> Btn_Upgrade_Cost_txt;
    engine::Ref<engine::UiImage> Btn_Upgrade_Cost_icon;
    engine::Ref<engine::GameObject> Btn_Upgrade_ADS_root;
    /// The cool-down's countdown.
    engine::Ref<engine::Label> Btn_Upgrade_ADS_txt;
    engine::Ref<engine::GameObject> Btn_Improve;
    engine::Ref<engine::Label> Btn_Improve_txt;
    engine::Ref<engine::Label> Btn_Improve_Count_txt;
    engine::Ref<engine::GameObject> Btn_Improve_Reddot;
    engine::Ref<engine::UiImage> Btn_Improve_Cost_Icon;
    engine::Ref<engine::GameObject> Btn_Unlock;
    engine::Ref<engine::GameObject> Btn_Unlock_Reddot;
    engine::Ref<engine::Label> Btn_Unlock_Cost_txt;
    engine::Ref<engine::UiImage> Btn_Unlock_Fragment_Icon;
    engine::Ref<engine::GameObject> Btn_Bag;
    engine::Ref<engine::GameObject> Btn_Bag_Reddot;

    // The hero's first passive and its popup.
    engine::Ref<engine::GameObject> passiveSkillBtn_1;
    engine::Ref<engine::UiImage> passiveSkillImg_1;
    engine::Ref<engine::Label> passiveSkillImg_1_NameTxt;
    engine::Ref<engine::Label> passiveSkillImg_1_lockTxt;
    engine::Ref<engine::GameObject> passskillDesRoot;
    engine::Ref<engine::GameObject> passskillDesFollowRoot;
    engine::Ref<engine::UiImage> passskillDesImg;
    engine::Ref<engine::Label> passskillDesLock_Txt;
    engine::Ref<engine::Label> passskillDesRoot_NameTxt;
    engine::Ref<engine::Label> passskillDesRoot_DesTxt;

    /// A full-panel blocker shown while an upgrade animation runs.
    engine::Ref<engine::GameObject> lockMask;

    // The worn slots: equipment by slot key (nodes "equipItem_" + key) in layout order, and
    // one relic cell per relic type (nodes "relicItem_" + type number).
    std::vector<EquipPartData> equipItem;
    std::vector<engine::Ref<WndRelicPanelItem>> wndRelicPanelItems;

    // The property sheet.
    engine::Ref<engine::GameObject> propertyButton;
    engine::Ref<engine::GameObject> propertyCloseButton;
    engine::Ref<engine::GameObject> propertyGo;
    /// The dim around the sheet: a tap on it closes the sheet as its close button does.
    engine::Ref<engine::GameObject> propertyCloseBg;
    engine::Ref<engine::Label> propertyTitleTxt;
    engine::Ref<engine::Label> propertyTxt;
    engine::Ref<engine::Label> propertyRelicGroupTitleTxt;
    engine::Ref<engine::Label> propertyRelicGroupTxt;

    // The extra weapon slots: `_1` belongs to "Weapon_2" (right), `_2` to "SubWeapon_2" (left).
    engine::Ref<engine::GameObject> adsAddEquipBtn_1;
    engine::Ref<engine::GameObject> adsAddEquipBtn_2;
    engine::Ref<engine::Label> adsAddEquip_CountDown_1;
    engine::Ref<engine::Label> adsAddEquip_CountDown_2;
    engine::Ref<engine::GameObject> adsAddLockRoot_1;
    engine::Ref<engine::GameObject> adsAddLockRoot_2;
    engine::Ref<engine::Label> adsAddLockRoot_1_VipDes;
    engine::Ref<engine::Label> adsAddLockRoot_2_VipDes;
    engine::Ref<engine::GameObject> adsAddVideoRoot_1;
    engine::Ref<engine::GameObject> adsAddVideoRoot_2;
    /// The columns behind the weapon slots; their height shows whether the extra slot is open.
    engine::Ref<engine::GameObject> sideImg_left;
    engine::Ref<engine::GameObject> sideImg_right;

    // The hero carousel and the model showcase.
    engine::Ref<engine::SnappingList> LoopListView;
    /// The cell template of the carousel (kept hidden).
    engine::Ref<engine::GameObject> roleItem;
    engine::Ref<engine::GameObject> ViewPageDots;
    engine::Ref<engine::GameObject> goModelRoot;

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

    /// Builds the hosted sub-panels, hidden, under `popupParent`, and moves the view's own
    /// popups (the passive popup, the hero's stats, the input lock) there beside them. In the
    /// lobby that is the root view, where popups draw and take taps above the pager's tab
    /// strip; a page lies under the strip.
    void HostSubPanels(engine::Transform& popupParent);

    /// The pager shows the page: the base show, then the panel's opening.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRelicPanel : public BaseWndSingleton<WndRelicPanel, WndRelicPanelMono> {
public:
    /// Seconds an extra weapon slot stays open per video.
    static constexpr int adsWeaponAddTime = 28800;
    /// The flag of the panel's one-second timer.
    static constexpr std::string_view kEverySecFlag = "WndRelicPanelEverySec";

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
    std::shared_ptr<Timer> timer;
    /// End times (seconds since 1970) of the extra slots "SubWeapon_2" and "Weapon_2".
    int weaponLimitTime_Inside = 0;
    int weaponLimitTime_OutSide = 0;
    /// The hero on the sheet: its row, its stats and its first passive.
    const RoleData* nowData = nullptr;
    std::optional<RoleInfo> nowInfo;
    const PassiveData* nowPassiveData_1 = nullptr;
    /// The worn map and the owned-equipment map as read at the last `RefreshEquipData`.
    JsonPtr _playerEquips;
    JsonPtr _playerEquipData;

    // The model showcase.
    engine::Ref<UIModelRenderer> modelRenderer;
    /// The model name shown ("Squire_UI").
    std::string curModel;
    /// Weapon holders by slot key.
    std::map<std::string, engine::Ref<engine::GameObject>> m_dicWeapons;
    std::vector<engine::Ref<FlockEntity>> flocks;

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
    /// The once-a-second tick: the upgrade countdown and the extra slots.
    void RefreshEverySec();

    // The hero's actions.
    void RoleUpgradeClick(engine::GameObject* go = nullptr);
    void RoleImproveClick(engine::GameObject* go = nullptr);
    void ClickUnlock(engine::GameObject* go = nullptr);
    void ClickSelect(engine::GameObject* go = nullptr);
    void ClickBag(engine::GameObject* go = nullptr);
    void ClickPassive(engine::GameObject* go = nullptr);
    void ClosePassive(engine::GameObject* go = nullptr);
    /// Fills and shows the passive popup; nothing for a null row.
    void SetPassiveData(const PassiveData* passive);

    /// The cell of a slot key, or null.
    WndNewEquipItem* GetEquipItem(std::string_view part) const;
    /// The first slot key (in slot order) that wears the equipment `id`; "" when none.
    std::string GetEquipPart(std::string_view id) const;
    /// The slot keys that start with `type`: none → nullopt; exactly one and not `allSlot` →
    /// that key; otherwise the first empty one, else "".
    std::optional<std::string> TryGetEmptyPart(std::string_view type, bool allSlot) const;
    /// Relic cells and totals.
    void RefreshUsedRelicInfo();
    void RefreshPropertyDic();
    /// Opens the property sheet.
    void OpenProperty(engine::GameObject* go = nullptr);
    void CloseProperty(engine::GameObject* go = nullptr);
    /// Lock and video roots of the extra slots.
    void RefreshWeaponMaxCount();
    /// Opens "Weapon_2" / "SubWeapon_2" for `adsWeaponAddTime`.
    void AddEquipOutsideClick();
    void AddEquipInsideClick();
    /// The extra slots' video buttons.
    void AdsAddEquipOutside(engine::GameObject* go = nullptr);
    void AdsAddEquipInside(engine::GameObject* go = nullptr);

    // The hero carousel and the model showcase.
    void InitRoleScrollView();
    void ShowRoleModel();
    void ShowWeapons(bool value);
    void RefreshEquipedData() { ShowWeapons(true); }
    void FlockSwitchTarget();
    void CreateWeapons(const std::string& key, const JsonPtr& playerEquips, const JsonPtr& playerEquipData);
    engine::GameObject* OnGetItemByIndex(int index);
    void OnEndDrag(int nearest);
    void OnSnapNearestChanged(int nearest);
    /// Steps the carousel one hero toward page dot `index`.
    void OnDotClicked(int index);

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

private:
    void Up();
    void Improve();
    void SetUpgradeFace(hero_panel::UpgradeFace face);
    void AppendGearBonus();
    void RefreshButtons();
    /// The shown hero's row and stats from its saved progress (level 1 when not owned).
    void ShowHero(const RoleData* row);
    void TickExtraSlot(bool outside);
    void OnHeroModel(UiModelItem& item);
    void OnWeaponModel(const std::string& key, UiModelItem& item);
    void OnDotPressed(const std::any& index);
    std::vector<const EquipInfo*> WornEquips() const;

    /// The owned heroes as the upgrade rules ask for them.
    class Roles final : public engine::Tracked, public HeroPanelRoles {
    public:
        explicit Roles(const WndRelicPanel& panel) : panel_(panel) {}
        std::vector<RoleMsg> rolesDic() override;

    private:
        const WndRelicPanel& panel_;
    };
    Roles roles_{*this};
};

}  // namespace game

/*
 * Runs the hero panel: binds the layout, loads heroes, equipment and relics from the save, and
 * draws the shown hero's sheet and buttons. ShowHero sets nowData and nowInfo from the loaded
 * heroes, and RefreshLocalText draws from these two, so a change to a hero goes through save,
 * RefreshRoles, ShowHero and redraw in that order. The shown hero may differ from the selected
 * one: upgrading and improving change the selected hero, unlocking and selecting act on the shown
 * one. Messenger events and a one-second timer refresh parts of the panel in between.
 */
#include "ui/gear/panel/wnd_relic_panel.h"

#include <memory>
#include <optional>
#include <vector>

#include "config/text/ref_language_list.h"
#include "engine/core/format.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/items/talent_data.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_shop.h"
#include "profile/save/saved_json.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"
#include "ui/gear/bag/wnd_bag.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
using hero_panel::UpgradeFace;

namespace {

constexpr int kAttackText = 1301;
constexpr int kDefenceText = 1305;
constexpr int kHealthText = 1302;
constexpr int kCritDamageText = 2233;
constexpr int kCritText = 2221;
constexpr int kUpgradeText = 2064;
constexpr int kBagText = 2363;
constexpr int kSideLeftText = 2361;
constexpr int kSideRightText = 2362;
constexpr int kSelectText = 1029;
constexpr int kUnlockText = 2391;
constexpr int kImproveLimitText = 2198;
constexpr int kImproveText = 2197;
constexpr int kNoFragmentsHint = 2235;
constexpr int kPassiveLockedText = 2329;
constexpr int kPassiveActiveText = 2328;

constexpr engine::Color kYellow = engine::Color::Rgb(0xFFE94D);
constexpr engine::Color kGreen = engine::Color::Rgb(0xA0F04A);
constexpr engine::Color kGrey = engine::Color::Rgb(0xB6C4E0);

constexpr std::string_view kSlotPrefix = "equipItem_";
constexpr std::string_view kRelicPrefix = "relicItem_";

// Written when the save holds no heroes: hero 1001 at level 1 with no improvement.
const std::string kDefaultRoles = R"({"1001":{"Level":1,"ImproveLevel":0}})";

int Now() { return CommonFunction::NowIntTime(); }

/// A float as the sheet prints it, in the general form ("5", "12.5").
std::string Number(float value) { return engine::Format("{0}", value); }

/// The caption child of a button or an image, which the code writes.
engine::Label* CaptionOf(const engine::Ref<engine::GameObject>& owner) {
    // Gives null when the owner, its "Caption" child or a label below that child is missing.
    engine::GameObject* object = owner.TryGet();
    if (!object) return nullptr;
    engine::GameObject* caption = passive_parts::FindObject(object->Transform(), "Caption");
    return caption ? caption->GetComponentInChildren<engine::Label>(true) : nullptr;
}

bool ToastOpen() { return WndNewHint::Instance().isOpen; }

/// The hero's shard picture ("<icon>_fragment"); without one, the shard item's own icon.
void ShowShardIcon(engine::UiImage* image, const RoleData& row) {
    CommonFunction::SetIcon(image, row.Icon + "_fragment");
    // An image still enabled after SetIcon is taken as a sign that the picture was found; only a
    // disabled one goes on to the shard item's icon.
    if (!image || image->Enabled()) return;
    if (const EquipData* shard = RefEquipList::Instance().Get(row.FragmentID))
        CommonFunction::SetIcon(image, shard->IconName);
}

void Hint(int id) {
    // A hint asked for while another is open is dropped, not queued, so repeated taps do not pile
    // up messages.
    if (!ToastOpen()) WndNewHint::Instance().Show(id);
}

// The hero stored as the player's choice, which need not be the hero on show in nowData.
int SelectedRole() { return GameDataManager::PlayerCurrentRole.Get(); }

// The moment the upgrade cool-down ends, on the same clock as Now(). With a stamp of 1000 and a
// present time of 940, 60 seconds remain; Up stores 0.
int CooldownStamp() { return GameDataManager::GetInt(GameDataManager::PrefKey_PlayerRolesUpgradeCD(), 0); }

void SetCooldownStamp(int stamp) {
    GameDataManager::SetInt(GameDataManager::PrefKey_PlayerRolesUpgradeCD(), stamp);
}

}  // namespace

// --- The view ------------------------------------------------------------------------------

void WndRelicPanelMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (name.starts_with(kSlotPrefix)) {
        const std::string_view key = name.substr(kSlotPrefix.size());
        // The split is at the last underscore: "equipItem_SubWeapon_2" leaves the key
        // "SubWeapon_2", which gives the type name "SubWeapon" and the index 2.
        const size_t split = key.rfind('_');
        const auto type = EquipTypeByName(key.substr(0, split));
        // Without an underscore split is npos, and substr(0, npos) above is simply the whole key,
        // so the lookup is well defined before the name is turned away here.
        if (!type || split == std::string_view::npos) return;
        EquipPartData part;
        part.Type = *type;
        part.Index = ValueParseTool::ToInt(key.substr(split + 1));
        part.Item = engine::Ref<WndNewEquipItemMono>(&WndNewEquipItemMono::AttachTo(object));
        equipItem.push_back(part);
        return;
    }
    if (name.starts_with(kRelicPrefix)) {
        const int type = ValueParseTool::ToInt(name.substr(kRelicPrefix.size()));
        // Keeps the cast below within the relic types 1 to 5; a suffix outside that range is
        // ignored.
        if (type < 1 || type > 5) return;
        wndRelicPanelItems.emplace_back(&WndRelicPanelItem::AttachTo(object, static_cast<RelicType>(type)));
        return;
    }
    // Names with either slot prefix have returned by now. The chain ends at the first Keep that
    // returns true, and a field of the view that is to be filled from the layout by its name needs
    // its entry here.
    Keep(name, object, "Text_NameAndLevel", Text_NameAndLevel) || Keep(name, object, "Text_Atk", Text_Atk) ||
        Keep(name, object, "Text_Defence", Text_Defence) || Keep(name, object, "Text_Health", Text_Health) ||
        Keep(name, object, "Text_CritDamage", Text_CritDamage) ||
        Keep(name, object, "Text_Crit", Text_Crit) || Keep(name, object, "Btn_Select", Btn_Select) ||
        Keep(name, object, "Btn_Upgrade", Btn_Upgrade) ||
        Keep(name, object, "Btn_Upgrade_txt", Btn_Upgrade_txt) ||
        Keep(name, object, "Btn_Upgrade_Reddot", Btn_Upgrade_Reddot) ||
        Keep(name, object, "Btn_Upgrade_Free", Btn_Upgrade_Free) ||
        Keep(name, object, "Btn_Upgrade_Free_txt", Btn_Upgrade_Free_txt) ||
        Keep(name, object, "Btn_Upgrade_Cost_root", Btn_Upgrade_Cost_root) ||
        Keep(name, object, "Btn_Upgrade_Cost_txt", Btn_Upgrade_Cost_txt) ||
        Keep(name, object, "Btn_Upgrade_Cost_icon", Btn_Upgrade_Cost_icon) ||
        Keep(name, object, "Btn_Upgrade_ADS_root", Btn_Upgrade_ADS_root) ||
        Keep(name, object, "Btn_Upgrade_ADS_txt", Btn_Upgrade_ADS_txt) ||
        Keep(name, object, "Btn_Improve", Btn_Improve) ||
        Keep(name, object, "Btn_Improve_txt", Btn_Improve_txt) ||
        Keep(name, object, "Btn_Improve_Count_txt", Btn_Improve_Count_txt) ||
        Keep(name, object, "Btn_Improve_Reddot", Btn_Improve_Reddot) ||
        Keep(name, object, "Btn_Improve_Cost_Icon", Btn_Improve_Cost_Icon) ||
        Keep(name, object, "Btn_Unlock", Btn_Unlock) ||
        Keep(name, object, "Btn_Unlock_Reddot", Btn_Unlock_Reddot) ||
        Keep(name, object, "Btn_Unlock_Cost_txt", Btn_Unlock_Cost_txt) ||
        Keep(name, object, "Btn_Unlock_Fragment_Icon", Btn_Unlock_Fragment_Icon) ||
        Keep(name, object, "Btn_Bag", Btn_Bag) || Keep(name, object, "Btn_Bag_Reddot", Btn_Bag_Reddot) ||
        Keep(name, object, "passiveSkillBtn_1", passiveSkillBtn_1) ||
        Keep(name, object, "passiveSkillImg_1", passiveSkillImg_1) ||
        Keep(name, object, "passiveSkillImg_1_NameTxt", passiveSkillImg_1_NameTxt) ||
        Keep(name, object, "passiveSkillImg_1_lockTxt", passiveSkillImg_1_lockTxt) ||
        Keep(name, object, "passskillDesRoot", passskillDesRoot) ||
        Keep(name, object, "passskillDesFollowRoot", passskillDesFollowRoot) ||
        Keep(name, object, "passskillDesImg", passskillDesImg) ||
        Keep(name, object, "passskillDesLock_Txt", passskillDesLock_Txt) ||
        Keep(name, object, "passskillDesRoot_NameTxt", passskillDesRoot_NameTxt) ||
        Keep(name, object, "passskillDesRoot_DesTxt", passskillDesRoot_DesTxt) ||
        Keep(name, object, "lockMask", lockMask) || Keep(name, object, "propertyButton", propertyButton) ||
        Keep(name, object, "propertyCloseButton", propertyCloseButton) ||
        Keep(name, object, "propertyGo", propertyGo) ||
        Keep(name, object, "propertyCloseBg", propertyCloseBg) ||
        Keep(name, object, "propertyTitleTxt", propertyTitleTxt) ||
        Keep(name, object, "propertyTxt", propertyTxt) ||
        Keep(name, object, "propertyRelicGroupTitleTxt", propertyRelicGroupTitleTxt) ||
        Keep(name, object, "propertyRelicGroupTxt", propertyRelicGroupTxt) ||
        Keep(name, object, "adsAddEquipBtn_1", adsAddEquipBtn_1) ||
        Keep(name, object, "adsAddEquipBtn_2", adsAddEquipBtn_2) ||
        Keep(name, object, "adsAddEquip_CountDown_1", adsAddEquip_CountDown_1) ||
        Keep(name, object, "adsAddEquip_CountDown_2", adsAddEquip_CountDown_2) ||
        Keep(name, object, "adsAddLockRoot_1", adsAddLockRoot_1) ||
        Keep(name, object, "adsAddLockRoot_2", adsAddLockRoot_2) ||
        Keep(name, object, "adsAddLockRoot_1_VipDes", adsAddLockRoot_1_VipDes) ||
        Keep(name, object, "adsAddLockRoot_2_VipDes", adsAddLockRoot_2_VipDes) ||
        Keep(name, object, "adsAddVideoRoot_1", adsAddVideoRoot_1) ||
        Keep(name, object, "adsAddVideoRoot_2", adsAddVideoRoot_2) ||
        Keep(name, object, "sideImg_left", sideImg_left) ||
        Keep(name, object, "sideImg_right", sideImg_right) ||
        Keep(name, object, "LoopListView", LoopListView) || Keep(name, object, "roleItem", roleItem) ||
        Keep(name, object, "ViewPageDots", ViewPageDots) || Keep(name, object, "goModelRoot", goModelRoot);
}

namespace {
template <class T>
engine::Ref<T> Host(std::string_view layout, engine::Transform& parent) {
    // The sub-panel is hidden as soon as it is built and waits for its own opening. A failed build
    // is passed on as a reference made from null.
    T* panel = BuildView<T>(layout, &parent);
    if (panel) panel->GameObject().SetActive(false);
    return engine::Ref<T>(panel);
}
}  // namespace

// Moves the view's popups out to popupParent and builds the sub-panels there as their siblings, so
// the order of the calls decides what covers what. A panel added here belongs where it must be
// drawn, and before the mask, which is sent to the end just once.
void WndRelicPanelMono::HostSubPanels(engine::Transform& popupParent) {
    // In drawing order: the view's own popups, the upgrade panels, the choosers that open over
    // them, the result over all.
    MovePopupTo(passskillDesRoot.TryGet(), popupParent);
    MovePopupTo(propertyGo.TryGet(), popupParent);
    equipUpgrade = Host<WndEquipUpgrade>("UI/Layouts/Lobby/Gear/WndEquipUpgrade", popupParent);
    relicUpgrade = Host<WndRelicUpgrade>("UI/Layouts/Lobby/Gear/WndRelicUpgrade", popupParent);
    chosenEquipList = Host<WndEquipChosenList>("UI/Layouts/Lobby/Gear/WndEquipChosenList", popupParent);
    chosenList = Host<WndRelicChosenList>("UI/Layouts/Lobby/Gear/WndRelicChosenList", popupParent);
    chosenAllList_Upgrade =
        Host<WndAllChosenList_Upgrade>("UI/Layouts/Lobby/Gear/WndAllChosenList_Upgrade", popupParent);
    chosenEquipList_Upgrade =
        Host<WndEquipChosenList_Upgrade>("UI/Layouts/Lobby/Gear/WndEquipChosenList_Upgrade", popupParent);
    chosenList_Upgrade =
        Host<WndRelicChosenList_Upgrade>("UI/Layouts/Lobby/Gear/WndRelicChosenList_Upgrade", popupParent);
    relicUpgradeResult =
        Host<WndRelicUpgradeResult>("UI/Layouts/Lobby/Gear/WndRelicUpgradeResult", popupParent);
    // The blocker of the upgrade animations lies over everything.
    if (engine::GameObject* mask = lockMask.TryGet()) {
        MovePopupTo(mask, popupParent);
        mask->Transform().SetAsLastSibling();
    }
}

// Opening the view as a page is what starts the panel's logic: the base opens the view first, then
// the singleton loads the data and fills it.
void WndRelicPanelMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndRelicPanel::Instance().OnOpen();
}

// --- Binding and opening -------------------------------------------------------------------

WndRelicPanel::~WndRelicPanel() {
    // The timer repeats and its callback is bound to this panel, so it must not outlive it.
    if (timer) Timer::DelTimer(timer);
}

// Runs for each new view. It drops what belonged to the last one, builds a cell controller for
// each equipment slot the view collected, and starts the one-second timer again. The slots stay
// without data until OnOpen calls RefreshEquipData.
void WndRelicPanel::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    // A new binding: what the last view's cells and models were is gone with it.
    equipItemDic.clear();
    m_dicWeapons.clear();
    flocks.clear();
    modelRenderer = nullptr;
    curModel.clear();
    UpgradeLinks::Current().heroPanel.Connect(roles_);
    if (WndRelicPanelMono* view = mono.TryGet()) {
        for (const EquipPartData& part : view->equipItem) {
            WndNewEquipItemMono* cell = part.Item.TryGet();
            if (!cell) continue;
            const std::string key = part.Key();
            auto item = std::make_unique<WndNewEquipItem>(cell, part.Type);
            item->IndexName = key;
            bool replaced = false;
            // Two layout cells with the same key do not make two entries: the later cell replaces
            // the earlier one in its place, so a lookup by key has a single answer.
            for (SlotCell& slot : equipItemDic) {
                if (slot.key != key) continue;
                slot.item = std::move(item);
                replaced = true;
                break;
            }
            if (!replaced) equipItemDic.push_back({key, std::move(item)});
        }
    }
    // OnInit can run again on the same panel; without this the old timer would go on ticking
    // beside the new one.
    if (timer) Timer::DelTimer(timer);
    timer = Timer::AddTimer(1, kEverySecFlag, true, false);
    timer->OnCompleted(Callback<>::Bind<&WndRelicPanel::RefreshEverySec>(*this));
}

// The order counts. RefreshRoles fills the map in which ShowHero looks up the selected hero, and
// ShowHero sets nowInfo, without which the RefreshLocalText inside the two following refreshes
// would return without drawing. Each opening starts from the selected hero, whichever one was
// browsed before.
void WndRelicPanel::OnOpen() {
    BaseWndSingleton::OnOpen();
    weaponLimitTime_Inside = GameDataManager::PlayerExtWeapon_Inside_UseDate.Get();
    weaponLimitTime_OutSide = GameDataManager::PlayerExtWeapon_OutSide_UseDate.Get();
    RefreshWeaponMaxCount();
    RefreshRoles();
    ShowHero(RefRoleList::Instance().Get(SelectedRole()));
    RefreshEquipData();
    RefreshRelicInfo();
    if (WndRelicPanelMono* view = mono.TryGet()) {
        SetButtonClick(view->Btn_Select.TryGet(), VoidDelegate::Bind<&WndRelicPanel::ClickSelect>(*this));
        SetButtonClick(view->Btn_Upgrade.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::RoleUpgradeClick>(*this));
        SetButtonClick(view->Btn_Improve.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::RoleImproveClick>(*this));
        SetButtonClick(view->Btn_Bag.TryGet(), VoidDelegate::Bind<&WndRelicPanel::ClickBag>(*this));
        CommonFunction::SetCloseClick(view->propertyCloseButton.TryGet(), view->propertyCloseBg.TryGet(),
                                      VoidDelegate::Bind<&WndRelicPanel::CloseProperty>(*this));
        SetButtonClick(view->propertyButton.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::OpenProperty>(*this));
        SetButtonClick(view->Btn_Unlock.TryGet(), VoidDelegate::Bind<&WndRelicPanel::ClickUnlock>(*this));
        SetButtonClick(view->adsAddEquipBtn_1.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::AdsAddEquipOutside>(*this));
        SetButtonClick(view->adsAddEquipBtn_2.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::AdsAddEquipInside>(*this));
        SetButtonClick(view->passskillDesRoot.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::ClosePassive>(*this));
        SetButtonClick(view->passiveSkillBtn_1.TryGet(),
                       VoidDelegate::Bind<&WndRelicPanel::ClickPassive>(*this));
    }
    if (WndRelicPanelMono* view = mono.TryGet()) {
        if (engine::GameObject* root = view->goModelRoot.TryGet()) {
            // The renderer is kept through a reference only when Create succeeds, and it is in
            // place before the model and the weapons are shown below.
            if (UIModelRenderer* renderer = UIModelRenderer::Create(*root, 512, 384, 2, false)) {
                renderer->SetBloom(0.7f, 0.75f, 0.25f, 1);
                modelRenderer = engine::Ref<UIModelRenderer>(renderer);
            }
        }
    }
    InitRoleScrollView();
    ShowRoleModel();
    ShowWeapons(true);
}

// Each event and handler here has its counterpart in RemoveListener. A pair added to only one of
// the two lists would leave a handler bound after removal, or try to remove one that was not
// added.
void WndRelicPanel::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshRelicWhenUpdate,
                           Callback<>::Bind<&WndRelicPanel::RefreshRelicInfo>(*this));
    Messenger::AddListener(E::RefreshEquipWhenUpdate,
                           Callback<>::Bind<&WndRelicPanel::RefreshEquipData>(*this));
    Messenger::AddListener(E::RefreshEquipedWhenUpdate,
                           Callback<>::Bind<&WndRelicPanel::RefreshEquipedData>(*this));
    Messenger::AddListener(E::RefreshEXPWhenUpdate,
                           Callback<>::Bind<&WndRelicPanel::RefreshCurrencyEXP>(*this));
    Messenger::AddListener(E::RefreshMaxWeaponUI,
                           Callback<>::Bind<&WndRelicPanel::RefreshWeaponMaxCount>(*this));
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndRelicPanel::RefreshLocalText>(*this));
}

void WndRelicPanel::RemoveListener() {
    using E = MessengerEvent;
    // Bind makes a fresh callback here, so the removal depends on its matching the one from
    // AddListener: same method, same object.
    Messenger::RemoveListener(E::RefreshRelicWhenUpdate,
                              Callback<>::Bind<&WndRelicPanel::RefreshRelicInfo>(*this));
    Messenger::RemoveListener(E::RefreshEquipWhenUpdate,
                              Callback<>::Bind<&WndRelicPanel::RefreshEquipData>(*this));
    Messenger::RemoveListener(E::RefreshEquipedWhenUpdate,
                              Callback<>::Bind<&WndRelicPanel::RefreshEquipedData>(*this));
    Messenger::RemoveListener(E::RefreshEXPWhenUpdate,
                              Callback<>::Bind<&WndRelicPanel::RefreshCurrencyEXP>(*this));
    Messenger::RemoveListener(E::RefreshMaxWeaponUI,
                              Callback<>::Bind<&WndRelicPanel::RefreshWeaponMaxCount>(*this));
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndRelicPanel::RefreshLocalText>(*this));
}

// Hands out copies of the loaded heroes, without their keys. Changing them does not change the
// panel, and they are as recent as the last RefreshRoles.
std::vector<RoleMsg> WndRelicPanel::Roles::rolesDic() {
    std::vector<RoleMsg> roles;
    for (const auto& [id, msg] : panel_.rolesDic) roles.push_back(msg);
    return roles;
}

// --- The lists that the gear windows read --------------------------------------------------

void WndRelicPanel::RefreshRoles() {
    JsonPtr roles = ReadSavedJson(GameDataManager::PlayerRoles.key);
    // The starter hero is written to the save, and the same text is parsed for use right now, so
    // the rest of the function needs no special case for a new player.
    if (JsonUtilityPlus::IsNull(roles)) {
        GameDataManager::PlayerRoles.Set(kDefaultRoles);
        roles = JsonUtilityPlus::ToObject(kDefaultRoles);
    }
    // The map is rebuilt from nothing, which invalidates iterators and references into it. Code
    // that changes a hero therefore works on its own RoleMsg copy before it comes here.
    rolesDic.clear();
    for (const std::string& key : roles->GetKeys()) {
        const JsonPtr value = roles->Get(key);
        if (JsonUtilityPlus::IsNull(value)) continue;
        // A record that cannot be read is left out, so the hero then counts as not owned in this
        // panel.
        if (std::optional<RoleMsg> msg = CommonFunction::ReadRoleMsg(key, value, 1)) rolesDic[key] = *msg;
    }
    // Sent only after the map is complete, so that listeners who read the heroes through the panel
    // see the new state.
    Messenger::Broadcast(MessengerEvent::RefreshRoleWhenUpdate);
}

// Reloads the worn map and the owned pieces, then rebuilds equipInfos as the list of weapons and
// sub-weapons that are owned but not worn. Afterwards it refills the slot cells, redraws the sheet
// and updates the page's red dot.
void WndRelicPanel::RefreshEquipData() {
    _playerEquips = ReadSavedJson(GameDataManager::PlayerEquips.key);
    _playerEquipData = ReadSavedJson(GameDataManager::PlayerEquipData.key);
    equipInfos.clear();
    std::vector<std::string> worn;
    if (!JsonUtilityPlus::IsNull(_playerEquips))
        for (const std::string& key : _playerEquips->GetKeys())
            worn.push_back(_playerEquips->Get(key)->GetString());
    if (!JsonUtilityPlus::IsNull(_playerEquipData)) {
        for (const std::string& key : _playerEquipData->GetKeys()) {
            const JsonPtr record = _playerEquipData->Get(key);
            if (JsonUtilityPlus::IsNull(record)) continue;
            const std::string id = record->Get("Id")->GetString();
            // Worn pieces are recognised by the "Id" inside the record, compared with the values
            // of the worn map; the key under which the record is stored plays no part.
            if (std::find(worn.begin(), worn.end(), id) != worn.end()) continue;
            std::unique_ptr<EquipInfo> item = EquipInfo::Create(record);
            if (!item) continue;
            const EquipType type = item->Data->EquipType();
            if (type == EquipType::Weapon || type == EquipType::SubWeapon)
                equipInfos.emplace_back(std::move(item));
        }
    }
    // The cells come after the list is finished, because SetData compares the worn piece with
    // equipInfos to set its red dot. The sheet follows, since its gear bonus is taken from the
    // pieces in these cells, and CheckRedDot comes last to read the dots just set.
    for (SlotCell& slot : equipItemDic) slot.item->SetData(slot.key, _playerEquips, _playerEquipData);
    RefreshLocalText();
    CheckRedDot();
}

// Rebuilds the bag's relic list, skipping records that are null or do not read as a relic.
void WndRelicPanel::RefreshRelicInfo() {
    relicInfos.clear();
    const JsonPtr bag = ReadSavedJson(GameDataManager::PlayerRelicBagData.key);
    if (!JsonUtilityPlus::IsNull(bag)) {
        for (const std::string& key : bag->GetKeys()) {
            const JsonPtr record = bag->Get(key);
            if (JsonUtilityPlus::IsNull(record)) continue;
            if (auto relic = RelicInfo::Create(record)) relicInfos.emplace_back(std::move(relic));
        }
    }
    RefreshUsedRelicInfo();
    // The properties must be up to date before the redraw, because AppendGearBonus takes the
    // relics' share of the sheet from propertyDic.
    RefreshPropertyDic();
    RefreshLocalText();
}

// Works out the page's dot from the dots on the cells, not from the data, so it has to run after
// the cells are drawn. ActiveSelf asks about the dot's own switch, so a lit dot counts even while
// the panel around it is hidden.
void WndRelicPanel::CheckRedDot() {
    bool dot = false;
    for (const SlotCell& slot : equipItemDic) {
        WndNewEquipItemMono* cell = slot.item->mono.TryGet();
        engine::GameObject* red = cell ? cell->objRedDot.TryGet() : nullptr;
        dot = dot || (red && red->ActiveSelf());
    }
    if (WndRelicPanelMono* view = mono.TryGet()) {
        for (const auto& item : view->wndRelicPanelItems) {
            engine::GameObject* red = item ? item->redDot.TryGet() : nullptr;
            dot = dot || (red && red->ActiveSelf());
        }
    }
    // The argument type is spelled out because the two literals alone would make it a const char*.
    // The message goes out in both cases, so that a dot lit earlier can also go off.
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Equip, dot ? "New" : "");
}

void WndRelicPanel::OpenMask(bool open) {
    if (WndRelicPanelMono* view = mono.TryGet()) SetObjActive(view->lockMask.TryGet(), open);
}

// --- The hero sheet ------------------------------------------------------------------------

void WndRelicPanel::ShowHero(const RoleData* row) {
    // An unknown hero id falls back to the starter hero. If that row is missing too, nowInfo is
    // emptied, and the drawing functions that test for it then do nothing.
    if (!row) row = RefRoleList::Instance().Get(RefRoleList::kStarterId);
    nowData = row;
    if (!row) {
        nowInfo.reset();
        return;
    }
    RoleMsg msg;
    // A hero who is not owned still gets a sheet, made from a RoleMsg in which only the id is
    // filled in.
    msg.roleID = std::to_string(row->Id);
    if (const auto owned = rolesDic.find(msg.roleID); owned != rolesDic.end()) msg = owned->second;
    // nowInfo is built from the record as it is at this moment and does not follow rolesDic. After
    // a hero changes, ShowHero must run again before the redraw, or the sheet shows the old level.
    // ShowHero itself draws nothing.
    nowInfo.emplace(*row, msg);
}

// Redraws the whole sheet for nowInfo, despite its name: texts, passive skill, colours, gear bonus
// and buttons. It serves both as the language event's handler and as the last step of the
// refreshes and hero actions. It returns at once when there is no view or no hero.
void WndRelicPanel::RefreshLocalText() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowData || !nowInfo) return;
    const RoleInfo& info = *nowInfo;
    if (engine::Label* name = view->Text_NameAndLevel.TryGet()) {
        name->SetText(nowData->Name_Local() + " Level " + std::to_string(info.Level));
        CommonFunction::SetColor(name, CommonFunction::GetRoleQualityColor(info.improveLevel));
    }
    // Setting the full text here also removes the bonus that AppendGearBonus added at the last
    // redraw; without this the bonuses would pile up in the labels.
    SetText(view->Text_Atk.TryGet(), kAttackText, info.Attack());
    SetText(view->Text_Defence.TryGet(), kDefenceText, info.Defence());
    SetText(view->Text_Health.TryGet(), kHealthText, info.HP());
    SetText(view->Text_CritDamage.TryGet(),
            RefLanguageList::Instance().GetNewLanguage(kCritDamageText, Number(info.CritDamage())) + "%");
    SetText(view->Text_Crit.TryGet(),
            RefLanguageList::Instance().GetNewLanguage(kCritText, Number(info.Crit())) + "%");

    SetText(view->Btn_Upgrade_txt.TryGet(), kUpgradeText);
    SetText(view->Btn_Upgrade_Free_txt.TryGet(), kUpgradeText);
    SetText(CaptionOf(view->Btn_Bag), kBagText);
    SetText(CaptionOf(view->sideImg_left), kSideLeftText);
    SetText(CaptionOf(view->sideImg_right), kSideRightText);
    SetText(CaptionOf(view->Btn_Select), kSelectText);
    SetText(CaptionOf(view->Btn_Upgrade_ADS_root), kUpgradeText);
    RefreshCaptions(view->GameObject());

    // The list is separated by '|' and only its first passive is shown: "11|12" shows passive 11.
    // An empty list, or an id without a row, leaves nowPassiveData_1 null.
    const std::vector<std::string> passives = ValueParseTool::ToStrs(nowData->PassiveSkill_IDs, '|');
    nowPassiveData_1 = passives.empty() ? nullptr : RefPassiveList::Instance().Get(passives.front());
    if (nowPassiveData_1) {
        passive_parts::SetPassiveIcon(view->passiveSkillImg_1.TryGet(), nowPassiveData_1->Icon_Id);
        SetText(view->passiveSkillImg_1_NameTxt.TryGet(), nowPassiveData_1->Name_Local());
    }
    if (engine::Label* lock = view->passiveSkillImg_1_lockTxt.TryGet()) lock->GameObject().SetActive(false);
    const std::vector<int> unlocks = ValueParseTool::ToInts(nowData->PassiveSkill_UnlockImprove, '|');
    if (engine::UiImage* icon = view->passiveSkillImg_1.TryGet())
        CommonFunction::SetGray(icon, !unlocks.empty() && info.improveLevel < unlocks.front());
    // SetPassiveData also opens the popup, so it is called only when the popup is already open;
    // otherwise each redraw would make it appear.
    if (engine::GameObject* popup = view->passskillDesRoot.TryGet(); popup && popup->ActiveSelf())
        SetPassiveData(nowPassiveData_1);

    const struct {
        engine::Label* label;
        std::string_view property;
    } stats[] = {{view->Text_Atk.TryGet(), "Attack"},
                 {view->Text_Defence.TryGet(), "Defence"},
                 {view->Text_Health.TryGet(), "HP"},
                 {view->Text_CritDamage.TryGet(), "CritDamage"},
                 {view->Text_Crit.TryGet(), "Crit"}};
    // Each label gets a colour on each pass, white included, because the hero shown before may
    // have had another strong property.
    for (const auto& stat : stats)
        CommonFunction::SetColor(
            stat.label, stat.property == nowData->StrongProperty_Name ? kYellow : engine::Color::White());

    // Comes after the base texts, since it adds to what the labels already hold.
    AppendGearBonus();
    SetObjActive(view->Btn_Bag_Reddot.TryGet(), false);
    SetObjActive(view->Btn_Upgrade_Reddot.TryGet(), false);
    RefreshButtons();
}

// The pointers belong to the slot cells and last only until a cell is refilled or cleared, so the
// list is meant for immediate use. Empty slots are left out.
std::vector<const EquipInfo*> WndRelicPanel::WornEquips() const {
    std::vector<const EquipInfo*> worn;
    for (const SlotCell& slot : equipItemDic)
        if (slot.item->_selfEquipInfo) worn.push_back(slot.item->_selfEquipInfo.get());
    return worn;
}

// Gathers worn pieces, relic properties and the two critical talents into one bonus and adds it to
// the stat labels. It reads each label's present text and extends it, so it must run once after
// each full rewrite, as RefreshLocalText does. A stat without a bonus value keeps its plain text.
void WndRelicPanel::AppendGearBonus() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowInfo) return;
    TalentData& talents = TalentData::Instance();
    const hero_panel::SheetBonus bonus = hero_panel::GearBonus(
        WornEquips(), propertyDic, *nowInfo, talents.GetValueFloat(TalentEffectType::Critical),
        talents.GetValueFloat(TalentEffectType::CriticalDmg));
    const auto append = [](engine::Label* label, const std::string& piece) {
        if (label) label->SetText(label->Text() + piece);
    };
    if (bonus.attack) append(view->Text_Atk.TryGet(), hero_panel::BonusPiece(*bonus.attack));
    if (bonus.health) append(view->Text_Health.TryGet(), hero_panel::BonusPiece(*bonus.health));
    if (bonus.defence) append(view->Text_Defence.TryGet(), hero_panel::BonusPiece(*bonus.defence));
    if (bonus.crit) append(view->Text_Crit.TryGet(), hero_panel::BonusPercentPiece(*bonus.crit));
    if (bonus.critDamage)
        append(view->Text_CritDamage.TryGet(), hero_panel::BonusPercentPiece(*bonus.critDamage));
}

// Chooses between three sets of buttons. The selected hero gets bag, upgrade and, while steps
// remain, improve; an owned hero who is not selected gets select; any other hero gets unlock. Each
// branch also hides the buttons of the other sets, because browsing moves between them in any
// order.
void WndRelicPanel::RefreshButtons() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowData || !nowInfo) return;
    const RoleData& row = *nowData;
    const std::string fragment = std::to_string(row.FragmentID);
    const int owned = CommonFunction::GetHeroFragmentNum(fragment);
    if (row.Id == SelectedRole()) {
        SetObjActive(view->Btn_Bag.TryGet(), true);
        SetObjActive(view->Btn_Upgrade.TryGet(), true);
        const std::vector<int> limits = hero_panel::ImproveLimits(row);
        const int step = nowInfo->improveLevel;
        // The improve level doubles as the index of the next step. With limits 10 and 20, a hero
        // at improve level 1 needs level 20 for the next step, and at improve level 2 there is no
        // further step and the button goes.
        if (step < static_cast<int>(limits.size())) {
            SetObjActive(view->Btn_Improve.TryGet(), true);
            if (nowInfo->Level < limits[step])
                SetText(view->Btn_Improve_txt.TryGet(), kImproveLimitText, limits[step]);
            else
                SetText(view->Btn_Improve_txt.TryGet(), kImproveText);
            ShowShardIcon(view->Btn_Improve_Cost_Icon.TryGet(), row);
            const int needed = hero_panel::ImproveCost(row, step);
            if (engine::Label* count = view->Btn_Improve_Count_txt.TryGet()) {
                count->SetText(std::to_string(owned) + "/" + std::to_string(needed));
                // Having exactly the needed number is enough: 10/10 is green, 9/10 white.
                CommonFunction::SetColor(count, owned < needed ? engine::Color::White() : kGreen);
            }
            SetObjActive(view->Btn_Improve_Reddot.TryGet(), owned >= needed);
        } else {
            SetObjActive(view->Btn_Improve.TryGet(), false);
        }
        const UpgradeFace face = hero_panel::UpgradeFaceOf(CooldownStamp(), Now());
        // The face is set before the tick below, because RefreshEverySec acts only on a video face
        // that is already showing.
        SetUpgradeFace(face);
        if (face == UpgradeFace::Cost) RefreshCurrencyEXP();
        // Called directly so that the countdown is written at once and does not wait for the next
        // second. It also applies the VIP rules for the extra slots.
        RefreshEverySec();
        SetObjActive(view->Btn_Unlock.TryGet(), false);
        SetObjActive(view->Btn_Select.TryGet(), false);
        return;
    }
    SetObjActive(view->Btn_Bag.TryGet(), false);
    SetObjActive(view->Btn_Improve.TryGet(), false);
    SetObjActive(view->Btn_Upgrade.TryGet(), false);
    // A hero counts as owned when rolesDic has an entry under the id written as text.
    if (rolesDic.count(std::to_string(row.Id))) {
        SetObjActive(view->Btn_Unlock.TryGet(), false);
        SetObjActive(view->Btn_Unlock_Reddot.TryGet(), false);
        SetObjActive(view->Btn_Select.TryGet(), true);
        return;
    }
    SetObjActive(view->Btn_Unlock.TryGet(), true);
    const std::string cost = std::to_string(owned) + "/" + std::to_string(row.UnlockCost);
    const bool enough = owned >= row.UnlockCost;
    // The colour is a tag inside the text and not a label colour, so the plain text without the
    // tag needs no reset when the fragments fall short.
    SetText(view->Btn_Unlock_Cost_txt.TryGet(), enough ? "<color=green>" + cost + "</color>" : cost);
    SetObjActive(view->Btn_Unlock_Reddot.TryGet(), enough);
    SetText(CaptionOf(view->Btn_Unlock), kUnlockText);
    ShowShardIcon(view->Btn_Unlock_Fragment_Icon.TryGet(), row);
    SetObjActive(view->Btn_Select.TryGet(), false);
}

// Shows one face of the upgrade button and hides the other two. Which face is active is more than
// display: RoleUpgradeClick picks its action by it, and RefreshEverySec counts down only while the
// video face is active.
void WndRelicPanel::SetUpgradeFace(UpgradeFace face) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->Btn_Upgrade_Cost_root.TryGet(), face == UpgradeFace::Cost);
    SetObjActive(view->Btn_Upgrade_Free.TryGet(), face == UpgradeFace::Free);
    SetObjActive(view->Btn_Upgrade_ADS_root.TryGet(), face == UpgradeFace::Video);
}

// Writes the owned experience against the upgrade cost of the hero on show. The owned part turns
// red only when it is below the cost, so an exact match stays plain.
void WndRelicPanel::RefreshCurrencyEXP() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowInfo) return;
    const int exp = GameDataManager::PlayerCurrencyEXP.Get();
    const int cost = nowInfo->Upgrade();
    const std::string have = CommonFunction::GetGoldValueToNewFormat(exp);
    const std::string need = CommonFunction::GetGoldValueToNewFormat(cost);
    SetText(view->Btn_Upgrade_Cost_txt.TryGet(),
            exp < cost ? "<color=red>" + have + "</color>/" + need : have + "/" + need);
}

// --- The hero's actions --------------------------------------------------------------------

void WndRelicPanel::RoleUpgradeClick(engine::GameObject* /*go*/) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowInfo) return;
    // The tap follows the face on show. The button appears only while the shown hero is the
    // selected one, so the cost taken from nowInfo below belongs to the hero that Up raises.
    const auto shown = [](const engine::Ref<engine::GameObject>& face) {
        engine::GameObject* object = face.TryGet();
        return object && object->ActiveSelf();
    };
    if (shown(view->Btn_Upgrade_Free)) {
        Up();
    } else if (shown(view->Btn_Upgrade_Cost_root)) {
        // Up is handed over as the callback instead of being called here, so the level is not
        // raised before the payment code calls it.
        CommonFunction::ProcessingPlayerEXP(nowInfo->Upgrade(), false,
                                            Callback<>::Bind<&WndRelicPanel::Up>(*this), true);
    } else if (shown(view->Btn_Upgrade_ADS_root)) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowRewardVideo(ADType::Ads_MainUI_ReduceRoleCD, Callback<>::Owned(*this, [this] {
                                     // The video ends the cool-down and does not raise the level:
                                     // with the stamp set to the present time nothing remains to
                                     // wait for. RefreshLocalText then picks the button's new
                                     // face, and the upgrade takes another tap.
                                     SetCooldownStamp(Now());
                                     RefreshLocalText();
                                 }));
    }
}

// Resets the cool-down stamp and raises the selected hero by one level. The record is saved first,
// then the map is read again, nowInfo is rebuilt from it and the sheet is drawn, so the panel
// shows what the save holds.
void WndRelicPanel::Up() {
    SetCooldownStamp(0);
    const std::string id = std::to_string(SelectedRole());
    // A selected hero without a record starts from level 1 and is therefore saved at level 2.
    RoleMsg msg = rolesDic.count(id) ? rolesDic[id] : RoleMsg{id, 1, 0};
    msg.Level += 1;
    CommonFunction::AddOrUpdateRole(msg);
    RefreshRoles();
    ShowHero(RefRoleList::Instance().Get(SelectedRole()));
    RefreshLocalText();
}

// Checks the selected hero in order: owned, a step left, level high enough, fragments enough. The
// first two failures end silently, the others tell the player why. Only when all four hold is the
// payment started, with Improve as its callback.
void WndRelicPanel::RoleImproveClick(engine::GameObject* /*go*/) {
    const RoleData* row = RefRoleList::Instance().Get(SelectedRole());
    const auto owned = rolesDic.find(std::to_string(SelectedRole()));
    if (!row || owned == rolesDic.end()) return;
    const std::vector<int> limits = hero_panel::ImproveLimits(*row);
    const int step = owned->second.ImproveLevel;
    if (step >= static_cast<int>(limits.size())) return;
    // With a limit of 10, a hero at level 9 is turned away and one at level 10 may improve.
    if (owned->second.Level < limits[step]) {
        // The open toast is tested by hand because Hint takes only a text id, while this message
        // carries the level to reach.
        if (!ToastOpen())
            WndNewHint::Instance().Show(
                RefLanguageList::Instance().GetNewLanguage(kImproveLimitText, limits[step]));
        return;
    }
    const int needed = hero_panel::ImproveCost(*row, step);
    const std::string fragment = std::to_string(row->FragmentID);
    if (CommonFunction::GetHeroFragmentNum(fragment) < needed) {
        Hint(kNoFragmentsHint);
        return;
    }
    CommonFunction::ProcessingPlayerHeroFragment(fragment, needed, false,
                                                 Callback<>::Bind<&WndRelicPanel::Improve>(*this), true);
}

// Runs as the payment's callback and looks the hero up again, taking nothing over from the click.
// The record is copied because RefreshRoles clears the map it came from; as in Up, nowInfo must
// then be rebuilt before the redraw.
void WndRelicPanel::Improve() {
    const std::string id = std::to_string(SelectedRole());
    const auto owned = rolesDic.find(id);
    if (owned == rolesDic.end()) return;
    RoleMsg msg = owned->second;
    msg.ImproveLevel += 1;
    CommonFunction::AddOrUpdateRole(msg);
    RefreshRoles();
    ShowHero(RefRoleList::Instance().Get(SelectedRole()));
    RefreshLocalText();
}

void WndRelicPanel::ClickUnlock(engine::GameObject* /*go*/) {
    if (!nowData) return;
    const RoleData& row = *nowData;
    const std::string id = std::to_string(row.Id);
    // Ends here for an owned hero: going on would spend fragments and write the hero back at level
    // 1.
    if (rolesDic.count(id)) return;
    const std::string fragment = std::to_string(row.FragmentID);
    // Having exactly UnlockCost fragments is enough, the same rule by which RefreshButtons lights
    // the unlock dot.
    if (CommonFunction::GetHeroFragmentNum(fragment) < row.UnlockCost) {
        Hint(kNoFragmentsHint);
        return;
    }
    // The fragments go and the hero comes in the same call, before the next frame.
    CommonFunction::ProcessingPlayerHeroFragment(
        fragment, row.UnlockCost, false,
        Callback<>::Owned(*this,
                          [this, id] {
                              // The id is captured by value, so the hero added is the one the tap
                              // was for and does not depend on nowData.
                              CommonFunction::AddOrUpdateRole(RoleMsg{id, 1, 0});
                              RefreshRoles();
                          }),
        true);
}

// Only an owned hero can be selected. The choice is stored before the redraw, because
// RefreshButtons compares the shown hero with the stored one to swap the select button for the
// upgrade set. The main window is then told to show its model.
void WndRelicPanel::ClickSelect(engine::GameObject* /*go*/) {
    if (!nowData || !rolesDic.count(std::to_string(nowData->Id))) return;
    GameDataManager::PlayerCurrentRole.Set(nowData->Id);
    RefreshLocalText();
    WndNewMain::Instance().ShowUIModel(true);
}

void WndRelicPanel::ClickBag(engine::GameObject* /*go*/) { WndBag::Instance().OnOpen(); }

void WndRelicPanel::ClickPassive(engine::GameObject* /*go*/) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !nowData || !nowInfo) return;
    const std::vector<int> unlocks = ValueParseTool::ToInts(nowData->PassiveSkill_UnlockImprove, '|');
    // Without unlock values the threshold is 0; an improve level of 0 is not below it, so the
    // passive counts as active.
    const int unlock = unlocks.empty() ? 0 : unlocks.front();
    if (engine::Label* lock = view->passskillDesLock_Txt.TryGet()) {
        const bool locked = nowInfo->improveLevel < unlock;
        lock->SetText(
            "(" +
            RefLanguageList::Instance().GetNewLanguage(locked ? kPassiveLockedText : kPassiveActiveText) +
            ")");
        CommonFunction::SetColor(lock, locked ? kGrey : kGreen);
    }
    engine::GameObject* follow = view->passskillDesFollowRoot.TryGet();
    engine::GameObject* button = view->passiveSkillBtn_1.TryGet();
    // The positions are taken through Position and SetPosition, not as local ones, so the two
    // objects need not share a parent; HostSubPanels has moved the popup away from the view.
    if (follow && button) follow->Transform().SetPosition(button->Transform().Position());
    SetPassiveData(nowPassiveData_1);
}

void WndRelicPanel::ClosePassive(engine::GameObject* /*go*/) {
    if (WndRelicPanelMono* view = mono.TryGet()) SetObjActive(view->passskillDesRoot.TryGet(), false);
}

// Fills the passive's popup and opens it, also when it was closed. With a null passive it returns
// and leaves the popup as it was.
void WndRelicPanel::SetPassiveData(const PassiveData* passive) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view || !passive) return;
    passive_parts::SetPassiveIcon(view->passskillDesImg.TryGet(), passive->Icon_Id);
    SetText(view->passskillDesRoot_NameTxt.TryGet(), passive->Name_Local());
    SetText(view->passskillDesRoot_DesTxt.TryGet(), passive->GetDesc());
    SetObjActive(view->passskillDesRoot.TryGet(), true);
}

// --- The once-a-second tick ----------------------------------------------------------------

void WndRelicPanel::RefreshEverySec() {
    // Once the window is gone the tick stops itself. The pointer is set to null so that neither
    // OnInit nor the destructor deletes the timer a second time.
    if (!wnd) {
        if (timer) Timer::DelTimer(timer);
        timer = nullptr;
        return;
    }
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    // The cool-down runs at every VIP level: at VIP 0 and 1 the button would otherwise keep an
    // empty countdown and turn free only at the next redraw.
    if (engine::GameObject* video = view->Btn_Upgrade_ADS_root.TryGet(); video && video->ActiveSelf()) {
        // With a stamp of 1000, the time 995 leaves 5 seconds on the label, and at 1000 the
        // remainder is 0 and the button turns free. A stamp already in the past is treated the
        // same way.
        const int remaining = CooldownStamp() - Now();
        if (remaining <= 0) {
            SetUpgradeFace(UpgradeFace::Free);
        } else {
            SetObjActive(view->Btn_Upgrade_Cost_root.TryGet(), false);
            SetObjActive(view->Btn_Upgrade_Free.TryGet(), false);
            SetText(view->Btn_Upgrade_ADS_txt.TryGet(), CommonFunction::GetTimeToStr_xx_xx_xx(remaining));
        }
    }
    // At VIP level 1 and below the second weapon and sub-weapon slots are put away, their buttons
    // hidden and their countdowns blanked. TickExtraSlot runs only from level 2 on.
    if (GameDataManager::VIP_Level.Get() <= 1) {
        SetObjActive(view->adsAddEquipBtn_1.TryGet(), false);
        SetObjActive(view->adsAddEquipBtn_2.TryGet(), false);
        for (std::string_view key : {"Weapon_2", "SubWeapon_2"})
            if (WndNewEquipItem* cell = GetEquipItem(key)) SetObjActive(cell->baseWnd.TryGet(), false);
        for (engine::GameObject* side : {view->sideImg_left.TryGet(), view->sideImg_right.TryGet()})
            if (auto* rect = side ? side->GetComponent<engine::RectTransform>() : nullptr)
                rect->SetSizeDelta({225, 260});
        SetText(view->adsAddEquip_CountDown_1.TryGet(), std::string());
        SetText(view->adsAddEquip_CountDown_2.TryGet(), std::string());
        return;
    }
    TickExtraSlot(true);
    TickExtraSlot(false);
}

// --- The hosted sub-panels -----------------------------------------------------------------

namespace {
template <class T>
T* Hosted(const engine::Ref<WndRelicPanelMono>& mono, engine::Ref<T> WndRelicPanelMono::*field) {
    // Takes the field as a pointer to member, so the accessors below share one null check. The
    // result is null when the view is gone or the reference holds no panel, and callers have to
    // test for it, as WndNewEquipItem::OnClick does.
    WndRelicPanelMono* view = mono.TryGet();
    return view ? (view->*field).TryGet() : nullptr;
}
}  // namespace

WndEquipUpgrade* WndRelicPanel::EquipUpgrade() const {
    return Hosted(mono, &WndRelicPanelMono::equipUpgrade);
}
WndRelicUpgrade* WndRelicPanel::RelicUpgrade() const {
    return Hosted(mono, &WndRelicPanelMono::relicUpgrade);
}
WndRelicUpgradeResult* WndRelicPanel::RelicUpgradeResult() const {
    return Hosted(mono, &WndRelicPanelMono::relicUpgradeResult);
}
// Opened by a tap on an empty worn slot, which passes its type and key along.
WndEquipChosenList* WndRelicPanel::EquipChosenList() const {
    return Hosted(mono, &WndRelicPanelMono::chosenEquipList);
}
// The view's field is plainly named chosenList, but it holds the relic chooser; the equipment
// chooser is in chosenEquipList.
WndRelicChosenList* WndRelicPanel::RelicChosenList() const {
    return Hosted(mono, &WndRelicPanelMono::chosenList);
}
WndAllChosenList_Upgrade* WndRelicPanel::AllChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenAllList_Upgrade);
}
WndEquipChosenList_Upgrade* WndRelicPanel::EquipChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenEquipList_Upgrade);
}
WndRelicChosenList_Upgrade* WndRelicPanel::RelicChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenList_Upgrade);
}

}  // namespace game

// The hero panel's worn slots: the slot queries, the worn relics and their totals, the
// property sheet, and the two extra weapon slots that a video opens.
#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/format.h"
#include "engine/ui/rect_transform.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/items/talent_data.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_shop.h"
#include "profile/save/saved_json.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

constexpr int kPropertyTitleText = 2368;
constexpr int kNoSetBonusText = 2234;
constexpr int kSetBonusTitleText = 2333;
constexpr int kVipNeededText = 2293;
constexpr int kSlotLockedHint = 1006;
constexpr int kSlotClosedHint = 2271;
// Both bonuses add up: 2 or 3 pieces of a set give the first, 4 give the first and the second.
constexpr int kFirstSetBonusPieces = 2;
constexpr int kSecondSetBonusPieces = 4;

/// The sheet's lines, in the property table's order.
constexpr int kSheetProperties[] = {101, 201, 301, 401, 501};

constexpr engine::Vec2 kSideClosed{225, 260};
constexpr engine::Vec2 kSideOffered{225, 450};
constexpr engine::Vec2 kSideOpen{225, 490};

// Does nothing for a null side or one without a RectTransform, so callers can pass the result of
// TryGet directly.
void SizeSide(engine::GameObject* side, engine::Vec2 size) {
    if (auto* rect = side ? side->GetComponent<engine::RectTransform>() : nullptr) rect->SetSizeDelta(size);
}

/// The first VIP level (table order) whose row allows `count` extra weapons, or -1.
int FirstVipWithExtraWeapons(int count) {
    for (const VIPData& row : RefVIPList::Instance().Rows())
        if (row.ExtraWeaponCount == count) return row.Id;
    return -1;
}

// Asked before the locked hint is shown, so that a hint already on screen is not replaced.
bool ToastOpen() { return WndNewHint::Instance().isOpen; }

}  // namespace

// --- Slot queries --------------------------------------------------------------------------

WndNewEquipItem* WndRelicPanel::GetEquipItem(std::string_view part) const {
    // Returns a borrowed pointer that the slot cell still holds, or null for an unknown key.
    // Callers such as TickExtraSlot test it before use.
    for (const SlotCell& cell : equipItemDic)
        if (cell.key == part) return cell.item.get();
    return nullptr;
}

// Finds the slot key under which an item id is worn. The keys are passed in the order of
// equipItemDic.
std::string WndRelicPanel::GetEquipPart(std::string_view id) const {
    std::vector<std::string> keys;
    for (const SlotCell& cell : equipItemDic) keys.push_back(cell.key);
    return hero_panel::WornSlotOf(keys, _playerEquips, id);
}

// Pairs each slot key with whether its cell is empty at this moment and leaves the choice to
// PickEmptySlot. No value means that no slot was picked.
std::optional<std::string> WndRelicPanel::TryGetEmptyPart(std::string_view type, bool allSlot) const {
    std::vector<std::pair<std::string, bool>> slots;
    for (const SlotCell& cell : equipItemDic) slots.emplace_back(cell.key, cell.item->IsEmpty());
    return hero_panel::PickEmptySlot(slots, type, allSlot);
}

// --- Worn relics ---------------------------------------------------------------------------

void WndRelicPanel::RefreshUsedRelicInfo() {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    // The saved object maps a relic type, written as its number in text, to the UniID of the relic
    // worn there. A cell whose type has the number 2 therefore looks for the key "2".
    const JsonPtr worn = ReadSavedJson(GameDataManager::PlayerRelicData.key);
    for (const auto& ref : view->wndRelicPanelItems) {
        WndRelicPanelItem* cell = ref.TryGet();
        if (!cell) continue;
        const std::string type = std::to_string(static_cast<int>(cell->Type));
        // No save at all and no entry for this type both mean that nothing is worn, so the cell
        // gets its empty look.
        if (JsonUtilityPlus::IsNull(worn) || !worn->HasKey(type)) {
            cell->ClearInfo();
            continue;
        }
        const std::string id = worn->Get(type)->GetString();
        for (const RelicPtr& relic : relicInfos) {
            if (relic->UniID != id) continue;
            cell->SetData(relic);
            break;
        }
    }
    // Runs after the whole loop, once the cells have been gone through.
    CheckRedDot();
}

// Rebuilds the set counts and the property totals from the relics held by the cells. It reads
// relicInfo of each cell, so it has to follow RefreshUsedRelicInfo for a change of worn relics to
// count, and OpenProperty shows the totals of its last run.
void WndRelicPanel::RefreshPropertyDic() {
    groupDataDic.clear();
    std::vector<PropertyEntity> entries;
    if (WndRelicPanelMono* view = mono.TryGet()) {
        for (const auto& ref : view->wndRelicPanelItems) {
            WndRelicPanelItem* cell = ref.TryGet();
            if (!cell || !cell->relicInfo) continue;
            const RelicInfo& relic = *cell->relicInfo;
            // A relic counts towards a set only if its group has a row in the table; its
            // properties are added below in either case.
            if (relic.Data && RefRelicGroupList::Instance().Get(relic.Data->GroupID)) {
                const int set = relic.Data->GroupID;
                // A linear search in a list of pairs keeps the sets in the order in which the
                // cells first mention them. Relics of groups 3, 5 and 3 give (3, 2) and then (5,
                // 1).
                auto found = std::find_if(groupDataDic.begin(), groupDataDic.end(),
                                          [set](const auto& entry) { return entry.first == set; });
                if (found == groupDataDic.end())
                    groupDataDic.emplace_back(set, 1);
                else
                    ++found->second;
            }
            entries.insert(entries.end(), relic.propertyEntities.begin(), relic.propertyEntities.end());
            // The main property is kept apart from the others in a relic, so it has to be added
            // for the totals to include it.
            entries.push_back(relic.mainPropertyEntity());
        }
    }
    propertyDic = hero_panel::SumProperties(std::move(entries));
}

// --- The property sheet --------------------------------------------------------------------

void WndRelicPanel::OpenProperty(engine::GameObject* /*go*/) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->propertyGo.TryGet(), true);
    SetText(view->propertyTitleTxt.TryGet(), kPropertyTitleText);
    // The shares of the worn equipment are worked out afresh at each opening, while the relic
    // totals come ready from propertyDic.
    hero_panel::WornShares shares = hero_panel::WornSharesOf(WornEquips());
    TalentData& talents = TalentData::Instance();
    const float percent = 100;
    std::string lines;
    // The table's order decides the order of the lines; kSheetProperties only filters the rows.
    for (const RelicRandomPropertyData& row : RefRelicRandomPropertyList::Instance().Rows()) {
        if (std::find(std::begin(kSheetProperties), std::end(kSheetProperties), row.Id) ==
            std::end(kSheetProperties))
            continue;
        std::string value;
        // Whole-number properties show the relic total alone, with any fraction cut off. The
        // additions below apply to the other kinds.
        if (row.RandomType == "int") {
            value = std::to_string(static_cast<int>(hero_panel::RelicTotal(propertyDic, row.Id)));
        } else {
            // Equipment shares are fractions and are scaled by 100 to match the relic figures.
            // With atkPer 0.15, a relic total of 8.5 and no strong value, property 101 shows 23.5.
            // Talents add to 401 and 501 as they are, without that scaling.
            float extra = 0;
            if (row.Id == 101) extra = shares.atkPer * percent;
            if (row.Id == 301) extra = shares.defPer * percent;
            if (row.Id == 401)
                extra = shares.crit * percent + talents.GetValueFloat(TalentEffectType::Critical);
            if (row.Id == 501)
                extra = shares.critDmg * percent + talents.GetValueFloat(TalentEffectType::CriticalDmg);
            // The hero's own bonus counts only for a property that the hero is strong in, and is 0
            // while no hero is set in nowInfo.
            const float strong =
                nowInfo && nowInfo->roleData.IsStrongProperty(row.Id) ? nowInfo->StrongValue() : 0.0f;
            value = engine::Format("{0:f1}", hero_panel::RelicTotal(propertyDic, row.Id) + strong + extra);
        }
        // The localized name is itself the format string, so the place of the value in the line is
        // up to the translation.
        lines += engine::Format(row.Name_Local(), value) + "\n";
    }
    SetText(view->propertyTxt.TryGet(), lines);

    std::string sets;
    for (const auto& [id, pieces] : groupDataDic) {
        const RelicGroupData* set = RefRelicGroupList::Instance().Get(id);
        // Sets below the first threshold are left out altogether, so a single piece leads to the
        // "no bonus" text if nothing else qualifies.
        if (!set || pieces < kFirstSetBonusPieces) continue;
        sets += "<color=green>" + set->Name_Local() + "</color>\n" + set->Buff1Desc_Local() + "\n";
        if (pieces >= kSecondSetBonusPieces) sets += set->Buff2Desc_Local() + "\n";
    }
    if (sets.empty()) sets = RefLanguageList::Instance().GetNewLanguage(kNoSetBonusText);
    SetText(view->propertyRelicGroupTitleTxt.TryGet(), kSetBonusTitleText);
    SetText(view->propertyRelicGroupTxt.TryGet(), sets);
}

void WndRelicPanel::CloseProperty(engine::GameObject* /*go*/) {
    if (WndRelicPanelMono* view = mono.TryGet()) SetObjActive(view->propertyGo.TryGet(), false);
}

// --- The extra weapon slots ----------------------------------------------------------------

void WndRelicPanel::RefreshWeaponMaxCount() {
    // Chooses between the lock and the video offer for each extra slot. The suffixes run against
    // the order of unlocking: _2 is the slot opened by the first extra weapon, _1 the one opened
    // by the second. With a maximum of 1, _2 offers the video while _1 stays locked.
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    const int max = GameDataManager::ExtWeaponMaxCount();
    const auto vip = [](int level) { return "<color=yellow>VIP" + std::to_string(level) + "</color>"; };
    // "SubWeapon_2" comes with the first extra weapon, "Weapon_2" with the second.
    SetObjActive(view->adsAddLockRoot_2.TryGet(), max <= 0);
    SetObjActive(view->adsAddVideoRoot_2.TryGet(), max > 0);
    SetText(view->adsAddLockRoot_2_VipDes.TryGet(), kVipNeededText, vip(FirstVipWithExtraWeapons(1)));
    SetObjActive(view->adsAddLockRoot_1.TryGet(), max < 2);
    SetObjActive(view->adsAddVideoRoot_1.TryGet(), max > 1);
    SetText(view->adsAddLockRoot_1_VipDes.TryGet(), kVipNeededText, vip(FirstVipWithExtraWeapons(2)));
}

// Both slots use the same ad placement, so the callback alone decides which slot the reward opens.
// Without an ads manager the tap does nothing.
void WndRelicPanel::AdsAddEquipOutside(engine::GameObject* /*go*/) {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_ExtraWeapon,
                             Callback<>::Bind<&WndRelicPanel::AddEquipOutsideClick>(*this));
}

void WndRelicPanel::AdsAddEquipInside(engine::GameObject* /*go*/) {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_ExtraWeapon,
                             Callback<>::Bind<&WndRelicPanel::AddEquipInsideClick>(*this));
}

void WndRelicPanel::AddEquipOutsideClick() {
    // The outside slot is the second extra weapon and needs a maximum of at least 2, where the
    // inside one needs 1. The check comes when the reward is granted, not when the video is asked
    // for.
    if (GameDataManager::ExtWeaponMaxCount() <= 1) {
        if (!ToastOpen()) WndNewHint::Instance().Show(kSlotLockedHint);
        return;
    }
    // The end time is counted from now and replaces the saved one, it does not extend it: at time
    // 1000 with 600 seconds to add, the slot ends at 1600.
    GameDataManager::PlayerExtWeapon_OutSide_UseDate.Set(CommonFunction::NowIntTime() + adsWeaponAddTime);
    // TickExtraSlot compares against this field and not the saved value, so it has to be updated
    // before the refresh.
    weaponLimitTime_OutSide = GameDataManager::PlayerExtWeapon_OutSide_UseDate.Get();
    RefreshEverySec();
}

void WndRelicPanel::AddEquipInsideClick() {
    if (GameDataManager::ExtWeaponMaxCount() <= 0) {
        if (!ToastOpen()) WndNewHint::Instance().Show(kSlotLockedHint);
        return;
    }
    // Same steps as for the outside slot, with its own saved end time and field, so the two
    // countdowns run independently.
    GameDataManager::PlayerExtWeapon_Inside_UseDate.Set(CommonFunction::NowIntTime() + adsWeaponAddTime);
    weaponLimitTime_Inside = GameDataManager::PlayerExtWeapon_Inside_UseDate.Get();
    RefreshEverySec();
}

// Brings one extra slot in line with the clock: open with a countdown while time is left,
// otherwise emptied, closed and offered again. The outside slot pairs "Weapon_2" with the _1
// widgets and the right side, the inside one "SubWeapon_2" with the _2 widgets and the left side.
void WndRelicPanel::TickExtraSlot(bool outside) {
    WndRelicPanelMono* view = mono.TryGet();
    if (!view) return;
    const std::string key = outside ? "Weapon_2" : "SubWeapon_2";
    const int end = outside ? weaponLimitTime_OutSide : weaponLimitTime_Inside;
    engine::GameObject* button = (outside ? view->adsAddEquipBtn_1 : view->adsAddEquipBtn_2).TryGet();
    engine::Label* countdown =
        (outside ? view->adsAddEquip_CountDown_1 : view->adsAddEquip_CountDown_2).TryGet();
    engine::GameObject* side = (outside ? view->sideImg_right : view->sideImg_left).TryGet();
    WndNewEquipItem* cell = GetEquipItem(key);
    const int now = CommonFunction::NowIntTime();
    // The end itself counts as expired: with an end of 1600 the slot is open at 1599, showing one
    // second, and closed at 1600.
    if (now < end) {
        SetObjActive(button, false);
        if (cell) SetObjActive(cell->baseWnd.TryGet(), true);
        SetText(countdown, CommonFunction::GetTimeToStr_xx_xx_xx(end - now));
        SizeSide(side, kSideOpen);
        return;
    }
    if (cell && !cell->IsEmpty()) {
        // The time is up: the weapon goes back to the bag.
        cell->Clear(false);
        // The cell was only cleared on screen, so the item is also taken off here. The equipment
        // data is read again after that and before ShowWeapons, which builds the models from it.
        CommonFunction::TakeOffEquip(key);
        RefreshEquipData();
        ShowWeapons(true);
    }
    bool chooserClosed = false;
    // A chooser left open for this slot could still put a weapon into it, so it is closed. One
    // opened for another slot is left alone.
    if (WndEquipChosenList* chooser = EquipChosenList();
        chooser && chooser->GameObject().ActiveSelf() && chooser->nowIndexName == key) {
        chooser->OnClose(nullptr);
        chooserClosed = true;
    }
    engine::GameObject* mask = view->lockMask.TryGet();
    WndEquipUpgrade* upgrade = EquipUpgrade();
    // The upgrade panel is not closed while the lock mask is up; a later call can still do it once
    // the mask is gone.
    if (upgrade && upgrade->IsShown() && upgrade->nowEquipIndexName == key && !(mask && mask->ActiveSelf())) {
        upgrade->OnClose(nullptr);
        WndNewHint::Instance().Show(kSlotClosedHint);
    } else if (chooserClosed) {
        // The else keeps it to one hint when both panels were closed in the same call.
        WndNewHint::Instance().Show(kSlotClosedHint);
    }
    SetObjActive(button, true);
    if (cell) SetObjActive(cell->baseWnd.TryGet(), false);
    SetText(countdown, std::string());
    SizeSide(side, kSideOffered);
}

}  // namespace game

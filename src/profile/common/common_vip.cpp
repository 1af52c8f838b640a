/*
 * Raises the VIP level when the next row's three limits are met, and writes the texts that
 * describe a level. One table ties each privilege's column to its name and to what its growth
 * hands out; both description functions walk it, so its order is the order of their lines.
 * GetVipMainDes only reads, but GetDifferentVipMainDes also hands the growth out, so a second call
 * for the same level adds it again.
 */
#include "profile/common/common_vip.h"

#include <array>
#include <string_view>

#include "config/gear/ref_equip_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_scene.h"
#include "profile/links/lobby_windows.h"
#include "profile/save/game_data_manager.h"

namespace game::CommonFunction {

namespace {

constexpr std::string_view kYes = "<color=green>(√)</color>";
constexpr std::string_view kNo = "<color=red>(×)</color>";
constexpr int kLevelBonusText = 2281;

// One privilege of the sheet: its column, its name, and what its growth hands out.
struct Privilege {
    // A member pointer, so that one entry can read the same column from a level's row and from the
    // row below it.
    int VIPData::*column;
    std::string (*name)();
    // Null when growth hands out nothing; callers must test it first.
    void (*apply)(int growth);
};

// The saved value is a template argument, which makes each instance a plain function that fits
// Privilege::apply without a capture.
template <const auto& Row>
void Raise(int growth) {
    // Added to the present count, so whatever the player has left is kept.
    Row.Set(Row.Get() + growth);
}

// In the order of the sheet.
const std::array<Privilege, 11>& Privileges() {
    // The array size must equal the number of entries. Spare elements would be filled with null
    // members, and the description functions call name without a test.
    static const std::array<Privilege, 11> list{{
        {&VIPData::DailyGiftDiamond, &RefVIPList::DailyGiftDiamond_Name,
         &Raise<GameDataManager::DiamondChestCount>},
        {&VIPData::ExtraWeaponCount, &RefVIPList::ExtraWeaponCount_Name,
         [](int) { Messenger::Broadcast(MessengerEvent::RefreshMaxWeaponUI); }},
        {&VIPData::DailyRelicBattleTimes, &RefVIPList::DailyRelicBattleTimes_Name,
         [](int growth) {
             // Raised before the broadcast, so listeners that read the count find the new one.
             Raise<GameDataManager::EndlessCount>(growth);
             Messenger::Broadcast(MessengerEvent::RefreshEndlessBattleInfo);
         }},
        {&VIPData::DailyGiftExp, &RefVIPList::DailyGiftExp_Name, &Raise<GameDataManager::ExpChestCount>},
        {&VIPData::ShopMidChest, &RefVIPList::ShopMidChest_Name, &Raise<GameDataManager::FreeGoldChestCount>},
        {&VIPData::ShopBigChest, &RefVIPList::ShopBigChest_Name,
         [](int growth) {
             Raise<GameDataManager::FreeBigChestCount>(growth);
             if (LobbyWindows* windows = ProfileLinks::Current().windows.Get())
                 windows->RefreshEpicChestVipHint();
         }},
        {&VIPData::VIPBankLimit, &RefVIPList::VIPBankLimit_Name, nullptr},
        {&VIPData::DailyGiftGold, &RefVIPList::DailyGiftGold_Name, &Raise<GameDataManager::GoldChestCount>},
        {&VIPData::FightBonus, &RefVIPList::FightBonus_Name, &Raise<GameDataManager::PlayerAdsRewardCount>},
        {&VIPData::EndRewardMultiple, &RefVIPList::EndRewardMultiple_Name, nullptr},
        {&VIPData::FastLevelRewardMultiple, &RefVIPList::FastLevelReward_Name, nullptr},
    }};
    return list;
}

std::string Growth(int n) { return "<color=green>(+" + std::to_string(n) + ")</color>"; }

// The level bonus line: the item of the reward's first parameter and its count.
std::string LevelBonusLine(const VIPData& vdata) {
    if (vdata.LevelBonus <= 0) return {};
    const RewardData* reward = RefRewardList::Instance().Get(vdata.LevelBonus);
    if (!reward) return {};
    const std::string& param = reward->RewardParam;
    // The text is split at underscores: "12_30_1" gives item 12 and count 30. Without an
    // underscore the whole text is the item and the count stays empty.
    const size_t cut = param.find('_');
    const std::string first = param.substr(0, cut);
    // When no second underscore follows, the length computed here is huge and substr stops at the
    // end of the text, so "12_30" still gives 30.
    const std::string second =
        cut == std::string::npos ? "" : param.substr(cut + 1, param.find('_', cut + 1) - cut - 1);
    int itemId = 0;
    try {
        // stoi throws on text that does not start with a number and on one too large for an int;
        // either way the level has no bonus line.
        itemId = std::stoi(first);
    } catch (const std::exception&) {
        return {};
    }
    const EquipData* item = RefEquipList::Instance().Get(itemId);
    if (!item) return {};
    return RefLanguageList::Instance().GetNewLanguage(
        kLevelBonusText, "<color=yellow>" + item->Name_Local() + "x" + second + "</color>");
}

}  // namespace

void CheckVipUpgrade() {
    RefVIPList& table = RefVIPList::Instance();
    const int level = GameDataManager::VIP_Level.Get();
    if (level >= table.MaxLevel() || !InLobbyScene()) return;
    const VIPData* next = table.Get(level + 1);
    if (!next) return;
    // In this order and no further than needed: reading the login days counts today.
    if (GameDataManager::VIP_AdsCount.Get() < next->AdsLimit) return;
    if (GameDataManager::VIP_DailyLogin.Get() < next->DailyLimit) return;
    if (GameDataManager::VIP_TaskTotalNum.Get() < next->TaskPointLimit) return;
    // Saved before the window opens and the event goes out, so both find the new level. One call
    // climbs one level; a player who meets the limits of two needs a second call.
    GameDataManager::VIP_Level.Set(level + 1);
    if (LobbyWindows* windows = ProfileLinks::Current().windows.Get()) windows->OpenVipUpgrade(level + 1);
    Messenger::Broadcast(MessengerEvent::RefreshVIP);
}

std::string GetVipMainDes(const VIPData& vdata) {
    // Level 0 has nothing below it, so its sheet shows plain values without growth.
    const VIPData* below = vdata.Id > 0 ? RefVIPList::Instance().Get(vdata.Id - 1) : nullptr;
    std::string sheet;
    for (const Privilege& privilege : Privileges()) {
        const int value = vdata.*privilege.column;
        sheet += privilege.name() + ": ";
        // This column is shown as a yes or no mark instead of its number, and without growth.
        if (privilege.column == &VIPData::VIPBankLimit) {
            sheet += std::string(value > 0 ? kYes : kNo) + "\n";
            continue;
        }
        sheet += std::to_string(value);
        const int growth = below ? value - below->*privilege.column : 0;
        // A value of 3 over 2 on the level below reads as 3 followed by a green (+1). An equal or
        // smaller value gets no mark.
        if (vdata.Id > 0 && growth >= 1) sheet += Growth(growth);
        sheet += "\n";
    }
    return sheet;
}

std::vector<std::string> GetDifferentVipMainDes(const VIPData& vdata) {
    std::vector<std::string> lines;
    // Comes before the level checks, so the bonus line is given even for level 0 or when the row
    // below is missing.
    if (std::string bonus = LevelBonusLine(vdata); !bonus.empty()) lines.push_back(std::move(bonus));
    if (vdata.Id <= 0) return lines;
    const VIPData* below = RefVIPList::Instance().Get(vdata.Id - 1);
    if (!below) return lines;
    for (const Privilege& privilege : Privileges()) {
        const int value = vdata.*privilege.column;
        const int growth = value - below->*privilege.column;
        // Unchanged and lowered privileges are neither listed nor handed out, so nothing is ever
        // taken from the player here.
        if (growth <= 0) continue;
        if (privilege.column == &VIPData::VIPBankLimit) {
            lines.push_back(privilege.name() + ": " + std::string(kYes) + "\n");
        } else {
            lines.push_back(privilege.name() + ": " + std::to_string(value) + Growth(growth) + "\n");
        }
        // The amount handed out is the difference from the level below, not the full value: a
        // privilege going from 2 to 5 adds 3.
        if (privilege.apply) privilege.apply(growth);
    }
    return lines;
}

std::string GetVIPDescString() {
    const std::string language = GameDataManager::SystemLanguage.Get();
    if (language == "English") {
        return "VIP Weekly is an auto-renewing subscription billed every week through your store "
               "account. New subscribers get a three-day free trial; you are charged when it ends "
               "unless you cancel at least 24 hours before. The subscription renews each week until "
               "cancelled, and you can manage or cancel it in your store account settings.";
    }
    if (language == "Chinese2") {
        return "VIP週卡為自動續訂的訂閱服務，每週通過您的商店帳戶扣費。新訂閱者可免費試用三天；"
               "試用結束前至少24小時取消則不會扣費。訂閱每週自動續訂，直到您取消為止，"
               "您可在商店帳戶設置中管理或取消訂閱。";
    }
    // Every language value other than the two matched exactly above ends here, an empty one
    // included.
    return "VIP周卡为自动续订的订阅服务，每周通过您的商店账户扣费。新订阅者可免费试用三天；"
           "试用结束前至少24小时取消则不会扣费。订阅每周自动续订，直到您取消为止，"
           "您可在商店账户设置中管理或取消订阅。";
}

}  // namespace game::CommonFunction

/*
 * Decides when a player moves up a VIP level, supplies the names of the benefits and checks the
 * table. The level-up test finds the next row by id, so it depends on ids that run without gaps,
 * which the row check verifies together with limits that do not fall. Pointers to members let that
 * check run the same rules over many columns. Bonuses are followed through the reward table to the
 * role table, and benefit names through the language table.
 */
#include "config/vip/ref_vip_list.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace game {

namespace {

// The language ids of the benefit names.
constexpr int kDailyGiftDiamondText = 2371;
constexpr int kShopMidChestText = 2372;
constexpr int kShopBigChestText = 2373;
constexpr int kVIPBankLimitText = 2374;
constexpr int kDailyGiftGoldText = 2375;
constexpr int kDailyGiftMatText = 2376;
constexpr int kFightBonusText = 2377;
constexpr int kEndRewardMultipleText = 2378;
constexpr int kAFK_TimeAdsText = 2379;
constexpr int kFastLevelRewardText = 2380;
constexpr int kDailyGiftExpText = 2381;
constexpr int kExtraWeaponCountText = 2382;
constexpr int kDailyRelicBattleTimesText = 2383;

constexpr int kMostExtraWeapons = 2;
// The VIP window's bonus slots, filled by the levels with a bonus in rising order.
constexpr int kBonusSlots = 3;
constexpr std::array kBonusKinds = {RewardType::HeroFragment};

// Why a level cannot pay reward `id` as its bonus: the window shows the hero of the shards
// and the count of a fixed shard reward.
std::string BonusFault(int id) {
    RefRewardList& rewards = RefRewardList::Instance();
    // An id that fails here returns its fault before the row is fetched and dereferenced below.
    if (std::string fault = rewards.NameFault(id, kBonusKinds); !fault.empty()) return fault;
    const RewardData& reward = *rewards.Get(id);
    if (reward.isRandomParam())
        return fmt::format("names reward {}, whose count is drawn, but the window shows a fixed count", id);
    // A parameter that does not read is the reward table's fault to report.
    const std::vector<std::string_view> fields = engine::Split(reward.RewardParam, '_');
    // The first "_" field is the shard item: a parameter of "31_5" gives 31, from which the hero
    // is derived.
    int item = 0;
    if (fields.empty() || !engine::TryParse(fields.front(), item)) return "";
    if (!RefRoleList::Instance().Get(RefRoleList::HeroOfFragment(item)))
        return fmt::format("names reward {}, whose shards belong to no hero of RefData/Role", id);
    return "";
}

// A missing id gives an empty name instead of an error, so CheckRows reports the ids that have no
// row.
std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// A limit column and the name its faults are reported under; nothing ties the string to the
// member, so a rename must change both.
struct Requirement {
    const char* field;
    int VIPData::*limit;
};
constexpr std::array<Requirement, 3> kRequirements = {{
    {"AdsLimit", &VIPData::AdsLimit},
    {"TaskPointLimit", &VIPData::TaskPointLimit},
    {"DailyLimit", &VIPData::DailyLimit},
}};

struct Benefit {
    const char* field;
    int VIPData::*value;
};
// A new benefit column is checked for negative values only once it is listed here, and the array
// size must grow with it.
constexpr std::array<Benefit, 13> kBenefits = {{
    {"DailyGiftDiamond", &VIPData::DailyGiftDiamond},
    {"ShopMidChest", &VIPData::ShopMidChest},
    {"ShopBigChest", &VIPData::ShopBigChest},
    {"VIPBankLimit", &VIPData::VIPBankLimit},
    {"DailyGiftGold", &VIPData::DailyGiftGold},
    {"DailyGiftMat", &VIPData::DailyGiftMat},
    {"FightBonus", &VIPData::FightBonus},
    {"EndRewardMultiple", &VIPData::EndRewardMultiple},
    {"AFK_TimeAds", &VIPData::AFK_TimeAds},
    {"FastLevelRewardMultiple", &VIPData::FastLevelRewardMultiple},
    {"DailyGiftExp", &VIPData::DailyGiftExp},
    {"ExtraWeaponCount", &VIPData::ExtraWeaponCount},
    {"DailyRelicBattleTimes", &VIPData::DailyRelicBattleTimes},
}};

}  // namespace

// Compares running totals, and meeting a limit exactly is enough: with limits of 10 videos, 3
// login days and 50 stars, totals of 10, 3 and 49 still return null. With 5 rows MaxLevel is 4, so
// level 4 stops at the first test; an empty table has a MaxLevel of -1 and stops level 0 too.
const VIPData* RefVIPList::NextLevelReached(int level, const VIPProgress& progress) {
    if (level >= MaxLevel()) return nullptr;
    const VIPData* next = Get(level + 1);
    if (!next) return nullptr;
    const bool reached = progress.AdsCount >= next->AdsLimit && progress.DailyLogin >= next->DailyLimit &&
                         progress.TaskTotalNum >= next->TaskPointLimit;
    return reached ? next : nullptr;
}

std::string RefVIPList::DailyGiftDiamond_Name() { return Text(kDailyGiftDiamondText); }
std::string RefVIPList::ShopMidChest_Name() { return Text(kShopMidChestText); }
std::string RefVIPList::ShopBigChest_Name() { return Text(kShopBigChestText); }
std::string RefVIPList::VIPBankLimit_Name() { return Text(kVIPBankLimitText); }
std::string RefVIPList::DailyGiftGold_Name() { return Text(kDailyGiftGoldText); }
std::string RefVIPList::DailyGiftMat_Name() { return Text(kDailyGiftMatText); }
std::string RefVIPList::FightBonus_Name() { return Text(kFightBonusText); }
std::string RefVIPList::EndRewardMultiple_Name() { return Text(kEndRewardMultipleText); }
std::string RefVIPList::AFK_TimeAds_Name() { return Text(kAFK_TimeAdsText); }
std::string RefVIPList::FastLevelReward_Name() { return Text(kFastLevelRewardText); }
std::string RefVIPList::DailyGiftExp_Name() { return Text(kDailyGiftExpText); }
std::string RefVIPList::ExtraWeaponCount_Name() { return Text(kExtraWeaponCountText); }
std::string RefVIPList::DailyRelicBattleTimes_Name() { return Text(kDailyRelicBattleTimesText); }

void RefVIPList::CheckRows(TableCheck& check) {
    int bonuses = 0;
    for (size_t i = 0; i < refList.size(); ++i) {
        const VIPData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        // NextLevelReached looks for level + 1, so with ids 0, 1, 3 a player at level 1 would get
        // null however high the totals are.
        if (row.Id != static_cast<int>(i)) {
            check.Fault(i, key, "Id",
                        fmt::format("must be {}: the levels run gapless from 0 in file order", i));
        }
        for (const Requirement& requirement : kRequirements) {
            const int limit = row.*requirement.limit;
            if (limit < 0) check.Fault(i, key, requirement.field, "is below 0");
            // The first row has no predecessor to compare with. Equal limits pass: 5, 5, 3 faults
            // only the third row.
            if (i > 0 && limit < refList[i - 1].*requirement.limit) {
                check.Fault(i, key, requirement.field, "is below the level before; the totals only rise");
            }
        }
        for (const Benefit& benefit : kBenefits) {
            if (row.*benefit.value < 0) check.Fault(i, key, benefit.field, "is below 0");
        }
        if (row.ExtraWeaponCount > kMostExtraWeapons) {
            check.Fault(i, key, "ExtraWeaponCount", fmt::format("opens at most {} slots", kMostExtraWeapons));
        }
        if (row.LevelBonus < 0) check.Fault(i, key, "LevelBonus", "is a reward id or 0");
        if (row.LevelBonus > 0) {
            // Counted before its reward is checked, so a faulty bonus still counts towards the
            // slots compared below.
            ++bonuses;
            if (const std::string fault = BonusFault(row.LevelBonus); !fault.empty())
                check.Fault(i, key, "LevelBonus", fault);
        }
    }
    if (bonuses != kBonusSlots) {
        check.Fault(
            fmt::format("{} levels pay a LevelBonus; the VIP window has exactly {} bonus slots, shows "
                        "none with fewer and never pays a later one",
                        bonuses, kBonusSlots));
    }
    if (refList.empty()) check.Fault("has no row for level 0, where every player starts");
    RefLanguageList& texts = RefLanguageList::Instance();
    // Relies on the text ids being consecutive from the first constant to the last, 2371 to 2383;
    // a name given an id outside this range would go unchecked.
    for (int id = kDailyGiftDiamondText; id <= kDailyRelicBattleTimesText; ++id) {
        if (!texts.Get(id)) check.Fault(fmt::format("a benefit name needs the text {} of Language", id));
    }
}

}  // namespace game

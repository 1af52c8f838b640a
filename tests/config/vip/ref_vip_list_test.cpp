/*
 * Checks the VIP table in two ways: as the game reads it, stepping from one level to the next and
 * naming benefits in the current language, and as CheckRows judges it, with faulty rows whose
 * messages are compared word for word. The level rules need only the VIP table, while the benefit
 * names come from Language and the bonus rules look into Reward and Role. Those tables must
 * therefore be loaded before the call that reads them.
 */
#include "config/vip/ref_vip_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "support/game_world.h"

using game::RefVIPList;
using game::VIPProgress;

namespace {

// Levels 0 to 3; reaching level n takes 10n videos, 5n stars and 2n login days.
constexpr const char* kLevels = R"([
    {"Id": 0, "AdsLimit": 0, "TaskPointLimit": 0, "DailyLimit": 0, "LevelBonus": 0, "ExtraWeaponCount": 0},
    {"Id": 1, "AdsLimit": 10, "TaskPointLimit": 5, "DailyLimit": 2, "LevelBonus": 5061, "ExtraWeaponCount": 1},
    {"Id": 2, "AdsLimit": 20, "TaskPointLimit": 10, "DailyLimit": 4, "LevelBonus": 0, "ExtraWeaponCount": 2},
    {"Id": 3, "AdsLimit": 30, "TaskPointLimit": 15, "DailyLimit": 6, "LevelBonus": 5063, "ExtraWeaponCount": 2}
])";

// Builds one Language row for each id from 2371 to 2383, both included, so 13 rows. A comma goes
// before every row but the first, which keeps the array valid JSON.
std::string BenefitTexts() {
    std::string text = "[";
    for (int id = 2371; id <= 2383; ++id) {
        text += (id > 2371 ? "," : "") + std::string("{\"ItemId\": ") + std::to_string(id) +
                ", \"Name\": \"福利" + std::to_string(id) + "\", \"English\": \"Benefit " +
                std::to_string(id) + "\"}";
    }
    return text + "]";
}

}  // namespace

TEST(RefVIPList, ReachesTheNextLevelOnlyWithAllThreeTotals) {
    test::GameWorld game;
    game.Write("RefData/VIP.json", kLevels);
    RefVIPList& vip = RefVIPList::Instance();
    vip.Init();
    // The top level is the highest Id, 3, not the number of rows, 4.
    EXPECT_EQ(vip.MaxLevel(), 3);

    const struct {
        const char* name;
        int level;
        // The totals stand in the order videos, login days, stars, while the rows above list stars
        // before login days. So {10, 2, 5} meets level 1, whose limits are AdsLimit 10, DailyLimit
        // 2 and TaskPointLimit 5.
        VIPProgress progress;
        int reached;  // -1: none
    } cases[] = {
        {"exactly the limits", 0, {10, 2, 5}, 1},
        {"a video short", 0, {9, 2, 5}, -1},
        {"a login day short", 0, {10, 1, 5}, -1},
        {"a star short", 0, {10, 2, 4}, -1},
        {"far beyond, still one level", 0, {100, 100, 100}, 1},
        {"to the top", 2, {30, 6, 15}, 3},
        {"nothing above the top", 3, {1000, 1000, 1000}, -1},
    };
    for (const auto& c : cases) {
        // Only the level right after the given one is tried: {100, 100, 100} would satisfy level 3
        // as well, yet from level 0 it yields 1. A caller that wants to climb further has to ask
        // again from the new level.
        const game::VIPData* next = vip.NextLevelReached(c.level, c.progress);
        // A null result, for a total too low or no level above, is turned into -1 so that it can
        // be compared without reading through it.
        EXPECT_EQ(next ? next->Id : -1, c.reached) << c.name;
    }
    EXPECT_TRUE(vip.Get(1)->HasLevelBonus());
    EXPECT_FALSE(vip.Get(2)->HasLevelBonus());
    EXPECT_EQ(vip.Get(4), nullptr);
}

TEST(RefVIPList, BenefitNamesFollowTheLanguageAtOnce) {
    test::GameWorld game;
    game.Write("RefData/Language.json", BenefitTexts());
    game::RefLanguageList::Instance().Init();
    game::SystemLanguage.Set("Chinese");
    EXPECT_EQ(RefVIPList::DailyGiftDiamond_Name(), "福利2371");
    // Nothing is loaded again after the switch; the next call must already answer in English, so a
    // name kept from the earlier call would fail here.
    game::SystemLanguage.Set("English");
    EXPECT_EQ(RefVIPList::DailyGiftDiamond_Name(), "Benefit 2371");
    EXPECT_EQ(RefVIPList::FastLevelReward_Name(), "Benefit 2380");
    EXPECT_EQ(RefVIPList::DailyRelicBattleTimes_Name(), "Benefit 2383");
}

TEST(RefVIPList, ChecksLevelsLimitsAndBenefitNames) {
    test::GameWorld game;
    // The last row breaks several rules at once. Its TaskPointLimit of 5 equals that of the row
    // before and draws no fault, since a total may stay level but not fall.
    game.Write("RefData/VIP.json", R"([
        {"Id": 0, "AdsLimit": 0, "TaskPointLimit": 0, "DailyLimit": 0},
        {"Id": 1, "AdsLimit": 10, "TaskPointLimit": 5, "DailyLimit": 2, "VIPBankLimit": 500},
        {"Id": 3, "AdsLimit": 5, "TaskPointLimit": 5, "DailyLimit": -1, "LevelBonus": -2, "ExtraWeaponCount": 3,
         "FightBonus": -1}
    ])");
    // Only the first of the 13 benefit texts exists, so the other 12 are reported.
    game.Write("RefData/Language.json",
               R"([{"ItemId": 2371, "Name": "钻石宝箱", "English": "Diamond chests"}])");
    game::RefLanguageList::Instance().Init();
    RefVIPList::Instance().Init();
    game::TableCheck check("VIP");
    RefVIPList::Instance().CheckRows(check);
    const std::string prefix = "RefData/VIP: rows[2] (Id 3).";
    // The order counts, as the whole vectors are compared. A DailyLimit of -1 earns two faults,
    // one for being negative and one for falling from 2. The LevelBonus of -2 is faulted but not
    // counted as a paying level, hence "0 levels".
    std::vector<std::string> expected = {
        prefix + "Id: must be 2: the levels run gapless from 0 in file order",
        prefix + "AdsLimit: is below the level before; the totals only rise",
        prefix + "DailyLimit: is below 0",
        prefix + "DailyLimit: is below the level before; the totals only rise",
        prefix + "FightBonus: is below 0",
        prefix + "ExtraWeaponCount: opens at most 2 slots",
        prefix + "LevelBonus: is a reward id or 0",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/VIP: 0 levels pay a LevelBonus; the VIP window has exactly 3 bonus slots, shows none with "
        "fewer and never pays a later one",
    };
    for (int id = 2372; id <= 2383; ++id) {
        expected.push_back("RefData/VIP: a benefit name needs the text " + std::to_string(id) +
                           " of Language");
    }
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefVIPList, ChecksThatEachBonusPaysAFixedCountOfAHerosShards) {
    test::GameWorld game;
    game.Write("RefData/Role.json", R"([{"Id": 1001}, {"Id": 1002}, {"Id": 1003}])");
    game::RefRoleList::Instance().Init();
    // Each reward serves one case: 5090 and 5094 pay a fixed count of shards of a listed hero and
    // pass, 5092 has a range of 3 to 8 in place of a count, 5093 names shards that fit none of the
    // heroes 1001 to 1003, and 5003 pays gold.
    game.Write("RefData/Reward.json", R"([
        {"ID": 5090, "RewardType": 9, "RewardParam": "11001_5"}, {"ID": 5092, "RewardType": 9, "RewardParam": "11002_3_8"},
        {"ID": 5093, "RewardType": 9, "RewardParam": "11009_5"}, {"ID": 5003, "RewardType": 1, "RewardParam": "200"},
        {"ID": 5094, "RewardType": 9, "RewardParam": "11003_10"}])");
    game::RefRewardList::Instance().Init();
    std::string levels = "[";
    // Level 0 pays nothing, and 5999 is left out of the rewards on purpose. Naming std::pair once
    // is enough, as the first element fixes the type of the list. Level 0 also tests as false,
    // which drops the comma before the first row.
    for (const auto& [level, bonus] :
         {std::pair{0, 0}, {1, 5090}, {2, 5092}, {3, 5093}, {4, 5003}, {5, 5094}, {6, 5999}})
        levels += (level ? "," : "") + std::string(R"({"Id": )") + std::to_string(level) +
                  R"(, "LevelBonus": )" + std::to_string(bonus) + "}";
    game.Write("RefData/VIP.json", levels + "]");
    RefVIPList::Instance().Init();
    game::TableCheck check("VIP");
    // Levels 1 and 5 leave no line of their own, but all six nonzero bonuses enter the total, even
    // those that name a bad or unknown reward.
    RefVIPList::Instance().CheckRows(check);
    // The window shows the hero whose shards a bonus pays, and their count.
    const std::vector<std::string> expected = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/VIP: rows[2] (Id 2).LevelBonus: names reward 5092, whose count is drawn, but the window "
        "shows a "
        "fixed count",
        "RefData/VIP: rows[3] (Id 3).LevelBonus: names reward 5093, whose shards belong to no hero of "
        "RefData/Role",
        "RefData/VIP: rows[4] (Id 4).LevelBonus: names reward 5003, which pays gold; this reader pays only "
        "hero "
        "shards",
        "RefData/VIP: rows[6] (Id 6).LevelBonus: names no reward 5999",
        "RefData/VIP: 6 levels pay a LevelBonus; the VIP window has exactly 3 bonus slots, shows none with "
        "fewer "
        "and never pays a later one",
    };
    // Taken as a copy so that lines can be removed; no Language table is written in this test.
    std::vector<std::string> faults = check.Faults();
    // The benefit names are another rule's.
    std::erase_if(faults,
                  [](const std::string& line) { return line.find("benefit name") != std::string::npos; });
    EXPECT_EQ(faults, expected);
}

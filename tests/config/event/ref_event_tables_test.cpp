/*
 * Loads small event, level-schedule and lottery tables into the game's list singletons and checks
 * lookups, random draws and the fault texts of their content rules. A test writes JSON into its
 * own test::GameWorld, calls Init() on the lists it reads and only then asserts. Tables that
 * others name, such as events and rewards, are loaded ahead of the tables that name them. Random
 * results are compared as the set of many draws, or as a share within a tolerance, because a
 * single draw proves little.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/event/ref_game_event_list.h"
#include "config/event/ref_level_randomizer_list.h"
#include "config/event/ref_lottery_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "support/game_world.h"

using game::LevelRandomizerData;
using game::LotteryData;
using game::RefGameEventList;
using game::RefLevelRandomizerList;
using game::RefLotteryList;

namespace {

// Events unlocked always (1), from chapter 2 (2), from chapter 5 (3) and never at random (4).
constexpr const char* kEvents = R"([
    {"ID": 1, "Type": 1, "UnLockChapter": 0}, {"ID": 2, "Type": 1, "UnLockChapter": 2},
    {"ID": 3, "Type": 2, "UnLockChapter": 5}, {"ID": 4, "Type": 1, "UnLockChapter": -1}
])";

// Row 1 carries the column cases that EventIdsByLevel reads: empty (L1), an event that exists
// (L2), "0" (L3), an id without an event (L4) and a single blank (L15). Two rows of chapter 0 make
// the fallback a real choice, while chapters 2 and 3 have one row apiece.
constexpr const char* kSchedules = R"([
    {"ID": 1, "Chapter": 0, "L1": "", "L2": "3", "L3": "0", "L4": "9", "L15": " "},
    {"ID": 2, "Chapter": 0},
    {"ID": 3, "Chapter": 2},
    {"ID": 4, "Chapter": 3}
])";

// The file has to be written before Init(), which reads it. CheckTheirRows passes rows of its own
// in place of kEvents.
void LoadEvents(test::GameWorld& game, const char* events = kEvents) {
    game.Write("RefData/GameEvent.json", events);
    RefGameEventList::Instance().Init();
}

// Gathers the distinct ids of 60 draws so that a whole pool can be compared. If three events are
// equally likely, one of them stays unseen with a chance of about 3 * (2/3)^60, below one in a
// billion, so the exact comparison holds in practice.
std::set<int> RandomEvents(int chapter) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(RefGameEventList::Instance().Random(chapter));
    return seen;
}

}  // namespace

// Chapter 3 passes the thresholds 0 and 2 but not 5, so it draws events 1 and 2. Event 4 must stay
// out of each set although -1 is below any chapter: a plain "UnLockChapter <= chapter" test would
// let it in.
TEST(RefGameEventList, DrawsOnlyEventsTheChapterHasUnlocked) {
    test::GameWorld game;
    LoadEvents(game);
    EXPECT_EQ(RandomEvents(1), (std::set<int>{1}));
    EXPECT_EQ(RandomEvents(3), (std::set<int>{1, 2}));
    EXPECT_EQ(RandomEvents(9), (std::set<int>{1, 2, 3}));
    // The row is still loaded and found by its id; only the draw leaves it out.
    EXPECT_EQ(RefGameEventList::Instance().Get(4)->UnLockChapter, -1);

    // Load() takes the JSON text itself and replaces the earlier rows. With only event 4 left the
    // pool is empty, and Random() answers 0, the id that stands for no event.
    RefGameEventList::Instance().Load(R"([{"ID": 4, "Type": 1, "UnLockChapter": -1}])");
    EXPECT_EQ(RandomEvents(9), (std::set<int>{0}));
}

TEST(RefLevelRandomizerList, AChapterWithoutRowsDrawsFromChapterZero) {
    test::GameWorld game;
    game.Write("RefData/LevelRandomizer.json", kSchedules);
    RefLevelRandomizerList& schedules = RefLevelRandomizerList::Instance();
    schedules.Init();
    // `normal` lists the rows of chapter 0 in table order, here IDs 1 and 2. The size is asserted
    // so that normal[0] is not read from an empty list.
    ASSERT_EQ(schedules.normal.size(), 2u);
    EXPECT_EQ(schedules.normal[0], schedules.Get(1));

    // Chapter 3 has a single row, so one call settles it; chapter 7 has none and needs repeated
    // draws to show both fallback rows.
    EXPECT_EQ(schedules.GetByChapter(3).ID, 4);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(schedules.GetByChapter(7).ID);
    EXPECT_EQ(seen, (std::set<int>{1, 2}));

    // A reload must rebuild `normal` too, or the two old rows would remain in it. Without a
    // chapter 0 row there is nothing to fall back on, so a chapter without rows throws.
    schedules.Load(R"([{"ID": 5, "Chapter": 4}])");
    EXPECT_TRUE(schedules.normal.empty());
    EXPECT_THROW(schedules.GetByChapter(1), std::out_of_range);
}

TEST(RefLevelRandomizerList, EventIdsByLevel) {
    test::GameWorld game;
    LoadEvents(game);
    game.Write("RefData/LevelRandomizer.json", kSchedules);
    RefLevelRandomizerList::Instance().Init();
    // Held by reference because GetEventId() also records what it found in the row, in
    // levelEventId and levelEventStr.
    LevelRandomizerData& row = RefLevelRandomizerList::Instance().Rows()[0];

    // `result` is the returned id, `remembered` the id left in levelEventId. They differ for L4: 9
    // names no event, so the call returns 0 while the row keeps 9. The blank in L15 is not treated
    // as empty but draws, and chapter 1 unlocks only event 1, which makes that draw predictable.
    const struct {
        const char* name;
        int level;
        int result;
        int remembered;
    } cases[] = {
        {"empty column", 1, 0, 0},  {"event that exists", 2, 3, 3},   {"missing event", 4, 0, 9},
        {"blank column", 15, 1, 1}, {"no column above 15", 16, 0, 0}, {"no column below 1", 0, 0, 0},
    };
    // The cases share one row, so each call has to overwrite what the last one left: the 1 drawn
    // for level 15 must be back to 0 after level 16.
    for (const auto& c : cases) {
        EXPECT_EQ(row.GetEventId(1, c.level), c.result) << c.name;
        EXPECT_EQ(row.levelEventId, c.remembered) << c.name;
    }
    // Level 2 is asked again because the loop ended on level 0, and levelEventStr follows the
    // latest call.
    EXPECT_EQ(row.GetEventId(1, 2), 3);
    EXPECT_EQ(row.levelEventStr, "3");

    // "0" draws among the events of the chapter.
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(row.GetEventId(3, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST(RefLotteryList, SlotsByWheelAndRewardDraws) {
    test::GameWorld game;
    game.Write("RefData/Lottery.json", R"([
        {"ID": 1, "LotteryId": 1, "LotteryPool": "5001;30|5002;70", "Chance": 50},
        {"ID": 2, "LotteryId": 2, "LotteryPool": "5003;100", "Chance": 100},
        {"ID": 3, "LotteryId": 1, "LotteryPool": "5002;60|5001", "Chance": 50}
    ])");
    game.Write("RefData/Reward.json", R"([{"ID": 5001, "RewardType": 1, "RewardParam": "10"},
                                           {"ID": 5002, "RewardType": 1, "RewardParam": "20"}])");
    game::RefRewardList::Instance().Init();
    RefLotteryList& lottery = RefLotteryList::Instance();
    lottery.Init();
    // Wheel 1 owns slots 1 and 3; the slot of wheel 2 between them is skipped and table order is
    // kept.
    const std::vector<const LotteryData*> wheel = lottery.GetByLotteryId(1);
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0]->ID, 1);
    EXPECT_EQ(wheel[1]->ID, 3);
    EXPECT_TRUE(lottery.GetByLotteryId(3).empty());

    int first = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const game::RewardData* reward = lottery.Random(*lottery.Get(1));
        ASSERT_NE(reward, nullptr);
        if (reward->ID == 5001) ++first;
    }
    // About 30 in 100; the roll of 101 past both shares also goes to the first entry.
    EXPECT_NEAR(first, kDraws * 0.30, kDraws * 0.05);

    // Slot 2 can only pick reward 5003, which the reward table above does not hold, hence null.
    EXPECT_EQ(lottery.Random(*lottery.Get(2)), nullptr);
    // The second entry, "5001", has no weight. A single call must throw whatever the roll, so a
    // pool cannot be drawn from until all of its entries are read.
    EXPECT_THROW(lottery.Random(*lottery.Get(3)), std::out_of_range);
}

// Faults are collected, not thrown, so one pass reports all of them. The lists are compared whole
// and in order: an extra, missing or moved message fails the test.
TEST(EventTables, CheckTheirRows) {
    test::GameWorld game;
    // The rows that actions and wheels may name: a passive, a weapon, an off-hand weapon, and
    // the rewards gold and energy.
    game.Write("RefData/Passive.json", R"([{"Id": "100049", "Type": 3, "Quality": 1}])");
    game::RefPassiveList::Instance().Init();
    game.Write("RefData/Equip.json",
               R"([{"Id": 10001, "TypeString": "Weapon"}, {"Id": 20001, "TypeString": "SubWeapon"}])");
    game::RefEquipList::Instance().Init();
    game.Write("RefData/Reward.json", R"([{"ID": 5001, "RewardType": 1, "RewardParam": "100"},
        {"ID": 5003, "RewardType": 0, "RewardParam": "5"}])");
    game::RefRewardList::Instance().Init();
    // Entries without a message are part of the test. "RemoveSkill|0" passes although there is no
    // passive 0, "8|100049" shows that a kind may be given by number, and "Weapon|2|10001" lends a
    // real Weapon while 20001 is a SubWeapon.
    LoadEvents(game, R"([
        {"ID": 1, "Type": 1, "IconName": "Event_Chest", "Title": "宝箱", "TitleEnglish": "Chest",
         "EventItem1": "Gold|-30|30;Hp|50", "Choice1": "拿", "Choice1English": "Take",
         "EventItem2": "Weapon|3;;", "Choice2": "换", "Choice2English": "Swap", "EventItem3": "Fly|2"},
        {"ID": 0, "Type": 3, "UnLockChapter": -1, "Title": "x", "TitleEnglish": "x", "EventItem1": "7|x"},
        {"ID": 5, "Type": 1, "IconName": "Event_Chest", "Title": "书", "TitleEnglish": "Book",
         "EventItem1": "Skill|100048;RemoveSkill|0", "Choice1": "学", "Choice1English": "Learn",
         "EventItem2": "Weapon|3|20001", "Choice2": "借", "Choice2English": "Borrow",
         "EventItem3": "8|100049;Weapon|2|10001;RemoveSkill|100050", "Choice3": "换", "Choice3English": "Swap"}
    ])");
    game::TableCheck events("GameEvent");
    RefGameEventList::Instance().CheckRows(events);
    const std::vector<std::string> expectedEvents = {
        "RefData/GameEvent: rows[0] (ID 1).EventItem2: holds an empty entry",
        "RefData/GameEvent: rows[0] (ID 1).EventItem3: entry \"Fly|2\" names no action kind",
        "RefData/GameEvent: rows[0] (ID 1).Choice3: is empty although the choice exists",
        "RefData/GameEvent: rows[0] (ID 1).Choice3English: is empty although the choice exists",
        "RefData/GameEvent: rows[1] (ID 0).ID: must be above 0: 0 means no event",
        "RefData/GameEvent: rows[1] (ID 0).Type: must be 1 (choices) or 2 (shop)",
        "RefData/GameEvent: rows[1] (ID 0).IconName: is empty, so the panel shows no picture",
        "RefData/GameEvent: rows[1] (ID 0).EventItem1: \"x\" is not a valid int",
        "RefData/GameEvent: rows[1] (ID 0).Choice1: is empty although the choice exists",
        "RefData/GameEvent: rows[1] (ID 0).Choice1English: is empty although the choice exists",
        "RefData/GameEvent: rows[2] (ID 5).EventItem1: entry \"Skill|100048\" names no passive 100048",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/GameEvent: rows[2] (ID 5).EventItem2: entry \"Weapon|3|20001\" lends 20001, which is no "
        "Weapon "
        "item",
        "RefData/GameEvent: rows[2] (ID 5).EventItem3: entry \"RemoveSkill|100050\" names no passive 100050",
    };
    EXPECT_EQ(events.Faults(), expectedEvents);

    // Event names are looked up in the table loaded just above, with IDs 1, 0 and 5, so L1 is
    // sound and L2 is not.
    game.Write("RefData/LevelRandomizer.json",
               R"([{"ID": 1, "Chapter": 1, "L1": "1", "L2": "2", "L3": "a"}])");
    RefLevelRandomizerList::Instance().Init();
    game::TableCheck schedules("LevelRandomizer");
    RefLevelRandomizerList::Instance().CheckRows(schedules);
    const std::vector<std::string> expectedSchedules = {
        "RefData/LevelRandomizer: rows[0] (ID 1).L2: names no event 2",
        "RefData/LevelRandomizer: rows[0] (ID 1).L3: \"a\" is not a valid int",
        "RefData/LevelRandomizer: has no row of chapter 0, which serves the chapters without rows",
    };
    EXPECT_EQ(schedules.Faults(), expectedSchedules);

    std::string slots = R"([{"ID": 1, "LotteryId": 3, "LotteryPool": "5001;100", "Chance": 10},
        {"ID": 2, "LotteryId": 2, "LotteryPool": "5001;50|5002;40", "Chance": 100})";
    // Ids 10 to 15 give wheel 1 its six slots, so only its chances fail: 6 * 16 = 96. Wheel 2 is
    // the reverse, with a chance of 100 but one slot.
    for (int id = 10; id < 16; ++id)
        slots += R"(, {"ID": )" + std::to_string(id) + R"(, "LotteryId": 1, "LotteryPool": ")" +
                 (id == 10 ? "5003;100" : "5001;100") + R"(", "Chance": 16})";
    game.Write("RefData/Lottery.json", slots + "]");
    RefLotteryList::Instance().Init();
    game::TableCheck lottery("Lottery");
    RefLotteryList::Instance().CheckRows(lottery);
    const std::vector<std::string> expectedLottery = {
        "RefData/Lottery: rows[0] (ID 1).LotteryId: must be 1 (normal wheel) or 2 (video wheel)",
        "RefData/Lottery: rows[1] (ID 2).LotteryPool: weights add up to 90, not 100",
        "RefData/Lottery: rows[1] (ID 2).LotteryPool: names no reward 5002",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/Lottery: rows[2] (ID 10).LotteryPool: names reward 5003, which pays energy; this reader "
        "pays "
        "only gold, diamonds, equipment, a passive or a relic",
        "RefData/Lottery: the chances of wheel 1 add up to 96, not 100",
        "RefData/Lottery: wheel 2 has 1 slots; the roulette shows 6",
    };
    EXPECT_EQ(lottery.Faults(), expectedLottery);
}

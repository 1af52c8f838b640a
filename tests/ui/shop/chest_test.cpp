/*
 * Checks the chest shop at three depths: the plain rules in chest_rules, the shipped drop tables
 * with their draw, and the reward window itself. The drop and window tests stand on a ChestWorld,
 * whose manual clock moves with SetNow and Play. A window test opens a chest, reads the save at
 * once for what was granted, then plays time forward to see what is shown, so granting and
 * revealing are checked apart. Grants are counted from the saved equipment, and openings through a
 * listener on the task messages that the fixture adds before a test and removes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chest_world.h"
#include "config/gear/ref_equip_list.h"
#include "config/reward/ref_drop_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_drop.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/shop/chest/chest_rules.h"
#include "ui/shop/chest/wnd_chest_reward.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using chest_test::ChestWorld;

// Monday 4 January 2027, 10:00 UTC.
constexpr int64_t kMonday = 1798970400;
constexpr int64_t kDay = 86'400;

// Each granted item has its own top-level key in the saved JSON, so five copies of one weapon
// count as five. When ToObject gives null the count is 0.
size_t OwnedEquips() {
    const JsonPtr saved = JsonUtilityPlus::ToObject(Save::PlayerEquipData.Get());
    return saved ? saved->GetKeys().size() : 0;
}

// Gives the EquipId of each saved item, in the order of the save's keys and with duplicates kept.
// Sort the result before comparing more than one row.
std::vector<std::string> OwnedEquipRows() {
    std::vector<std::string> rows;
    const JsonPtr saved = JsonUtilityPlus::ToObject(Save::PlayerEquipData.Get());
    if (!saved) return rows;
    for (const std::string& key : saved->GetKeys()) {
        // The id may not be held as a string; when GetString comes back empty, the value's own
        // text from ToString is used instead, so callers can compare with strings either way.
        const JsonPtr id = saved->Get(key)->Get("EquipId");
        rows.push_back(id->GetString().empty() ? id->ToString() : id->GetString());
    }
    return rows;
}

/// Counts the chest openings that the task records hear of.
struct OpeningRecorder : engine::Tracked {
    // Adds the reported count rather than one per message, and ignores the other task types that
    // arrive on the same event.
    void On(MgrSeasonPass::TaskType type, std::string_view /*condition*/, int64_t count) {
        if (type == MgrSeasonPass::TaskType::OpenChest_Total) openings += static_cast<int>(count);
    }
    int openings = 0;
};

// Keeps the announced types in order of arrival, so a test can check both which type was sent and
// that it was sent once.
struct KeyStateRecorder : engine::Tracked {
    void On(int type) { announced.push_back(type); }
    std::vector<int> announced;
};

TEST(ChestRules, PricesExchangesAndEffects) {
    // The cost is the discounted price of the whole lot, rounded up: 270 x 0.85 = 229.5 gives 230.
    // In the second row 15 x 4 x 0.95 is exactly 57, while rounding each fragment up first would
    // give 15 x 4 = 60, so the count has to be applied before the rounding.
    const struct {
        float discount;
        int base, num, cost;
    } prices[] = {
        {0.85f, 270, 1, 230},  // a relic of quality 3
        {0.95f, 15, 4, 57},    // four fragments of price 15
        {0.80f, 999, 1, 800},  // 799.2 rounds up
        {0.90f, 40, 1, 36},
    };
    for (const auto& p : prices)
        EXPECT_EQ(chest_rules::OfferCost(p.discount, p.base, p.num), p.cost) << p.base << " x" << p.num;

    // A diamond stands for 24 gold and only the shortfall is exchanged, rounded up: 120 / 24 = 5,
    // one gold more needs a sixth, and 500 - 476 = 24 needs one. A balance that equals or exceeds
    // the cost gives 0, not a negative number.
    const struct {
        int64_t cost, balance;
        int diamonds;
    } exchanges[] = {{120, 0, 5}, {121, 0, 6}, {100, 0, 5}, {500, 476, 1}, {500, 500, 0}, {500, 900, 0}};
    for (const auto& e : exchanges)
        EXPECT_EQ(chest_rules::ExchangeDiamonds(e.cost, e.balance), e.diamonds)
            << e.cost << " of " << e.balance;

    EXPECT_EQ(chest_rules::GridFx(0), "Chest0_Open");
    EXPECT_EQ(chest_rules::GridFx(1), "Chest1_Open");
    EXPECT_EQ(chest_rules::GridFx(2), "Chest2_Open");
    // The single view numbers its effects differently from the grid: index 0 is Chest2_Open here
    // but Chest0_Open in GridFx, so the two lookups cannot be swapped.
    EXPECT_EQ(chest_rules::SingleFx(0), "Chest2_Open");
    EXPECT_EQ(chest_rules::SingleFx(1), "Chest1_Open");
    EXPECT_EQ(chest_rules::ExtraDrops(2), 2);
    EXPECT_EQ(chest_rules::ExtraDrops(1), 1);
    EXPECT_EQ(chest_rules::ExtraDrops(3), 1) << "only level 2 adds two";
    // The first flag wins over the others: with all three set the offer still costs diamonds.
    EXPECT_FALSE(chest_rules::OfferUsesGold(true, true, true)) << "relics cost diamonds";
    EXPECT_TRUE(chest_rules::OfferUsesGold(false, true, false));
}

TEST(ChestRules, TheDailyOffersChangeAtLocalMidnightNotAtAFixedUtcHour) {
    // At UTC+8 local midnight is 16:00 UTC.
    const engine::ManualClock east(0, 8 * 3600);
    const int64_t sixteen = kMonday + 6 * 3600;  // 16:00 UTC
    // The three instants straddle the local day change: half a minute before it, half a minute
    // after it, and the change itself.
    EXPECT_EQ(chest_rules::SecondsToLocalMidnight(east, sixteen - 30), 30);
    EXPECT_EQ(chest_rules::SecondsToLocalMidnight(east, sixteen + 30), kDay - 30);
    // At midnight exactly the answer is a full day, not 0, because the midnight that counts is the
    // next one.
    EXPECT_EQ(chest_rules::SecondsToLocalMidnight(east, sixteen), kDay);
    // In the zone of UTC the same instants are far from midnight.
    const engine::ManualClock utc(0, 0);
    EXPECT_EQ(chest_rules::SecondsToLocalMidnight(utc, sixteen - 30), 8 * 3600 + 30);
    EXPECT_EQ(chest_rules::SecondsToLocalMidnight(utc, kMonday + 14 * 3600 - 1), 1);
}

// A refill needs a later calendar day, not 24 hours gone by: from 10:00 to one second past
// midnight is about 14 hours and is due, while 13 hours later on the same day is not. A clock
// moved two days back also lands on another day, yet gives nothing, and a last time of 0 is due at
// once.
TEST(ChestRules, EnergyRefillsComeBackOnALaterCalendarDay) {
    ChestWorld world;
    const struct {
        const char* name;
        int64_t now, last;
        bool due;
    } cases[] = {
        {"never refilled", kMonday, 0, true},
        {"the same day", kMonday + 13 * 3600, kMonday, false},
        {"past midnight", kMonday + 14 * 3600 + 1, kMonday, true},
        {"a clock set back", kMonday - 2 * kDay, kMonday, false},
        {"across a year's end", 1798675200 /* 1 Jan 2027 */, 1798675200 - 3600 * 2, true},
    };
    for (const auto& c : cases) EXPECT_EQ(chest_rules::EnergyRefillDue(c.now, c.last), c.due) << c.name;
}

TEST(ChestDrops, EveryPoolThatTheDrawsAskForHasRowsAndTheFirstDrawIsAWeapon) {
    ChestWorld world;
    RefDropList& drops = RefDropList::Instance();
    RefRewardList& rewards = RefRewardList::Instance();
    const std::vector<std::pair<int, int>> pairs = {{2, 1}, {2, 2}, {2, 3}, {2, 4},  {3, 2},
                                                    {3, 3}, {3, 4}, {3, 5}, {103, 5}};
    for (const auto& [type, quality] : pairs) {
        int rows = 0;
        // Tables are scanned row by row instead of drawn from, so a bad row with a tiny chance is
        // found on each run.
        for (const DropData& row : drops.Rows()) {
            if (row.Type != type || row.Quality != quality) continue;
            ++rows;
            EXPECT_LE(row.Level, 99) << row.Id;
            EXPECT_GT(row.Chance, 0) << row.Id;
            const RewardData* reward = rewards.Get(row.RewardId);
            // ASSERT stops the test here because the checks below read through the pointer.
            ASSERT_NE(reward, nullptr) << "drop " << row.Id;
            EXPECT_NE(reward->RewardType, RewardType::Key_1) << "no chest inside a chest: " << row.Id;
            EXPECT_NE(reward->RewardType, RewardType::Chest) << row.Id;
        }
        EXPECT_GT(rows, 0) << "type " << type << " quality " << quality;
    }

    // This has to be the first draw in this world: it is the fixed starter reward, and the
    // statistics below are taken from the draws that follow it.
    const DropData first = CommonFunction::GetVersion_2_Drop_Low(1);
    ASSERT_EQ(first.RewardId, 5041);
    const RewardData* starter = rewards.Get(5041);
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->RewardType, RewardType::Equip);
    const EquipData* weapon = RefEquipList::Instance().Get(std::stoi(starter->RewardParam));
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->EquipType() == EquipType::Weapon || weapon->EquipType() == EquipType::SubWeapon);

    // Later low draws come in qualities 27 : 9 : 3 : 1.
    constexpr int kDraws = 8000;
    std::map<int, int> byQuality;
    for (int i = 0; i < kDraws; ++i) ++byQuality[CommonFunction::GetVersion_2_Drop_Low(1).Quality];
    // The weights add up to 40, so the shares are 27/40, 9/40, 3/40 and 1/40. The tolerance of
    // 0.02 is 160 draws out of 8000; for quality 4 it still demands at least 40 draws, so a
    // quality that never comes up fails.
    const double expected[] = {0.675, 0.225, 0.075, 0.025};
    for (int q = 1; q <= 4; ++q)
        EXPECT_NEAR(static_cast<double>(byQuality[q]) / kDraws, expected[q - 1], 0.02) << "quality " << q;
    // The loop above reads with operator[], which inserts missing keys, so 1 to 4 are in the map
    // by now in any case. A size of 4 therefore shows that no other quality was drawn.
    EXPECT_EQ(byQuality.size(), 4u) << "low draws hold qualities 1 to 4 only";
}

/// The chest window on its shipped layout, every drop row paying one weapon so that the
/// grants can be counted.
class ChestWindow : public ::testing::Test {
protected:
    // The world member is built before SetUp runs, so the tables are already loaded when their
    // rows are changed here. The listener goes in last, after the setup steps that could send
    // messages of their own.
    void SetUp() override {
        world.SetNow(kMonday);
        view = world.Bind<WndChestReward, WndChestRewardMono>("UI/Layouts/Lobby/WndChestReward");
        ASSERT_NE(view, nullptr);
        for (const auto& cell : view->wndItems) ASSERT_TRUE(cell) << "the layout has every cell";
        // With one reward for all rows, the random choice of a row no longer matters: each drop
        // adds exactly one saved item, and the tests can compare exact counts.
        for (DropData& row : RefDropList::Instance().Rows()) row.RewardId = 5051;
        CommonFunction::GetVersion_2_Drop_Low_First.Set(1);
        Messenger::AddListener<MgrSeasonPass::TaskType, std::string_view, int64_t>(MessengerEvent::TaskRecord,
                                                                                   Heard());
    }
    void TearDown() override {
        Messenger::RemoveListener<MgrSeasonPass::TaskType, std::string_view, int64_t>(
            MessengerEvent::TaskRecord, Heard());
    }
    // Builds an equal callback on each call, bound to the same method and the same recorder, so
    // that RemoveListener can be given what AddListener received without storing it.
    Callback<MgrSeasonPass::TaskType, std::string_view, int64_t> Heard() {
        return Callback<MgrSeasonPass::TaskType, std::string_view, int64_t>::Bind<&OpeningRecorder::On>(
            tasks);
    }
    WndChestReward& Window() { return WndChestReward::Instance(); }
    // Counts each cell's own active flag, whatever the state of its parents.
    int ShownCells() const {
        int n = 0;
        for (const auto& cell : view->wndItems) n += cell->GameObject().ActiveSelf();
        return n;
    }

    ChestWorld world;
    OpeningRecorder tasks;
    WndChestRewardMono* view = nullptr;
};

TEST_F(ChestWindow, TheRewardsArriveOneByOneAfterTheBurstThenTheButtons) {
    KeyStateRecorder keys;
    const auto record = Callback<int>::Bind<&KeyStateRecorder::On>(keys);
    // The recorder is a local, so it listens just around the opening and is taken off before it
    // goes out of scope.
    Messenger::AddListener<int>(MessengerEvent::RefreshKeyState, record);
    Window().OpenChest_Custom(2, 5, 2);
    Messenger::RemoveListener<int>(MessengerEvent::RefreshKeyState, record);
    EXPECT_EQ(keys.announced, std::vector<int>{2}) << "the shop redraws its keys";
    // No time has been played yet: the save holds the five items before a single cell is shown, so
    // leaving during the reveal cannot lose them.
    EXPECT_EQ(OwnedEquips(), 5u) << "granted as the chest opens";
    ASSERT_TRUE(Window().m_goFx) << "the glory chest's effect";
    // Compares the 11 characters of the prefix, which leaves room for a suffix on the instance's
    // name.
    EXPECT_EQ(Window().m_goFx->Name().substr(0, 11), "Chest2_Open");

    // The first cell appears between 1.4 and 1.6 seconds and the second by 2.2; the buttons wait
    // until the reveal is through. Changing the reveal's timing means changing these steps as
    // well.
    world.Play(1.4);
    EXPECT_EQ(ShownCells(), 0) << "nothing before the burst";
    EXPECT_FALSE(view->goButton->ActiveSelf());
    world.Play(0.2);  // 1.6 s
    EXPECT_EQ(ShownCells(), 1);
    world.Play(0.6);  // 2.2 s
    EXPECT_EQ(ShownCells(), 2);
    world.Play(2.6);  // 4.8 s
    EXPECT_EQ(ShownCells(), 5);
    EXPECT_TRUE(view->goButton->ActiveSelf());
    EXPECT_TRUE(view->btnAds->ActiveSelf());
    EXPECT_FALSE(view->btnOpen->ActiveSelf());
    EXPECT_FALSE(Window().m_goFx) << "the effect is gone after the reveal";
}

TEST_F(ChestWindow, EveryDropIsGrantedAlsoBeyondTheGrid) {
    // A Key_1 reward with multiple 5 opens 15 drops.
    Window().OpenChest_Custom(1, 15, 2);
    // Drops are kept in full even though the grid shows no more than kCells of them.
    EXPECT_EQ(Window().drops.size(), 15u);
    EXPECT_EQ(OwnedEquips(), 15u);
    world.Play(12);
    EXPECT_EQ(ShownCells(), static_cast<int>(WndChestRewardMono::kCells));

    // The video's two drops find no free cell and are granted all the same.
    Window().OpenOnClickADS(nullptr);
    ASSERT_TRUE(world.PayVideo());
    EXPECT_EQ(OwnedEquips(), 17u);
}

TEST_F(ChestWindow, EachNameInTheGridStaysInItsOwnColumn) {
    Window().OpenChest_Custom(1, 15, 2);
    world.Play(12);
    ASSERT_EQ(ShownCells(), static_cast<int>(WndChestRewardMono::kCells));
    // Long names, two of them sharing a word as neighbours do when they run together.
    const char* names[] = {"Thunderplume", "Thunder Chalice", "Ember Hourglass", "Bloodrage: Might"};
    for (size_t i = 0; i < view->wndItems.size(); ++i) view->wndItems[i]->txtName->SetText(names[i % 4]);
    view->GameObject().AddComponent<engine::Canvas>();
    // The texts were just changed, so the layout is rebuilt before any rectangle is read;
    // otherwise the boxes could still be those of the old names.
    engine::UiSystem::Current().RebuildNow();

    auto rectOf = [](const engine::GameObject& object) { return engine::RectOf(object)->WorldRect(); };
    for (size_t i = 0; i < view->wndItems.size(); ++i) {
        const engine::Label& name = *view->wndItems[i]->txtName;
        EXPECT_TRUE(name.Layout().fits) << name.Text() << " in cell " << i;
        const engine::Rect box = rectOf(name.GameObject());
        for (size_t j = 0; j < view->wndItems.size(); ++j) {
            // A name may lie over its own cell, so a cell is compared with the others only.
            if (j == i) continue;
            EXPECT_FALSE(box.Overlaps(rectOf(view->wndItems[j]->txtName->GameObject())))
                << "name " << i << " on name " << j;
            EXPECT_FALSE(box.Overlaps(rectOf(view->wndItems[j]->GameObject())))
                << "name " << i << " on cell " << j;
        }
    }
}

TEST_F(ChestWindow, TheVideoChestFillsTheNextHiddenCellsOnce) {
    // The save is not cleared between the cases, so owned keeps a running total: 7 after the
    // first, 11 after the second and 18 after the third.
    const struct { int level, drops, extra; } cases[] = {{2, 5, 2}, {1, 3, 1}, {0, 6, 1}};
    size_t owned = 0;
    for (const auto& c : cases) {
        Window().OpenChest_Custom(1, c.drops, c.level);
        world.Play(6);
        owned += static_cast<size_t>(c.drops);
        ASSERT_EQ(ShownCells(), c.drops);
        Window().OpenOnClickADS(nullptr);
        ASSERT_TRUE(world.PayVideo());
        owned += static_cast<size_t>(c.extra);
        EXPECT_EQ(OwnedEquips(), owned) << "level " << c.level;
        EXPECT_FALSE(view->btnAds->ActiveSelf());
        world.Play(3);
        EXPECT_EQ(ShownCells(), c.drops + c.extra);
        EXPECT_TRUE(view->goButton->ActiveSelf());
        // The button is gone: a second press asks for no video.
        Window().OpenOnClickADS(nullptr);
        // PayVideo took the earlier callback out before running it, so false here means that this
        // press did not ask for a new video.
        EXPECT_FALSE(world.PayVideo());
        EXPECT_EQ(OwnedEquips(), owned);
    }
    // Three cases with one opening and one video chest each make 6; the two extra drops at level 2
    // still count as one chest.
    EXPECT_EQ(tasks.openings, 6) << "each opening and each extra chest counts once";
}

TEST_F(ChestWindow, TheSingleViewGrantsOneDropAndOffersNoVideo) {
    Window().OpenChest(2, 0, 1, true);
    EXPECT_TRUE(Window().SingleView());
    EXPECT_EQ(OwnedEquips(), 1u);
    EXPECT_TRUE(view->goRewardItem->ActiveSelf());
    EXPECT_FALSE(view->goRewardItems->ActiveSelf());
    EXPECT_FALSE(view->btnAds->ActiveSelf());
    Window().OpenOnClickADS(nullptr);
    EXPECT_FALSE(world.PayVideo());
    world.Play(4);
    EXPECT_TRUE(view->goButton->ActiveSelf());
    EXPECT_TRUE(view->wndItem->txtName->GameObject().ActiveSelf());
    EXPECT_FALSE(Window().m_goFx);

    // The grid's next opening offers its video again.
    Window().OpenChest_Custom(1, 2, 1);
    EXPECT_FALSE(Window().SingleView());
    // Read without playing any time: the video button is switched back on by the opening itself,
    // not at the end of the reveal.
    EXPECT_TRUE(view->btnAds->ActiveSelf());
}

TEST_F(ChestWindow, TheTutorialChestHoldsItsFixedWeapon) {
    // At this guide level the chest ignores the drop rows, which all pay reward 5051 here, and
    // gives equipment 20001 instead. At level 11 the row's reward comes through as 10001, which
    // tells the two paths apart.
    Save::HandGuideLevel.Set(6);
    Window().OpenChest(1, 0, 1, true);
    EXPECT_EQ(OwnedEquipRows(), std::vector<std::string>{"20001"});
    EXPECT_EQ(tasks.openings, 0) << "the tutorial's chest counts for no task";
    Save::HandGuideLevel.Set(11);
    Window().OpenChest(1, 0, 1, true);
    EXPECT_EQ(tasks.openings, 1);
    std::vector<std::string> rows = OwnedEquipRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"10001", "20001"})) << "past the tutorial the chest draws";
}

TEST_F(ChestWindow, AnOpeningDuringAnotherStopsItAndRemovesItsEffect) {
    Window().OpenChest_Custom(1, 3, 1);
    world.Play(0.5);
    // A copy of the reference is kept because the window's own m_goFx will point to the next
    // effect; the copy turns false once its object is destroyed.
    const engine::Ref<engine::GameObject> first = Window().m_goFx;
    ASSERT_TRUE(first);
    Window().OpenChest_Custom(2, 5, 2);
    world.Play(0.1);
    EXPECT_FALSE(first) << "the first effect is destroyed";
    ASSERT_TRUE(Window().m_goFx);
    // 3 + 5: stopping the first reveal takes back none of its items.
    EXPECT_EQ(OwnedEquips(), 8u);
    // The first chest is now 1.6 seconds old, when its first cell would show, but the second is
    // only 1.1 seconds old, so a visible cell could come only from a reveal that was not stopped.
    world.Play(1.0);  // the first reveal would have started by now
    EXPECT_EQ(ShownCells(), 0);
    world.Play(5);
    EXPECT_EQ(ShownCells(), 5);
    EXPECT_FALSE(Window().m_goFx);

    // Closing mid-reveal removes the effect too.
    Window().OpenChest_Custom(0, 2, 0);
    const engine::Ref<engine::GameObject> third = Window().m_goFx;
    ASSERT_TRUE(third);
    Window().OnClose();
    // Gives the world a few steps in which to carry out the destruction before the reference is
    // tested.
    world.Play(0.1);
    EXPECT_FALSE(third);
}

}  // namespace
}  // namespace game

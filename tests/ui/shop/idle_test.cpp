/*
 * Checks the idle reward sums and the windows that pay them, under a clock the tests move by hand.
 * The idle_rules functions come first, with bare numbers; the fixtures after them build the
 * windows on one lobby, put the clock and saved values in place, tap buttons and compare the save
 * before and after. A rewarded video is played by calling the callback a tap has left in
 * AdsManager, so a test decides when, and how often, it pays. After a claim the world is stepped
 * before the gold is checked, because the gold lands some frames later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lobby/lobby_world.h"
#include "config/level/ref_chapter_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/time_tasks.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_builder.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/shop/idle/idle_rules.h"
#include "ui/shop/idle/offline_manager.h"
#include "ui/shop/idle/wnd_fast_level_reward.h"
#include "ui/shop/idle/wnd_offline_reward.h"
#include "ui/shop/idle/wnd_timer_task.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Monday 4 January 2027, 10:00 UTC (the test clock's zone).
constexpr int64_t kMonday = 1799056800;
constexpr int64_t kDay = 24 * 3600;

// Moves the game's clock to a Unix time in seconds, backwards as well as forwards. The cast is to
// a reference, so a world without a ManualClock throws std::bad_cast here instead of running on
// real time. The product is 64-bit; in 32 bits the microseconds would overflow.
void SetNow(LobbyWorld& lobby, int64_t unixSeconds) {
    auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
    clock.SetUtcMicros(unixSeconds * 1'000'000);
}

// --- Sums --------------------------------------------------------------------------------------

TEST(IdleRules, AnEmptyRecordTakesTheFirstTaskOfEachBlockOfTen) {
    // The blocks are 3000 to 3009, 3010 to 3019 and so on: 3002 is dropped because 3001 came first
    // in its block, and 3015 loses to 3011 in the same way. A block is represented by the first id
    // present, which need not end in 0.
    EXPECT_EQ(idle_rules::PickTimedTasks({3001, 3002, 3011, 3015, 3021}),
              (std::vector<int>{3001, 3011, 3021}));
    EXPECT_EQ(idle_rules::PickTimedTasks({}), std::vector<int>{});
}

TEST(IdleRules, TaskHoursAreWholeHoursOfTheDuration) {
    // The duration is the number before the bar, in seconds, or the whole text when there is no
    // bar. The division drops the remainder: 5400 / 3600 gives 1 and 1800 / 3600 gives 0.
    EXPECT_EQ(idle_rules::TaskHours("7200|3"), 2);
    EXPECT_EQ(idle_rules::TaskHours("5400|0"), 1) << "an hour and a half counts as one";
    EXPECT_EQ(idle_rules::TaskHours("1800"), 0);
}

TEST(IdleRules, TheCountdownShowsHoursAndMinutesOnlyWhenThereAreAny) {
    const struct {
        // A part of -1 means it is not shown, which differs from 0. With 3600 left the minutes are
        // a real 0 because an hour stands before them, while with 59 left both hours and minutes
        // are -1.
        int left, hours, minutes, seconds;
    } cases[] = {{3725, 1, 2, 5}, {3600, 1, 0, 0}, {125, -1, 2, 5}, {60, -1, 1, 0}, {59, -1, -1, 59}};
    for (const auto& c : cases) {
        const idle_rules::CountdownParts parts = idle_rules::SplitCountdown(c.left);
        EXPECT_EQ(parts.hours, c.hours) << c.left;
        EXPECT_EQ(parts.minutes, c.minutes) << c.left;
        EXPECT_EQ(parts.seconds, c.seconds) << c.left;
    }
    // An end time of 0 stands for a task that was not started, so it must give -1 and not be taken
    // for an end long past, which gives 0 and means ready.
    EXPECT_EQ(idle_rules::SecondsLeft(0, kMonday), -1) << "never started";
    EXPECT_EQ(idle_rules::SecondsLeft(kMonday - 5, kMonday), 0) << "past its end: ready";
    EXPECT_EQ(idle_rules::SecondsLeft(kMonday + 90, kMonday), 90);
}

TEST(IdleRules, ATimeCutMovesOnlyEndsStillAhead) {
    // The cut is not clamped to the present: with 1800 seconds left, taking off 3600 puts the end
    // 1800 seconds in the past, and that reads as ready.
    EXPECT_EQ(idle_rules::AfterTimeCut(kMonday + 1800, kMonday, 3600), kMonday - 1800);
    EXPECT_EQ(idle_rules::AfterTimeCut(kMonday - 10, kMonday, 3600), kMonday - 10) << "ready stays ready";
    EXPECT_EQ(idle_rules::AfterTimeCut(0, kMonday, 3600), 0) << "not started stays so";
}

TEST(IdleRules, TheIdleRewardAccruesUpToEightHours) {
    // Rates are per hour: 7200 idle seconds at 1440 pay 2 * 1440 = 2880. Ten hours (36000 seconds)
    // are held to eight, so 8 * 1440 = 11520 is paid and not 14400.
    EXPECT_EQ(idle_rules::Accrued(idle_rules::IdleSeconds(kMonday, kMonday - 7200), 1440), 2880);
    EXPECT_EQ(idle_rules::Accrued(idle_rules::IdleSeconds(kMonday, kMonday - 7200), 300), 600);
    EXPECT_EQ(idle_rules::Accrued(idle_rules::IdleSeconds(kMonday, kMonday - 36000), 1440), 11520);
    EXPECT_EQ(idle_rules::Accrued(idle_rules::IdleSeconds(kMonday, kMonday + 600), 1440), 0)
        << "a clock set back before the start pays nothing";
    // One and a half times 1441 is 2161.5, so this pins that the half is not cut off.
    EXPECT_EQ(idle_rules::HourAndHalf(1441), 2162);
}

TEST(IdleRules, TheReturnPanelPaysPerFullTenMinutesUpToEightHours) {
    const struct {
        // The threshold is strict: exactly 600 seconds pay nothing, 601 pay. At 601 there is one
        // full ten minutes, a sixth of the hourly 1440 and 300, hence 240 and 50. At 40000 the
        // time is held to 28800, which is 48 steps: 48 * 240 = 11520 and 48 * 50 = 2400.
        int away, paid, gold, exp;
    } cases[] = {{599, 0, 0, 0}, {600, 0, 0, 0}, {601, 601, 240, 50}, {40000, 28800, 11520, 2400}};
    for (const auto& c : cases) {
        const int paid = idle_rules::AwayToPay(kMonday, kMonday - c.away);
        EXPECT_EQ(paid, c.paid) << c.away;
        if (paid == 0) continue;
        const idle_rules::AwayReward reward = idle_rules::AwayPay(paid, 1440, 300);
        EXPECT_EQ(reward.gold, c.gold) << c.away;
        EXPECT_EQ(reward.exp, c.exp) << c.away;
    }
}

TEST(IdleRules, SweepsAndVipHints) {
    EXPECT_EQ(idle_rules::SweepAmount(2.5f, 1440), 3600);
    // Fractions go up: 1.3 * 77 is 100.1 and pays 101.
    EXPECT_EQ(idle_rules::SweepAmount(1.3f, 77), 101);
    // The result is the index of the first later row with a larger value, skipping equal ones:
    // from row 0 with value 2, row 1 is also 2, so the answer is row 2 with value 3.
    EXPECT_EQ(idle_rules::NextBetterRow({2, 2, 3, 3, 5}, 0, 2), 2);
    EXPECT_EQ(idle_rules::NextBetterRow({5, 5, 6}, 0, 5), 2);
    EXPECT_EQ(idle_rules::NextBetterRow({5, 5, 6}, 2, 6), -1) << "the best row has none after it";
}

// --- Windows -----------------------------------------------------------------------------------

/// The lobby with the rewarded videos, the toast and the reward popup in place, a player past
/// the tutorial on the level that opens the trials page.
class IdleWindows : public ::testing::Test {
protected:
    // The clock is set first so that whatever reads the time during setup sees kMonday. The toast
    // has to be initialised here because the windows under test report refusals through it, and
    // Toast() reads its label through the hint pointer. A fatal failure in SetUp makes gtest skip
    // the test body.
    void SetUp() override {
        SetNow(lobby, kMonday);
        RefRewardList::Instance().Init();
        RefRoleList::Instance().Init();
        RefChapterList::Instance().Init();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
        Save::HandGuideLevel.Set(11);
        Save::CurrentLevel.Set(6);
    }

    // Gives an empty string while the toast is closed, so text left in the label from earlier
    // cannot satisfy a check.
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    int64_t Gold() const { return Save::PlayerCurrencyGD.Get(); }
    /// Plays the video that was asked for, once.
    void Watch() {
        // The assertion leaves Watch but not the calling test. The callback is copied and the slot
        // emptied before the call, so a later check on RewardCallback sees new requests and not
        // the one just played, and a request made during the call is kept.
        ASSERT_TRUE(ads->RewardCallback) << "a video is asked for";
        Callback<> paid = ads->RewardCallback;
        ads->RewardCallback = {};
        paid();
    }
    // Runs whole frames, which also move the clock on a little. Claims are followed by 200 of them
    // so that the gold has landed before the balance is compared.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) lobby.game.World().Step();
    }

    // Declared first, so the world exists before the raw pointers below are filled and is
    // destroyed after them. The pointers do not own what they point to.
    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
};

// Opens the timer task page during setup and records the red dot messages it sends. Tests then
// call TaskCountdown themselves after moving the clock, rather than wait for a timer to tick.
class TimerTaskPage : public IdleWindows {
protected:
    void SetUp() override {
        IdleWindows::SetUp();
        view = BuildView<WndTimerTaskMono>("UI/Layouts/Lobby/WndTimerTask", nullptr);
        ASSERT_NE(view, nullptr);
        WndTimerTask::Instance().OnInit(view);
        // Listening starts before the page opens, so messages sent by the opening are recorded
        // too. The name arrives as a string_view, and emplace_back makes a string of it that
        // outlives the call.
        Messenger::AddListener(
            MessengerEvent::RefreshRedDot_Trial,
            Callback<std::string_view>::From([this](std::string_view n) { dots.emplace_back(n); }));
        view->OpenAsMdiWnd();
    }
    // Looks the row up afresh at each use; at() throws on a bad index instead of reading past the
    // list.
    WndItemTimerTaskMono& Row(size_t i) { return *WndTimerTask::Instance().lstTask.at(i); }
    const TimeTasks::Info& Entry(int id) { return *Save::PlayerTimeTasks().Get(id); }

    WndTimerTaskMono* view = nullptr;
    std::vector<std::string> dots;
};

TEST_F(TimerTaskPage, TheRecordIsFilledFromTheTableAndRowsFollowTheirTasks) {
    // These sizes are asserted, not expected, because the lines below index the rows and would
    // otherwise reach past the end.
    ASSERT_EQ(Save::PlayerTimeTasks().Data.size(), 3u);
    ASSERT_EQ(WndTimerTask::Instance().lstTask.size(), 3u);
    EXPECT_EQ(Row(0).Data->Id, 3000);
    EXPECT_EQ(Row(2).Data->Id, 3020);
    EXPECT_TRUE(Row(0).btnRecvTask->ActiveSelf());
    EXPECT_FALSE(Row(0).btnRecvReward->ActiveSelf());
    // The delve opens only after chapter 1: no buttons, the lock text instead.
    EXPECT_FALSE(Row(2).btnRecvTask->ActiveSelf());
    EXPECT_TRUE(Row(2).txtChapterOpen->GameObject().ActiveSelf());
    EXPECT_EQ(Row(2).txtChapterOpen->Text(), "Opens after chapter 1");
    // The tap goes to the hidden button on purpose; a Time of 0 afterwards shows that the task did
    // not start.
    Tap(Row(2).btnRecvTask.TryGet());
    EXPECT_EQ(Entry(3020).Time, 0) << "a locked task cannot start";

    // An hour's task pays an hour of the talent gold; its model and state follow the clock.
    const RewardData* gold = RefRewardList::Instance().Get(23001);
    EXPECT_EQ(gold->RewardParam, std::to_string(WndTrain::Instance().GetAllCost()));
    Tap(Row(0).btnRecvTask.TryGet());
    // Time holds the moment the task ends, not when it started: kMonday plus the hour of task
    // 3000.
    EXPECT_EQ(Entry(3000).Time, kMonday + 3600);
    EXPECT_TRUE(Row(0).goState->ActiveSelf());
    EXPECT_EQ(Row(0).txtCountdown->Text(), "1h 0m 0s");
    // 125 seconds before the end the hour part disappears, giving 2m 5s. No red dot may have been
    // sent up to this point, since nothing has become ready.
    SetNow(lobby, kMonday + 3600 - 125);
    WndTimerTask::Instance().TaskCountdown();
    EXPECT_EQ(Row(0).txtCountdown->Text(), "2m 5s");
    EXPECT_TRUE(dots.empty());
    // At exactly the end zero seconds are left, which already counts as ready. The whole list is
    // compared, so a second dot message would fail the test.
    SetNow(lobby, kMonday + 3600);
    WndTimerTask::Instance().TaskCountdown();
    EXPECT_TRUE(Row(0).btnRecvReward->ActiveSelf());
    EXPECT_EQ(dots, std::vector<std::string>{"1"});
}

TEST_F(TimerTaskPage, AClaimPaysOnceDoubledByTheVideoAndStartsTheTaskAgain) {
    Tap(Row(0).btnRecvTask.TryGet());
    SetNow(lobby, kMonday + 3600);
    WndTimerTask::Instance().TaskCountdown();
    const int64_t before = Gold();
    const int perHour = WndTrain::Instance().GetAllCost();
    // Calls the claim directly with the doubled factor, the answer a watched video would give.
    Row(0).RecvRewardOnClick(2.0f);
    Step(200);
    EXPECT_EQ(Gold(), before + 2 * perHour);
    // The claim is made at kMonday + 3600 and the restarted task gets another 3600, so its end is
    // kMonday + 7200. The frames stepped above do not shift it, as it was stored at the moment of
    // the claim.
    EXPECT_EQ(Entry(3000).Time, kMonday + 7200) << "running again with its full time";
    EXPECT_EQ(Entry(3000).Number, -1);
    EXPECT_EQ(dots.back(), "") << "no task is ready now";
    // A second answer of the popup finds nothing ready.
    Row(0).RecvRewardOnClick(1.0f);
    Step(200);
    EXPECT_EQ(Gold(), before + 2 * perHour);
}

TEST_F(TimerTaskPage, TheTimeCutTakesAnHourOffRunningTasksOnlyAndRefillsDaily) {
    Tap(Row(0).btnRecvTask.TryGet());
    // Half of the hour has gone, so the end at kMonday + 3600 is 1800 seconds ahead. The video
    // takes off 3600, leaving kMonday, already 1800 seconds past; the next countdown shows the
    // reward button.
    SetNow(lobby, kMonday + 1800);
    EXPECT_EQ(Save::TimerTaskExtraAdsCount.Get(), 10) << "the first opening fills the day's uses";
    Tap(view->btnAdsReduse.TryGet());
    Watch();
    EXPECT_EQ(Entry(3000).Time, kMonday);
    EXPECT_EQ(Entry(3010).Time, 0) << "a task not started is left alone";
    EXPECT_EQ(Save::TimerTaskExtraAdsCount.Get(), 9);
    EXPECT_EQ(view->btnAdsReduse_Count_txt->Text(), "9");
    WndTimerTask::Instance().TaskCountdown();
    EXPECT_TRUE(Row(0).btnRecvReward->ActiveSelf());

    // With no use left the button is grey and its badge hidden; the next day refills it.
    Save::TimerTaskExtraAdsCount.Set(0);
    WndTimerTask::Instance().RefreshLocalADS();
    // The count label sits inside the badge, so it is the parent object that must be hidden.
    EXPECT_FALSE(view->btnAdsReduse_Count_txt->Transform().Parent()->GameObject().ActiveSelf());
    Tap(view->btnAdsReduse.TryGet());
    EXPECT_FALSE(ads->RewardCallback);
    SetNow(lobby, kMonday + kDay);
    WndTimerTask::Instance().OnOpen();
    EXPECT_EQ(Save::TimerTaskExtraAdsCount.Get(), 10);
}

// Initialises the window without opening it, because OnOpen works out the reward from the saved
// start of the accrual, and a test has to store that first.
class OfflineRewardWindow : public IdleWindows {
protected:
    void SetUp() override {
        IdleWindows::SetUp();
        view = BuildView<WndOfflineRewardMono>("UI/Layouts/Lobby/WndOfflineReward", nullptr);
        ASSERT_NE(view, nullptr);
        WndOfflineReward::Instance().OnInit(&view->GameObject());
    }
    WndOfflineRewardMono* view = nullptr;
};

TEST_F(OfflineRewardWindow, ThePlainClaimPaysWhatAccruedOnceAndRestartsTheAccrual) {
    Save::LastOnlineTimeForBonus.Set(kMonday - 7200);
    WndOfflineReward& window = WndOfflineReward::Instance();
    window.OnOpen();
    const int perHour = WndTrain::Instance().GetAllCost();
    EXPECT_EQ(window._curGold, 2 * perHour);
    EXPECT_EQ(view->txtDesc->Text(), "Idle for:  02:00:00");
    const int64_t before = Gold();
    Tap(view->btnRecv.TryGet());
    Step(200);
    EXPECT_EQ(Gold(), before + 2 * perHour);
    EXPECT_EQ(Save::LastOnlineTimeForBonus.Get(), kMonday);
    EXPECT_FALSE(window.isOpen);
    // Open again right after the claim: nothing to pay, and the claim leaves the window open.
    SetNow(lobby, kMonday);
    window.OnOpen();
    Tap(view->btnRecv.TryGet());
    Step(200);
    EXPECT_EQ(Gold(), before + 2 * perHour);
    EXPECT_TRUE(window.isOpen);
}

TEST_F(OfflineRewardWindow, ATapBesideThePanelClosesItAndPaysNothing) {
    Save::LastOnlineTimeForBonus.Set(kMonday - 7200);
    WndOfflineReward& window = WndOfflineReward::Instance();
    window.OnOpen();
    ASSERT_TRUE(window.isOpen);
    const int64_t before = Gold();
    ASSERT_TRUE(view->objCloseBg) << "the dim beside the panel";
    Tap(view->objCloseBg.TryGet());
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(Gold(), before) << "closing is not a claim";
}

TEST_F(OfflineRewardWindow, VideoClaimsAreCountedPerDayAndPayOncePerVideo) {
    WndOfflineReward& window = WndOfflineReward::Instance();
    window.OnOpen();
    ASSERT_EQ(window.MaxCount, 1) << "VIP 0 has one video claim a day";
    EXPECT_TRUE(window.CanRecv());
    const int64_t before = Gold();
    Tap(view->btnAdsRecv.TryGet());
    // A copy is kept before Watch empties the slot; calling it again below plays the part of a
    // video that reports twice. The pay is one and a half hours of the rate and the count goes up
    // by one, not two.
    Callback<> paid = ads->RewardCallback;
    Watch();
    paid();  // the same video answering twice
    Step(200);
    EXPECT_EQ(Gold(), before + idle_rules::HourAndHalf(window.rewardGold));
    EXPECT_EQ(window.Count, 1);
    EXPECT_FALSE(window.CanRecv());
    Tap(view->btnAdsRecv.TryGet());
    EXPECT_EQ(Toast(), "None left today");
    EXPECT_FALSE(ads->RewardCallback);
    // The next calendar day, while the window stays up, the count is back.
    SetNow(lobby, kMonday + kDay);
    // Called directly while the window is open, to show that the new day is noticed without
    // another OnOpen.
    window.TimeRewardCounter();
    EXPECT_EQ(window.Count, 0);
    EXPECT_TRUE(window.CanRecv());
}

// Starts with 40 energy and an open window. A sweep costs 5, so the six sweeps of one round use 30
// and leave 10, and energy is not what stops a seventh.
class SweepWindow : public IdleWindows {
protected:
    void SetUp() override {
        IdleWindows::SetUp();
        view = BuildView<WndFastLevelRewardMono>("UI/Layouts/Lobby/WndFastLevelReward", nullptr);
        ASSERT_NE(view, nullptr);
        WndFastLevelReward::Instance().OnInit(&view->GameObject());
        Save::Energy.Set(40);
        WndFastLevelReward::Instance().OnOpen();
    }
    WndFastLevelRewardMono* view = nullptr;
};

TEST_F(SweepWindow, SixSweepsThenATwoHourWaitThenSixAgain) {
    WndFastLevelReward& window = WndFastLevelReward::Instance();
    EXPECT_EQ(window.currencyNum, WndTrain::Instance().GetAllCost()) << "chapter one's rate is 1";
    const int64_t before = Gold();
    Tap(view->btnRecv.TryGet());
    // A plain sweep spends a sweep, not a video sweep, and each count says which it counts.
    EXPECT_EQ(view->txtMaxCount->Text(), "(Sweeps left: 5)");
    EXPECT_EQ(view->txtMultipleLevel->Text(),
              "Video sweep ×" + std::to_string(window.nowMultiple) + " (Left today: 10)");
    EXPECT_EQ(view->txtbtnRecv_Multiple_Count->Text(), "(Left today: 10)");
    // Starts at 1 because the first sweep was tapped above. The sixth brings the count to 0 and
    // stores the refill time, two hours from kMonday, as the clock has not been stepped yet.
    for (int i = 1; i < 6; ++i) Tap(view->btnRecv.TryGet());
    Step(200);
    EXPECT_EQ(Save::Energy.Get(), 10);
    EXPECT_EQ(Gold(), before + 6 * window.currencyNum);
    EXPECT_EQ(Save::DailyFastLevelRewardCount.Get(), 0);
    EXPECT_EQ(Save::GetInt(WndFastLevelReward::WndFastLevelReward_RefreshDate, 0), kMonday + 7200);
    EXPECT_TRUE(view->txtbtnRecv_AddCount->GameObject().ActiveSelf());
    // (the frames that landed the gold took a few seconds)
    EXPECT_EQ(view->txtMaxCount->Text(), "(Back in 1h 59m)");
    // No sweeps left: the button asks for the refill video instead of sweeping.
    Tap(view->btnRecv.TryGet());
    EXPECT_TRUE(ads->RewardCallback);
    // Drops the request unplayed, so the refill below can come from the clock alone.
    ads->RewardCallback = {};
    EXPECT_EQ(Save::Energy.Get(), 10);
    SetNow(lobby, kMonday + 7200);
    window.TimeRewardCounter();
    EXPECT_EQ(Save::DailyFastLevelRewardCount.Get(), 6);
    EXPECT_EQ(view->txtMaxCount->Text(), "(Sweeps left: 6)");
}

TEST_F(SweepWindow, ATapBesideThePanelClosesItAndSpendsNothing) {
    WndFastLevelReward& window = WndFastLevelReward::Instance();
    ASSERT_TRUE(window.isOpen);
    ASSERT_TRUE(view->objCloseBg) << "the dim beside the panel";
    Tap(view->objCloseBg.TryGet());
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(Save::Energy.Get(), 40) << "closing is not a sweep";
}

TEST_F(SweepWindow, TooLittleEnergySpendsNothing) {
    // One short of the 5 a sweep costs. Both buttons must refuse, and the multiple one before it
    // asks for a video, so that nobody watches one for nothing.
    Save::Energy.Set(4);
    const int64_t before = Gold();
    Tap(view->btnRecv.TryGet());
    Tap(view->btnRecv_Multiple.TryGet());
    EXPECT_EQ(Toast(), "Not enough energy");
    EXPECT_FALSE(ads->RewardCallback);
    EXPECT_EQ(Save::DailyFastLevelRewardCount.Get(), 6);
    EXPECT_EQ(Gold(), before);
}

TEST_F(SweepWindow, TheMultipleRowComesBackWhenANewDayRefillsItsClaims) {
    // Leaves one video sweep for the day; the window is opened again so that it shows the changed
    // value.
    Save::DailyFastLevelRewardAdsMax.Set(1);
    WndFastLevelReward::Instance().OnOpen();
    Tap(view->btnRecv_Multiple.TryGet());
    Watch();
    EXPECT_EQ(Save::DailyFastLevelRewardAdsMax.Get(), 0);
    EXPECT_FALSE(view->objMultiple_Root->ActiveSelf()) << "the day's last multiple sweep";
    Tap(view->btnRecv_Multiple.TryGet());
    EXPECT_FALSE(ads->RewardCallback) << "a grey button asks for nothing";
    SetNow(lobby, kMonday + kDay);
    WndFastLevelReward::Instance().OnOpen();
    EXPECT_EQ(Save::DailyFastLevelRewardAdsMax.Get(), 10);
    EXPECT_TRUE(view->objMultiple_Root->ActiveSelf());
}

// Reaches the return panel through its manager. The component is added on first use and found
// again afterwards, so repeated calls work on the same manager. Panel() is null while no panel is
// up.
class ReturnPanel : public IdleWindows {
protected:
    OfflineManager& Manager() {
        return LaunchManager::Instance()->GameObject().GetOrAddComponent<OfflineManager>();
    }
    OfflineMono* Panel() {
        engine::GameObject* shown = Manager().offlineGo.TryGet();
        return shown ? shown->GetComponent<OfflineMono>() : nullptr;
    }
};

TEST_F(ReturnPanel, ShowsAfterMoreThanTenMinutesAwayAndPaysOnce) {
    // The time is saved as an int, and kMonday still fits in 32 bits. At exactly 600 seconds no
    // panel appears, yet the check moves the saved time to now.
    Save::LastOnlineTime.Set(static_cast<int>(kMonday - 600));
    Manager().Check();
    EXPECT_EQ(Panel(), nullptr) << "ten minutes are not enough";
    EXPECT_EQ(Save::LastOnlineTime.Get(), kMonday);

    Save::LastOnlineTime.Set(static_cast<int>(kMonday - 601));
    Manager().Check();
    OfflineMono* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->offlineTimeText->Text(), "Time away: 00:10:01");
    // 601 seconds hold one full ten minutes, so one sixth of the hourly gold is due. The division
    // is done on whole numbers before tripling, so the triple is 3 * step and not half the hourly
    // gold rounded.
    const int step = WndTrain::Instance().GetAllCost() / 6;
    EXPECT_EQ(panel->rewardDatas.front().RewardParam, std::to_string(step));
    EXPECT_EQ(panel->rewardDatasTriple.front().RewardParam, std::to_string(3 * step));
    // A panel already up: the check stores nothing.
    Save::LastOnlineTime.Set(static_cast<int>(kMonday - 5000));
    Manager().Check();
    EXPECT_EQ(Save::LastOnlineTime.Get(), kMonday - 5000);

    const int64_t before = Gold();
    Tap(panel->adsButton.TryGet());
    // Keeps the callback so it can be called again after Watch; the second call must add nothing
    // to the tripled gold.
    Callback<> paid = ads->RewardCallback;
    Watch();
    paid();
    Step(200);
    EXPECT_EQ(Gold(), before + 3 * step) << "tripled, once";
}

}  // namespace
}  // namespace game

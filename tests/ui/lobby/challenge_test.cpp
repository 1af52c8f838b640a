/*
 * Tests the endless-run page, from its date and count rules up to presses on the bound view. Time
 * comes from the world's manual clock, which SetNow moves, so weekday masks and the midnight
 * refill can be placed to the second. A press ends in a free start, a request for a rewarded video
 * or a toast, and a press that starts no run must leave the saved counts alone. The tests follow
 * this through the save values, the room type from Started() and the RewardCallback waiting in the
 * ads manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/endless/ref_endless_config_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "lobby_world.h"
#include "profile/common/common_time.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_challenge.h"
#include "ui/lobby/wnd_challenge_rules.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

constexpr int64_t kDay = 24 * 3600;
// Wednesday 6 January 2027, 10:00 UTC (the test clock's zone), and the Saturday after.
constexpr int64_t kWednesday = 1799229600;
// Exactly three days, or 259200 seconds, after kWednesday, so the hour is 10:00 again.
constexpr int64_t kSaturday = 1799488800;

/// Puts the world's test clock at `unixSeconds`.
void SetNow(LobbyWorld& lobby, int64_t unixSeconds) {
    // Casting to a reference throws std::bad_cast if the world runs on another kind of clock, so a
    // wrong setup can't pass unnoticed.
    auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
    clock.SetUtcMicros(unixSeconds * 1'000'000);
}

// Weekdays count from 0 for Sunday, while entries run from 1 for Monday to 5 for Friday. An entry
// plays when the two numbers match, and weekdays 0 and 6 open all five.
TEST(ChallengeRules, AnEntryPlaysOnItsOwnWeekdayAndAtWeekends) {
    const struct {
        const char* name;
        int weekday;
        std::vector<bool> playable;  // Monday's fire ... Friday's without element
    } cases[] = {
        {"Sunday", 0, {true, true, true, true, true}},
        {"Monday", 1, {true, false, false, false, false}},
        {"Wednesday", 3, {false, false, true, false, false}},
        {"Friday", 5, {false, false, false, false, true}},
        {"Saturday", 6, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        // Entries count from 1 and the expected flags from 0, so entry 3 reads playable[2], the
        // only true flag in the Wednesday row.
        for (int day = 1; day <= 5; ++day)
            EXPECT_EQ(challenge_rules::PlayableOn(c.weekday, day), c.playable[static_cast<size_t>(day - 1)])
                << c.name << ", entry " << day;
    }
}

// The cases fix which answer wins when several apply. A launch under way comes before the level
// and the counts, and an exhausted count comes before a leftover free run, as with -1 left and 1
// free.
TEST(ChallengeRules, APressIsJudgedBeforeAnythingIsSpent) {
    using challenge_rules::Press;
    const struct {
        const char* name;
        bool idle;
        int level, left, freeLeft;
        Press press;
    } cases[] = {
        {"the day's first run is free", true, 10, 3, 1, Press::Free},
        {"the others need a video", true, 10, 2, 0, Press::Video},
        {"none left", true, 10, 0, 0, Press::NoneLeft},
        {"a count below 0 is none left too", true, 10, -1, 1, Press::NoneLeft},
        {"below the unlock level", true, 9, 3, 1, Press::Locked},
        {"a launch under way ignores the press, whatever else holds", false, 9, 0, 0, Press::Busy},
        {"a launch under way with runs left", false, 10, 3, 1, Press::Busy},
    };
    // The unlock level is held at 10: level 10 is enough and level 9 is not.
    for (const auto& c : cases)
        EXPECT_EQ(challenge_rules::Judge(c.idle, c.level, 10, c.left, c.freeLeft), c.press) << c.name;
}

// NextRaise looks for a later row that grants more runs than the player has now, passing over
// levels that add nothing. VIP 0 therefore gets row 3 and not row 1, and from VIP 9 on there is no
// row left to name.
TEST(ChallengeRules, TheVipHintNamesTheFirstRowThatRaisesTheRunsNotTheNextLevel) {
    LobbyWorld lobby;
    std::vector<const VIPData*> rows;
    for (const VIPData& row : RefVIPList::Instance().Rows()) rows.push_back(&row);
    // The loop below reads rows up to index 10, so at least eleven must exist.
    ASSERT_GE(rows.size(), 11u);
    const struct {
        int vip;
        int expected;  // -1: none
    } cases[] = {{0, 3}, {2, 3}, {3, 6}, {8, 9}, {9, -1}, {10, -1}, {40, -1}};
    for (const auto& c : cases) {
        // The index stops at 10 while the level itself is passed on unchanged: VIP 40 is judged
        // with row 10's runs and must still find no raise.
        const VIPData* next =
            challenge_rules::NextRaise(rows, c.vip, rows[std::min<size_t>(c.vip, 10)]->DailyRelicBattleTimes);
        EXPECT_EQ(next ? next->Id : -1, c.expected) << "VIP " << c.vip;
    }
}

// The calendar date decides, not a span of 24 hours. From 10:00, nine hours back is 01:00 of the
// same day and refills nothing, while eleven hours back is 23:00 of the day before and does.
TEST(ChallengeRules, TheRunsRefillOnALaterCalendarDay) {
    LobbyWorld lobby;
    SetNow(lobby, kWednesday);
    const int64_t now = CommonFunction::NowUnixSeconds();
    EXPECT_FALSE(challenge_rules::RefillDue(now, now));
    EXPECT_FALSE(challenge_rules::RefillDue(now, now - 9 * 3600)) << "earlier the same day";
    EXPECT_TRUE(challenge_rules::RefillDue(now, now - 11 * 3600)) << "late the day before";
    EXPECT_TRUE(challenge_rules::RefillDue(now, now - 2 * kDay));
    EXPECT_TRUE(challenge_rules::RefillDue(now, 0)) << "never started";
    // The triple is runs left, free runs left and last start. A free start takes one from both
    // counts, 3 and 1 becoming 2 and 0; a video start lowers only the first, so the free count
    // stays at 0 and doesn't go negative.
    const challenge_rules::DailyRuns free = challenge_rules::AfterStart({3, 1, 5}, true, now);
    EXPECT_EQ(free.left, 2);
    EXPECT_EQ(free.freeLeft, 0);
    EXPECT_EQ(free.lastStart, now);
    const challenge_rules::DailyRuns video = challenge_rules::AfterStart({2, 0, 5}, false, now);
    EXPECT_EQ(video.left, 1);
    EXPECT_EQ(video.freeLeft, 0);
}

/// The endless page on its shipped layout, bound and opened as the pager opens it, with the
/// rewarded-video entry and the toast in place.
class ChallengePage : public ::testing::Test {
protected:
    // The clock is set before the page opens because the masks depend on the weekday at that
    // moment. The saved level is put exactly at the unlock level, so presses are not turned away
    // as locked.
    void SetUp() override {
        SetNow(lobby, kWednesday);
        RefEndlessConfigList::Instance().Init();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
        Save::CurrentLevel.Set(WndChallenge::UnlockLevel());
        view = Bind();
        ASSERT_NE(view, nullptr);
        view->OpenAsMdiWnd();
    }

    static WndChallengeMono* Bind() {
        auto* built = BuildView<WndChallengeMono>("UI/Layouts/Lobby/WndChallenge", nullptr);
        if (built) WndChallenge::Instance().OnInit(built);
        return built;
    }
    WndChallengeItem& Entry(size_t index) { return *view->ChallengeItems[index]; }
    /// The first entry that can be played today.
    WndChallengeItem& Playable() {
        // On the fixture's Wednesday this finds entry 2. The fallback after the loop is there so
        // that a reference can be returned even if every entry is covered.
        for (const auto& item : view->ChallengeItems)
            if (!item->UnUseMask->ActiveSelf()) return *item;
        return Entry(0);
    }
    // The label may keep its text after the hint closes, so the message counts only while the hint
    // is open.
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    // Marks the launch as finished by hand. Without this the next press would count as made during
    // a launch and be ignored.
    void Idle() { LaunchManager::Instance()->gameRoomState = GameRoomState::None; }
    int SecTicks() const {
        int n = 0;
        // Adds 1 for each timer that carries the page's flag and hasn't finished; a finished one
        // may still be in the list and must not count.
        for (const auto& t : Timer::Timers()) n += t->Flag() == WndChallenge::kTickFlag && !t->IsFinish();
        return n;
    }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
    WndChallengeMono* view = nullptr;
};

// The saved stages cover both ends of the clamp: 25 comes down to the last stage, 20, and 0 goes
// up to 1, while 7 passes unchanged.
TEST_F(ChallengePage, EntriesShowTheirStageClampedAndOnlyTodaysAreUncovered) {
    Save::Endless_FireId.Set(25);
    Save::Endless_IceId.Set(0);
    Save::Endless_WaterId.Set(7);
    WndChallenge::Instance().OnOpen();
    ASSERT_TRUE(Entry(0).data && Entry(1).data && Entry(2).data && Entry(4).data);
    EXPECT_EQ(Entry(0).data->Level, 20) << "a stage beyond the table shows the last";
    EXPECT_EQ(Entry(1).data->Level, 1) << "stage 0 shows the first";
    EXPECT_EQ(Entry(2).data->Level, 7);
    // On a Wednesday only the water entry is open.
    for (size_t i = 0; i < WndChallengeMono::kEntries; ++i) {
        EXPECT_EQ(Entry(i).data->DayOfWeek, static_cast<int>(i) + 1);
        EXPECT_EQ(Entry(i).UnUseMask->ActiveSelf(), i != 2) << "entry " << i;
        EXPECT_EQ(Entry(i).TxtLvlName->Text(), RefEndlessConfigList::Instance().GetName(*Entry(i).data));
        EXPECT_FALSE(Entry(i).TxtDayDesc->Text().empty());
        EXPECT_EQ(Entry(i).TxtLanguageFight->Text(), "Enter");
    }
    EXPECT_EQ(view->TxtEndlessLv->Text(), "Left today: 3/3");
    EXPECT_EQ(view->TxtEndlessVipDes->Text(),
              "<color=yellow>VIP3</color>: <color=yellow>4</color> tries a day");

    // The masks are set when the page opens: at the weekend all five are open.
    SetNow(lobby, kSaturday);
    for (size_t i = 0; i < WndChallengeMono::kEntries; ++i)
        EXPECT_EQ(Entry(i).UnUseMask->ActiveSelf(), i != 2);
    WndChallenge::Instance().OnOpen();
    for (const auto& item : view->ChallengeItems) EXPECT_FALSE(item->UnUseMask->ActiveSelf());
}

// Spends the day's three runs in order: the free one takes the count from 3 to 2, two videos take
// it to 1 and 0, and the fourth press gets only the toast.
TEST_F(ChallengePage, TheFreeRunThenRunsBehindVideosThenNoneLeft) {
    WndChallengeItem& entry = Playable();
    const int64_t now = CommonFunction::NowUnixSeconds();
    Tap(entry.Btn_Fight.TryGet());
    EXPECT_EQ(lobby.Started(), RoomType::BlateEndless);
    EXPECT_EQ(Save::EndlessCount.Get(), 2);
    EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 0);
    EXPECT_GE(Save::EndlessTime.Get(), now);
    EXPECT_EQ(Save::CurrentEcId.Get(), entry.data->Id);
    EXPECT_TRUE(lobby.energy.asked.empty()) << "an endless run costs no energy";

    // `left` is the count expected after the video pays, so before that the save must still show
    // left + 1.
    for (int left = 1; left >= 0; --left) {
        Idle();
        // The old callback is cleared so that finding one after the press proves that this press
        // asked for a video.
        ads->RewardCallback = {};
        entry.OnClickEndless(nullptr);
        EXPECT_EQ(lobby.Started(), RoomType::NONE) << "nothing starts before the video pays";
        EXPECT_EQ(Save::EndlessCount.Get(), left + 1);
        ASSERT_TRUE(ads->RewardCallback) << "a video is asked for";
        // Running the callback plays the part of a video watched to its end; the run starts and is
        // paid for only here.
        ads->RewardCallback();
        EXPECT_EQ(lobby.Started(), RoomType::BlateEndless);
        EXPECT_EQ(Save::EndlessCount.Get(), left);
        EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 0);
    }

    Idle();
    ads->RewardCallback = {};
    entry.OnClickEndless(nullptr);
    EXPECT_EQ(Toast(), "None left today");
    EXPECT_FALSE(ads->RewardCallback);
    EXPECT_EQ(lobby.Started(), RoomType::NONE);
    EXPECT_EQ(Save::EndlessCount.Get(), 0);
}

TEST_F(ChallengePage, APressWhileARunIsLaunchingSpendsNothingAndKeepsTheChosenRow) {
    Entry(0).OnClickFreeEndless();
    ASSERT_EQ(lobby.Started(), RoomType::BlateEndless);
    const int chosen = Save::CurrentEcId.Get();
    ASSERT_EQ(chosen, Entry(0).data->Id);
    EXPECT_EQ(Save::EndlessCount.Get(), 3) << "the tutorial's free start spends nothing";
    EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 1);

    // The launch from entry 0 is still under way, so none of these presses may change the counts
    // or replace the chosen row.
    for (size_t i = 1; i < WndChallengeMono::kEntries; ++i) Entry(i).OnClickEndless(nullptr);
    EXPECT_EQ(Save::EndlessCount.Get(), 3);
    EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 1);
    EXPECT_EQ(Save::CurrentEcId.Get(), chosen);

    // A video asked for before the launch pays into a launch that would ignore the start.
    Idle();
    // With the free run gone, the next press has to ask for a video. Entry 0 then starts a run
    // before that video pays, so the reward arrives during a launch and must not use up a run.
    Save::EndlessDailyFreeCount.Set(0);
    Entry(1).OnClickEndless(nullptr);
    ASSERT_TRUE(ads->RewardCallback);
    Entry(0).OnClickFreeEndless();
    ads->RewardCallback();
    EXPECT_EQ(Save::EndlessCount.Get(), 3);
}

TEST_F(ChallengePage, BelowTheUnlockLevelAPressOnlyShowsWhereItUnlocks) {
    Save::CurrentLevel.Set(WndChallenge::UnlockLevel() - 1);
    Playable().OnClickEndless(nullptr);
    EXPECT_NE(Toast().find("to unlock"), std::string::npos) << Toast();
    EXPECT_EQ(lobby.Started(), RoomType::NONE);
    EXPECT_EQ(Save::EndlessCount.Get(), 3);
    EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 1);
}

TEST_F(ChallengePage, TheTickRefillsOnANewDayAndIsKeptOnceAcrossBindings) {
    Save::EndlessCount.Set(0);
    Save::EndlessDailyFreeCount.Set(0);
    // The last start is set to 10:00 on the same Wednesday, so the empty counts become due for a
    // refill only when the date changes.
    Save::EndlessTime.Set(kWednesday);
    SetNow(lobby, kWednesday + 14 * 3600 - 1);  // a second before midnight
    WndChallenge::Instance().OnOpen();
    EXPECT_EQ(view->TxtEndlessLv->Text(), "Left today: 0/3");
    for (int i = 0; i < 40; ++i) lobby.game.World().Step();
    EXPECT_EQ(view->TxtEndlessLv->Text(), "Left today: 0/3");
    // Midnight passes with the page up: a second or so later the runs are back.
    for (int i = 0; i < 100; ++i) lobby.game.World().Step();
    EXPECT_EQ(view->TxtEndlessLv->Text(), "Left today: 3/3");
    EXPECT_EQ(Save::EndlessDailyFreeCount.Get(), 1);

    EXPECT_EQ(SecTicks(), 1);
    WndChallengeMono* again = Bind();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SecTicks(), 1) << "a second binding replaces the tick";
    // This copy of the shared pointer keeps the timer readable after the window has let go of its
    // own, which the last check requires.
    const std::shared_ptr<Timer> tick = WndChallenge::Instance().timer;
    engine::Destroy(again->GameObject());
    engine::Destroy(view->GameObject());
    for (int i = 0; i < 70; ++i) lobby.game.World().Step();
    EXPECT_TRUE(tick->IsFinish()) << "the tick ends with its view";
    EXPECT_EQ(SecTicks(), 0);
    EXPECT_FALSE(WndChallenge::Instance().timer);
}

TEST_F(ChallengePage, ACountRaisedByAVipLevelAndAChangeOfLanguageRedrawTheTexts) {
    Save::EndlessCount.Set(5);
    // A last start of 0 reads as never started and makes a refill due. Setting it to now keeps the
    // five runs from being replaced by the daily number.
    Save::EndlessTime.Set(CommonFunction::NowUnixSeconds());
    Messenger::Broadcast(MessengerEvent::RefreshEndlessBattleInfo);
    EXPECT_EQ(view->TxtEndlessLv->Text(), "Left today: 5/3");
    // The language has to change before the broadcast, since that message is what makes the page
    // write its texts again.
    SystemLanguage.Set("Chinese");
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
    EXPECT_EQ(view->TxtEndlessLv->Text(), "今日剩余次数：5/3");
    EXPECT_EQ(Entry(3).TxtLvlName->Text(), RefEndlessConfigList::Instance().GetName(*Entry(3).data));
    EXPECT_EQ(Entry(3).TxtLanguageFight->Text(), "进入");
}

}  // namespace
}  // namespace game

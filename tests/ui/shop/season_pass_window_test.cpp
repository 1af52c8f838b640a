/*
 * Checks the season pass first as plain rules on literal numbers, then as a bound window driven by
 * taps. In the window tests data runs from the model's Lv, Point and Tasks through opening the
 * window to labels and rows, and back from a tap to the claim flags and saved currency. Window,
 * model and dialogs are singletons, so a test writes the very state that the window reads. Model
 * values are mostly set before the window opens, and frames must run afterwards because rows fill
 * and the bar moves over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lobby/lobby_world.h"
#include "config/mgr_ref_data.h"
#include "config/reward/ref_reward_list.h"
#include "config/task/ref_season_pass_list.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widgets.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/time/network_time.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/rewards/wnd_reward_info.h"
#include "ui/framework/view_builder.h"
#include "ui/shop/pass/season_pass_rules.h"
#include "ui/shop/pass/wnd_season_pass.h"
#include "ui/shop/pass/wnd_season_pass_unlock.h"

namespace game {
namespace {

namespace Save = GameDataManager;
namespace rules = season_pass_rules;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Status 1 is claimable, 0 running and 2 claimed, so the wanted order is 1, 0, 2 and the raw
// number cannot serve as the sort key. The id only breaks ties: status 2 with id 1 still comes
// after status 0 with id 9.
TEST(SeasonPassRules, TasksSortClaimableThenRunningThenClaimedThenById) {
    const struct {
        int aStatus, aId, bStatus, bId;
        bool before;
    } cases[] = {
        {1, 9, 0, 1, true},  {0, 9, 2, 1, true}, {1, 9, 2, 1, true},
        {2, 1, 0, 9, false}, {0, 2, 0, 3, true}, {0, 3, 0, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::TaskBefore(c.aStatus, c.aId, c.bStatus, c.bId), c.before)
            << c.aStatus << "/" << c.aId << " vs " << c.bStatus << "/" << c.bId;
}

TEST(SeasonPassRules, TheSplitMarksTheNextLevelOrTheTopLevelOnceReached) {
    // The arguments are the row's level, the level reached and the number of rows. With level 2
    // reached the mark sits on row 3. With 31 rows the top level is 30, which has no next row and
    // so carries the mark itself.
    EXPECT_TRUE(rules::ShowSplit(3, 2, 31));
    EXPECT_FALSE(rules::ShowSplit(2, 2, 31));
    EXPECT_TRUE(rules::ShowSplit(30, 30, 31)) << "top level";
    EXPECT_FALSE(rules::ShowSplit(29, 30, 31));
    // Six levels share an icon, counted from level 1: level 6 gives (6 - 1) / 6 + 1 = 1, level 7
    // gives 2, and level 30 gives 29 / 6 + 1 = 5 in whole numbers.
    EXPECT_EQ(rules::LevelIcon(1, 6), "SP_Level1");
    EXPECT_EQ(rules::LevelIcon(6, 6), "SP_Level1");
    EXPECT_EQ(rules::LevelIcon(7, 6), "SP_Level2");
    EXPECT_EQ(rules::LevelIcon(30, 6), "SP_Level5");
}

TEST(SeasonPassRules, ATapClaimsOnlyWhatIsReachedUnclaimedAndUnlocked) {
    using rules::Tap;
    // In this test Tap names the rule's result, hiding the helper of the same name that presses a
    // button. Level 3 with 3 reached counts as reached, so the comparison includes equality.
    EXPECT_EQ(rules::FreeTap(3, 3, false), Tap::Claim);
    EXPECT_EQ(rules::FreeTap(4, 3, false), Tap::Preview);
    EXPECT_EQ(rules::FreeTap(3, 3, true), Tap::Nothing);
    EXPECT_EQ(rules::SecondTap(3, 3, false, true), Tap::Claim);
    EXPECT_EQ(rules::SecondTap(3, 3, false, false), Tap::Preview) << "locked";
    EXPECT_EQ(rules::SecondTap(4, 3, false, true), Tap::Preview) << "not reached";
    // An already claimed reward yields Nothing rather than Preview, even on an unlocked track.
    EXPECT_EQ(rules::SecondTap(3, 3, true, true), Tap::Nothing);
    // The last flag is the unlock. Level 2 with 3 reached lights the free dot at once, while the
    // second dot lights only when that flag is true.
    const rules::RowDots reached = rules::Dots(2, 3, false, false, false);
    EXPECT_TRUE(reached.free);
    EXPECT_FALSE(reached.second) << "the second track's dot waits for the unlock";
    EXPECT_TRUE(rules::Dots(2, 3, false, false, true).second);
    EXPECT_FALSE(rules::Dots(4, 3, false, false, true).free);
}

TEST(SeasonPassRules, TheBarRunsThroughEveryLevelPassedAndEndsOnTheLeftover) {
    // From level 0 with 100 of 120 points to level 2 with 30 of 160: 120 and 140 are passed.
    const rules::BarRun run(100, 30, 0, {120, 140, 160});
    // The run is measured in points from the start of the first level. It ends at 30 + 120 + 140 =
    // 290, which lets one rising number drive the bar across several levels.
    EXPECT_EQ(run.StartValue(), 100);
    EXPECT_EQ(run.EndValue(), 30 + 120 + 140);
    const struct {
        // A level's last point belongs to the next level: 119 reads 119 of 120, but 120 reads 0 of
        // 140. At 259 the bar shows 259 - 120 = 139, and at 290 it shows 290 - 260 = 30. The level
        // shown is one above the stored level, so the start at 0 reads 1.
        int value, points, need, level;
    } frames[] = {
        {100, 100, 120, 1}, {119, 119, 120, 1}, {120, 0, 140, 2}, {259, 139, 140, 2}, {290, 30, 160, 3}};
    for (const auto& f : frames) {
        const rules::BarFrame frame = run.At(f.value);
        EXPECT_EQ(frame.points, f.points) << f.value;
        EXPECT_EQ(frame.need, f.need) << f.value;
        EXPECT_EQ(frame.level, f.level) << f.value;
    }
    // Reaching the top: the next record is missing, the text empties and the bar fills.
    const rules::BarRun top(50, 0, 29, {200, 0});
    // The end value is 0 + 200. Passing those 200 points moves stored level 29 to 30, shown as 31,
    // where the need is 0. A need of 0 must therefore be handled before any division by it.
    const rules::BarFrame end = top.At(top.EndValue());
    EXPECT_EQ(end.need, 0);
    EXPECT_EQ(end.level, 31);
    EXPECT_EQ(rules::ProgressText(end.points, end.need), "");
    EXPECT_FLOAT_EQ(rules::Fill(end.points, end.need), 1.0f);
    EXPECT_EQ(rules::ProgressText(0, 120), "0/120");
}

/// The season pass bound to its shipped layout as the lobby binds it, with the toast, the
/// reward preview and the unlock dialog in place, on a fresh season.
class SeasonPassWindow : public ::testing::Test {
protected:
    // The reference data is loaded before the model is initialised and the window bound. A failed
    // ASSERT here leaves SetUp early, and gtest then skips the test body, so the bodies can use
    // these pointers without checking them.
    void SetUp() override {
        MgrRefData::Instance().StartLoad2();
        lobby.game.World().Step();
        // Claims pay through the framework's reward functions.
        ConnectFrameworkLinks();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
        info = BuildView<WndRewardInfoMono>("UI/Layouts/WndRewardInfo", nullptr);
        ASSERT_NE(info, nullptr);
        WndRewardInfo::Instance().OnInit(info);
        unlock = BuildView<WndSeasonPassUnlockMono>("UI/Layouts/Lobby/WndSeasonPassUnlock", nullptr);
        ASSERT_NE(unlock, nullptr);
        WndSeasonPassUnlock::Instance().OnInit(unlock);
        MgrSeasonPass::Instance().Init();
        // No answer from the time servers yet.
        NetworkTime::Instance().ntpTimestamp = 0;
        // On a screen canvas, so that the lists are laid out.
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        view = BuildView<WndSeasonPassMono>("UI/Layouts/Lobby/WndSeasonPass", &canvas->Transform());
        ASSERT_NE(view, nullptr);
        // The view is inactive while it is bound; the tests bring it up through OnOpen.
        view->GameObject().SetActive(false);
        Window().OnInit(view);
    }

    // Tests change the model directly through these singletons. A change made after Open shows
    // only if the window is told of it or refreshed.
    static WndSeasonPass& Window() { return WndSeasonPass::Instance(); }
    static MgrSeasonPass& Model() { return MgrSeasonPass::Instance(); }
    void Frames(int n) { lobby.game.World().Run(n); }
    /// Opens the window and lets the one-per-frame fills finish.
    void Open() {
        // With one fill per frame, 60 frames must outnumber the rows to fill; a longer task list
        // would need a larger number here.
        Window().OnOpen();
        Frames(60);
    }
    // Switches tabs through the toggle, so the window's own listener does the work. It belongs
    // after Open, and Row can be relied on only once these frames have run.
    void ShowRewards() {
        view->toggleReward->SetIsOn(true);
        Frames(60);
    }
    // Gives an empty string while the toast is closed, so that the text of an earlier toast is not
    // taken for a new one.
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    // The result is dereferenced unchecked, so the level must lie between 0 and Levels() - 1 and
    // the reward rows must already be filled.
    WndItemSPRewardMono& Row(int level) { return *Window().RewardRow(level); }
    // Reads the object's own flag, not those of its parents, and treats an empty reference as not
    // shown.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    // The table has a row for level 0 as well, so the top level is Levels() - 1.
    static int Levels() { return static_cast<int>(RefSeasonPassList::Instance().Rows().size()); }

    // Declared first, so it is constructed before the other members and destroyed after the canvas
    // reference.
    LobbyWorld lobby;
    engine::Ref<engine::GameObject> canvas;
    // These pointers are set in SetUp from the built layouts; the fixture itself never deletes
    // them.
    WneNewHintMono* hint = nullptr;
    WndRewardInfoMono* info = nullptr;
    WndSeasonPassUnlockMono* unlock = nullptr;
    WndSeasonPassMono* view = nullptr;
};

TEST_F(SeasonPassWindow, AFreshSeasonFillsEveryRowLockedWithOnlyLevelZeroToClaim) {
    Open();
    // The record of level 1 holds the points needed to get from level 0 to level 1, which is why
    // the fresh bar reads "0/" followed by its Points.
    const SeasonPassData* first = RefSeasonPassList::Instance().Get(1);
    ASSERT_NE(first, nullptr);
    // The header shows the stored level plus one, so level 0 reads "1".
    EXPECT_EQ(view->txtLevel->Text(), "1");
    EXPECT_EQ(view->txtExp->Text(), "0/" + std::to_string(first->Points));
    EXPECT_EQ(view->txtTitle->Text(), "Season Pass");
    EXPECT_TRUE(Shown(view->goPurchaseTip)) << "the second track is locked";
    EXPECT_EQ(view->txtCountdown->Text(), "Season ends in N/A") << "no network time yet";

    // Every season task has its row, the claimable ones first.
    const auto& tasks = Model().Data().Tasks;
    ASSERT_FALSE(tasks.empty());
    ASSERT_EQ(Window().taskLst.size(), tasks.size());
    EXPECT_TRUE(Window().hasTaskLoaded);
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_FALSE(Window().taskLst[i]->txtName->Text().empty()) << i;
        // Only the "0/" in front is compared, because the target after it differs from task to
        // task.
        EXPECT_EQ(Window().taskLst[i]->txtProgress->Text().substr(0, 2), "0/") << i;
    }
    EXPECT_EQ(Window().taskLst[0]->txtState->Text(), "In progress");

    // The reward tab fills one row per level.
    ShowRewards();
    EXPECT_TRUE(Window().hasRewardLoaded);
    // The list holds one row fewer than there are levels, yet Row answers for each level from 0 to
    // the top. Code that needs every row must go through RewardRow, not this list.
    ASSERT_EQ(static_cast<int>(Window().rewardLst.size()), Levels() - 1);
    // Tabs are switched by opacity, so the hidden list stays in place and must also stop blocking
    // raycasts, or it would catch the taps meant for the visible one.
    EXPECT_FLOAT_EQ(Window().cgReward->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Window().cgTask->Alpha(), 0.0f);
    EXPECT_FALSE(Window().cgTask->BlocksRaycasts()) << "the hidden list takes no taps";
    int freeDots = 0;
    for (int level = 0; level < Levels(); ++level) {
        WndItemSPRewardMono& row = Row(level);
        ASSERT_NE(row.Data, nullptr) << level;
        EXPECT_EQ(row.Data->ID, level);
        EXPECT_TRUE(Shown(row.goLockPurchase)) << level;
        EXPECT_FALSE(Shown(row.goRedPointPurchase)) << level;
        EXPECT_FALSE(row.itemFree->txtNum->Text().empty()) << level;
        freeDots += Shown(row.goRedPointFree);
        // The highlight marks exactly the levels whose record carries a Tip text.
        EXPECT_EQ(Shown(row.goFx), !row.Data->Tip.empty()) << level;
    }
    // On a fresh season only level 0 is reached, so a count of one together with the check on row
    // 0 rules out a dot on any other row.
    EXPECT_EQ(freeDots, 1);
    EXPECT_TRUE(Shown(Row(0).goRedPointFree));
    EXPECT_EQ(Row(0).txtFreeTitle->Text(), "Free");
    EXPECT_TRUE(Shown(Row(1).goSplit)) << "the next level";
    EXPECT_FALSE(Shown(Row(2).goSplit));
    // A row prints its own level unchanged, unlike the header, which adds one.
    EXPECT_EQ(Row(1).txtLevel->Text(), "1");
}

TEST_F(SeasonPassWindow, BothTracksPayOnceAndOnlyWhatIsReached) {
    // Set before Open so the window draws with it: rows 0 to 2 are reached, and row 3 is the first
    // that is not.
    Model().Data().Lv = 2;
    Open();
    ShowRewards();
    // Level 1 pays gold on both tracks.
    const SeasonPassData& level1 = *RefSeasonPassList::Instance().Get(1);
    const int64_t gold = Save::PlayerCurrencyGD.Get();

    // Free track: level 1 pays, a second tap pays nothing.
    Tap(Row(1).goFree.TryGet());
    EXPECT_TRUE(Model().IsRewardRecved(1, false));
    EXPECT_TRUE(Shown(Row(1).goRecvFree));
    EXPECT_FALSE(Shown(Row(1).goRedPointFree));
    const int64_t afterFree = Save::PlayerCurrencyGD.Get();
    EXPECT_GT(afterFree, gold);
    // The tap goes to the same object as before. The balance must stay at afterFree, which shows
    // that the claim flag, and not a hidden button, stops a second payment.
    Tap(Row(1).goFree.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), afterFree);

    // Above the level: a preview with "not reached"; nothing is claimed.
    Tap(Row(3).goFree.TryGet());
    EXPECT_FALSE(Model().IsRewardRecved(3, false));
    EXPECT_TRUE(WndRewardInfo::Instance().isOpen);
    EXPECT_EQ(info->txtTip->Text(), "Level not reached yet");
    // Closing the preview lets the next tap open it again with its own tip.
    WndRewardInfo::Instance().OnClose();

    // The locked second track previews with its own tip.
    Tap(Row(1).goPurchase.TryGet());
    EXPECT_FALSE(Model().IsRewardRecved(1, true));
    EXPECT_EQ(info->txtTip->Text(), "Unlock the Steel Pass to claim the second track's rewards");
    WndRewardInfo::Instance().OnClose();

    // Unlocked (the test unlocks it directly), it pays once.
    Model().PurchaseForUnLock();
    // Nothing is reopened or redrawn by the test here, so the rows must have been updated by the
    // unlock itself.
    EXPECT_TRUE(Shown(Row(1).goRedPointPurchase)) << "the level rows follow the unlock";
    EXPECT_FALSE(Shown(Row(1).goLockPurchase));
    Tap(Row(1).goPurchase.TryGet());
    EXPECT_TRUE(Model().IsRewardRecved(1, true));
    const int64_t afterSecond = Save::PlayerCurrencyGD.Get();
    EXPECT_GT(afterSecond, afterFree);
    Tap(Row(1).goPurchase.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), afterSecond);
    // The comparisons above read only the gold balance, so they prove a payment only while this
    // level's reward is gold.
    EXPECT_EQ(RefRewardList::Instance().Get(level1.Reward)->RewardType, RewardType::Gold)
        << "gold, as the balance checks assume";
}

TEST_F(SeasonPassWindow, ATaskClaimPaysItsPointsOnceAndMovesTheBar) {
    Model().isOpen = true;
    auto& tasks = Model().Data().Tasks;
    ASSERT_FALSE(tasks.empty());
    // The last task is chosen on purpose: it can reach the front of the window's list only if
    // sorting by status works.
    MgrSeasonPass::SeasonTask& task = tasks.back();
    // Progress is raised to the target along with the status, so the task looks finished in both
    // fields.
    task.Num = task.Data() ? task.Data()->Num() : 1;
    task.Status = 1;
    // The id and points are copied before opening, so the later checks do not depend on where the
    // task lies in the list by then.
    const int id = task.Id;
    const int points = task.Data()->RewardPoints();
    Open();
    // Claimable tasks come first.
    WndItemSPTaskMono& row = *Window().taskLst[0];
    EXPECT_EQ(row.taskId, id);
    EXPECT_EQ(row.txtState->Text(), "Ready");
    EXPECT_EQ(row.txtPoints->Text(), "x" + std::to_string(points));
    EXPECT_FALSE(Shown(row.goMask));

    const int need = RefSeasonPassList::Instance().Get(1)->Points;
    // If the claim filled level 1, the level would rise and the texts expected below would be
    // wrong, so the test stops here instead.
    ASSERT_LT(points, need) << "the shipped task stays within level 1";
    Tap(row.goGet.TryGet());
    EXPECT_EQ(Model().Data().Point, points);
    // Tapped again before any frame has run, so the claim must be refused by the task's state and
    // not by a finished animation.
    Tap(row.goGet.TryGet());
    EXPECT_EQ(Model().Data().Point, points) << "paid once";
    Frames(120);
    EXPECT_EQ(view->txtExp->Text(), std::to_string(points) + "/" + std::to_string(need));
    EXPECT_EQ(view->txtLevel->Text(), "1");
    // The claimed task moved to the end of the list.
    EXPECT_EQ(Window().taskLst.back()->txtRecved->Text(), "Claimed");
    EXPECT_FALSE(Shown(Window().taskLst.back()->goGet));
}

TEST_F(SeasonPassWindow, AClaimAcrossTwoLevelsRunsTheBarThroughBoth) {
    Open();
    RefSeasonPassList& table = RefSeasonPassList::Instance();
    const int p1 = table.Get(1)->Points;
    const int p3 = table.Get(3)->Points;
    // The arguments are the points before and after, then the levels before and after. Calling the
    // window directly leaves the model alone, so this checks the drawing only. The run starts 10
    // points short of level 1 and ends at stored level 2, shown as "3", with 25 points towards
    // level 3.
    Window().UpdateSeasonLevelSlider(p1 - 10, 25, 0, 2);
    Frames(10);  // within the delay
    EXPECT_EQ(view->txtLevel->Text(), "1");
    Frames(120);
    EXPECT_EQ(view->txtLevel->Text(), "3");
    EXPECT_EQ(view->txtExp->Text(), "25/" + std::to_string(p3));
}

TEST_F(SeasonPassWindow, AtTheTopLevelTheBarIsFullAndAClaimDoesNotMoveIt) {
    const int top = Levels() - 1;
    Model().Data().Lv = top;
    // Leftover points at the top must not show: there is no next record, so the text is empty and
    // the slider full.
    Model().Data().Point = 40;
    Open();
    EXPECT_EQ(view->txtLevel->Text(), std::to_string(top + 1));
    EXPECT_EQ(view->txtExp->Text(), "");
    EXPECT_FLOAT_EQ(view->sliderExp->Value(), 1.0f);
    // The points go from 40 to 60 while the level stays at the top, so the bar has nowhere to run.
    Window().UpdateSeasonLevelSlider(40, 60, top, top);
    Frames(120);
    EXPECT_EQ(view->txtLevel->Text(), std::to_string(top + 1));
    EXPECT_EQ(view->txtExp->Text(), "");
    ShowRewards();
    EXPECT_TRUE(Shown(Row(top).goSplit)) << "the top level carries the split once reached";
}

TEST_F(SeasonPassWindow, UnlockingNeedsThreeHundredDiamonds) {
    // Rows 0 and 1 are now reached and row 2 is not, which the dots after the unlock depend on.
    Model().Data().Lv = 1;
    Open();
    ShowRewards();
    Window().PurchaseOnClick();
    EXPECT_TRUE(WndSeasonPassUnlock::Instance().isOpen);
    EXPECT_EQ(unlock->txtCost->Text(), "300");

    // One diamond short: the refusal must leave the balance, the lock and the dialog as they were.
    Save::PlayerCurrencyCT.Set(299);
    Tap(unlock->btnUnlock.TryGet());
    EXPECT_EQ(Toast(), "Not enough to pay");
    EXPECT_FALSE(Model().UnLock());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 299);
    EXPECT_TRUE(WndSeasonPassUnlock::Instance().isOpen) << "the dialog stays";

    // Exactly the price is enough and leaves 0, so the check must accept an equal balance.
    Save::PlayerCurrencyCT.Set(300);
    Tap(unlock->btnUnlock.TryGet());
    EXPECT_TRUE(Model().UnLock());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 0);
    EXPECT_FALSE(WndSeasonPassUnlock::Instance().isOpen);
    EXPECT_FALSE(Shown(view->goPurchaseTip));
    int effects = 0;
    // Counts active direct children of the view that bear the effect's name; a second tap or a
    // double start would give more than one.
    for (engine::Transform* child : view->Transform().Children())
        effects += child->GameObject().Name() == view->goUnlockFx->Name() && child->GameObject().ActiveSelf();
    EXPECT_EQ(effects, 1) << "the unlock effect plays";
    EXPECT_TRUE(Shown(Row(0).goRedPointPurchase));
    EXPECT_TRUE(Shown(Row(1).goRedPointPurchase));
    EXPECT_FALSE(Shown(Row(2).goRedPointPurchase)) << "not reached";

    // Unlocked, the button is greyed and a tap charges nothing.
    Save::PlayerCurrencyCT.Set(500);
    Window().PurchaseOnClick();
    WndSeasonPassUnlock::Instance().UnlockOnClick();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 500);
}

TEST_F(SeasonPassWindow, TheTipPointsAtTheNextMilestoneBelowTheVisibleRows) {
    Open();
    ShowRewards();
    ASSERT_FALSE(Window().lstTip.empty());
    // The front of the list is the lowest milestone, the one expected while the list stands at the
    // top.
    const int firstMilestone = Window().lstTip.front();
    // Called by hand to work the tip out again for the current scroll position.
    Window().GridRewardOnValueChanged();
    EXPECT_TRUE(Shown(view->goRewardTip));
    EXPECT_EQ(Window().currentTip, firstMilestone);
    const SeasonPassData& row = *RefSeasonPassList::Instance().Get(firstMilestone);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix;
    // the reward text after it is left open.
    EXPECT_EQ(view->txtRewardTip->Text().rfind("Lv." + std::to_string(firstMilestone) + " reward: ", 0), 0u)
        << view->txtRewardTip->Text();
    EXPECT_NE(row.Reward, 0);

    // Touching the tip brings the row into view, and the tip moves on to the next milestone;
    // at the bottom of the list no milestone is below, and the tip goes.
    Tap(view->goRewardTip.TryGet());
    Frames(60);
    // The vertical position is 1 at the top and 0 at the bottom, so a value below 1 means the list
    // has scrolled.
    EXPECT_LT(view->scrollReward->NormalizedPosition().y, 1.0f);
    EXPECT_GT(Window().currentTip, firstMilestone);
    view->scrollReward->SetVerticalNormalizedPosition(0);
    Frames(2);
    Window().GridRewardOnValueChanged();
    EXPECT_FALSE(Shown(view->goRewardTip));

    // The task tab hides the tip.
    view->toggleTask->SetIsOn(true);
    EXPECT_FALSE(Shown(view->goRewardTip));
}

TEST_F(SeasonPassWindow, TheCountdownReadsNetworkTimeAndStopsWithItsView) {
    // Casting a reference throws if the world runs on another clock, so the test cannot go on with
    // the wrong one.
    auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
    const int64_t now = clock.UtcMicros() / 1'000'000;
    // The 59 spare seconds absorb the time that passes while frames run; without them the text
    // could drop to "2d 2h".
    Model().Data().EndDate = now + 2 * 86400 + 3 * 3600 + 59;
    Open();
    EXPECT_EQ(view->txtCountdown->Text(), "Season ends in N/A");
    // Network time is given in milliseconds, so the seconds are multiplied by 1000 and then
    // shifted by the constant between the NTP and Unix epochs.
    NetworkTime::Instance().UpdateTimestamp(
        static_cast<uint64_t>(now * 1000 + NetworkTime::kNtpToUnixMillis));
    // The window is not reopened; its running countdown must pick up the new time by itself.
    Frames(70);
    EXPECT_EQ(view->txtCountdown->Text(), "Season ends in 2d 3h");

    Window().OnClose();
    // Closing must let go of the timer, or it could go on writing to the view.
    EXPECT_EQ(Window().timer, nullptr);
}

}  // namespace
}  // namespace game

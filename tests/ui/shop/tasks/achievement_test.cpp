/*
 * Checks the achievement window from claim to payout: which buttons show, what each claim pays and
 * which achievement comes next. A finished achievement is claimed plainly, or through a video that
 * draws a multiple from 2 to 10 and spins a strip before its own claim button appears. Tests set
 * up the achievement singleton directly, then open the window so that it picks the change up.
 * Status runs from 0 (running) through 1 (claimable) to 2 (claimed).
 */
#include <gtest/gtest.h>

#include "config/reward/ref_reward_list.h"
#include "config/task/ref_task_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "profile/tasks/mgr_achievement.h"
#include "tasks_world.h"
#include "ui/shop/tasks/task_rules.h"
#include "ui/shop/tasks/wnd_achievement_detail.h"

namespace game {
namespace {

using tasks_test::Tap;
using tasks_test::TasksWorld;

TEST(AchievementRules, TheStripStopsEvenlyFromTwoToTen) {
    EXPECT_FLOAT_EQ(task_rules::ReturnFloatByIndex(2), 4.125103f);
    EXPECT_FLOAT_EQ(task_rules::ReturnFloatByIndex(10), 4.9777775f);
    // Eight equal steps lead from 2 to 10: (4.9777775 - 4.125103) / 8 is about 0.10658. The
    // tolerance absorbs what float subtraction loses.
    for (int m = 3; m <= 10; ++m)
        EXPECT_NEAR(task_rules::ReturnFloatByIndex(m) - task_rules::ReturnFloatByIndex(m - 1), 0.1065845f,
                    1e-4f)
            << m;
    // Indexes outside 2 to 10 give exactly 0, so 1, the multiple before a draw, has no stop of its
    // own.
    for (int m : {-1, 0, 1, 11}) EXPECT_EQ(task_rules::ReturnFloatByIndex(m), 0.0f) << m;
    EXPECT_EQ(task_rules::FirstParamNumber("50"), 50);
    EXPECT_EQ(task_rules::FirstParamNumber("3001_5"), 3001);
    EXPECT_EQ(task_rules::FirstParamNumber(""), 0);
}

/// The window on its shipped layout over the shipped achievements, with 50 diamonds as the
/// reward of the first one.
class AchievementWindow : public ::testing::Test {
protected:
    // The model is filled before its first id is read, and a claim needs at least two entries to
    // move on to a next one. Rewards holds the id of a reward row, not an amount: 30800 leads to a
    // row whose RewardParam is 50.
    void SetUp() override {
        MgrAchievement::Instance().Init();
        ASSERT_GE(Model().Data.size(), 2u);
        first = Model().Data[0].Id;
        Record(first)->Rewards = std::to_string(kFiftyDiamonds);
        ASSERT_EQ(RefRewardList::Instance().Get(kFiftyDiamonds)->RewardParam, "50");
        view = world.Bind<WndAchievementDetail, WndAchievementDetailMono>(
            "UI/Layouts/Lobby/WndAchievementDetail");
        ASSERT_NE(view, nullptr);
    }

    static constexpr int kFiftyDiamonds = 30800;
    static MgrAchievement& Model() { return MgrAchievement::Instance(); }
    static TaskData* Record(int id) { return RefTaskList::Instance().Get(id); }
    // Raises the progress to its target and marks the task claimable, in the model alone. Tests
    // call OnOpen afterwards to have the window show it.
    static void Finish(int id) {
        MgrAchievement::SeasonTask* task = MgrAchievement::SeasonTask::Find(Model().Data, id);
        task->Num = task->Data()->Num();
        task->Status = 1;
    }
    static WndAchievementDetail& Window() { return WndAchievementDetail::Instance(); }
    // A greyed button stays visible and merely stops taking raycasts, so being active is not
    // enough.
    static bool Clickable(const engine::Ref<engine::GameObject>& button) {
        auto* image = button->GetComponent<engine::UiImage>();
        return button->ActiveInHierarchy() && image && image->RaycastTarget();
    }

    TasksWorld world;
    WndAchievementDetailMono* view = nullptr;
    int first = 0;
};

TEST_F(AchievementWindow, ARunningAchievementShowsItsProgressAndNoClaim) {
    Window().OnOpen();
    ASSERT_TRUE(Window().isOpen);
    EXPECT_EQ(Window().task.Status, 0);
    EXPECT_FALSE(Clickable(view->multipleGetBtn)) << "the video claim is greyed";
    EXPECT_FALSE(view->normalGetBtn->ActiveSelf());
    EXPECT_EQ(view->txtCount->Text(), "0/" + std::to_string(Window().task.Data()->Num()));
    EXPECT_EQ(view->txtMultipleGet->Text(), "Claim x2-x10");
}

TEST_F(AchievementWindow, TheClaimsStayCentredUnderThePanelWhetherOneOrTwoShow) {
    // Under a screen canvas, so that the window is laid out.
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    view->Transform().SetParent(&canvas->Transform(), false);
    const auto centre = [](const engine::Ref<engine::GameObject>& object) {
        const engine::Rect rect = engine::RectOf(*object)->WorldRect();
        return rect.x + rect.width / 2;
    };
    const auto* names = view->GameObject().GetComponent<engine::LayoutNames>();
    ASSERT_NE(names, nullptr);
    const engine::GameObject* panel = names->Find("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect frame = engine::RectOf(*panel)->WorldRect();
    const float middle = frame.x + frame.width / 2;

    Window().OnOpen();
    // World rectangles are settled by a layout pass, so one is forced after each opening before a
    // centre is measured.
    engine::UiSystem::Current().RebuildNow();
    EXPECT_NEAR(centre(view->multipleGetBtn), middle, 0.5f) << "the lone video claim";

    Finish(first);
    Window().OnOpen();
    engine::UiSystem::Current().RebuildNow();
    ASSERT_TRUE(view->normalGetBtn->ActiveSelf());
    // With two buttons it is the mean of their centres that lies on the middle line: middle - 90
    // and middle + 90, for example, average to middle.
    EXPECT_NEAR((centre(view->multipleGetBtn) + centre(view->normalGetBtn)) / 2, middle, 0.5f);
    EXPECT_LT(centre(view->multipleGetBtn), centre(view->normalGetBtn));
}

TEST_F(AchievementWindow, APlainClaimPaysOnceAndShowsTheNext) {
    Finish(first);
    Window().OnOpen();
    ASSERT_EQ(Window().task.Id, first);
    EXPECT_EQ(view->txtRewardNum->Text(), "x50");
    EXPECT_TRUE(Clickable(view->multipleGetBtn));
    const int before = TasksWorld::Diamonds();
    Tap(view->normalGetBtn.TryGet());
    EXPECT_EQ(TasksWorld::Diamonds(), before + 50);
    EXPECT_EQ(MgrAchievement::SeasonTask::Find(Model().Data, first)->Status, 2);
    EXPECT_NE(Window().task.Id, first);
    Window().OnClickNormal(nullptr);
    EXPECT_EQ(TasksWorld::Diamonds(), before + 50) << "the next one is not finished";
}

TEST_F(AchievementWindow, TheVideoClaimPaysTheDrawnMultipleAfterTheStrip) {
    Finish(first);
    Window().OnOpen();
    EXPECT_EQ(Window().nowMultipleNum, 1);
    Tap(view->multipleGetBtn.TryGet());
    ASSERT_TRUE(world.PayVideo());
    EXPECT_TRUE(view->lotteryRootObj->ActiveSelf());
    EXPECT_FALSE(view->lotteryRewardBtn->ActiveSelf()) << "no claim while the strip spins";
    const int drawn = Window().nowMultipleNum;
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 10);
    world.Run(2.2f);
    // The multiple was drawn when the video paid; once the strip rests, its offset has to match
    // that multiple's stop.
    EXPECT_FLOAT_EQ(Window().StripOffset(), task_rules::ReturnFloatByIndex(drawn));
    ASSERT_TRUE(view->lotteryRewardBtn->ActiveSelf());

    // The draw is overwritten with a fixed 7 so that the payout is known: 7 * 50 = 350.
    Window().nowMultipleNum = 7;
    const int before = TasksWorld::Diamonds();
    Tap(view->lotteryRewardBtn.TryGet());
    EXPECT_EQ(TasksWorld::Diamonds(), before + 350);
    EXPECT_FALSE(view->lotteryRootObj->ActiveSelf());
    EXPECT_EQ(Window().nowMultipleNum, 1) << "every opening starts again at 1";
}

TEST_F(AchievementWindow, APlainClaimUnderTheStripLeavesTheStripNothingToPay) {
    Finish(first);
    Window().OnOpen();
    Window().OnClickVideo(nullptr);
    ASSERT_TRUE(world.PayVideo());
    world.Run(2.2f);
    const int before = TasksWorld::Diamonds();
    // The plain claim takes the achievement before the strip's reward is claimed, and the window
    // turns to the next one. The strip claim then meets a task at Status 0 and must neither pay it
    // nor mark it claimed.
    Window().OnClickNormal(nullptr);
    ASSERT_EQ(TasksWorld::Diamonds(), before + 50);
    const int next = Window().task.Id;
    ASSERT_NE(next, first);
    Window().OnClickStripClaim(nullptr);
    EXPECT_EQ(TasksWorld::Diamonds(), before + 50);
    EXPECT_EQ(MgrAchievement::SeasonTask::Find(Model().Data, next)->Status, 0) << "the next stays unfinished";
}

TEST_F(AchievementWindow, ATapBesideThePanelClosesItAsItsCloseDoes) {
    Window().OnOpen();
    ASSERT_TRUE(Window().isOpen);
    ASSERT_TRUE(view->objCloseBg) << "the dim beside the panel";
    Tap(view->objCloseBg.TryGet());
    EXPECT_FALSE(Window().isOpen);
}

TEST_F(AchievementWindow, ClaimingTheLastOneClosesTheWindow) {
    // Starts at 1 because entry 0 is the one left to claim; with the others at Status 2, no next
    // achievement remains.
    for (size_t i = 1; i < Model().Data.size(); ++i) Model().Data[i].Status = 2;
    Finish(first);
    Window().OnOpen();
    ASSERT_TRUE(Window().isOpen);
    Window().OnClickNormal(nullptr);
    EXPECT_FALSE(Window().isOpen);
    Window().OnOpen();
    EXPECT_FALSE(Window().isOpen) << "nothing left to show";
}

}  // namespace
}  // namespace game

/*
 * Drives the daily tasks from a finished task to an opened chest, on saved data and a clock that
 * the tests can move. A claim pays a task's diamonds and 20 stars, or three times both after a
 * video, and the saved star total decides which of three chests light and open. The rule tests
 * pass plain values to task_rules, while the window tests share the singleton window and model.
 * Tests that write progress or stars directly refresh or reopen the window before they look at its
 * view.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "profile/links/task_links.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/daily_task_data.h"
#include "tasks_world.h"
#include "ui/framework/ink_rect.h"
#include "ui/framework/view_builder.h"
#include "ui/shop/tasks/task_rules.h"
#include "ui/shop/tasks/wnd_daily_task.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using tasks_test::kDay;
using tasks_test::kWednesday;
using tasks_test::Tap;
using tasks_test::TasksWorld;

/// The caption of a row's toggle.
constexpr int kToggleCaption = 24800;

// Each case gives a star total and the chests already opened, then what to expect: lit, openable,
// and whether a lit chest still waits. Lighting ignores the opened flags, while opening refuses an
// opened chest. At 150 stars chest 2 opens though unlit; at 299, with chests 1 and 2 opened,
// nothing waits because chest 3 is still dark.
TEST(DailyTaskRules, ChestsLightAtTheirThresholdsButTheHandlersAskLess) {
    const struct {
        int stars;
        std::array<bool, 3> opened;
        std::array<bool, 3> lit, opens;
        bool waiting;
    } cases[] = {
        {0, {}, {false, false, false}, {false, false, false}, false},
        {74, {}, {false, false, false}, {false, false, false}, false},
        // Kept as the handlers have it: 75 opens chest 1 though it lights only at 120.
        {75, {}, {false, false, false}, {true, false, false}, false},
        {120, {}, {true, false, false}, {true, false, false}, true},
        {150, {}, {true, false, false}, {true, true, false}, true},
        {210, {true, false, false}, {true, true, false}, {false, true, false}, true},
        {299, {true, true, false}, {true, true, false}, {false, false, false}, false},
        {360, {}, {true, true, true}, {true, true, true}, true},
        {360, {true, true, true}, {true, true, true}, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        const task_rules::StarDay day{c.stars, c.opened};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(task_rules::Reached(day, k), c.lit[k]) << c.stars << " stars, chest " << k + 1;
            EXPECT_EQ(task_rules::CanOpenChest(day, k), c.opens[k]) << c.stars << " stars, chest " << k + 1;
        }
        EXPECT_EQ(task_rules::BonusCanRecv(day), c.waiting) << c.stars << " stars";
    }
    // The bar is full at 300 stars: 120 / 300 is 0.4, and 360 would give 1.2 but is held at 1.
    EXPECT_FLOAT_EQ(task_rules::StarFill(120), 0.4f);
    EXPECT_FLOAT_EQ(task_rules::StarFill(360), 1.0f);
}

TEST(DailyTaskRules, OnlyAWholeIntegerIsADiamondReward) {
    EXPECT_EQ(task_rules::RewardDiamonds("10"), 10);
    EXPECT_EQ(task_rules::RewardDiamonds("0"), 0);
    EXPECT_FALSE(task_rules::RewardDiamonds(""));
    EXPECT_FALSE(task_rules::RewardDiamonds("10a"));
    EXPECT_FALSE(task_rules::RewardDiamonds("5|3"));
}

/// The window on its shipped layout, with a chest recorder in place of the chest window.
class DailyTaskWindow : public ::testing::Test {
protected:
    // IsTimeOut is called for its effect on the model, its result being dropped, and comes before
    // the view is bound and opened. The chest callback is replaced before a test can press a
    // chest. Six rows are asserted because the tests index them directly.
    void SetUp() override {
        DailyTaskData::Instance().IsTimeOut(kWednesday);
        view = world.Bind<WndDailyTask, WndDailyTaskMono>("UI/Layouts/Lobby/WndDailyTask");
        ASSERT_NE(view, nullptr);
        Window().openChest = [this](int type, int count, int level) {
            chests.emplace_back(type, count, level);
        };
        Window().OnOpen();
        ASSERT_EQ(Window().itemTasks.size(), 6u);
    }

    static WndDailyTask& Window() { return WndDailyTask::Instance(); }
    static DailyTaskData& Model() { return DailyTaskData::Instance(); }
    WndItemDailyTaskMono& Row(size_t i) { return *Window().itemTasks.at(i); }
    /// Makes task i claimable, as its progress would.
    void Finish(size_t i) {
        // The target comes from the task's own record, so the configured number doesn't matter.
        // The redraw at the end is needed because the row would otherwise still show a running
        // task.
        Model().Data.at(i).Num = Model().Data.at(i).Data()->Num();
        Model().Data.at(i).Status = 1;
        Model().Save();
        Window().RefreshTaskUI();
    }
    static int Stars() { return Save::DailyTaskBonus_StarNum.Get(); }
    /// The window's layout built again on a canvas of its own, so that its rectangles are laid
    /// out: its first task row, or null.
    engine::Transform* LaidOutFirstRow() {
        // This view is built apart from the bound window, so a test copies the texts it needs into
        // it. Its rectangles need a RebuildNow before they are read.
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* laidOut = BuildView<WndDailyTaskMono>("UI/Layouts/Lobby/WndDailyTask", &canvas->Transform());
        return laidOut ? laidOut->Transform().Find("Panel/List/rectContent/itemTask_0") : nullptr;
    }
    engine::Ref<engine::GameObject> canvas;
    // The plain reward as a number. std::stoi throws on empty text, so this can't be used on a
    // task whose Rewards has been cleared.
    static int Diamonds(size_t i) { return std::stoi(Model().Data.at(i).Data()->Rewards); }
    // Looks at the raycast flag as well, since an unlit chest stays visible but takes no tap.
    static bool Clickable(const engine::Ref<engine::GameObject>& chest) {
        auto* image = chest->GetComponent<engine::UiImage>();
        return chest->ActiveSelf() && image && image->RaycastTarget();
    }

    TasksWorld world;
    WndDailyTaskMono* view = nullptr;
    std::vector<std::tuple<int, int, int>> chests;
};

TEST_F(DailyTaskWindow, APlainClaimPaysOnceAndTheRowShowsItClaimed) {
    Finish(0);
    EXPECT_TRUE(Row(0).goGetTip->ActiveSelf());
    EXPECT_FALSE(Row(0).goMask->ActiveSelf()) << "a claimable task shows its button unmasked";
    const int before = TasksWorld::Diamonds();
    const int vip = Save::VIP_TaskTotalNum.Get();
    Tap(Row(0).goGet.TryGet());
    EXPECT_EQ(TasksWorld::Diamonds(), before + Diamonds(0));
    EXPECT_EQ(Stars(), 20);
    EXPECT_EQ(Save::VIP_TaskTotalNum.Get(), vip + 20);
    EXPECT_EQ(Model().Data[0].Status, 2);
    EXPECT_EQ(Model().Count, 1);
    EXPECT_TRUE(Row(0).goRecved->ActiveSelf());
    EXPECT_FALSE(Row(0).goGet->ActiveSelf());
    EXPECT_FALSE(Row(0).tripleGet->ActiveSelf());
    EXPECT_EQ(view->txtTaskState->Text(), "Claimed 1/6");

    // A second press of either claim, and a press on a running task, pay nothing.
    Row(0).RecvOnClick(nullptr);
    Row(0).RecvOnClickTriple(nullptr);
    Row(1).RecvOnClick(nullptr);
    // The handlers above were called directly, past the hidden buttons, so the task's Status has
    // to stop them: 2 in row 0, 0 in row 1. False here shows that the triple press left no video
    // to pay.
    EXPECT_FALSE(world.PayVideo());
    EXPECT_EQ(TasksWorld::Diamonds(), before + Diamonds(0));
    EXPECT_EQ(Stars(), 20);
}

TEST_F(DailyTaskWindow, ATripleClaimPaysAfterItsVideoOnlyOnce) {
    Finish(2);
    const int before = TasksWorld::Diamonds();
    Tap(Row(2).tripleGet.TryGet());
    EXPECT_EQ(TasksWorld::Diamonds(), before) << "nothing before the video";
    EXPECT_EQ(Model().Data[2].Status, 1);
    // The plain claim made while the video plays wins; the video then pays nothing.
    Tap(Row(2).tripleGet.TryGet());
    // This sets Status to 2 while the video is pending, so the video's payout has to check Status
    // again on arrival. A check at the tap alone would pay both claims.
    Row(2).RecvOnClick(nullptr);
    ASSERT_TRUE(world.PayVideo());
    EXPECT_EQ(TasksWorld::Diamonds(), before + Diamonds(2));
    EXPECT_EQ(Stars(), 20);

    Finish(3);
    Tap(Row(3).tripleGet.TryGet());
    ASSERT_TRUE(world.PayVideo());
    EXPECT_EQ(TasksWorld::Diamonds(), before + Diamonds(2) + 3 * Diamonds(3));
    // 20 stars from the plain claim plus 3 * 20 from the tripled one.
    EXPECT_EQ(Stars(), 80);
    EXPECT_EQ(Model().Data[3].Status, 2);
    world.Run(0.3f);
    EXPECT_TRUE(Row(3).goRecved->ActiveSelf()) << "the list is redrawn after the delay";
}

TEST_F(DailyTaskWindow, SixPlainClaimsLightTheFirstChestAndSixTripledLightAll) {
    for (size_t i = 0; i < 6; ++i) {
        Finish(i);
        Row(i).RecvOnClick(nullptr);
    }
    // 6 * 20 = 120 stars, exactly where chest 1 lights and too few for chest 2.
    EXPECT_EQ(Stars(), 120);
    EXPECT_TRUE(Clickable(view->btnBonus[0]));
    EXPECT_TRUE(view->goBonusFx[0]->ActiveSelf());
    EXPECT_FALSE(Clickable(view->btnBonus[1]));
    EXPECT_FALSE(Clickable(view->btnBonus[2]));
    EXPECT_TRUE(Window().BonusCanRecv());
    EXPECT_TRUE(Model().CanRecv()) << "the main page's red dot asks the window";

    // Six tripled claims would give 6 * 60 = 360. The total is written straight into the save, so
    // the chests must be refreshed by hand.
    Save::DailyTaskBonus_StarNum.Set(360);
    Window().RefreshBonus();
    for (const auto& chest : view->btnBonus) EXPECT_TRUE(Clickable(chest));
    EXPECT_FLOAT_EQ(view->imgStarFill->FillAmount(), 1.0f);
    EXPECT_EQ(view->txtStarTotal->Text(), "360");
}

TEST_F(DailyTaskWindow, AChestOpensOnceWithItsDrops) {
    Save::DailyTaskBonus_StarNum.Set(120);
    Window().RefreshBonus();
    Tap(view->btnBonus[0].TryGet());
    ASSERT_EQ(chests.size(), 1u);
    // The type is the chest's index from 0, and the count grows by two with each chest: 2, 4, 6.
    EXPECT_EQ(chests[0], std::make_tuple(0, 2, 0));
    EXPECT_EQ(Save::DailyTaskBonus_1.Get(), 1);
    EXPECT_FALSE(view->btnBonus[0]->ActiveSelf());
    EXPECT_TRUE(view->goBonusOpened[0]->ActiveSelf());
    EXPECT_FALSE(Window().BonusCanRecv());
    // The button is hidden by now, so the handler is called directly: the saved flag
    // DailyTaskBonus_1 has to refuse a second opening.
    Window().Bonus_1_OnClick(nullptr);
    Window().Bonus_2_OnClick(nullptr) /* 120 stars: below chest 2's minimum */;
    EXPECT_EQ(chests.size(), 1u);

    Save::DailyTaskBonus_StarNum.Set(300);
    // 300 stars are enough for both remaining chests. No refresh comes in between, so the handlers
    // must work from the saved total and not from what the view shows.
    Window().Bonus_2_OnClick(nullptr);
    Window().Bonus_3_OnClick(nullptr);
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[1], std::make_tuple(1, 4, 0));
    EXPECT_EQ(chests[2], std::make_tuple(2, 6, 0));
}

TEST_F(DailyTaskWindow, ANewDayStartsTheStarsAfreshOnlyWhenTheWindowOpens) {
    Save::DailyTaskBonus_StarNum.Set(210);
    Save::DailyTaskBonus_1.Set(1);
    world.SetNow(kWednesday + kDay);
    EXPECT_TRUE(Window().BonusCanRecv()) << "yesterday's unopened chest 2 still counts before the opening";
    // The reset belongs to the opening, so the window is closed and opened again once the clock
    // has moved.
    Window().OnClose();
    Window().OnOpen();
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Save::DailyTaskBonus_1.Get(), 0);
    // The day is saved as one number of year, month and day, here the day after kWednesday.
    EXPECT_EQ(Save::DailyTaskRecardDay.Get(), 20270107);
    EXPECT_FALSE(Window().BonusCanRecv());
    for (const auto& chest : view->btnBonus) EXPECT_TRUE(chest->ActiveSelf());

    // A clock set back is another day too: the stars start afresh again.
    Save::DailyTaskBonus_StarNum.Set(40);
    // Going back makes the new day's number smaller than the saved one. A reset that waited for a
    // larger number would keep the 40 stars.
    world.SetNow(kWednesday - 400 * kDay);
    Window().OnClose();
    Window().OnOpen();
    EXPECT_EQ(Stars(), 0);
}

TEST_F(DailyTaskWindow, AnEmptyRewardPaysNoDiamondsButStillStars) {
    TaskData* record = RefTaskList::Instance().Get(Model().Data[4].Id);
    ASSERT_NE(record, nullptr);
    // Empties the loaded record itself, so the claim finds no amount to pay. The stars don't
    // depend on this text.
    record->Rewards.clear();
    Finish(4);
    const int before = TasksWorld::Diamonds();
    Row(4).RecvOnClick(nullptr);
    EXPECT_EQ(TasksWorld::Diamonds(), before);
    EXPECT_EQ(Stars(), 20);
}

TEST_F(DailyTaskWindow, ARowOpensWithThePlainAmountsAndTheToggleShowsTheTripled) {
    const std::string plain = "x" + std::to_string(Diamonds(1));
    const std::string tripled = "x" + std::to_string(3 * Diamonds(1));
    // A row opens with what its plain claim pays, the toggle unticked; the video button names
    // the tripled diamonds.
    ASSERT_TRUE(Row(1).toggleTriple);
    EXPECT_FALSE(Row(1).toggleTriple->IsOn());
    ASSERT_TRUE(Row(1).toggleTriple->Checkmark);
    EXPECT_FALSE(Row(1).toggleTriple->Checkmark->ActiveSelf()) << "no tick beside the plain amounts";
    EXPECT_EQ(Row(1).txtNumber->Text(), plain);
    EXPECT_EQ(Row(1).txtStarNum->Text(), "20");
    EXPECT_EQ(Row(1).txtTripleNumber->Text(), std::to_string(3 * Diamonds(1)));
    Row(1).RecvToggle(true);
    EXPECT_EQ(Row(1).txtNumber->Text(), tripled);
    EXPECT_EQ(Row(1).txtStarNum->Text(), "60");
    Row(1).RecvToggle(false);
    EXPECT_EQ(Row(1).txtNumber->Text(), plain);
    EXPECT_EQ(Row(1).txtStarNum->Text(), "20");
    EXPECT_EQ(Row(1).txtTripleNumber->Text(), std::to_string(3 * Diamonds(1)))
        << "the button keeps its amount";

    // A press on a copied row's toggle flips that row's own mark and amounts.
    engine::Toggle& toggle = *Row(1).toggleTriple;
    engine::PointerEventData press;
    // RecvToggle was called without going through the widget, so the widget is first put into a
    // known off state without firing its callback. The next click then turns it on.
    toggle.SetIsOnWithoutNotify(false);
    toggle.OnPointerClick(press);
    EXPECT_TRUE(Row(1).tripleIsOn);
    EXPECT_EQ(Row(1).txtNumber->Text(), tripled);
    ASSERT_TRUE(toggle.Checkmark);
    EXPECT_TRUE(toggle.Checkmark->ActiveSelf());
    // The tick must be this row's own child. A reference still pointing into the row it was copied
    // from would tick the wrong one.
    EXPECT_TRUE(toggle.Checkmark->Transform().IsChildOf(Row(1).Transform()));
    toggle.OnPointerClick(press);
    EXPECT_FALSE(toggle.Checkmark->ActiveSelf());
    EXPECT_EQ(Row(1).txtNumber->Text(), plain);
}

// The rewards line and the toggle beside it share a row's lower edge: laid out on a canvas with
// the tripled (longest) amounts, each text fits its cell and no cell runs under the toggle's box.
TEST_F(DailyTaskWindow, TheRewardsLineStaysClearOfTheToggle) {
    engine::Transform* row = LaidOutFirstRow();
    ASSERT_NE(row, nullptr);
    const auto label = [&](std::string_view path) {
        engine::Transform* node = row->Find(path);
        return node ? node->GameObject().GetComponent<engine::Label>() : nullptr;
    };
    const auto rectOf = [](const engine::Transform& node) {
        const auto* rect = node.GameObject().GetComponent<engine::RectTransform>();
        return rect ? rect->WorldRect() : engine::Rect{};
    };
    // The live row is switched to the tripled amounts first, because the labels below copy
    // whatever it shows at that moment.
    Row(0).RecvToggle(true);
    ASSERT_TRUE(label("Reward/txtNumber") && label("Reward/txtStarNum") && label("Reward/txtReward"));
    label("Reward/txtNumber")->SetText(Row(0).txtNumber->Text());
    label("Reward/txtStarNum")->SetText(Row(0).txtStarNum->Text());
    label("Reward/txtReward")->SetText(Row(0).txtReward->Text());
    engine::UiSystem::Current().RebuildNow();

    const engine::Transform* box = row->Find("toggleTriple/Box");
    ASSERT_NE(box, nullptr);
    const engine::Rect boxRect = rectOf(*box);
    for (const char* path : {"Reward/txtReward", "Reward/txtNumber", "Reward/txtStarNum"}) {
        const engine::Label* text = label(path);
        const engine::Rect cell = rectOf(text->Transform());
        // Half a unit is allowed for rounding in the text's width; overlapping the box gets no
        // such allowance.
        EXPECT_LE(text->PreferredSize().x, cell.width + 0.5f) << text->Text() << " fits its cell";
        EXPECT_FALSE(cell.Overlaps(boxRect)) << text->Text() << " runs under the toggle's box";
    }
}

// The toggle under the two claim buttons, at the window sizes of a phone and of the full screen
// and in every language: its caption fits inside the toggle, and neither the toggle nor the
// caption's letters run under a button.
TEST_F(DailyTaskWindow, TheToggleAndItsCaptionKeepClearOfBothButtons) {
    engine::Transform* row = LaidOutFirstRow();
    ASSERT_NE(row, nullptr);
    const auto rectOf = [&](std::string_view path) {
        const engine::Transform* node = row->Find(path);
        const auto* rect = node ? node->GameObject().GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->WorldRect() : engine::Rect{};
    };
    engine::Transform* caption = row->Find("toggleTriple/txtToggle");
    ASSERT_NE(caption, nullptr);
    engine::Label* label = caption->GameObject().GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    test_windows::AtEachWindowScale([&](const float scale) {
        for (const char* language : {"English", "Chinese", "Chinese2"}) {
            SCOPED_TRACE(std::string(language) + " at a raster scale of " + std::to_string(scale));
            // The language is set before the text is looked up, as the lookup is given just the
            // caption's id. The rebuild follows the new font and text, and the rectangles are read
            // afresh after it in each round.
            SystemLanguage.Set(language);
            label->SetFont(test_windows::DisplayFont(language));
            label->SetText(RefLanguageList::Instance().GetNewLanguage(kToggleCaption));
            engine::UiSystem::Current().RebuildNow();
            const engine::Rect toggle = rectOf("toggleTriple");
            const engine::Rect ink = test_windows::InkRect(*label);
            // The letters may touch the toggle's edge, as an inset of 0 passes. Touching a button
            // fails, since the clearance must be above 0.
            EXPECT_GE(test_windows::Inset(ink, toggle), 0.0f) << label->Text() << " leaves the toggle";
            for (const char* button : {"goGet", "tripleGet"}) {
                EXPECT_GT(test_windows::Clearance(toggle, rectOf(button)), 0.0f)
                    << "the toggle under " << button;
                EXPECT_GT(test_windows::Clearance(ink, rectOf(button)), 0.0f)
                    << label->Text() << " under " << button;
            }
        }
    });
    // The language is global and outlives this test, so it is put back for those that run later.
    SystemLanguage.Set("English");
}

TEST_F(DailyTaskWindow, TheDayBonusButtonFollowsTheClaimCount) {
    auto* image = view->btnDayBonus->GetComponent<engine::UiImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(view->btnDayBonus->ActiveSelf());
    EXPECT_FALSE(image->RaycastTarget()) << "greyed until all six are claimed";
    for (size_t i = 0; i < 6; ++i) {
        Finish(i);
        Row(i).RecvOnClick(nullptr);
    }
    EXPECT_TRUE(image->RaycastTarget());
    // Claims through the model and not the button. The test calls no refresh, so the window has to
    // learn of the change by itself.
    Model().GetReward();
    EXPECT_FALSE(view->btnDayBonus->ActiveSelf());
    EXPECT_TRUE(view->goDayBonusRecved->ActiveSelf());
}

TEST_F(DailyTaskWindow, ABindingDropsTheRowsOfTheOldView) {
    // Binds a second view while the first one's rows are still listed. They belong to the old
    // tree, so the list must be empty right after binding, and the next opening makes six rows
    // under the new view.
    auto* again = world.Bind<WndDailyTask, WndDailyTaskMono>("UI/Layouts/Lobby/WndDailyTask");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Window().itemTasks.empty());
    Window().OnOpen();
    ASSERT_EQ(Window().itemTasks.size(), 6u);
    EXPECT_TRUE(Window().itemTasks[0]->Transform().IsChildOf(again->Transform()));
    EXPECT_EQ(TaskLinks::Current().dailyTaskWindow.Get(), &Window());
}

}  // namespace
}  // namespace game

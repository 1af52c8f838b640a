/*
 * Checks the pass rewards at two depths: first the plain functions of task_rules on a hand-made
 * level table, then the bound window on its layout. The window tests set the saved progress before
 * OnOpen, because opening builds the reward list and picks the shown entry from it. A claim then
 * changes the saved last reward and the currencies at once, while the move to the next reward
 * needs the world stepped for a while. The save data and the window are singletons, so helpers
 * read them directly.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling.h"
#include "engine/ui/widgets.h"
#include "profile/save/game_data_manager.h"
#include "tasks_world.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/shop/tasks/task_rules.h"
#include "ui/shop/tasks/wnd_pass_reward.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using tasks_test::Tap;
using tasks_test::TasksWorld;

/// Levels 1 to 25, with pass rewards on 5, 10 and 20.
struct FakeLevels {
    // Ids map to chapters of ten: id 10 gives chapter 1 + 9 / 10 = 1 and level 1 + 9 % 10 = 10,
    // while id 11 gives chapter 2, level 1.
    FakeLevels() {
        for (int id = 1; id <= 25; ++id) {
            LevelData& row = rows[id];
            row.Id = id;
            row.Chapter = 1 + (id - 1) / 10;
            row.Level = 1 + (id - 1) % 10;
            if (id == 5 || id == 10 || id == 20) row.PassReward = "5001";
        }
    }
    // The returned pointers aim into rows, so this object must outlive the list. An id without a
    // row is answered with null.
    std::vector<const LevelData*> From(int lastReward) const {
        return task_rules::PassRewardLevels(lastReward, 25, [this](int id) -> const LevelData* {
            const auto it = rows.find(id);
            return it == rows.end() ? nullptr : &it->second;
        });
    }
    std::map<int, LevelData> rows;
};

TEST(PassRewardRules, RewardsAreClaimedInLevelOrderOncePassed) {
    const FakeLevels levels;
    const std::vector<const LevelData*> all = levels.From(0);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Id, 5);
    EXPECT_EQ(all[2]->Id, 20);
    // Starting from 10 gives levels 10 and 20: the claimed level stays in the list, so the strip
    // can still show it.
    EXPECT_EQ(levels.From(10).size(), 2u) << "the list starts at the last claimed level";

    EXPECT_EQ(task_rules::CurrentIndex(all, 0), 0);
    EXPECT_EQ(task_rules::CurrentIndex(all, 5), 1);
    EXPECT_EQ(task_rules::CurrentIndex(all, 20), 2) << "everything claimed stays on the last";
    EXPECT_EQ(task_rules::CurrentIndex({}, 0), -1);

    using task_rules::PassState;
    // A level counts as passed only when the current level is beyond it: at current level 12,
    // level 10 can be claimed but level 12 itself is locked. The clear flag lifts that limit, so
    // level 20 opens while the current level is still 12. A reward already taken stays Claimed
    // even with the flag set.
    const struct {
        int level, lastReward, currentLevel;
        bool clear;
        PassState state;
    } cases[] = {
        {5, 0, 12, false, PassState::Claimable},  {10, 5, 12, false, PassState::Claimable},
        {20, 10, 12, false, PassState::Locked},   {12, 10, 12, false, PassState::Locked},
        {20, 10, 12, true, PassState::Claimable}, {20, 20, 25, true, PassState::Claimed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(task_rules::StateOf(c.level, c.lastReward, c.currentLevel, c.clear), c.state)
            << "level " << c.level;
}

TEST(PassRewardRules, RewardTextsAndStripPositions) {
    EXPECT_EQ(task_rules::RewardIds("5001;5002"), (std::vector<int>{5001, 5002}));
    // Empty pieces between or after separators are dropped, not turned into an id of 0.
    EXPECT_EQ(task_rules::RewardIds("5001;;5002;"), (std::vector<int>{5001, 5002}));
    EXPECT_TRUE(task_rules::RewardIds("").empty());
    // One entry takes 240 + 40 = 280, and the content sits at 280 * (1 - index): 280 for entry 0,
    // 0 for entry 1 and 280 * -2 = -560 for entry 3.
    EXPECT_FLOAT_EQ(task_rules::ContentX(0, 40, 240), 280);
    EXPECT_FLOAT_EQ(task_rules::ContentX(1, 40, 240), 0);
    EXPECT_FLOAT_EQ(task_rules::ContentX(3, 40, 240), -560);
}

/// A game of one chapter, 1-1 to 1-10, with pass rewards on 1-2 (30 diamonds and 300 gold),
/// 1-5 (1000 gold and five whetstones), 1-8 (60 diamonds) and 1-10 (2000 gold and a chest).
std::string OneChapterLevels() {
    // Levels missing here get an empty PassReward, which keeps them out of the window's list.
    const std::map<int, std::string> rewards = {
        {2, "30810;30811"}, {5, "5007;5029"}, {8, "30812"}, {10, "5009;5106"}};
    std::string text = "[";
    for (int id = 1; id <= 10; ++id) {
        const auto reward = rewards.find(id);
        text += fmt::format(
            R"({}{{"Id": {}, "Chapter": 1, "Level": {}, "Name": "1-{}", "ResName": "Meadow_{}", "PassReward": "{}"}})",
            id == 1 ? "" : ",", id, id, id, id, reward == rewards.end() ? "" : reward->second);
    }
    return text + "]";
}

/// The window on its shipped layout, over the levels of one chapter.
class PassRewardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The world member is built before SetUp and has already loaded the tables, so this load
        // replaces the level list. The check on the last level proves that it took effect.
        RefLevelList::Instance().Load(OneChapterLevels());
        ASSERT_EQ(RefLevelList::Instance().LastLevel(), 10);
        view = world.Bind<WndPassReward, WndPassRewardMono>("UI/Layouts/Lobby/WndPassReward");
        ASSERT_NE(view, nullptr);
    }
    static WndPassReward& Window() { return WndPassReward::Instance(); }
    // A current of -1 would turn into a huge index, and at() would throw instead of reading
    // outside the list.
    int Shown() const { return Window().lstPassReward.at(static_cast<size_t>(Window().current))->Id; }
    int ShownCells() const {
        int shown = 0;
        // Cells in the list may be hidden, so only active ones count as rewards on show.
        for (const WndItemRewardMono* cell : Window().lstReward)
            shown += cell->GameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Claimable() const { return view->goRecv->ActiveSelf(); }

    TasksWorld world;
    WndPassRewardMono* view = nullptr;
};

TEST_F(PassRewardWindow, ClaimsGoLevelByLevelAndStopAtTheFirstNotPassed) {
    // Current level 6 has passed levels 2 and 5 but not 8, so two claims succeed and the third
    // reward is locked.
    Save::CurrentLevel.Set(6);
    Window().OnOpen();
    ASSERT_EQ(Window().lstPassReward.size(), 4u);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(ShownCells(), 2);
    const int diamonds = TasksWorld::Diamonds();
    const int64_t gold = TasksWorld::Gold();
    Tap(view->btnRecv.TryGet());
    EXPECT_EQ(TasksWorld::Diamonds(), diamonds + 30);
    EXPECT_EQ(TasksWorld::Gold(), gold + 300);
    EXPECT_EQ(Save::LastReward.Get(), 2);
    EXPECT_FALSE(Claimable()) << "hidden at once: a second tap finds no button";

    // The next reward appears only after time has passed. Run(1.7f) makes 102 + 2 = 104 steps.
    world.Run(1.7f);
    EXPECT_EQ(Shown(), 5);
    EXPECT_TRUE(Claimable());
    Tap(view->btnRecv.TryGet());
    world.Run(1.7f);
    EXPECT_EQ(Shown(), 8);
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(view->txtRecvTip->Text(), "Clear 1-8 to claim");
    EXPECT_EQ(view->txtDesc->Text(), "Clear 1-8");
    EXPECT_EQ(ShownCells(), 1);
}

TEST_F(PassRewardWindow, TheVideoClaimPaysThreeTimes) {
    Save::CurrentLevel.Set(3);
    Window().OnOpen();
    const int diamonds = TasksWorld::Diamonds();
    view->btnAdRecv->GetComponent<engine::Button>()->onClick.Invoke();
    // Asking for the video pays nothing; the 30 diamonds times three arrive when its callback
    // runs.
    EXPECT_EQ(TasksWorld::Diamonds(), diamonds);
    ASSERT_TRUE(world.PayVideo());
    EXPECT_EQ(TasksWorld::Diamonds(), diamonds + 90);
    EXPECT_EQ(Save::LastReward.Get(), 2);
}

TEST_F(PassRewardWindow, AClearedGameMakesEveryRewardClaimableAndTheLastStays) {
    // At level 1 no reward level is passed by number, so whatever can be claimed below comes from
    // the clear flag alone.
    Save::CurrentLevel.Set(1);
    Save::GameClear.Set(true);
    Window().OnOpen();
    for (int id : {2, 5, 8, 10}) {
        ASSERT_EQ(Shown(), id);
        ASSERT_TRUE(Claimable()) << "level " << id;
        Window().RecvOnClick(nullptr);
        world.Run(1.7f);
    }
    EXPECT_EQ(Save::LastReward.Get(), 10);
    EXPECT_EQ(Shown(), 10);
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(view->txtRecvTip->Text(), "Claimed");

    // A later opening builds nothing new and stays on the last.
    Window().OnClose();
    Window().OnOpen();
    EXPECT_EQ(Shown(), 10);
    EXPECT_FALSE(Claimable());
}

TEST_F(PassRewardWindow, TheStripPutsTheShownLevelSecond) {
    // The list becomes 5, 8, 10, and 8 is at index 1, whose content position is 0.
    Save::LastReward.Set(5);
    Save::CurrentLevel.Set(6);
    Window().OnOpen();
    ASSERT_EQ(Window().lstPassReward.size(), 3u) << "built from the last claimed level on, itself included";
    EXPECT_EQ(Shown(), 8);
    EXPECT_FLOAT_EQ(view->scrollView->ContentPosition().x, 0) << "entry 1 in the second place";
    engine::GameObject* cell = view->scrollView->ShownCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<WndItemLevelMono>()->Id(), 8);
    EXPECT_EQ(cell->GetComponent<WndItemLevelMono>()->txtChapter->Text(), "Chapter 1");
}

TEST_F(PassRewardWindow, TheStripShowsItsLevelsWhole) {
    Save::CurrentLevel.Set(6);
    Window().OnOpen();
    world.Run(0.1f);
    const engine::Rect strip = view->scrollView->GetComponent<engine::RectTransform>()->WorldRect();
    constexpr float kEdge = 0.5f;
    int inside = 0;
    for (int i = 0; i < static_cast<int>(Window().lstPassReward.size()); ++i) {
        const engine::GameObject* cell = view->scrollView->ShownCell(i);
        // Entries without a live cell are skipped, as are cells wholly outside the strip. One that
        // overlaps it must lie fully inside, give or take half a unit.
        if (!cell || !cell->ActiveInHierarchy()) continue;
        const engine::Rect rect = cell->GetComponent<engine::RectTransform>()->WorldRect();
        const bool overlaps = rect.x < strip.x + strip.width && rect.x + rect.width > strip.x;
        if (!overlaps) continue;
        EXPECT_GE(rect.x, strip.x - kEdge) << "level cell " << i << " is cut at the left";
        EXPECT_LE(rect.x + rect.width, strip.x + strip.width + kEdge)
            << "level cell " << i << " is cut at the right";
        ++inside;
    }
    // Without this count the loop would pass even if no cell had been laid out.
    EXPECT_GE(inside, 2) << "the shown level and the next one";
}

}  // namespace
}  // namespace game

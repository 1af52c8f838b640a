// The pause window on the arena with the shipped tables and layouts: it stops the clock, lists
// the run's passives and the unlocked combinations, and leaves the run after the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/system_language.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text/text_engine.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/support/arena.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"
#include "support/log_guard.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/pause/wnd_fight_pause.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/dialogs/fight_dialogs.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/view_fixture.h"

namespace {

using game::WndAbilitySubItem_Fight;
using game::WndFightPause;

// The arena is declared before the pointer so that it already exists when the constructor builds
// the interface in it. The pointer refers to what BuildFightUi returned, and nothing here frees
// it.
struct PausedFight {
    test::Arena arena;
    game::UIFightBase* ui = nullptr;

    PausedFight() { ui = &test::BuildFightUi(arena); }
    WndFightPause& Pause() { return WndFightPause::Instance(); }
    game::WndFightPauseMono& View() { return *ui->pauseMono; }

    /// The shown cells of a grid: passive id and level label ("" when hidden), and the cover.
    struct Cell {
        std::string id;
        std::string level;
        bool covered;
        bool operator==(const Cell&) const = default;
    };
    // Walks only the direct children, in child order, so a comparison with the result checks the
    // order of the cells as well as their content. Inactive children and children without the cell
    // component, such as a template or a decoration, are left out.
    static std::vector<Cell> Cells(engine::GameObject& grid) {
        std::vector<Cell> out;
        for (engine::Transform* child : grid.Transform().Children()) {
            if (!child->GameObject().ActiveSelf()) continue;
            auto* cell = child->GameObject().GetComponent<WndAbilitySubItem_Fight>();
            if (!cell) continue;
            // Asks for visibility through the whole hierarchy, so a label whose own flag is on but
            // which sits under a hidden parent also counts as hidden and yields "".
            const bool levelShown = cell->LevelTxt->GameObject().ActiveInHierarchy();
            out.push_back(
                {cell->PassiveId(), levelShown ? cell->LevelTxt->Text() : "", cell->IconMask->ActiveSelf()});
        }
        return out;
    }
    static float Height(engine::GameObject& grid) {
        return grid.GetComponent<engine::RectTransform>()->Size().y;
    }
};

/// The combined passives of the combinations open in chapter 1, in table order.
std::vector<std::string> CombinedOfChapterOne() {
    // Takes the expected ids from the same tables the game loads, so the tests follow the shipped
    // data instead of a fixed list. CombineSkill can name several passives separated by '|', and
    // each is looked up by itself.
    std::vector<std::string> ids;
    for (const game::CombinePassiveData* row :
         game::RefCombinePassiveList::Instance().GetDtByUnlockChapter(1))
        for (const std::string& id : game::ValueParseTool::ToStrs(row->CombineSkill, '|')) {
            // An id without a row in the passive table gives null and is skipped, as is a passive
            // whose NeedCombine is zero. What remains is the set the combination grid is expected
            // to show.
            const game::PassiveData* passive = game::RefPassiveList::Instance().Get(id);
            if (passive && passive->NeedCombine != 0) ids.push_back(id);
        }
    return ids;
}

TEST(Pause, FreezesTimeAndListsTheRunsPassivesAndTheCombinations) {
    PausedFight f;
    // The level must be set before the window opens, because the combinations expected below are
    // those that chapter 1 unlocks.
    game::GameDataManager::CurrentLevel.Set(3);
    // Five learned passives, one of them combined, which is listed with the combinations.
    for (const char* id : {"100004", "100005", "100007", "100008", "100009"}) f.ui->LearnDic[id] = 1;
    // Overwrites the 1 stored by the loop, so one cell must read Lv.3 among four at Lv.1. A label
    // that ignored the learned level would fail here.
    f.ui->LearnDic["100004"] = 3;
    // This is the combined passive. It must be missing from the learned grid and be the one
    // combination shown without its cover.
    f.ui->LearnDic["100015"] = 1;
    // Read before the click, since the check further down compares the state on both sides of the
    // pause.
    const game::ModeState before = f.arena.Mode().ModeState1();

    // The head-up display's pause button opens it.
    f.ui->consoleMono->ClickMethod("OnSuspend")();

    EXPECT_TRUE(f.View().GameObject().ActiveSelf());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 0.0f);
    EXPECT_EQ(f.arena.Mode().ModeState1(), before) << "pausing leaves the mode state alone";
    using Cells = std::vector<PausedFight::Cell>;
    EXPECT_EQ(PausedFight::Cells(*f.View().PassiveGrid), (Cells{{"100004", "Lv.3", false},
                                                                {"100005", "Lv.1", false},
                                                                {"100007", "Lv.1", false},
                                                                {"100008", "Lv.1", false},
                                                                {"100009", "Lv.1", false}}));
    // Four cells fill a row, so five passives take two rows, 2 * 295 = 590 high.
    EXPECT_EQ(PausedFight::Height(*f.View().PassiveGrid), 2 * 295.0f);

    Cells combined;
    // Combination cells show no level, and the cover lies on each one that has not been learned,
    // here all but 100015.
    for (const std::string& id : CombinedOfChapterOne()) combined.push_back({id, "", id != "100015"});
    // With an empty expectation the grid comparison below would hold for an empty grid and prove
    // nothing, so the test stops here.
    ASSERT_FALSE(combined.empty());
    EXPECT_EQ(PausedFight::Cells(*f.View().CombinePassiveGrid), combined);
    // Rounds up to whole rows of four: 4 combinations give (4 + 3) / 4 = 1 row, and 5 give 8 / 4 =
    // 2.
    const size_t rows = (combined.size() + 3) / 4;
    EXPECT_EQ(PausedFight::Height(*f.View().CombinePassiveGrid), static_cast<float>(rows) * 270.0f);
    // The separator and then the combinations close the list.
    engine::Transform& list = f.View().VerticleGrid->Transform();
    // The order of the children decides the order in the list, so the grid must be the last child
    // and the separator the one before it.
    EXPECT_EQ(&list.Child(list.ChildCount() - 1), &f.View().CombinePassiveGrid->Transform());
    EXPECT_EQ(&list.Child(list.ChildCount() - 2), &f.View().Boundary->Transform());

    f.Pause().Continue();
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
    EXPECT_FALSE(f.View().GameObject().ActiveSelf());

    // Fewer passives next time: the surplus cells hide.
    f.ui->LearnDic.Erase("100005");
    f.ui->LearnDic.Erase("100007");
    f.Pause().OnOpen();
    // Removing two of the five leaves 100004, 100008 and 100009, which fit in one row of 295.
    EXPECT_EQ(PausedFight::Cells(*f.View().PassiveGrid).size(), 3u);
    EXPECT_EQ(PausedFight::Height(*f.View().PassiveGrid), 295.0f);
    size_t shown = 0;
    // _itemList holds the cells of both grids and keeps the surplus ones after they are hidden, so
    // its size would count too many. Only active cells are added up: three learned ones plus the
    // combinations.
    for (WndAbilitySubItem_Fight* cell : f.Pause()._itemList)
        shown += cell->GameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3 + combined.size());
    f.Pause().Continue();
}

TEST(Pause, TwoRowsOfLearnedPassivesLeaveTheCombinationsInViewAboveTheButtons) {
    PausedFight f;
    game::GameDataManager::CurrentLevel.Set(3);
    // Eight passives fill exactly two rows of four, which pushes the combinations down the list.
    for (const char* id : {"100004", "100005", "100007", "100008", "100009", "100010", "100011", "100012"})
        f.ui->LearnDic[id] = 1;
    // Laid out as on the screen: the fight's interface under a canvas.
    f.ui->GameObject().AddComponent<engine::Canvas>();
    f.Pause().OnOpen();
    f.arena.Step(0.1f);

    auto rectOf = [](engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->WorldRect();
    };
    // The list's parent is the view that clips and scrolls it, so the comparison uses the visible
    // area and not the full height of the content.
    engine::GameObject& list = f.View().VerticleGrid->Transform().Parent()->GameObject();
    engine::GameObject& buttons = f.View().btnContinue->Transform().Parent()->GameObject();
    EXPECT_FALSE(rectOf(list).Overlaps(rectOf(buttons))) << "the list must not run under Home and Continue";

    // The list is taller than its view. A finger dragging up anywhere in it, a gap between
    // two cells too, brings the rest up; at its end the last combination shows whole.
    auto* scroll = list.GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const engine::Rect shown = rectOf(list);
    // Half the width falls between the second and third of four columns, and the point lies 100
    // units above the lower edge of the view. A press there lands on no cell, so the view itself
    // has to take the drag.
    const engine::Vec2 gap{shown.x + shown.width / 2, shown.y + 100};
    engine::Input& input = engine::World::Current().Get<engine::Input>();
    input.PushPointerDown(1, gap);
    f.arena.Step(1.0f / 60);
    // Thirty moves of 20 units, one in each frame, add up to the 600 at which the finger is
    // released.
    for (int i = 1; i <= 30; ++i) {
        input.PushPointerMove(1, gap + engine::Vec2{0, 20.0f * static_cast<float>(i)});
        f.arena.Step(1.0f / 60);
    }
    input.PushPointerUp(1, gap + engine::Vec2{0, 600});
    f.arena.Step(1.0f);
    // The position is 1 at the top and 0 at the end, so a value under 0.9 means that the drag
    // covered more than a tenth of the way.
    EXPECT_LT(scroll->NormalizedPosition().y, 0.9f) << "the drag did not scroll the list";
    // Jumps to the very end, so the check of the last cell does not depend on how far the drag
    // happened to carry the list.
    scroll->SetVerticalNormalizedPosition(0.0f);
    f.arena.Step(0.1f);
    engine::Transform& combined = f.View().CombinePassiveGrid->Transform();
    ASSERT_GT(combined.ChildCount(), 0);
    const engine::Rect view = rectOf(list);
    const engine::Rect last = rectOf(combined.Child(combined.ChildCount() - 1).GameObject());
    // One unit of slack at either edge absorbs rounding in the layout.
    EXPECT_GE(last.y, view.y - 1.0f);
    EXPECT_LE(last.y + last.height, view.y + view.height + 1.0f);
    f.Pause().Continue();
}

// Every combination of every chapter, in each language: a name keeps to its own cell, so two
// names side by side never touch, and shows whole in its box.
TEST(Pause, EachCellsNameShowsWholeWithinItsCellInEveryLanguage) {
    PausedFight f;
    // The last level is chosen because it unlocks the combinations of all chapters, which puts the
    // greatest number of names on show.
    game::GameDataManager::CurrentLevel.Set(game::RefLevelList::Instance().LastLevel());
    for (const char* id : {"100004", "100005", "100007", "100008"}) f.ui->LearnDic[id] = 2;
    f.ui->GameObject().AddComponent<engine::Canvas>();
    engine::TextEngine& text = engine::TextEngine::Current();
    auto rectOf = [](const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->WorldRect();
    };
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        game::SystemLanguage.Set(language);
        // The window is opened anew for each language after the setting has changed, so the names
        // are filled in under that language.
        f.Pause().OnOpen();
        // Lays the interface out at once. Without it the rectangles read below could still belong
        // to the state before this opening.
        engine::UiSystem::Current().RebuildNow();
        int shown = 0;
        for (engine::GameObject* grid :
             {f.View().PassiveGrid.TryGet(), f.View().CombinePassiveGrid.TryGet()}) {
            for (engine::Transform* child : grid->Transform().Children()) {
                const auto* cell = child->GameObject().GetComponent<WndAbilitySubItem_Fight>();
                if (!cell || !child->GameObject().ActiveSelf()) continue;
                const engine::Label& name = *cell->SkillName;
                const std::string where = std::string(language) + ": " + name.Text();
                const engine::Rect own = rectOf(child->GameObject());
                const engine::Rect box = rectOf(name.GameObject());
                EXPECT_GE(box.x, own.x - 0.5f) << where;
                EXPECT_LE(box.x + box.width, own.x + own.width + 0.5f) << where;
                // Measures the text with the label's own style against the label's own box, so a
                // name that is too long fails even when the box stays within the cell.
                EXPECT_TRUE(text.CanFit(name.Text(), name.Style(), {box.width, box.height})) << where;
                ++shown;
            }
        }
        // Guards against loops that check nothing. The four learned passives alone do not reach
        // nine, so at least five combinations must have been measured too.
        EXPECT_GT(shown, 8) << language;
        f.Pause().Continue();
    }
    // The language setting lives outside the fixture, so without this line Chinese2, the last of
    // the loop, would still be set after the test.
    game::SystemLanguage.Set("English");
}

TEST(Pause, EscapeContinuesOrCancelsTheQuestionAndDoesNothingInPlay) {
    PausedFight f;
    f.ui->GameObject().AddComponent<engine::Canvas>();
    f.arena.Step(0.1f);
    game::MgrNewUI& windows = game::MgrNewUI::Instance();
    EXPECT_FALSE(windows.PressBack()) << "the fight itself has no close";

    f.Pause().OnOpen();
    f.arena.Step(0.1f);
    // Now two things are open, the question on top of the pause window, and each press of back may
    // close only the upper one.
    f.Pause().OpenCofirmPanel();
    f.arena.Step(0.1f);
    EXPECT_TRUE(windows.PressBack());
    EXPECT_FALSE(f.View().ConfirmPanel->GameObject().ActiveSelf()) << "Escape cancels the question";
    EXPECT_TRUE(f.View().GameObject().ActiveSelf());
    f.arena.Step(0.1f);
    // With the question gone, the same call reaches the pause window and has the effect of
    // Continue, including the restored time scale.
    EXPECT_TRUE(windows.PressBack());
    EXPECT_FALSE(f.View().GameObject().ActiveSelf()) << "then continues";
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

TEST(Pause, NothingLearnedAndNoCombinationGivesEmptyGrids) {
    PausedFight f;
    game::GameDataManager::CurrentLevel.Set(1);
    // Replaces the combination table with one that has no rows. This has to happen before OnOpen,
    // which builds the grid from the table.
    game::RefCombinePassiveList::Instance().Load("[]");
    f.Pause().OnOpen();
    EXPECT_EQ(PausedFight::Height(*f.View().PassiveGrid), 0.0f);
    EXPECT_EQ(PausedFight::Height(*f.View().CombinePassiveGrid), 0.0f);
    // No cells are created at all, as opposed to cells that are created and then hidden.
    EXPECT_TRUE(f.Pause()._itemList.empty());
    f.Pause().Continue();
}

// Before the first pick the learned list used to be a bare heading: a line says how skills come,
// and goes once one is learned.
TEST(Pause, AnEmptyLearnedListSaysHowSkillsAreLearned) {
    PausedFight f;
    f.Pause().OnOpen();
    // The reference is kept across closing and reopening, because the window shows the same label
    // object each time.
    engine::Label& empty = *f.View().txtEmpty;
    EXPECT_TRUE(empty.GameObject().ActiveInHierarchy());
    EXPECT_EQ(empty.Text(), "战斗中升级即可学习技能");
    f.Pause().Continue();
    f.ui->LearnDic["100004"] = 1;
    f.Pause().OnOpen();
    EXPECT_FALSE(empty.GameObject().ActiveInHierarchy());
    f.Pause().Continue();
}

// Goes through the question twice, first with cancel and then with yes, since cancelling must
// leave both the pause and the Home button working.
TEST(Pause, HomeAsksFirstAndLeavesTheRunOnYes) {
    PausedFight f;
    f.Pause().OnOpen();
    game::WndConfirm& confirm = *f.View().ConfirmPanel;
    EXPECT_FALSE(confirm.GameObject().ActiveSelf());
    game::view_fixture::Tap(f.View().btnHome.TryGet());
    ASSERT_TRUE(confirm.GameObject().ActiveSelf());
    // A step of zero seconds runs a frame between two taps without letting any time pass in the
    // fight.
    f.arena.Step(0.0f);

    game::view_fixture::Tap(confirm.BtnCancel.TryGet());
    EXPECT_FALSE(confirm.GameObject().ActiveSelf());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 0.0f) << "still paused";

    game::view_fixture::Tap(f.View().btnHome.TryGet());
    f.arena.Step(0.0f);
    // The arena has no lobby scene to go back to.
    test::ExpectError noLobby("Scene_Ui_New");
    game::view_fixture::Tap(confirm.BtnOk.TryGet());
    // Yes ends the run and also restores the time scale. If that stayed at 0, whatever follows the
    // fight would stand still.
    EXPECT_EQ(f.arena.Mode().ModeState1(), game::ModeState::MissionEnd);
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

}  // namespace

/*
 * Checks the chapter selection window: how a chapter cell is filled and refilled, how entering or
 * closing sets the chosen level, the grid's scrolling and the panel of drops. The SelectLevel
 * fixture swaps in a six-level table, builds the view under a canvas and binds it to the
 * WndSelectLevel singleton. Tests of cells then set the saved progress, call OnOpen, which leaves
 * the chapters in levelDatas, and hand a cell of their own to RefreshCell. Three tests put the
 * shipped chapters back to measure real content as laid out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_engine.h"
#include "lobby_world.h"
#include "profile/launch/level_choice.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_select_level.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Three chapters of two levels; the last levels carry the picture, element and drops.
constexpr const char* kLevels = R"([
    {"Id": 1, "Chapter": 1, "Level": 1, "ResName": "Meadow_1"},
    {"Id": 2, "Chapter": 1, "Level": 2, "ResName": "Meadow_2", "Element": 0,
     "DropReward": "5051_5053_30;5041_5042_20", "BossDropReward": "5042_5042_100"},
    {"Id": 3, "Chapter": 2, "Level": 1, "ResName": "Forge_1"},
    {"Id": 4, "Chapter": 2, "Level": 2, "ResName": "Forge_2", "Element": 1, "DropReward": "5041_5041_20"},
    {"Id": 5, "Chapter": 3, "Level": 1, "ResName": "Frost_1"},
    {"Id": 6, "Chapter": 3, "Level": 2, "ResName": "Frost_2", "Element": 2}
])";

/// The chapter selection on its shipped layout, over the test's levels, every other shipped
/// passive and combination opening in chapter 1, passives unlocking in
/// chapter 2 and a combination unlocking in chapter 3.
class SelectLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // LobbyWorld has already loaded the shipped levels; this replaces them with the six above.
        RefLevelList::Instance().Load(kLevels);
        RefPassiveList::Instance().Init();
        RefCombinePassiveList::Instance().Init();
        RefRewardList::Instance().Init();
        RefEquipList::Instance().Init();
        RefRelicList::Instance().Init();
        // Each row is overwritten, so no shipped unlock chapter can add a passive to an expected
        // list.
        for (PassiveData& row : RefPassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "100004" || row.Id == "100005" ? 2 : 1;
        }
        for (CombinePassiveData& row : RefCombinePassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "1" ? 3 : 1;
        }
        // Under a screen canvas, so that the grid is laid out and takes a player's drags.
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        view = BuildView<WndSelectLevelMono>("UI/Layouts/Lobby/WndSelectLevel", &canvas->Transform());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use view
        // without checking it again.
        ASSERT_NE(view, nullptr);
        WndSelectLevel::Instance().OnInit(view);
    }

    /// A chapter cell made from the window's template, as the grid makes them.
    WndItemCharpterMono& MakeCell() {
        engine::Ref<engine::GameObject> cell = engine::Instantiate(*view->charpterMono, &canvas->Transform());
        cell->SetActive(true);
        return WndItemCharpterMono::AttachTo(*cell);
    }

    // Level 2 is the last one only in the test's table, and the row has to exist, so this is for
    // chapters 1 to 3 of that table.
    static const LevelData& Last(int chapter) { return *RefLevelList::Instance().Get(chapter, 2); }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label->Text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }

    /// The passive cells of a chapter cell: their names, and whether each is locked.
    static std::vector<std::pair<std::string, bool>> Passives(const WndItemCharpterMono& cell) {
        // Read in the order of the row's children. A child that is no WndAbilitySubItem gives "?",
        // so it breaks the comparison instead of being passed over.
        std::vector<std::pair<std::string, bool>> out;
        for (engine::Transform* child : cell.GridTrans->Transform().Children()) {
            const auto* item = child->GameObject().GetComponent<WndAbilitySubItem>();
            out.emplace_back(item ? item->PassiveId() : "?", item && item->_isLock);
        }
        return out;
    }

    /// The shipped chapters, passives and combinations in place of the test's.
    static void ShippedTables() {
        RefLevelList::Instance().Init();
        RefPassiveList::Instance().Init();
        RefCombinePassiveList::Instance().Init();
    }

    static engine::Rect Frame(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        return rect ? rect->WorldRect() : engine::Rect{};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    // Declared first, so it is destroyed last: the canvas reference is let go while the world
    // still stands.
    LobbyWorld world;
    engine::Ref<engine::GameObject> canvas;
    WndSelectLevelMono* view = nullptr;
};

TEST_F(SelectLevel, ChaptersShowTheirProgressLockAndPassives) {
    // Level 2 is reached and not cleared: chapter 1 reads 1/2, and chapter 2, which starts at Id
    // 3, is still locked.
    GameDataManager::CurrentLevel.Set(2);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    // Three chapters and the closing placeholder, marked by Chapter -1.
    ASSERT_EQ(window.levelDatas.size(), 4u);
    EXPECT_EQ(window.levelDatas.back()->Chapter, -1);

    WndItemCharpterMono& first = MakeCell();
    window.RefreshCell(first, Last(1));
    EXPECT_EQ(Text(first.txtChapter), "Chapter 1");
    EXPECT_EQ(Text(first.txtState), "Cleared 1/2");
    EXPECT_EQ(Text(first.txtEnter), "Enter");
    EXPECT_TRUE(Shown(first.btnEnter));
    EXPECT_FALSE(Shown(first.goMask));
    EXPECT_TRUE(Shown(first.btnDrop));
    EXPECT_TRUE(Shown(first.imgChapterElement_root));
    EXPECT_TRUE(Passives(first).empty()) << "chapter 1 shows no passives";
    // Its passives' row says so instead of standing empty.
    ASSERT_NE(first.txtNoPassive.TryGet(), nullptr);
    EXPECT_TRUE(first.txtNoPassive->GameObject().ActiveSelf());
    EXPECT_EQ(Text(first.txtNoPassive), "No new passives in this chapter");

    WndItemCharpterMono& second = MakeCell();
    window.RefreshCell(second, Last(2));
    EXPECT_EQ(Text(second.txtLock), "Clear 1-2 to unlock");
    EXPECT_TRUE(Shown(second.goMask));
    EXPECT_FALSE(Shown(second.btnEnter));
    EXPECT_FALSE(Shown(second.imgChapterElement_root));
    EXPECT_EQ(Text(second.txtChapter), "");
    using Cells = std::vector<std::pair<std::string, bool>>;
    // A locked chapter still lists what it will unlock, each passive marked locked.
    EXPECT_EQ(Passives(second), (Cells{{"100004", true}, {"100005", true}}));
    EXPECT_FALSE(second.txtNoPassive->GameObject().ActiveSelf());

    // Chapter 3 unlocks no passive of its own: its combination's combined passive shows.
    WndItemCharpterMono& third = MakeCell();
    window.RefreshCell(third, Last(3));
    EXPECT_EQ(Passives(third), (Cells{{"100015", true}}));
    EXPECT_FALSE(Shown(third.btnDrop)) << "no drops, no drop button";

    // The whole game cleared: the last chapter shows all its levels cleared.
    GameDataManager::CurrentLevel.Set(99);
    GameDataManager::GameClear.Set(true);
    window.OnOpen();
    window.RefreshCell(third, Last(3));
    EXPECT_EQ(Text(third.txtState), "Cleared 2/2");
    EXPECT_EQ(Passives(third), (Cells{{"100015", false}}));
}

TEST_F(SelectLevel, ARecycledCellKeepsNothingOfTheChapterItShowedBefore) {
    // Id 3 opens chapter 2, so the cell starts with everything an unlocked chapter shows.
    GameDataManager::CurrentLevel.Set(3);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    WndItemCharpterMono& cell = MakeCell();

    window.RefreshCell(cell, Last(2));
    ASSERT_EQ(Passives(cell).size(), 2u);
    ASSERT_NE(Text(cell.txtChapter), "");

    // The closing placeholder: no title, picture, state, drop button, element or passives.
    window.RefreshCell(cell, *window.levelDatas.back());
    EXPECT_EQ(Text(cell.txtLock), "More chapters coming soon");
    EXPECT_TRUE(Shown(cell.goMask));
    EXPECT_EQ(Text(cell.txtChapter), "");
    EXPECT_EQ(Text(cell.txtState), "");
    EXPECT_FALSE(cell.imgChapter->Enabled());
    EXPECT_FALSE(Shown(cell.btnDrop));
    EXPECT_FALSE(Shown(cell.imgChapterElement_root));
    EXPECT_TRUE(Passives(cell).empty());
    EXPECT_EQ(window._queue.size(), 2u) << "the passive cells went back to the pool";

    // A locked chapter after an unlocked one: no title, picture or state either; the pool's
    // cells are reused.
    window.RefreshCell(cell, Last(1));
    // Chapter 1 shows no passives, so the pool still has two; chapter 3 takes one of them and
    // leaves one.
    window.RefreshCell(cell, Last(3));
    EXPECT_EQ(Text(cell.txtChapter), "");
    EXPECT_EQ(Text(cell.txtState), "");
    EXPECT_FALSE(cell.imgChapter->Enabled());
    EXPECT_EQ(Passives(cell).size(), 1u);
    EXPECT_EQ(window._queue.size(), 1u);
}

TEST_F(SelectLevel, ThePlaceholderCoversTheWholeCardAndALockedChapterLeavesItsPassivesShown) {
    // Level 1 keeps chapter 2 locked, so both forms of the cover are on screen in turn.
    GameDataManager::CurrentLevel.Set(1);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    WndItemCharpterMono& cell = MakeCell();
    // A recycled cell goes from one form to the other and back.
    for (int pass = 0; pass < 2; ++pass) {
        window.RefreshCell(cell, *window.levelDatas.back());
        // Frames are current only after a rebuild; without it they would be those of the form
        // shown before.
        engine::UiSystem::Current().RebuildNow();
        const engine::Rect card = Frame(cell.GameObject());
        const engine::Rect cover = Frame(*cell.goMask);
        // y is the lower edge, so equal y and height mean that the cover ends with the card at the
        // top and the bottom.
        EXPECT_EQ(cover.y, card.y) << "pass " << pass << ": no empty strip below the cover";
        EXPECT_EQ(cover.height, card.height) << "pass " << pass;

        window.RefreshCell(cell, Last(2));
        engine::UiSystem::Current().RebuildNow();
        ASSERT_FALSE(Passives(cell).empty());
        EXPECT_FALSE(Frame(*cell.goMask).Overlaps(Frame(*cell.GridTrans))) << "pass " << pass;
    }
}

// Every chapter's passives on the shipped tables: the row fits the card under its enter button,
// and each name shows whole, in every language.
TEST_F(SelectLevel, EveryChaptersPassivesShowWholeInEveryLanguage) {
    ShippedTables();
    // With the last level reached each chapter is open, so its enter button is there to measure
    // against.
    GameDataManager::CurrentLevel.Set(RefLevelList::Instance().LastLevel());
    WndSelectLevel& window = WndSelectLevel::Instance();
    WndItemCharpterMono& cell = MakeCell();
    engine::TextEngine& text = engine::TextEngine::Current();
    for (const char* language : {"English", "Chinese", "Chinese2"}) {
        // The language is set before OnOpen and the cells refilled after it, so each name is drawn
        // in that language.
        SystemLanguage.Set(language);
        window.OnOpen();
        int shown = 0;
        for (const LevelData* chapter : window.levelDatas) {
            // Leaves out the placeholder with its -1 and chapter 1, which shows no passives.
            if (chapter->Chapter < 2) continue;
            window.RefreshCell(cell, *chapter);
            engine::UiSystem::Current().RebuildNow();
            const engine::Rect card = Frame(cell.GameObject());
            const engine::Rect enter = Frame(*cell.btnEnter);
            for (engine::Transform* child : cell.GridTrans->Transform().Children()) {
                const auto* item = child->GameObject().GetComponent<WndAbilitySubItem>();
                ASSERT_TRUE(item && item->SkillName);
                const engine::Rect frame = Frame(child->GameObject());
                const std::string where = std::string(language) + ", chapter " +
                                          std::to_string(chapter->Chapter) + ": " + item->SkillName->Text();
                EXPECT_TRUE(Inside(frame, card)) << where;
                EXPECT_FALSE(frame.Overlaps(enter)) << where;
                const engine::Label& name = *item->SkillName;
                const engine::Rect box = Frame(name.GameObject());
                // CanFit asks whether the whole name fits its box in the label's own style, so a
                // cut-off name fails.
                EXPECT_TRUE(text.CanFit(name.Text(), name.Style(), {box.width, box.height})) << where;
                ++shown;
            }
        }
        // Guards against a run over empty rows, which would check nothing; the count starts anew
        // for each language.
        EXPECT_GT(shown, 20) << language;
    }
}

// Dragged up as a finger scrolls a list, on a card or between two, the grid brings the last
// chapter and the placeholder after it into view.
TEST_F(SelectLevel, DraggingReachesTheLastChapterAndThePlaceholder) {
    ShippedTables();
    GameDataManager::CurrentLevel.Set(RefLevelList::Instance().LastLevel());
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    engine::World& game = world.game.World();
    game.Run(30);  // past the window's pop-in
    engine::RecyclingGrid& grid = *view->gridViewCharpter;
    const int last = grid.Count() - 1;
    // The placeholder is the last entry, so last - 1 is the last chapter.
    ASSERT_EQ(last, static_cast<int>(window.levelDatas.size()) - 1);
    // A list that fits the window would need no scrolling, so it has to be longer.
    ASSERT_GT(last, 5);
    const engine::Rect area = Frame(grid.GameObject());
    engine::Input& input = game.Get<engine::Input>();
    const float x = area.x + area.width * 0.25f;
    const float top = area.y + area.height;
    // Ten moves of 80 units with a frame after each, then the release at 800. The single steps let
    // the grid follow as it would a finger; the 30 frames after it give the list time to glide.
    auto dragUp = [&](float y) {
        input.PushPointerDown(1, {x, y});
        game.Run(1);
        for (int step = 1; step <= 10; ++step) {
            input.PushPointerMove(1, {x, y + 80.0f * step});
            game.Run(1);
        }
        input.PushPointerUp(1, {x, y + 800});
        game.Run(30);
    };
    // In the gap under the first card.
    dragUp(top - grid.CellSize.y - grid.Spacing.y * 0.5f);
    EXPECT_GT(grid.ContentPosition().y, 300) << "a drag between two cards scrolls too";
    // One drag may not reach the end, so up to 12 are tried; LastShown stops the loop once the
    // last cell is shown, and the bound keeps a stuck grid from looping forever.
    for (int drag = 0; drag < 12 && grid.LastShown() < last; ++drag) dragUp(area.y + area.height * 0.2f);
    // Lets the glide settle, as the frames below are measured at rest.
    game.Run(60);
    const engine::GameObject* placeholder = grid.ShownCell(last);
    ASSERT_NE(placeholder, nullptr) << "the drags never reached the end";
    const engine::Rect viewport = Frame(grid.GameObject());
    EXPECT_TRUE(Inside(Frame(*placeholder), viewport)) << "the placeholder rests whole in view";
    const engine::GameObject* chapter = grid.ShownCell(last - 1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->GetComponent<WndItemCharpterMono>()->txtChapter->Text(),
              "Chapter " + std::to_string(window.levelDatas[last - 1]->Chapter));
    // The chapter above the placeholder may be cut by the edge, so an overlap is enough.
    EXPECT_TRUE(Frame(*chapter).Overlaps(viewport)) << "the last chapter is in view";
}

TEST_F(SelectLevel, EnteringAChapterChoosesItsFirstLevelAndStartsARun) {
    GameDataManager::CurrentLevel.Set(4);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    ASSERT_TRUE(window.isOpen);
    WndItemCharpterMono& cell = MakeCell();
    // The cell is given Id 4, the chapter's last level; entering has to choose Id 3, its first.
    window.RefreshCell(cell, Last(2));

    Tap(cell.btnEnter.TryGet());

    EXPECT_EQ(window.CurrentLevel, 3);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 3);
    EXPECT_EQ(world.Started(), RoomType::BlateSolo);
    // The recorder stores a spend as a negative number, so -5 means that 5 energy was asked for
    // once.
    EXPECT_EQ(world.energy.asked, (std::vector<int>{-5}));
    EXPECT_FALSE(window.isOpen);
}

/// A purse with too little energy: the run never starts.
class EmptyPurse final : public engine::Tracked, public LaunchEnergy {
public:
    // done is what carries the start on; it is not called, so the launcher stays where it is.
    void ProcessingPlayerEnergy(int /*value*/, bool /*isAdd*/, Callback<> /*done*/) override {}
};

TEST_F(SelectLevel, ARefusedEnterKeepsTheChoiceForTheBattleButton) {
    GameDataManager::CurrentLevel.Set(4);
    EmptyPurse purse;
    // This purse now stands where the world's recorder was connected.
    LaunchLinks::Current().energy.Connect(purse);
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    // Chapter 2's first level is Id 3. The window closes and the choice stays although no run
    // starts.
    window.OnEnter(2);
    EXPECT_EQ(world.Started(), RoomType::NONE);
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 3);
    // A chapter without a first level leaves no choice: the run takes the current chapter.
    window.OnEnter(9);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 0);
}

TEST_F(SelectLevel, TheBackgroundAndTheCloseButtonDropTheChoice) {
    WndSelectLevel& window = WndSelectLevel::Instance();
    for (engine::GameObject* closer : {view->goBGMask.TryGet(), view->btnClose.TryGet()}) {
        ASSERT_NE(closer, nullptr);
        SCOPED_TRACE(closer->Name());
        // A choice is set anew for each closer, so both start with something to drop.
        window.SetCurrentLevel(5);
        window.OnOpen();
        Tap(closer);
        EXPECT_EQ(window.CurrentLevel, 0);
        EXPECT_EQ(LevelChoice::Current().CurrentLevel, 0);
        EXPECT_FALSE(window.isOpen);
    }
}

TEST_F(SelectLevel, TheDropPanelListsEachRewardOnceInIdOrder) {
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    std::vector<int> expected;
    // Chapter 1's drops name the ranges 5051 to 5053 and 5041 to 5042, and its boss 5042 again.
    // Sorted and without the repeat that is this list, less any id the reward table does not have.
    for (int id : {5041, 5042, 5051, 5052, 5053})
        if (RefRewardList::Instance().Get(id)) expected.push_back(id);
    ASSERT_FALSE(expected.empty());
    // The second pass shows that opening the drops again fills the list anew instead of adding to
    // it.
    for (int pass = 0; pass < 2; ++pass) {
        window.OnDrop(1);
        std::vector<int> ids;
        for (const RewardData* reward : window.lstReward) ids.push_back(reward->ID);
        EXPECT_EQ(ids, expected);
    }
    EXPECT_TRUE(Shown(view->goInfo));
    Tap(view->btnInfoClose.TryGet());
    EXPECT_FALSE(Shown(view->goInfo));
}

TEST_F(SelectLevel, EscapeClosesTheDropsAloneAndThenTheWindow) {
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    window.OnDrop(1);
    world.game.World().Step();
    ASSERT_TRUE(Shown(view->goInfo));
    // The window's own close stays uncovered beside the drops: still, the drops are on top.
    EXPECT_TRUE(MgrNewUI::Instance().PressBack());
    EXPECT_FALSE(Shown(view->goInfo));
    EXPECT_TRUE(window.isOpen);
    world.game.World().Step();
    EXPECT_TRUE(MgrNewUI::Instance().PressBack());
    EXPECT_FALSE(window.isOpen);
}

// The shipped chapter 1's drops as laid out: under the title, each name inside the well and off
// the other cells, and the panel over the whole chapter list.
TEST_F(SelectLevel, TheDropPanelsNamesClearTheOtherCells) {
    ShippedTables();
    WndSelectLevel& window = WndSelectLevel::Instance();
    window.OnOpen();
    window.OnDrop(1);
    // The frames give the grid time to make and place its cells before they are measured.
    world.game.World().Run(30);
    engine::RecyclingGrid& grid = *view->gridViewDrop;
    ASSERT_GT(grid.Count(), 4);
    const engine::Rect panel = Frame(*view->goInfo);
    EXPECT_TRUE(Inside(Frame(view->gridViewCharpter->GameObject()), panel))
        << "no chapter card shows beside the drops";
    const engine::Rect title = Frame(view->infoTitleTxt->GameObject());
    const engine::Rect well = Frame(grid.Transform().Parent()->GameObject());
    std::vector<const engine::GameObject*> cells;
    // Only the cells that exist are taken, as the grid makes them for the shown range.
    for (int i = grid.FirstShown(); i <= grid.LastShown(); ++i)
        if (const engine::GameObject* cell = grid.ShownCell(i)) cells.push_back(cell);
    ASSERT_GT(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FALSE(Frame(*cells[i]).Overlaps(title)) << "cell " << i;
        const engine::Transform* name = cells[i]->Transform().Find("txtName");
        ASSERT_NE(name, nullptr);
        const engine::Rect label = Frame(name->GameObject());
        // Left and right are checked here; names may be wider than their own cell.
        EXPECT_TRUE(label.x >= well.x && label.x + label.width <= well.x + well.width) << "name " << i;
        for (size_t j = 0; j < cells.size(); ++j) {
            if (j == i) continue;
            // A name is compared with each other cell, its own left out because it lies on that
            // one.
            EXPECT_FALSE(label.Overlaps(Frame(*cells[j]))) << "name " << i << " on cell " << j;
        }
    }
}

}  // namespace
}  // namespace game

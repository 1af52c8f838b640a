/*
 * Tests the passive codex at three depths: the counting rules on hand-written lists, the window
 * bound to its layout, and the same window on a canvas driven by pointer input. The window is a
 * singleton that outlives a single view, so each test that opens it first binds a view through
 * OnInit. Saved values such as CurrentLevel and HasLearnSkill are set before OnOpen, and the rows,
 * locks and percentage are read back afterwards. The fixture also rewrites the unlock chapters in
 * the reference tables, which keeps the expected rows down to three cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "lobby_world.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_ability.h"
#include "ui/lobby/wnd_ability_rules.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Count takes its total from the listed ids and its count from those listed ids that also appear
// among the learned ones. The learned list can therefore hold strangers or duplicates without
// pushing the result past the total.
TEST(AbilityRules, TheCollectionCountsTheListedCellsThatAreLearned) {
    const std::vector<std::string> listed = {"100005", "100015", "100030"};
    const struct {
        const char* name;
        std::vector<SkillJson> learned;
        int count;
        // The percentage keeps seven significant digits: 1 of 3 gives 33.33333 and 2 of 3 rounds
        // up to 66.66667, while a plain zero is written without decimals.
        const char* text;
    } cases[] = {
        {"nothing learned", {}, 0, "0%  (0/3)"},
        {"a passive that no cell lists counts nowhere",
         {{"100004", false}, {"100016", true}},
         0,
         "0%  (0/3)"},
        {"a listed passive", {{"100005", false}}, 1, "33.33333%  (1/3)"},
        {"a listed combination result counts once",
         {{"100015", true}, {"100015", false}},
         1,
         "33.33333%  (1/3)"},
        {"two of three, the seventh digit rounded",
         {{"100005", false}, {"100030", false}},
         2,
         "66.66667%  (2/3)"},
    };
    for (const auto& c : cases) {
        const ability_rules::Collection got = ability_rules::Count(c.learned, listed);
        EXPECT_EQ(got.count, c.count) << c.name;
        EXPECT_EQ(got.total, 3) << c.name;
        EXPECT_EQ(ability_rules::PercentText(got), c.text) << c.name;
    }
    // With no listed cells the total is 0 even though something was learned. Percent has to give a
    // real 0.0 here, because a NaN from dividing by zero would compare unequal to it.
    const std::vector<SkillJson> one = {{"100005", false}};
    const ability_rules::Collection empty = ability_rules::Count(one, {});
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.total, 0);
    EXPECT_EQ(ability_rules::Percent(empty), 0.0) << "no 0/0";
    EXPECT_EQ(ability_rules::PercentText(empty), "0%  (0/0)");
}

// The save holds one JSON object whose "array" member carries the entries. An empty string, as in
// a save that never stored anything, must read as an empty list.
TEST(AbilityRules, TheSavedListReadsOrTeachesNothing) {
    LobbyWorld lobby;
    EXPECT_TRUE(ability_rules::Learned("").empty());
    const std::vector<SkillJson> learned =
        ability_rules::Learned(R"({"array": [{"IsCombineSkill": false, "SkillId": "100005"},
                                             {"IsCombineSkill": true, "SkillId": "100015"}]})");
    // This is fatal on purpose, since the next two lines index element 1 and would read past the
    // end of a shorter list.
    ASSERT_EQ(learned.size(), 2u);
    EXPECT_EQ(learned[1].SkillId, "100015");
    EXPECT_TRUE(learned[1].IsCombineSkill);
}

// Three chapters of two levels.
constexpr const char* kLevels = R"([
    {"Id": 1, "Chapter": 1, "Level": 1, "ResName": "Meadow_1"},
    {"Id": 2, "Chapter": 1, "Level": 2, "ResName": "Meadow_2"},
    {"Id": 3, "Chapter": 2, "Level": 1, "ResName": "Forge_1"},
    {"Id": 4, "Chapter": 2, "Level": 2, "ResName": "Forge_2"},
    {"Id": 5, "Chapter": 3, "Level": 1, "ResName": "Frost_1"},
    {"Id": 6, "Chapter": 3, "Level": 2, "ResName": "Frost_2"}
])";

/// The codex on its shipped layout over three chapters, every other passive and combination of
/// the shipped rows opening in chapter 1: two passives unlock in chapter 2 (with a
/// combination there too, which the row leaves out), one combination in chapter 3.
class Codex : public ::testing::Test {
protected:
    // The order matters: the tables are loaded first, then their unlock chapters are overwritten,
    // and the window is bound last, so that it works on the edited rows.
    void SetUp() override {
        RefLevelList::Instance().Load(kLevels);
        RefPassiveList::Instance().Init();
        RefCombinePassiveList::Instance().Init();
        // The loop variable is a reference because the edit has to land in the singleton table
        // itself; a copy would leave the codex with the shipped chapters.
        for (PassiveData& row : RefPassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "100004" || row.Id == "100005" ? 2 : 1;
        }
        // Row "1" becomes the only combination of chapter 3 and shows up later as cell 100015. Row
        // "3" shares chapter 2 with the two passives, so the codex has to choose which kind that
        // chapter displays.
        for (CombinePassiveData& row : RefCombinePassiveList::Instance().Rows()) {
            row.UnlockChapter = row.Id == "1" ? 3 : row.Id == "3" ? 2 : 1;
        }
        view = Bind();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // `view` without checking it again.
        ASSERT_NE(view, nullptr);
    }

    // Builds a view without a parent and hands it to the window singleton. The caller stores the
    // result in `view`; the rebinding test calls this a second time to replace a destroyed view.
    static WndAbilityMono* Bind() {
        auto* built = BuildView<WndAbilityMono>("UI/Layouts/Lobby/WndAbility", nullptr);
        if (built) WndAbility::Instance().OnInit(built);
        return built;
    }

    /// What the list shows: the header, then per row its chapter, title and cells (id, locked).
    struct Row {
        std::string chapter, title;
        std::vector<std::pair<std::string, bool>> cells;
        // Lets EXPECT_EQ compare whole lists of rows, so one mismatch in chapter, title, cell
        // order or lock state fails the comparison.
        bool operator==(const Row&) const = default;
    };
    // ASSERT macros can't be used in a function that returns a value, so an empty grid is reported
    // with EXPECT and then left early, before front() is called on an empty list.
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        const auto& children = view->GridTrans->Transform().Children();
        EXPECT_FALSE(children.empty());
        if (children.empty()) return out;
        EXPECT_EQ(&children.front()->GameObject(), view->Title1.Root.TryGet()) << "the header stands first";
        for (size_t i = 1; i < children.size(); ++i) {
            const auto* item = children[i]->GameObject().GetComponent<WndAbilityItem>();
            // Children without the row component are passed over, so indexes into the result need
            // not match child indexes in the grid.
            if (!item) continue;
            Row row{item->UnlockTxt->Text(), item->Title_Language->Text(), {}};
            for (engine::Transform* cell : item->GridTrans->Transform().Children()) {
                const auto* sub = cell->GameObject().GetComponent<WndAbilitySubItem>();
                // A cell that lacks its component is recorded as "?" and unlocked. It then fails
                // the comparison with the expected ids instead of crashing on a null pointer.
                row.cells.emplace_back(sub ? sub->PassiveId() : "?", sub && sub->_isLock);
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    LobbyWorld lobby;
    WndAbilityMono* view = nullptr;
};

// Level id 3 is the first level of chapter 2 in kLevels. Chapter 2's passives are therefore open
// and chapter 3's combination is locked, while chapter 1 gets no row at all.
TEST_F(Codex, RowsShowEachChaptersPassivesOrCombinationsLockedUntilReached) {
    GameDataManager::CurrentLevel.Set(3);
    GameDataManager::NewSkillFlag.Set(1);
    WndAbility::Instance().OnOpen();
    EXPECT_EQ(GameDataManager::NewSkillFlag.Get(), 0) << "opening clears the new-passive marker";
    EXPECT_EQ(view->txtTitle->Text(), "Passives");
    EXPECT_EQ(view->Title1.Title->Text(), "Passives");
    EXPECT_EQ(view->Title2.Title->Text(), "Combinations");
    using Cells = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Rows(), (std::vector<Row>{{"2", "Passives", Cells{{"100004", false}, {"100005", false}}},
                                        {"3", "Combinations", Cells{{"100015", true}}}}));

    // A combination's cell opens the combination detail with its ingredients.
    const auto* combined = view->GridTrans->Transform().Child(2).GameObject().GetComponent<WndAbilityItem>();
    ASSERT_TRUE(combined);
    const auto* cell =
        combined->GridTrans->Transform().Child(0).GameObject().GetComponent<WndAbilitySubItem>();
    ASSERT_TRUE(cell);
    // The two ingredient ids come back in one string, joined by a bar.
    EXPECT_EQ(cell->LearnSkill(), "100014|100026");

    // Nothing learned yet: none of the three cells.
    EXPECT_EQ(view->Title1.Percent->Text(), "Collected 0%  (0/3)");

    // The count speaks of the cells listed: a first chapter's passive and the results of the
    // combinations that no row shows count nowhere; a listed combination result counts once.
    GameDataManager::HasLearnSkill.Set(R"({"array": [{"IsCombineSkill": false, "SkillId": "100014"},
                                    {"IsCombineSkill": true, "SkillId": "100065"},
                                    {"IsCombineSkill": true, "SkillId": "100016"},
                                    {"IsCombineSkill": false, "SkillId": "100005"},
                                    {"IsCombineSkill": true, "SkillId": "100015"}]})");
    // The window is closed and opened again so that the new save is counted. Of the five learned
    // entries only 100005 and 100015 are among the listed cells 100004, 100005 and 100015, which
    // makes 2 of 3.
    WndAbility::Instance().OnClose();
    WndAbility::Instance().OnOpen();
    EXPECT_EQ(view->Title1.Percent->Text(), "Collected 66.66667%  (2/3)");
}

// No row of kLevels has id 99; the ids end at 6. The lookup has to fall back to chapter 3, which
// opens the combination that is locked at level 3.
TEST_F(Codex, ALevelBeyondTheTableReadsAsTheLastChapter) {
    GameDataManager::CurrentLevel.Set(99);
    WndAbility::Instance().OnOpen();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[1].cells.at(0).second) << "the last chapter is reached";
}

// Closing moves the rows from the grid into _itemList, and opening moves them back. The two counts
// mirror each other: two rows pooled while closed, none while open.
TEST_F(Codex, ClosingPoolsTheRowsAndTheNextOpeningTakesThemBack) {
    GameDataManager::CurrentLevel.Set(1);
    WndAbility& window = WndAbility::Instance();
    window.OnOpen();
    ASSERT_EQ(Rows().size(), 2u);
    // The address is kept to identify the object after reopening. Finding it at child 1 again
    // shows both that no new row was built and that the pool gives rows back in their former
    // order.
    const engine::GameObject* firstRow = &view->GridTrans->Transform().Child(1).GameObject();
    EXPECT_TRUE(Rows()[0].cells.at(0).second) << "chapter 2 is locked in chapter 1";

    Tap(view->CloseBtn.TryGet());
    EXPECT_FALSE(window.isOpen);
    // Zero includes the header: it leaves the grid along with the rows and is switched off,
    // although the view still refers to it.
    EXPECT_EQ(view->GridTrans->Transform().ChildCount(), 0);
    EXPECT_EQ(window._itemList.size(), 2u);
    EXPECT_FALSE(view->Title1.Root->ActiveSelf());

    GameDataManager::HasLearnSkill.Set(R"({"array": [{"IsCombineSkill": false, "SkillId": "100005"}]})");
    window.OnOpen();
    EXPECT_TRUE(window._itemList.empty());
    EXPECT_EQ(&view->GridTrans->Transform().Child(1).GameObject(), firstRow) << "the pooled row is reused";
    EXPECT_EQ(Rows().size(), 2u);
    // Chapter 2 has two passives, so cells left over from before, or cells swapped with the
    // one-cell row of chapter 3, would give another number.
    EXPECT_EQ(Rows()[0].cells.size(), 2u) << "the row took its own cells back";
    EXPECT_NE(view->Title1.Percent->Text().find("(1/"), std::string::npos) << view->Title1.Percent->Text();
}

// The pool lives in the singleton, but its rows belong to the view they were made for. OnInit must
// empty it, or the next opening would put rows of a destroyed view into the new grid.
TEST_F(Codex, EveryBindingStartsWithEmptyPools) {
    WndAbility& window = WndAbility::Instance();
    window.OnOpen();
    window.OnClose();
    ASSERT_EQ(window._itemList.size(), 2u);

    // The lobby scene goes and a new one binds the window to a new view.
    engine::Destroy(view->GameObject());
    lobby.game.World().Step();
    view = Bind();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(window._itemList.empty());
    window.OnOpen();
    ASSERT_EQ(Rows().size(), 2u);
    // Child 0 is the header, so the two chapter rows are children 1 and 2.
    for (size_t i = 1; i < 3; ++i) {
        engine::Transform* row = &view->GridTrans->Transform().Child(static_cast<int>(i));
        EXPECT_EQ(row->Parent(), &view->GridTrans->Transform());
    }
}

// An object without a RectTransform yields a default rectangle instead of a null dereference.
engine::Rect WorldRect(const engine::GameObject& object) {
    const engine::RectTransform* rect = engine::RectOf(object);
    return rect ? rect->WorldRect() : engine::Rect{};
}

void Steps(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.Step();
}

// Allows one unit of slack on each side for rounding. Against an outer range of 0 to 100, an inner
// range of -0.5 to 100.5 passes and one that starts at -2 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1.0f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The shipped codex on a screen: every chapter's cells lie whole inside their row, and a drag or
// the wheel scrolls the list from anywhere in it, down to its very end.
TEST(CodexOnScreen, EveryCellSitsInItsRowAndTheListScrollsToItsLastRow) {
    LobbyWorld lobby;
    RefPassiveList::Instance().Init();
    RefCombinePassiveList::Instance().Init();
    GameDataManager::CurrentLevel.Set(1);
    engine::World& world = lobby.game.World();
    world.Get<engine::EventSystem>();
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* view = BuildView<WndAbilityMono>("UI/Layouts/Lobby/WndAbility", &canvas->Transform());
    ASSERT_NE(view, nullptr);
    WndAbility::Instance().OnInit(view);
    WndAbility::Instance().OnOpen();
    // Some frames run before anything is measured, so the rectangles are read after layout has
    // placed the new rows.
    Steps(world, 6);

    engine::Transform& content = view->GridTrans->Transform();
    ASSERT_GT(content.ChildCount(), 2);
    size_t widest = 0;
    for (engine::Transform* child : content.Children()) {
        const auto* row = child->GameObject().GetComponent<WndAbilityItem>();
        if (!row) continue;
        const engine::Rect frame = WorldRect(row->GameObject());
        const auto& cells = row->GridTrans->Transform().Children();
        widest = std::max(widest, cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const engine::Rect cell = WorldRect(cells[i]->GameObject());
            EXPECT_TRUE(Inside(cell, frame)) << "chapter " << row->UnlockTxt->Text() << ", cell " << i;
        }
    }
    // This also guards the loop above, which would pass without checking anything if no row had
    // cells.
    EXPECT_GE(widest, 6u) << "the shipped tables give a chapter six passives";

    engine::GameObject& list = content.Parent()->GameObject();
    auto* scroll = list.GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const engine::Rect shown = WorldRect(list);
    // In the gap between the first two chapter rows, which the list itself must take.
    const engine::Rect first = WorldRect(content.Child(1).GameObject());
    // A rectangle's y is its lower edge and y grows upward, so ten units below the first row's y
    // lies in the space before the second row.
    const engine::Vec2 gap{shown.x + shown.width / 2, first.y - 10};
    engine::Input& input = world.Get<engine::Input>();
    input.PushPointerDown(1, gap);
    world.Step();
    // Twenty moves of 15 units add up to the 300 at which the pointer is released. A frame runs
    // after each move, so the list sees a gradual drag and not one jump.
    for (int i = 1; i <= 20; ++i) {
        input.PushPointerMove(1, gap + engine::Vec2{0, 15.0f * static_cast<float>(i)});
        world.Step();
    }
    input.PushPointerUp(1, gap + engine::Vec2{0, 300});
    Steps(world, 30);
    // A normalized y of 1 is the top of the list, so a value below 0.99 means that the content has
    // moved.
    EXPECT_LT(scroll->NormalizedPosition().y, 0.99f) << "the drag did not scroll the list";
    // The wheel, over whatever passes under the pointer, brings the list to its end, where the
    // last row shows whole.
    input.PushPointerMove(1, gap);
    // The number of notches is generous so that the end is reached whatever the number of rows.
    // The surplus must not carry the list past its end, or the last row would fail the check
    // below.
    for (int notch = 0; notch < 120; ++notch) {
        input.PushWheel({0, -1});
        world.Step();
    }
    Steps(world, 60);
    const engine::Rect last = WorldRect(content.Child(content.ChildCount() - 1).GameObject());
    EXPECT_TRUE(Inside(last, shown)) << "the last row: y " << last.y << " h " << last.height << "; view y "
                                     << shown.y << " h " << shown.height;
}

}  // namespace
}  // namespace game

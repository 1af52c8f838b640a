/*
 * Checks the geometry of the reward list on the two end screens. One template builds a panel from
 * its layout under a canvas, fills its grid with ten equal rewards, forces a layout and then
 * compares world rectangles. The panels are different types, so the template receives pointers to
 * the members that hold the cell template and the grid. The small helpers return an empty
 * rectangle when something is missing, which is why sizes are asserted to be positive before they
 * are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "fight/support/arena.h"
#include "ui/fight/result/endless_result_panel.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/view_builder.h"

namespace game {
namespace {

engine::Rect FrameOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->WorldRect() : engine::Rect{};
}

// The path is relative to the given root. A wrong path yields a rectangle of zero size and no
// crash.
engine::Rect RectOf(const engine::Transform& root, std::string_view path) {
    const engine::Transform* found = root.Find(path);
    return found ? FrameOf(found->GameObject()) : engine::Rect{};
}

// Touching edges count as inside, and there is no tolerance for rounding.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// A long reward list, as both end screens lay it out: two rows show whole in the masked well and
// the rest scrolls, no name under a cell reaches the row below, and nothing of the list lies over
// the buttons.
template <class Panel>
void ExpectTenRewardsScrollInsideTheWell(const char* layout,
                                         engine::Ref<engine::GameObject> Panel::*cellTemplate,
                                         engine::Ref<engine::Transform> Panel::*cellGrid) {
    SCOPED_TRACE(layout);
    test::Arena arena;
    arena.SpawnHero({0, 0, 0});
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    Panel* panel = BuildView<Panel>(layout, &canvas->Transform());
    ASSERT_NE(panel, nullptr);
    ResultRewardGrid grid;
    // The grid has to know its parent and cell template before the first Add.
    grid.Bind(panel->*cellGrid, panel->*cellTemplate);
    // At four to a row, ten rewards make rows of 4, 4 and 2, so a third row exists that does not
    // fit the well.
    for (int i = 0; i < 10; ++i) grid.Add(ResultRewardGrid::MakeReward(RewardType::Gold, "100"), true);
    // Past their pop-in.
    for (const auto& cell : grid.Cells()) cell->Transform().SetLocalScale(engine::Vec3::One());
    engine::UiSystem::Current().RebuildNow();

    const engine::Transform& root = panel->Transform();
    const std::string well = "goAllRoot/Content/RewardPanel/Well/Viewport";
    const engine::Transform* viewport = root.Find(well);
    ASSERT_NE(viewport, nullptr);
    // The mask is what cuts off the third row, so its presence is checked separately from the
    // sizes.
    EXPECT_NE(viewport->GameObject().GetComponent<engine::RectMask>(), nullptr);
    const auto* scroll = viewport->GameObject().GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(scroll && scroll->Content);
    const engine::Rect view = RectOf(root, well);
    EXPECT_GT(scroll->Content->WorldRect().height, view.height) << "the third row is scrolled to";
    EXPECT_FALSE(view.Overlaps(RectOf(root, "goAllRoot/Content/goButton"))) << "the list covers the buttons";

    const auto& cells = grid.Cells();
    ASSERT_EQ(cells.size(), 10u);
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Transform& cell = cells[i]->Transform();
        const engine::Rect frame = FrameOf(cell.GameObject());
        ASSERT_GT(frame.width, 0.0f);
        // Indices 0 to 7 are the two rows that must show whole. Cells 8 and 9 may lie below the
        // view.
        if (i < 8) {
            EXPECT_TRUE(Inside(frame, view)) << "cell " << i << " of the first two rows";
        }
        const engine::Rect name = RectOf(cell, "txtName");
        ASSERT_GT(name.height, 0.0f);
        for (size_t j = 0; j < cells.size(); ++j) {
            // A name belongs to its own cell and may overlap it, so only the other nine are
            // compared.
            if (j == i) continue;
            EXPECT_FALSE(name.Overlaps(FrameOf(cells[j]->GameObject()))) << "name " << i << " on cell " << j;
        }
    }
}

TEST(ResultLayouts, TenRewardsScrollInsideTheWellAboveTheButtons) {
    ExpectTenRewardsScrollInsideTheWell<ResultPanel>("UI/Layouts/Fight/ResultPanel", &ResultPanel::ItemPrefab,
                                                     &ResultPanel::Grid);
    ExpectTenRewardsScrollInsideTheWell<EndlessResultPanel>(
        "UI/Layouts/Fight/EndlessResultPanel", &EndlessResultPanel::ItemPrefab, &EndlessResultPanel::Grid);
}

}  // namespace
}  // namespace game

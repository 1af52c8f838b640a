/*
 * Exercises the life of a window: binding to a view, opening, the lighter mid steps, closing and
 * destroying. The test windows count how often listeners are added and removed, and the tests
 * compare these counts with the open flag, the visibility and the manager's stack, which change
 * independently of each other. A window has to be bound before it can open. The last tests cover
 * the wrapper for sub-panels, which uses no stack.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "test_windows.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/mgr_new_ui.h"

namespace game {
namespace {

using namespace test_windows;

TEST(BaseWndSingleton, OpeningTwiceActivatesRegistersAndStacksOnce) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    // Starts hidden, so the later IsShow can only be true because OnOpen activated the object.
    a.wnd->SetActive(false);
    a.OnOpen();
    a.OnOpen();
    EXPECT_TRUE(a.isOpen);
    EXPECT_TRUE(a.IsShow());
    EXPECT_EQ(a.added, 1);
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
    a.OnClose();
    EXPECT_FALSE(a.isOpen);
    EXPECT_FALSE(a.IsShow());
    EXPECT_EQ(a.removed, 1);
    EXPECT_FALSE(a.hasListener);
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

TEST(BaseWndSingleton, TheSameWindowObjectServesEveryRead) {
    test::GameWorld game;
    EXPECT_EQ(&WndA::Instance(), &WndA::Instance());
    EXPECT_NE(static_cast<void*>(&WndA::Instance()), static_cast<void*>(&WndB::Instance()));
}

TEST(BaseWndSingleton, OpeningAnUnboundWindowWarnsAndDoesNothing) {
    test::GameWorld game;
    WndA& a = WndA::Instance();
    a.OnOpen();
    EXPECT_FALSE(a.isOpen);
    EXPECT_EQ(a.added, 0);
    a.OnClose();
    // The mid steps and closing must also tolerate a window that has no object, without touching
    // the stack.
    a.OnMidClose();
    a.OnMidOpen();
    EXPECT_FALSE(a.isOpen);
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

TEST(BaseWndSingleton, BindingAnObjectWithoutAViewLeavesTheWindowOutOfTheStack) {
    test::GameWorld game;
    auto bare = engine::GameObject::Create("Bare");
    WndA& a = WndA::Instance();
    // The cast selects the base overload that takes an object, where the other overload takes the
    // view.
    static_cast<BaseWnd&>(a).OnInit(bare.Get());
    EXPECT_FALSE(a.mono);
    a.OnOpen();
    // Opening still sets the flag and adds the listeners, because the object is enough for both.
    // Only the stack entry needs the view.
    EXPECT_TRUE(a.isOpen);
    EXPECT_EQ(a.added, 1);
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

TEST(BaseWndSingleton, BindingWithTheViewTakesItsObject) {
    test::GameWorld game;
    TestMono& view = MakeView("A");
    WndA& a = WndA::Instance();
    // Simulates a flag left over from an earlier opening. Binding must clear it, or the window
    // would count as already open.
    a.isOpen = true;
    a.OnInit(&view);
    EXPECT_EQ(a.mono.TryGet(), &view);
    EXPECT_EQ(a.wnd.TryGet(), &view.GameObject());
    EXPECT_FALSE(a.isOpen);
}

TEST(BaseWndSingleton, MidStepsMoveTheStackButNotTheListeners) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    a.OnMidOpen();
    // Unlike OnOpen, the mid step does not look for an earlier entry, so the stack grows to two.
    a.OnMidOpen();
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 2u) << "the same window twice";
    EXPECT_EQ(a.added, 0);
    a.OnMidClose();
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
    EXPECT_TRUE(a.IsShow()) << "the pop re-shows the top, which is the window itself";
    a.OnClose();
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
    // No listeners were added on this path, so closing has none to remove.
    EXPECT_EQ(a.removed, 0);
}

TEST(BaseWndSingleton, OnDestroyRemovesOnlyTheListeners) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    a.OnOpen();
    a.OnDestroy();
    // The second call finds the listeners already gone and must not count another removal.
    a.OnDestroy();
    EXPECT_EQ(a.removed, 1);
    EXPECT_TRUE(a.isOpen);
    EXPECT_TRUE(a.wnd);
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
    a.OnClose();
    EXPECT_EQ(a.removed, 1) << "no second removal";
    a.OnOpen();
    EXPECT_EQ(a.added, 2) << "registered again on the next opening";
}

TEST(BaseWndSingleton, APageViewNeverEntersTheStack) {
    test::GameWorld game;
    WndA& below = BindNew<WndA>("Below");
    below.OnOpen();
    WndB& page = BindNew<WndB>("Page", /*fullScreen=*/false);
    page.OnOpen();
    EXPECT_TRUE(below.IsShow()) << "opening a page hides nothing";
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
}

TEST(BaseWndSingleton, AScaleOpenWindowPopsInUnlessTheTutorialIsOpen) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    a.mono->isScaleOpen = true;
    a.OnOpen();
    // The pop-in begins at 0.95 in the same call that opens the window, and 40 frames are enough
    // for it to reach 1.
    EXPECT_FLOAT_EQ(a.wnd->Transform().LocalScale().x, 0.95f);
    game.World().Run(40);
    EXPECT_NEAR(a.wnd->Transform().LocalScale().x, 1.0f, 1e-4f);

    a.OnClose();
    WndB& tutorial = BindNew<WndB>("Tutorial", /*fullScreen=*/false);
    // The manager finds the tutorial by this exact name, so WndB can take its place here.
    MgrNewUI::Instance().SetBinding("WndToutorial", WndBinding::Of<WndB>());
    tutorial.OnOpen();
    // Puts the scale at 1 first, so a pop-in that started anyway would show up as 0.95.
    a.wnd->Transform().SetLocalScale({1, 1, 1});
    a.OnOpen();
    EXPECT_FLOAT_EQ(a.wnd->Transform().LocalScale().x, 1.0f) << "at full scale during the tutorial";
}

TEST(BaseWndSingleton, TheViewBaseShowsItselfAsAPage) {
    test::GameWorld game;
    TestMono& view = MakeView("Page");
    view.GameObject().SetActive(false);
    view.OpenAsMdiWnd();
    EXPECT_TRUE(view.GameObject().ActiveSelf());
}

struct PanelMono : engine::Component {};
struct Panel : BaseSubWndItem<PanelMono> {
    using BaseSubWndItem::BaseSubWndItem;
};

TEST(BaseSubWndItem, WrapsAViewAndShowsHidesAndDiscardsIt) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Panel");
    auto& view = object->AddComponent<PanelMono>();
    Panel panel(&view);
    EXPECT_EQ(panel.baseWnd.TryGet(), object.Get());
    panel.Hide();
    EXPECT_FALSE(object->ActiveSelf());
    panel.Show();
    EXPECT_TRUE(object->ActiveSelf());
    panel.Discard();
    // The object goes away only in the course of a step, after which the wrapper's reference reads
    // as empty.
    game.World().Step();
    EXPECT_FALSE(panel.baseWnd);
}

TEST(BaseSubWndItem, AMissingViewIsAnErrorAndLeavesTheWrapperEmpty) {
    test::GameWorld game;
    // Both expectations must be in place before the calls that log, one for the null view and one
    // for the object without the component.
    const test::ExpectError noView("PanelMonoInstance failure");
    const test::ExpectError noMono("Bare mono  connot find");
    Panel panel(nullptr);
    EXPECT_FALSE(panel.baseWnd);
    EXPECT_FALSE(panel.mono);
    auto bare = engine::GameObject::Create("Bare");
    panel.Init(bare.Get());
    // The object is kept even though its view was not found, so the two references can differ.
    EXPECT_EQ(panel.baseWnd.TryGet(), bare.Get());
    EXPECT_FALSE(panel.mono);
}

}  // namespace
}  // namespace game

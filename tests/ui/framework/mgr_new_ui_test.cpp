/*
 * Pins how lobby windows are bound and stacked. Opening a window puts it on top of wndList and
 * hides the one below; closing takes it out and shows the new top. Init connects the views held by
 * a root view to the windows registered with SetBinding, so bindings and views must both be in
 * place before it runs. The tests keep isOpen, the logical state, apart from IsShow, which tells
 * whether the window is visible.
 */
#include "ui/framework/mgr_new_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "test_windows.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {
namespace {

using namespace test_windows;

TEST(WindowStack, OnlyTheTopWindowShowsAndAPopReShowsTheTop) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    WndB& b = BindNew<WndB>("B");
    WndC& c = BindNew<WndC>("C");
    a.OnOpen();
    b.OnOpen();
    c.OnOpen();
    EXPECT_FALSE(a.IsShow());
    EXPECT_FALSE(b.IsShow());
    EXPECT_TRUE(c.IsShow());
    EXPECT_TRUE(a.isOpen && b.isOpen) << "hidden, still open";
    EXPECT_EQ(a.removed + b.removed, 0) << "hidden windows keep their listeners";

    c.OnClose();
    EXPECT_TRUE(b.IsShow());
    // Window A lies below B, so closing it only takes its entry out: B stays visible and becomes
    // the whole stack.
    a.OnClose();
    EXPECT_TRUE(b.IsShow());
    EXPECT_FALSE(a.IsShow());
    ASSERT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
    EXPECT_EQ(MgrNewUI::Instance().wndList[0], &b);
}

TEST(WindowStack, ClosingAWindowThatWasNeverOpenedReShowsTheTop) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    WndB& b = BindNew<WndB>("B");
    a.OnOpen();
    // Hiding the object by hand leaves the stack entry in place, so only a re-show of the top can
    // make the window visible again.
    a.wnd->SetActive(false);  // hidden by nothing
    // B is not in the stack, so nothing is removed, yet the close still shows the top.
    b.OnClose();
    EXPECT_TRUE(a.IsShow());
    EXPECT_EQ(MgrNewUI::Instance().wndList.size(), 1u);
}

TEST(WindowStack, AfterClearingClosingRemovesAndShowsNothing) {
    test::GameWorld game;
    WndA& a = BindNew<WndA>("A");
    WndB& b = BindNew<WndB>("B");
    a.OnOpen();
    b.OnOpen();
    MgrNewUI::Instance().ClearBaseWnd();
    EXPECT_TRUE(a.isOpen) << "clearing touches no window";
    // The list is already empty, so there is no top to show and A stays hidden although its isOpen
    // is still true.
    b.OnClose();
    EXPECT_FALSE(a.IsShow());
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

/// A lobby root view under a canvas, with one view per window given, in table fields.
struct Lobby {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    WndNewMono* root = nullptr;

    // Builds the canvas before the root view, which is created as its child and so starts out
    // under a canvas.
    Lobby() {
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto object = engine::GameObject::Create("Ui_Offline", &canvas->Transform());
        root = &object->AddComponent<WndNewMono>();
    }
    // The field name must be one that the root view knows, or SetView returns false and the
    // expectation fails. Passing false for fullScreen makes the view a pager page.
    TestMono& Add(std::string_view viewField, bool fullScreen = true) {
        TestMono& view = MakeView(std::string(viewField), &root->Transform(), fullScreen);
        EXPECT_TRUE(root->SetView(viewField, &view));
        return view;
    }
};

// Windows of the test stand in for lobby windows of both bind forms and both destroy rules.
using Main = WndTest<10>;
using Bag = WndTest<11>;         // object form, listeners go on leaving
using Ability = WndTest<12>;     // view form, listeners go on leaving
using Challenge = WndTest<13>;   // view form, listeners stay
using DailyBonus = WndTest<14>;  // view form, listeners stay

// Fills five of the table's rows and leaves the others without a binding. It has to run before
// Init, which reads the bindings.
void FillBindings() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndNewMain", WndBinding::Of<Main>());
    ui.SetBinding("WndBag", WndBinding::Of<Bag>());
    ui.SetBinding("WndAbility", WndBinding::Of<Ability>());
    ui.SetBinding("WndChallenge", WndBinding::Of<Challenge>());
    ui.SetBinding("WndDailyBonus", WndBinding::Of<DailyBonus>());
}

TEST(MgrNewUI, InitBindsTheFilledRowsAndPutsTheMainPageAtTheBottom) {
    test::GameWorld game;
    FillBindings();
    Lobby lobby;
    TestMono& mainView = lobby.Add("wndNewMainMono");
    TestMono& bagView = lobby.Add("wndBagMono");
    TestMono& abilityView = lobby.Add("wndAbilityMono");
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.Init(lobby.root);

    EXPECT_TRUE(ui.InitDown);
    EXPECT_EQ(ui.RootView(), lobby.root);
    EXPECT_EQ(WndNewMono::Find(), lobby.root) << "found where the lobby scene holds it";
    EXPECT_EQ(Main::Instance().mono.TryGet(), &mainView);
    EXPECT_EQ(Bag::Instance().wnd.TryGet(), &bagView.GameObject());
    EXPECT_EQ(Bag::Instance().mono.TryGet(), &bagView);
    EXPECT_EQ(Ability::Instance().mono.TryGet(), &abilityView);
    // This window has a binding but no view was added for it, and Init must get past it without
    // failing.
    EXPECT_FALSE(Challenge::Instance().wnd) << "an empty view field binds without a view";
    ASSERT_EQ(ui.wndList.size(), 1u);
    EXPECT_EQ(ui.wndList[0], &Main::Instance());
    EXPECT_FALSE(Main::Instance().isOpen) << "the bottom is not opened";

    // The main page was never opened, but as the bottom of the stack it is hidden and shown again
    // like any window below the top.
    Bag::Instance().OnOpen();
    EXPECT_FALSE(mainView.GameObject().ActiveSelf());
    Bag::Instance().OnClose();
    EXPECT_TRUE(mainView.GameObject().ActiveSelf());
}

TEST(MgrNewUI, AMainPageShownAsAPagerPageIsNoStackBottom) {
    test::GameWorld game;
    FillBindings();
    Lobby lobby;
    lobby.Add("wndNewMainMono", /*fullScreen=*/false);
    MgrNewUI::Instance().Init(lobby.root);
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

// The bindings are filled in, so the null root is the only reason why nothing gets bound.
TEST(MgrNewUI, ANullRootViewBindsNothing) {
    test::GameWorld game;
    FillBindings();
    MgrNewUI::Instance().Init(nullptr);
    EXPECT_FALSE(MgrNewUI::Instance().InitDown);
    EXPECT_FALSE(Main::Instance().wnd);
}

TEST(MgrNewUI, InitAgainRebindsAndDropsTheOldStackWithoutClosing) {
    test::GameWorld game;
    FillBindings();
    Lobby lobby;
    lobby.Add("wndNewMainMono");
    lobby.Add("wndBagMono");
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.Init(lobby.root);
    Bag::Instance().OnOpen();
    // Sets the flag explicitly, so that finding it false after the second Init can only come from
    // binding again.
    Bag::Instance().isOpen = true;

    Lobby again;
    TestMono& bagView = again.Add("wndBagMono");
    ui.Init(again.root);
    EXPECT_EQ(Bag::Instance().mono.TryGet(), &bagView);
    EXPECT_FALSE(Bag::Instance().isOpen) << "binding resets the open flag";
    EXPECT_EQ(Bag::Instance().hasListener, true) << "no window was closed";
    // The second lobby has no main page, so nothing takes the bottom and the old entries are gone.
    EXPECT_TRUE(ui.wndList.empty());
}

// Bag and Ability drop their listeners on leaving, Challenge and DailyBonus keep theirs. These two
// stand for the four table rows with destroyOnLeave off.
TEST(MgrNewUI, DestroyKeepsTheListenersOfTheFourUnmarkedWindows) {
    test::GameWorld game;
    FillBindings();
    Lobby lobby;
    for (std::string_view field :
         {"wndNewMainMono", "wndBagMono", "wndAbilityMono", "WndChallengeMono", "wndDailyBonusMono"}) {
        lobby.Add(field);
    }
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.Init(lobby.root);
    Bag::Instance().OnOpen();
    Ability::Instance().OnOpen();
    Challenge::Instance().OnOpen();
    DailyBonus::Instance().OnOpen();
    ui.Destroy();

    EXPECT_FALSE(ui.InitDown);
    EXPECT_EQ(Bag::Instance().removed, 1);
    EXPECT_EQ(Ability::Instance().removed, 1);
    EXPECT_EQ(Challenge::Instance().removed, 0);
    EXPECT_EQ(DailyBonus::Instance().removed, 0);
    EXPECT_TRUE(Challenge::Instance().hasListener);
    EXPECT_TRUE(Bag::Instance().isOpen) << "leaving the lobby closes nothing";
}

TEST(MgrNewUI, TheTableHoldsTheLobbyWindowsInTheirBindingOrder) {
    ASSERT_EQ(kLobbyWnds.size(), 39u);
    EXPECT_EQ(kLobbyWnds.front().window, "WndNewMain");
    EXPECT_EQ(kLobbyWnds[8].window, "WndNewHint");
    EXPECT_EQ(kLobbyWnds[8].form, WndBindForm::View);
    EXPECT_EQ(kLobbyWnds.back().window, "WndChallenge");
    int kept = 0;
    // Counts the rows whose listeners stay when the lobby is left; a new row that clears the flag
    // changes this number.
    for (const LobbyWndRow& row : kLobbyWnds) kept += row.destroyOnLeave ? 0 : 1;
    EXPECT_EQ(kept, 4);
}

TEST(MgrNewUI, ABindingForAWindowOutsideTheTableIsAnError) {
    test::GameWorld game;
    // The guard must exist before the call that logs the error. The rejected name is then looked
    // up to show that no binding was stored.
    const test::ExpectError expected("WndNowhere is not a lobby window");
    MgrNewUI::Instance().SetBinding("WndNowhere", WndBinding::Of<Main>());
    EXPECT_EQ(MgrNewUI::Instance().Binding("WndNowhere"), nullptr);
}

TEST(MgrNewUI, AViewOfAnotherClassBindsAsNone) {
    test::GameWorld game;
    // Derives from BaseMono, so the root view can hold it, but it is not the TestMono that the
    // window expects.
    struct OtherMono : BaseMono {};
    FillBindings();
    Lobby lobby;
    auto object = engine::GameObject::Create("wndAbilityMono", &lobby.root->Transform());
    lobby.root->SetView("wndAbilityMono", &object->AddComponent<OtherMono>());
    // Placed after SetView because the mismatch is only reported when Init binds the view. The
    // window is then left without one.
    const test::ExpectError expected("the view is not a TestMono");
    MgrNewUI::Instance().Init(lobby.root);
    EXPECT_FALSE(Ability::Instance().mono);
}

TEST(WndNewMono, TapsReachNothingForHalfASecondAfterTheLobbyShows) {
    test::GameWorld game;
    Lobby lobby;
    // Lobby adds no CanvasGroup itself, so the one found here came with the components it does
    // add.
    auto* group = lobby.canvas->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    // At 60 steps a second, half a second is 30 steps: 29 falls just short and 29 + 3 = 32 is just
    // past it, which leaves room for rounding.
    game.World().Run(29);
    EXPECT_FALSE(group->BlocksRaycasts());
    game.World().Run(3);
    EXPECT_TRUE(group->BlocksRaycasts());
}

}  // namespace
}  // namespace game

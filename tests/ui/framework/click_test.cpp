/*
 * Drives the click components with simulated pointer input. Each test builds its own world and
 * screen, places boxes on it, pushes pointer events and steps the world so that they are
 * delivered. The listeners are judged by the calls they record and the button feedback by the
 * scale of its object after a number of frames. Those frame counts matter: a few catch an
 * animation under way, while 20 or 40 let it finish.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "support/game_world.h"
#include "ui/framework/button_feedback.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/event_trigger_listener.h"
#include "ui_screen.h"

namespace game {
namespace {

using test_windows::UiScreen;
using VoidDelegate = EventTriggerListener::VoidDelegate;

// Reads x alone, which is enough for these animations as they are checked by a single factor.
float ScaleOf(const engine::GameObject& object) { return object.Transform().LocalScale().x; }

TEST(ClickEventListener, ANewBindingReplacesTheOldAndTheParameterisedOneRunsFirst) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& button = screen.Box("btnBuy");
    std::vector<std::string> calls;
    ClickEventListener& listener = ClickEventListener::Get(button);
    // A second Get returns the listener already on the object. If it added another, a click would
    // be reported twice.
    EXPECT_EQ(&ClickEventListener::Get(button), &listener);
    listener.onClick = VoidDelegate::From([&](engine::GameObject*) { calls.emplace_back("first"); });
    listener.onClick =
        VoidDelegate::From([&](engine::GameObject* go) { calls.push_back("plain " + go->Name()); });
    // The parameter travels as std::any, and any_cast<int> succeeds only because the value given
    // below is exactly an int.
    listener.RegistOnClick(engine::Delegate<void(const std::any&)>::From([&](const std::any& p) {
                               calls.push_back("cell " + std::to_string(std::any_cast<int>(p)));
                           }),
                           3);
    screen.Tap();
    // "first" is missing because the second assignment replaced it. The parameterised call is
    // registered last and still runs before the plain one.
    EXPECT_EQ(calls, (std::vector<std::string>{"cell 3", "plain btnBuy"}));
}

TEST(ClickEventListener, AClickBubblesUpFromALabelOnTheButtonAndNotFromBeside) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& button = screen.Box("btnOK");
    // The label lies in the middle of the button and is its child, so the tap hits the label and
    // has to travel up to the parent's listener.
    screen.Box("txtOK", {}, {100, 50}, &button.Transform());
    int clicks = 0;
    ClickEventListener::Get(button).onClick = VoidDelegate::From([&](engine::GameObject*) { ++clicks; });
    screen.Tap();
    screen.Tap(UiScreen::Centre({400, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST(EventTriggerListener, EachPointerEventCallsItsDelegateWithTheObject) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& target = screen.Box("Target");
    std::vector<std::string> events;
    EventTriggerListener& listener = EventTriggerListener::Get(target);
    auto note = [&](const char* what) {
        // The text is captured by value because the inner delegate outlives the call to note. The
        // list is captured by reference and outlives the listener's use of it.
        return VoidDelegate::From([&events, what](engine::GameObject* go) {
            events.push_back(std::string(what) + " " + go->Name());
        });
    };
    listener.onDown = note("down");
    listener.onUp = note("up");
    listener.onClick = note("click");
    listener.onEnter = note("enter");
    listener.onExit = note("exit");
    // Moves the pointer over the target before the tap, so that enter arrives on its own, ahead of
    // down.
    screen.Input().PushPointerMove(1, UiScreen::Centre());
    screen.world.Step();
    screen.Tap();
    screen.Input().PushPointerMove(1, UiScreen::Centre({500, 0}));
    screen.world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Target", "down Target", "up Target", "click Target",
                                                "exit Target"}));
}

TEST(BtnScaleMono, PressShrinksAndReleaseOffTheButtonReturnsToOne) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& button = screen.Box("btn");
    // Adds the listener first, so the check below shows that the scaling component removes one
    // that is already there.
    EventTriggerListener::Get(button);
    auto& scale = button.AddComponent<BtnScaleMono>();
    game.World().Step();
    EXPECT_EQ(button.GetComponent<EventTriggerListener>(), nullptr)
        << "a scaling button has no seven-event listener";

    screen.Input().PushPointerDown(1, UiScreen::Centre());
    // Four frames bring the button to its pressed size of 0.9.
    game.World().Run(4);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.9f);
    EXPECT_TRUE(scale.IsPointerDown());
    // Dragged off: the exit starts the return, the release starts it again.
    screen.Input().PushPointerMove(1, UiScreen::Centre({500, 0}));
    game.World().Run(2);
    // Leaving the button already clears the pressed state, although the finger is not yet lifted.
    EXPECT_FALSE(scale.IsPointerDown());
    screen.Input().PushPointerUp(1, UiScreen::Centre({500, 0}));
    game.World().Run(40);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);
}

TEST(BtnScaleMono, PressFeedbackPlaysWhilePausedAndNamedAnimationsStandStill) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& button = screen.Box("btn");
    auto& scale = button.AddComponent<BtnScaleMono>();
    // With the time scale at 0, only animations that ignore it can move. The press feedback must,
    // since buttons are also used in paused windows.
    game.World().SetTimeScale(0);
    screen.Input().PushPointerDown(1, UiScreen::Centre());
    game.World().Run(4);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.9f);
    screen.Input().PushPointerUp(1, UiScreen::Centre());
    game.World().Run(40);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);

    scale.PlayScaleAnim();
    game.World().Run(20);
    // Twenty frames pass without a change, so the named animation is waiting. It runs to its end
    // once the time scale is back at 1.
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);
    game.World().SetTimeScale(1);
    game.World().Run(20);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.2f) << "PlayScaleAnim ends at 1.2";
    scale.PlayScaleAnimSmall();
    game.World().Run(10);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

TEST(BtnScaleMono, TheNamedAnimationsEndWhereTheirLastStepGoes) {
    const struct {
        const char* name;
        void (BtnScaleMono::*play)();
        float end;
    } cases[] = {
        {"PlayScaleAnim", &BtnScaleMono::PlayScaleAnim, 1.2f},
        {"PlayScaleItemAnim", &BtnScaleMono::PlayScaleItemAnim, 1.0f},
        {"PlayScaleAnim_Battle", &BtnScaleMono::PlayScaleAnim_Battle, 1.0f},
        {"PlayerDeleteScaleAnimStart", &BtnScaleMono::PlayerDeleteScaleAnimStart, 1.2f},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the end scale of one animation from becoming the start
        // of the next.
        test::GameWorld game;
        UiScreen screen(game.World());
        engine::GameObject& button = screen.Box("btn");
        auto& scale = button.AddComponent<BtnScaleMono>();
        (scale.*c.play)();
        // Two frames are enough to be well into the first step down, before the scale turns
        // upwards again.
        game.World().Run(2);
        EXPECT_LT(ScaleOf(button), 0.9f) << c.name << ": first step goes down to 0.8";
        game.World().Run(20);
        EXPECT_FLOAT_EQ(ScaleOf(button), c.end) << c.name;
    }
}

TEST(BtnScaleMono, AnimStopLeavesTheScaleWhereItIs) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& button = screen.Box("btn");
    auto& scale = button.AddComponent<BtnScaleMono>();
    scale.PlayScaleItemAnim();
    // Stops partway. Twenty further frames would finish the animation if it were still running, so
    // an unchanged scale shows that it has ended.
    game.World().Run(4);
    scale.AnimStop();
    const float stopped = ScaleOf(button);
    game.World().Run(20);
    EXPECT_FLOAT_EQ(ScaleOf(button), stopped);
}

TEST(UI_Penetrate, AClickReachesEveryButtonBelowOnce) {
    test::GameWorld game;
    UiScreen screen(game.World());
    int lower = 0, upper = 0;
    engine::GameObject& a = screen.Box("Lower", {}, {400, 400});
    engine::GameObject& b = screen.Box("Upper", {}, {300, 300});
    ClickEventListener::Get(a).onClick = VoidDelegate::From([&](engine::GameObject*) { ++lower; });
    ClickEventListener::Get(b).onClick = VoidDelegate::From([&](engine::GameObject*) { ++upper; });
    // The guide is created last and covers the full 1080 by 1920, so it takes the tap and has to
    // pass it on to both buttons beneath.
    screen.Box("Guide", {}, {1080, 1920}).AddComponent<UI_Penetrate>();
    screen.Tap();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
    // The point lies 700 above the centre, beyond both buttons, whose halves reach 200 and 150.
    // The guide is hit but finds nothing below.
    screen.Tap(UiScreen::Centre({0, 700}));
    EXPECT_EQ(lower + upper, 2) << "an empty area forwards nothing";
}

TEST(ToggleItemBase, APressFlipsTheImage) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& toggle = screen.Box("Toggle");
    engine::GameObject& image = screen.Box("Check", {}, {50, 50}, &toggle.Transform());
    toggle.AddComponent<ToggleItemBase>().toggleImgObj = engine::Ref<engine::GameObject>(&image);
    // The image lies on the toggle, so the first tap may hit it and reach the toggle as its
    // parent. The second tap comes when the image is hidden and hits the toggle itself.
    screen.Tap();
    EXPECT_FALSE(image.ActiveSelf());
    screen.Tap();
    EXPECT_TRUE(image.ActiveSelf());
}

TEST(AnimComponent, SetActiveSwitchesOnlyThePartsThatArePresent) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& chest = screen.Box("Chest");
    auto& scale = chest.AddComponent<BtnScaleMono>();
    // The chest has a scaling component but no button, so SetActive must skip the empty reference.
    // It switches the component's enabled flag, and the tests read that flag.
    AnimComponent parts(chest);
    EXPECT_FALSE(parts.btn);
    parts.SetActive(false);
    EXPECT_FALSE(scale.Enabled());
    parts.SetActive(true);
    EXPECT_TRUE(scale.Enabled());
}

}  // namespace
}  // namespace game

/*
 * Drives the widgets with pointer and key events and checks the callbacks they fire and the state
 * they are left in. Input is pushed first and takes effect when the world steps, so the tests
 * push, step and then look; setters such as SetIsOn and SetValue are checked with no step between.
 * Positions are logical pixels on a 1080 x 1920 screen with y upwards, so a box at {0, 0} under
 * the canvas is centred on {540, 960}. World rectangles are read only after Layout has rebuilt
 * them.
 */
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_widgets.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so widgets, selection and pointer state start
// again with a new world.
struct Widgets : ::testing::Test {
    test::UiWorld ui;
    // Press and release go into the same step, so a click must be recognised even when the pointer
    // was never held from one step to the next. The step is included: callers can check the
    // outcome straight away.
    void Tap(Vec2 at) {
        ui.Input().PushPointerDown(1, at);
        ui.Input().PushPointerUp(1, at);
        ui.Step();
    }
};

}  // namespace

TEST_F(Widgets, AButtonSqueezesWhilePressedAndCallsListenersThenItsHandler) {
    auto& rect = ui.Panel("Button", {0, 0}, {300, 150});
    auto& button = rect.GameObject().AddComponent<Button>();
    std::vector<std::string> calls;
    button.onClick.Add(Delegate<void()>::From([&] { calls.emplace_back("listener 1"); }));
    button.onClick.Add(Delegate<void()>::From([&] { calls.emplace_back("listener 2"); }));
    button.SetClickHandler(Delegate<void()>::From([&] { calls.emplace_back("old handler"); }));
    // Setting a handler replaces the one before, while onClick gathers listeners. That is why "old
    // handler" is missing from the calls expected below, and "handler" comes after both listeners
    // although it is set by another route.
    button.SetClickHandler(Delegate<void()>::From([&] { calls.emplace_back("handler"); }));
    ui.Step();

    ui.Input().PushPointerDown(1, test::Centre());
    // The scale eases towards its target, so it is compared only after ten steps, by when it must
    // be within 1e-4 of it.
    ui.Step(10);
    EXPECT_NEAR(rect.Transform().LocalScale().x, Button::kPressScale, 1e-4f);
    ui.Input().PushPointerUp(1, test::Centre());
    ui.Step(10);
    EXPECT_NEAR(rect.Transform().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"listener 1", "listener 2", "handler"}));
}

TEST_F(Widgets, AButtonThatIsNotInteractableTakesTheHitButDoesNothing) {
    auto& window = ui.Box("Window", {0, 0}, {600, 600});
    auto& group = window.GameObject().AddComponent<CanvasGroup>();
    auto& rect = ui.Panel("Button", {0, 0}, {300, 150}, &window.Transform());
    auto& button = rect.GameObject().AddComponent<Button>();
    // Something under the button that must not get the click for it.
    int below = 0;
    auto& under = ui.Panel("Under", {0, 0}, {1080, 1920});
    // Made last, this full-screen panel would lie over the window and take the taps itself. As
    // first sibling it lies beneath, where it would be hit only if the button let the pointer
    // through.
    under.Transform().SetAsFirstSibling();
    auto& underButton = under.GameObject().AddComponent<Button>();
    underButton.onClick.Add(Delegate<void()>::From([&] { ++below; }));
    int clicks = 0;
    button.onClick.Add(Delegate<void()>::From([&] { ++clicks; }));
    const struct {
        const char* name;
        bool own, group;
        int clicks;
    } cases[] = {
        {"interactable", true, true, 1},
        {"own flag off", false, true, 0},
        {"group says no", true, false, 0},
    };
    // The button acts only if its own flag and its group's both allow it. `clicks` starts again
    // for each case, but `below` is never reset: one click leaking through fails that case and
    // those after it.
    for (const auto& c : cases) {
        clicks = 0;
        button.SetInteractable(c.own);
        group.SetInteractable(c.group);
        ui.Step();
        Tap(test::Centre());
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(below, 0) << c.name;
    }
}

TEST_F(Widgets, TogglesFireOnlyOnAChangeAndAGroupKeepsOneOn) {
    auto& groupObject = ui.Box("Tabs", {0, 0}, {600, 100});
    auto& group = groupObject.GameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Tabs 0, 1 and 2 are centred at x -200, 0 and 200 from the middle and are 180 wide, so a
        // tap at the screen's centre lands on tab 1 alone.
        auto& rect = ui.Panel("Tab" + std::to_string(i), {-200.0f + 200.0f * float(i), 0}, {180, 100},
                              &groupObject.Transform());
        Toggle& toggle = rect.GameObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // `i` is captured by value because the loop variable is gone by the time the listener
        // runs; `heard` is shared by all three tabs, which is what makes their order visible.
        toggle.onValueChanged.Add(Delegate<void(bool)>::From(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); }));
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on"})) << "a second set is no change";

    heard.clear();
    toggles[1]->SetIsOn(true);
    // The group switches the old tab off before the new one reports on, so a listener never hears
    // of two tabs being on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);

    heard.clear();
    ui.Step();
    Tap(test::Centre());  // the one that is on: the group forbids all-off
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(heard.empty());

    // A listener that switches another toggle from inside the event.
    heard.clear();
    // The recording listener was added earlier, so "2 on" is noted before this one switches tab 0
    // on. That nested change runs to its end, "2 off" then "0 on", inside the outer call. The
    // check of `on` keeps the nested "2 off" from setting tab 0 again.
    toggles[2]->onValueChanged.Add(Delegate<void(bool)>::From([&](bool on) {
        if (on) toggles[0]->SetIsOn(true);
    }));
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(group.ActiveToggle(), toggles[0]);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 off", "2 on", "2 off", "0 on"}));

    group.AllowSwitchOff = true;
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(Widgets, ASliderClampsFollowsThePointerAndFiresOnChange) {
    auto& track = ui.Panel("Slider", {0, 0}, {1000, 60});
    auto& fill = ui.Box("Fill", {}, {}, &track.Transform());
    Slider& slider = track.GameObject().AddComponent<Slider>();
    slider.FillRect = &fill;
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.Add(Delegate<void(float)>::From([&](float v) { heard.push_back(v); }));
    // 42 clamps to 10 and fires; 12 also clamps to 10, which is no change and stays silent; -3
    // clamps to 0 and fires. Hence two events from three calls.
    slider.SetValue(42);
    slider.SetValue(12);
    slider.SetValue(-3);
    EXPECT_EQ(heard, (std::vector<float>{10, 0}));
    ui.Step();
    // The track is 1000 wide and centred on 540, so it runs from x 40 to 1040. A press 700 along
    // it is 0.7 of the range 0 to 10, giving 7, and the fill takes the same share of the width.
    ui.Input().PushPointerDown(1, {40 + 700, 960});
    ui.Step();
    EXPECT_EQ(slider.Value(), 7);
    ui.Layout();
    EXPECT_NEAR(fill.WorldRect().width, 700, 0.01f);
    ui.Input().PushPointerMove(1, {40 + 300, 960});
    ui.Input().PushPointerUp(1, {40 + 300, 960});
    ui.Step();
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(Widgets, AScrollbarMovesItsHandleAlongTheTrack) {
    auto& track = ui.Panel("Bar", {0, 0}, {40, 1000});
    auto& handle = ui.Box("Handle", {}, {}, &track.Transform());
    Scrollbar& bar = track.GameObject().AddComponent<Scrollbar>();
    bar.HandleRect = &handle;
    bar.SetSize(0.25f);
    bar.SetValue(1);
    ui.Layout();
    // The track covers y 460 to 1460. A size of 0.25 makes the handle 250 long and leaves 750 of
    // travel, so value 1 puts its lower edge at 460 + 750 and value 0 at 460.
    EXPECT_EQ(handle.WorldRect(), (Rect{520, 460 + 750, 40, 250}));
    bar.SetValue(0);
    ui.Layout();
    EXPECT_EQ(handle.WorldRect(), (Rect{520, 460, 40, 250}));
}

TEST_F(Widgets, AnInputFieldTakesKeysWhileFocusedAndShowsItsText) {
    auto& rect = ui.Panel("Name", {0, 0}, {600, 100});
    auto& text = ui.Box("Text", {0, 0}, {600, 100}, &rect.Transform());
    auto& placeholder = ui.Box("Placeholder", {0, 0}, {600, 100}, &rect.Transform());
    InputField& field = rect.GameObject().AddComponent<InputField>();
    field.TextLabel = &text.GameObject().AddComponent<Label>();
    field.Placeholder = &placeholder.GameObject().AddComponent<Label>();
    field.CharacterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Add(
        Delegate<void(const std::string&)>::From([&](const std::string& t) { ended.push_back(t); }));
    ui.Step();
    // Each key goes down and up in a step of its own, so the keys arrive one by one in the order
    // written.
    auto type = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            ui.Input().PushKeyDown(key);
            ui.Input().PushKeyUp(key);
            ui.Step();
        }
    };
    type({"a"});
    EXPECT_EQ(field.Text(), "") << "not focused yet";
    Tap(test::Centre());
    // The limit counts the space: "ab c" is full, so "d" is dropped. Backspace then removes the
    // "c", not a hidden "d", and "e" fills the free place to give "ab e".
    type({"a", "b", "space", "c", "d", "backspace", "e"});
    EXPECT_EQ(field.Text(), "ab e") << "four characters at most";
    EXPECT_EQ(field.TextLabel->Text(), "ab e");
    EXPECT_FALSE(field.Placeholder->Enabled());
    type({"return"});
    EXPECT_FALSE(field.Focused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab e"}));
}

TEST_F(Widgets, ADropdownOpensItsListAndAPickedOptionClosesIt) {
    auto& rect = ui.Panel("Quality", {0, 300}, {400, 100});
    auto& caption = ui.Box("Caption", {0, 0}, {400, 100}, &rect.Transform());
    auto& list = ui.Box("List", {0, -300}, {400, 300}, &rect.Transform());
    list.GameObject().AddComponent<VerticalLayoutGroup>();
    auto& item = ui.Panel("Item", {0, 0}, {400, 100}, &list.Transform());
    item.GameObject().AddComponent<Button>();
    ui.Box("Label", {0, 0}, {400, 100}, &item.Transform()).GameObject().AddComponent<Label>();
    // The list is hidden before the dropdown gets it as its template, so what the test later finds
    // open was opened by the tap.
    list.GameObject().SetActive(false);
    Dropdown& dropdown = rect.GameObject().AddComponent<Dropdown>();
    dropdown.Caption = &caption.GameObject().AddComponent<Label>();
    dropdown.ListTemplate = &list.GameObject();
    dropdown.SetOptions({"Low", "Medium", "High"});
    std::vector<int> heard;
    dropdown.onValueChanged.Add(Delegate<void(int)>::From([&](int v) { heard.push_back(v); }));
    EXPECT_EQ(dropdown.Caption->Text(), "Low");
    ui.Step();
    Tap(test::Centre({0, 300}));
    ASSERT_TRUE(dropdown.IsOpen());
    std::vector<std::string> shown;
    // Child 0 is the template item itself; the items made for the options follow it, so option n
    // is child n + 1.
    for (int i = 1; i < list.Transform().ChildCount(); ++i)
        shown.push_back(list.Transform().Child(i).GameObject().GetComponentInChildren<Label>()->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Low", "Medium", "High"})) << "each item shows its option";
    ui.Step();
    // The list (y 810..1110) is a column of three: the third lies lowest.
    Tap(test::Centre({0, -100}));
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(dropdown.Caption->Text(), "High");
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Widgets, ReturnSubmitsTheLastPressedWidget) {
    auto& rect = ui.Panel("Button", {0, 0}, {300, 150});
    auto& button = rect.GameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add(Delegate<void()>::From([&] { ++clicks; }));
    ui.Step();
    ui.Input().PushKeyDown("return");
    ui.Step();
    EXPECT_EQ(clicks, 0) << "nothing selected yet";
    // The key must go up before it can be pressed anew. This release is taken in by the step
    // inside Tap, so the next key down counts as a fresh press on the button that the tap
    // selected.
    ui.Input().PushKeyUp("return");
    Tap(test::Centre());
    EXPECT_EQ(EventSystem::Current().Selected(), &rect.GameObject());
    ui.Input().PushKeyDown("return");
    ui.Step();
    EXPECT_EQ(clicks, 2) << "the tap, then return";
}

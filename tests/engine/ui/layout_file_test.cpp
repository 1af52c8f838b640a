/*
 * Loads layouts from JSON, builds them into game objects and checks the resulting tree. The
 * LayoutFiles fixture writes a small theme and each test's files into a temporary folder and
 * points Resources there; Load then parses a file by its path without extension, and Instantiate
 * builds it under the UI root and wires clicks through a LayoutBinder. The tests at the end do the
 * same with the real theme and windows. Faults in a file are expected as logged errors with an
 * empty result.
 */
#include "engine/ui/layout_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/gfx/image.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/draw_list_raster.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_setup.h"
#include "engine/ui/widgets.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// The real windows name a component of the renderer, which lies above the interface: a
// model's picture. This binary has only the interface, so a stand-in takes its fields.
class ModelImageStandIn final : public Component {
public:
    std::string model;
    float roll = 0;
    // The names given here are the keys under which a layout file sets the two fields.
    void Fields(FieldVisitor& v) override { v("model", model)("roll", roll); }
};

void RegisterStandIns() {
    // The registry outlives a single test and two tests call this, so the name is registered only
    // if nothing can be created under it yet.
    if (!CreateComponent("ModelImage")) RegisterComponent<ModelImageStandIn>("ModelImage");
}

// A view with a few methods, wired by name.
class SampleView final : public LayoutBinder {
public:
    // Names of the click methods that ran, in order.
    std::vector<std::string> calls;
    // Names of the nodes handed to Bind, in order, including the window itself.
    std::vector<std::string> bound;
    void Bind(std::string_view name, GameObject&) override { bound.emplace_back(name); }
    Delegate<void()> ClickMethod(std::string_view method) override {
        // The delegate keeps its own copy of the name, since the view passed in may not outlast
        // the call, and it holds a pointer to this object. The tests declare the view before the
        // window, so the window goes first.
        for (const char* known :
             {"OnClose", "OnSell", "OnUpgrade", "OnBuy", "OnPause", "OnDash", "OnSkill", "OnSuper"})
            if (method == known)
                return Delegate<void()>::From([this, m = std::string(method)] { calls.push_back(m); });
        // An empty delegate tells the loader that the view has no such method.
        return {};
    }
};

// Layout files written for one test into a folder of their own.
struct LayoutFiles : ::testing::Test {
    // The test's name is part of the folder's name, which keeps the files of different tests
    // apart.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("ui_layouts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    test::UiWorld ui;

    LayoutFiles() {
        RegisterUiComponents();
        std::filesystem::create_directories(root / "UI");
        // "button" builds on "box" and takes its size and red colour from there, so tests can tell
        // inherited values from those a node sets itself.
        Write("UI/Theme.json", R"({
            "colors": {"ink": "#1D1440"},
            "text": {"body": {"size": 35, "outline": "ink"}},
            "parts": {
                "box": {"size": [200, 100], "color": "#FF0000"},
                "button": {"base": "box", "button": true, "label": "body"}
            }})");
        // Labels need the real font list.
        std::filesystem::create_directories(root / "Fonts");
        // Has to come before SetRoot, because the font list is copied from the root that is still
        // current.
        std::filesystem::copy_file(Resources::Current().Root() / "Fonts/Fonts.json",
                                   root / "Fonts/Fonts.json");
        Resources::Current().SetRoot(root);
    }
    ~LayoutFiles() override { std::filesystem::remove_all(root); }

    // The path is relative to the test's folder. The temporary stream closes at the end of its
    // statement, so the text is on disk before anything loads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

}  // namespace

TEST_F(LayoutFiles, PartsGiveDefaultsThatNodesOverride) {
    // The line with slashes is part of the file's text: the loader has to accept comments.
    Write("Window.json", R"({"name": "Window", "anchor": "stretch", "children": [
        {"name": "btnOk", "part": "button", "anchor": "bottom", "pos": [0, 24], "text": "OK", "click": "OnBuy"},
        {"name": "boxWide", "part": "box", "size": [600, 100], "anchor": "top-left", "pos": [24, -24]},
        // a row of two
        {"name": "row", "anchor": "center", "size": [500, 100], "row": {"spacing": 20}, "children": [
            {"part": "box"}, {"name": "second", "part": "box", "active": false}, {"part": "box"}]}
    ]})");
    const Layout* layout = Resources::Current().Load<Layout>("Window");
    ASSERT_TRUE(layout);
    SampleView view;
    Ref<GameObject> window = layout->Instantiate(&ui.Root(), &view);
    ui.Layout();
    const LayoutNames* names = window->GetComponent<LayoutNames>();
    ASSERT_TRUE(names);
    GameObject* ok = names->Find("btnOk");
    ASSERT_TRUE(ok);
    // Centred, the left edge is (1080 - 200) / 2 = 440, and the position lifts the button 24 above
    // the bottom.
    EXPECT_EQ(RectOf(*ok)->WorldRect(), (Rect{440, 24, 200, 100})) << "part size, node anchor and position";
    EXPECT_EQ(ok->GetComponent<UiImage>()->Color(), (Color{1, 0, 0, 1}))
        << "inherited through the part's base";
    EXPECT_EQ(ok->GetComponentInChildren<Label>()->Text(), "OK");
    // The top edge lies 24 below the screen's top at 1896; less the height of 100 this gives 1796,
    // or 1920 - 124. The node's own width of 600 wins over the part's 200.
    EXPECT_EQ(RectOf(*names->Find("boxWide"))->WorldRect(), (Rect{24, 1920 - 124, 600, 100}));
    // Parents come before their children and siblings in file order. Nodes without a name are left
    // out, while the inactive "second" is still bound.
    EXPECT_EQ(view.bound, (std::vector<std::string>{"Window", "btnOk", "boxWide", "row", "second"}));

    // The click goes through the hit test to the view's method.
    ui.Step();
    // The middle of the button, which spans 440 to 640 across and 24 to 124 up.
    ui.Input().PushPointerDown(1, {540, 74});
    ui.Input().PushPointerUp(1, {540, 74});
    ui.Step();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"OnBuy"}));
    EXPECT_FALSE(names->Find("second")->ActiveSelf());
}

TEST_F(LayoutFiles, AScaledNodeDrawsItsSubtreeSmallerAboutItsPivot) {
    Write("Stage.json", R"({"name": "Stage", "anchor": "stretch", "children": [
        {"name": "holder", "anchor": "center", "size": [400, 300], "scale": 0.5, "children": [
            {"name": "picture", "anchor": "center", "size": [800, 600]}]}]})");
    const Layout* layout = Resources::Current().Load<Layout>("Stage");
    ASSERT_TRUE(layout);
    Ref<GameObject> stage = layout->Instantiate(&ui.Root());
    ui.Layout();
    const LayoutNames* names = stage->GetComponent<LayoutNames>();
    ASSERT_TRUE(names);
    // Half of 800 x 600 is 400 x 300, and centred on (540, 960) that starts at 540 - 200 = 340 and
    // 960 - 150 = 810. The holder's own size does not limit the child.
    EXPECT_EQ(RectOf(*names->Find("picture"))->WorldRect(), (Rect{340, 810, 400, 300}))
        << "an 800 by 600 child drawn at half size round the screen's middle";
}

TEST_F(LayoutFiles, AVariantOverridesItsBaseByName) {
    Write("Base.json", R"({"name": "Dialog", "children": [
        {"name": "Title", "part": "box", "text": "Hello"},
        {"name": "Body", "part": "box"}]})");
    Write("Variant.json",
          R"({"base": "Base", "children": [{"name": "Title", "text": "Goodbye"}, {"name": "Extra"}]})");
    const Layout* layout = Resources::Current().Load<Layout>("Variant");
    ASSERT_TRUE(layout);
    Ref<GameObject> dialog = layout->Instantiate(&ui.Root());
    // Title is merged into the base's node of that name, Body is taken over and Extra is added,
    // which makes three and not four.
    ASSERT_EQ(dialog->Transform().ChildCount(), 3);
    EXPECT_EQ(dialog->Transform().Find("Title")->GameObject().GetComponentInChildren<Label>()->Text(),
              "Goodbye");
    EXPECT_TRUE(dialog->Transform().Find("Body"));
    EXPECT_TRUE(dialog->Transform().Find("Extra"));
}

TEST_F(LayoutFiles, ComponentsTakeFieldsAndReferencesFromTheTree) {
    // "@Content" names a node that comes later in the file than the component using it, so the
    // reference must not depend on that order.
    Write("Scroll.json", R"({"name": "List", "size": [400, 400], "components": [
            {"type": "ScrollRect", "Content": "@Content", "Horizontal": false}],
        "children": [{"name": "Content", "size": [400, 1200]}]})");
    const Layout* layout = Resources::Current().Load<Layout>("Scroll");
    ASSERT_TRUE(layout);
    Ref<GameObject> list = layout->Instantiate(&ui.Root());
    const ScrollRect* scroll = list->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->Horizontal);
    // The field is a reference to a rectangle, so the name has to lead to the node's RectTransform
    // and not to its object.
    EXPECT_EQ(scroll->Content.TryGet(), RectOf(list->Transform().Find("Content")->GameObject()));
}

TEST_F(LayoutFiles, BadFilesNameTheFileAndTheNode) {
    const struct {
        const char* name;
        const char* text;
        const char* error;
        // A second message that the same fault causes elsewhere. Only the missing sprite has one;
        // the other rows leave it null.
        const char* alsoLogged = nullptr;
    } cases[] = {
        {"unknown part", R"({"children": [{"name": "a", "part": "nope"}]})", "Bad.json: a: unknown part"},
        {"unknown member", R"({"children": [{"name": "a", "sise": [1, 2]}]})",
         "Bad.json: a: unknown member \"sise\""},
        {"bad colour", R"({"color": "#12"})", "Bad.json: root: color: not a colour"},
        {"unknown style", R"({"label": "huge"})", "Bad.json: root: label: no text style"},
        {"missing sprite", R"({"image": "Sprite/UI/Nothing"})", "Bad.json: root: image: no sprite",
         "Sprite/UI/Nothing: no such sprite"},
        {"unknown component", R"({"components": [{"type": "Wobble"}]})", "unknown component type \"Wobble\""},
        {"bad anchor", R"({"anchor": "middle"})", "Bad.json: root: anchor: unknown anchor"},
        {"scale of nothing", R"({"scale": 0})", "Bad.json: root: scale: expected a number above 0"},
        {"scale as text", R"({"scale": "half"})", "Bad.json: root: scale: expected a number above 0"},
    };
    for (const auto& c : cases) {
        Write("Bad.json", c.text);
        Resources::Current().SetRoot(root);  // a fresh cache for each case
        // Must exist before the load, as it counts the errors logged during its lifetime.
        test::ExpectError expected(c.error);
        // Optional, so that a second message is expected only in rows that name one.
        std::optional<test::ExpectError> also;
        if (c.alsoLogged) also.emplace(c.alsoLogged);
        EXPECT_FALSE(Resources::Current().Load<Layout>("Bad")) << c.name;
        EXPECT_GE(expected.Count(), 1) << c.name;
    }
}

TEST_F(LayoutFiles, AClickThatTheViewLacksIsAnError) {
    Write("Click.json",
          R"({"name": "W", "children": [{"name": "b", "part": "button", "click": "OnDance"}]})");
    const Layout* layout = Resources::Current().Load<Layout>("Click");
    ASSERT_TRUE(layout);
    SampleView view;
    // The file itself is valid and loads. The fault can show only in Instantiate, where the view
    // is known, so the guard is set up just before that.
    test::ExpectError expected("Click.json: b: click: the view has no method \"OnDance\"");
    layout->Instantiate(&ui.Root(), &view);
    EXPECT_EQ(expected.Count(), 1);
}

// The real theme and windows: every part loads, and the window lays out on screen. Set
// WS_UI_PREVIEW to a folder to look at them, painted over a meadow green.
TEST(SampleLayout, BuildsFromTheThemeAndDrawsOnScreen) {
    const struct {
        const char* path;
        // Nodes that each window must contain and that must lie wholly on the screen.
        std::vector<const char*> names;
    } windows[] = {
        {"UI/Layouts/Sample",
         {"btnBuy", "btnUpgrade", "btnSell", "tabBattle", "cell4", "barForge", "btnClose"}},
        {"UI/Layouts/Hud", {"btnPause", "barExp", "txtCoins", "txtWave", "Joystick", "btnSuper"}},
    };
    RegisterStandIns();
    for (const auto& w : windows) {
        // Each window gets a world of its own, so the draw list checked below holds that window
        // alone.
        test::UiWorld ui;
        const Layout* layout = Resources::Current().Load<Layout>(w.path);
        ASSERT_TRUE(layout) << w.path;
        SampleView view;
        Ref<GameObject> window = layout->Instantiate(&ui.Root(), &view);
        ui.Step();
        const LayoutNames& names = *window->GetComponent<LayoutNames>();
        for (const char* name : w.names) {
            GameObject* node = names.Find(name);
            // Stops the test for a missing name, since the next line follows the pointer.
            ASSERT_TRUE(node) << w.path << " " << name;
            const Rect r = RectOf(*node)->WorldRect();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1080 && r.y + r.height <= 1920)
                << w.path << " " << name << " lies off screen";
        }
        EXPECT_GT(ui.canvas->DrawUi().commands.size(), 0u);

        // Without the variable nothing is painted or written, so ordinary runs leave no files.
        if (const char* folder = std::getenv("WS_UI_PREVIEW")) {
            Image image(540, 960);
            image.Fill(Color::Rgb(0x72C452));
            test::RasterizeDrawList(ui.canvas->DrawUi(), image);
            std::string error;
            // The last part of the path names the picture: "UI/Layouts/Hud" becomes Hud.png in the
            // chosen folder.
            const auto file =
                std::filesystem::path(folder) / (std::filesystem::path(w.path).filename().string() + ".png");
            EXPECT_TRUE(SavePng(image, file, error)) << error;
        }
    }
}

TEST(UiClones, ACopyOfAWidgetKeepsItsLookAndItsReferences) {
    RegisterStandIns();
    test::UiWorld ui;
    const Layout* layout = Resources::Current().Load<Layout>("UI/Layouts/Sample");
    ASSERT_TRUE(layout);
    Ref<GameObject> window = layout->Instantiate(&ui.Root());
    GameObject& cell = *window->GetComponent<LayoutNames>()->Find("cell4");
    // The copy goes under the same parent as the original, so the grid there places and sizes it
    // too.
    Ref<GameObject> copy = Instantiate(cell, &cell.Transform().Parent()->GameObject().Transform());
    ui.Step();
    const UiImage* original = cell.GetComponent<UiImage>();
    const UiImage* copied = copy->GetComponent<UiImage>();
    ASSERT_TRUE(copied);
    // Both images point to the same sprite; cloning copies the reference and not the picture.
    EXPECT_EQ(copied->Sprite(), original->Sprite());
    EXPECT_EQ(copied->Type(), ImageType::Sliced);
    // The text and the size below come from the real Sample layout, so a change to cell4 there has
    // to be matched here.
    EXPECT_EQ(copy->GetComponentInChildren<Label>()->Text(), "Lv 12");
    EXPECT_EQ(RectOf(*copy)->Size(), (Vec2{200, 210})) << "laid out by the grid like its siblings";

    // A toggle's group is re-pointed only inside the copied tree; here it stays shared.
    auto& tabs = ui.Box("Tabs", {0, 0}, {400, 100});
    auto& group = tabs.GameObject().AddComponent<ToggleGroup>();
    auto& first = ui.Panel("Tab", {0, 0}, {100, 100}, &tabs.Transform());
    first.GameObject().AddComponent<Toggle>().SetGroup(&group);
    // Only the tab is copied. Its group sits on the parent, outside the copied tree, so the copy
    // must keep pointing to the original group.
    Ref<GameObject> second = Instantiate(first.GameObject(), &tabs.Transform());
    EXPECT_EQ(second->GetComponent<Toggle>()->Group(), &group);
    // The copied toggle also has to join the group by itself, as no SetGroup is called for it.
    EXPECT_EQ(group.Toggles().size(), 2u);
}

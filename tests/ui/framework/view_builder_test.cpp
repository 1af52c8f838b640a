/*
 * Builds a window's view from a shipped layout and drives it through the engine's pointer routing.
 * BuildView hands the named nodes to BindNode and gets the action behind a click from ClickMethod;
 * the window is then bound with OnInit and opened before any tap. Further tests cover a layout
 * that does not exist and the creation of components by name.
 */
#include "ui/framework/view_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/component_registry.h"
#include "engine/ui/label.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/button_feedback.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/ui_framework_components.h"
#include "ui_screen.h"

namespace game {
namespace {

using test_windows::UiScreen;

// Declared ahead because the two types need each other: the window takes the view as a template
// argument, and the view's click closes the window.
class WndFrame;

/// A view of the shared window frame that keeps its nodes by name and closes its window.
class WndFrameMono final : public BaseMono {
public:
    std::map<std::string, engine::Ref<engine::GameObject>> nodes;
    int oks = 0;

    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override {
        // A repeated name keeps its first object, since emplace does not overwrite.
        nodes.emplace(std::string(name), engine::Ref<engine::GameObject>(&object));
    }
};

class WndFrame final : public BaseWndSingleton<WndFrame, WndFrameMono> {};

engine::Delegate<void()> WndFrameMono::ClickMethod(std::string_view method) {
    // Captures nothing and finds the window when the click comes. A method name that matches
    // neither branch gives an empty delegate.
    if (method == "OnClose") return engine::Delegate<void()>::From([] { WndFrame::Instance().OnClose(); });
    if (method == "OnOK") return engine::Delegate<void()>::From([this] { ++oks; });
    return {};
}

TEST(BuildView, TheViewGetsTheNamedNodesAndItsClicksCloseTheWindow) {
    test::GameWorld game;
    game.UseShippedContent();
    UiScreen screen(game.World());
    WndFrameMono* view = BuildView<WndFrameMono>("UI/Layouts/Window", &screen.canvas->Transform());
    ASSERT_NE(view, nullptr);
    for (const char* name : {"objCloseBg", "txtTitle", "btnClose", "txtMessage", "btnOK"}) {
        EXPECT_TRUE(view->nodes.count(name)) << name;
    }
    WndFrame& window = WndFrame::Instance();
    window.OnInit(view);
    window.OnOpen();
    // Opening can change what is shown, so the layout is rebuilt before the button's rectangle is
    // read for the tap.
    game.World().Get<engine::UiSystem>().RebuildNow();

    const engine::Rect ok = view->nodes["btnOK"]->GetComponent<engine::RectTransform>()->WorldRect();
    screen.Tap(ok.Center());
    EXPECT_EQ(view->oks, 1);
    EXPECT_TRUE(window.isOpen);

    screen.Tap(UiScreen::Centre({0, 800}));  // the dim beside the panel
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(view->GameObject().ActiveSelf());
    EXPECT_TRUE(MgrNewUI::Instance().wndList.empty());
}

TEST(BuildView, AMissingLayoutBuildsNothing) {
    test::GameWorld game;
    // Has to exist before BuildView runs, so that the logged error naming the layout is expected.
    const test::ExpectError expected("UI/Layouts/Nowhere");
    EXPECT_EQ(BuildView<WndFrameMono>("UI/Layouts/Nowhere", nullptr), nullptr);
}

TEST(RegisterUiFrameworkComponents, ContentCanNameTheFrameworksComponents) {
    // The second call checks that registering the same names again does no harm.
    RegisterUiFrameworkComponents();
    RegisterUiFrameworkComponents();
    auto made = engine::CreateComponent("BtnScaleMono");
    EXPECT_NE(dynamic_cast<BtnScaleMono*>(made.get()), nullptr);
    EXPECT_NE(engine::CreateComponent("PanelTweenPlus"), nullptr);
    EXPECT_NE(engine::CreateComponent("PlaySound"), nullptr) << "with the foundation's";
}

}  // namespace
}  // namespace game

/*
 * Checks the loading overlay on its own and when a launch opens it. An overlay builds its parts as
 * soon as the component is added; OnOpen then fills in the text of the saved language and the font
 * that the LaunchText link reports. The tests switch to the shipped content and initialise the
 * language table before they open an overlay, because its text comes from there.
 */
#include "profile/launch/loading_canvas.h"

#include <gtest/gtest.h>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/keys_profile.h"
#include "support/game_world.h"

namespace game {
namespace {

TEST(LoadingCanvas, TheFirstOverlayBuildsClosedAndOpensWithTheLoadingText) {
    test::GameWorld game;
    game.UseShippedContent();
    RefLanguageList::Instance().Init();
    GameDataManager::SystemLanguage.Set("English");

    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("LoadingCanvas");
    LoadingCanvas& overlay = holder->AddComponent<LoadingCanvas>();
    ASSERT_EQ(LoadingCanvas::Instance(), &overlay);
    // All three parts are there straight after AddComponent, without a step. The test stops here
    // if one is missing, since the lines below dereference them.
    ASSERT_TRUE(overlay.Panel && overlay.Image && overlay.text);
    EXPECT_FALSE(overlay.Panel->ActiveSelf()) << "it starts closed";
    EXPECT_FALSE(overlay.Image->GameObject().ActiveSelf());

    overlay.OnOpen();
    EXPECT_TRUE(overlay.Panel->ActiveSelf());
    EXPECT_EQ(overlay.text->Text(), "Loading…");
    // The argument becomes the image's alpha, while red stays at 1.
    overlay.OpenLoading(0.4f);
    EXPECT_TRUE(overlay.Image->GameObject().ActiveSelf());
    EXPECT_EQ(overlay.Image->Color().a, 0.4f);
    EXPECT_EQ(overlay.Image->Color().r, 1.0f);
    // Panel and image are switched separately: OnOpen and OnClose act on the panel, OpenLoading
    // and HideLoading on the image. Both must be closed to hide everything.
    overlay.OnClose();
    overlay.HideLoading();
    EXPECT_FALSE(overlay.Panel->ActiveSelf());
    EXPECT_FALSE(overlay.Image->GameObject().ActiveSelf());

    // The copy in a reloaded lobby scene goes.
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("LoadingCanvas");
    copy->AddComponent<LoadingCanvas>();
    // The copy is gone after one step. Its Ref then tests as false, although this variable still
    // exists.
    game.World().Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(LoadingCanvas::Instance(), &overlay);
}

/// The font switcher as the overlay asks it.
class FontRecorder final : public engine::Tracked, public LaunchText {
public:
    std::string font;
    std::string LanguageFont() const override { return font; }
};

TEST(LoadingCanvas, ItsTextTakesTheFontOfTheSavedLanguageEachTimeItOpens) {
    test::GameWorld game;
    game.UseShippedContent();
    RefLanguageList::Instance().Init();
    FontRecorder switcher;
    // Connected before the overlay is created, so the link is already in place for the first
    // opening.
    LaunchLinks::Current().text.Connect(switcher);
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("LoadingCanvas");
    LoadingCanvas& overlay = holder->AddComponent<LoadingCanvas>();
    ASSERT_TRUE(overlay.text);
    // Copied as a string, because the style it comes from changes with the next openings.
    const std::string authored = overlay.text->Style().font;

    switcher.font = "Display.zhTW";
    overlay.OnOpen();
    EXPECT_EQ(overlay.text->Style().font, "Display.zhTW");
    switcher.font = "Display";
    // Opened again without OnClose in between: the font is asked for at every OnOpen, not just
    // when a closed overlay opens.
    overlay.OnOpen();
    EXPECT_EQ(overlay.text->Style().font, "Display") << "a later change of language";
    // Without a switcher in any scene the label keeps what it has.
    switcher.font.clear();
    overlay.OnOpen();
    EXPECT_EQ(overlay.text->Style().font, "Display");
    EXPECT_FALSE(authored.empty());
}

TEST(LoadingCanvas, ALaunchedRunOpensTheOverlay) {
    test::GameWorld game;
    game.UseShippedContent();
    RefLanguageList::Instance().Init();
    // The overlay comes first, so that one exists for the launcher to open.
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("LoadingCanvas");
    LoadingCanvas& overlay = holder->AddComponent<LoadingCanvas>();
    engine::Ref<engine::GameObject> launcher = engine::GameObject::Create("LaunchManager");
    // A free start, so no energy link is needed. The panel is checked without a step, which means
    // the overlay opens within this call.
    launcher->AddComponent<LaunchManager>().GameStartButton(RoomType::BlateEndless, false);
    ASSERT_TRUE(overlay.Panel);
    EXPECT_TRUE(overlay.Panel->ActiveSelf());
    EXPECT_EQ(overlay.text->Text(), "加载中…") << "the saved language is simplified Chinese by default";
}

}  // namespace
}  // namespace game

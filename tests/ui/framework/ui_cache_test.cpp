/*
 * Checks the UI's caches and text helpers against real files and labels: sprites and model
 * templates come from files written into the test's world, fonts follow the language, and label
 * settings are shrunk to fit or copied to another label. Files have to be in place before the
 * request that should find them, and a miss must leave nothing behind. The label tests use the
 * shipped content and a UiScreen, whose boxes are laid out as soon as they are made.
 */
#include "ui/framework/ui_cache.h"

#include <gtest/gtest.h>

#include "config/text/system_language.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "support/game_world.h"
#include "ui/framework/text_components.h"
#include "ui_screen.h"

namespace game {
namespace {

using test_windows::UiScreen;

constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";

TEST(MgrSprite, LoadsOnceAndRetriesWhatIsMissing) {
    test::GameWorld game;
    game.Write("Sprite/Icon_Gold.svg", kSquareSvg);
    MgrSprite& sprites = MgrSprite::Instance();
    const engine::Sprite* gold = sprites.GetSprite("Icon_Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(sprites.GetSprite("Icon_Gold"), gold);
    EXPECT_EQ(sprites.GetSprite("Icon_Nothing"), nullptr);
    EXPECT_EQ(sprites.GetSprite("Icon_Nothing"), nullptr);
    EXPECT_EQ(sprites.list.count("Icon_Nothing"), 0u) << "nothing cached, so the next request tries again";
    // The file appears only after two misses; had a miss been remembered, the next request would
    // still give null.
    game.Write("Sprite/Icon_Nothing.svg", kSquareSvg);
    EXPECT_NE(sprites.GetSprite("Icon_Nothing"), nullptr);
}

TEST(MgrModel, CallsBackAtOnceWithTheCachedTemplateAndNeverForAMissingOne) {
    test::GameWorld game;
    game.Write("Models/Hero_1001.json", R"({"name": "Hero_1001"})");
    game.Write("Motion/Smile.json", R"({"name": "Smile"})");
    MgrModel& models = MgrModel::Instance();
    int calls = 0;
    const engine::Template* first = nullptr;
    // Remembers the template of the first call and demands the same pointer in later ones, until
    // first is reset.
    auto count = Callback<UiModelItem&>::From([&](UiModelItem& item) {
        ++calls;
        if (!first) first = item.obj;
        EXPECT_EQ(item.obj, first);
    });
    models.GetModelObj("Models/Hero_1001", count);
    models.GetModelObj("Models/Hero_1001", count);
    // Both calls are counted without a step in between, so the callback runs inside the request.
    EXPECT_EQ(calls, 2);
    EXPECT_NE(first, nullptr);
    models.GetModelObj("Models/Nobody", count);
    // The only Smile file lies under Motion, which the arms request does not find and the
    // expression request below does.
    models.GetArmsModelObj("Smile", count);
    EXPECT_EQ(calls, 2) << "missing templates call nothing";
    // Smile is a different template from the hero, so the remembered pointer has to go before the
    // callback sees it.
    first = nullptr;
    models.GetExpressionModelObj("Smile", count);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(models.expressionList.size(), 1u);
    EXPECT_EQ(models.armsList.size(), 0u);
}

TEST(MgrUIText, ALanguageSwitchGivesEveryLabelUnderTheCollectorItsFont) {
    test::GameWorld game;
    game.UseShippedContent();
    UiScreen screen(game.World());
    auto holder = engine::GameObject::Create("Fonts");
    auto& switcher = holder->AddComponent<MgrUIText>();
    switcher.fontDefault = "Display";
    switcher.fontzhTW = "Display.zhTW";
    engine::GameObject& panel = screen.Box("Panel");
    auto& collector = panel.AddComponent<UITextCollecter>();
    engine::GameObject& title = screen.Box("Title", {}, {100, 40}, &panel.Transform());
    auto& shown = title.AddComponent<engine::Label>();
    engine::GameObject& hiddenObject = screen.Box("Hidden", {}, {100, 40}, &panel.Transform());
    auto& hidden = hiddenObject.AddComponent<engine::Label>();
    // Switched off before Init, so the collector has to reach labels on inactive objects.
    hiddenObject.SetActive(false);
    switcher.Init(&collector);
    game.World().Step();  // it starts following the event

    // The language is set before the broadcast because the fonts are checked right after it, with
    // no step to catch up.
    SystemLanguage.Set("Chinese2");
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
    EXPECT_EQ(shown.Style().font, "Display.zhTW");
    EXPECT_EQ(hidden.Style().font, "Display.zhTW") << "inactive labels too";
    SystemLanguage.Set("English");
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
    EXPECT_EQ(shown.Style().font, "Display");
    EXPECT_EQ(MgrUIText::Instance(), &switcher);
}

TEST(TextFieldAdapte, ATextThatNeverFitsEndsAtSizeFive) {
    test::GameWorld game;
    game.UseShippedContent();
    UiScreen screen(game.World());
    auto object = engine::GameObject::Create("Card", &screen.canvas->Transform());
    // A box 1 unit high fits no line of this text, so shrinking from 30 runs down to the lower
    // limit of 5.
    object->AddComponent<engine::RectTransform>().SetSizeDelta({200, 1});
    auto& label = object->AddComponent<engine::Label>();
    label.SetFontSize(30);
    label.SetText("Far too long to fit in so small a box");
    auto& adapter = object->AddComponent<TextFieldAdapte>();
    game.World().Get<engine::UiSystem>().RebuildNow();
    adapter.Refresh();
    EXPECT_FLOAT_EQ(label.Style().size, 5.0f);
    label.SetText("Fits");
    adapter.Refresh();
    EXPECT_FLOAT_EQ(label.Style().size, 5.0f) << "the height it measured at creation stays";
}

TEST(TextDataCache, HorizontalOverflowRestoresWithoutWrapping) {
    test::GameWorld game;
    game.UseShippedContent();
    UiScreen screen(game.World());
    engine::GameObject& from = screen.Box("From");
    auto& legacy = from.AddComponent<engine::Label>();
    legacy.SetText("Caption");
    legacy.SetAlignment(engine::TextAnchor::LowerRight);
    auto& cache = from.AddComponent<TextDataCache>();
    cache.SetData(legacy);
    // Set after SetData, so that these two values are the ones Restore sees, whatever SetData took
    // from the label.
    cache.horizontalOverflow = TextDataCache::HorizontalWrapMode::Overflow;
    cache.verticalOverflow = TextDataCache::VerticalWrapMode::Overflow;

    engine::GameObject& to = screen.Box("To", {}, {50, 50});
    auto& label = to.AddComponent<engine::Label>();
    cache.Restore(label);
    EXPECT_EQ(label.Text(), "Caption");
    EXPECT_FALSE(label.Style().wrap);
    EXPECT_FALSE(label.RaycastTarget());
    EXPECT_EQ(label.Style().alignment, engine::TextAnchor::LowerRight);
    // The target box was made 50 wide; 200 is the width of the source box, so the size is restored
    // along with the text.
    EXPECT_EQ(to.GetComponent<engine::RectTransform>()->SizeDelta().x, 200.0f);
}

}  // namespace
}  // namespace game

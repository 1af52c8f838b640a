/*
 * Drives the settings window on its layout with pointer clicks and compares the toggles with the
 * saved settings and the texts on show. A test builds a lobby world first, saves any values it
 * wants shown, and only then opens the window. From there a press goes through the toggle to the
 * saved value, and a change of language is also broadcast as RefreshLocalText, which a small
 * listener counts. The last test adds the font switcher, to see that the languages' own names keep
 * their characters under every font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/app_version.h"
#include "engine/ui/label.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_engine.h"
#include "engine/ui/widgets.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "lobby_world.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_new_setting.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

// Counts the RefreshLocalText broadcasts sent during its own lifetime, so a test creates it only
// after the window is open and sees just those its presses cause.
class TextRefreshCounter : public engine::Tracked {
public:
    TextRefreshCounter() {
        Messenger::AddListener(MessengerEvent::RefreshLocalText,
                               Callback<>::Bind<&TextRefreshCounter::Count>(*this));
    }
    // The bound callback refers to this object, so it has to be removed, with the same event and
    // method, before the object goes; a later broadcast would otherwise call into a dead counter.
    ~TextRefreshCounter() override {
        Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                                  Callback<>::Bind<&TextRefreshCounter::Count>(*this));
    }
    void Count() { ++count; }
    int count = 0;
};

// The layout has to be built before the window's shared instance can be initialised on it, and
// opening comes last. Null means that the layout did not build, so callers assert on the result
// before using it.
WndNewSettingMono* OpenSettings() {
    auto* view = BuildView<WndNewSettingMono>("UI/Layouts/Lobby/WndNewSetting", nullptr);
    if (!view) return nullptr;
    WndNewSetting& settings = WndNewSetting::Instance();
    settings.OnInit(&view->GameObject());
    settings.OnOpen();
    return view;
}

// A failed assertion in here leaves only this helper; the calling test runs on.
void Press(engine::Toggle* toggle) {
    ASSERT_NE(toggle, nullptr);
    engine::PointerEventData data;
    toggle->OnPointerClick(data);
}

TEST(Settings, ShowsTheSavedSettingsAndSwitchesMusicAndSound) {
    LobbyWorld lobby;
    // The two settings are saved with opposite values, so toggles wired to the wrong setting would
    // show at once.
    GameDataManager::SystemBGM.Set("1");
    GameDataManager::SystemSoundFx.Set("0");
    WndNewSettingMono* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->objToggleMusic->IsOn());
    EXPECT_FALSE(view->objToggleMusicBg->IsOn()) << "the layout's state gives way to the saved one";
    EXPECT_TRUE(view->objToggleEnglish->IsOn());
    EXPECT_FALSE(view->objToggleChinese->IsOn());
    EXPECT_EQ(view->txtTitle->Text(), "Settings");
    EXPECT_EQ(view->txtMusicState_Language->Text(), "On");
    EXPECT_EQ(view->txtMusicBgState_Language->Text(), "Off");
    EXPECT_EQ(view->txtVersion->Text(), engine::ApplicationVersion()) << "the program's own version";

    // The toggle named for the music background switches the sound effects.
    Press(view->objToggleMusicBg.TryGet());
    EXPECT_EQ(GameDataManager::SystemSoundFx.Get(), "1");
    EXPECT_EQ(view->txtMusicBgState_Language->Text(), "On");
    Press(view->objToggleMusic.TryGet());
    EXPECT_EQ(GameDataManager::SystemBGM.Get(), "0");
    EXPECT_FALSE(MgrMusic::isPlayBGM());
    EXPECT_EQ(view->txtMusicState_Language->Text(), "Off");
}

TEST(Settings, ALanguageChangeIsSavedAndToldToTheLobbyOnce) {
    LobbyWorld lobby;
    WndNewSettingMono* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Two presses on English give 0 broadcasts, then Chinese makes it 1 and Chinese2 makes it 2.
    TextRefreshCounter refreshes;

    // A second press on the chosen language turns its toggle off and changes nothing; pressed
    // once more it is on again, still without a change.
    Press(view->objToggleEnglish.TryGet());
    EXPECT_FALSE(view->objToggleEnglish->IsOn());
    EXPECT_EQ(SystemLanguage.Get(), "English");
    Press(view->objToggleEnglish.TryGet());
    EXPECT_TRUE(view->objToggleEnglish->IsOn());
    EXPECT_EQ(SystemLanguage.Get(), "English");
    EXPECT_EQ(refreshes.count, 0) << "the saved language again changes nothing";

    Press(view->objToggleChinese.TryGet());
    EXPECT_EQ(SystemLanguage.Get(), "Chinese");
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_FALSE(view->objToggleEnglish->IsOn());
    EXPECT_EQ(view->txtTitle->Text(), RefLanguageList::Instance().GetNewLanguage(WndNewSetting::kTitleText));
    EXPECT_NE(view->txtTitle->Text(), "Settings");

    Press(view->objToggleChinese2.TryGet());
    EXPECT_EQ(SystemLanguage.Get(), "Chinese2");
    EXPECT_EQ(refreshes.count, 2);
    EXPECT_FALSE(view->objToggleChinese->IsOn()) << "choosing one turns the other two off";

    // This press turns the chosen toggle off while Chinese2 stays saved; OnData then sets the
    // toggles from the saved language again.
    Press(view->objToggleChinese2.TryGet());
    WndNewSetting::Instance().OnData();
    EXPECT_TRUE(view->objToggleChinese2->IsOn()) << "the saved language shows on at the next look";
}

// Each language is named in its own script whichever language is chosen: the traditional
// font, which draws simplified characters in traditional forms, leaves the names alone.
TEST(Settings, EachLanguageIsNamedInItsOwnScriptInEveryLanguage) {
    LobbyWorld lobby;
    WndNewSettingMono* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    auto& collector = view->GameObject().AddComponent<UITextCollecter>();
    auto& switcher = engine::GameObject::Create("Fonts")->AddComponent<MgrUIText>();
    switcher.Init(&collector);
    lobby.game.World().Step();  // the switcher starts following the language
    const struct {
        engine::Ref<engine::Toggle> WndNewSettingMono::*toggle;
        const char* name;
    } names[] = {{&WndNewSettingMono::objToggleChinese, "简体中文"},
                 {&WndNewSettingMono::objToggleEnglish, "English"},
                 {&WndNewSettingMono::objToggleChinese2, "繁體中文"}};
    engine::TextEngine& text = engine::TextEngine::Current();
    // Neighbours in this order differ, so every press is a real change; pressing the chosen
    // language again would only turn its toggle off. Chinese2 comes first and last, so the
    // traditional font is met from two different languages and is still in force for the check
    // after the loop.
    for (auto chosen : {&WndNewSettingMono::objToggleChinese2, &WndNewSettingMono::objToggleChinese,
                        &WndNewSettingMono::objToggleEnglish, &WndNewSettingMono::objToggleChinese2}) {
        Press((view->*chosen).TryGet());
        for (const auto& n : names) {
            // A toggle may carry labels without text, so the first one that has some is taken as
            // the name.
            std::vector<engine::Label*> labels;
            (view->*n.toggle)->GameObject().GetComponentsInChildren(labels);
            const auto named =
                std::ranges::find_if(labels, [](const engine::Label* l) { return !l->Text().empty(); });
            ASSERT_NE(named, labels.end()) << n.name;
            const engine::Label* label = *named;
            EXPECT_EQ(label->Text(), n.name);
            for (char32_t c : engine::ParseMarkup(n.name, false).chars)
                EXPECT_EQ(text.DrawnCharacter(c, label->Style().font), c)
                    << n.name << " in " << SystemLanguage.Get() << " draws with " << label->Style().font;
        }
    }
    // Proves that the switcher really changed fonts; without that, the names would pass simply
    // because nothing had happened to them.
    EXPECT_EQ(view->txtTitle->Style().font, "Display.zhTW") << "the window's other texts take the font";
}

}  // namespace
}  // namespace game

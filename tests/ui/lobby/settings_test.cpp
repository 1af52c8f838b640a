#include <gtest/gtest.h>

#include "engine/platform/app_version.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "lobby_world.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/wnd_new_setting.h"

namespace game {
namespace {

using lobby_test::LobbyWorld;

class TextRefreshCounter : public engine::Tracked {
public:
    TextRefreshCounter() {
        Messenger::AddListener(MessengerEvent::RefreshLocalText,
                               Callback<>::Bind<&TextRefreshCounter::Count>(*this));
    }
    ~TextRefreshCounter() override {
        Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                                  Callback<>::Bind<&TextRefreshCounter::Count>(*this));
    }
    void Count() { ++count; }
    int count = 0;
};

WndNewSettingMono* OpenSettings() {
    auto* view = BuildView<WndNewSettingMono>("UI/Layouts/Lobby/WndNewSetting", nullptr);
    if (!view) return nullptr;
    WndNewSetting& settings = WndNewSetting::Instance();
    settings.OnInit(&view->GameObject());
    settings.OnOpen();
    return view;
}

void Press(engine::Toggle* toggle) {
    ASSERT_NE(toggle, nullptr);
    engine::PointerEventData data;
    toggle->OnPointerClick(data);
}

TEST(Settings, ShowsTheSavedSettingsAndSwitchesMusicAndSound) {
    LobbyWorld lobby;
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

    Press(view->objToggleChinese2.TryGet());
    WndNewSetting::Instance().OnData();
    EXPECT_TRUE(view->objToggleChinese2->IsOn()) << "the saved language shows on at the next look";
}

}  // namespace
}  // namespace game

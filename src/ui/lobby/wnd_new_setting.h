#pragma once
/// The lobby's settings popup: background music and sound effects on and off, the interface
/// language (simplified Chinese, English, traditional Chinese), and the game's version.
///
/// A language change is told to the whole lobby with "RefreshLocalText". Kept as the lobby has
/// always had them: the toggle named `objToggleMusicBg` switches the sound effects, and turning
/// the sound on plays its click before the setting is saved (so the click follows the old one).
/// The language toggles are not grouped: pressing the chosen one again turns it off and keeps
/// the language; the next opening shows it on again.
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndNewSettingMono : public BaseMono {
public:
    WndNewSettingMono() { isScaleOpen = true; }

    engine::Ref<engine::GameObject> objClose;
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Toggle> objToggleMusic;
    engine::Ref<engine::Label> txtMusic_Language;
    engine::Ref<engine::Label> txtMusicState_Language;
    engine::Ref<engine::Toggle> objToggleMusicBg;
    engine::Ref<engine::Label> txtMusicBg_Language;
    engine::Ref<engine::Label> txtMusicBgState_Language;
    engine::Ref<engine::Label> txtLanguage;
    engine::Ref<engine::Toggle> objToggleChinese;
    engine::Ref<engine::Toggle> objToggleEnglish;
    engine::Ref<engine::Toggle> objToggleChinese2;
    engine::Ref<engine::Label> txtVersion;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewSetting : public BaseWndSingleton<WndNewSetting, WndNewSettingMono> {
public:
    static constexpr int kTitleText = 1067;
    static constexpr int kMusicText = 1100;
    static constexpr int kSoundText = 1101;
    static constexpr int kOnText = 2022;
    static constexpr int kOffText = 2023;
    static constexpr int kLanguageText = 2024;

    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void OnClose() override;
    /// Shows the saved settings on the toggles and the labels.
    void OnData();
    /// After a language change: the labels again, then "RefreshLocalText" to the lobby.
    void OnRefreshLanguage();

    void OnToggleMusic(bool on);
    void OnToggleSound(bool on);
    void OnToggleChinese(bool on);
    void OnToggleEnglish(bool on);
    void OnToggleChinese2(bool on);

private:
    void ChooseLanguage(std::string_view language);
    void OnClickClose(engine::GameObject* /*go*/) { OnClose(); }
    void ShowModel(bool shown);
};

}  // namespace game

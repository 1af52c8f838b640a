/*
 * Carries the saved settings to the popup's widgets and the player's presses back. Opening it runs
 * OnData, which sets the toggles from the saved music, sound and language settings and then draws
 * the labels and switch images from the toggles. A press runs a toggle handler, which saves the
 * new value and comes back to OnData, or for a language goes through ChooseLanguage first. Because
 * OnData itself may change toggles, handlers can run inside it, and the loop ends once the toggles
 * agree with the saved values. The main page's hero model is hidden from opening to closing.
 */
#include "ui/lobby/wnd_new_setting.h"

#include "config/text/system_language.h"
#include "engine/platform/app_version.h"
#include "engine/ui/graphic.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// These exact strings are saved as the language and compared again at the next opening, so a
// changed literal would leave a player who had saved the old one with no language toggle on.
constexpr std::string_view kChinese = "Chinese";
constexpr std::string_view kEnglish = "English";
constexpr std::string_view kChinese2 = "Chinese2";

/// Sets a toggle as the player would, so that its handler runs on a change only.
void Show(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

/// A switch reads green while on and plain while off.
void ShowSwitch(const engine::Ref<engine::Toggle>& toggle) {
    // The image is looked up on the toggle's own object; a toggle without one is left as it is.
    engine::UiImage* image = toggle ? toggle->GameObject().GetComponent<engine::UiImage>() : nullptr;
    if (image)
        image->SetSprite(CommonFunction::loadSprite(IsOn(toggle) ? "UI/Button_Buy" : "UI/Button_Panel"));
}

}  // namespace

void WndNewSettingMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, and a node whose name is not listed is
    // ignored. A new widget needs both a field in the view and an entry here with the node's name.
    Keep(name, object, "objClose", objClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "objToggleMusic", objToggleMusic) ||
        Keep(name, object, "txtMusic_Language", txtMusic_Language) ||
        Keep(name, object, "txtMusicState_Language", txtMusicState_Language) ||
        Keep(name, object, "objToggleMusicBg", objToggleMusicBg) ||
        Keep(name, object, "txtMusicBg_Language", txtMusicBg_Language) ||
        Keep(name, object, "txtMusicBgState_Language", txtMusicBgState_Language) ||
        Keep(name, object, "txtLanguage", txtLanguage) ||
        Keep(name, object, "objToggleChinese", objToggleChinese) ||
        Keep(name, object, "objToggleEnglish", objToggleEnglish) ||
        Keep(name, object, "objToggleChinese2", objToggleChinese2) ||
        Keep(name, object, "txtVersion", txtVersion);
}

void WndNewSetting::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewSettingMono* view = mono.TryGet();
    if (!view) return;
    SetCloseClick(view->objClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndNewSetting::OnClickClose>(*this));
    auto bind = [this](engine::Toggle* toggle, engine::Delegate<void(bool)> handler) {
        if (!toggle) return;
        // Removing this window's handlers first keeps a second OnInit on the same toggle from
        // running them twice for one press.
        toggle->onValueChanged.RemoveTarget(this);
        toggle->onValueChanged.Add(std::move(handler));
    };
    using H = engine::Delegate<void(bool)>;
    bind(view->objToggleMusic.TryGet(), H::Bind<&WndNewSetting::OnToggleMusic>(*this));
    bind(view->objToggleMusicBg.TryGet(), H::Bind<&WndNewSetting::OnToggleSound>(*this));
    bind(view->objToggleChinese.TryGet(), H::Bind<&WndNewSetting::OnToggleChinese>(*this));
    bind(view->objToggleEnglish.TryGet(), H::Bind<&WndNewSetting::OnToggleEnglish>(*this));
    bind(view->objToggleChinese2.TryGet(), H::Bind<&WndNewSetting::OnToggleChinese2>(*this));
    SetText(view->txtVersion.TryGet(), std::string(engine::ApplicationVersion()));
}

void WndNewSetting::OnOpen() {
    BaseWndSingleton::OnOpen();
    OnData();
    ShowModel(false);
}

void WndNewSetting::OnClose() {
    PlayClickSound();
    BaseWndSingleton::OnClose();
    ShowModel(true);
}

void WndNewSetting::ShowModel(bool shown) {
    // The model belongs to the main page, so this reaches into that page's view and does nothing
    // while the page has none.
    WndNewMainMono* main = WndNewMain::Instance().mono.TryGet();
    if (main) CommonFunction::SetObjActive(main->goModelRoot.TryGet(), shown);
}

void WndNewSetting::OnData() {
    WndNewSettingMono* view = mono.TryGet();
    if (!view) return;
    Show(view->objToggleMusic.TryGet(), MgrMusic::isPlayBGM());
    Show(view->objToggleMusicBg.TryGet(), MgrMusic::isPlayClip());
    const std::string language = SystemLanguage.Get();
    // At most one toggle ends up on, and none does for a language outside these three. With
    // English saved and the Chinese toggle still on, the first call raises an off event that is
    // ignored, and the second reaches ChooseLanguage, which returns because English is already the
    // saved language.
    Show(view->objToggleChinese.TryGet(), language == kChinese);
    Show(view->objToggleEnglish.TryGet(), language == kEnglish);
    Show(view->objToggleChinese2.TryGet(), language == kChinese2);
    SetText(view->txtMusic_Language.TryGet(), kMusicText);
    // The state text is read from the toggle and not from the setting, so it has to come after the
    // Show calls above.
    SetText(view->txtMusicState_Language.TryGet(), IsOn(view->objToggleMusic) ? kOnText : kOffText);
    SetText(view->txtMusicBg_Language.TryGet(), kSoundText);
    SetText(view->txtMusicBgState_Language.TryGet(), IsOn(view->objToggleMusicBg) ? kOnText : kOffText);
    ShowSwitch(view->objToggleMusic);
    ShowSwitch(view->objToggleMusicBg);
    SetText(view->txtLanguage.TryGet(), kLanguageText);
    SetText(view->txtTitle.TryGet(), kTitleText);
}

void WndNewSetting::OnToggleMusic(bool on) {
    MgrMusic* music = MgrMusic::Instance();
    if (on) {
        PlayClickSound();
        GameDataManager::SystemBGM.Set("1");
        if (music) music->BGMPlay(MgrMusic::Bgm_Main, 1);
    } else {
        GameDataManager::SystemBGM.Set("0");
        if (music) music->BGMStop();
    }
    // The setting must be saved by now: OnData puts the saved value on the toggle, and an old
    // value would flip the toggle back and run this handler again.
    OnData();
}

void WndNewSetting::OnToggleSound(bool on) {
    if (on) {
        PlayClickSound();
        GameDataManager::SystemSoundFx.Set("1");
    } else {
        GameDataManager::SystemSoundFx.Set("0");
    }
    OnData();
}

void WndNewSetting::OnToggleChinese(bool on) {
    // Off events are dropped because ChooseLanguage causes them itself when it turns the other two
    // toggles off.
    if (on) ChooseLanguage(kChinese);
}

void WndNewSetting::OnToggleEnglish(bool on) {
    if (on) ChooseLanguage(kEnglish);
}

void WndNewSetting::OnToggleChinese2(bool on) {
    if (on) ChooseLanguage(kChinese2);
}

void WndNewSetting::ChooseLanguage(std::string_view language) {
    // This makes the ungrouped toggles act as a group: the chosen one is on already after a press,
    // and the others go off.
    if (WndNewSettingMono* view = mono.TryGet()) {
        Show(view->objToggleChinese.TryGet(), language == kChinese);
        Show(view->objToggleEnglish.TryGet(), language == kEnglish);
        Show(view->objToggleChinese2.TryGet(), language == kChinese2);
    }
    // Ends the calls that come from OnData showing the saved language, so opening the popup
    // neither clicks nor broadcasts for it.
    if (SystemLanguage.Get() == language) return;
    PlayClickSound();
    // Saved before the refresh, since OnData sets the toggles from the saved language and would
    // otherwise turn the former one on again.
    SystemLanguage.Set(std::string(language));
    OnRefreshLanguage();
}

void WndNewSetting::OnRefreshLanguage() {
    OnData();
    // Their receiver is the lobby's common layer, which the window manager never binds.
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshPlayerRankData);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshBattleRecords);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRights);
    Messenger::Broadcast(MessengerEvent::RefreshLocalText);
}

}  // namespace game

/*
 * Runs the arena scene around a few shared things: the saved preferences, the launcher's clock and
 * one timer handle. Awake registers the instance, loads the toggles from the preferences and hooks
 * up the taps; Start marks the launcher as in game and fills the guide texts. Update draws a new
 * ping at intervals. Leaving goes through LeaveRoom, which a resume from a pause can also trigger,
 * and OnLeftRoom handles the return to the lobby scene.
 */
#include "fight/mode/dormant/my_game_manager.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/prefs.h"
#include "profile/launch/launch_manager.h"
#include "profile/room/drelm_network.h"
#include "ui/framework/common/common_text.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

namespace {

constexpr Pref<int> kPlayBgm{MgrMusic::IsPlayBGMKey, 1};
constexpr Pref<int> kPlayClip{MgrMusic::IsPlayClipKey, 1};
// 0 the fixed stick, 1 the moving one.
constexpr Pref<int> kBattleOpType{MgrMusic::BattleOpTypeKey, 0};

void Click() {
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(MgrMusic::Sound_Click, 1);
}

// Each toggle's change plays the click before its own effect.
void OnChange(engine::Toggle* toggle, void (*effect)(bool)) {
    if (!toggle) return;
    // The effect is a plain function pointer, so the handlers passed in can capture nothing and
    // reach the preferences and the music through globals. A null effect leaves a toggle that only
    // clicks.
    toggle->onValueChanged.Add(engine::Delegate<void(bool)>::From([effect](bool on) {
        Click();
        if (effect) effect(on);
    }));
}

}  // namespace

MyGameManager* MyGameManager::Instance() { return ArenaInstance<MyGameManager>::Get(); }

std::vector<engine::Color> MyGameManager::StartColors() {
    const int rgb[10][3] = {{243, 108, 33}, {0, 154, 214}, {105, 80, 161}, {127, 184, 14}, {215, 19, 69},
                            {255, 230, 0},  {132, 51, 31}, {29, 149, 63},  {239, 91, 156}, {36, 104, 162}};
    std::vector<engine::Color> colors;
    for (const auto& c : rgb) colors.emplace_back(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    return colors;
}

engine::Color MyGameManager::GetNameColor() {
    if (ColorList.empty()) return engine::Color::White();
    // The upper bound is exclusive, so ten free colours draw an index from 0 to 9; the empty list
    // has to be handled first.
    const int index = engine::World::Current().Random().Range(0, static_cast<int>(ColorList.size()));
    // Copied before the erase, which would leave a reference pointing at another colour or past
    // the end.
    const engine::Color color = ColorList[index];
    ColorList.erase(ColorList.begin() + index);
    return color;
}

void MyGameManager::Awake() {
    ArenaInstance<MyGameManager>::Set(*this);
    everySecTimer = 0;
    ShowPing();
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->isReadOnly = true;
    if (timeText) timeText->GameObject().SetActive(true);
    BindToggles();
    CommonFunction::SetObjActive(Obj_SettingPanel, false);
    CommonFunction::SetObjActive(objBg, false);
    if (objOffline)
        if (auto* button = objOffline->GetComponent<engine::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind<&MyGameManager::OnClickOffline>(*this));
    CommonFunction::SetText(txtAlive_Language, RefLanguageList::Instance().GetNewLanguage(kAliveText) + ":");
}

void MyGameManager::BindToggles() {
    // The saved state goes in without notifying, so setting up the toggles plays no click and
    // rewrites no preference.
    if (Tog_MusicBg) Tog_MusicBg->SetIsOnWithoutNotify(kPlayBgm.Get() == 1);
    OnChange(Tog_MusicBg.TryGet(), [](bool on) {
        kPlayBgm.Set(on ? 1 : 0);
        if (MgrMusic* music = MgrMusic::Instance()) on ? music->BGMReplay() : music->BGMPause();
    });
    if (Tog_Music) Tog_Music->SetIsOnWithoutNotify(kPlayClip.Get() == 1);
    OnChange(Tog_Music.TryGet(), [](bool on) { kPlayClip.Set(on ? 1 : 0); });
    const int opType = kBattleOpType.Get();
    if (Tog_OperationFix) Tog_OperationFix->SetIsOnWithoutNotify(opType == 0);
    // This toggle alone stores the stick choice: on saves 0 and off saves 1, with the music
    // manager's flag true for the moving stick. The toggle below only clicks, so its change by
    // itself saves nothing.
    OnChange(Tog_OperationFix.TryGet(), [](bool on) {
        kBattleOpType.Set(on ? 0 : 1);
        if (MgrMusic* music = MgrMusic::Instance()) music->BattleOpType = !on;
    });
    if (Tog_OperationMove) Tog_OperationMove->SetIsOnWithoutNotify(opType == 1);
    OnChange(Tog_OperationMove.TryGet(), nullptr);
    OnChange(Tog_Fps.TryGet(), nullptr);
    OnChange(Tog_Ping.TryGet(), nullptr);
}

void MyGameManager::Start() {
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->gameRoomState = GameRoomState::InGame;
    FightInterface* ui = wndComboMono ? FightPanels::Ui() : nullptr;
    if (FightComboWindow* combo = ui ? ui->Combo() : nullptr) combo->OnInit(wndComboMono.TryGet());
    CommonFunction::SetText(txtGuide_1, CommonFunction::GetNewGuideString(1));
    CommonFunction::SetText(txtGuide_2, CommonFunction::GetNewGuideString(2));
    CommonFunction::SetText(txtGuide_3, CommonFunction::GetNewGuideString(3));
}

void MyGameManager::Update() {
    everySecTimer += engine::World::Current().Time().deltaTime;
    // The count restarts at zero, so time beyond two seconds is dropped: a frame that reaches 2.03
    // doesn't bring the next draw 0.03 sooner.
    if (everySecTimer > kPingSeconds) {
        everySecTimer = 0;
        ShowPing();
    }
}

void MyGameManager::ShowPing() {
    // The added one makes 52 reachable, because the range leaves out its upper end. Of the 33
    // possible values only 51 and 52 show yellow.
    _ping = engine::World::Current().Random().Range(kPingMin, kPingMax + 1);
    // Both labels take the number whichever marker is showing, so the one switched on below is
    // already current.
    if (objGreen) {
        if (auto* label = objGreen->GetComponentInChildren<engine::Label>(true))
            label->SetText(std::to_string(_ping));
    }
    if (objYellow) {
        if (auto* label = objYellow->GetComponentInChildren<engine::Label>(true))
            label->SetText(std::to_string(_ping));
    }
    CommonFunction::SetObjActive(objYellow, _ping > kPingYellowAbove);
    CommonFunction::SetObjActive(objGreen, _ping <= kPingYellowAbove);
}

void MyGameManager::OnClickOffline() {
    // A tap while the background is up is ignored and doesn't extend its two seconds.
    if (!objBg || objBg->ActiveSelf()) return;
    objBg->SetActive(true);
    // The callback holds its own reference to the background and nothing of the manager, and tests
    // it because the object may be gone when the timer fires.
    engine::Ref<engine::GameObject> bg = objBg;
    if (_offlineTimer) TimerSystem::Inst().Remove(_offlineTimer);
    _offlineTimer = TimerSystem::Inst().AddTimer(kOfflineBgMilliseconds, Callback<>::From([bg] {
                                                     if (bg) bg->SetActive(false);
                                                 }),
                                                 false);
}

void MyGameManager::SyncGameTime() {
    if (LaunchManager* launcher = LaunchManager::Instance()) RPC_RefreshGameTime(launcher->gameTimeFloat);
}

void MyGameManager::RPC_RefreshGameTime(float time) {
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->gameTimeFloat = time;
}

void MyGameManager::RPC_DropArea(int state, int index) {
    GameModeManager* manager = GameModeManager::Instance();
    if (GameModeBase* mode = manager ? manager->GameMode() : nullptr)
        FightBus<ModeMsg::DropArea>::Send(mode->Notify(), state, index);
}

void MyGameManager::LeaveRoom() {
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance())
        buttons->GameObject().SetActive(false);
    StopAllRoutines();
    // Find may give null, and then the removal is skipped. Clearing the handle keeps OnDestroy
    // from removing the same timer again.
    if (_offlineTimer && TimerSystem::Find()) TimerSystem::Find()->Remove(_offlineTimer);
    _offlineTimer = nullptr;
    Drelm::Net::DrelmNetwork::LeaveRoom();
}

void MyGameManager::OnLeftRoom() {
    // Loaded assets stay cached for the process: there is nothing to unload.
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    const engine::Scene* current = scenes.ActiveScene();
    // Build index 0 counts as the lobby; with no active scene nothing is loaded.
    if (current && current->BuildIndex() != 0) scenes.LoadScene(Drelm::Net::DrelmNetwork::kLobbySceneName);
}

void MyGameManager::OnApplicationPause(bool paused) {
    // Only the resume acts, and the video flag is cleared at each one, so a video excuses a single
    // resume.
    if (paused) return;
    if (!LookAds) {
        GameModeManager* manager = GameModeManager::Instance();
        GameModeBase* mode = manager ? manager->GameMode() : nullptr;
        if (_notLeaveRoom) {
            if (mode) mode->GameOver();
        } else {
            LeaveRoom();
        }
    }
    LookAds = false;
}

void MyGameManager::OnDestroy() {
    if (_offlineTimer && TimerSystem::Find()) TimerSystem::Find()->Remove(_offlineTimer);
    _offlineTimer = nullptr;
}

}  // namespace game

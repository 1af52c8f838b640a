/*
 * Runs a revive offer against a countdown: opening fills the texts, decides which buttons show and
 * starts a timer that ends the match when it runs out. A view must be set through `OnInit` before
 * `OnOpen`, which otherwise returns before it starts the countdown. `_countdown` holds the one
 * running timer, and a new view, a new opening, a spent card and the exit button each cancel it.
 */
#include "ui/fight/dormant/wnd_reborn.h"

#include <memory>

#include "config/text/ref_language_list.h"
#include "engine/core/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/dormant/my_game_manager.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndRebornMono::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "Btn_Card") Btn_Card = &object;
    if (name == "Btn_Video") Btn_Video = &object;
    if (name == "Btn_Exit") Btn_Exit = &object;
    if (name == "Txt_Title") Txt_Title = object.GetComponent<engine::Label>();
    if (name == "Txt_Card") Txt_Card = object.GetComponent<engine::Label>();
    if (name == "Txt_CardNum") Txt_CardNum = object.GetComponent<engine::Label>();
    if (name == "Txt_Video") Txt_Video = object.GetComponent<engine::Label>();
    if (name == "Txt_Exit") Txt_Exit = object.GetComponent<engine::Label>();
    if (name == "CountDownTxt") CountDownTxt = object.GetComponent<engine::Label>();
}

void WndReborn::OnInit(engine::GameObject* _wnd) {
    CancelCountdown();
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndReborn::OnInit(WndRebornMono* view) {
    CancelCountdown();
    BaseWndSingleton::OnInit(view);
    Bind();
}

// Runs after the base `OnInit` because it reads the view through `mono`. The handlers are bound to
// this window, not to the view.
void WndReborn::Bind() {
    WndRebornMono* view = mono.TryGet();
    if (!view) return;
    CommonFunction::SetButtonClick(view->Btn_Card.TryGet(),
                                   VoidDelegate::Bind<&WndReborn::OnClickCard>(*this));
    CommonFunction::SetButtonClick(view->Btn_Video.TryGet(),
                                   VoidDelegate::Bind<&WndReborn::OnClickVideo>(*this));
    CommonFunction::SetButtonClick(view->Btn_Exit.TryGet(),
                                   VoidDelegate::Bind<&WndReborn::OnClickExit>(*this));
}

void WndReborn::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndRebornMono* view = mono.TryGet();
    if (!view) return;
    const RefLanguageList& texts = RefLanguageList::Instance();
    SetText(view->Txt_Title, texts.GetNewLanguage(kTitleText));
    SetText(view->Txt_Card, texts.GetNewLanguage(kReviveText));
    SetText(view->Txt_Video, texts.GetNewLanguage(kReviveText));
    SetText(view->Txt_Exit, texts.GetNewLanguage(kExitText));
    const int cards = GameDataManager::GameDataReviveCardNum.Get();
    // With no cards the button is hidden, though the label is still written, as "(0)".
    SetObjActive(view->Btn_Card, cards > 0);
    SetText(view->Txt_CardNum, engine::Format(kCardCountFormat, cards));
    LaunchManager* launcher = LaunchManager::Instance();
    // A missing launcher counts as no video revives left.
    SetObjActive(view->Btn_Video, launcher && launcher->gameRoomCanReviveForAdsNum > 0);

    // Opening twice must not leave two timers running, or the earlier one would end the match
    // ahead of the number on screen.
    CancelCountdown();
    _elapsedMs = 0;
    _secondsLeft = kCountdownSeconds;
    SetText(view->CountDownTxt, std::to_string(_secondsLeft));
    auto timer = std::make_shared<TimerSystem::Timer>();
    // The timer lives 8 × 1000 = 8000 ms and ticks every 1000 ms. The ticks drive the label; the
    // end of its life calls `GameOver`.
    timer->lifeTime = kCountdownSeconds * 1000;
    timer->interval = 1000;
    timer->intervalCallback = Callback<int>::Bind<&WndReborn::OnCountdownTick>(*this);
    timer->callback = Callback<>::From([] { GameOver(); });
    _countdown = TimerSystem::Inst().AddModeTimer(timer);
}

void WndReborn::OnCountdownTick(int milliseconds) {
    _elapsedMs += milliseconds;
    // Whole seconds come from the summed milliseconds, so uneven ticks do not add up to an error:
    // after 2500 ms, 8 - 2500 / 1000 = 6. The floor of 0 keeps a late tick from showing a negative
    // number.
    _secondsLeft = std::max(0, kCountdownSeconds - _elapsedMs / 1000);
    if (WndRebornMono* view = mono.TryGet()) SetText(view->CountDownTxt, std::to_string(_secondsLeft));
}

void WndReborn::OnClickCard(engine::GameObject* /*go*/) {
    // Read again because the button's state dates from the opening. At zero nothing is spent and
    // the countdown goes on.
    const int cards = GameDataManager::GameDataReviveCardNum.Get();
    if (cards <= 0) return;
    if (MyGameManager* manager = MyGameManager::Instance()) manager->LookAds = true;
    GameDataManager::GameDataReviveCardNum.Set(cards - 1);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) hero->Reborn();
    // A countdown left running would end the match after the hero is back.
    CancelCountdown();
    Hide();
}

void WndReborn::OnClickExit(engine::GameObject* /*go*/) {
    // The timer goes first so that it cannot end the match a second time.
    CancelCountdown();
    Hide();
    GameOver();
}

void WndReborn::Hide() {
    if (wnd) wnd->SetActive(false);
    isOpen = false;
}

void WndReborn::CancelCountdown() {
    if (_countdown)
        if (TimerSystem* timers = TimerSystem::Find()) timers->Remove(_countdown);
    _countdown = nullptr;
}

// Static, so the timer's callback needs no window. Without a manager or a current mode it does
// nothing.
void WndReborn::GameOver() {
    GameModeManager* manager = GameModeManager::Instance();
    if (GameModeBase* mode = manager ? manager->GameMode() : nullptr) mode->GameOver();
}

}  // namespace game

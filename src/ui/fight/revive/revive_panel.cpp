/*
 * Runs the revive offer from its opening to a revive or a decline. OnOpen pauses the mode, resets
 * the countdown and picks the buttons from two saved values, the first-revive flag and the free
 * stock. Update then drains the countdown unless _lookAds holds it. The video, diamond and free
 * paths all end in Revive, which resumes the mode and the hero, while a countdown that runs out
 * ends in OnClose, which opens the end screen matching the running mode.
 */
#include "ui/fight/revive/revive_panel.h"

#include <cmath>
#include <map>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/model/hud_text.h"
#include "foundation/audio/mgr_music.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/result/endless_result_panel.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

// Null when there is no mode manager or no fight interface; callers have to check before reaching
// for another panel.
UIFightBase* FightRoot() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
}

// A stock of 3 gives the free text followed by "(3)".
std::string FreeWithStock(int stock) {
    return RefLanguageList::Instance().GetNewLanguage(RevivePanel::kFreeText) + "(" + std::to_string(stock) +
           ")";
}

}  // namespace

void RevivePanel::BindNode(std::string_view name, engine::GameObject& object) {
    // The maps hold the addresses of the fields, so a hit writes the reference straight into its
    // field, and a name in neither map changes nothing here.
    const std::map<std::string_view, engine::Ref<engine::Label>*> labels = {
        {"Title", &Title},
        {"Desc", &Desc},
        {"FreeReviveTxt", &FreeReviveTxt},
        {"FreeReviveTxt2", &FreeReviveTxt2},
        {"DiamondReviveTxt", &DiamondReviveTxt},
        {"TimeText", &TimeText}};
    const std::map<std::string_view, engine::Ref<engine::GameObject>*> objects = {
        {"CloseBtn", &CloseBtn},
        {"FreeReviveBtn", &FreeReviveBtn},
        {"FreeReviveBtn2", &FreeReviveBtn2},
        {"DiamondReviveBtn", &DiamondReviveBtn}};
    if (auto label = labels.find(name); label != labels.end())
        *label->second = object.GetComponent<engine::Label>();
    if (auto found = objects.find(name); found != objects.end()) *found->second = &object;
    if (name == "TimeSlider") TimeSlider = object.GetComponent<engine::UiImage>();
}

// A new click handler needs its name added here, since names not listed go on to BaseMono.
engine::Delegate<void()> RevivePanel::ClickMethod(std::string_view method) {
    if (method == "OnClose") return engine::Delegate<void()>::Bind<&RevivePanel::OnClose>(*this);
    if (method == "ShowAds") return engine::Delegate<void()>::Bind<&RevivePanel::ShowAds>(*this);
    if (method == "ShowDiamondAds")
        return engine::Delegate<void()>::Bind<&RevivePanel::ShowDiamondAds>(*this);
    if (method == "FreeRevive") return engine::Delegate<void()>::Bind<&RevivePanel::FreeRevive>(*this);
    return BaseMono::ClickMethod(method);
}

bool RevivePanel::IsOpen() const { return GameObject().ActiveSelf(); }

// Changes visibility only. The mode stays in whatever state it had, so Revive has to set
// MissionStart itself.
void RevivePanel::Hide() {
    GameObject().SetActive(false);
    // The first-revive guide goes with the offer.
    if (UIFightBase* root = FightRoot(); root && root->GuideRebornPanel && root->GuideRebornPanel->IsOpen())
        root->GuideRebornPanel->GameObject().SetActive(false);
}

void RevivePanel::SetTexts() {
    using RefLanguageList = game::RefLanguageList;
    SetText(Title, RefLanguageList::Instance().GetNewLanguage(kTitleText));
    SetText(Desc, RefLanguageList::Instance().GetNewLanguage(kDescText));
    SetText(FreeReviveTxt, RefLanguageList::Instance().GetNewLanguage(kFreeText));
    SetText(DiamondReviveTxt, RefLanguageList::Instance().GetNewLanguage(kTitleText));
    const int stock = GameDataManager::ReviveFree.Get();
    // The stock is named only once the first revive has been used, because that one is free
    // without drawing on the stock.
    SetText(FreeReviveTxt2, GameDataManager::ReviveFirst.Get() != 0 && stock > 0
                                ? FreeWithStock(stock)
                                : RefLanguageList::Instance().GetNewLanguage(kFreeText));
}

void RevivePanel::OnOpen() {
    // A result that has opened ends the run's choices: no offer comes over it.
    if (UIFightBase* root = FightRoot();
        root && ((root->ResultPanel && root->ResultPanel->Opened()) ||
                 (root->EndlessResultPanel && root->EndlessResultPanel->Opened())))
        return;
    SetTexts();
    _time = static_cast<float>(kCountdownSeconds);
    _second = 1.0f;
    // Counting starts after this half second, so an offer nobody touches closes roughly 10.5
    // seconds after opening.
    _delay = kStartDelaySeconds;
    _lookAds = false;
    SetText(TimeText, std::to_string(kCountdownSeconds));
    if (TimeSlider) TimeSlider->SetFillAmount(1.0f);

    if (GameModeBase* mode = RunningMode()) mode->SetModeState(ModeState::MissionPause);
    GameObject().SetActive(true);
    if (engine::Transform* panel = Transform().Find("Panel")) PopInOnScreen(*panel);
    // With the close button hidden, the player declines by letting the countdown run out.
    SetObjActive(CloseBtn, false);

    // 0 means the first revive is still to be had; FreeRevive sets the value to 1 when it is
    // taken.
    _firstRevive = GameDataManager::ReviveFirst.Get() == 0;
    if (_firstRevive) {
        SetObjActive(FreeReviveBtn, false);
        SetObjActive(DiamondReviveBtn, false);
        SetText(FreeReviveTxt2, RefLanguageList::Instance().GetNewLanguage(kFreeText));
        SetObjActive(FreeReviveBtn2, false);
        // Held so that the first revive cannot time out while the guide is waiting for its tap.
        _lookAds = true;
        UIFightBase* root = FightRoot();
        if (!root || !root->GuideRebornPanel) {
            // Without the guide the free button takes its tap, so the first revive stays
            // reachable.
            SetObjActive(FreeReviveBtn2, true);
            return;
        }
        // The callback checks this reference and IsOpen because the panel may be gone or hidden by
        // the time the guide answers; a late tap then does nothing.
        engine::Ref<RevivePanel> self = this;
        root->GuideRebornPanel->Open(engine::Delegate<void()>::From([self] {
            if (!self || !self->IsOpen()) return;
            self->_lookAds = false;
            self->FreeRevive();
        }));
        return;
    }
    SetObjActive(DiamondReviveBtn, true);
    const int stock = GameDataManager::ReviveFree.Get();
    // Just one of the two free buttons shows: FreeReviveBtn with an empty stock, FreeReviveBtn2
    // with its count otherwise.
    SetObjActive(FreeReviveBtn, stock <= 0);
    SetObjActive(FreeReviveBtn2, stock > 0);
    if (stock > 0) SetText(FreeReviveTxt2, FreeWithStock(stock));
}

// The start delay runs down first, even while the offer is held; the hold then stops the countdown
// without resetting it, so it goes on from the same point.
void RevivePanel::Update() {
    const float dt = engine::World::Current().Time().unscaledDeltaTime;
    if (_delay > 0.0f) {
        _delay -= dt;
        return;
    }
    if (_lookAds) return;
    // Tested before this frame's step, so the label gets to show 0 for a frame before the offer
    // closes.
    const float before = _time;
    _second -= dt;
    if (before <= 0.0f) {
        OnClose();
        return;
    }
    // The slider shows what is left of the current second, not of the whole ten, so it empties and
    // refills once per second.
    if (TimeSlider) TimeSlider->SetFillAmount(std::max(0.0f, _second));
    if (_second <= 0.0f) {
        _time -= 1.0f;
        _second = 1.0f;
        if (TimeText)
            if (HudText* tick = TimeText->GameObject().GetComponent<HudText>()) tick->Show(Callback<>());
    }
    // _time moves in whole steps from 10 down, so rounding only turns the float into its exact
    // integer.
    SetText(TimeText, std::to_string(static_cast<int>(std::lround(_time))));
}

// Shared end of all revive paths. The mode is back in MissionStart before the hero is reborn, and
// it resumes even if there is no local hero.
void RevivePanel::Revive() {
    Hide();
    if (GameModeBase* mode = RunningMode()) mode->SetModeState(ModeState::MissionStart);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) hero->Reborn();
}

void RevivePanel::ShowAds() {
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager nothing changes and the countdown keeps running.
    if (!ads) return;
    _lookAds = true;
    engine::Ref<RevivePanel> self = this;
    // A video closed early calls neither: the offer stays held until another choice.
    ads->ShowRewardVideo(ADType::Ads_Combat_Revive, Callback<>::From([self] {
                             // If the offer was hidden meanwhile, for example by an opening
                             // result, a finished video no longer revives the hero.
                             if (self && self->IsOpen()) self->Revive();
                         }),
                         Callback<>::From([self] {
                             // The second callback gives no revive; it only lets the countdown go
                             // on.
                             if (self) self->_lookAds = false;
                         }));
}

void RevivePanel::ShowDiamondAds() {
    _lookAds = true;
    const int diamonds = GameDataManager::PlayerCurrencyCT.Get();
    // Exactly 30 diamonds are enough and leave 0; with 29 the toast appears and the countdown is
    // released again.
    if (diamonds < kDiamondCost) {
        // Repeated taps do not show the hint again while one is still up.
        if (!WndNewHint::Instance().IsShow()) WndNewHint::Instance().Show(kShortToast);
        _lookAds = false;
        return;
    }
    GameDataManager::PlayerCurrencyCT.Set(diamonds - kDiamondCost);
    EventReportManager::ReportCoins(ReportType_Ver2::gt_cost_coins, EventReportManager::kCoinDiamond,
                                    "复活消耗", kDiamondCost);
    Revive();
}

void RevivePanel::FreeRevive() {
    _lookAds = true;
    // Decides what this revive uses up: the first sets the flag and leaves the stock alone, later
    // ones take one from the stock, so 3 becomes 2.
    const bool firstUsed = GameDataManager::ReviveFirst.Get() != 0;
    Revive();
    if (firstUsed) {
        GameDataManager::ReviveFree.Set(std::max(0, GameDataManager::ReviveFree.Get() - 1));
    } else {
        GameDataManager::ReviveFirst.Set(1);
    }
}

// Endless mode goes to its own result panel and returns early. Other modes get the common one, but
// only a solo run sends the end-of-play report first.
void RevivePanel::OnClose() {
    Hide();
    if (MgrMusic* music = MgrMusic::Instance())
        music->PlaySound(engine::Vec3{}, "Effect_Combat_Result", 1.0f, SoundType::Sound2D, 1);
    GameModeBase* mode = RunningMode();
    if (auto* endless = dynamic_cast<GameModeEndless*>(mode)) {
        if (UIFightBase* root = FightRoot(); root && root->EndlessResultPanel)
            root->EndlessResultPanel->OnOpen(endless->PreLevelRow());
        return;
    }
    auto* solo = dynamic_cast<GameModeSolo*>(mode);
    if (EventReportManager* report = EventReportManager::Ins(); report && solo) {
        const double now = engine::World::Current().Time().realtimeSinceStartup;
        // Chapter 2, level 5 is reported as "2章5关卡", and a run of 12.3 seconds as 13, since the
        // duration is rounded up.
        report->ReportForReYun(ReportType_Ver2::gt_end_play,
                               {{"ectype_name", std::to_string(solo->CurLevelDt().Chapter) + "章" +
                                                    std::to_string(solo->LoadLevel()) + "关卡"},
                                {"result", std::string("fail")},
                                {"duration", static_cast<int64_t>(std::ceil(now - solo->GameStartTime))}});
    }
    // Declining skips the mode's game-over step: no alive-time record, no rank upload.
    if (UIFightBase* root = FightRoot(); root && root->ResultPanel) root->ResultPanel->OnOpen();
}

}  // namespace game

/*
 * Draws the lobby's main page from the saved game data and turns its button presses into windows
 * or a battle start. The view collects its nodes by name, OnInit then wires the buttons and starts
 * the one-second tick, OnOpen draws the page, and after that messenger events and the tick redraw
 * single parts. Drawing methods fetch the view anew through mono, so an event that finds no view
 * draws nothing. Data flows from the save to the labels, but energy also flows back, because the
 * countdown books the points earned since its stored start time.
 */
#include "ui/lobby/wnd_new_main.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "config/level/ref_level_list.h"
#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/prefs.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/fx/ui_model_renderer.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/daily_task_data.h"
#include "profile/tasks/mgr_achievement.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/text_components.h"
#include "ui/framework/ui_cache.h"
#include "ui/lobby/dormant/offers/shop_offers.h"
#include "ui/lobby/dormant/purchase/wnd_new_purchase.h"
#include "ui/lobby/dormant/rank/wnd_new_rank.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_new_setting.h"
#include "ui/shop/idle/wnd_offline_reward.h"
#include "ui/shop/store/wnd_item_ads_chest_mono.h"
#include "ui/shop/vip/wnd_daily_bonus.h"
#include "ui/shop/vip/wnd_vip.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr int kClaimText = 1016;
constexpr int kRankText = 1022;
constexpr int kBattleText = 1023;
constexpr int kChapterText = 2025;
constexpr int kBestText = 2026;
constexpr int kPassRewardText = 2027;
// Names the stored chapter number that RefreshVIPBankInfo compares with the shown chapter. Under
// another key the stored number would no longer be found and the default of 1 would apply.
constexpr std::string_view kVipBankChapterKey = "WndVIPBank_hasGetChapter";

/// Opens a lobby window of the binding table; a window whose layer is not there yet opens
/// nothing.
void OpenWnd(std::string_view window) {
    if (const WndBinding* binding = MgrNewUI::Instance().Binding(window)) binding->window().OnOpen();
}

/// The level the chapter entry shows: the current one, no further than the table's last.
const LevelData* ShownLevel() {
    // With a table ending at 60, a CurrentLevel of 61 shows 60. The result is still null when the
    // table has no row for the id, so each caller tests it.
    RefLevelList& levels = RefLevelList::Instance();
    const int id = std::min(GameDataManager::CurrentLevel.Get(), levels.LastLevel());
    return levels.Get(id);
}

/// Every space becomes a no-break space, so that a label never breaks inside the text.
std::string NoBreak(const std::string& text) {
    // Going byte by byte is enough for UTF-8, where the byte of a space never occurs inside a
    // longer character. Each space becomes the two bytes C2 A0, so "Stage 6" grows from 7 to 8
    // bytes.
    std::string out;
    for (char c : text) {
        if (c == ' ') {
            out += "\xC2\xA0";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void WndNewMainMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndNewMain::Instance().OnOpen();
}

void WndNewMainMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
// #field turns the C++ name into the node name handed to Keep, so renaming a field without
// renaming the node in the layout leaves the field empty.
#define KEEP(field) Keep(name, object, #field, field)
    KEEP(txtDiamond) || KEEP(txtGold) || KEEP(txtExp) || KEEP(txtEnergy) || KEEP(txtEnergyTime) ||
        KEEP(goEnergy) || KEEP(goModelRoot) || KEEP(objParentFly) || KEEP(btnBattle) || KEEP(goLevelSelect) ||
        KEEP(imgChapterElement_root) || KEEP(txtBattleName_Language) || KEEP(txtChapter) ||
        KEEP(txtTopLevel) || KEEP(txtLevelElement) || KEEP(imgChapter) || KEEP(imgChapterElement) ||
        KEEP(goPassReward) || KEEP(goPassRewardFx) || KEEP(txtPassReward) || KEEP(BtnAbility) ||
        KEEP(BtnAbilityRedPoint) || KEEP(btnSeasonPass) || KEEP(goSeasonPassRedPoint) ||
        KEEP(btnDailyBonus) || KEEP(goDailyBonusRedPoint) || KEEP(btnDailyTask) ||
        KEEP(goDailyTaskRedPoint) || KEEP(btnVIP) || KEEP(btnVIP_Reddot) || KEEP(btnOfflineReward) ||
        KEEP(btnOfflineReward_Reddot) || KEEP(btnFastLevelReward) || KEEP(btnFastLevelReward_Reddot) ||
        KEEP(btnVipBank) || KEEP(btnVipBank_Reddot) || KEEP(btnAchievement) || KEEP(objAchievement_CanGet) ||
        KEEP(objAchievement_CannotGet) || KEEP(btnVIP_num) || KEEP(btnAchievement_des) || KEEP(btnSetting) ||
        KEEP(btnEndless) || KEEP(btnEndlessDetail) || KEEP(inputFieldPlayerName);
#undef KEEP
}

// --- Binding, opening, tick ------------------------------------------------------------------

void WndNewMain::OnInit(engine::GameObject* _wnd) {
    // The base call comes first because mono is read right after it. Without a view the method
    // ends there: no button is wired and no tick is started.
    BaseWndSingleton::OnInit(_wnd);
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->BtnAbility.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickAbility>(*this));
    SetButtonClick(view->btnBattle.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickBattle>(*this));
    SetButtonClick(view->btnSetting.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickSetting>(*this));
    SetButtonClick(view->btnEndless.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickEndless>(*this));
    SetObjActive(view->btnEndlessDetail.TryGet(), false);
    SetButtonClick(view->goLevelSelect.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickLevelSelect>(*this));
    SetButtonClick(view->goPassReward.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickPassReward>(*this));
    SetButtonClick(view->btnSeasonPass.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickSeasonPass>(*this));
    // The season pass dot has two sources, each with its own flag. Both start dark here and are
    // then set by RefreshSPRedDot and RefreshSPRedDot_Task.
    SPRedDot_Reward = false;
    SPRedDot_Task = false;
    // Nothing in the lobby shows the season pass entry again.
    RefreshSeasonPassState(false);
    SetButtonClick(view->goEnergy.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickEnergy>(*this));
    SetButtonClick(view->btnDailyBonus.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickDailyBonus>(*this));
    SetButtonClick(view->btnDailyTask.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickDailyTask>(*this));
    SetButtonClick(view->btnVIP.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickVIP>(*this));
    SetButtonClick(view->btnOfflineReward.TryGet(),
                   VoidDelegate::Bind<&WndNewMain::OnClickOfflineReward>(*this));
    SetButtonClick(view->btnFastLevelReward.TryGet(),
                   VoidDelegate::Bind<&WndNewMain::OnClickFastLevelReward>(*this));
    SetButtonClick(view->btnVipBank.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickVipBank>(*this));
    SetButtonClick(view->btnAchievement.TryGet(), VoidDelegate::Bind<&WndNewMain::OnClickAchievement>(*this));
    if (engine::GameObject* root = view->goModelRoot.TryGet()) {
        UIModelRenderer* renderer = UIModelRenderer::Create(*root, 512, 384, 2, false);
        if (renderer) renderer->SetBloom(0.7f, 0.75f, 0.25f, 1);
        modelRenderer = engine::Ref<UIModelRenderer>(renderer);
    }
    // A second OnInit would otherwise leave the earlier tick running beside the new one, and
    // CheckCounter would run twice a second.
    if (timer) Timer::DelTimer(timer);
    timer = Timer::AddTimer(1, kTickFlag, true, false);
    timer->OnCompleted(Callback<>::Bind<&WndNewMain::CheckCounter>(*this));
    RefreshCurrencyEXP();
}

// Redraws the parts that may have changed while the page was away. Experience is left to OnInit,
// and the offline, fast level and achievement entries to AddListener.
void WndNewMain::OnOpen() {
    BaseWndSingleton::OnOpen();
    SetVIPInfo();
    SetCurrencyCT();
    ShowUIModel(true);
    SetLevelInfo();
    SetDailyBonusState();
    if (WndNewMainMono* view = mono.TryGet()) {
        WndItemAdsChestMono::RefreshLocalTextIn(view->GameObject());
        SetObjActive(view->btnDailyTask.TryGet(), DailyTaskData::Instance().CheckOpen());
        RefreshCaptions(view->GameObject());
    }
    SetDailyTaskState();
}

void WndNewMain::OnClose() {
    BaseWndSingleton::OnClose();
    if (timer) Timer::DelTimer(timer);
    timer = nullptr;
}

void WndNewMain::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshEXPWhenUpdate, Callback<>::Bind<&WndNewMain::RefreshCurrencyEXP>(*this));
    Messenger::AddListener(E::RefreshVIP, Callback<>::Bind<&WndNewMain::SetVIPInfo>(*this));
    Messenger::AddListener(E::RefreshCurrency, Callback<>::Bind<&WndNewMain::SetCurrencyCT>(*this));
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndNewMain::RefreshLocalText>(*this));
    Messenger::AddListener(E::RefreshRedDot_SPReward,
                           Callback<std::string_view>::Bind<&WndNewMain::RefreshSPRedDot>(*this));
    Messenger::AddListener(E::RefreshSeasonTask,
                           Callback<int>::Bind<&WndNewMain::RefreshSPRedDot_Task>(*this));
    Messenger::AddListener(E::RefreshDailyTask, Callback<>::Bind<&WndNewMain::SetDailyTaskState>(*this));
    Messenger::AddListener(E::RefreshOfflineReward,
                           Callback<>::Bind<&WndNewMain::RefreshOfflineRewardRedDot>(*this));
    Messenger::AddListener(E::RefreshFastLevelReward,
                           Callback<>::Bind<&WndNewMain::RefreshFastLevelRewardRedDot>(*this));
    Messenger::AddListener(E::RefreshAchievementTaskUI,
                           Callback<>::Bind<&WndNewMain::RefreshAchievementTaskUI>(*this));
    // Events sent while the page was not subscribed were missed, so the three entries that OnOpen
    // does not draw are brought up to date here.
    RefreshOfflineRewardRedDot();
    RefreshFastLevelRewardRedDot();
    RefreshAchievementTaskUI();
}

// Mirrors AddListener pair by pair, binding the same method to the same event so that the
// registration can be matched. A pair left out here would keep calling the page after it has
// unsubscribed from the rest.
void WndNewMain::RemoveListener() {
    using E = MessengerEvent;
    Messenger::RemoveListener(E::RefreshEXPWhenUpdate,
                              Callback<>::Bind<&WndNewMain::RefreshCurrencyEXP>(*this));
    Messenger::RemoveListener(E::RefreshVIP, Callback<>::Bind<&WndNewMain::SetVIPInfo>(*this));
    Messenger::RemoveListener(E::RefreshCurrency, Callback<>::Bind<&WndNewMain::SetCurrencyCT>(*this));
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndNewMain::RefreshLocalText>(*this));
    Messenger::RemoveListener(E::RefreshRedDot_SPReward,
                              Callback<std::string_view>::Bind<&WndNewMain::RefreshSPRedDot>(*this));
    Messenger::RemoveListener(E::RefreshSeasonTask,
                              Callback<int>::Bind<&WndNewMain::RefreshSPRedDot_Task>(*this));
    Messenger::RemoveListener(E::RefreshDailyTask, Callback<>::Bind<&WndNewMain::SetDailyTaskState>(*this));
    Messenger::RemoveListener(E::RefreshOfflineReward,
                              Callback<>::Bind<&WndNewMain::RefreshOfflineRewardRedDot>(*this));
    Messenger::RemoveListener(E::RefreshFastLevelReward,
                              Callback<>::Bind<&WndNewMain::RefreshFastLevelRewardRedDot>(*this));
    Messenger::RemoveListener(E::RefreshAchievementTaskUI,
                              Callback<>::Bind<&WndNewMain::RefreshAchievementTaskUI>(*this));
}

void WndNewMain::CheckCounter() {
    // The tick can outlive the window; with wnd gone it removes itself and touches nothing else.
    if (!wnd) {
        if (timer) Timer::DelTimer(timer);
        timer = nullptr;
        return;
    }
    if (GameDataManager::Energy.Get() < kEnergyCap) CheckEnergyCounter();
    if (DailyTaskData::Instance().IsTimeOut(MgrNewMain::Now())) SetDailyTaskState();
    // A new day's sign-in lights its dot without a redraw of the page.
    SetDailyBonusState();
}

// --- Currencies and energy --------------------------------------------------------------------

std::string WndNewMain::EnergyCountdown(int64_t remaining) {
    // Minutes and seconds, each of at least two digits.
    const auto twoDigits = [](int64_t value) { return engine::Format("{0:D2}", value); };
    // Minutes are not folded into hours: 125 seconds give 02:05 and 3725 give 62:05.
    return engine::Format("{0}:{1}", twoDigits(remaining / 60), twoDigits(remaining % 60));
}

void WndNewMain::SetCurrencyCT() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtDiamond.TryGet(), std::to_string(GameDataManager::PlayerCurrencyCT.Get()));
    SetText(view->txtGold.TryGet(), std::to_string(GameDataManager::PlayerCurrencyGD.Get()));
    CheckEnergyCounter();
}

// Books the energy earned since the stored start time, then draws the count and the countdown.
// Each pass reads the saved values again: a pass that books steps starts over, and a later one
// ends either at the cap or with the rest of a step. Without a view the booking still happens and
// only the drawing is left out.
void WndNewMain::CheckEnergyCounter() {
    WndNewMainMono* view = mono.TryGet();
    for (;;) {
        const int energy = GameDataManager::Energy.Get();
        if (view) SetText(view->txtEnergy.TryGet(), fmt::format("{}/{}", energy, kEnergyCap));
        if (energy >= kEnergyCap) {
            if (view) SetText(view->txtEnergyTime.TryGet(), "");
            return;
        }
        const int64_t counter = GameDataManager::EnergyCounter.Get();
        const int64_t elapsed = MgrNewMain::Now() - counter;
        const auto steps = static_cast<int64_t>(std::floor(static_cast<float>(elapsed) / kEnergyStepSeconds));
        if (steps >= 1) {
            // Taking the minimum in 64 bits before the cast keeps a very long absence from
            // overflowing the int. Three points short of the cap with five steps due adds three.
            GameDataManager::Energy.Set(static_cast<int>(std::min<int64_t>(energy + steps, kEnergyCap)));
            // Example with a step of 600 seconds: 1500 elapsed make 2 steps, the start time moves
            // on by 1200, and the remaining 300 still count towards the next point.
            GameDataManager::EnergyCounter.Set(counter + steps * kEnergyStepSeconds);
            continue;
        }
        // A clock set back (counter in the future) shows more than a whole step.
        const int64_t remaining = kEnergyStepSeconds - elapsed % kEnergyStepSeconds;
        if (view) SetText(view->txtEnergyTime.TryGet(), EnergyCountdown(remaining));
        return;
    }
}

void WndNewMain::RefreshCurrencyEXP() {
    if (WndNewMainMono* view = mono.TryGet())
        SetText(view->txtExp.TryGet(), std::to_string(GameDataManager::PlayerCurrencyEXP.Get()));
}

// --- Chapter and entries ----------------------------------------------------------------------

void WndNewMain::SetLevelInfo() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtBattleName_Language.TryGet(), kBattleText);
    const LevelData* level = ShownLevel();
    SetObjActive(view->goLevelSelect.TryGet(), level != nullptr);
    if (level) {
        RefLanguageList& texts = RefLanguageList::Instance();
        const bool cleared = GameDataManager::GameClear.Get();
        // The shown level itself counts as done only once the game is cleared: Level 7 gives 6
        // before that and 7 after it.
        const int done = level->Level - (cleared ? 0 : 1);
        SetText(view->txtChapter.TryGet(), NoBreak(texts.GetNewLanguage(kChapterText, level->Chapter)));
        SetText(view->txtTopLevel.TryGet(),
                NoBreak(texts.GetNewLanguage(kBestText, done,
                                             RefLevelList::Instance().GetLevelCount(level->Chapter))));
        CommonFunction::SetIcon(view->imgChapter.TryGet(), level->ChapterIconName());
        // An Element of 0 or less means the level has none; the icon's root is then hidden so that
        // the former level's element does not stay on screen.
        if (level->Element > 0) {
            const auto element = static_cast<Element>(level->Element);
            SetObjActive(view->imgChapterElement_root.TryGet(), true);
            CommonFunction::SetIcon(view->imgChapterElement.TryGet(),
                                    CommonFunction::GetElementImgName(element));
            SetText(view->txtLevelElement.TryGet(), CommonFunction::GetElementNameLanguage(element));
            CommonFunction::SetColor(view->txtLevelElement.TryGet(),
                                     CommonFunction::GetElementColor(element));
        } else {
            SetObjActive(view->imgChapterElement_root.TryGet(), false);
        }
    }
    SetPassReward();
}

void WndNewMain::SetPassReward() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    RefLevelList& levels = RefLevelList::Instance();
    // Looks for the next level with a reward after LastReward, passing over missing rows and rows
    // without one. With LastReward 4, no reward on 5 and one on 6, the entry shows 6.
    for (int id = GameDataManager::LastReward.Get() + 1; id <= levels.LastLevel(); ++id) {
        const LevelData* level = levels.Get(id);
        if (!level || level->PassReward.empty()) continue;
        SetObjActive(view->goPassReward.TryGet(), true);
        SetText(view->txtPassReward.TryGet(), kPassRewardText, level->Chapter, level->Level);
        // The found level must lie behind the current one: with CurrentLevel 6 the reward of 6 is
        // shown without its effect, with 7 it gets it. GameClear lifts the condition, which also
        // covers a last level that CurrentLevel has not passed.
        const bool claimable = id < GameDataManager::CurrentLevel.Get() || GameDataManager::GameClear.Get();
        SetObjActive(view->goPassRewardFx.TryGet(), claimable);
        return;
    }
    SetObjActive(view->goPassReward.TryGet(), false);
}

// Redraws the texts that this class composes itself, then the captions in the view's tree. The
// currency, energy and VIP number labels hold only digits and signs and need no new language.
void WndNewMain::RefreshLocalText() {
    SetLevelInfo();
    if (WndNewMainMono* view = mono.TryGet()) RefreshCaptions(view->GameObject());
    // The lobby ad chest's label is refreshed here once that cell exists.
    RefreshAchievementTaskUI();
}

void WndNewMain::SetVIPInfo() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->btnVIP.TryGet(), true);
    SetObjActive(view->btnVIP_Reddot.TryGet(), WndVIP::Instance().ReddotActive());
    SetText(view->btnVIP_num.TryGet(), std::to_string(GameDataManager::VIP_Level.Get()));
    RefreshVIPBankInfo();
}

void WndNewMain::RefreshVIPBankInfo() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    // The dot is put out first and lit again only if every condition below holds, so a missing VIP
    // row leaves it dark.
    SetObjActive(view->btnVipBank_Reddot.TryGet(), false);
    const LevelData* level = ShownLevel();
    const int chapter = level ? level->Chapter : 0;
    // With nothing stored the claimed chapter is 1, so chapter 1 keeps the dot dark and chapter 2
    // can light it, given a VIPBankLimit above 0.
    const int claimed = PlayerPrefs::Store().GetInt(kVipBankChapterKey, 1);
    const VIPData* vip = RefVIPList::Instance().Get(GameDataManager::VIP_Level.Get());
    if (chapter - claimed > 0 && vip && vip->VIPBankLimit > 0)
        SetObjActive(view->btnVipBank_Reddot.TryGet(), true);
}

void WndNewMain::RefreshSPRedDot(std::string_view text) {
    // The event carries a text, and any text but an empty one counts as a reward waiting. The flag
    // is kept even without a view, and the dot goes out only when both flags are false.
    SPRedDot_Reward = !text.empty();
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->goSeasonPassRedPoint.TryGet(), SPRedDot_Reward || SPRedDot_Task);
}

void WndNewMain::RefreshSPRedDot_Task(int count) {
    // Sets the other half: with count 0 the dot still stays lit while SPRedDot_Reward is true.
    SPRedDot_Task = count > 0;
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->goSeasonPassRedPoint.TryGet(), SPRedDot_Reward || SPRedDot_Task);
}

void WndNewMain::RefreshSeasonPassState(bool visible) {
    if (WndNewMainMono* view = mono.TryGet()) SetObjActive(view->btnSeasonPass.TryGet(), visible);
}

void WndNewMain::SetDailyBonusState() {
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->goDailyBonusRedPoint.TryGet(), WndDailyBonus::CanRecv());
}

void WndNewMain::SetDailyTaskState() {
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->goDailyTaskRedPoint.TryGet(), DailyTaskData::Instance().CanRecv());
}

void WndNewMain::RefreshOfflineRewardRedDot() {
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->btnOfflineReward_Reddot.TryGet(), WndOfflineReward::Instance().CanRecv());
}

void WndNewMain::RefreshFastLevelRewardRedDot() {
    if (WndNewMainMono* view = mono.TryGet())
        SetObjActive(view->btnFastLevelReward_Reddot.TryGet(),
                     GameDataManager::DailyFastLevelRewardCount.Get() > 0);
}

// The entry has three looks: hidden when there is no top task, the claim text when its Status is
// 1, and otherwise the task's description with its progress. Each branch sets both state objects,
// so nothing of the former look remains.
void WndNewMain::RefreshAchievementTaskUI() {
    WndNewMainMono* view = mono.TryGet();
    if (!view) return;
    MgrAchievement::SeasonTask* task = MgrAchievement::Instance().GetTopTask();
    if (!task) {
        SetObjActive(view->objAchievement_CanGet.TryGet(), false);
        SetObjActive(view->objAchievement_CannotGet.TryGet(), true);
        SetObjActive(view->btnAchievement.TryGet(), false);
        return;
    }
    SetObjActive(view->btnAchievement.TryGet(), true);
    if (task->Status == 1) {
        SetObjActive(view->objAchievement_CanGet.TryGet(), true);
        SetObjActive(view->objAchievement_CannotGet.TryGet(), false);
        SetText(view->btnAchievement_des.TryGet(), kClaimText);
        return;
    }
    SetObjActive(view->objAchievement_CanGet.TryGet(), false);
    SetObjActive(view->objAchievement_CannotGet.TryGet(), true);
    const TaskData* row = task->Data();
    // A task whose row is missing gets an empty description and a target of 0. With Num 3 and a
    // target of 10 the text ends in (3/10), and only that part is yellow.
    const std::string desc = row ? row->GetDesc() : std::string();
    const int target = row ? row->Num() : 0;
    SetText(view->btnAchievement_des.TryGet(),
            fmt::format("{} <color=yellow>({}/{})</color>", desc, task->Num, target));
}

void WndNewMain::SetPlayerName() {
    WndNewMainMono* view = mono.TryGet();
    engine::InputField* field = view ? view->inputFieldPlayerName.TryGet() : nullptr;
    if (field) field->SetText(GameDataManager::PlayerNickname.Get());
}

void WndNewMain::SetPlayerRankData() {
    // This is the label SetLevelInfo fills with the battle text, so the rank text lasts until the
    // next SetLevelInfo.
    if (WndNewMainMono* view = mono.TryGet()) SetText(view->txtBattleName_Language.TryGet(), kRankText);
}

void WndNewMain::SetBattleMode() {
    if (WndNewMainMono* view = mono.TryGet(); view && view->btnBattle) view->btnBattle->SetActive(true);
}

// --- Model and fly layer ----------------------------------------------------------------------

void WndNewMain::SetUIFXPos(float x, float y, float z, bool local) {
    WndNewMainMono* view = mono.TryGet();
    engine::GameObject* layer = view ? view->objParentFly.TryGet() : nullptr;
    if (!layer) return;
    if (local) {
        layer->Transform().SetLocalPosition({x, y, z});
    } else {
        layer->Transform().SetPosition({x, y, z});
    }
}

void WndNewMain::SetUIFXPos(const engine::Transform* from) {
    if (!from) return;
    const engine::Vec3 at = from->Position();
    // The position is copied once in world coordinates, hence false; the layer does not follow the
    // transform afterwards.
    SetUIFXPos(at.x, at.y, at.z, false);
}

// Hiding only empties the renderer. Showing asks for the role's model by name and leaves the rest
// to OnModel; an empty name asks for nothing and keeps the present model.
void WndNewMain::ShowUIModel(bool show) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    if (!show) {
        if (renderer) renderer->SetModel(nullptr, 4, 0.9f, 0, 5);
        return;
    }
    const std::string name = GameDataManager::GetRoleModeName(true);
    if (name.empty()) return;
    MgrModel::Instance().GetModelObj("Model/" + name,
                                     Callback<UiModelItem&>::Bind<&WndNewMain::OnModel>(*this));
}

void WndNewMain::OnModel(UiModelItem& item) {
    UIModelRenderer* renderer = modelRenderer.TryGet();
    // The renderer is fetched again because this runs as a callback, and it may have gone since
    // the request. An item without an object keeps the present model.
    if (!renderer || !item.obj) return;
    engine::Ref<engine::GameObject> instance = item.obj->Instantiate();
    model = instance;
    renderer->SetModel(instance.TryGet(), 5, 1.3f, -0.1f, 5);
    renderer->RandomIdel(1, 6);
}

// --- Buttons ----------------------------------------------------------------------------------

void WndNewMain::OnClickBattle(engine::GameObject* /*go*/) {
    PlayClickSound();
    if (LaunchManager* launcher = LaunchManager::Instance())
        launcher->GameStartButton(RoomType::BlateSolo, true);
}

void WndNewMain::OnClickAbility(engine::GameObject* /*go*/) {
    PlayClickSound();
    OpenWnd("WndAbility");
    // The dot goes out on the press itself, whether or not the window opened.
    if (WndNewMainMono* view = mono.TryGet()) SetObjActive(view->BtnAbilityRedPoint.TryGet(), false);
}

void WndNewMain::OnClickSetting(engine::GameObject* /*go*/) {
    OnClickMenu();
    PlayClickSound();
    WndNewSetting::Instance().OnOpen();
}

void WndNewMain::OnClickEndless(engine::GameObject* /*go*/) {}

// Flips _isClickMenu once per accepted press, after a delay. _isCanClick stays false until then,
// so further presses in the meantime are dropped rather than queued.
void WndNewMain::OnClickMenu() {
    if (!_isCanClick) return;
    _isCanClick = false;
    // The tween's setter is empty, so it animates nothing; only its length of 0.15 and its
    // completion matter.
    engine::tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.15f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            _isCanClick = true;
            _isClickMenu = !_isClickMenu;
        });
}

void WndNewMain::OnClickLevelSelect(engine::GameObject* /*go*/) { OpenWnd("WndSelectLevel"); }

void WndNewMain::OnClickPassReward(engine::GameObject* /*go*/) { OpenWnd("WndPassReward"); }

void WndNewMain::OnClickSeasonPass(engine::GameObject* /*go*/) {
    MgrSeasonPass& pass = MgrSeasonPass::Instance();
    if (pass.isOpen) {
        OpenWnd("WndSeasonPass");
        return;
    }
    // The tip needs the unlock level from the lobby's parameters; while the lobby or its
    // parameters are not there, level 0 is passed instead.
    const MgrNewMain* lobby = MgrNewMain::instance();
    const int level = lobby && lobby->Params() ? MgrSeasonPass::UnlockLevel(*lobby->Params()) : 0;
    WndNewHint::Instance().Show(LevelLockTip(level));
}

// The entries from here to the achievements only open their window: they play no click sound and
// leave the dots to the events and the tick.
void WndNewMain::OnClickEnergy(engine::GameObject* /*go*/) { OpenWnd("WndAddEnergy"); }
void WndNewMain::OnClickDailyBonus(engine::GameObject* /*go*/) { OpenWnd("WndDailyBonus"); }
void WndNewMain::OnClickDailyTask(engine::GameObject* /*go*/) { OpenWnd("WndDailyTask"); }
void WndNewMain::OnClickVIP(engine::GameObject* /*go*/) { OpenWnd("WndVIP"); }
void WndNewMain::OnClickOfflineReward(engine::GameObject* /*go*/) { OpenWnd("WndOfflineReward"); }
void WndNewMain::OnClickFastLevelReward(engine::GameObject* /*go*/) { OpenWnd("WndFastLevelReward"); }
void WndNewMain::OnClickVipBank(engine::GameObject* /*go*/) { OpenWnd("WndVIPBank"); }
void WndNewMain::OnClickAchievement(engine::GameObject* /*go*/) { OpenWnd("WndAchievementDetail"); }

// --- Older offers -----------------------------------------------------------------------------

// No button of the page is bound to these.
void WndNewMain::OnClickBattle2(engine::GameObject* /*go*/) {
    PlayClickSound();
    // A press with records left takes one and opens nothing; with none left it opens the ticket
    // window and takes nothing.
    const int records = GameDataManager::PlayerRecordsCount.Get();
    if (records <= 0) {
        WndNewTicket::Instance().OnOpen();
        return;
    }
    // The new count is stored before the broadcast, so a receiver that reads it sees 0 after the
    // last record is spent.
    GameDataManager::PlayerRecordsCount.Set(records - 1);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshBattleRecords);
}

void WndNewMain::OnClickSpeed(engine::GameObject* /*go*/) { WndNewSpeedUp::Instance().OnOpen(); }

void WndNewMain::OnClickLeaderboard(engine::GameObject* /*go*/) {
    PlayClickSound();
    WndNewRank::Instance().OnOpen();
}

void WndNewMain::OnClickAddCurrencyCT(engine::GameObject* /*go*/) {
    PlayClickSound();
    WndNewPurchase::Instance().OnOpen();
}

}  // namespace game

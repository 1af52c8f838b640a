/*
 * Ends an endless run: shows the level reached, updates the weekday's record, lists the rewards
 * and pays them once. Gold gathers through AddGold during the run; OnOpen then copies the day's
 * config, fills the texts, builds the reward list and starts the reveal. The same rewards vector
 * feeds both the grid and the payment, so what is shown is what RecvReward grants. Two flags guard
 * the flow: _opened lets the panel open a single time, and _paid keeps the two claim buttons from
 * paying twice.
 */
#include "ui/fight/result/endless_result_panel.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/debug_game.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// The weekday's record; none for a day without one.
const Pref<int>* RecordKey(int dayOfWeek) {
    switch (dayOfWeek) {
        case 1:
            return &GameDataManager::Endless_FireId;
        case 2:
            return &GameDataManager::Endless_IceId;
        case 3:
            return &GameDataManager::Endless_WaterId;
        case 4:
            return &GameDataManager::Endless_LightningId;
        case 5:
            return &GameDataManager::Endless_UnEleId;
        default:
            return nullptr;
    }
}

// The first number of a reward's parameter ("120" or "3001_2").
int64_t FirstNumber(const std::string& param) {
    try {
        // Without an underscore find returns npos, and substr then takes the whole text: "120"
        // gives 120, "3001_2" gives 3001. Text that is no number, or one too large, makes stoll
        // throw and ends as 0.
        return std::stoll(param.substr(0, param.find('_')));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void EndlessResultPanel::BindNode(std::string_view name, engine::GameObject& object) {
    // The maps point at this panel's own fields, so a matching name writes straight into the
    // member; a name found nowhere is ignored.
    const std::map<std::string_view, engine::Ref<engine::Label>*> labels = {
        {"ClickTxt", &ClickTxt},
        {"AdsTxt", &AdsTxt},
        {"LevelTxt", &LevelTxt},
        {"HighestScoreTxt", &HighestScoreTxt},
        {"NewRecordsTxt", &NewRecordsTxt},
        {"GameContentTxt", &GameContentTxt},
        {"GameRewardsTxt", &GameRewardsTxt}};
    const std::map<std::string_view, engine::Ref<engine::GameObject>*> objects = {
        {"CloseBtn", &CloseBtn},
        {"AdsBtn", &AdsBtn},
        {"ItemPrefab", &ItemPrefab},
        {"newRecordsObj", &newRecordsObj}};
    if (auto label = labels.find(name); label != labels.end())
        *label->second = object.GetComponent<engine::Label>();
    if (auto found = objects.find(name); found != objects.end()) *found->second = &object;
    if (name == "Grid") Grid = &object.Transform();
    if (name == "goAllRoot") goAllRoot = object.GetComponent<engine::RectTransform>();
    if (name == "goLine") goLine = object.GetComponent<engine::RectTransform>();
}

engine::Delegate<void()> EndlessResultPanel::ClickMethod(std::string_view method) {
    if (method == "Claim") return engine::Delegate<void()>::Bind<&EndlessResultPanel::Claim>(*this);
    if (method == "ClaimDoubled")
        return engine::Delegate<void()>::Bind<&EndlessResultPanel::ClaimDoubled>(*this);
    return BaseMono::ClickMethod(method);
}

void EndlessResultPanel::AddGold(int gold) { _totalGold += gold; }

// Reads the level from the running mode on each call; without a manager, or in a mode other than
// endless, it is 0.
int EndlessResultPanel::Level() {
    GameModeManager* manager = GameModeManager::Instance();
    auto* mode = manager ? dynamic_cast<GameModeEndless*>(manager->GameMode()) : nullptr;
    return mode ? mode->DiffultLevel : 0;
}

// Falls back to 1 when there is no config row or the weekday has no record, so a run must get past
// level 1 to beat it.
int EndlessResultPanel::GetRecordLvl() const {
    const Pref<int>* key = _hasRow ? RecordKey(_ecData.DayOfWeek) : nullptr;
    return key ? key->Get() : 1;
}

void EndlessResultPanel::OnShow() { GameObject().SetActive(true); }

void EndlessResultPanel::OnHide() { GameObject().SetActive(false); }

void EndlessResultPanel::OnOpen(const EndlessConfigData* row) {
    // The win after the last level and a revive offer running out can both come here.
    if (_opened) return;
    _opened = true;
    ResultRewardGrid::HideRevive();

    _hasRow = row != nullptr;
    // A copy is kept for the later steps; _ecData has meaning only while _hasRow is true, which is
    // why its readers test that first.
    if (row) _ecData = *row;
    if (MgrMusic* music = MgrMusic::Instance()) music->BGMPause();
    OnShow();
    // SetUp comes before TempClick, which looks at whether the new-record mark is active.
    if (!_setUp) SetUp();
    // A run without gold gets no reward list at all, so the level's diamonds and the day's rewards
    // are left out as well.
    if (_totalGold > 0) DrawReward();

    MgrNewMain::ClearSavedRun(false);
    const int level = Level();
    if (EventReportManager* report = EventReportManager::Ins())
        report->Report(ReportType::Data_EndLessLevel, int64_t{level});
    TempClick();
}

void EndlessResultPanel::TempClick() {
    ResultRewardGrid::Reveal(goAllRoot.TryGet(), goLine.TryGet(), *this, {0.2f, 0.3f, 0.15f, 1.0f});
    if (LevelTxt) PopInOnScreen(LevelTxt->Transform(), 0.5f, 0.4f);
    // Only a mark that SetUp switched on is popped in.
    if (newRecordsObj && newRecordsObj->ActiveSelf()) PopInOnScreen(newRecordsObj->Transform(), 0.8f, 0.2f);
}

void EndlessResultPanel::SetUp() {
    _setUp = true;
    const int level = Level();
    SetText(ClickTxt, Text(kClickText));
    SetText(NewRecordsTxt, Text(kNewRecordText));
    SetText(GameContentTxt, Text(kContentText));
    SetText(GameRewardsTxt, Text(kRewardsText));
    SetText(AdsTxt, Text(kAdsText));
    // The two texts have different lower bounds: a level of 0 is shown as 0 here but as 1 in
    // HighestScoreTxt. Both stop at kTopLevel.
    SetText(LevelTxt, RefLanguageList::Instance().GetNewLanguage(
                          kLevelText, " <color=#FFF76E>" + std::to_string(std::clamp(level, 0, kTopLevel)) +
                                          "</color> "));
    SetText(HighestScoreTxt,
            RefLanguageList::Instance().GetNewLanguage(kHighestText, std::clamp(level, 1, kTopLevel)));

    const Pref<int>* key = _hasRow ? RecordKey(_ecData.DayOfWeek) : nullptr;
    // Compared before the new value is written below; the other way round the run would be
    // measured against itself. With 7 stored and level 9 reached, the mark shows and 9 is saved,
    // capped at kTopLevel.
    const bool record = _hasRow && GetRecordLvl() < level;
    SetObjActive(newRecordsObj, record);
    if (record && key) key->Set(std::min(level, kTopLevel));
}

void EndlessResultPanel::DrawReward() {
    const int level = Level();
    rewards.clear();
    rewards.push_back(ResultRewardGrid::MakeReward(RewardType::Gold, std::to_string(_totalGold)));
    // One diamond for each level reached, up to kMaxDiamonds.
    rewards.push_back(
        ResultRewardGrid::MakeReward(RewardType::Diamond, std::to_string(std::min(level, kMaxDiamonds))));
    if (_hasRow) {
        // A failure while reading the day's rewards is logged and goes no further, so the gold and
        // diamonds added above are still shown and paid.
        try {
            if (std::optional<std::vector<int>> day =
                    RefEndlessConfigList::Instance().GetRewardsByDay(&_ecData))
                _rewardList.insert(_rewardList.end(), day->begin(), day->end());
        } catch (const std::exception& error) {
            DebugGame::LogError(std::string("endless rewards of ") + std::to_string(_ecData.Id) + ": " +
                                error.what());
        }
        for (int id : _rewardList) {
            // An id that yields no reward is skipped, so the list can be shorter than _rewardList.
            if (const RewardData* reward = ResultRewardGrid::RewardOrDrop(id)) rewards.push_back(*reward);
        }
    }
    _grid.Bind(Grid, ItemPrefab);
    // Old cells go before the new ones are added, or the grid would show both sets.
    _grid.Clear();
    for (const RewardData& reward : rewards) _grid.Add(reward, true);
}

void EndlessResultPanel::Close() { ResultRewardGrid::LeaveRun(); }

void EndlessResultPanel::ClaimDoubled() {
    if (_paid) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The video ends some time later, when the panel may be gone; the callback checks the
    // reference before using it.
    engine::Ref<EndlessResultPanel> self = this;
    ads->ShowRewardVideo(ADType::Ads_Endless_Double, Callback<>::From([self] {
                             // RecvReward tests _paid again, because the plain claim may have paid
                             // while the video was running.
                             if (self) self->RecvReward(2);
                         }));
}

void EndlessResultPanel::RecvReward(int multiple) {
    // Both buttons can be pressed before the run has left; the rewards are paid once.
    if (!_paid) {
        // Set before the loop, so a further call during the payment finds it already done.
        _paid = true;
        for (const RewardData& reward : rewards) {
            CommonFunction::GetParamByRewardType(reward.RewardType, reward.RewardParam, 0, multiple);
            // The grant above applies to each reward; from here on only coins are reported.
            if (reward.RewardType != RewardType::Gold && reward.RewardType != RewardType::Diamond) continue;
            const std::string_view coin = reward.RewardType == RewardType::Gold ? "金币" : "钻石";
            const int64_t amount = FirstNumber(reward.RewardParam);
            // The base amount and the extra from the video are reported apart: 120 gold claimed
            // with multiple 2 gives 120 here and 120 * (2 - 1) = 120 in the second report.
            ResultRewardGrid::ReportCoins(coin, "挑战模式结算获取", amount);
            if (multiple > 1)
                ResultRewardGrid::ReportCoins(coin, "挑战模式结算广告额外获取", amount * (multiple - 1));
        }
    }
    // Outside the paid check, so a second claim pays nothing but still asks to leave the run.
    Close();
}

}  // namespace game

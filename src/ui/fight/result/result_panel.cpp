/*
 * Gathers a run's earnings through the `Add` methods and settles them in one pass when `OnOpen`
 * runs. That pass depends on its order: gold and progress come first, then hero experience and
 * unlocks, and the drawing steps read the totals these left in the members. Gold and hero
 * experience are paid before their cells are drawn, whereas materials and listed rewards are paid
 * while `DrawReward` draws them. `AnimationFinish` then saves the experience and starts the delay
 * after which `Close` works. A rewarded video can later start `DrawExtraReward`, which pays a
 * bonus worked out from the same totals.
 */
#include "ui/fight/result/result_panel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "config/level/global_params.h"
#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "config/text/ref_language_list.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/debug_game.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/talent_data.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/revive/revive_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// A node's label: its own, or that of the "Text" child that a labelled picture gets.
engine::Label* LabelOf(engine::GameObject& object) {
    // Null comes back when neither the node nor a "Text" child carries a label, so the bound
    // reference is then empty.
    if (auto* label = object.GetComponent<engine::Label>()) return label;
    engine::Transform* text = object.Transform().Find("Text");
    return text ? text->GameObject().GetComponent<engine::Label>() : nullptr;
}

std::string Yellow(int number) { return "<color=yellow>" + std::to_string(number) + "</color>"; }

// Reads one number of the saved level record. A missing record gives 0, and so does a field whose
// reading throws, which is also logged, so the result can still open.
int ReadRecordField(const char* field) {
    const JsonPtr record = ReadSavedJson(GameDataManager::PlayerLevelUpData.key);
    try {
        return record ? JsonUtilityPlus::GetInt(record, field) : 0;
    } catch (const std::exception& error) {
        DebugGame::LogError(std::string(GameDataManager::PlayerLevelUpData.key) + ": " + error.what());
        return 0;
    }
}

// Prefers the parameters the lobby already holds and loads the asset only without them. The caller
// tests the result for null.
const GlobalParams* Params() {
    if (MgrNewMain* lobby = MgrNewMain::instance(); lobby && lobby->Params()) return lobby->Params();
    return engine::Resources::Current().Load<GlobalParams>(GlobalParams::kResourcePath);
}

}  // namespace

void ResultPanel::Awake() { FightDamageLinks::Current().result.Connect(*this); }

void ResultPanel::OnDestroy() {
    FightDamageLinks& links = FightDamageLinks::Current();
    // Disconnects only while the link still points here; a panel that connected later keeps its
    // link when this one is destroyed.
    if (links.result.Get() == this) links.result.Disconnect();
}

void ResultPanel::BindNode(std::string_view name, engine::GameObject& object) {
    // Labels go through `LabelOf`, as the text may sit on a child, while the objects below are
    // kept as the nodes themselves.
    const std::map<std::string_view, engine::Ref<engine::Label>*> labels = {
        {"TitleTxt", &TitleTxt},
        {"ReachLvlTitleTxt", &ReachLvlTitleTxt},
        {"ReachLvlTxt", &ReachLvlTxt},
        {"ChapterTxt", &ChapterTxt},
        {"PlayerLvlTxt", &PlayerLvlTxt},
        {"ExpTxt", &ExpTxt},
        {"ExceedTxt", &ExceedTxt},
        {"UnlockTitleTxt", &UnlockTitleTxt},
        {"RewardTitleTxt", &RewardTitleTxt},
        {"ClickTxt", &ClickTxt},
        {"txtDoubleReward", &txtDoubleReward},
        {"rewardVIPTxt", &rewardVIPTxt},
        {"PlayerLvlTitleTxt", &PlayerLvlTitleTxt},
        {"ExpTitleTxt", &ExpTitleTxt}};
    const std::map<std::string_view, engine::Ref<engine::GameObject>*> objects = {
        {"ItemPrefab", &ItemPrefab},  {"UnlockItemPrefab", &UnlockItemPrefab},
        {"CloseBtn", &CloseBtn},      {"btnDoubleReward", &btnDoubleReward},
        {"goButton", &goButton},      {"RewardPanel", &RewardPanel},
        {"UnlockPanel", &UnlockPanel}};
    if (auto label = labels.find(name); label != labels.end()) *label->second = LabelOf(object);
    if (auto found = objects.find(name); found != objects.end()) *found->second = &object;
    if (name == "Grid") Grid = &object.Transform();
    if (name == "UnlockGrid") UnlockGrid = &object.Transform();
    if (name == "goAllRoot") goAllRoot = object.GetComponent<engine::RectTransform>();
    if (name == "goLine") goLine = object.GetComponent<engine::RectTransform>();
}

engine::Delegate<void()> ResultPanel::ClickMethod(std::string_view method) {
    if (method == "Close") return engine::Delegate<void()>::Bind<&ResultPanel::Close>(*this);
    if (method == "DoubleReward") return engine::Delegate<void()>::Bind<&ResultPanel::DoubleReward>(*this);
    // A method name this panel doesn't know is left to the base class.
    return BaseMono::ClickMethod(method);
}

void ResultPanel::AddGold(int gold) { _totalGold += gold; }

void ResultPanel::AddExpAndReward(int exp, const std::vector<int>& rewards) {
    // Experience adds up and ids are appended, so one call per cleared level and one for a resumed
    // snapshot give the run's total. Duplicate ids stay and each is paid.
    GetGameExp += exp;
    RewardList.insert(RewardList.end(), rewards.begin(), rewards.end());
}

void ResultPanel::AddEquipDrop(int dropid) { RewardList.push_back(dropid); }

// The separator is put in only between entries: "12_1" followed by "7_1" gives "12_1|7_1", with no
// leading bar for `SumMaterials` to meet.
void ResultPanel::AddMats(const std::string& mats) { Mats += Mats.empty() ? mats : "|" + mats; }

void ResultPanel::SetCurrentData(int levelId) { _levelId = levelId; }

void ResultPanel::OnShow() {
    engine::World::Current().SetTimeScale(1.0f);
    GameObject().SetActive(true);
}

void ResultPanel::OnHide() { GameObject().SetActive(false); }

void ResultPanel::OnOpen() {
    // The death path and the chapter's result timer can both come here in one run.
    if (_opened) return;
    // Set before the first payment, so a second request can't pay again.
    _opened = true;
    ResultRewardGrid::HideRevive();

    SetObjActive(btnDoubleReward, true);
    _inDrawDouble = false;
    // Must be read before `SetTexts`, which takes both the hint and the doubling caption from
    // `VipMultiple`.
    nowVipData = RefVIPList::Instance().Get(GameDataManager::VIP_Level.Get());
    SetTexts();

    engine::World::Current().SetTimeScale(1.0f);
    MgrNewMain::ClearSavedRun(false);
    if (MgrMusic* music = MgrMusic::Instance()) music->BGMPause();

    // Gold is settled before anything is drawn, because `PayGold` rewrites `_totalGold` with the
    // talent bonus and both the cell and the doubling use the rewritten amount.
    PayGold();
    AdvanceProgress();

    // A level id without a row is tolerated: the chapter counts as 0, the reached level is blank,
    // the exceed figure is 0.00 and nothing is unlocked.
    const LevelData* level = RefLevelList::Instance().Get(_levelId);
    const int chapter = level ? level->Chapter : 0;
    PayHeroExp(chapter);

    GameObject().SetActive(true);
    // Hidden while the cells are filled; `DrawUnlock` shows it again at the end of the opening.
    SetObjActive(RewardPanel, false);
    SetObjActive(goButton, true);

    // Both fields are read before `AnimationFinish` rewrites the record, since it adds the run's
    // experience to the value kept here.
    _oldLevel = _reportOldLevel = ReadRecordField("Level");
    _startExp = _oldExp = ReadRecordField("Exp");
    SetText(ReachLvlTxt, level ? std::to_string(level->Level) : "");
    SetText(ChapterTxt, RefLanguageList::Instance().GetNewLanguage(kChapterText, chapter));
    if (level) FindUnlocks(chapter, level->Level, RefLevelList::Instance().GetLevelCount(chapter));
    char exceed[16];
    // Capped at 100, so a row with 250 shows 100.00.
    std::snprintf(exceed, sizeof exceed, "%.2f", std::min(100.0f, level ? level->Exceed : 0.0f));
    SetText(ExceedTxt, RefLanguageList::Instance().GetNewLanguage(kExceedText, std::string(exceed)));
    SetText(PlayerLvlTxt, std::to_string(_oldLevel));
    SetText(ExpTxt, std::to_string(_startExp));

    DrawReward();
    TempClick();
    AnimationFinish(chapter);
}

void ResultPanel::TempClick() {
    ResultRewardGrid::Reveal(goAllRoot.TryGet(), goLine.TryGet(), *this, {0.1f, 0.2f, 0.1f, 0.75f});
    // Whether the title is active was decided in `AdvanceProgress`, so this has to run after it.
    // Without a new record only the sheet's reveal plays.
    if (TitleTxt && TitleTxt->GameObject().ActiveSelf()) PopInOnScreen(TitleTxt->Transform(), 0.3f, 0.2f);
}

int ResultPanel::VipMultiple() const { return nowVipData ? nowVipData->EndRewardMultiple : 1; }

void ResultPanel::SetTexts() {
    // The next VIP level whose doubling pays more, from the row of the player's level on.
    std::string hint;
    // The level is used as a count of rows to skip: at level 2 the search starts with the third
    // row. If the current multiple is 2 and the rows from there have 2, 2 and 3, the last of them
    // is named. When no row pays more, the hint stays empty.
    const int vipLevel = GameDataManager::VIP_Level.Get();
    int position = 0;
    for (const VIPData& row : RefVIPList::Instance().Rows()) {
        if (position++ < vipLevel) continue;
        if (row.EndRewardMultiple <= VipMultiple()) continue;
        hint = RefLanguageList::Instance().GetNewLanguage(kVipHintText, Yellow(row.Id),
                                                          Yellow(row.EndRewardMultiple));
        break;
    }
    SetText(rewardVIPTxt, hint);
    SetText(TitleTxt, Text(kNewRecordText));
    SetText(ReachLvlTitleTxt, Text(kReachedText));
    SetText(RewardTitleTxt, Text(kRewardsText));
    SetText(UnlockTitleTxt, Text(kUnlockText));
    SetText(ClickTxt, Text(kClickText));
    SetText(PlayerLvlTitleTxt, Text(kPlayerLevelText));
    SetText(ExpTitleTxt, Text(kPlayerExpText));
    SetText(txtDoubleReward, RefLanguageList::Instance().GetNewLanguage(kDoubleText, VipMultiple()));
}

// The talent value is a percentage and the result is rounded up: 105 gold with a talent of 10
// becomes 115.5 and then 116. Zero gold skips the payment but is still passed to the report.
void ResultPanel::PayGold() {
    const float bonus = TalentData::Instance().GetValueFloat(TalentEffectType::GoldAdd) * 0.01f;
    if (bonus > 0.0f)
        _totalGold = static_cast<int>(std::ceil((1.0f + bonus) * static_cast<float>(_totalGold)));
    if (_totalGold > 0) CommonFunction::PlayerAddGold(_totalGold);
    ResultRewardGrid::ReportCoins("金币", "战斗结算获取", _totalGold);
}

void ResultPanel::AdvanceProgress() {
    const int best = GameDataManager::CurrentLevel.Get();
    // Compared with the best level before the next line raises it; afterwards the title could
    // never show.
    if (TitleTxt) TitleTxt->GameObject().SetActive(best < _levelId);
    // The larger value is kept, so replaying an earlier level doesn't lower the best.
    GameDataManager::CurrentLevel.Set(std::max(best, _levelId));
    const GlobalParams* params = Params();
    // The flag is only ever set here, so a run on a lower level leaves an unlocked chest unlocked.
    if (params && _levelId >= params->UnlockShopChest) GameDataManager::IsUnLockChest.Set(true);

    GameModeBase* mode = RunningMode();
    // Progress is already saved at this point; a mode that has reached `MissionEnd` skips only the
    // reports.
    if (mode && mode->ModeState1() == ModeState::MissionEnd) return;
    EventReportManager* report = EventReportManager::Ins();
    if (!report) return;
    report->Report(ReportType::Data_CombatLevel, int64_t{_levelId});
    // The stored day counts from 0, so 0 is reported as `CombatLevel_Day1` and 6 as
    // `CombatLevel_Day7`. From 7 on no daily event is sent.
    const int day = LoginDays.Get() + 1;
    if (day <= 7)
        report->ReportTapDB("CombatLevel_Day" + std::to_string(day), {{"param", int64_t{_levelId}}});
}

// The base is the chapter's rate times the role upgrade cost, rounded up, or 0 without a chapter
// row. The two bonuses are added together, not multiplied: a base of 101 with the hero's state and
// a 20 percent talent gives 101 * 1.7 = 171.7, paid as 172.
void ResultPanel::PayHeroExp(int chapter) {
    const ChapterData* row = RefChapterList::Instance().Get(chapter);
    _rewardExp = row ? static_cast<int>(std::ceil(row->ChapterRewardRate *
                                                  static_cast<float>(CommonFunction::GetRoleUpdateCostMax())))
                     : 0;
    const float talent = TalentData::Instance().GetValueFloat(TalentEffectType::HeroExpAdd) * 0.01f;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // The state adds a flat half however often it is held, and a missing hero simply has no such
    // bonus.
    const float state = hero && hero->playerStateNum()[PlayerState::AddRoleExp] >= 1 ? 0.5f : 0.0f;
    if (state + talent > 0.0f)
        _rewardExp = static_cast<int>(std::ceil((1.0f + state + talent) * static_cast<float>(_rewardExp)));
    if (_rewardExp > 0) CommonFunction::ProcessingPlayerEXP(_rewardExp, true, {}, true);
}

// Relies on `AdvanceProgress` having raised `CurrentLevel` to at least `_levelId`, so the first
// test below turns away only replays under the best. With a best of 30, a result at level 20 lists
// nothing, while one at level 30 lists the next chapter's passives if that is its chapter's last
// level.
void ResultPanel::FindUnlocks(int chapter, int levelInChapter, int levelsInChapter) {
    _unlockSkillList.clear();
    // Reaching the chapter's last level as the player's best unlocks the next chapter's
    // passives, whatever became of the hero after that: a result that opens on a death in the
    // last level's closing seconds still pays the clear.
    if (_levelId < GameDataManager::CurrentLevel.Get() || levelInChapter < levelsInChapter) return;
    GameDataManager::NewSkillFlag.Set(1);
    _unlockSkillList = RefPassiveList::Instance().GetDtByUnlockChapter(chapter + 1);
    // Combined passives live in their own table and follow the plain ones in the list.
    for (PassiveData* combined : RefCombinePassiveList::Instance().GetPassiveByUnlockChapter(chapter + 1))
        _unlockSkillList.push_back(combined);
}

void ResultPanel::DrawReward() {
    _grid.Bind(Grid, ItemPrefab);
    _grid.Clear();
    // The gold and experience cells only show amounts that `PayGold` and `PayHeroExp` have already
    // paid; paying them here would count them twice.
    _grid.Add(ResultRewardGrid::MakeReward(RewardType::Gold, std::to_string(_totalGold)), true,
              _totalGold > 0);
    _grid.Add(ResultRewardGrid::MakeReward(RewardType::HeroExp, std::to_string(_rewardExp)), true,
              _rewardExp > 0);
    for (const auto& [id, count] : ResultRewardGrid::SumMaterials(Mats)) {
        // The parameter joins id and count, so id 12 with count 3 becomes "12_3".
        RewardData material =
            ResultRewardGrid::MakeReward(RewardType::Item, std::to_string(id) + "_" + std::to_string(count));
        if (WndItemRewardMono* cell = _grid.Add(material, true); cell && cell->txtName)
            cell->txtName->SetText("");
        // Materials are paid here, in the same step as their cell.
        CommonFunction::AddNewReward(&material, 1);
    }
    for (int id : RewardList) {
        const RewardData* reward = RefRewardList::Instance().Get(id);
        // An id missing from the table is logged and skipped, and the rewards after it are still
        // paid.
        if (!reward) {
            DebugGame::Log("未找到奖励id" + std::to_string(id));
            continue;
        }
        _grid.Add(*reward, false);
        CommonFunction::GetParamByRewardType(reward->RewardType, reward->RewardParam, 0, 1);
    }
}

void ResultPanel::AnimationFinish(int chapter) {
    // A saved 40 with 25 earned in the run is written back as 65. This is the levels' experience,
    // kept apart from the hero experience in `_rewardExp`.
    const int savedExp = _oldExp + GetGameExp;
    // The result never raises the player's own level.
    GameDataManager::PlayerLevelUpData.Set("{\"Level\":" + std::to_string(_oldLevel) +
                                           ",\"Exp\":" + std::to_string(savedExp) + "}");
    // The bar shows where the run brought the player, not the experience it started from.
    SetText(ExpTxt, std::to_string(savedExp));
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->ReportForReYun(ReportType_Ver2::gt_levelup, {{"get_exp", int64_t{GetGameExp}},
                                                             {"method", std::string("普通关卡")},
                                                             {"lev", int64_t{_reportOldLevel}},
                                                             {"aflev", int64_t{_oldLevel}}});
    }
    // The flourish plays only when the run reaches a chapter beyond the saved maximum. That
    // maximum is stored first, so it advances even if the pool or the fight interface is absent.
    if (GameDataManager::CurrentMaxChapter.Get() < chapter) {
        GameDataManager::CurrentMaxChapter.Set(chapter);
        GamePool* pool = GamePool::instance();
        GameModeManager* manager = GameModeManager::Instance();
        engine::Ref<engine::GameObject> flourish =
            pool ? pool->GetGO("VipBankMotion", true, PoolType::Effect) : nullptr;
        if (flourish && manager && manager->uiFightBase) {
            flourish->Transform().SetParent(&manager->uiFightBase->Transform());
            flourish->Transform().SetLocalScale(engine::Vec3::One());
            flourish->Transform().SetLocalPosition(engine::Vec3{});
        }
    }
    // The timer can outlive the panel, so the callback holds a `Ref` and tests it before touching
    // any member.
    engine::Ref<ResultPanel> self = this;
    TimerSystem::Inst().AddModeTimer(kExitDelayMillis, Callback<>::From([self] {
                                         if (!self) return;
                                         SetObjActive(self->goButton, true);
                                         self->_canExit = true;
                                     }),
                                     true);
    DrawUnlock();
}

void ResultPanel::DrawUnlock() {
    _unlockGrid.Bind(UnlockGrid, UnlockItemPrefab);
    _unlockGrid.Clear();
    for (const PassiveData* passive : _unlockSkillList)
        _unlockGrid.AddUnlock(ResultRewardGrid::MakeReward(RewardType::Skill, passive->Id));
    SetObjActive(RewardPanel, true);
    SetObjActive(UnlockPanel, !_unlockSkillList.empty());
}

void ResultPanel::Close() {
    // A press before the exit is allowed is ignored, not remembered.
    if (_canExit) ResultRewardGrid::LeaveRun();
}

void ResultPanel::DoubleReward() {
    // The flag is raised only once a video has paid, so after one that didn't the player can try
    // again.
    if (_inDrawDouble) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    engine::Ref<ResultPanel> self = this;
    ads->ShowRewardVideo(ADType::Ads_Solo_Double, Callback<>::From([self] {
                             // Tested again because more than one video may have been requested
                             // before the first paid; only the first success starts the bonus.
                             if (!self || self->_inDrawDouble) return;
                             // Leaving is withdrawn when the bonus starts, and `DrawExtraReward`
                             // grants it again after its last payment.
                             self->_canExit = false;
                             self->_inDrawDouble = true;
                             SetObjActive(self->btnDoubleReward, false);
                             self->StartRoutine(self->DrawExtraReward());
                         }));
}

engine::Routine ResultPanel::DrawExtraReward() {
    // The bonus is (multiple - 1) times the base, and never less than once.
    const int m = std::clamp(VipMultiple() - 1, 1, 999);
    if (_totalGold > 0) {
        // `_totalGold` already includes the talent bonus, so the doubling covers it too.
        const int gold = _totalGold * m;
        _grid.Add(ResultRewardGrid::MakeReward(RewardType::Gold, std::to_string(gold)), true, true, true);
        CommonFunction::PlayerAddGold(gold);
        ResultRewardGrid::ReportCoins("金币", "战斗结算广告额外获取", gold);
        co_await engine::WaitFixedStep{};
    }
    if (_rewardExp > 0) {
        _grid.Add(ResultRewardGrid::MakeReward(RewardType::HeroExp, std::to_string(_rewardExp * m)), true,
                  true, true);
        // The amount goes through the same call as the base payment, with the talent and state
        // bonuses already inside `_rewardExp`.
        CommonFunction::ProcessingPlayerEXP(_rewardExp * m, true, {}, true);
        co_await engine::WaitFixedStep{};
    }
    if (!Mats.empty()) {
        for (const auto& [id, count] : ResultRewardGrid::SumMaterials(Mats)) {
            // The count is multiplied before it is written into the parameter: "12_3" with a bonus
            // factor of 2 is paid as "12_6".
            RewardData material = ResultRewardGrid::MakeReward(
                RewardType::Item, std::to_string(id) + "_" + std::to_string(count * m));
            if (WndItemRewardMono* cell = _grid.Add(material, true, true, true); cell && cell->txtName)
                cell->txtName->SetText("");
            CommonFunction::AddNewReward(&material, 1);
        }
        // The materials come as one batch.
        co_await engine::WaitFixedStep{};
    }
    GameModeManager* manager = GameModeManager::Instance();
    // The running mission's level is preferred, with the level recorded by `SetCurrentData` used
    // when there is no mission.
    const int levelId = manager && manager->CurMission ? manager->CurMission->LevelId() : _levelId;
    // These ids come from the level table, not from `RewardList`, so the drops gathered there are
    // not read for the bonus.
    for (int id : RefLevelList::Instance().GetReward(levelId)) {
        const RewardData* reward = ResultRewardGrid::RewardOrDrop(id);
        if (!reward) continue;
        _grid.Add(*reward, true, true, true);
        // One cell stands for the whole bonus of this reward; the factor is passed as the last
        // argument, where `DrawReward` passes 1.
        CommonFunction::GetParamByRewardType(reward->RewardType, reward->RewardParam, 0, m);
        co_await engine::WaitFixedStep{};
    }
    // Reached on every path, even when there was nothing to add, so the player can leave again.
    _canExit = true;
}

}  // namespace game

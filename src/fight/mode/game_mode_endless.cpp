/*
 * Starts an endless fight: it resumes a saved run or begins a new one, finds the configuration row
 * and loads the scene in a routine. GameStart builds the skill panel and stores endlessConfig
 * before it starts EnterLevel, and the mission begins only after the scene has loaded. The skill
 * choice and the end screen are opened by later calls, which do nothing when their panel is
 * absent.
 */
#include "fight/mode/game_mode_endless.h"

#include <string>

#include "config/table_keys.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_curtain.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/endless_mission.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/keys_progress.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The tutorial's last step.
constexpr int kTutorialDone = 5;
/// The configuration day without an element shows the icon of element 0.
constexpr int kDayWithoutElement = 5;

}  // namespace

void GameModeEndless::GameStart() {
    BeginRun();

    const std::optional<GameProgressData>& snapshot = MgrNewMain::GameProgressData();
    if (snapshot) {
        ReviveCount = snapshot->ReviveCount;
        if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
            hero->ResumeOfflineData(*snapshot, RoomType::BlateEndless);
    }
    CreateSkillPanel();

    // A resumed run keeps the snapshot's row id; CurrentEcId counts only for a new run.
    const int configId = snapshot ? snapshot->LevelId : GameDataManager::CurrentEcId.Get();
    const EndlessConfigData* config = RefEndlessConfigList::Instance().Get(configId);
    if (!config) {
        // Going on would read the missing row: the run is left, and its snapshot with it.
        engine::log::Error("无尽配置不存在,id:{}", configId);
        MgrNewMain::ClearSavedRun(true);
        ExitGame();
        // ExitGame leaves the room and takes the mode manager with it, so EnterLevel must not be
        // started after it.
        return;
    }
    endlessConfig = *config;
    if (FightConsole* hud = FightPanels::Console()) {
        hud->SetEndlessLevelText(endlessConfig.Level);
        hud->SetLevelElement(endlessConfig.DayOfWeek == kDayWithoutElement ? 0 : endlessConfig.DayOfWeek);
    }
    if (GameModeManager* manager = GameModeManager::Instance()) manager->StartRoutine(EnterLevel());
}

engine::Routine GameModeEndless::EnterLevel() {
    FightCurtain::PlaceCamera();
    // Loading starts before the fade, so the two overlap, and the wait below covers whatever
    // loading is left. Additive mode keeps the scenes already open.
    engine::Ref<engine::AsyncOperation> load =
        engine::World::Current().Scenes().LoadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
    // At tutorial step 3, level 1 is entered without a fade and level 2 with one.
    const bool fade = HandGuideLevel.Get() == kTutorialDone || _loadlevel > 1;
    if (fade) co_await FightCurtain::FadeIn(0.5f);
    co_await engine::WaitFor(load);

    StartMission(_loadLevelId, _loadlevel, kSceneName);
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->ReportForReYun(ReportType_Ver2::gt_start_play, {{"ectype_name", PlayName()}});
    }
    // Level 1 hides the curtain at once, even if it was faded in above.
    if (_loadlevel == 1) {
        FightCurtain::Hide();
    } else {
        co_await FightCurtain::FadeOut(0.5f);
    }
}

// Stores the state without calling NotifyModeState, so the fighters are not told; SetModeState
// would send it to them.
void GameModeEndless::MissionEnd() { _modeState = ModeState::MissionEnd; }

std::string GameModeEndless::PlayName() const {
    // Day 3 at level 12 gives "10003章12关卡".
    return std::to_string(endlessConfig.DayOfWeek + 10000) + "章" + std::to_string(DiffultLevel) + "关卡";
}

// The result can be null, for instance when no step has a row yet and the table has none for
// DiffultLevel.
const EndlessConfigData* GameModeEndless::PreLevelRow() const {
    const RefEndlessConfigList& table = RefEndlessConfigList::Instance();
    // The endless step's row, once it has one; before, the row of the run's level.
    if (const SubMission_Endless* step = Step(); step && step->EcData().Id != 0)
        return table.GetPreLvlData(step->EcData());
    const EndlessConfigData* current = table.GetByLvl(endlessConfig, DiffultLevel);
    return current ? table.GetPreLvlData(*current) : nullptr;
}

// Null without a mission, and also when the current step is of another type, so callers must test
// the result.
SubMission_Endless* GameModeEndless::Step() {
    MissionManager* mission = Mission();
    return mission ? dynamic_cast<SubMission_Endless*>(mission->CurSubMission()) : nullptr;
}

void GameModeEndless::CreateSkillPanel() {
    // Under the mode manager's `UIRoot` (the fight's panels) when it has one.
    FightInterface* ui = FightPanels::Ui();
    if (!ui) return;
    GameModeManager* manager = GameModeManager::Instance();
    SkillPanel = ui->BuildEndlessChoice(manager ? manager->UIRoot.TryGet() : nullptr);
}

void GameModeEndless::OpenSkillChoice(int count) {
    engine::GameObject* panel = SkillPanel.TryGet();
    if (auto* choice = panel ? panel->GetComponent<FightEndlessChoice>() : nullptr) choice->OnOpen(count);
}

void GameModeEndless::OpenEndScreen() {
    FightInterface* ui = FightPanels::Ui();
    // PreLevelRow is evaluated only when the result screen exists, and a null row is passed on as
    // it is.
    if (FightEndlessResult* result = ui ? ui->EndlessResult() : nullptr) result->OnOpen(PreLevelRow());
}

}  // namespace game

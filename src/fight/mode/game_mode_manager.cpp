/*
 * Carries a fight scene from start to teardown: `Start` prepares services, interface, skills and
 * mode in that order, `Update` ticks the mode, and `OnDestroy` undoes what would outlast the
 * scene. The manager owns the mode, while the level is a reference in `CurMission` that
 * `GameModePlay::StartMission` writes once a level scene has loaded. The query methods walk from
 * there to the current step. When a link of that chain is missing they answer with null, an empty
 * value, zero or the unchanged input, so they can be called before the first level is in place.
 */
#include "fight/mode/game_mode_manager.h"

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "fight/buff/buff_just_timer.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/mode/door.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/missions/endless_mission.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/singleton.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/save/keys_progress.h"
#include "ui/framework/text_components.h"

namespace game {

namespace {

/// The combat music of every run.
constexpr const char* kCombatMusic = "200_Music_Combat";

}  // namespace

GameModeManager* GameModeManager::Instance() { return ComponentInstance<GameModeManager>::Get(); }

bool GameModeManager::InMissionStart() { return FightRunLink::InMissionStart(); }

// A mode put in place before `Start` wins over the saved run type, since `InitMode` then
// initialises it and builds none. Set later, it is not initialised here.
void GameModeManager::SetGameMode(std::unique_ptr<GameModeBase> mode) { _gameMode = std::move(mode); }

void GameModeManager::Awake() {}

void GameModeManager::Fields(engine::FieldVisitor& visitor) {
    // The strings are the names the visitor sees and need not match the members: `uiFightBase` is
    // visited as "UIFightBase".
    visitor("UIRoot", UIRoot)("Canvas2D", Canvas2D);
    FightInterfaceField::Visit(visitor, "UIFightBase", uiFightBase);
    visitor("textCollecter", textCollecter)("UI_Camera", UI_Camera)("CanvasHP", CanvasHP);
}

void GameModeManager::Start() {
    // Only a manager at the root asks to survive scene loads, which is why the end of a run needs
    // the explicit `DestroyGameModeManager`.
    if (!GameObject().Transform().Parent()) GameObject().DontDestroyOnLoad();
    // Only the instance that wins the registration connects itself, so a second manager does not
    // replace the running one in the links.
    if (ComponentInstance<GameModeManager>::RegisterFirst(*this)) {
        LaunchLinks::Current().fight.Connect(*this);
        FightRunLink::Current().run.Connect(*this);
    }
    // Has to exist before `InitMode`, as the modes add their timers to it.
    if (!TimerSystem::Find()) {
        engine::Ref<engine::GameObject> holder = engine::GameObject::Create("TimerSystem");
        holder->AddComponent<TimerSystem>();
    }
    // The interface comes first: `InitMode` runs the mode's `GameStart`, and a resumed chapter run
    // writes its gold, level and rewards to the panels right there.
    InitUI();
    InitMode();
    // The fight's labels take the font of the saved language, as the lobby's do.
    if (MgrUIText* text = MgrUIText::Instance()) text->Init(textCollecter.TryGet());
}

void GameModeManager::InitUI() {
    // The interface connected itself when it woke, before any start.
    if (FightInterface* ui = FightPanels::Ui()) ui->Init();
    if (MgrMusic* music = MgrMusic::Instance()) music->BGMPlay(kCombatMusic, 1.0f);
}

void GameModeManager::InitMode() {
    // Triggers and skill registry come before the mode's `Init`, because that call builds the hero
    // together with its skills.
    GameObject().GetOrAddComponent<SkillTrigger::SkillTriggerManager>();
    SkillTrigger::ParseSkillTxt::Instance().Init();
    if (_gameMode) {
        _gameMode->Init();
        return;
    }
    switch (GameDataManager::RoomType.Get()) {
        case RoomType::BlateEndless:
            _gameMode = std::make_unique<GameModeEndless>();
            break;
        case RoomType::BlateSolo:
            _gameMode = std::make_unique<GameModeSolo>();
            break;
        // Any other run type has no level flow: the fight scene stays without a level.
        default:
            _gameMode = std::make_unique<GameModeBasic>();
            break;
    }
    _gameMode->Init();
}

void GameModeManager::Update() {
    if (!_gameMode) return;
    _gameMode->OnUpdate();
    // Called once per frame despite its name; the playable modes ignore the argument and add the
    // frame time instead.
    _gameMode->GameCountDownEverySec(1);
}

void GameModeManager::GameModeCountDownEverySec(int nowTime) {
    if (_gameMode) _gameMode->GameCountDownEverySec(nowTime);
}

void GameModeManager::DestroyGameModeManager() { engine::Destroy(GameObject()); }

void GameModeManager::ChangeCanvasMode(bool toCamera) {
    if (UI_Camera) UI_Camera->GameObject().SetActive(toCamera);
    if (CanvasHP) CanvasHP->SetActive(!toCamera);
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance())
        buttons->GameObject().SetActive(!toCamera);
}

ModeState GameModeManager::RunningModeState() const {
    return _gameMode ? _gameMode->ModeState1() : ModeState::None;
}

// The bus is part of the mode, so the pointer is good only as long as the mode lives.
FightNotify* GameModeManager::RunningModeBus() const { return _gameMode ? &_gameMode->Notify() : nullptr; }

void GameModeManager::AdvanceRenderQueue() {
    if (_gameMode) _gameMode->GetRenderQ();
}

std::vector<engine::Vec3> GameModeManager::FixedPointPositions() const {
    std::vector<engine::Vec3> points;
    const MissionManager* mission = CurMission.TryGet();
    if (!mission) return points;
    // Empty references are skipped, so the result can be shorter than `FixedPoints` and its
    // indices need not match.
    for (const engine::Ref<engine::Transform>& point : mission->FixedPoints)
        if (point) points.push_back(point->Position());
    return points;
}

namespace {

SubMission* CurrentStep(const engine::Ref<MissionManager>& level) {
    const MissionManager* mission = level.TryGet();
    return mission ? mission->CurSubMission() : nullptr;
}

const SubMission_Endless* EndlessStep(const engine::Ref<MissionManager>& level) {
    // A cast of null gives null, so this one result covers no level, no step and a step of another
    // kind.
    return dynamic_cast<const SubMission_Endless*>(CurrentStep(level));
}

}  // namespace

bool GameModeManager::InGoldRushStep() const {
    const SubMission* step = CurrentStep(CurMission);
    return step && step->IsGoldMission;
}

engine::Vec3 GameModeManager::TakeStepSpawnPoint() {
    SubMission* step = CurrentStep(CurMission);
    // Without a step the answer is the zero vector, which by itself does not tell a caller that no
    // step is running.
    return step ? step->GetSpawnPoint() : engine::Vec3{};
}

std::optional<engine::Rect> GameModeManager::CanvasRect() const {
    const engine::GameObject* canvas = Canvas2D.TryGet();
    if (const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr)
        return rect->WorldRect();
    return std::nullopt;
}

const LevelData* GameModeManager::CurrentLevel() const {
    const MissionManager* mission = CurMission.TryGet();
    // Points into the mission manager, so it must not be kept beyond the level.
    return mission ? &mission->LevelDt() : nullptr;
}

std::optional<engine::Vec3> GameModeManager::DoorPosition() const {
    const MissionManager* mission = CurMission.TryGet();
    const Door* door = mission ? mission->Door.TryGet() : nullptr;
    if (!door) return std::nullopt;
    return door->Transform().Position();
}

bool GameModeManager::InEndlessStep() const { return EndlessStep(CurMission) != nullptr; }

int GameModeManager::EndlessSummonHp(int base) const {
    const SubMission_Endless* wave = EndlessStep(CurMission);
    // The row's `BaseHp` is added before scaling and so grows with the wave too: a base of 100 and
    // a `BaseHp` of 50 give `ScaledHp(150)`. Outside an endless step the 100 comes back unchanged.
    return wave ? wave->ScaledHp(base + wave->EcData().BaseHp) : base;
}

int GameModeManager::EndlessStepAttack() const {
    const SubMission_Endless* wave = EndlessStep(CurMission);
    return wave ? wave->ScaledAttack() : 0;
}

std::optional<int> GameModeManager::BossBarHp() const {
    const FightBossBar* bar = SubMission_Boss::bossBar();
    // An empty result means that there is no bar, which differs from a bar standing at 0.
    if (!bar) return std::nullopt;
    return bar->CurHp();
}

void GameModeManager::OnDestroy() {
    if (auto* triggers = SkillTrigger::SkillTriggerManager::Instance()) triggers->RemoveAll();
    // Clears the mode but does not free it. The object goes with this component, after the timers
    // whose callbacks hold its raw pointer have been removed below.
    if (_gameMode) _gameMode->Clear();
    // The run's timers (revive, level-up, result, skill timers) must not fire in the lobby or
    // the next run.
    if (TimerSystem* timers = TimerSystem::Find()) timers->RemoveAllModeList();
    if (GamePool* pool = GamePool::instance()) pool->RecycleRunningFxs();
    // A jump that lasted to the fight's end left the fighters passing through each other.
    BuffJustTimer::SwitchOnFighterCollisions();
    FightRunLink& links = FightRunLink::Current();
    // The link is cut only while it still names this manager; one that another manager has since
    // taken stays connected.
    if (links.run.Get() == this) links.run.Disconnect();
}

}  // namespace game

#include "fight/mode/game_mode_manager.h"

#include "engine/scene/game_object.h"
#include "fight/buff/buff_just_timer.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/trigger/skill_trigger_base.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/singleton.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game {

namespace {

/// The combat music of every run.
constexpr const char* kCombatMusic = "200_Music_Combat";

}  // namespace

GameModeManager* GameModeManager::Instance() { return ComponentInstance<GameModeManager>::Get(); }

bool GameModeManager::InMissionStart() {
    const GameModeManager* manager = Instance();
    const GameModeBase* mode = manager ? manager->GameMode() : nullptr;
    return mode && mode->ModeState1() == ModeState::MissionStart;
}

void GameModeManager::SetGameMode(std::unique_ptr<GameModeBase> mode) { _gameMode = std::move(mode); }

void GameModeManager::Awake() {}

void GameModeManager::Start() {
    if (!GameObject().Transform().Parent()) GameObject().DontDestroyOnLoad();
    ComponentInstance<GameModeManager>::RegisterFirst(*this);
    if (!TimerSystem::Find()) {
        engine::Ref<engine::GameObject> holder = engine::GameObject::Create("TimerSystem");
        holder->AddComponent<TimerSystem>();
    }
    InitUI();
    InitMode();
}

void GameModeManager::InitUI() {
    if (MgrMusic* music = MgrMusic::Instance()) music->BGMPlay(kCombatMusic, 1.0f);
}

void GameModeManager::InitMode() {
    GameObject().GetOrAddComponent<SkillTrigger::SkillTriggerManager>();
    SkillTrigger::ParseSkillTxt::Instance().Init();
    if (_gameMode) {
        _gameMode->Init();
        return;
    }
    // The chapter (12) and endless (13) modes derive from the basic mode; until they are
    // built, every run type plays the basic mode, which has no level flow.
    _gameMode = std::make_unique<GameModeBasic>();
    _gameMode->Init();
}

void GameModeManager::Update() {
    if (!_gameMode) return;
    _gameMode->OnUpdate();
    _gameMode->GameCountDownEverySec(1);
}

void GameModeManager::GameModeCountDownEverySec(int nowTime) {
    if (_gameMode) _gameMode->GameCountDownEverySec(nowTime);
}

void GameModeManager::ChangeCanvasMode(bool toCamera) {
    if (CanvasHP) CanvasHP->SetActive(!toCamera);
}

void GameModeManager::OnDestroy() {
    if (auto* triggers = SkillTrigger::SkillTriggerManager::Instance()) triggers->RemoveAll();
    if (_gameMode) _gameMode->Clear();
    // The run's timers (revive, level-up, result, skill timers) must not fire in the lobby or
    // the next run.
    if (TimerSystem* timers = TimerSystem::Find()) timers->RemoveAllModeList();
    if (GamePool* pool = GamePool::instance()) pool->RecycleRunningFxs();
    // A jump that lasted to the fight's end left the fighters passing through each other.
    BuffJustTimer::SwitchOnFighterCollisions();
}

}  // namespace game

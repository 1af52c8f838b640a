/*
 * Picks one entry from a fighter's list and steps its action frame by frame until it finishes. An
 * update drops the current entry when the fighter is dead or paused; otherwise the chooser looks
 * for a replacement and whatever is current gets stepped. The current pointer, its priority and
 * the next choosing time link these steps. The pointer refers into the owned list, so it must be
 * cleared before its entry is removed.
 */
#include "fight/ai/ai_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_conditions.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"

namespace game {

namespace {

float Now() { return static_cast<float>(engine::World::Current().Time().time); }

}  // namespace

AIActionBase::AIActionBase(CharacterBaseCtrl& ctrl, const std::string& /*param*/) : _ctrl(&ctrl) {}

AI::~AI() = default;

// --- Entry ----------------------------------------------------------------------------------

void AIBase::Init(AIComponent& component, const AIActionData& dt) {
    _data = dt;
    _aiComponent = &component;
    _con1 = AIHelper::GetCondition(static_cast<Condition>(dt.Conditional1), dt.Con1Param);
    _con2 = AIHelper::GetCondition(static_cast<Condition>(dt.Conditional2), dt.Con2Param);
    _action = AIHelper::GetAIAction(*component.Ctrl(), dt);
    if (!_action) Destroy();
}

bool AIBase::CheckCondition() {
    CharacterBaseCtrl& ctrl = *_aiComponent->Ctrl();
    if (_con1 && !_con1->CheckCondition(ctrl)) return false;
    return !_con2 || _con2->CheckCondition(ctrl);
}

void AIBase::Action() {
    if (!_action) return;
    _action->Action();
    if (_action->State() == AiLogicState::Finished) Destroy();
}

void AIBase::Reset() {
    _state = AiLogicState::Hold;
    if (_action) _action->Finish();
}

// -1 may displace any running entry; another value displaces only entries of that action type, so
// 3 takes over from type 3 alone.
bool AIBase::CanInterruptOtherAI(const AIBase& ai) const {
    return _data.InterruptActionType == -1 || _data.InterruptActionType == ai.Data().ActionType;
}

// --- Component ------------------------------------------------------------------------------

AIComponent::~AIComponent() = default;

bool AIComponent::ModeIsRunning() { return FightRunLink::InMissionStart(); }

void AIComponent::BindCtrl(CharacterBaseCtrl& ctrl) {
    _ctrl = &ctrl;
    // Higher levels choose more often: level 1 waits 2.9, level 5 waits 0.5, and from level 6 the
    // interval is negative, which means no wait.
    _chooseAIInterval = static_cast<float>(ctrl.AiLevel) * -0.6f + 3.5f;
}

void AIComponent::ListenModeState() {
    _pause = !ModeIsRunning();
    _modeListener = Callback<ModeState>::Bind<&AIComponent::GameModeStateChange>(*this);
    FightBus<ModeMsg::GameModeStateChange>::Listen(_ctrl->Notify(), _modeListener);
}

void AIComponent::Init(CharacterBaseCtrl& ctrl, const std::string& /*actions*/) {
    BindCtrl(ctrl);
    ListenModeState();
}

void AIComponent::InitAIData(const std::vector<int>& aiList) {
    for (const int id : aiList) {
        const AIActionData* row = RefAIActionList::Instance().Get(id);
        if (!row) {
            engine::log::Error("ai id = {},没有对应 AI", id);
            continue;
        }
        auto entry = std::make_unique<AIBase>();
        entry->Init(*this, *row);
        _aiList.push_back(std::move(entry));
    }
    Sort();
}

void AIComponent::Sort() {
    // Equal priorities may end in any order.
    std::sort(_aiList.begin(), _aiList.end(),
              [](const auto& a, const auto& b) { return a->Data().Priority > b->Data().Priority; });
}

void AIComponent::ChooseAI() {
    const float now = Now();
    if (now < _chooseAINextTime) return;
    AIBase* chosen = nullptr;
    for (const auto& entry : _aiList) {
        // The list may hold the running entry and its equals; only a strictly higher priority gets
        // further. With nothing running the floor is 0, so entries of priority 0 or less are never
        // chosen.
        if (entry->Data().Priority <= _priority) continue;
        // The draw comes before the conditions, and the conditions run whatever it gives.
        const int r = engine::World::Current().Random().Range(0, 100);
        const bool holds = entry->CheckCondition();
        // With a probability of 80, a draw of 79 passes and a draw of 80 fails.
        if (holds && entry->Data().Probability >= r + 1) {
            chosen = entry.get();
            break;
        }
    }
    if (!chosen) return;
    if (_curAI) {
        if (!_curAI->Holding() && !chosen->CanInterruptOtherAI(*_curAI)) return;
        // Must come before `StartAI`, since the chosen entry can be the current one and `Reset`
        // puts it back to `Hold`. An action that ended by itself already had its `Finish` in
        // `DecisionStep`, so `Finish` has to bear a second call.
        _curAI->Reset();
    }
    _curAI = chosen;
    _priority = chosen->Data().Priority;
    _chooseAINextTime = now + _chooseAIInterval;
    chosen->StartAI();
}

// Leaves the next choosing time alone, so a wait already begun still counts after the pause.
void AIComponent::DropCurrent() {
    if (!_curAI) return;
    _curAI->Destroy();
    _priority = 0;
    _curAI = nullptr;
}

void AIComponent::DecisionStep() {
    ChooseAI();
    if (!_curAI) return;
    _curAI->Action();
    if (_curAI->State() == AiLogicState::Finished) {
        _curAI->Reset();
        // Cancels the rest of the interval, so the next frame can choose again; the zero priority
        // opens the choice to lower entries.
        _chooseAINextTime = Now();
        _priority = 0;
    }
}

void AIComponent::OnUpdate() {
    if (_ctrl->HasDead || _pause) {
        DropCurrent();
        return;
    }
    DecisionStep();
}

void AIComponent::GameModeStateChange(ModeState modeState) { _pause = modeState != ModeState::MissionStart; }

void AIComponent::Clear() {
    if (_ctrl) FightBus<ModeMsg::GameModeStateChange>::Release(_ctrl->Notify(), _modeListener);
}

void AIComponent::Reset() {
    if (_curAI) _curAI->Reset();
}

}  // namespace game

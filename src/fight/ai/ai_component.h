#pragma once
/// A fighter's AI: entries built from rows of the AI action table, each with up to two
/// conditions, a probability and one action. In decision mode the chooser takes, on its
/// interval, the first entry (highest priority first) whose draw and conditions pass and
/// which may take over from the running one, and steps its action each frame. The kind that
/// every fighter gets (`AIComponent_Player`, `ai_component_player.h`) adds automatic skill
/// entries and the every-entry mode.
#include <memory>
#include <string>
#include <vector>

#include "config/monster/ref_ai_action_list.h"
#include "engine/core/ref.h"
#include "fight/ai/ai_action_base.h"
#include "fight/ai/ai_conditions.h"
#include "fight/ai/ai_types.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/messages/fight_msg.h"
#include "foundation/events/callback.h"

namespace game {

class AIComponent;
class CharacterBaseCtrl;
class ConditionBase;

/// One entry's interface.
class AIInterface {
public:
    virtual ~AIInterface() = default;
    virtual void Init(AIComponent& component, const AIActionData& dt) = 0;
    virtual void StartAI() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual bool CheckCondition() = 0;
    virtual void Action() = 0;
    virtual void Destroy() = 0;
};

/// One entry's data: its row, owner, state, conditions and action.
class AI : public AIInterface {
public:
    ~AI() override;

    const AIActionData& Data() const { return _data; }
    AiLogicState State() const { return _state; }
    AIActionBase* ActionPart() const { return _action.get(); }

protected:
    AIActionData _data;
    AIComponent* _aiComponent = nullptr;
    AiLogicState _state = AiLogicState::Hold;
    std::unique_ptr<ConditionBase> _con1;
    std::unique_ptr<ConditionBase> _con2;
    std::unique_ptr<AIActionBase> _action;
};

class AIBase : public AI {
public:
    /// Builds the conditions and the action of the row; throws when a parameter text does
    /// not parse. Without an action the entry is `Finished` from the start.
    void Init(AIComponent& component, const AIActionData& dt) override;
    /// The first condition, then (only when it held) the second.
    bool CheckCondition() override;
    void Action() override;
    void StartAI() override { _state = AiLogicState::Running; }
    void Pause() override { _state = AiLogicState::Pause; }
    /// Back to `Hold`, then the action's `Finish`.
    void Reset() override;
    void Destroy() override { _state = AiLogicState::Finished; }

    bool Holding() const { return _state == AiLogicState::Hold || _state == AiLogicState::Finished; }
    bool CanInterruptOtherAI(const AIBase& ai) const;
};

class AIComponent : public FighterAI, public engine::Tracked {
public:
    AIComponent() = default;
    ~AIComponent() override;
    AIComponent(const AIComponent&) = delete;
    AIComponent& operator=(const AIComponent&) = delete;

    /// Binds the fighter, sets the chooser interval and the pause flag and listens to the
    /// mode state; builds no entries.
    virtual void Init(CharacterBaseCtrl& ctrl, const std::string& actions);
    /// One entry per known id, in order, then sorted; unknown ids are logged and skipped.
    void InitAIData(const std::vector<int>& aiList);
    /// Highest priority first.
    void Sort();
    virtual void AddSkillAI() {}
    virtual void ChooseAI();
    void OnUpdate() override;
    /// Stops listening to the mode state; the entries stay.
    void Clear() override;
    /// Resets the current entry, if any.
    virtual void Reset();
    void GameModeStateChange(ModeState modeState);

    AIBase* CurAI() const { return _curAI; }
    bool Pause() const { return _pause; }
    void SetPause(bool pause) override { _pause = pause; }
    CharacterBaseCtrl* Ctrl() const { return _ctrl; }
    const std::vector<std::unique_ptr<AIBase>>& AiList() const { return _aiList; }
    float ChooseAIInterval() const { return _chooseAIInterval; }

    /// The last step posted by the in-fight hand guide.
    int ReceiveGuideMsg = 0;

protected:
    /// Binds the fighter and sets the interval (both forms of `Init`).
    void BindCtrl(CharacterBaseCtrl& ctrl);
    /// Pause flag from the mode state, then the mode-state listener.
    void ListenModeState();
    /// Drops the current entry without finishing its action (death or pause).
    void DropCurrent();
    /// Decision mode after the pause test: choose, then step the current entry.
    void DecisionStep();
    static bool ModeIsRunning();

    CharacterBaseCtrl* _ctrl = nullptr;
    std::vector<std::unique_ptr<AIBase>> _aiList;
    float _chooseAIInterval = 1.0f;
    float _chooseAINextTime = 0.0f;
    int _priority = 0;
    AIBase* _curAI = nullptr;
    bool _pause = false;
    Callback<ModeState> _modeListener;
};

/// The factories of conditions and actions.
class AIHelper {
public:
    /// Null for kinds without a condition class (no condition: always holds).
    static std::unique_ptr<ConditionBase> GetCondition(Condition conditionType, const std::string& param);
    /// Null for action kinds without a class (2, 6, 7, 8).
    static std::unique_ptr<AIActionBase> GetAIAction(CharacterBaseCtrl& ctrl, const AIActionData& dt);
};

}  // namespace game

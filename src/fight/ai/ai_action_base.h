#pragma once
/// What an AI entry does while it is current: one step per frame (`Action`), and `Finish`,
/// which the entry's reset and, for movers, the movement component's arrival call.
#include <string>

#include "engine/core/ref.h"
#include "fight/ai/ai_types.h"

namespace game {

class CharacterBaseCtrl;

/// Tracked: the movement component's arrival callbacks end with the action.
class AIActionBase : public engine::Tracked {
public:
    AIActionBase(CharacterBaseCtrl& ctrl, const std::string& param);
    ~AIActionBase() override = default;

    virtual void Action() = 0;
    virtual void Finish() = 0;

    AiLogicState State() const { return _state; }

protected:
    // The entry's fighter owns the AI and outlives it.
    CharacterBaseCtrl* _ctrl;
    AiLogicState _state = AiLogicState::Hold;
};

}  // namespace game

#pragma once
/// The fight task counter of a run, as far as the mode needs it: made by the mode and tied
/// to the mode bus, on which the fight's task records would arrive.
#include "fight/messages/fight_msg.h"

namespace game {

class FightTaskManager {
public:
    void Init(FightNotify& notify) { _notify = &notify; }
    FightNotify* Notify() const { return _notify; }

private:
    FightNotify* _notify = nullptr;
};

}  // namespace game

#pragma once
/// The AI action table: the behaviours that a monster's AI is built from. A monster names its
/// actions in `AIIds`; the meaning of the condition, action and interrupt kinds belongs to the
/// AI that reads them.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct AIActionData {
    int Id = 0;
    std::string Name;
    /// The AI switches only to an action of higher priority than the running one.
    int Priority = 0;
    int Conditional1 = 0;
    std::string Con1Param;
    int Conditional2 = 0;
    std::string Con2Param;
    /// Percent: the action is taken when a roll from 1 to 100 is at most this.
    int Probability = 0;
    int ActionType = 0;
    std::string ActionParam1;
    int InterruptType = 0;
    std::string IinterruptParam;
    int InterruptActionType = 0;
    std::string Notes;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Priority", Priority)("Conditional1", Conditional1)("Con1Param", Con1Param);
        v("Conditional2", Conditional2)("Con2Param", Con2Param)("Probability", Probability);
        v("ActionType", ActionType)("ActionParam1", ActionParam1)("InterruptType", InterruptType);
        v("IinterruptParam", IinterruptParam)("InterruptActionType", InterruptActionType)("Notes", Notes);
    }
};

class RefAIActionList : public BaseRefDataSingleton<RefAIActionList, AIActionData> {
public:
    /// Actions that the fight gives to tower-defence followers and to tower-defence walkers.
    static constexpr int kFollowAction = 102;
    static constexpr int kTowerDefenceAction = 103;

    std::string_view AssetPath() const override { return "AIAction"; }

    const AIActionData* Get(int Id) const;

    void CheckRows(TableCheck& check) override;
};

}  // namespace game

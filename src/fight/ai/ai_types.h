#pragma once
/// The numbers of the AI table: entry and action states, condition kinds, action kinds and
/// the interruption kinds of the table's `InterruptType` column (which the AI does not read).
#include <cstdint>

namespace game {

/// The state of an AI entry and of its action.
enum class AiLogicState : int32_t { Hold = 0, Running = 1, Pause = 2, Finished = 3 };

/// Condition kinds of the `Conditional1` and `Conditional2` columns.
enum class Condition : int32_t {
    None = 0,
    BelowHp = 1,
    ExceedHp = 2,
    FoundEnemy = 3,
    BeAttack = 4,
    SkillCD = 5,
    CanGoToPlan = 6,
    HaveScore = 7,
    LavaWillChange = 8,
    ReceiveGuideMsg = 9,
    JoyStickStop = 10,
    NotUsingSkill = 11,
    WaitMoment = 12,
    WaitPublicCD = 13,
    SummonNumLimit = 14,
    PlayerState = 15,
    Speed = 16,
};

/// Action kinds of the `ActionType` column.
enum class ActionType : int32_t {
    UseSkill = 1,
    GetScore = 2,
    Expression = 3,
    Escape = 4,
    Saunter = 5,
    GoToLand = 6,
    GoToSaveLand = 7,
    UseMoveSkill = 8,
    GoToPos = 9,
    Stand = 10,
    UseSkillOnly = 11,
    MoveForward = 12,
    Follow = 13,
    FixedPath = 14,
    MoveToTarget = 15,
    MoveForwardAndTarget = 16,
    MoveForwardTurnToTarget = 17,
    PathFollow = 18,
    PathFollowAndKillSelf = 19,
};

enum class InterruptType : int32_t { CantInterrupt = 0, Any = 1, AfterTime = 2 };

/// An interruption rule; nothing derives from it.
class InterruptBase {
public:
    virtual ~InterruptBase() = default;
    virtual AiLogicState GetState() = 0;
};

}  // namespace game

/*
 * Builds the condition and action objects that AI rules are made of from plain configuration
 * values. An enumerator or a number picks the concrete class, and the parameter string goes on to
 * the constructor of the classes that take one. Both lookups are stateless: each call makes a new
 * object and hands its ownership to the caller through a unique_ptr. The two differ on unknown
 * input, where a condition yields null and an action yields either a finished do-nothing object or
 * null.
 */
#include "fight/ai/ai_component.h"
#include "fight/ai/ai_conditions.h"
#include "fight/ai/ai_move_actions.h"
#include "fight/ai/ai_skill_actions.h"

namespace game {

std::unique_ptr<ConditionBase> AIHelper::GetCondition(Condition conditionType, const std::string& param) {
    switch (conditionType) {
        case Condition::BelowHp:
            return std::make_unique<ConditionHpLimit>(param);
        case Condition::ExceedHp:
            return std::make_unique<ConditionExceedHp>(param);
        case Condition::FoundEnemy:
            return std::make_unique<ConditionEnemy>(param);
        case Condition::BeAttack:
            return std::make_unique<ConditionBeAttack>(param);
        case Condition::SkillCD:
            return std::make_unique<ConditionSkillCD>(param);
        case Condition::ReceiveGuideMsg:
            return std::make_unique<ConditionReceiveGuideMsg>(param);
        case Condition::JoyStickStop:
            return std::make_unique<ConditionJoystickStop>(param);
        case Condition::NotUsingSkill:
            return std::make_unique<ConditionNotUsingSkill>(param);
        case Condition::WaitMoment:
            return std::make_unique<ConditionWaitMoment>(param);
        case Condition::WaitPublicCD:
            return std::make_unique<ConditionWaitPublicCD>(param);
        case Condition::SummonNumLimit:
            return std::make_unique<ConditionSummonNumLimit>(param);
        case Condition::PlayerState:
            return std::make_unique<ConditionPlayerState>(param);
        case Condition::Speed:
            return std::make_unique<ConditionSpeed>(param);
        // A value without a case gives null instead of a stand-by condition, so the result needs a
        // check before use.
        default:
            return nullptr;
    }
}

std::unique_ptr<AIActionBase> AIHelper::GetAIAction(CharacterBaseCtrl& ctrl, const AIActionData& dt) {
    // The kind arrives as a raw number, so it is bounded before the cast. 0, -3 or 20 gives an
    // action that is finished from birth, while 1 to 19 go on to the switch.
    if (dt.ActionType <= 0 || dt.ActionType >= 20) return std::make_unique<AIActionNone>(ctrl);
    switch (static_cast<ActionType>(dt.ActionType)) {
        case ActionType::UseSkill:
            return std::make_unique<AIActionUseSkill>(ctrl, dt.ActionParam1);
        case ActionType::Expression:
            return std::make_unique<AIActionExpression>(ctrl);
        case ActionType::Escape:
            return std::make_unique<AIActionEscape>(ctrl);
        case ActionType::Saunter:
            return std::make_unique<AIActionSaunter>(ctrl, dt.ActionParam1);
        case ActionType::GoToPos:
            return std::make_unique<AIActionGoToPos>(ctrl, dt.ActionParam1);
        case ActionType::Stand:
            return std::make_unique<AIActionStand>(ctrl);
        case ActionType::UseSkillOnly:
            return std::make_unique<AIActionUseSkillOnly>(ctrl, dt.ActionParam1);
        case ActionType::MoveForward:
            // The zero vector is only a starting value: MoveForward sets the direction from the
            // body's heading before it is first used.
            return std::make_unique<AIActionMoveForward>(ctrl, engine::Vec3{});
        case ActionType::Follow:
            return std::make_unique<AIActionFollow>(ctrl);
        case ActionType::FixedPath:
            return std::make_unique<AIActionFixedPath>(ctrl);
        case ActionType::MoveToTarget:
            return std::make_unique<AIActionMoveToTargetPosition>(ctrl);
        case ActionType::MoveForwardAndTarget:
            return std::make_unique<AIActionMoveForwardAndTarget>(ctrl);
        case ActionType::MoveForwardTurnToTarget:
            return std::make_unique<AIActionMoveForward_TurnToTarget>(ctrl);
        case ActionType::PathFollow:
            return std::make_unique<AIActionPathFollow>(ctrl, dt.ActionParam1);
        case ActionType::PathFollowAndKillSelf:
            return std::make_unique<AIActionPathFollowAndKillSelf>(ctrl, dt.ActionParam1);
        // Reached by a number from 1 to 19 that no case names. Fifteen cases cannot cover nineteen
        // numbers, so passing the range test above does not rule out null.
        default:
            return nullptr;
    }
}

}  // namespace game

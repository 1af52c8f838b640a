/*
 * Deals killing damage or death to fighters and then closes the trigger that did it. The proximity
 * kind polls in `Action` and leaves its ending to a later frame that finds the caster dead, while
 * the other two do their work within `Start`. As a death can set off further messages, the
 * sub-skill is held by a local shared pointer across each blow, and `IsEnded` is asked before a
 * `Start` closes its trigger.
 */
#include "fight/skill/triggers/kill_triggers.h"

#include <vector>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/aim_triggers.h"

namespace game::SkillTrigger {

namespace {

// Fits a 32-bit int even when doubled (1999999998 against 2147483647).
constexpr int kKillingBlow = 999999999;

}  // namespace

// --- SkillTrigger_BombSelf ------------------------------------------------------------------

SkillTrigger_BombSelf::SkillTrigger_BombSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::BombSelf& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _checkDis(params.dis),
      _checkInterval(params.checkInterval),
      _update(params.update) {}

void SkillTrigger_BombSelf::Action() {
    CharacterBaseCtrl* self = SubSkill().Ctrl().Live();
    if (_update && !SubSkill().Ctrl().IsNull()) _checkDis = SubSkill().Ctrl()->ppData->ModelRadius + 1.0f;
    if (!self || self->HasDead) {
        End();
        return;
    }
    // While the check is held off the frame's time is not added either, so the interval pauses.
    if (!SkillTrigger_CheckDistance::BodyCheckRuns(*self)) return;
    _time += engine::World::Current().Time().deltaTime;
    if (_time < _checkInterval) return;
    // Carries the remainder over: with an interval of 0.2, a clock of 0.25 leaves 0.05 for the
    // next check.
    _time -= _checkInterval;
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    // Squares are compared to spare the root: with a distance of 2, offsets of 1 and 1 give 2 < 4
    // and set it off.
    if (SkillTools::XZSqrMagnitude(hero->SelfTrans().Position(), self->SelfTrans().Position()) <
        _checkDis * _checkDis) {
        const SubSkillPtr keep = SubSkill().shared_from_this();
        self->OnDamage(kKillingBlow, "", {}, 0, nullptr, 0.0f);
    }
}

// The base is ended before the message goes out, so a listener that calls `End` again stops at the
// guard and the finish is sent once.
void SkillTrigger_BombSelf::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
}

// --- SkillTrigger_KillAllPlayer -------------------------------------------------------------

SkillTrigger_KillAllPlayer::SkillTrigger_KillAllPlayer(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::KillAllPlayer& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _teamId(params.teamId) {}

void SkillTrigger_KillAllPlayer::Start() {
    SkillTriggerBase::Start();
    const SubSkillPtr keep = SubSkill().shared_from_this();
    if (RoomDataManager* room = RoomDataManager::instance()) {
        // The side's list grows while deaths split monsters: strike those listed now, once each.
        const std::vector<engine::Ref<PlayerCtrl>> listed = room->GetTeamPlayerCtrl(_teamId);
        for (const engine::Ref<PlayerCtrl>& fighter : listed) {
            // Resolved at its turn, as an earlier blow may have killed or removed this fighter.
            PlayerCtrl* alive = fighter.TryGet();
            if (alive && !alive->HasDead) alive->OnDamage(kKillingBlow, "", {}, 0, nullptr, 0.0f);
        }
    }
    // The deaths may already have ended this trigger; then no second finish is sent.
    if (IsEnded()) return;
    SkillTriggerBase::End();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
}

// --- SkillTrigger_KillSelf ------------------------------------------------------------------

SkillTrigger_KillSelf::SkillTrigger_KillSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::KillSelf& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

void SkillTrigger_KillSelf::Start() {
    SkillTriggerBase::Start();
    const SubSkillPtr keep = SubSkill().shared_from_this();
    if (CharacterBaseCtrl* self = SubSkill().Ctrl().Live(); self && !self->HasDead)
        self->OnDeath(self->OwnerID());
    if (!IsEnded()) End();
}

}  // namespace game::SkillTrigger

/*
 * Sends the orbs and closes the trigger within a single `Start` call, so nothing is left to update
 * afterwards. The constructor reads the heal percentage, `SendOrbs` takes the orbs from the pool
 * and gives each its path and heal, and `Start` then ends the trigger before it announces the
 * finish on the sub-skill's bus.
 */
#include "fight/skill/orb/heal_self_on_kill.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/orb/ghost_trail.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"

namespace game::SkillTrigger {

namespace {

// Whole degrees and units, upper bounds excluded.
constexpr int kMinTurnDegrees = 35;
constexpr int kMaxTurnDegrees = 72;
constexpr int kMinHopDistance = 2;
constexpr int kMaxHopDistance = 7;
constexpr float kPercent = 0.01f;

}  // namespace

SkillTrigger_HealSelfOnKill::SkillTrigger_HealSelfOnKill(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::HealSelfOnKill& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {
    // Without a value `_value` stays 0; the trigger still runs and its orbs carry a heal of 0.
    if (params.param.empty()) {
        engine::log::Error("SkillTrigger_HealSelfOnKill: sub-skill {} has no heal value",
                           subSkill.SubSkillId());
        return;
    }
    _value = params.param[0];
}

void SkillTrigger_HealSelfOnKill::Start() {
    SkillTriggerBase::Start();
    // Holds the sub-skill through the end and the finish message, whose listeners may drop their
    // own references to it while this call is still using it.
    const SubSkillPtr keep = SubSkill().shared_from_this();
    SendOrbs();
    // If the trigger was ended while the orbs were sent, a second end and a second finish message
    // are avoided.
    if (IsEnded()) return;
    SkillTriggerBase::End();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
}

void SkillTrigger_HealSelfOnKill::SendOrbs() {
    const CharacterBaseCtrl* self = SubSkill().Ctrl().Live();
    if (!self) return;
    const engine::Vec3 from = self->SelfTrans().Position();
    const engine::Vec3 forward = self->SelfTrans().Forward();
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    engine::Random& random = engine::World::Current().Random();
    for (int i = 0; i < kOrbCount; ++i) {
        const engine::Ref<engine::GameObject> orb = fx::Take(GhostTrail::kFxName, true);
        // Both numbers are drawn before the orb is tested, so a failed take still advances the
        // world's random sequence by two draws.
        const int turn = random.Range(kMinTurnDegrees, kMaxTurnDegrees);
        const int distance = random.Range(kMinHopDistance, kMaxHopDistance);
        if (!orb) return;  // The pool has said what it lacks.
        GhostTrail* trail = orb->GetComponent<GhostTrail>();
        if (!trail) {
            engine::log::Error("\"{}\" has no GhostTrail", GhostTrail::kFxName);
            fx::Return(orb.TryGet());
            return;
        }
        // Orb 0 goes straight ahead, as its factor is 0. The others draw their own turn: a draw of
        // 50 puts orb 1 at 50 degrees, and a draw of 40 puts orb 2 at 80, so the gaps between them
        // are uneven.
        const engine::Vec3 dir =
            engine::Quat::AngleAxis(static_cast<float>(i * turn), engine::Vec3::Up()) * forward;
        trail->Init(from, from + dir * static_cast<float>(distance), hero);
        trail->SetEffect(static_cast<float>(_value) * kPercent);
    }
}

}  // namespace game::SkillTrigger

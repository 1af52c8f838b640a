#pragma once
/// Triggers that react to their own sub-skill's contacts and damage, or move a monster round
/// its target:
/// - `SkillTrigger_EatBuff`: a pick-up carried by a monster. The fighter that touches it gets
///   the buff of its four parameters [effect type, time in hundredths of a second, damage type,
///   value in hundredths]; the carrier then takes 999 damage and is gone.
/// - `SkillTrigger_SuckBlood`: heals the caster after each hit of the sub-skill, by a share of
///   its maximum health or of the damage dealt.
/// - `SkillTrigger_AttackAround`: flies the caster to a random stand-off point beside the
///   sub-skill's target, then opens "PlayAnim" for the triggers that strike. Without a target
///   it fast-stops its sub-skill, so that the caster does not keep a running skill that never
///   ends.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class Collider;
}

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_EatBuff;
class SkillTrigger_SuckBlood;
class SkillTrigger_AttackAround;
}  // namespace SkillTrigger

namespace cast {
/// [effect type, time in hundredths of a second, damage type, value in hundredths].
struct EatBuff {
    using Trigger = SkillTrigger::SkillTrigger_EatBuff;
    std::vector<int> param{};
};
/// Heals the caster by `percent` of its maximum health (SelfMaxHpPercent) or of each hit's
/// damage (AttackPercent).
struct SuckBlood {
    using Trigger = SkillTrigger::SkillTrigger_SuckBlood;
    float percent = 0.0f;
    DamageType type = DamageType::AttackPercent;
};
struct AttackAround {
    using Trigger = SkillTrigger::SkillTrigger_AttackAround;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_EatBuff : public SkillTriggerBase {
public:
    SkillTrigger_EatBuff(int index, SubSkillBase& subSkill, ConditionPtr condition,
                         const cast::EatBuff& params);
    ~SkillTrigger_EatBuff() override;

    void End() override;
    void ReceiveHit(engine::Collider& collider, engine::Vec3 point, OnTriggerType kind);

    std::vector<int> buff;

private:
    Callback<engine::Collider&, engine::Vec3, OnTriggerType> _listener;
    bool _listening = false;
};

class SkillTrigger_SuckBlood : public SkillTriggerBase {
public:
    SkillTrigger_SuckBlood(int index, SubSkillBase& subSkill, ConditionPtr condition,
                           const cast::SuckBlood& params);
    ~SkillTrigger_SuckBlood() override;

    void End() override;

private:
    void OnSuckBlood(int damage);

    float _percent = 0.0f;
    DamageType _type = DamageType::AttackPercent;
    Callback<int> _listener;
    bool _listening = false;
};

class SkillTrigger_AttackAround : public SkillTriggerBase {
public:
    enum class KnightState : int32_t { Sleep = 0, SearchTarget = 1, FlyToTarget = 2, Attack = 3 };

    SkillTrigger_AttackAround(int index, SubSkillBase& subSkill, ConditionPtr condition,
                              const cast::AttackAround& params);

    void Start() override;
    void Action() override;

    KnightState curState() const { return _curState; }
    engine::Vec3 FlyEndPos() const { return _flyEndPos; }
    float FlyTotalTime() const { return _flyTotalTime; }

private:
    void Search();

    engine::Ref<CharacterBaseCtrl> _target;
    KnightState _curState = KnightState::Sleep;
    engine::Vec3 _stayOffset;
    float _flyTime = 0.0f;
    float _flyTotalTime = 1.0f;
    engine::Vec3 _flyStartPos;
    engine::Vec3 _flyEndPos;
    engine::Vec3 _targetPos;
};

}  // namespace SkillTrigger
}  // namespace game

#pragma once
/// The kinds of trigger and passive condition. Triggers wait on time (`Time`), on an
/// animation event of the caster (`AnimaFinish`), on their sub-skill's effect (`Broadcast`),
/// on a keyed message (`BroadCondition`) or on a roll (`NoParam`); passives ask theirs with
/// the parameters of the event (`EqualFixedHp`, `TimeCountDown`, ...).
///
/// A roll of p succeeds when p is at least a draw from 0 to 99 of the world's generator, so
/// p = 100 always holds and p = 0 holds one time in a hundred.
///
/// A condition belongs to the one trigger or passive entry built with it and keeps its state
/// for that owner's life. Those listening on a bus stop listening when they are destroyed.
#include <string>

#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {
class CharacterBaseCtrl;
}

namespace game::SkillTrigger {

using Params = std::optional<std::vector<std::string>>;

/// Holds once the trigger has waited `time` seconds of game time.
class SkillTriggerCondition_Time : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_Time(float time) : _startTime(time) {}
    /// Reads the start time from `param[1]`; a bad entry is logged and changes nothing.
    void Init(const Params& param) override;
    bool CheckCondition() override { return _time >= _startTime; }
    void OnUpdate() override;

private:
    float _startTime = 0.0f;
    float _time = 0.0f;
};

/// Holds from the first animation event of the caster with this name that comes after the
/// condition was made.
class SkillTriggerCondition_AnimaFinish : public SkillTriggerConditionBase, public engine::Tracked {
public:
    SkillTriggerCondition_AnimaFinish(CharacterBaseCtrl& ctrl, std::string animaEventName);
    ~SkillTriggerCondition_AnimaFinish() override;
    bool CheckCondition() override { return _animFinish; }

private:
    void OnAnimationEvent(const std::string& name);

    engine::Ref<CharacterBaseCtrl> _ctrl;
    std::string _animaEventName;
    bool _animFinish = false;
};

/// Holds from the first `BroadTrigger` (the sub-skill's effect exists) on the bus.
class SkillTriggerCondition_Broadcast : public SkillTriggerConditionBase, public engine::Tracked {
public:
    /// `notify` must outlive the condition (the sub-skill's own bus does).
    explicit SkillTriggerCondition_Broadcast(FightNotify& notify);
    ~SkillTriggerCondition_Broadcast() override;
    bool CheckCondition() override { return _result; }

private:
    void OnBroadcast() { _result = true; }

    FightNotify* _notify;
    bool _result = false;
};

/// Follows the last `BroadConditionTrigger` key on the bus: true while it equals its own.
class SkillTriggerCondition_BroadCondition : public SkillTriggerConditionBase, public engine::Tracked {
public:
    /// `notify` must outlive the condition (the sub-skill's own bus does).
    SkillTriggerCondition_BroadCondition(FightNotify& notify, std::string key);
    ~SkillTriggerCondition_BroadCondition() override;
    bool CheckCondition() override { return _result; }

private:
    void OnKey(const std::string& key) { _result = key == _key; }

    FightNotify* _notify;
    std::string _key;
    bool _result = false;
};

/// A roll of the probability at every check.
class SkillTriggerCondition_NoParam : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_NoParam(int probability) : _probability(probability) {}
    bool CheckCondition() override;

private:
    int _probability = 0;
};

class SkillTriggerCondition_BeHit : public SkillTriggerCondition_NoParam {
public:
    using SkillTriggerCondition_NoParam::SkillTriggerCondition_NoParam;
};

class SkillTriggerCondition_UseSkill : public SkillTriggerCondition_NoParam {
public:
    using SkillTriggerCondition_NoParam::SkillTriggerCondition_NoParam;
};

/// The fighter of `param[0]` is slowed and the roll succeeds.
class SkillTriggerCondition_HitPlayerWhenSlowDown : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_HitPlayerWhenSlowDown(int probability) : _probability(probability) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    int _probability = 0;
    engine::Ref<CharacterBaseCtrl> _ctrl;
};

/// The fighter of `param[0]` lives with exactly this much health.
class SkillTriggerCondition_EqualFixedHp : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_EqualFixedHp(int fixedRemainHp) : _fixedRemainHp(fixedRemainHp) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    int _fixedRemainHp = 0;
    engine::Ref<CharacterBaseCtrl> _owner;
};

/// The fighter of `param[0]` lives at or below this share of its maximum health.
class SkillTriggerCondition_BelowHp : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_BelowHp(float hpPercent) : _hpPercent(hpPercent) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    float _hpPercent = 0.0f;
    engine::Ref<CharacterBaseCtrl> _owner;
};

/// The fighter of `param[0]` lives at or above this share of its maximum health.
class SkillTriggerCondition_UpperHp : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_UpperHp(float hpPercent) : _hpPercent(hpPercent) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    float _hpPercent = 0.0f;
    engine::Ref<CharacterBaseCtrl> _owner;
};

/// The fighter of `param[0]` is registered with 0 health.
class SkillTriggerCondition_KillPlayer : public SkillTriggerConditionBase {
public:
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    std::string _playerId;
};

/// The fighter of `param[0]` is registered within the range of the living hero.
class SkillTriggerCondition_SomeoneDeadInRange : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_SomeoneDeadInRange(float range) : _range(range) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    float _range = 0.0f;
    std::string _deadId;
};

/// Fires every `time` seconds of the summed event times; the first time at once when
/// `immediately`. The sum restarts from 0 at each firing.
class SkillTriggerCondition_TimeCountDown : public SkillTriggerConditionBase {
public:
    SkillTriggerCondition_TimeCountDown(float time, bool immediately)
        : _time(time), _firstTime(immediately ? 0.0f : time) {}
    /// Adds the frame time of `param[0]`.
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    float _time = 0.0f;
    float _firstTime = 0.0f;
    float _curTime = 0.0f;
};

/// Fires once the summed counts of the events reach `count`, then counts again from 0.
class SkillTriggerCondition_UseSkillCount : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_UseSkillCount(int count) : _reachCount(count) {}
    void Init(const Params& param) override;
    bool CheckCondition() override;

private:
    int _reachCount = 0;
    int _curCount = 0;
};

/// Never holds.
class SkillTriggerCondition_EnemyRange : public SkillTriggerConditionBase {
public:
    explicit SkillTriggerCondition_EnemyRange(float range) : _range(range) {}
    void Init(const Params& param) override;
    bool CheckCondition() override { return false; }

private:
    float _range = 0.0f;
    engine::Ref<CharacterBaseCtrl> _atker;
};

class SkillTriggerCondition_Dead : public SkillTriggerConditionBase {
public:
    void Init(const Params& /*param*/) override {}
    bool CheckCondition() override { return true; }
    void OnUpdate() override {}
};

class SkillTriggerCondition_InLavaOrGrass : public SkillTriggerConditionBase {
public:
    void Init(const Params& /*param*/) override {}
    bool CheckCondition() override { return true; }
    void OnUpdate() override {}
};

}  // namespace game::SkillTrigger

#pragma once
/// The conditions of AI entries. Each is built from its row's parameter text and tested
/// against the entry's own fighter; some keep state between tests (a countdown, a one-shot),
/// so an instance belongs to one entry. A text that a kind needs and that does not parse
/// throws out of the constructor (and so out of the fighter's AI set-up).
#include <string>
#include <vector>

namespace game {

class CharacterBaseCtrl;

class ConditionBase {
public:
    explicit ConditionBase(const std::string& /*param*/) {}
    virtual ~ConditionBase() = default;
    virtual bool CheckCondition(CharacterBaseCtrl& ctrl) = 0;
};

/// Health at or below a fraction of the maximum.
class ConditionHpLimit : public ConditionBase {
public:
    explicit ConditionHpLimit(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    float _hpPercent = 0.0f;
};

/// Health above a fraction of the maximum.
class ConditionExceedHp : public ConditionBase {
public:
    explicit ConditionExceedHp(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    float _hpPercent = 0.0f;
};

/// The first living enemy in registry order is (or, without the found flag, is not) within
/// range. `_radius` holds the table value squared, and the test squares it again.
class ConditionEnemy : public ConditionBase {
public:
    explicit ConditionEnemy(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    float _radius = 0.0f;
    bool _isFound = false;
};

class ConditionBeAttack : public ConditionBase {
public:
    using ConditionBase::ConditionBase;
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;
};

/// The skill is out of cool-down and the fighter can attack; `_CDing` is not tested.
class ConditionSkillCD : public ConditionBase {
public:
    explicit ConditionSkillCD(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

    const std::string& SkillID() const { return _skillID; }

private:
    std::string _skillID;
    bool _CDing = false;
};

/// True once: the first test at which the guide has posted this step.
class ConditionReceiveGuideMsg : public ConditionBase {
public:
    explicit ConditionReceiveGuideMsg(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    int _receiveMsgNumber = 0;
    bool _hasUse = false;
};

/// A robot, or a hero whose stick is released.
class ConditionJoystickStop : public ConditionBase {
public:
    using ConditionBase::ConditionBase;
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;
};

/// The fighter's state counter at an index has a value.
class ConditionPlayerState : public ConditionBase {
public:
    explicit ConditionPlayerState(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    int _playerState = 0;
    int _isInState = 0;
};

/// Move speed at least (or below) a value.
class ConditionSpeed : public ConditionBase {
public:
    explicit ConditionSpeed(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    bool _isGreater = false;
    float _speed = 0.0f;
};

/// Only passive sub-skills are running.
class ConditionNotUsingSkill : public ConditionBase {
public:
    using ConditionBase::ConditionBase;
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;
};

/// Fails on each tested frame until its seconds have run down, then holds for good.
class ConditionWaitMoment : public ConditionBase {
public:
    explicit ConditionWaitMoment(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    float waitTm = 0.0f;
};

/// Sets up the fighter's public cool-down on its first test, then waits for it.
class ConditionWaitPublicCD : public ConditionBase {
public:
    explicit ConditionWaitPublicCD(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    std::vector<float> cdArray;
};

/// Fewer than `maxNum` living summons of a summoning skill (or the skill never cast).
class ConditionSummonNumLimit : public ConditionBase {
public:
    explicit ConditionSummonNumLimit(const std::string& param);
    bool CheckCondition(CharacterBaseCtrl& ctrl) override;

private:
    int maxNum = 0;
    std::string tarSkillID;
};

}  // namespace game

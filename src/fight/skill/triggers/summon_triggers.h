#pragma once
/// Triggers that bring fighters into the fight: minions called out in a fan, a line or one
/// by one, a boss's guard, minions rising round a zombie lord, a monster split into smaller
/// ones when it dies (in a fan facing away from the hero, or in a ring), and the hero's ghost.
///
/// Every fighter is made by the registry (`CreateMonster`, `CreateGhost`) from a monster
/// table row and placed clear of walls (`SkillTools::GetWallSafePoint`); the registry keeps
/// them, and only the ghost is killed again by its trigger. An id without a table row is
/// skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "fight/stats/buffer_addition.h"

namespace game {

class CharacterBaseCtrl;
class PlayerCtrl;
struct MonsterData;

namespace SkillTrigger {
class SkillTrigger_Summon;
class SkillTrigger_Summon4Boss;
class SkillTrigger_SummonMonster;
class SkillTrigger_ParallelSummon;
class SkillTrigger_CreateGhost;
class SkillTrigger_Division;
class SkillTrigger_Division360;
class SkillTrigger_Division360UseBossHp;

/// How a summoner lets its minions out. `Parallel` has no behaviour of its own.
enum class ShotType : int32_t { Sequence = 0, Arcs = 1, Straight = 2, MultTrack = 3, Parallel = 4 };
}  // namespace SkillTrigger

namespace cast {
/// Minions out of the shoot point on the animation event "Summon", one per `interval`, or
/// all at once in a fan (`Arcs`).
struct Summon {
    using Trigger = SkillTrigger::SkillTrigger_Summon;
    std::vector<int> summoned{};
    float interval = 0.3f;
    SkillTrigger::ShotType type = SkillTrigger::ShotType::Sequence;
    float summonAngle = 90.0f;
    float speedPercent = 0.0f;
};
/// A boss's guard, with 3 % of its row's health, rising in front of the boss.
struct Summon4Boss {
    using Trigger = SkillTrigger::SkillTrigger_Summon4Boss;
    int summoned = 0;
};
/// Minions rising at random round the caster (two of id 1).
struct SummonMonster {
    using Trigger = SkillTrigger::SkillTrigger_SummonMonster;
    int summoned = 0;
    float skillTime = 1.0f;
};
/// Minions out of both sides of the shoot point at once.
struct ParallelSummon {
    using Trigger = SkillTrigger::SkillTrigger_ParallelSummon;
    std::vector<int> summoned{};
    float interval = 0.5f;
    engine::Vec3 offset{1.2f, 0.0f, 0.0f};
};
/// A fighting ghost of the caster for `destroyTime` seconds (−1: for good).
struct CreateGhost {
    using Trigger = SkillTrigger::SkillTrigger_CreateGhost;
    void Names(CastContent& content) const { content.Effect(deadFx); }
    int side = 1;
    std::string skills{};
    std::string aiIds{};
    std::string deadFx{};
    float destroyTime = 3.0f;
};
/// Children in a fan facing away from the hero, where the dying monster stood.
struct Division {
    using Trigger = SkillTrigger::SkillTrigger_Division;
    std::vector<int> param{};
    float divisionSpeed = 0.0f;
};
/// Children sliding out in a ring from where the dying monster stood.
struct Division360 {
    using Trigger = SkillTrigger::SkillTrigger_Division360;
    std::vector<int> param{};
    float spawnRadius = 8.0f;
};
/// The ring division with health shared from the boss bar.
struct Division360UseBossHp {
    using Trigger = SkillTrigger::SkillTrigger_Division360UseBossHp;
    std::vector<int> param{};
    float spawnRadius = 4.0f;
    float hpPercent = 0.5f;
};
}  // namespace cast

namespace SkillTrigger {

/// The yaws of `count` children in a fan of half-width `angle` round `baseYaw`.
std::vector<float> FanYaws(float baseYaw, float angle, int count);

class SkillTrigger_Summon : public SkillTriggerBase, public engine::Tracked {
public:
    SkillTrigger_Summon(int index, SubSkillBase& subSkill, ConditionPtr condition,
                        const cast::Summon& params);
    ~SkillTrigger_Summon() override;
    void Start() override;
    void Action() override;
    void End() override;

    const std::string& TriggerKey() const { return triggerKey; }
    ShotType shotType() const { return _shotType; }

    std::string EventName{};

private:
    void OnAnimationEvent(const std::string& name);
    void SummonAction();
    void SummonChild(int k, engine::Vec3 center, engine::Vec3 euler);
    void FaceTarget();
    void Unsubscribe();

    std::vector<int> summoned{};
    float interval;
    ShotType _shotType;
    float _summonAngle;
    float _speedPercent;
    engine::Ref<CharacterBaseCtrl> ctrl;
    std::string triggerKey{};
    int _count = 0;
    float _interval = 0.0f;
    engine::Ref<CharacterBaseCtrl> _listening;
};

class SkillTrigger_Summon4Boss : public SkillTriggerBase {
public:
    SkillTrigger_Summon4Boss(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::Summon4Boss& params);
    void Start() override;
    void End() override;

    std::string EventName{};

private:
    int summonedID;
};

class SkillTrigger_SummonMonster : public SkillTriggerBase,
                                   public std::enable_shared_from_this<SkillTrigger_SummonMonster> {
public:
    SkillTrigger_SummonMonster(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::SummonMonster& params);
    void Start() override;
    void End() override;

    std::string EventName{};

private:
    void Summon(engine::Vec3 center, engine::Vec3 euler);

    int summonedID;
    float skillTime;
};

class SkillTrigger_ParallelSummon : public SkillTriggerBase {
public:
    SkillTrigger_ParallelSummon(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::ParallelSummon& params);
    void Start() override;
    void Action() override;
    void End() override;

private:
    void SummonChild(int k);

    std::vector<int> summoned{};
    float interval;
    engine::Vec3 _offset;
    engine::Ref<CharacterBaseCtrl> ctrl;
    int _count = 0;
    float _time = 0.0f;
};

class SkillTrigger_CreateGhost : public SkillTriggerBase {
public:
    SkillTrigger_CreateGhost(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::CreateGhost& params);
    void Start() override;
    void Action() override;
    void End() override;

    CharacterBaseCtrl* Ghost() const { return _ctrl.TryGet(); }

private:
    int _side;
    std::string _skills;
    std::string _aiIds;
    std::string _deadFx;
    float _destroyTime;
    float _time = 0.0f;
    engine::Ref<CharacterBaseCtrl> _ctrl;
};

class SkillTrigger_Division : public SkillTriggerBase {
public:
    SkillTrigger_Division(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::Division& params);
    void Start() override;
    void End() override;

private:
    std::vector<int> childs{};
    float _divisionSpeed;
    std::vector<engine::Ref<CharacterBaseCtrl>> _list;
    float _time = 0.0f;
    BufferAdditionPtr _property;
};

class SkillTrigger_Division360 : public SkillTriggerBase {
public:
    SkillTrigger_Division360(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::Division360& params);
    void Start() override;
    void Action() override;
    void End() override;

protected:
    /// The child's health and scaling; the ring division lets the registry scale the row's.
    virtual engine::Ref<PlayerCtrl> CreateChild(const MonsterData& row, engine::Vec3 point,
                                                engine::Vec3 euler);

    std::vector<int> childs{};
    float _spawnRadius;
    std::vector<engine::Ref<CharacterBaseCtrl>> _list;
    float _time = 0.0f;
    std::vector<engine::Vec3> _StartVectors;
    std::vector<engine::Vec3> _EndVectors;
};

class SkillTrigger_Division360UseBossHp : public SkillTrigger_Division360 {
public:
    SkillTrigger_Division360UseBossHp(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::Division360UseBossHp& params);
    void End() override;

protected:
    engine::Ref<PlayerCtrl> CreateChild(const MonsterData& row, engine::Vec3 point,
                                        engine::Vec3 euler) override;

private:
    float _hpPercent;
};

}  // namespace SkillTrigger
}  // namespace game

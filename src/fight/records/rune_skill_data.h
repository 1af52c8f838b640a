#pragma once
/// The records that describe one skill, built once when the skill registry is filled and not
/// changed afterwards:
/// - `RuneSkillData`: its numbers (function and damage type, damage, cool-down, reach, speed,
///   element, target search) and two effect lists: `StartBuffList` on the caster at each use
///   and `BuffList` on whatever its hits reach;
/// - `RuneFxData`: its presentation (effect names, delays, animation, offset, sounds, side);
/// - `BuffRuneData`: its effect entries, ready-made or as '|'-separated text columns;
/// - `PointerDt`: its aim pointer, which gives the initial speed and reach.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/records/skill_effect.h"
#include "ui/framework/common/common_element.h"

namespace game {

enum class FunctionType : int32_t { Damage = 1, Function = 2 };

enum class PointerType : int32_t { Appoint = 0, Fly = 1, SelfArea = 2, TargetArea = 3 };

/// The fight camera's shakes (`GameCamera::SkillShakeType`).
enum class SkillShakeType : int32_t { Cast = 0, Fire = 1, Hit = 2 };

/// A camera shake: seconds for the times.
struct CamShakeItem {
    SkillShakeType Type = SkillShakeType::Cast;
    float Delay = 0.0f;
    float Duration = 0.0f;
    float Power = 0.0f;
};

class PointerDt {
public:
    PointerDt() = default;
    PointerDt(PointerType type, float speed, float distance)
        : _type(type), _speed(speed), _distance(distance) {}

    PointerType Type() const { return _type; }
    float Speed() const { return _speed; }
    float Distance() const { return _distance; }

private:
    PointerType _type = PointerType::Appoint;
    float _speed = 0.0f;
    float _distance = 0.0f;
};

class RuneFxData {
public:
    RuneFxData() = default;
    RuneFxData(std::string cast, std::string projectile, std::string hit, float delay, float fxDelay,
               std::string animation, std::string position, int skillTarget, float fxScale);

    /// Pooled effect names; empty for none. `disappear` may hold several joined by '|'.
    std::string cast;
    std::string projectile;
    std::string hit;
    std::string disappear;
    /// Seconds from the cast to the damage, and to the effect's appearance.
    float delay = 0.0f;
    float fxDelay = 0.0f;
    /// Animator state or trigger played by the caster.
    std::string animation;
    /// Offset of the effect from its anchor: "x|y|z".
    std::string position;
    /// A `SkillTargetEnum` value.
    int skillTarget = 0;
    float fxScale = 0.0f;
    std::string fxSound;
    std::string hitSound;
    /// Hits the skill's hit trigger may deal.
    int HitCount = 1;
};

class BuffRuneData {
public:
    /// The nine text columns of one group, in the order of `SetDamageBuff`.
    struct Columns {
        std::string BuffProbability;
        std::string BuffTarget;
        std::string BuffType;
        std::string BuffTime;
        std::string BuffInterval;
        std::string BuffDamageType;
        std::string BuffValue;
        std::string FxName;
        std::string Superposition;
        /// Carried, never parsed.
        std::string FxDescription;
    };

    void SetDamageBuff(SkillEffectList buff) { DamageBuff = std::move(buff); }
    void SetFunctionBuff(SkillEffectList buff) { FunctionBuff = std::move(buff); }
    void SetDamageBuff(std::string probability, std::string target, std::string type, std::string time,
                       std::string interval, std::string damageType, std::string value, std::string fxName,
                       std::string superposition);
    void SetFunctionBuff(std::string function_BuffProbability, std::string function_BuffTarget,
                         std::string function_BuffType, std::string function_BuffTime,
                         std::string function_BuffInterval, std::string function_BuffDamageType,
                         std::string function_BuffValue, std::string function_FxName,
                         std::string function_Superposition);

    /// The "damage" group: entries for hits.
    Columns damage;
    /// The "function" group: entries for the caster at cast time.
    Columns function;
    std::optional<SkillEffectList> DamageBuff;
    std::optional<SkillEffectList> FunctionBuff;
};

class RuneSkillData {
public:
    /// How a skill picks its target.
    enum class SearchEnemyType : int32_t {
        MinDis = 1,
        MaxDis = 2,
        MinHp = 3,
        MaxHp = 4,
        Random = 5,
        MinHpPercent = 6
    };

    RuneSkillData() = default;
    /// `IsAuto` true.
    RuneSkillData(std::string skillId, std::shared_ptr<BuffRuneData> buffRune, FunctionType functionType,
                  DamageType damageType, float damage, float cd, std::shared_ptr<PointerDt> pointerDt,
                  std::shared_ptr<RuneFxData> fxDt, Element element);
    RuneSkillData(bool isauto, std::string skillId, std::shared_ptr<BuffRuneData> buffRune,
                  FunctionType functionType, DamageType damageType, float damage, float cd,
                  std::shared_ptr<PointerDt> pointerDt, std::shared_ptr<RuneFxData> fxDt, Element element);

    /// Stores `CastShake`, `FireShake` or `HitShake` by type; other types are ignored. Power
    /// comes before duration here.
    void SetCameraShake(SkillShakeType type, float delay, float power, float duration);

    const std::string& SkillId() const { return _skillId; }
    FunctionType functionType() const { return _functionType; }
    const BuffRuneData* buffRuneData() const { return _buffRuneData.get(); }
    const RuneFxData& runeFxData() const { return *_runeFxData; }
    RuneFxData& runeFxData() { return *_runeFxData; }
    const PointerDt* pointerDt() const { return _pointerDt.get(); }
    const SkillEffectList& StartBuffList() const { return _startBuffList; }
    const SkillEffectList& BuffList() const { return _buffList; }

    /// True when the auto-fighting hero's AI may cast the skill by itself.
    bool IsAuto = true;
    DamageType damageType = DamageType::Fixed;
    SearchEnemyType SearchType = SearchEnemyType::MinDis;
    float Damage = 0.0f;
    float InitDamage = 0.0f;
    float CD = 0.0f;
    float InitCD = 0.0f;
    float FxScale = 0.0f;
    float InitFxScale = 0.0f;
    float Distance = 0.0f;
    float InitDistance = 0.0f;
    float Speed = 0.0f;
    float InitSpeed = 0.0f;
    Element element = Element::None;
    CamShakeItem CastShake;
    CamShakeItem FireShake;
    CamShakeItem HitShake;
    /// While false, an entity used by the AI starts in cool-down.
    bool IgnoreInitCd = false;

private:
    SkillEffectList BuildStartBuffList() const;
    void GetBuffList();

    std::string _skillId;
    FunctionType _functionType = FunctionType::Damage;
    std::shared_ptr<BuffRuneData> _buffRuneData;
    std::shared_ptr<PointerDt> _pointerDt;
    std::shared_ptr<RuneFxData> _runeFxData = std::make_shared<RuneFxData>();
    SkillEffectList _startBuffList;
    SkillEffectList _buffList;
};

using RuneSkillDataPtr = std::shared_ptr<RuneSkillData>;

/// The entries of one column group, parsed: cell i of every column belongs to entry i, and
/// an empty type cell skips the entry, a missing or unparsable cell reads 0. With
/// `casterOnly`, only entries aimed at the caster
/// (`Atker`) are kept. Entries take `skillId` and an `effectDis` of 4.
SkillEffectList ParseEffectColumns(const BuffRuneData::Columns& columns, const std::string& skillId,
                                   bool casterOnly);

}  // namespace game

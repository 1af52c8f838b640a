#pragma once
/// One effect entry: what a skill does to a fighter besides plain damage (a slow, a shove, a
/// shield, damage over time, a stat change). Configurations keep lists of them in their data
/// records; a hit copies the entries of its skill and stamps the copies with the caster and
/// the hit, and the buff factory turns each into a buff, which keeps the very entry it was
/// made from. Entries are shared by pointer: a buff and the hit that made it see one object.
///
/// Also the parameters of a passive event (`CheckPassive`).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// What an effect entry does; the buff factory picks a buff class by it. 56, 79 and 80 have
/// no name.
enum class SkillEffectType : int32_t {
    None = 0,
    EffectTargetSpeed = 1,
    EffectSelfSpeed = 2,
    Dot = 3,
    Freeze = 4,
    Invincible = 5,
    Shove = 6,
    Invisible = 7,
    Reflect = 8,
    SuperReflect = 9,
    ExchangePosition = 10,
    Sprint = 11,
    SelfIgnition = 12,
    Silent = 13,
    Jump = 14,
    Haul = 15,
    DamageReduction = 16,
    HolyLight = 17,
    RemoveBuff = 18,
    RemoveDeBuff = 19,
    STOP = 20,
    RecoverHP = 21,
    Athanasy = 22,
    ImmuneDeBuff = 23,
    BeDamageInCrease = 24,
    GroupDot = 25,
    Vacuum = 26,
    Attraction = 27,
    RefreshCd = 28,
    RefreshOtherSkillCd = 29,
    RefreshCurCd = 30,
    ReUseSkill = 31,
    SpeedUp = 32,
    BloodRage_AddSpeed = 33,
    Shield = 34,
    SkillDamageUp = 35,
    SkillDamageUp_Special = 36,
    RemoveSpecialSkillBuff = 37,
    SkillDamageAdditionalByHealth = 38,
    SkillDamageAdditionalByDebuff = 39,
    SuckBlood = 40,
    CriticalUp = 41,
    MaxHealthUp = 42,
    SkillCdCoolDown = 43,
    ExpSpeedUp = 44,
    SprintAndAddSpeedArea = 45,
    Honor = 46,
    AddActiveSkill = 47,
    HaulToPosition = 48,
    Imprison = 49,
    Flash = 50,
    HideSkin = 51,
    Stun = 52,
    SuckBloodOnce = 53,
    ReflectDamage = 54,
    SpeedDown = 55,
    WarlockShove = 57,
    BecomeChicken = 58,
    LavaDamage = 59,
    AddWeapon_1 = 60,
    AddAroundSpeed = 61,
    AddAttack = 62,
    ForceShove = 63,
    FastKill = 64,
    FireAttack = 65,
    IceAttack = 66,
    LightningAttack = 67,
    LightAttack = 68,
    PoisonAttack = 69,
    Reborn = 70,
    FullFirePower = 71,
    AddWeapon_2 = 72,
    AddHeartCount = 73,
    Chain = 74,
    Division = 75,
    IgnoreCheckDis = 76,
    AddGold = 77,
    ImmuneLimitMoveBuff = 78,
    OtherAddDamage1 = 81,
    OtherAddDamage2 = 82,
    KillEnemyAddAtk = 83,
    PoisonDot = 84,
    PoisonSpeedDown = 85,
    Tornado = 86,
    Fear = 87,
    AddPassiveSkill = 88,
    PoisonDot_SSS = 89,
    DelayDamage = 90,
    SpeedFaster = 91,
    RecoverHpOnce = 92,
    MissionCompelteRecoverHp = 93,
    ImmuneLimitMoveBuffWithOutChicken = 94,
    ElementBuff_Overload = 95,
    ElementBuff_ChainLightning = 96,
    ElementBuff_Evaporation = 97,
    ElementBuff_Thaw = 98,
    DecreaseDef = 99,
    AddDef = 100,
    AddCriticalDmg = 101,
    BloodRage_AddAttack = 102,
    BloodRage_AddCriticalDmg = 103,
    AddRoleExp = 104,
    AddDropRate = 105,
    AddEle_Fire = 106,
    AddEle_Ice = 107,
    AddEle_Water = 108,
    AddEle_Thunder = 109,
    AddReactionDmg_Fire = 110,
    AddReactionDmg_Water = 111,
    AddFreezeTime = 112,
    AddCriticalWhenFreeze = 113,
    AddDmgWhenNoneEle = 114,
};

/// The formula that turns a skill's or an entry's value into hit points.
enum class DamageType : int32_t {
    Fixed = 0,
    SelfHpPercent = 1,
    TargetHpPercent = 2,
    SelfLostHp = 3,
    TargetLostHp = 4,
    SelfLostHpPercent = 5,
    TargetLostHpPercent = 6,
    AdditionalDamage = 7,
    SelfMaxHpPercent = 8,
    TargetMaxHpPercent = 9,
    AttackPercent = 10,
};

/// The bind points of a fighter's model that effects hang on.
enum class BodyBips : int32_t {
    None = 0,
    Hand = 1,
    BodyEffectRoot = 2,
    BodySurroundRoot = 3,
    Foot = 4,
    Head = 5,
    FirePoint = 6,
};

class SkillEffect {
public:
    /// Who receives the entry. `All` is applied to nobody by the hit.
    enum class BuffTargetType : int32_t { Atker = 0, Beattacker = 1, All = 2 };

    /// The fighter that caused the effect; the hit stamps the caster's id.
    std::string shoterID = "0";
    SkillEffectType effectType = SkillEffectType::None;
    /// Strength; the unit depends on the type.
    float effectValue = 0.0f;
    int effectDis = 0;
    /// Seconds between ticks; -1 never ticks.
    float effectInterval = 0.0f;
    /// Seconds; -1 is endless.
    float effectTime = 0.0f;
    BuffTargetType buffTarget = BuffTargetType::Atker;
    /// A world position; the hit stamps the position of the skill's effect object.
    engine::Vec3 targetPos{0.0f, 0.0f, 0.0f};
    DamageType damageType = DamageType::Fixed;
    /// A buff's id is `skillId` + "_" + the number of `effectType`.
    std::string skillId = "0";
    /// The effect object that carried the hit; pooled, so it may serve another cast by now.
    engine::Ref<engine::GameObject> SourceFx;
    /// Pooled effect shown on the fighter while the buff runs; empty for none.
    std::string FxName;
    /// Percent, 0 to 100.
    float buffProbability = 0.0f;
    int SuperpositionMax = 0;
    /// The skill id that granting buffs read.
    std::string ObjStr;
    bool AddOffset = false;
    BodyBips BipType = BodyBips::BodyEffectRoot;
    /// Added even while the fighter's immunities would refuse it.
    bool ForceAdd = false;
    float FxScale = 1.0f;

    /// A new entry with every field copied; the effect object is shared.
    std::shared_ptr<SkillEffect> CopyFrom() const { return std::make_shared<SkillEffect>(*this); }
};

using SkillEffectPtr = std::shared_ptr<SkillEffect>;
using SkillEffectList = std::vector<SkillEffectPtr>;

/// The effect type as the decimal text that buff ids use.
std::string TypeNumber(SkillEffectType type);

/// A sure (probability 100), single-stack entry of `type` for the caster itself that never
/// ticks, lasting `seconds` (−1: until it is removed), under `skillId`: the shape of every
/// protection a fighter gives itself (an entrance, a revive, the blow that hurt the hero).
SkillEffectPtr SelfEffect(SkillEffectType type, float seconds, std::string skillId = "0");

/// The parameters of a passive event, copied whole.
struct PassiveItemParam {
    /// Handed to the passive's condition before it is tested; may be missing.
    std::optional<std::vector<std::string>> ConditionParams;
    /// Becomes the target id of the passive's cast.
    std::string PlayerId;
    /// Becomes the start position of the passive's cast.
    engine::Vec3 Pos{0.0f, 0.0f, 0.0f};

    PassiveItemParam() = default;
    PassiveItemParam(std::optional<std::vector<std::string>> conditionParams, std::string playerId,
                     engine::Vec3 pos)
        : ConditionParams(std::move(conditionParams)), PlayerId(std::move(playerId)), Pos(pos) {}
};

}  // namespace game

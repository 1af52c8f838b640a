#pragma once
/// The vocabularies of a fighter's state: the names of its state counters, the kinds of
/// fighter, and whether it is fighting, being hit or dead.
///
/// Buffs raise a counter by one when they start and lower it by one when they end; the
/// fighter's rules read a counter above 0 as on. Counters never go below 0.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

/// Index of a state counter. 39 has no name; counters 44 to 59 exist and are never named.
enum class PlayerState : int32_t {
    Normal = 0,
    Invincible = 1,
    Freeze = 2,
    Shoving = 3,
    Invisible = 4,
    Reflect = 5,
    SuperReflect = 6,
    Sprint = 7,
    SelfIgnition = 8,
    Silent = 9,
    Jump = 10,
    Haul = 11,
    EffectSelfSpeed = 12,
    EffectSeftDeceleration = 13,
    DamageReduction = 14,
    STOP = 15,
    RecoverHP = 16,
    Athanasy = 17,
    ImmuneDeBuff = 18,
    BeDamageInCrease = 19,
    Vacuum = 20,
    Shield = 21,
    SkillDamageUp = 22,
    SkillDamageAdditionByHealth = 23,
    SkillDamageAdditionByDebuff = 24,
    Dot = 25,
    SuckBlood = 26,
    MaxHealthUp = 27,
    SkillCdCoolDown = 28,
    ExpSpeedUp = 29,
    Honor = 30,
    Imprison = 31,
    HideSkin = 32,
    Stun = 33,
    ReflectDamage = 34,
    HaulToPosition = 35,
    FastKill = 36,
    ImmuneLimitMoveBuff = 37,
    Fear = 38,
    Drilling = 40,
    ImmuneLimitMoveBuffWithOutChicken = 41,
    AddRoleExp = 42,
    AddDropRate = 43,
};

/// How many state counters every fighter has.
inline constexpr int kPlayerStateCount = 60;

/// A fighter's state counters, indexed by `PlayerState`.
class PlayerStateCounters {
public:
    int& operator[](PlayerState state) { return counts_[static_cast<size_t>(state)]; }
    int operator[](PlayerState state) const { return counts_[static_cast<size_t>(state)]; }
    int& operator[](int index) { return counts_[static_cast<size_t>(index)]; }
    int operator[](int index) const { return counts_[static_cast<size_t>(index)]; }

    bool IsOn(PlayerState state) const { return (*this)[state] > 0; }
    /// A buff started: the counter goes up by one.
    void Raise(PlayerState state) { ++(*this)[state]; }
    /// A buff ended: the counter goes down by one, never below 0.
    void Lower(PlayerState state) {
        int& count = (*this)[state];
        if (count > 0) --count;
    }
    /// Every counter 1 at `target`'s index and 0 elsewhere.
    void RefreshTo(PlayerState target) {
        counts_.fill(0);
        (*this)[target] = 1;
    }
    const std::array<int, kPlayerStateCount>& All() const { return counts_; }

private:
    std::array<int, kPlayerStateCount> counts_{};
};

/// The kind of a fighter. Negative kinds are pickup-like objects outside the death messages.
enum class CharacterType : int32_t {
    Chest = -2,
    Drop = -1,
    Player = 0,
    Boss = 1,
    DeadMan = 2,
    Call = 3,
    Ghost = 4,
    DivisionBoss = 5,
};

/// `BeAttack` lasts 1 s after each hit.
enum class AIFightState : int32_t {
    Normal = 0,
    BeAttack = 1,
    Dead = 2,
};

}  // namespace game

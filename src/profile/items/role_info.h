#pragma once
/// A hero's stats and next-level cost from its table row and saved progress, in single
/// precision as the fight and the hero panel expect them.
#include "config/role/ref_role_list.h"
#include "profile/items/role_msg.h"

namespace game {

class RoleInfo {
public:
    /// Copies the row and the two levels; later changes to `roleMsg` are not seen.
    RoleInfo(const RoleData& data, const RoleMsg& roleMsg);

    static constexpr float improveRate = 1.2f;

    /// ceil(1.2^improve × (per-level increment × (level − 1) + base)).
    int Attack() const;
    int Defence() const;
    int HP() const;
    float Crit() const { return roleData.Crit; }
    float CritDamage() const { return roleData.CritDamage; }
    /// `StrongProperty_Value_Add` × level, formed in single precision and then rounded to two
    /// places, halves to even.
    float StrongValue() const;
    /// Hero experience for the next level: ceil(1.07^e × the row's `Upgrade`), e = level − 1
    /// kept within 0 … 100.
    int Upgrade() const;

    int Level = 1;
    int improveLevel = 0;
    RoleData roleData;

private:
    int Grown(int base, float perLevel) const;
};

}  // namespace game

/*
 * Derives a hero's stats and next-level price on demand from the copied row and the two levels.
 * Nothing is cached, so a change to either level shows in the next call.
 */
#include "profile/items/role_info.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rounding.h"

namespace game {

RoleInfo::RoleInfo(const RoleData& data, const RoleMsg& roleMsg)
    : Level(roleMsg.Level), improveLevel(roleMsg.ImproveLevel), roleData(data) {}

int RoleInfo::Grown(int base, float perLevel) const {
    const float factor = std::pow(improveRate, static_cast<float>(improveLevel));
    const float grown = perLevel * static_cast<float>(Level - 1) + static_cast<float>(base);
    // Rounded up once, after both factors are in: base 101, increment 10, level 3 and improve
    // level 1 give 1.2 × 121 = 145.2, so 146.
    return engine::CeilToInt(factor * grown);
}

int RoleInfo::Attack() const { return Grown(roleData.Attack, roleData.Attack_Add); }
int RoleInfo::Defence() const { return Grown(roleData.Defence, roleData.Defence_Add); }
int RoleInfo::HP() const { return Grown(roleData.HP, roleData.HP_Add); }

float RoleInfo::StrongValue() const {
    const float product = roleData.StrongProperty_Value_Add * static_cast<float>(Level);
    return static_cast<float>(engine::Round(static_cast<double>(product), 2));
}

int RoleInfo::Upgrade() const {
    // From level 101 on the exponent stays at 100 and the price stops growing.
    const int e = engine::Clamp(Level - 1, 0, 100);
    return engine::CeilToInt(std::pow(1.07f, static_cast<float>(e)) * static_cast<float>(roleData.Upgrade));
}

}  // namespace game

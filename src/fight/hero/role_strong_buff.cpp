/*
 * Builds a one-stat record from a hero's strong value, signed so that the same function serves for
 * giving the bonus and for taking it back.
 */
#include "fight/hero/role_strong_buff.h"

#include <memory>

#include "config/role/ref_role_list.h"
#include "profile/items/role_info.h"

namespace game::CommonFunction {

BufferAdditionPtr GetRoleStrongBuff(const RoleInfo& nowInfo, bool isAdd) {
    // A strong value of 8 gives 0.08, or -0.08 for removal. The two cancel only if the strong
    // value is the same at both calls.
    const float value = (isAdd ? 0.01f : -0.01f) * nowInfo.StrongValue();
    auto bonus = std::make_shared<BufferAddition>();
    const RoleData& row = nowInfo.roleData;
    if (row.IsStrongProperty(101)) {
        bonus->AddAttackPer = value;
    } else if (row.IsStrongProperty(201)) {
        bonus->PlayerHpPer = value;
    } else if (row.IsStrongProperty(301)) {
        bonus->DefencePer = value;
    } else if (row.IsStrongProperty(401)) {
        bonus->CriticalPer = value;
    } else if (row.IsStrongProperty(501)) {
        bonus->CriticalDmgPer = value;
    } else {
        // Callers must be ready for null here, as no empty record is returned.
        return nullptr;
    }
    return bonus;
}

}  // namespace game::CommonFunction

#pragma once
/// The hero's improvement bonus as a stat record, part of the game's common functions.
#include "fight/stats/buffer_addition.h"

namespace game {

class RoleInfo;

namespace CommonFunction {

/// 0.01 × the hero's strong value on the first stat of 101, 201, 301, 401, 501 that its row
/// marks as strong (attack, health, defence, crit, crit damage, as percentages), negated
/// unless `isAdd`; null for a hero without one. The runs add it, taking a hero off adds it
/// negated.
BufferAdditionPtr GetRoleStrongBuff(const RoleInfo& nowInfo, bool isAdd);

}  // namespace CommonFunction
}  // namespace game

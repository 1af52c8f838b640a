#pragma once
/// The tiered stat passives: ids 41GGTT raise one stat of the group GG in three tiers TT, ids
/// 42GGTT raise it (a little less for water and ice) together with one or two companion stats
/// of the group, in two tiers. Groups: 01 thunder, 02 fire, 03 water, 04 ice, 05 attack with
/// no element. Each fires once when attached and holds its buffs on its owner while attached;
/// a second copy stacks onto the same buffs.
#include <vector>

#include "content/passives/passive_def.h"

namespace game::content {

extern const PassiveDef Passive_410101;
extern const PassiveDef Passive_410102;
extern const PassiveDef Passive_410103;
extern const PassiveDef Passive_420101;
extern const PassiveDef Passive_420102;
extern const PassiveDef Passive_410201;
extern const PassiveDef Passive_410202;
extern const PassiveDef Passive_410203;
extern const PassiveDef Passive_420201;
extern const PassiveDef Passive_420202;
extern const PassiveDef Passive_410301;
extern const PassiveDef Passive_410302;
extern const PassiveDef Passive_410303;
extern const PassiveDef Passive_420301;
extern const PassiveDef Passive_420302;
extern const PassiveDef Passive_410401;
extern const PassiveDef Passive_410402;
extern const PassiveDef Passive_410403;
extern const PassiveDef Passive_420401;
extern const PassiveDef Passive_420402;
extern const PassiveDef Passive_410501;
extern const PassiveDef Passive_410502;
extern const PassiveDef Passive_410503;
extern const PassiveDef Passive_420501;
extern const PassiveDef Passive_420502;

}  // namespace game::content

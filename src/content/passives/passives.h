#pragma once
/// Every passive of the game, registered in the order that the registry fills: the hero's
/// passives by id (100022 left out), the weapons (each ring with its element editions, the
/// doubled rings and the lasers among them), the monsters' passives (300001 to 300013, then
/// 200001 to 200004), then the tiered stat passives group by group.
#include <string>
#include <vector>

namespace game::content {

struct PassiveDef;

/// The passives written as definitions, in the registry's order (the ring weapons and full
/// fire power, which have configurations of their own, left out).
const std::vector<const PassiveDef*>& Passives();

/// The id of every passive that `RegisterPassives` registers, in its order.
std::vector<std::string> RegisteredPassiveIds();

/// Makes and registers the passive configurations; the registry runs it once, before the
/// active skills.
void RegisterPassives();

}  // namespace game::content

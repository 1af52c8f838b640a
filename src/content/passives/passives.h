#pragma once
/// Every passive of the game, registered in the order that the registry fills: the hero's
/// passives by id (100022 left out), then the ring weapons by id, then the monsters' passives.
#include <vector>

namespace game::content {

struct PassiveDef;

/// The definitions of every registered passive, in the registry's order.
const std::vector<const PassiveDef*>& Passives();

/// The monsters' passives, in the registry's order: 300001 to 300013, then 200001 to 200004.
const std::vector<const PassiveDef*>& MonsterPassives();

/// Makes and registers the passive configurations; the registry runs it once, before the
/// active skills.
void RegisterPassives();

}  // namespace game::content

#pragma once
/// Every passive of the game, registered in the order that the registry fills: the hero's
/// passives by id (100022 left out), then the ring weapons by id.
#include <vector>

namespace game::content {

struct PassiveDef;

/// The definitions of every registered passive, in the registry's order.
const std::vector<const PassiveDef*>& Passives();

/// Makes and registers the passive configurations; the registry runs it once, before the
/// active skills.
void RegisterPassives();

}  // namespace game::content

#include "ui/fight/trial/event_staus.h"

// Not built yet: no loan is counted.

namespace game {

void EventStaus::Init(const EquipData&, int) {}
void EventStaus::Init(const RoleInfo&, int) {}
void EventStaus::UpdateOnLevelCompelted() {}
void EventStaus::CheckOnReborn() {}
void EventStaus::Active(bool) {}

}  // namespace game

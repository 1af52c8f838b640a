#include "fight/mode/door.h"

// Not built yet: the door opens and leads nowhere.

namespace game {

void Door::OpenDoor() { _open = true; }

}  // namespace game

// The hero's current target, as the orbit rings ask for it.
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/main/skill_main.h"

namespace game {

bool HasCurrentTarget(const CharacterBaseCtrl& owner) {
    const auto* player = dynamic_cast<const PlayerCtrl*>(&owner);
    return player && player->Target() != nullptr;
}

}  // namespace game

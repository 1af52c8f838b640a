/*
 * Looks the id up by a string copy in the connected fight's map.
 */
#include "config/passive/passive_links.h"

namespace game {

bool PassiveLinks::HasLearned(std::string_view passiveId) const {
    const FightPassiveMaps* maps = fight.Get();
    return maps && maps->LearnDic().Contains(std::string(passiveId));
}

}  // namespace game

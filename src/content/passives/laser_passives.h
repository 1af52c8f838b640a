#pragma once
/// The laser passives: a beam from the owner to one fighter in range, which strikes it every
/// tenth of a second while it lives and stays in range. 200013 links the owner to the most
/// wounded teammate on screen within 10 units and heals it 1 % of its maximum health a tick;
/// 200030 holds three beams on the enemies with the least health within 12 units, each dealing
/// 0.1 × attack a tick. They fire when attached and run as long as their owner lives.
#include "content/passives/passive_def.h"

namespace game::content {

extern const PassiveDef Passive_200013;
extern const PassiveDef Passive_200030;

}  // namespace game::content

#include "ui/fight/hp/hp_bar_ctrl.h"

// Not built yet: the bar keeps its numbers and draws nothing.

namespace game {

void HpBarCtrl::Init(int id, int maxHp, Element) {
    bossid = id;
    MaxCombineHp = maxHp;
    nowCombineHp = maxHp;
}
void HpBarCtrl::SetValue(int hpdamage) { nowCombineHp -= hpdamage; }
void HpBarCtrl::Clear() {}

}  // namespace game

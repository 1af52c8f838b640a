#pragma once
/// The monsters' passives: what a monster does at its birth, while it lives and at its death.
/// 300001 to 300013 split the dying monster into smaller ones, blow up round it, kill its whole
/// side, speed it up, blow it up next to the hero or end its life after 13 s; 300009 to 300012
/// split a boss that ended itself, sharing out the boss bar's health. 200001 to 200004 split it
/// too, drop pick-ups, make it a pick-up that hands the hero a buff, or send soul orbs that
/// heal the hero.
///
/// The children, the pick-up's buff and the orbs' heal are the `Extend` column of the
/// carrier's own monster table row ('|'-separated integers), read at every firing.
#include <vector>

#include "content/passives/passive_def.h"

namespace game {
class CharacterBaseCtrl;
}

namespace game::content {

/// The `Extend` integers of the carrier's monster table row; none without a row.
std::vector<int> GetDivisionParam(const CharacterBaseCtrl& carrier);
/// The same values for the pick-up and the heal; none without a row.
std::vector<int> GetParam(const CharacterBaseCtrl& carrier);

extern const PassiveDef Passive_300001;
extern const PassiveDef Passive_300002;
extern const PassiveDef Passive_300003;
extern const PassiveDef Passive_300004;
extern const PassiveDef Passive_300005;
extern const PassiveDef Passive_300006;
extern const PassiveDef Passive_300007;
extern const PassiveDef Passive_300008;
extern const PassiveDef Passive_300009;
extern const PassiveDef Passive_300010;
extern const PassiveDef Passive_300011;
extern const PassiveDef Passive_300012;
extern const PassiveDef Passive_300013;
extern const PassiveDef SkillConfig_SiWangFenLie;
extern const PassiveDef SkillConfig_BuffDrop;
extern const PassiveDef SkillConfig_BuffAttach;
extern const PassiveDef SkillConfig_SiWangHuiXue;

}  // namespace game::content

#pragma once
/// The makers of a fighter's AI parts, which the fight's setup puts into the fighter's
/// assembly (`FighterAssembly::initAI`, `initPlayerAI`).
#include <string>
#include <vector>

namespace game {

class CharacterBaseCtrl;
class PlayerCtrl;

/// A table monster's or ghost's runtime components: skills, movement, then AI. Each is set on
/// the fighter before it is initialised.
void InitAI(CharacterBaseCtrl& c, const std::string& actions, const std::vector<std::string>& skills);
/// The hero's skill component, made anew from its equipment's skills and weapon slots (the
/// old one cleared first), then its auto-fighting AI.
void InitPlayerAI(PlayerCtrl& hero);

}  // namespace game

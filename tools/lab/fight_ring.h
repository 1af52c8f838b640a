#pragma once
/// `lab fight --ring N`: a stand-in ring of N blades round the hero while no weapon passive is
/// defined. Each blade is written with the cast builder as an orbit weapon's blade is: the
/// pooled sword, the orbit trigger, its hit volume and a hit of the hero's attack.
#include <memory>
#include <vector>

#include "fight/skill/sub_skill.h"

namespace game {
class CharacterBaseCtrl;
class RuneSkillData;
}  // namespace game

namespace lab {

class StandInRing {
public:
    StandInRing(game::CharacterBaseCtrl& hero, int blades);
    /// Stops the blades, which return their swords to the pool.
    ~StandInRing();
    StandInRing(const StandInRing&) = delete;
    StandInRing& operator=(const StandInRing&) = delete;

private:
    std::shared_ptr<game::RuneSkillData> record_;
    std::vector<game::SubSkillPtr> blades_;
};

}  // namespace lab

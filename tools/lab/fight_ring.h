#pragma once
/// `lab fight --ring N [--ring-kind KIND]`: a stand-in ring of N blades round the hero while no
/// weapon passive is defined. Each blade is written with the cast builder as an orbit weapon's
/// blade is: the pooled sword, the orbit trigger of the kind, its hit volume and a hit of the
/// hero's attack. The flying kinds answer the joystick as a weapon passive makes them: out
/// while the hero stands still (from the start), back while it moves.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/sub_skill.h"

namespace game {
class CharacterBaseCtrl;
class RuneSkillData;
}  // namespace game

namespace lab {

class StandInRing {
public:
    /// The orbit triggers a stand-in ring can be made of.
    enum class Kind { Plain, Fly, Volley, Long };
    /// The kind named `name` ("plain", "fly", "volley", "long"); false for another name.
    static bool ParseKind(std::string_view name, Kind& kind);

    StandInRing(game::CharacterBaseCtrl& hero, int blades, Kind kind = Kind::Plain);
    /// Stops the blades, which return their swords to the pool.
    ~StandInRing();
    StandInRing(const StandInRing&) = delete;
    StandInRing& operator=(const StandInRing&) = delete;

private:
    void OnJoystick(bool pressed);

    std::shared_ptr<game::RuneSkillData> record_;
    std::vector<game::SubSkillPtr> blades_;
    engine::Ref<game::CharacterBaseCtrl> hero_;
    game::Callback<bool> onJoystick_;
};

}  // namespace lab

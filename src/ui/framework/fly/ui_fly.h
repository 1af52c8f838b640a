#pragma once
/// The flight of an interface effect to a place on screen: the coins, diamonds and energy that
/// carry a gain to its balance, and the icons that fly to a lobby tab.
///
/// The component sits on the flying object. A flight waits `delay` seconds, moves the object
/// to the target's world position over `seconds`, then destroys it and runs `landed`, then
/// `afterLanding`. A flight that settles on its end (`Settle::OnEnd`) runs `landed` also when
/// its object ends before landing (its scene is left, the program exits), so that what the
/// flight carries is credited exactly once either way; `afterLanding` runs only on landing.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/events/callback.h"

namespace game {

class UiFly : public engine::Component {
public:
    enum class Settle {
        /// `landed` runs only when the flight arrives.
        OnLanding,
        /// `landed` runs when the flight arrives or, at the latest, when its object ends.
        OnEnd,
    };

    struct Flight {
        float delay = 0.1f;
        float seconds = 1.0f;
        /// Unscaled time plays on while the game is paused (time scale 0).
        bool unscaled = false;
        Settle settle = Settle::OnLanding;
        Callback<> landed;
        Callback<> afterLanding;
    };

    /// Flies `object` to the world position `to`, read now.
    static UiFly& Launch(engine::GameObject& object, engine::Vec3 to, Flight flight);

    /// Whether `landed` has run.
    bool Settled() const { return settled_; }

protected:
    void OnDestroy() override;

private:
    void Land();
    void RunLanded();

    Flight flight_;
    bool settled_ = false;
};

}  // namespace game

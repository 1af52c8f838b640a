#pragma once
/// The buff of every effect type without a class of its own: a timed marker that other parts
/// find by type, which for some types also keeps one of the owner's state counters raised
/// while it runs (invincible, invisible, silenced, jumping, immune, ...).
///
/// A jump switches off collisions between all fighters (layer `LAYER_PLAYER_MONSTER` with
/// itself) until it ends; the fight's end switches them on again whatever buff was running
/// (`SwitchOnFighterCollisions`), and so does a jump buff that is dropped unfinished.
#include "fight/fighter/buff_base.h"

namespace game {

class BuffJustTimer : public BuffBase {
public:
    ~BuffJustTimer() override;

    void StartLogic() override;
    void Interrupt() override;
    void Finish() override;
    void RestoreCounter() override;

    /// Collisions between fighters on again; the mode manager's end calls it.
    static void SwitchOnFighterCollisions();

private:
    /// The counter step of the start (or of a restore after a revive).
    void RaiseOwnCounter(bool start);
    bool _started = false;
};

}  // namespace game

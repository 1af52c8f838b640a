#pragma once
/// The fight interface's panels that fighters update (the hero's hearts, the head-up
/// display, the run's passive book), as the interface layer above provides them. The
/// program connects them when the fight interface is built; while nothing is connected (in
/// tests, before the interface exists) the updates go nowhere.
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

struct PassiveData;

class FightHud {
public:
    virtual ~FightHud() = default;
    /// The hero's hearts take the hero's maximum health.
    virtual void InitRoleHearts(int /*maxHealth*/) {}
    /// The hearts show `hp`, flashing when it fell.
    virtual void SetRoleHp(int /*hp*/) {}
    /// A resumed run: the run level backup, the experience bar and the run gold.
    virtual void ResumeRun(int /*level*/, float /*expPercent*/, int /*gold*/) {}
    /// Enters a passive learned in the run, with its count, in the run's passive book.
    virtual void AddPassiveToBook(const PassiveData& /*passive*/, int /*count*/) {}
    /// Leaving the run: the hero's button panel is hidden.
    virtual void HideFightButtons() {}
};

/// The running world's connections to the fight interface.
class FightLinks : public engine::Service {
public:
    static FightLinks& Current() { return engine::World::Current().Get<FightLinks>(); }
    static FightHud* Hud() { return Current().hud.Get(); }

    UpwardLink<FightHud> hud;
};

}  // namespace game

#pragma once
/// The lobby windows that the profile layer opens, as the window layers above provide them.
/// The program connects them once the lobby's windows are bound; while nothing is connected
/// (in a fight, in tests) the requests go nowhere.
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

class LobbyWindows {
public:
    virtual ~LobbyWindows() = default;
    /// The VIP upgrade window for a level just reached.
    virtual void OpenVipUpgrade(int level) = 0;
    /// The shop's epic chest cell shows its VIP hint anew, after a VIP level raised the
    /// daily ad openings of the epic chest.
    virtual void RefreshEpicChestVipHint() {}
};

/// The running world's connections to the windows above the profile.
class ProfileLinks : public engine::Service {
public:
    static ProfileLinks& Current() { return engine::World::Current().Get<ProfileLinks>(); }

    UpwardLink<LobbyWindows> windows;
};

}  // namespace game

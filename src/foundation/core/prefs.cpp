/*
 * Keeps the attached preference store in a service of the current world, so each lookup goes
 * through whichever world is running.
 */
#include "foundation/core/prefs.h"

#include <stdexcept>

namespace game {

engine::PreferenceStore& PlayerPrefs::Store() {
    PlayerPrefs& self = engine::World::Current().Get<PlayerPrefs>();
    if (!self.store_) throw std::logic_error("no preference store is attached to the running game");
    return *self.store_;
}

// A second call replaces the store that later reads and writes use.
void PlayerPrefs::Attach(engine::PreferenceStore& store) {
    engine::World::Current().Get<PlayerPrefs>().store_ = engine::Ref<engine::PreferenceStore>(&store);
}

bool PlayerPrefs::Attached() { return static_cast<bool>(engine::World::Current().Get<PlayerPrefs>().store_); }

}  // namespace game

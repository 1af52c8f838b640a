/*
 * Opens a preference store in a folder the caller supplies and makes a manual clock preset to the
 * present.
 */
#include "game_save.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/store/preference_store.h"
#include "lab/temporary_folder.h"

namespace bench {

std::unique_ptr<engine::PreferenceStore> OpenSave(const lab::TemporaryFolder& folder, std::string& error) {
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = (folder.Path() / "save.db").string()});
    // On success `error` keeps its old text.
    if (!opened.store) error = "the save cannot be opened";
    // opened.store is a member, so without std::move the return would try to copy it.
    return std::move(opened.store);
}

std::shared_ptr<engine::ManualClock> ClockFromNow() {
    return std::make_shared<engine::ManualClock>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count());
}

}  // namespace bench

#pragma once
/// `lab play`: reads a script and plays it headless (see `play_runner.h`).
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/store/preference_store.h"
#include "options.h"
#include "play_host.h"
#include "temporary_folder.h"

namespace lab {

/// What one play runs on: its save (the given file, or a new one in a folder of its own) and
/// its clock, seed and content folder.
struct PlaySession {
    TemporaryFolder temporary{"lab-play"};
    std::unique_ptr<engine::PreferenceStore> store;
    PlayEnvironment environment;
};

/// Opens the save and sets the clock at `startUtcMicros` (now when unset). False with the
/// reason in `error`; a notice of the store (a save mended on opening) goes to `err`.
bool OpenPlaySession(const std::string& savePath, uint64_t seed, std::optional<int64_t> startUtcMicros,
                     const std::string& dataDir, PlaySession& session, std::string& error, std::ostream& err);

/// 0 when every step passed; 1 naming the line that failed; 2 for a bad script line or a
/// script that cannot be read.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab

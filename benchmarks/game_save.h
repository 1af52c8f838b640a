#pragma once
/// What the benchmarks of the real game share beside the drawing: a new save to play on, and a
/// clock that starts at the wall clock's time and moves only when stepped.
#include <memory>
#include <string>

namespace engine {
class ManualClock;
class PreferenceStore;
}  // namespace engine

namespace lab {
class TemporaryFolder;
}

namespace bench {

/// A new save in `folder`; null with the reason in `error`.
std::unique_ptr<engine::PreferenceStore> OpenSave(const lab::TemporaryFolder& folder, std::string& error);

/// A clock stepped by hand that reads the wall clock's time now.
std::shared_ptr<engine::ManualClock> ClockFromNow();

}  // namespace bench

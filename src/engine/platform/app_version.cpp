#include "engine/platform/app_version.h"

namespace engine {

// The build hands the project's version to this file alone, so that a new version rebuilds it
// and nothing else.
std::string_view ApplicationVersion() { return WS_VERSION; }

}  // namespace engine

#include "devtools/dev_tools.h"

namespace game::dev {

void RegisterRecordingComponents() {}

void InstallRecordingTools(engine::World& /*world*/) {}

}  // namespace game::dev

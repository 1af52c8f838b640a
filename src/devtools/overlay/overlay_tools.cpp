#include "devtools/dev_tools.h"

namespace game::dev {

void RegisterOverlayComponents() {}

void InstallOverlayTools(engine::World& /*world*/) {}

}  // namespace game::dev

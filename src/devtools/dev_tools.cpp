/*
 * Forwards both setup steps, naming components and installing tools, to the overlay and recording
 * families.
 */
#include "devtools/dev_tools.h"

namespace game::dev {

void RegisterDevToolComponents() {
    RegisterOverlayComponents();
    RegisterRecordingComponents();
}

void InstallDevTools(engine::World& world) {
    InstallOverlayTools(world);
    InstallRecordingTools(world);
}

}  // namespace game::dev

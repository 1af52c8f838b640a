#pragma once
/// The view of the head-up display (`WndGameConsole`): its labels, bar, stage strip, banner
/// and the targets of the fly-ins, bound from the display's layout.
#include "ui/framework/base_mono.h"

namespace game {

class WndGameConsoleMono : public BaseMono {
public:
    WndGameConsoleMono() { isALLWnd = false; }
};

}  // namespace game

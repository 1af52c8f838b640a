#pragma once
/// The bag: every owned weapon and sub-weapon on one tab and every owned relic on the other, worn or not; a
/// tap opens the piece's upgrade panel, and the merge button leads to the merge window.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndBagMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndBag : public BaseWndSingleton<WndBag, WndBagMono> {
public:
};

}  // namespace game

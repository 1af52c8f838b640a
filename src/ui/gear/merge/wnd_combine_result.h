#pragma once
/// The merge result popup: the three pieces used, the piece made, and what changed.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndCombineResultMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndCombineResult : public BaseWndSingleton<WndCombineResult, WndCombineResultMono> {
public:
};

}  // namespace game

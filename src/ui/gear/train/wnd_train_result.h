#pragma once
/// The talent improvement popup: the talent before and after.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndTrainResultMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTrainResult : public BaseWndSingleton<WndTrainResult, WndTrainResultMono> {
public:
};

}  // namespace game

#pragma once
/// The talent page: one row per shown talent, trained with gold, with a wait at every tenth level that a
/// video skips, and improved with diamonds every fortieth.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/gear/gear_items.h"

namespace game {

class WndTrainMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTrain : public BaseWndSingleton<WndTrain, WndTrainMono> {
public:
};

}  // namespace game

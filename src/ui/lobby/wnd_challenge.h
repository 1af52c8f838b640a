#pragma once
/// The endless page: one entry per weekday element, each with its level, its daily runs and a fight button.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndChallengeMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndChallenge : public BaseWndSingleton<WndChallenge, WndChallengeMono> {
public:
};

}  // namespace game

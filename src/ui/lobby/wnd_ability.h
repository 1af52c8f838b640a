#pragma once
/// The passive codex: every passive and combination that the chapters unlock, by chapter, with how many have
/// been collected.
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndAbilityMono : public BaseMono {
protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAbility : public BaseWndSingleton<WndAbility, WndAbilityMono> {
public:
};

}  // namespace game

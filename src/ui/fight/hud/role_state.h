#pragma once
/// The hero's hurt flash: red overlays that flash over the screen when the hero loses health.
#include <vector>

#include "engine/core/ref.h"

namespace game {

class HudText;

class RoleState {
public:
    /// The last known health becomes the hero's maximum health.
    void Init();
    /// Flashes when `hp` is below the last known health.
    void SetRoleHp(int hp);
    /// Shows every overlay and starts its animation.
    void ShowHurtImage();

    /// The overlays, each with its own animation.
    std::vector<engine::Ref<HudText>> HurtImages;
    int OldHp() const { return _oldHp; }

private:
    int _oldHp = 0;
};

}  // namespace game

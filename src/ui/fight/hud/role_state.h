#pragma once
/// The hero's hurt flash: red overlays that flash over the screen when the hero loses health.
/// It also floats the fast-kill notice over a felled fighter, for the flows that want one.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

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
    /// Floats the pooled notice `kFastKillTxt` under `rectTrans`, rising from 20 to 40 units
    /// above the point under the world position `startPos`; it goes back to the pool after its
    /// animation (a fight-mode timer, on game time). Nothing without the pool, the notice or a
    /// main camera.
    void PlayFastKill(engine::RectTransform& rectTrans, engine::Vec3 startPos);

    static constexpr std::string_view kFastKillTxt = "FastKillTxt";

    /// The overlays, each with its own animation.
    std::vector<engine::Ref<HudText>> HurtImages;
    int OldHp() const { return _oldHp; }

private:
    int _oldHp = 0;
};

}  // namespace game

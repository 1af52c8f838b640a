#pragma once
/// The hero's hurt flash: red overlays that flash over the screen when the hero loses health.
namespace game {

class RoleState {
public:
    void Init();
    /// Flashes when `hp` is below the last known health.
    void SetRoleHp(int hp);

private:
    int _oldHp = 0;
};

}  // namespace game

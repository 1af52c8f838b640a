#pragma once
/// Registers the launcher's components by name (the run launcher, the loading overlay and the
/// room layer's scene component), so that the lobby scene's file can place them. Safe to call
/// more than once.
namespace game {

void RegisterLaunchComponents();

}  // namespace game

#pragma once
/// The hero and gear windows' part of the lobby's set-up: their rows of the binding table and
/// their components, by name for content.
namespace game {

void BindGearWindows();
void RegisterGearComponents();

}  // namespace game

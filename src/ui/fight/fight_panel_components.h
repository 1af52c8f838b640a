#pragma once
/// Names the fight panels' components for scene, template and layout files.
namespace game {

void RegisterFightPanelComponents();

}  // namespace game

#pragma once
/// Registers the motion, decoration, animator and procedural mesh components by name, so that
/// templates and scenes can place them. Safe to call more than once.
namespace game {

void RegisterDecorComponents();

}  // namespace game

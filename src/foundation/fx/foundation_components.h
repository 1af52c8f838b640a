#pragma once
/// Registers the foundation's components by name (the pool, the music manager and its sound
/// components, the preview holder and the effect behaviours), so that templates and scene
/// files can place them and clones can copy them. Safe to call more than once.
namespace game {

void RegisterFoundationComponents();

}  // namespace game

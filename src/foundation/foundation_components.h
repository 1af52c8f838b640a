#pragma once
/// Registers every component of the foundation by name (the pool, the music manager and its
/// sound components, the preview holder, the effect behaviours, the event and timer components,
/// and the decoration, animator and mesh components), so that templates and scene files can
/// place them and clones can copy them. Safe to call more than once.
namespace game {

void RegisterFoundationComponents();

}  // namespace game

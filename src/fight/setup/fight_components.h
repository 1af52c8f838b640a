#pragma once
/// Registers the fight's scene components by name (fighters, the mode manager, the trigger
/// manager, cameras and controls), so that scene files and templates can name them, and fills
/// the fighter's assembly with the makers of the fighters' parts; once per process, however
/// often it is called. Calls the window framework's own.
namespace game {

void RegisterFightComponents();

}  // namespace game

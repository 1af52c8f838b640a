#pragma once
/// Registers the window framework's scene components by name (views' helpers, click and press
/// feedback, label helpers, open/close animations), so that layouts, scenes and templates can
/// name them; once per process, however often it is called. Calls the foundation's own.
namespace game {

void RegisterUiFrameworkComponents();

}  // namespace game

#pragma once
/// Puts the framework's shared windows and components where the lobby and the scenes find
/// them.
namespace game {

/// Fills the lobby binding table's rows of the toast, the confirmation dialogs, the
/// information popup and the reward popup.
void BindDialogWindows();

/// Lets scenes and templates place the framework's views and small components by name.
void RegisterDialogComponents();

}  // namespace game

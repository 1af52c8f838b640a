#pragma once
/// Puts the lobby's windows where the lobby start finds them: their rows of the binding table,
/// the pages and popups built from their layouts into the lobby canvas, the pager, the
/// first-screen decision, and the main page's fly places for the currency flights.
namespace game {

/// Fills the binding table's rows of the main page, the settings and the return-to-run offer,
/// and connects the lobby's screens and fly places. Call once the world is prepared.
void BindLobbyWindows();

/// Lets scenes and layouts name the lobby's components.
void RegisterLobbyComponents();

}  // namespace game

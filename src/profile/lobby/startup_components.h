#pragma once
/// Registers the lobby scene's start-up components by name, so that the scene file can place
/// them: the application object (`Android2Vantry`), the platform tools (`MyAndroidTools`), the
/// lobby controller (`MgrNewMain`), the report component (`EventReportManager`) and the save
/// repair (`VersionDataManager`). Safe to call more than once.
namespace game {

void RegisterStartupComponents();

}  // namespace game

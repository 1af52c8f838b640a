#pragma once
/// What the framework's dialogs ask of the layers above: leaving the running fight (the game
/// mode lives in the fight layer) and quitting the program (the application bridge). The
/// program connects them; while nothing is connected the buttons do nothing.
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

class RunExit {
public:
    virtual ~RunExit() = default;
    /// Ends the current mission (state `MissionEnd`) and abandons the run for the lobby.
    virtual void ExitGame() = 0;
};

class AppQuit {
public:
    virtual ~AppQuit() = default;
    virtual void Quit() = 0;
};

class DialogLinks : public engine::Service {
public:
    static DialogLinks& Current() { return engine::World::Current().Get<DialogLinks>(); }

    UpwardLink<RunExit> runExit;
    UpwardLink<AppQuit> appQuit;
};

/// The click of the dialogs: "101_Click" once at full volume; nothing without the music manager.
void PlayDialogClick();

}  // namespace game

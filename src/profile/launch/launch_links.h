#pragma once
/// What the run launcher and the room layer ask of the layers above them: the lobby's window
/// manager and controller, the energy purse of the common helpers, the room-wait window, the
/// interface's font switcher and the running fight. The program connects each as it comes;
/// while one is not connected its requests go nowhere and its questions answer as if it were
/// absent (no windows bound, no energy to spend, no font to switch to, no fight).
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "foundation/events/callback.h"

namespace game {

/// The lobby, as the launcher meets it when a run starts and when the lobby comes back.
class LaunchLobby {
public:
    virtual ~LaunchLobby() = default;
    /// The main window's advertisement switch (no visible effect).
    virtual void OnShowAds(bool show) = 0;
    /// Empties the window manager's list of open windows without closing any.
    virtual void ClearBaseWnd() = 0;
    /// True once the lobby scene's windows are bound.
    virtual bool InitDown() const = 0;
    /// Switches on the audio listener of the lobby's window root.
    virtual void EnableUIListener() = 0;
    /// Posts the player's rank to the leaderboard.
    virtual void OnUpdatePlayerRankData() = 0;
    /// Drops the saved run and the run's choice keys.
    virtual void ClearProgressData() = 0;
};

/// The energy purse of the common helpers.
class LaunchEnergy {
public:
    virtual ~LaunchEnergy() = default;
    /// Spends (or adds) `value` energy. Spending costs nothing during the first tutorial
    /// steps; with too little energy it opens the energy purchase window and does not run
    /// `done`; otherwise it stores the new energy and runs `done` at once.
    virtual void ProcessingPlayerEnergy(int value, bool isAdd, Callback<> done) = 0;
};

/// The room-wait window of the lobby, kept across scene loads.
class LaunchWait {
public:
    virtual ~LaunchWait() = default;
    /// The waited-time text: the whole seconds waited, every frame while a room state is active.
    virtual void SetTextInfo(std::string_view text) = 0;
};

/// The interface's font switcher (`MgrUIText`), for the loading overlay's text.
class LaunchText {
public:
    virtual ~LaunchText() = default;
    /// The font family of the saved language's labels; empty while no scene has a switcher.
    virtual std::string LanguageFont() const = 0;
};

/// The running fight.
class LaunchFight {
public:
    virtual ~LaunchFight() = default;
    /// The game mode's per-second countdown, with the whole seconds left.
    virtual void GameModeCountDownEverySec(int nowTime) = 0;
    /// Destroys the game-mode manager's object at the end of a run.
    virtual void DestroyGameModeManager() = 0;
};

/// The running world's connections of the launcher and the room layer.
class LaunchLinks : public engine::Service {
public:
    static LaunchLinks& Current() { return engine::World::Current().Get<LaunchLinks>(); }

    UpwardLink<LaunchLobby> lobby;
    UpwardLink<LaunchEnergy> energy;
    UpwardLink<LaunchFight> fight;
    UpwardLink<LaunchWait> wait;
    UpwardLink<LaunchText> text;
};

}  // namespace game

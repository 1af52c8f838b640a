#pragma once
/// What the lobby controller asks of the layers above it at each lobby start: the window
/// manager, the font switcher, the lobby pager, the lobby tutorial and the old common window.
/// The program connects it; while nothing is connected the lobby starts without windows: none
/// is bound, no page shows, no first screen opens, and `InitDown` stays false.
///
/// The scene objects are handed over as the lobby scene holds them: the object that carries the
/// lobby's root view (`WndNewMono`), the pager (`ScrollPanel`) and the text collector
/// (`UITextCollecter`); each may be null.
#include <cstdint>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace engine {
class GameObject;
}

namespace game {

class LobbyStart {
public:
    virtual ~LobbyStart() = default;

    // The window manager (`MgrNewUI`).
    /// Binds the lobby windows to the views of the root view on `wndMono`.
    virtual void Init(engine::GameObject* wndMono) = 0;
    /// The bound lobby windows run their destroy step.
    virtual void Destroy() = 0;
    /// True once the lobby's windows are bound.
    virtual bool InitDown() const = 0;
    /// Empties the window stack without closing a window.
    virtual void ClearBaseWnd() = 0;
    /// Switches on the audio listener of the lobby's root view.
    virtual void EnableUIListener() = 0;
    /// The main window's advertisement switch.
    virtual void OnShowAds(bool show) = 0;

    // The font switcher (`MgrUIText`).
    /// Takes the lobby's text collector and gives its labels the font of the saved language.
    virtual void InitText(engine::GameObject* textCollecter) = 0;

    // The lobby pager (`ScrollPanel`).
    /// Builds the tab buttons and selects the middle page.
    virtual void InitPager(engine::GameObject* scrollPanel) = 0;
    /// Refreshes the selected tab's caption and opens every page's window.
    virtual void ShowPager(engine::GameObject* scrollPanel) = 0;

    // The lobby tutorial (`WndToutorial`).
    /// Decides the first screen: a first run, the return-to-run dialog or the next lobby step.
    virtual void CheckStep() = 0;

    // The old common window (`WndNewCommon`), reached only by the login retry.
    virtual void OnData(int type, int state, int64_t time) = 0;
    virtual void OnShowModel(int type) = 0;
};

/// The running world's connection of the lobby start.
class LobbyStartLinks : public engine::Service {
public:
    static LobbyStartLinks& Current() { return engine::World::Current().Get<LobbyStartLinks>(); }

    UpwardLink<LobbyStart> lobby;
};

}  // namespace game

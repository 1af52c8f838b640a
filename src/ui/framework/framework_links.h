#pragma once
/// The window framework's answers to the layers below it: the toast that the advertisement
/// code shows, the rewarded video that the reward popup asks for, the energy that a run costs,
/// the inventory's icon flights, the task rewards, the quit question's quit, and the window
/// manager and font switcher of each lobby start. The program connects them once the world
/// is prepared.
#include <cstdint>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the lobby start asks of the lobby's own windows, above the framework: the pager, the
/// first-screen decision and the old common window. While nothing is connected the lobby has
/// no pages and opens no first screen.
class LobbyScreens {
public:
    virtual ~LobbyScreens() = default;
    virtual void OnShowAds(bool show) = 0;
    virtual void InitPager(engine::GameObject* scrollPanel) = 0;
    virtual void ShowPager(engine::GameObject* scrollPanel) = 0;
    virtual void CheckStep() = 0;
    virtual void OnData(int type, int state, int64_t time) = 0;
    virtual void OnShowModel(int type) = 0;
};

class LobbyScreensLink : public engine::Service {
public:
    static LobbyScreensLink& Current() { return engine::World::Current().Get<LobbyScreensLink>(); }

    UpwardLink<LobbyScreens> screens;
};

/// Connects the running world's lower layers to the window framework.
void ConnectFrameworkLinks();

}  // namespace game

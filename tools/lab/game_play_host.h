#pragma once
/// Plays the real game: the world is prepared and connected as the program does it, and the
/// lobby scene, the first scene, is loaded and logs the player in.
///
/// A NAME is a lobby window's field (`WndNewMain.btnBattle`: the node of that name below the
/// window's view, the window as the binding table names it) or an object's path from a top
/// object of a loaded scene or of those kept across scenes (`Canvas/Ui_Offline`).
#include <memory>

#include "play_host.h"

namespace lab {

class GamePlayHost final : public PlayHost {
public:
    GamePlayHost();
    ~GamePlayHost() override;

    bool Start(const PlayEnvironment& environment) override;
    engine::World& World() override { return *world_; }
    engine::GameObject* Find(std::string_view name) override;
    bool Restart() override;
    /// The launcher's endless entry, free of energy as the lobby's endless page calls it.
    bool LaunchEndless() override;

private:
    bool Build();

    PlayEnvironment environment_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace lab

#pragma once
/// The lobby's windows for their tests: a game on the shipped content and tables, with a lobby
/// scene holding the run launcher, and recorders in place of what the launcher reaches above.
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "config/vip/ref_vip_list.h"
#include "engine/anim/animator.h"
#include "engine/model/model_renderer.h"
#include "engine/render/model_image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_setup.h"
#include "foundation/foundation_components.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "ui/framework/dialogs/dialog_windows.h"
#include "ui/framework/ui_framework_components.h"
#include "ui/framework/view_fixture.h"
#include "ui/lobby/lobby_windows.h"

namespace game::lobby_test {

class EnergyRecorder final : public engine::Tracked, public LaunchEnergy {
public:
    void ProcessingPlayerEnergy(int value, bool isAdd, Callback<> done) override {
        asked.push_back(isAdd ? value : -value);
        done();
    }
    std::vector<int> asked;
};

/// A lobby scene with the launcher; the tables and texts of the shipped game, in English.
class LobbyWorld {
public:
    LobbyWorld() {
        game.UseShippedContent();
        engine::RegisterUiComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterRenderComponents();
        engine::RegisterModelComponents();
        RegisterFoundationComponents();
        RegisterUiFrameworkComponents();
        RegisterLobbyComponents();
        RefLanguageList::Instance().Init();
        RefLevelList::Instance().Init();
        RefVIPList::Instance().Init();
        RefTaskList::Instance().Init();
        SystemLanguage.Set("English");
        GameDataManager::PlayerID.Set("device-7");
        engine::SceneManager& scenes = game.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New", "Fight"});
        scenes.SetBuilder([](engine::Scene& scene) {
            if (scene.Name() == "Scene_Ui_New")
                engine::GameObject::Create("LaunchManager")->AddComponent<LaunchManager>();
            return true;
        });
        LaunchLinks::Current().energy.Connect(energy);
        scenes.LoadScene("Scene_Ui_New");
        game.World().Step();
    }

    /// The run type that the last start saved; none while no run was started.
    RoomType Started() const {
        LaunchManager* launcher = LaunchManager::Instance();
        return launcher && launcher->gameRoomState != GameRoomState::None ? GameDataManager::RoomType.Get()
                                                                          : RoomType::NONE;
    }

    test::GameWorld game;
    EnergyRecorder energy;
};

using view_fixture::Tap;

}  // namespace game::lobby_test

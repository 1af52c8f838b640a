// Leaving a run and the canvas-mode switch: what the mode and its manager hide and show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"
#include "ui/fight/hp/hp_bar_ctrl.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/text_components.h"

namespace game {
namespace {

TEST(LeavingTheRun, HidesTheBossBar) {
    test::Arena arena;
    engine::SceneManager& scenes = arena.World().Scenes();
    scenes.SetBuildList({"Scene_Ui_New"});
    scenes.SetBuilder([](engine::Scene&) { return true; });
    SubMission_Boss::PrepareBossBar(1, 500, Element::None);
    engine::GameObject* bar = SubMission_Boss::BossBarObject();
    ASSERT_NE(bar, nullptr);
    bar->SetActive(true);
    auto mode = std::make_unique<GameModeBasic>();
    GameModeBasic* running = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    running->ExitGame();
    ASSERT_NE(SubMission_Boss::BossBarObject(), nullptr);
    EXPECT_FALSE(SubMission_Boss::BossBarObject()->ActiveSelf());
}

TEST(BossBar, ItsTitleTakesTheFontOfTheSavedLanguage) {
    test::Arena arena;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("MgrUIText");
    holder->AddComponent<MgrUIText>();
    GameDataManager::SystemLanguage.Set("Chinese2");
    SubMission_Boss::PrepareBossBar(1, 500, Element::None);
    engine::GameObject* object = SubMission_Boss::BossBarObject();
    HpBarCtrl* bar = object ? object->GetComponent<HpBarCtrl>() : nullptr;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->txtTitle);
    EXPECT_EQ(bar->txtTitle->Style().font, "Display.zhTW");
}

TEST(CanvasMode, TheCameraModeShowsTheInterfaceCameraAndHidesTheBarsAndButtons) {
    test::Arena arena;
    GameModeManager& manager = arena.ModeManager();
    engine::Ref<engine::GameObject> camera = engine::GameObject::Create("UI_Camera");
    manager.UI_Camera = &camera->AddComponent<engine::Camera>();
    camera->SetActive(false);
    manager.CanvasHP = engine::GameObject::Create("CanvasHP");
    engine::Ref<engine::GameObject> buttons = engine::GameObject::Create("SimpleJoyStick");
    buttons->AddComponent<PlayerButtonEventReg>();
    ASSERT_NE(PlayerButtonEventReg::instance(), nullptr);
    for (const bool toCamera : {true, false}) {
        manager.ChangeCanvasMode(toCamera);
        EXPECT_EQ(camera->ActiveSelf(), toCamera);
        EXPECT_EQ(manager.CanvasHP->ActiveSelf(), !toCamera);
        EXPECT_EQ(buttons->ActiveSelf(), !toCamera);
    }
}

}  // namespace
}  // namespace game

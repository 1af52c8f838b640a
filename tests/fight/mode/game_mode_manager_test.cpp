// Leaving a run and the canvas-mode switch: what the mode and its manager hide and show; the
// running fight that the manager answers for while it lives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/mode/door.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"
#include "ui/fight/hp/hp_bar_ctrl.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/text_components.h"

namespace game {
namespace {

// The bar is switched on by hand first, so the last check can pass only if leaving the run
// switched it off.
TEST(LeavingTheRun, HidesTheBossBar) {
    test::Arena arena;
    engine::SceneManager& scenes = arena.World().Scenes();
    // Leaving the run loads the lobby scene. Its name is listed here with a builder that adds
    // nothing and reports success, so the load has something to find.
    scenes.SetBuildList({"Scene_Ui_New"});
    scenes.SetBuilder([](engine::Scene&) { return true; });
    SubMission_Boss::PrepareBossBar(1, 500, Element::None);
    engine::GameObject* bar = SubMission_Boss::BossBarObject();
    ASSERT_NE(bar, nullptr);
    bar->SetActive(true);
    auto mode = std::make_unique<GameModeBasic>();
    // The plain pointer is taken before the move, because `mode` is empty afterwards and the
    // manager owns the object.
    GameModeBasic* running = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    running->ExitGame();
    // The bar is asked for again instead of reusing `bar`, which also checks that leaving hides
    // the object and does not remove it.
    ASSERT_NE(SubMission_Boss::BossBarObject(), nullptr);
    EXPECT_FALSE(SubMission_Boss::BossBarObject()->ActiveSelf());
}

TEST(BossBar, ItsTitleTakesTheFontOfTheSavedLanguage) {
    test::Arena arena;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("MgrUIText");
    holder->AddComponent<MgrUIText>();
    // The language is saved before the bar is prepared, so the title can pick its style from the
    // saved value. The text manager on `holder` also has to exist by then.
    GameDataManager::SystemLanguage.Set("Chinese2");
    SubMission_Boss::PrepareBossBar(1, 500, Element::None);
    engine::GameObject* object = SubMission_Boss::BossBarObject();
    // The null check turns a missing bar into a failed assertion below instead of a crash.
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
    // The camera starts hidden, so the first pass of the loop has to turn it on and cannot pass by
    // leaving things as they were.
    camera->SetActive(false);
    manager.CanvasHP = engine::GameObject::Create("CanvasHP");
    engine::Ref<engine::GameObject> buttons = engine::GameObject::Create("SimpleJoyStick");
    buttons->AddComponent<PlayerButtonEventReg>();
    // The camera and the bars are handed to the manager, the buttons are not. Their instance has
    // to be registered, or the switch could not reach them.
    ASSERT_NE(PlayerButtonEventReg::instance(), nullptr);
    // Turning the camera mode on and then off shows that the switch works both ways: the camera
    // follows the flag, the bars and buttons take its opposite.
    for (const bool toCamera : {true, false}) {
        manager.ChangeCanvasMode(toCamera);
        EXPECT_EQ(camera->ActiveSelf(), toCamera);
        EXPECT_EQ(manager.CanvasHP->ActiveSelf(), !toCamera);
        EXPECT_EQ(buttons->ActiveSelf(), !toCamera);
    }
}

TEST(RunningFight, TheManagerAnswersWhileItLivesAndNoModeRunsOnceItEnds) {
    test::Arena arena;
    GameModeBase& mode = arena.Mode();
    engine::Ref<engine::GameObject> point = engine::GameObject::Create("FixedPoint");
    point->Transform().SetPosition({3.0f, 0.0f, -2.0f});
    // The second entry is null on purpose. The link is expected to skip it and return one
    // position, not a zero vector in its place.
    arena.Mission().FixedPoints = {&point->Transform(), nullptr};

    EXPECT_TRUE(FightRunLink::InMissionStart());
    EXPECT_EQ(FightRunLink::Bus(), &mode.Notify());
    EXPECT_EQ(FightRunLink::FixedPoints(), (std::vector<engine::Vec3>{{3.0f, 0.0f, -2.0f}}));
    EXPECT_EQ(FightRunLink::Level(), &arena.Mission().LevelDt());
    // The link reads the mode's current state, so the change shows at once without a step of the
    // world.
    mode.SetModeState(ModeState::MissionPause);
    EXPECT_EQ(FightRunLink::State(), ModeState::MissionPause);
    EXPECT_FALSE(FightRunLink::InMissionStart());
    engine::Ref<engine::GameObject> door = engine::GameObject::Create("Door");
    door->Transform().SetPosition({6.0f, 0.0f, 1.0f});
    arena.Mission().Door = &door->AddComponent<Door>();
    EXPECT_EQ(FightRunLink::DoorPosition(), (engine::Vec3{6.0f, 0.0f, 1.0f}));
    // Before the bar is prepared the health is an empty optional, which differs from a bar that
    // stands at 0. Preparing it with 500 makes the same call return 500.
    EXPECT_FALSE(FightRunLink::BossBarHp().has_value());
    SubMission_Boss::PrepareBossBar(1, 500, Element::None);
    EXPECT_EQ(FightRunLink::BossBarHp(), 500);
    // Outside an endless wave a summon keeps its own health.
    EXPECT_FALSE(FightRunLink::InEndlessStep());
    EXPECT_EQ(FightRunLink::EndlessSummonHp(40), 40);

    // The step after the destruction gives it a frame to take effect. From then on the link has to
    // answer with neutral values and must not touch the mode or mission that is gone.
    engine::Destroy(arena.ModeManager().GameObject());
    arena.Step(0.05f);
    EXPECT_EQ(GameModeManager::Instance(), nullptr);
    EXPECT_EQ(FightRunLink::State(), ModeState::None);
    EXPECT_EQ(FightRunLink::Bus(), nullptr);
    EXPECT_TRUE(FightRunLink::FixedPoints().empty());
    EXPECT_FALSE(FightRunLink::InGoldRushStep());
    // Without a manager the spawn point is the zero vector, while the canvas rectangle and the
    // door position are empty optionals. A caller has to handle the two forms differently.
    EXPECT_EQ(FightRunLink::TakeStepSpawnPoint(), engine::Vec3{});
    EXPECT_FALSE(FightRunLink::CanvasRect().has_value());
    EXPECT_EQ(FightRunLink::Level(), nullptr);
    EXPECT_FALSE(FightRunLink::DoorPosition().has_value());
    EXPECT_FALSE(FightRunLink::BossBarHp().has_value());
    EXPECT_FALSE(FightRunLink::InEndlessStep());
    // With no run the summon's health passes through unchanged, 40 in and 40 out, just as it does
    // in a run outside an endless wave. The attack value falls back to 0.
    EXPECT_EQ(FightRunLink::EndlessSummonHp(40), 40);
    EXPECT_EQ(FightRunLink::EndlessStepAttack(), 0);
}

}  // namespace
}  // namespace game

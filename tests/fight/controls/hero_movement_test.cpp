// A hero from the save walks by keys and by drags, through the engine's input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

// The scene shared by the tests below: an arena with a tagged camera and one hero at the origin.
// The guard is declared before the arena, so the missing model is already allowed for when the
// hero is spawned.
struct Walking {
    // The fight models come with the fight scene's content; the hero stands in without one.
    test::AllowError noModel{"Squire"};
    test::Arena arena;
    engine::Ref<engine::GameObject> camera = engine::GameObject::Create("Main Camera");
    PlayerCtrl* hero = nullptr;

    Walking() {
        arena.World().Get<engine::EventSystem>();
        camera->SetTag("MainCamera");
        // The fight camera: yaw 90 (screen-up is +x), pitch 60, one screen of arena about the
        // origin, in which the hero is kept.
        camera->AddComponent<engine::Camera>().orthographicSize = 17.44f;
        camera->Transform().SetEulerAngles({60, 90, 0});
        camera->Transform().SetPosition({-20, 34.64f, 0});
        // The hero comes after the camera has its size and place, because the camera's view bounds
        // where it may walk.
        hero = &arena.SpawnHero({0, 0, 0}, true);
        // The interface is laid out and half a second passes before a test sends input, so the
        // walks are measured from a finished start.
        arena.World().Get<engine::UiSystem>().RebuildNow();
        arena.Step(0.5f);
    }
    engine::Input& Input() { return arena.World().Get<engine::Input>(); }
    engine::Vec3 Position() const { return hero->Transform().Position(); }
};

// The move component is checked by its real type, since the other tests cast to it and ask it for
// its state.
TEST(HeroMovement, TheHeroGetsItsStickAndControls) {
    Walking w;
    ASSERT_NE(w.hero->JoyStick(), nullptr);
    ASSERT_NE(dynamic_cast<PlayerMoveComponent*>(w.hero->moveComponent()), nullptr);
    ASSERT_NE(PlayerButtonEventReg::instance(), nullptr);
    EXPECT_EQ(PlayerButtonEventReg::myPlayerCtrl(), w.hero);
    EXPECT_TRUE(w.hero->JoyStick()->_isVantryAxis);
}

// Half a second at 12 units a second makes 6 units. Two keys together must give the same 6 units:
// without normalising, the diagonal would come to about 8.5.
TEST(HeroMovement, KeysWalkTheHeroAtTwelveUnitsASecondAlongTheScreen) {
    const struct {
        const char* name;
        std::vector<const char*> keys;
        engine::Vec3 direction;
    } cases[] = {
        {"up is +x", {"w"}, {1, 0, 0}},
        {"right is -z", {"d"}, {0, 0, -1}},
        {"up and right", {"w", "d"}, engine::Vec3{1, 0, -1}.Normalized()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Walking w;
        const engine::Vec3 start = w.Position();
        for (const char* key : k.keys) w.Input().PushKeyDown(key);
        w.arena.Step(0.5f);
        for (const char* key : k.keys) w.Input().PushKeyUp(key);
        // The release is handled in this step, so a hero that kept walking after it would exceed
        // the tolerance.
        w.arena.Step(0.1f);
        engine::Vec3 moved = w.Position() - start;
        // Height is left out, as the speed and the direction concern the ground plane.
        moved.y = 0;
        EXPECT_NEAR(moved.Magnitude(), 6.0f, 0.25f);
        // A dot product above 0.99 allows a deviation of about 8 degrees.
        EXPECT_GT(engine::Dot(moved.Normalized(), k.direction), 0.99f);
        auto* move = dynamic_cast<PlayerMoveComponent*>(w.hero->moveComponent());
        ASSERT_NE(move, nullptr);
        EXPECT_TRUE(move->JoystickStop());
    }
}

// The distance comes from the pixels dragged, not from the time the finger is down. A step follows
// each event, so that press, moves and release arrive in separate frames.
TEST(HeroMovement, ADragMovesTheHeroWithTheFinger) {
    Walking w;
    KRPD_JoyStick* stick = w.hero->JoyStick();
    ASSERT_NE(stick, nullptr);
    const engine::Vec3 start = w.Position();
    w.Input().PushPointerDown(1, {400, 500});
    w.arena.Step(0.02f);
    w.Input().PushPointerMove(1, {400, 520});
    w.arena.Step(0.02f);
    w.Input().PushPointerMove(1, {400, 620});
    w.arena.Step(0.02f);
    w.Input().PushPointerUp(1, {400, 620});
    w.arena.Step(0.1f);
    const engine::Vec3 moved = w.Position() - start;
    // 120 pixels up the screen (the first 20 start the drag and move too): along +x.
    EXPECT_NEAR(moved.x, 120 / stick->radius * 1.56f, 0.05f);
    EXPECT_NEAR(moved.z, 0, 0.05f);
}

/// A hero skill with an empty cast, standing in for the content's under the button's id.
class StandInHeroSkill final : public SkillTrigger::SkillConfigBase_Abs {
public:
    explicit StandInHeroSkill(std::string id) { _id = std::move(id); }
    // The record is created before Register, so the skill is not registered without one. It keeps
    // its default values, as the test looks at the cast message alone.
    void InitConfig() override {
        _dt = std::make_shared<RuneSkillData>();
        Register();
    }
    // An empty queue gives the cast no sub-skills to run.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl&) override { return {}; }
};

// The monsters stand about 4.5 and 8.5 units from the hero, so the aim must fall on the first. The
// second press comes in the same frame, when the cooldown has just begun, and must not cast.
TEST(HeroMovement, AHeroSkillPressCastsAtTheNearestEnemyOnce) {
    Walking w;
    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    // The skill has to exist under the button's id before the controls are set up for the hero.
    SkillTrigger::SkillConfigBase_Abs::Make<StandInHeroSkill>(controls->masterSkillID);
    controls->Init(*w.hero);
    engine::Ref<PlayerCtrl> near = w.arena.SpawnMonster(1, {4, 0, 2});
    engine::Ref<PlayerCtrl> far = w.arena.SpawnMonster(1, {8, 0, -3});
    ASSERT_TRUE(near && far);
    w.arena.Step(0.1f);
    std::vector<std::pair<std::string, SkillTargetPtr>> casts;
    FightBus<FightMsg::UseSkillNoCondition>::Listen(
        w.hero->Notify(), Callback<const std::string&, SkillTargetPtr, int>::From(
                              [&casts](const std::string& id, SkillTargetPtr aim, int) {
                                  casts.emplace_back(id, std::move(aim));
                              }));
    controls->OnMasterBtnClick();
    controls->OnMasterBtnClick();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].first, controls->masterSkillID);
    ASSERT_NE(casts[0].second, nullptr);
    // The target carries the hero's own id; the enemy shows just in the position aimed at.
    EXPECT_EQ(casts[0].second->TargetId, w.hero->OwnerID());
    const engine::Vec3 aimed = casts[0].second->TargerPos;
    // Read after the cast but with no step in between, so it is still the place the monster had
    // when it was aimed at.
    const engine::Vec3 at = near->SelfTrans().Position();
    EXPECT_NEAR(aimed.x, at.x, 1e-3f);
    EXPECT_NEAR(aimed.z, at.z, 1e-3f);
    // No time has passed since the press, so the cooldown is still at its full length.
    EXPECT_FLOAT_EQ(controls->masterSkillRunningCD, controls->masterSkillCDMax);
}

}  // namespace
}  // namespace game

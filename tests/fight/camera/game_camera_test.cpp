/*
 * Checks where the fight camera stands, how it follows its target, how it shakes and which part of
 * the screen it draws to. Most tests build a small world with a start point, two wall markers and
 * a camera, already stepped once so that the camera has its place. The shake is read from a child
 * transform, separately from the position that follows the target. One test uses the full arena
 * instead, to see that placing a level leaves the camera where it will stay.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/window/draw_warm_up.h"
#include "fight/camera/game_camera.h"
#include "fight/mode/fight_curtain.h"
#include "fight/mode/mission_manager.h"
#include "fight/records/rune_skill_table.h"
#include "fight/support/arena.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// The fight scene's camera on `object` as the fight scene sets it: orthographic, yaw 90,
/// looking at its target from 40 away and 69.3 up (pitch 60).
GameCamera& AddFightCamera(engine::GameObject& object) {
    object.AddComponent<engine::Camera>();
    object.Transform().SetEulerAngles({0, 90, 0});
    GameCamera& camera = object.AddComponent<GameCamera>();
    camera.distance = 40;
    camera.height = 69.3f;
    camera.OrthographicSize = 17.44f;
    return camera;
}

/// The fight camera looking at the level's start point.
struct FightCamera {
    // Declared first, so the world is there before the objects are created and is destroyed after
    // them.
    test::GameWorld game;
    engine::Ref<engine::GameObject> start = engine::GameObject::Create("StartPoint");
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Main Camera");
    engine::Ref<engine::GameObject> bottom = engine::GameObject::Create("CamWall");
    engine::Ref<engine::GameObject> top = engine::GameObject::Create("TopWall");
    GameCamera* camera = nullptr;

    // The window flag, the markers and the target are in place before the step, so the first frame
    // already works with them. Tests can therefore read the camera's position and rectangle
    // without stepping again.
    explicit FightCamera(bool window = false) {
        camera = &AddFightCamera(*object);
        camera->IsWindowShow = window;
        camera->CamWall = engine::Ref<engine::Transform>(&bottom->Transform());
        camera->TopWall = engine::Ref<engine::Transform>(&top->Transform());
        camera->SetTarget(&start->Transform());
        game.World().Step();
    }
    engine::Vec3 Shake() const { return camera->shake_T->LocalPosition(); }
    // Turns seconds into frames at 60 a second; the cast drops a fraction of a frame.
    void Run(float seconds) { game.World().Run(static_cast<int>(seconds * 60)); }
};

TEST(GameCamera, LooksDownAtSixtyDegreesOnOneScreenOfArena) {
    FightCamera fight;
    ASSERT_EQ(GameCamera::instance(), fight.camera);
    const engine::Vec3 position = fight.object->Transform().Position();
    // The offsets 40 and 69.3 give the direction, a slope of 60 degrees, but the camera stands 40
    // from its target along it: 40 x cos 60 = 20 back and 40 x sin 60 = 34.64 up.
    EXPECT_NEAR(position.x, -20.0f, 0.05f);
    EXPECT_NEAR(position.y, 34.64f, 0.05f);
    EXPECT_NEAR(position.z, 0.0f, 0.01f);
    EXPECT_NEAR(engine::Distance(position, engine::Vec3::Zero()), 40.0f, 0.01f);
    // The 9:16 screen keeps the base size; the markers land on the ground, 40 apart along
    // screen-up (+x).
    EXPECT_FLOAT_EQ(fight.camera->OrthographicSize, 17.44f);
    EXPECT_FLOAT_EQ(fight.camera->curCameraSize, 15.0f);
    const engine::Vec3 bottom = fight.bottom->Transform().Position();
    const engine::Vec3 top = fight.top->Transform().Position();
    EXPECT_NEAR(bottom.y, 0.0f, 0.1f);
    EXPECT_NEAR(top.y, 0.0f, 0.1f);
    // The view is 2 x 17.44 = 34.88 high, and at a pitch of 60 degrees it covers 34.88 / sin 60,
    // about 40.3, of ground.
    EXPECT_NEAR(top.x - bottom.x, 40.2f, 0.1f);
    EXPECT_FLOAT_EQ(GameCamera::CameraNearClip(), 30.0f);
}

// The comparison is exact, so even a small drift towards the target over 60 frames would fail.
TEST(GameCamera, StaysOnTheStartPointWhileTheSceneRuns) {
    FightCamera fight;
    const engine::Vec3 before = fight.object->Transform().Position();
    fight.Run(1);
    EXPECT_EQ(fight.object->Transform().Position(), before);
}

// The mode's way into a level: the camera at the curtain's place, the scene's load waited for,
// then the level placed by the mission manager.
engine::Routine PlaceLevelAfterItsLoad(MissionManager& mission) {
    FightCurtain::PlaceCamera();
    co_await engine::WaitFrame{};
    mission.Init(test::Arena::kLevelId, 1);
}

TEST(GameCamera, TheLevelsFirstDrawnFrameSeesItFromWhereTheCameraStays) {
    test::Arena arena;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Main Camera");
    GameCamera& camera = AddFightCamera(*object);
    engine::Ref<engine::GameObject> start = engine::GameObject::Create("StartPoint");
    // The mission needs its start point before the routine below reaches Init.
    arena.Mission().StartPoint = engine::Ref<engine::Transform>(&start->Transform());
    arena.Step(0);

    arena.ModeManager().StartRoutine(PlaceLevelAfterItsLoad(arena.Mission()));
    engine::World& world = arena.World();
    engine::DrawWarmUp& warmUp = world.Get<engine::DrawWarmUp>();
    // The warm-up request marks the level as placed. The bound of 10 steps makes a level that is
    // not placed fail at the check below instead of looping forever.
    for (int i = 0; i < 10 && !warmUp.Requested(); ++i) world.Step();
    ASSERT_TRUE(warmUp.Requested()) << "the level was placed";
    // The frame after this step is the level's first drawn one, and its warm-up is drawn from
    // the same place: the camera already follows the start point that the level placed.
    ASSERT_EQ(camera.target.TryGet(), &start->Transform());
    const engine::Vec3 drawnFrom = object->Transform().Position();
    EXPECT_NEAR(drawnFrom.x, start->Transform().Position().x - 20.0f, 0.05f);
    EXPECT_NEAR(drawnFrom.z, start->Transform().Position().z, 0.05f);
    world.Step();
    // The position must be equal to the last bit, since a camera still catching up would move a
    // little here.
    EXPECT_EQ(object->Transform().Position(), drawnFrom) << "no jump on the level's second frame";
}

// The camera is put at an arbitrary place, and neither the follow nor a requested shake may move
// it from there.
TEST(GameCamera, WithoutATargetNeitherMovesNorShakes) {
    FightCamera fight;
    fight.camera->target = {};
    fight.object->Transform().SetPosition({1, 2, 3});
    fight.camera->ShakeCamera(0.3f, 0.2f);
    fight.Run(0.1f);
    EXPECT_EQ(fight.object->Transform().Position(), (engine::Vec3{1, 2, 3}));
}

// The first argument is the strength and the second the duration in seconds. Ten frames are about
// 0.17 seconds, still inside the shake of 0.2; the 0.3 seconds after them run past its end.
TEST(GameCamera, AShakeMovesTheShakeChildAndEndsCentred) {
    FightCamera fight;
    fight.camera->ShakeCamera(0.3f, 0.2f);
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        fight.game.World().Step();
        // The peak over several frames is taken, because a single frame may lie close to the
        // centre.
        largest = std::max(largest, fight.Shake().Magnitude());
    }
    EXPECT_GT(largest, 0.01f);
    // The offset may exceed the strength, up to 1.8 times: 0.54 here.
    EXPECT_LE(largest, 0.3f * 1.8f);
    fight.Run(0.3f);
    EXPECT_EQ(fight.Shake(), engine::Vec3::Zero());
    EXPECT_NEAR(fight.object->Transform().Position().x, -20.0f, 0.05f);
}

// The first shake would last 2 seconds, so it would still show after the 0.45 seconds that this
// test runs if the second had not stopped it.
TEST(GameCamera, ASecondShakeReplacesTheFirstFromTheCentre) {
    FightCamera fight;
    fight.camera->ShakeCamera(1.0f, 2.0f);
    fight.Run(0.1f);
    fight.camera->ShakeCamera(0.1f, 0.2f);
    // No step lies between the call and this check: starting a shake recentres the child at once.
    EXPECT_EQ(fight.Shake(), engine::Vec3::Zero());
    fight.Run(0.35f);
    // The long shake was stopped: nothing is left of it.
    EXPECT_EQ(fight.Shake(), engine::Vec3::Zero());
}

TEST(GameCamera, ASkillShakePlaysOnlyWithPowerAndDuration) {
    const struct {
        const char* name;
        // The numbers in an item are the delay, the duration and the power, in this order.
        CamShakeItem item;
        bool shakes;
    } cases[] = {
        {"no power", {SkillShakeType::Hit, 0, 0.3f, 0}, false},
        {"no duration", {SkillShakeType::Hit, 0.25f, 0, 0.5f}, false},
        {"both", {SkillShakeType::Hit, 0, 0.3f, 0.5f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new camera for each case, so that no shake is left over from the one before.
        FightCamera fight;
        RuneSkillData data;
        data.HitShake = c.item;
        fight.camera->AtkShake(&data, SkillShakeType::Hit);
        // Another kind of shake of the skill plays nothing.
        fight.camera->AtkShake(&data, SkillShakeType::Cast);
        fight.game.World().Step();
        fight.game.World().Step();
        EXPECT_EQ(fight.Shake() != engine::Vec3::Zero(), c.shakes);
    }
}

// With a delay of 0.25 seconds the child is still centred at 0.2, and at 0.3 the shake has been
// running for about 0.05 of its 0.5 seconds.
TEST(GameCamera, ADelayedShakeStartsAfterItsDelay) {
    FightCamera fight;
    RuneSkillData data;
    data.FireShake = {SkillShakeType::Fire, 0.25f, 0.5f, 0.5f};
    fight.camera->AtkShake(&data, SkillShakeType::Fire);
    fight.Run(0.2f);
    EXPECT_EQ(fight.Shake(), engine::Vec3::Zero());
    fight.Run(0.1f);
    EXPECT_NE(fight.Shake(), engine::Vec3::Zero());
}

TEST(GameCamera, ASkillIdShakesWithTheRecordOfTheRuneTable) {
    FightCamera fight;
    auto data = std::make_shared<RuneSkillData>();
    data->HitShake = {SkillShakeType::Hit, 0, 0.3f, 0.5f};
    RuneSkillTable::Instance().Records["20000099"] = data;
    // The id without a record goes first, while the camera is at rest; after the other call its
    // shake would hide the result.
    fight.camera->AtkShake("20000098", SkillShakeType::Hit);
    fight.Run(0.05f);
    EXPECT_EQ(fight.Shake(), engine::Vec3::Zero()) << "an id without a record";
    fight.camera->AtkShake("20000099", SkillShakeType::Hit);
    fight.Run(0.05f);
    EXPECT_NE(fight.Shake(), engine::Vec3::Zero());
}

// The margins are equal on opposite sides: (1 - 0.818) / 2 = 0.091 across and (1 - 0.774) / 2 =
// 0.113 up and down.
TEST(GameCamera, WindowModeDrawsIntoACentredRectangle) {
    FightCamera fight(true);
    const engine::Rect rect = fight.object->GetComponent<engine::Camera>()->rect;
    // a = 0.5625 x 1920 / 1080 = 1.
    EXPECT_NEAR(rect.x, (1 - 0.818f) / 2, 1e-5f);
    EXPECT_NEAR(rect.y, 0.113f, 1e-5f);
    EXPECT_NEAR(rect.width, 0.818f, 1e-5f);
    EXPECT_NEAR(rect.height, 0.774f, 1e-5f);
}

}  // namespace
}  // namespace game

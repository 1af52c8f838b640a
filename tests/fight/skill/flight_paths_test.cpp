#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/clock.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/fly/fly_actions.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// A monster of the shipped table without skills or AI: it stands where it is put.
constexpr int kStill = 67;

using engine::Vec3;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// A world stepped at 60 frames a second, and an effect object at the origin facing +z.
struct Flights : testing::Test {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'800'000'000'000'000);
    engine::World world{{.clock = clock, .seed = 7}};
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Shot");

    void Frame() {
        clock->Advance(1.0 / 60);
        world.Step();
    }
    float Dt() const { return world.Time().deltaTime; }

    // Runs the flight until it ends or `frames` have passed; the number of updates made.
    int Fly(FlyActionBase& flight, int frames) {
        for (int i = 1; i <= frames; ++i) {
            Frame();
            if (flight.FlyUpdate(*fx) <= 0.0f) return i;
        }
        return frames;
    }
    Vec3 Pos() const { return fx->Transform().Position(); }
};

MATCHER_P2(Near, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.z - expected.z) <= tolerance;
}

TEST_F(Flights, AStraightFlightCountsItsDistanceDownInPlace) {
    auto param = std::make_shared<FlyParam>(5.0f, 10.0f);
    FlyActionStraight flight;
    ASSERT_TRUE(flight.Init(param));
    flight.Reset();
    flight.Start(*fx);
    Fly(flight, 60);
    EXPECT_THAT(Pos(), Near(Vec3(0, 0, 5), 0.05f));
    EXPECT_NEAR(param->Distance, 5.0f, 0.05f);
    // The refresh message brings the full distance back at any point.
    flight.Reset();
    EXPECT_EQ(param->Distance, 10.0f);
    // It ends in the frame that completes 2 s (the sum of float frame times may need one more).
    const int frames = Fly(flight, 400);
    EXPECT_GE(frames * Dt(), 2.0f - 1e-4f);
    EXPECT_LE(frames * Dt(), 2.0f + 1.01f * Dt());
    EXPECT_THAT(Pos(), Near(Vec3(0, 0, 15), 0.1f));
}

TEST_F(Flights, CurvesBulgeToTheSideByTheirShape) {
    engine::Ref<engine::GameObject> caster = engine::GameObject::Create("Caster");
    const struct {
        const char* name;
        std::shared_ptr<FlyActionBase> flight;
        FlyParamPtr param;
        // Frames to the middle of the arc, and where the effect is then.
        int middle;
        Vec3 at;
    } cases[] = {
        // Speed 12: 100 / 120 s, so 25 frames to the middle; 12 x 3.5 / 12 to the right.
        {"curve", std::make_shared<FlyActionCurve>(&caster->Transform(), Vec3::Forward()),
         std::make_shared<FlyParam>(12.0f, 12.0f), 25, Vec3(3.5f, 0.8f, 6.0f)},
        {"curve of a longer flight", std::make_shared<FlyActionCurve>(&caster->Transform(), Vec3::Forward()),
         std::make_shared<FlyParam>(12.0f, 24.0f), 25, Vec3(7.0f, 0.8f, 12.0f)},
        {"flatter curve", std::make_shared<FlyAction_Curve2>(&caster->Transform(), Vec3::Forward()),
         std::make_shared<FlyParam>(12.0f, 12.0f), 25, Vec3(1.5f, 0.8f, 6.0f)},
        // Half-way the angle is 45 degrees: sin 45 x width 2, to the left.
        {"angled curve to the left",
         std::make_shared<FlyAction_CurveAngle>(&caster->Transform(), Vec3::Forward()),
         std::make_shared<FlyParam_CurveAngle>(12.0f, 12.0f, 0, 90.0f, 2.0f, true), 25,
         Vec3(std::sqrt(2.0f), 0.8f, 6.0f)},
        {"angled curve to the right",
         std::make_shared<FlyAction_CurveAngle>(&caster->Transform(), Vec3::Forward()),
         std::make_shared<FlyParam_CurveAngle>(12.0f, 12.0f, 0, 90.0f, 2.0f, false), 25,
         Vec3(-std::sqrt(2.0f), 0.8f, 6.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx->Transform().SetPosition(Vec3::Zero());
        fx->Transform().SetRotation(engine::Quat::Identity());
        ASSERT_TRUE(c.flight->Init(c.param));
        c.flight->Reset();
        c.flight->Start(*fx);
        EXPECT_EQ(Fly(*c.flight, c.middle), c.middle);
        EXPECT_THAT(Pos(), Near(c.at, 0.02f));
        // The whole arc is 50 frames at 60 a second, whatever the distance.
        EXPECT_EQ(Fly(*c.flight, 100), 26);
    }
}

TEST_F(Flights, AnAngledCurveRefusesAPlainRecord) {
    engine::Ref<engine::GameObject> caster = engine::GameObject::Create("Caster");
    const auto plain = std::make_shared<FlyParam>(12.0f, 12.0f);
    FlyAction_CurveAngle curve(&caster->Transform(), Vec3::Forward());
    FlyAction_DropFollow drop(nullptr);
    FlyAction_Reflect reflect(nullptr);
    EXPECT_FALSE(curve.Init(plain));
    EXPECT_FALSE(drop.Init(plain));
    EXPECT_FALSE(reflect.Init(plain));
}

TEST_F(Flights, AnSLineEndsAtItsHundredAndTwentyFirstUpdateWhateverTheFrameTime) {
    engine::Ref<engine::GameObject> caster = engine::GameObject::Create("Caster");
    auto param = std::make_shared<FlyParam>(12.0f, 12.0f);
    FlyAction_SLine flight(&caster->Transform());
    ASSERT_TRUE(flight.Init(param));
    flight.Start(*fx);
    // 15 updates: 90 degrees of the wave, an eighth of the way, the widest point.
    EXPECT_EQ(Fly(flight, 15), 15);
    EXPECT_NEAR(std::abs(Pos().x), 3.0f, 0.01f);
    EXPECT_NEAR(Pos().z, 1.5f, 0.01f);
    EXPECT_NEAR(Pos().x, 3.0f * static_cast<float>(flight.randomDir), 0.01f);
    for (int i = 16; i <= 120; ++i) {
        clock->Advance(i % 2 ? 0.1 : 0.01);
        world.Step();
        ASSERT_GT(flight.FlyUpdate(*fx), 0.0f) << i;
    }
    EXPECT_LE(flight.FlyUpdate(*fx), 0.0f);
}

TEST_F(Flights, ADropFallsFromTheSkyOntoTheGround) {
    engine::Ref<engine::GameObject> ground = engine::GameObject::Create("Ground");
    ground->SetLayer(LayerManager::LAYER_GROUND);
    auto& box = ground->AddComponent<engine::BoxCollider>();
    box.SetSize({40, 1, 40});
    ground->Transform().SetPosition({0, -0.5f, 0});
    fx->Transform().SetPosition({2, 0, 3});

    auto param = std::make_shared<FlyParam>(30.0f, 100.0f);
    FlyAction_DropDown flight;
    ASSERT_TRUE(flight.Init(param));
    flight.Start(*fx);
    EXPECT_THAT(Pos(), Near(Vec3(2, 30, 3), 0.001f));
    Fly(flight, 30);
    EXPECT_THAT(Pos(), Near(Vec3(2, 15, 3), 0.05f));
    EXPECT_NEAR(param->Distance, 85.0f, 0.05f);
    EXPECT_EQ(Fly(flight, 60), 30);
    EXPECT_THAT(Pos(), Near(Vec3(2, 0, 3), 0.001f));
}

TEST_F(Flights, ADropWithoutGroundFallsUntilItsDistanceIsUsedUp) {
    auto param = std::make_shared<FlyParam>(30.0f, 10.0f);
    FlyAction_DropDown flight;
    ASSERT_TRUE(flight.Init(param));
    flight.Start(*fx);
    EXPECT_EQ(Fly(flight, 100), 20);
    EXPECT_NEAR(Pos().y, 20.0f, 0.05f);
}

TEST_F(Flights, AVerticalArcRisesToItsHeightAtTheMiddle) {
    FlyAction_CurveVertical flight(1.0f, 6.0f);
    ASSERT_TRUE(flight.Init(std::make_shared<FlyParam>(0.0f, 3.0f)));
    const Vec3 from(0, 0, 0);
    const Vec3 to(10, 0, 0);
    int frames = 0;
    for (; frames < 30; ++frames) {
        Frame();
        ASSERT_EQ(flight.FlyUpdate(*fx, from, to), 1.0f);
    }
    EXPECT_THAT(Pos(), Near(Vec3(5, 6, 0), 0.05f));
    // The points of the last call serve the plain update, which answers the record's distance.
    Frame();
    EXPECT_EQ(flight.FlyUpdate(*fx), 3.0f);
    for (; frames < 70; ++frames) {
        Frame();
        if (flight.FlyUpdate(*fx, from, to) == 0.0f) break;
    }
    EXPECT_EQ(frames, 59);
}

TEST_F(Flights, ABounceOffAWallCountsDownTheSharedRecord) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>().SetSize({20, 4, 1});
    wall->Transform().SetPosition({0, 0, 5});
    auto& volume = fx->AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({0.5f, 0.5f, 1.0f});

    const struct {
        const char* name;
        int remainCount;
        float lifeTime;
        // Updates until the flight ends, and the bounces left in the record.
        int frames;
        int remainAfter;
    } cases[] = {
        {"one bounce left ends at the wall", 1, -1.0f, 24, 0},
        {"endless bounces end by the lifetime", 999, 1.0f, 61, 999},
        {"three bounces", 3, 2.0f, 121, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx->Transform().SetPosition(Vec3::Zero());
        fx->Transform().SetRotation(engine::Quat::Identity());
        auto param = std::make_shared<FlyParam_Reflect>(10.0f, 4.0f, c.remainCount, c.lifeTime);
        FlyAction_Reflect flight(nullptr);
        ASSERT_TRUE(flight.Init(param));
        flight.Start(*fx);
        EXPECT_EQ(Fly(flight, 300), c.frames);
        EXPECT_EQ(param->remainCount, c.remainAfter);
        // The distance is never counted down.
        EXPECT_EQ(param->Distance, 4.0f);
    }
}

// Flights that follow or circle fighters, on real fighters in the arena.
struct FighterFlights : testing::Test {
    test::Arena arena;
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Shot");
    Vec3 Pos() const { return fx->Transform().Position(); }
    int Fly(FlyActionBase& flight, int frames) {
        for (int i = 1; i <= frames; ++i) {
            arena.Step(1.0f / 60);
            if (flight.FlyUpdate(*fx) <= 0.0f) return i;
        }
        return frames;
    }
};

TEST_F(FighterFlights, HomingFlightsEndOnTheirTargetOrPassThrough) {
    auto monster = arena.SpawnMonster(1, {0, 0, 6});
    ASSERT_TRUE(monster);
    {
        auto param = std::make_shared<FlyParam>(6.0f, 30.0f);
        FlyAction_Follow flight(monster.Get());
        ASSERT_TRUE(flight.Init(param));
        flight.Start(*fx);
        // Within the square root of 2 on the ground the effect snaps onto the target.
        const int frames = Fly(flight, 200);
        EXPECT_LT(frames, 60);
        EXPECT_THAT(Pos(), Near(monster->Transform().Position(), 1e-4f));
    }
    {
        fx->Transform().SetPosition(Vec3::Zero());
        auto param = std::make_shared<FlyParam>(6.0f, 12.0f);
        FlyAction_FollowAndForward flight(monster.Get());
        ASSERT_TRUE(flight.Init(param));
        flight.Start(*fx);
        // It passes through and flies on until its distance is used up.
        EXPECT_GE(Fly(flight, 200), 119);
        EXPECT_GT(Pos().z, 10.0f);
    }
}

TEST_F(FighterFlights, AHomingFlightWhoseTargetDiesFliesStraightOn) {
    auto monster = arena.SpawnMonster(1, {6, 0, 0});
    ASSERT_TRUE(monster);
    auto param = std::make_shared<FlyParam>(6.0f, 6.0f);
    FlyAction_Follow flight(monster.Get());
    ASSERT_TRUE(flight.Init(param));
    flight.Start(*fx);
    Fly(flight, 10);
    const Vec3 heading = fx->Transform().Forward();
    monster->OnDeath("");
    const Vec3 before = Pos();
    Fly(flight, 10);
    EXPECT_THAT((Pos() - before).Normalized(), Near(heading, 1e-3f));
}

TEST_F(FighterFlights, ADropFollowLandsOnItsTargetAtHalfAUnit) {
    auto monster = arena.SpawnMonster(1, {3, 0, 3});
    ASSERT_TRUE(monster);
    fx->Transform().SetPosition({0, 6, 0});
    auto param = std::make_shared<FlyParam_DropFollow>(10.0f, 30.0f, Vec3(90, 0, 0));
    FlyAction_DropFollow flight(monster.Get());
    ASSERT_TRUE(flight.Init(param));
    flight.Start(*fx);
    EXPECT_LT(Fly(flight, 200), 200);
    const Vec3 target = monster->Transform().Position();
    EXPECT_THAT(Pos(), Near(Vec3(target.x, 0.5f, target.z), 1e-4f));
}

TEST_F(FighterFlights, AnOrbitWidensAroundItsCaster) {
    auto caster = arena.SpawnMonster(kStill, {1, 0, 1});
    ASSERT_TRUE(caster);
    auto param = std::make_shared<FlyParam>(2.0f, 4.0f);
    FlyAction_Around flight(caster.Get());
    ASSERT_TRUE(flight.Init(param));
    // 100 degrees a second for 360 degrees, in place.
    EXPECT_EQ(param->Speed, 100.0f);
    EXPECT_EQ(param->Distance, 360.0f);
    flight.Start(*fx);
    const Vec3 center = caster->Transform().Position();
    Fly(flight, 1);
    // The radius is scaled by the caster's height scale.
    const float scale = caster->Transform().LocalScale().y;
    EXPECT_NEAR(engine::Distance(Flat(Pos()), Flat(center)), 0.8f * scale, 0.01f);
    const int frames = Fly(flight, 400);
    EXPECT_NEAR((frames + 1) / 60.0f, 3.6f, 0.05f);
    // The radius grows after each placing: 0.8 plus 0.8 a second for all frames but the last.
    EXPECT_NEAR(engine::Distance(Flat(Pos()), Flat(center)), (0.8f + 0.8f * 3.6f) * scale, 0.05f);
}

TEST_F(FighterFlights, ABladeTakesTheSameTimeOutAndBack) {
    auto hero = arena.SpawnMonster(kStill, {0, 0, 0});
    auto monster = arena.SpawnMonster(1, {0, 0, 8});
    ASSERT_TRUE(hero && monster);
    fx->Transform().SetPosition(hero->Transform().Position());
    FlyAction_BladesFollowCurve flight;
    flight.Init(*hero, 1.5f, 64.0f, hero->Transform().Position(), *monster);
    // 270 / (64 / 32 x 45) = 3 s per leg without knife speed.
    int out = 0;
    for (; flight.Forward() && out < 400; ++out) {
        arena.Step(1.0f / 60);
        flight.FlyUpdate(*fx);
    }
    ASSERT_NE(flight.Guide(), nullptr);
    int back = 0;
    for (; back < 400; ++back) {
        arena.Step(1.0f / 60);
        if (flight.FlyUpdate(*fx) <= 0.0f) break;
    }
    EXPECT_NEAR(out / 60.0f, 3.0f, 0.05f);
    EXPECT_NEAR(back / 60.0f, 3.0f, 0.05f);
    EXPECT_EQ(flight.Guide(), nullptr);
}

TEST_F(FighterFlights, ALaneZigzagStaysWithinTwoUnitsAndEndsItsDistanceAhead) {
    auto param = std::make_shared<FlyParam>(10.0f, 8.0f);
    auto flight = std::make_unique<FlyAction_ReflectFly>(arena.SpawnMonster(kStill, {}).Get());
    ASSERT_TRUE(flight->Init(param));
    flight->Start(*fx);
    const engine::Transform* guide = flight->Guide();
    ASSERT_NE(guide, nullptr);
    float widest = 0.0f;
    int turns = 0;
    float lastX = 0.0f;
    for (int i = 0; i < 600; ++i) {
        arena.Step(1.0f / 60);
        if (flight->FlyUpdate(*fx) <= 0.0f) break;
        widest = std::max(widest, std::abs(Pos().x));
        if (std::signbit(flight->Heading().x) != std::signbit(lastX) && i > 0) ++turns;
        lastX = flight->Heading().x;
    }
    // A heading of 30 to 60 degrees off the line turns back at the lane's sides.
    EXPECT_GE(Pos().z, 8.0f);
    EXPECT_LT(Pos().z, 8.3f);
    EXPECT_LT(widest, 2.2f);
    EXPECT_GE(turns, 1);
    EXPECT_EQ(flight->Guide(), nullptr);
    // The guide object went with the lane's end.
    arena.Step(1.0f / 60);
    EXPECT_EQ(engine::GameObject::Find("FlyGuide"), nullptr);
}

TEST_F(FighterFlights, ALaneZigzagStoppedEarlyDisposesOfItsGuide) {
    auto flight = std::make_unique<FlyAction_ReflectFly>(arena.SpawnMonster(kStill, {}).Get());
    ASSERT_TRUE(flight->Init(std::make_shared<FlyParam>(10.0f, 50.0f)));
    flight->Start(*fx);
    Fly(*flight, 10);
    ASSERT_NE(engine::GameObject::Find("FlyGuide"), nullptr);
    // The trigger ended for another cause and drops its flight.
    flight.reset();
    arena.Step(1.0f / 60);
    EXPECT_EQ(engine::GameObject::Find("FlyGuide"), nullptr);
}

}  // namespace
}  // namespace game

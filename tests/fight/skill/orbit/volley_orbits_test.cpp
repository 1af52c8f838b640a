// The volleys on real fighters: blades that leave their ring at the nearest enemy and come
// back in their time, bullets that leave one after another and turn back at the screen's edge,
// and curved blades that report themselves idle for the ring's next volley.
#include "fight/skill/orbit/volley_orbits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fight/skill/orbit/orbit_fixture.h"
#include "fight/skill/trigger_test_support.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::SkillTrigger_PlayAround_FlyBullet_TurnBack;
using SkillTrigger::SkillTrigger_PlayAround_FlyBulletAimTarget;
using SkillTrigger::SkillTrigger_PlayAround_FlyBulletGroup;

// Sends volleys at real monsters and times their way out and home. A test places its monsters,
// starts a weapon with the shared fixture, launches it through the sub-skill and steps the arena
// until the blade reports that it has turned, landed or gone idle. Loops that wait for such a
// change have a frame limit, so a blade that never gets there fails a check. A blade's place on
// its ring is asked for anew when it is compared, because the ring keeps turning while the blade
// is away.
struct VolleyOrbits : test::OrbitFixture {
    static float Facing(const engine::Transform& fx, Vec3 to) {
        return engine::Dot(Flat(fx.Forward()), Flat(to - fx.Position()).Normalized());
    }
};

TEST_F(VolleyOrbits, AVolleyLeavesFromTheRingAtTheNearestEnemyAndComesBackInItsTime) {
    // The farther monster is spawned first, so a choice by order of arrival in place of distance
    // would send the blade to the wrong one.
    Monster({-7, 0, 0});
    PlayerCtrl& nearest = Monster({0, 0, 5});
    SubSkillPtr s = Weapon(cast::PlayAround_FlyBulletGroup{.speed = 200.0f, .radius = 2.0f});
    auto& blade = OrbitOf<SkillTrigger_PlayAround_FlyBulletGroup>(*s);
    engine::Transform& fx = s->Fx()->Transform();
    // A blade out of place jumps to its ring place as it leaves.
    fx.SetPosition({3, 1, -3});
    Fly(*s, true);
    EXPECT_LT((fx.Position() - blade.CalculatePos()).Magnitude(), 1e-3f);
    // The expected heading runs from the hero's root to the enemy, not from the blade. From a
    // place 2 units aside, the blade's own line to an enemy 5 units ahead would give a dot product
    // of about 0.93 and fail the 0.99.
    const Vec3 toNearest = Flat(nearest.TranFx()->Position() - Root()).Normalized();
    EXPECT_GT(engine::Dot(Flat(fx.Forward()), toNearest), 0.99f);
    arena.Step(0.2f);
    Fly(*s, false);
    int frames = 0;
    while ((fx.Position() - blade.CalculatePos()).Magnitude() > 1e-3f && frames < 60) {
        arena.Step(kFrame);
        ++frames;
    }
    // The way home takes 0.3 s, which is 18 frames of a sixtieth, whatever distance the blade
    // covered before the recall.
    EXPECT_EQ(frames, 18);
    s->FastStop();
}

TEST_F(VolleyOrbits, AVolleyWhoseRingPlaceIsWalledOffLeavesFromTheHero) {
    PlayerCtrl& nearest = Monster({0, 0, 5});
    enum class Place { Free, InsideAWall, BehindAWall };
    const struct {
        const char* name;
        Place place;
    } cases[] = {{"a free ring place", Place::Free},
                 {"a ring place inside a wall", Place::InsideAWall},
                 {"a ring place behind a wall", Place::BehindAWall}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubSkillPtr s = Weapon(cast::PlayAround_FlyBulletGroup{.speed = 1.0f, .radius = 2.0f});
        auto& blade = OrbitOf<SkillTrigger_PlayAround_FlyBulletGroup>(*s);
        engine::Transform& fx = s->Fx()->Transform();
        // Nothing is stepped between this reading and the launch, so the wall is built exactly
        // where the blade is about to leave from.
        const Vec3 ring = blade.CalculatePos();
        engine::Ref<engine::GameObject> wall;
        // The box reaches 0.6 to each side of the ring place, so it encloses the blade's place but
        // not the hero 2 units away.
        if (c.place == Place::InsideAWall) wall = test::Wall(arena, ring, {1.2f, 4, 1.2f});
        // A thin box halfway, about 1 unit from the hero, leaves the ring place itself free and
        // blocks just the way to it.
        if (c.place == Place::BehindAWall) wall = test::Wall(arena, (ring + Root()) * 0.5f, {0.3f, 4, 0.3f});
        Fly(*s, true);
        const Vec3 from = c.place == Place::Free ? blade.CalculatePos() : Root();
        // The heights are left out of the comparison; what matters is whether the blade started
        // from its ring or from the hero.
        EXPECT_LT(FlatDistance(fx.Position(), from), 1e-3f);
        const Vec3 toNearest = Flat(nearest.TranFx()->Position() - Root()).Normalized();
        EXPECT_GT(engine::Dot(Flat(fx.Forward()), toNearest), 0.99f);
        s->FastStop();
        // The wall belongs to one case; left standing, it would block the ring of the next.
        if (wall) engine::Destroy(*wall);
        arena.Step(kFrame);
    }
}

TEST_F(VolleyOrbits, TurnBackBulletsLeaveOneAfterAnotherAndTurnBackAtTheScreenEdge) {
    Monster({0, 0, 6});
    // The two delays fit 0.3 s for each place in the row: index 0 waits 0 s and index 4 waits 4 x
    // 0.3 = 1.2 s.
    const struct {
        const char* name;
        int index;
        float delay;
    } cases[] = {{"the first blade leaves at once", 0, 0.0f}, {"the fifth 1.2 s later", 4, 1.2f}};
    for (const auto& c : cases) {
        SubSkillPtr s = Weapon(cast::PlayAround_FlyBullet_TurnBack{.speed = 600.0f, .radius = 2.0f}, c.index);
        auto& bullet = OrbitOf<SkillTrigger_PlayAround_FlyBullet_TurnBack>(*s);
        EXPECT_NEAR(bullet.DelayFlyTime(), c.delay, 1e-5f) << c.name;
        engine::Transform& fx = s->Fx()->Transform();
        Fly(*s, true);
        const Vec3 start = fx.Position();
        arena.Step(c.delay + kFrame);
        // The flight runs at a tenth of the speed, 60 units a second, so one frame after the delay
        // covers about 1 unit. Half a unit proves that the blade has left.
        EXPECT_GT((fx.Position() - start).Magnitude(), 0.5f) << c.name;
        // At 60 units a second it reaches the top edge within half a second and turns back.
        bool turned = false;
        for (int i = 0; i < 40 && !turned; ++i) {
            arena.Step(kFrame);
            turned = bullet.TurningBack();
        }
        EXPECT_TRUE(turned) << c.name;
        // Home in 0.4 s, then it waits its delay on its ring place and flies again.
        arena.Step(0.4f);
        EXPECT_FALSE(bullet.TurningBack()) << c.name;
        // The first blade has no delay and may already have begun its next flight, so one frame of
        // 1 unit is allowed on top of the 0.1.
        EXPECT_LT(FlatDistance(fx.Position(), bullet.CalculatePos()), 0.1f + 60.0f * kFrame) << c.name;
        s->FastStop();
    }
}

TEST_F(VolleyOrbits, AnAimedBladeWithoutAnEnemyStaysIdleAndLeavesWithTheNextVolley) {
    SubSkillPtr s =
        Weapon<SubSkillAround_Bullet>(cast::PlayAround_FlyBulletAimTarget{.speed = 200.0f, .radius = 2.0f});
    auto& bullet = dynamic_cast<SubSkillAround_Bullet&>(*s);
    auto& blade = OrbitOf<SkillTrigger_PlayAround_FlyBulletAimTarget>(*s);
    arena.Step(0.3f);
    engine::Transform& fx = s->Fx()->Transform();
    bullet.Fire();
    const Vec3 at = fx.Position();
    arena.Step(0.2f);
    EXPECT_TRUE(bullet.FlyIdle());
    // The call to fly stays pending although the blade has not left: it is idle and active at
    // once. The blade also holds its place instead of turning with the ring.
    EXPECT_TRUE(blade.ActiveFly());
    EXPECT_LT((fx.Position() - at).Magnitude(), 1e-4f);

    // With an enemy the next volley leaves: out past the enemy and back, settled, idle.
    PlayerCtrl& enemy = Monster({0, 0, 6});
    bullet.Fire();
    EXPECT_FALSE(bullet.FlyIdle());
    EXPECT_EQ(blade.Target(), &enemy);
    float nearest = 1e9f;
    int frames = 0;
    // The closest approach is kept over the whole flight, since at the end the blade is home again
    // and its distance says nothing about the strike.
    while (!bullet.FlyIdle() && frames < 600) {
        arena.Step(kFrame);
        nearest = std::min(nearest, FlatDistance(fx.Position(), enemy.Transform().Position()));
        ++frames;
    }
    EXPECT_TRUE(bullet.FlyIdle());
    EXPECT_LT(nearest, 3.0f);
    // The pending call is used up by the flight that has now ended, in contrast to the idle blade
    // above.
    EXPECT_FALSE(blade.ActiveFly());
    EXPECT_LT(FlatDistance(fx.Position(), blade.CalculatePos()), 0.3f);
    s->FastStop();
}

TEST_F(VolleyOrbits, AResetPutsAVolleyOnItsRingAndClearsItsFlight) {
    Monster({0, 0, 6});
    SubSkillPtr s = Weapon(cast::PlayAround_FlyBulletGroup{.speed = 200.0f, .radius = 2.0f});
    auto& blade = OrbitOf<SkillTrigger_PlayAround_FlyBulletGroup>(*s);
    Fly(*s, true);
    arena.Step(0.2f);
    Reset(*s);
    // The flight flag drops within the reset itself; the position is checked a frame later, when
    // the ring has placed the blade again, height included.
    EXPECT_FALSE(blade.ActiveFly());
    arena.Step(kFrame);
    EXPECT_LT((s->Fx()->Transform().Position() - blade.CalculatePos()).Magnitude(), 1e-3f);
    s->FastStop();
}

}  // namespace
}  // namespace game

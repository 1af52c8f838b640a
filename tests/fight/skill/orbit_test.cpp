// The orbit trigger on real fighters: a blade taken from the pool turns on its ring around the
// hero at the speed and size its stats give, resets to its fixed height, and the flight steps
// that the flying weapons share aim, bounce and glide home. The slow-down hits slow their
// weapon after a contact and give it its speed back.
#include "fight/skill/orbit/play_around.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_base.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/orbit/orbit_fixture.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/slow_down_hit_triggers.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace SkillTrigger {
// Checks the plain orbit, the flight steps that flying weapons share, and the hits that slow a
// weapon down. The plain orbit runs by itself as the arena steps. The shared steps belong to a
// trigger whose per-frame work is empty, so a test sets the blade's pose, calls one step and reads
// the result with nothing else moving it. Hits are sent as messages on the sub-skill's channel,
// with no need for the bodies to overlap. Triggers are found by their place in the sub-skill, so
// the order in which a blade is put together matters: effect first, then orbit, then hit.
class TestFlightSteps;
}

namespace cast {
/// An orbit trigger whose per-frame work the test drives step by step.
struct FlightSteps : PlayAround {
    using Trigger = SkillTrigger::TestFlightSteps;
};
}  // namespace cast

namespace SkillTrigger {
// Opens the base's shared steps to the tests and takes over its constructors, so it is built from
// a cast description just like a real orbit.
class TestFlightSteps : public SkillTrigger_PlayAround {
public:
    using SkillTrigger_PlayAround::SkillTrigger_PlayAround;
    // With no work per frame, an arena step leaves the blade where the test put it, and the ring
    // angle is not advanced by this trigger's action either.
    void Action() override {}

    using SkillTrigger_PlayAround::AimNearestEnemy;
    using SkillTrigger_PlayAround::AimOutward;
    using SkillTrigger_PlayAround::EdgeBounce;
    using SkillTrigger_PlayAround::FlyBack;
    using SkillTrigger_PlayAround::FlyStraight;
    using SkillTrigger_PlayAround::GlideOptions;
    using SkillTrigger_PlayAround::PlaceOnRing;
    using SkillTrigger_PlayAround::ReturnGlide;
    using SkillTrigger_PlayAround::WallBounce;
    // Stands in for the moment at which a flying weapon notes where its way home begins.
    void SetStartBackPos(engine::Vec3 p) { _startBackPos = p; }
};
}  // namespace SkillTrigger

namespace {

using engine::Quat;
using engine::Vec3;
using SkillTrigger::SkillTrigger_PlayAround;
using SkillTrigger::TestFlightSteps;

constexpr const char* kBlade = "Sword";
// Differs from 1 so that a weapon's scale can be told from that of an effect lying in the pool.
constexpr float kSkillFxScale = 0.8f;

// The limit applies to the length of the difference, so an error in height counts as much as one
// on the ground.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) { return (a - b).Magnitude() < tolerance; }
bool Near(Quat a, Quat b) { return engine::Angle(a, b) < 0.05f; }

// The yaw's turned +x axis, by the transform rules rather than by the ring's own formula.
Vec3 TurnedRight(float yaw) { return Quat::Euler(0, yaw, 0) * Vec3::Right(); }

// The shared orbit fixture, with a record whose effects are scaled so that a slow-down's
// growth shows, and blades that the test builds itself.
struct Orbits : test::OrbitFixture {
    GamePool& pool = arena.Pool();

    // Set before any blade is built. The record is shared with the skill registry, so both see
    // this scale.
    Orbits() { data->FxScale = kSkillFxScale; }

    // Writes all three values, so nothing is left over from an earlier case. The new numbers reach
    // the hero's totals through Caculate, which therefore comes last.
    void SetStats(float knifeSpeed, float radius1, float radius2) {
        stats->KnifeSpeed_1 = knifeSpeed;
        stats->KnifeRadius_1 = radius1;
        stats->KnifeRadius_2 = radius2;
        hero.TotalAddition().Caculate();
    }

    // One blade: its effect from the pool, then the orbit trigger once the effect exists.
    template <class Orbit = cast::PlayAround>
    SubSkillPtr Blade(CharacterBaseCtrl& caster, const Orbit& orbit) {
        // The effect trigger is added first and the orbit second; OrbitOf and StepsOf rely on the
        // orbit being at index 1.
        CastBuilder cast(caster, *data);
        SubSkillPtr s = cast.Sub<SubSkillAround>("_1", 0)
                            .Opening()
                            .Now(cast::PlayFx{.fxName = kBlade})
                            .OnFx(orbit)
                            .Done();
        s->StartLogic(caster.OwnerID());
        return s;
    }
    // A blade whose hit slows it.
    SubSkillPtr SlowingBlade(CharacterBaseCtrl& caster, const cast::Hit_BladeSlowDown& hit) {
        // The hit is a third trigger behind the orbit, so the fixture's way of taking the last
        // trigger would find the hit here. The configured speed of 500 differs from the record's
        // 240 to show which of them the blade runs at.
        CastBuilder cast(caster, *data);
        SubSkillPtr s = cast.Sub<SubSkillAround>("_1", 0)
                            .Opening()
                            .Now(cast::PlayFx{.fxName = kBlade})
                            .OnFx(cast::PlayAround{.speed = 500.0f, .radius = 2.0f})
                            .OnFx(hit)
                            .Done();
        s->StartLogic(caster.OwnerID());
        return s;
    }
    // Hides the fixture's version of the same name. The cast is to a reference, so a trigger of
    // another kind at this index throws instead of giving null.
    static SkillTrigger_PlayAround& OrbitOf(const SubSkillBase& s) {
        return dynamic_cast<SkillTrigger_PlayAround&>(*s.Triggers().at(1));
    }
    static TestFlightSteps& StepsOf(const SubSkillBase& s) {
        return dynamic_cast<TestFlightSteps&>(*s.Triggers().at(1));
    }
    // Counts the blades that the pool has handed out and not yet got back. Empty entries in the
    // pool's list are passed over.
    int BladesOut() const {
        int out = 0;
        for (const auto& fx : pool.RunningFxs())
            out += fx && fx->Name() == std::string("Effect_") + kBlade ? 1 : 0;
        return out;
    }
};

TEST_F(Orbits, TheBladeTurnsOnItsRingAtTheSpeedAndSizeItsStatsGive) {
    // Each stat is tried on the ring it widens and on the ring it must leave alone, so a mix-up of
    // the two radii fails in both directions.
    const struct {
        const char* name;
        int forward;
        float knifeSpeed, radius1, radius2;
        // The ring's speed and radius as factors of the configured ones.
        float speedFactor, radiusFactor;
    } cases[] = {
        {"outer ring", 1, 0, 0, 0, 1.0f, 1.0f},
        {"inner ring", -1, 0, 0, 0, 1.0f, 1.0f},
        {"KnifeSpeed_1 0.5 turns it 1.5 times as fast", 1, 0.5f, 0, 0, 1.5f, 1.0f},
        {"KnifeRadius_1 widens the outer ring", 1, 0, 0.2f, 0, 1.0f, 1.2f},
        {"KnifeRadius_2 leaves the outer ring", 1, 0, 0, 0.2f, 1.0f, 1.0f},
        {"KnifeRadius_2 widens the inner ring", -1, 0, 0, 0.2f, 1.0f, 1.2f},
        {"KnifeRadius_1 leaves the inner ring", -1, 0, 0.2f, 0, 1.0f, 1.0f},
    };
    // Thirty frames are half a second, so the plain ring turns 45 degrees and the one with a speed
    // bonus of 0.5 turns 67.5.
    constexpr float kSpeed = 90.0f, kRadius = 2.0f, kOffset = -20.0f;
    constexpr int kFrames = 30;
    for (const auto& c : cases) {
        SetStats(c.knifeSpeed, c.radius1, c.radius2);
        SubSkillPtr s = Blade(hero, cast::PlayAround{.speed = kSpeed,
                                                     .radius = kRadius,
                                                     .startAngle = 30.0f,
                                                     .forward = c.forward,
                                                     .angleOffset = kOffset});
        // One frame passes first, so that the angle and position read below come from a blade
        // already on its ring.
        arena.Step(1.0f / 60.0f);
        SkillTrigger_PlayAround& orbit = OrbitOf(*s);
        engine::Transform& blade = s->Fx()->Transform();
        const float before = orbit.StartAngle();
        const Vec3 from = blade.Position();
        arena.Step(kFrames / 60.0f);
        const float angle = orbit.StartAngle();
        const float running = kSpeed * c.speedFactor;
        // The inner ring turns the other way, so its angle falls by the same amount.
        EXPECT_NEAR(angle - before, running * static_cast<float>(c.forward) * kFrames / 60.0f, 0.01f)
            << c.name;
        // Outer blades sit on the -x side of their yaw, inner ones on the +x side.
        const Vec3 side = TurnedRight(angle) * static_cast<float>(-c.forward);
        // The position is worked out from the yaw by a rotation, independently of the ring's code:
        // 2 units to the side, or 2.4 where a radius bonus of 0.2 applies.
        EXPECT_TRUE(Near(blade.Position(), Root() + side * (kRadius * c.radiusFactor))) << c.name;
        // The yaw is the direction of motion; the offset turns the model away from it.
        const Vec3 moved = (blade.Position() - from).Normalized();
        // The straight line between two points of an arc runs along the direction of motion in the
        // middle of it. From 30 to 75 degrees that is a yaw of 52.5, hence the mean of the two
        // angles.
        EXPECT_GT(engine::Dot(moved, Quat::Euler(0, (angle + before) / 2, 0) * Vec3::Forward()), 0.99f)
            << c.name;
        // The offset is mirrored with the ring: -20 degrees on the outer one and +20 on the inner
        // one.
        EXPECT_TRUE(
            Near(blade.Rotation(), Quat::Euler(0, angle + kOffset * static_cast<float>(c.forward), 0)))
            << c.name;
        // The orbit sub-skill's shove strength: the speed along a ring of 5 units, widened.
        const float widened = c.forward == 1 ? c.radius1 : c.radius2;
        // The plain ring gives 5 x 6.28 x 90 / 360 = 7.85, the faster one 11.775 and a widened one
        // 9.42. The ring's own radius of 2 does not enter.
        EXPECT_NEAR(dynamic_cast<SubSkillAround&>(*s).AroundVelocity(),
                    (1 + widened) * 5 * 6.28f * running / 360.0f, 1e-3f)
            << c.name;
        s->FastStop();
    }
    arena.Step(0.1f);
    // All the cases' blades are counted together here, so one that was not handed back in any of
    // them shows.
    EXPECT_EQ(BladesOut(), 0);
}

TEST_F(Orbits, APausedPlayHoldsTheRingWhichTurnsOnInEveryModeState) {
    SubSkillPtr s = Blade(hero, cast::PlayAround{.speed = 120.0f, .radius = 1.0f});
    arena.Step(0.1f);
    SkillTrigger_PlayAround& orbit = OrbitOf(*s);
    arena.World().SetTimeScale(0.0f);
    // Read after the time scale has dropped to 0, so that half a second of stepping must leave the
    // angle exactly as it was.
    const float held = orbit.StartAngle();
    arena.Step(0.5f);
    EXPECT_FLOAT_EQ(orbit.StartAngle(), held);
    arena.World().SetTimeScale(1.0f);
    for (ModeState state : {ModeState::MissionPause, ModeState::MissionEnd, ModeState::MissionStart}) {
        arena.Mode().SetModeState(state);
        const float before = orbit.StartAngle();
        const Vec3 at = s->Fx()->Transform().Position();
        arena.Step(0.25f);
        // At 120 degrees a second a quarter of a second makes 30. The mode's state, unlike the
        // time scale, has no influence on the ring.
        EXPECT_NEAR(orbit.StartAngle() - before, 30.0f, 0.01f) << static_cast<int>(state);
        EXPECT_FALSE(Near(s->Fx()->Transform().Position(), at)) << static_cast<int>(state);
    }
    s->FastStop();
}

TEST_F(Orbits, AResetPutsTheBladeOnItsRingPlaceAtTheFixedHeight) {
    const struct {
        const char* name;
        int forward;
        float ringTilt;
    } cases[] = {{"outer ring", 1, SkillTrigger_PlayAround::OutsideAngle},
                 {"inner ring", -1, SkillTrigger_PlayAround::InsideAngle}};
    for (const auto& c : cases) {
        // The hero stands on a step, so its effect root is far from the reset height.
        hero.SelfTrans().SetPosition({0, 6, 0});
        SubSkillPtr s =
            Blade(hero, cast::FlightSteps{{.speed = 60.0f, .radius = 3.0f, .forward = c.forward}});
        arena.Step(0.05f);
        auto& orbit = StepsOf(*s);
        engine::Transform& blade = s->Fx()->Transform();
        engine::Transform& model = blade.Child(0);
        // Takes the ring tilt off the model, so that the reset has something to put back; the next
        // check makes sure the tilt is gone.
        orbit.SetBlateAngle(true);
        EXPECT_NEAR(model.LocalEulerAngles().y, 0.0f, 0.01f) << c.name;
        // Wrong on all three axes, so that the reset has to restore the height as well as the ring
        // place.
        blade.SetPosition({5, 9, 5});
        orbit.ResetPosition();
        EXPECT_FALSE(orbit.ActiveFly());
        // The height is a fixed number and does not follow the hero, who stands at 6 in this test.
        EXPECT_FLOAT_EQ(blade.Position().y, 2.255085f) << c.name;
        const Vec3 place = Root() + TurnedRight(orbit.StartAngle()) * (-3.0f * static_cast<float>(c.forward));
        EXPECT_NEAR(blade.Position().x, place.x, 1e-3f) << c.name;
        EXPECT_NEAR(blade.Position().z, place.z, 1e-3f) << c.name;
        // The remainder brings the difference into the range from -180 to 180, so a tilt read as
        // 350 degrees matches one of -10.
        EXPECT_NEAR(std::remainder(model.LocalEulerAngles().y - c.ringTilt, 360.0f), 0.0f, 0.01f) << c.name;
        s->FastStop();
    }
}

TEST_F(Orbits, FlyingBladesBounceOffTheScreenEdgesAndWalls) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    // One unit thick around x = 3, the box has its near face at 2.5, half a unit ahead of the
    // blade that the wall case puts at x = 2. The other two boxes are set up in the same way, the
    // building mirrored to the -x side.
    wall->AddComponent<engine::BoxCollider>().SetSize({1, 4, 4});
    wall->Transform().SetPosition({3, 1, -6});
    engine::Ref<engine::GameObject> airWall = engine::GameObject::Create("AirWall");
    airWall->SetLayer(LayerManager::LAYER_AIRWALL);
    airWall->AddComponent<engine::BoxCollider>().SetSize({1, 4, 4});
    airWall->Transform().SetPosition({3, 1, 6});
    engine::Ref<engine::GameObject> building = engine::GameObject::Create("Building");
    building->SetLayer(LayerManager::LAYER_BUILDING);
    building->AddComponent<engine::BoxCollider>().SetSize({1, 4, 4});
    building->Transform().SetPosition({-3, 1, 6});
    SubSkillPtr s = Blade(hero, cast::FlightSteps{{.speed = 60.0f, .radius = 1.0f}});
    arena.Step(0.05f);
    auto& steps = StepsOf(*s);
    engine::Transform& blade = s->Fx()->Transform();

    const Vec3 diagonal = Vec3{1, 0, 1}.Normalized();
    // The mirror flips just the axis across the edge: on the right x changes sign and z stays, at
    // the top z does. The building has the same shape and distance as the walls, so its layer
    // alone makes the difference.
    const struct {
        const char* name;
        Vec3 at, heading;
        bool edge, wall;
        Vec3 after;
    } cases[] = {
        {"inside the screen, clear ahead", {0, 1, 0}, {1, 0, 0}, false, false, {1, 0, 0}},
        {"the right edge mirrors across", {8, 1, 0}, diagonal, true, false, {-diagonal.x, 0, diagonal.z}},
        {"the top edge mirrors along", {0, 1, 14.5f}, {0, 0, 1}, true, false, {0, 0, -1}},
        {"a wall ahead", {2, 1, -6}, {1, 0, 0}, false, true, {-1, 0, 0}},
        {"an air wall ahead", {2, 1, 6}, {1, 0, 0}, false, true, {-1, 0, 0}},
        {"a building is no wall", {-2, 1, 6}, {-1, 0, 0}, false, false, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        blade.SetPosition(c.at);
        blade.SetRotation(Quat::LookRotation(c.heading));
        // The edge step runs first and may turn the blade, so the wall step looks along the
        // heading that results. The check below sees the outcome of both.
        EXPECT_EQ(steps.EdgeBounce(), c.edge) << c.name;
        EXPECT_EQ(steps.WallBounce(), c.wall) << c.name;
        EXPECT_TRUE(Near(blade.Forward(), c.after)) << c.name;
    }
    // Off screen the mirror comes again in every frame, so a blade beyond the edge turns to
    // and fro.
    blade.SetPosition({12, 1, 0});
    blade.SetRotation(Quat::LookRotation({1, 0, 0}));
    EXPECT_TRUE(steps.EdgeBounce());
    EXPECT_TRUE(steps.EdgeBounce());
    EXPECT_TRUE(Near(blade.Forward(), {1, 0, 0}));
    s->FastStop();
}

TEST_F(Orbits, FlyingBladesAimOutwardOrAtTheNearestEnemyAndFlyAtATenthOfTheirSpeed) {
    SubSkillPtr s = Blade(hero, cast::FlightSteps{{.speed = 60.0f, .radius = 2.0f}});
    arena.Step(0.05f);
    auto& steps = StepsOf(*s);
    engine::Transform& blade = s->Fx()->Transform();
    // Turns the hero to +x, so that his facing cannot be confused with the outward direction or
    // with the one to the enemy, which both lie along z.
    hero.SelfTrans().SetRotation(Quat::Euler(0, 90, 0));

    // Outward from the effect root, mirrored off a wall between the two.
    blade.SetPosition(Root() + Vec3{0, 0.5f, -2});
    steps.AimOutward();
    EXPECT_TRUE(Near(blade.Forward(), {0, 0, -1}));
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.5f});
    // Half a unit thick around -2.2, the wall begins at -1.95, just before the blade at -2. The
    // line from the hero meets it, so the outward heading is mirrored to +z.
    wall->Transform().SetPosition(Root() + Vec3{0, 0, -2.2f});
    arena.Step(1.0f / 60.0f);
    blade.SetPosition(Root() + Vec3{0, 0, -2});
    steps.AimOutward();
    EXPECT_TRUE(Near(blade.Forward(), {0, 0, 1}));

    // No enemy: the caster's facing; then the nearest one on screen.
    steps.AimNearestEnemy();
    EXPECT_TRUE(Near(blade.Forward(), {1, 0, 0}));
    // Six units away against four for the other, and spawned first, so that neither order nor
    // chance picks the right one.
    engine::Ref<PlayerCtrl> far = arena.SpawnMonster(kStill, {-6, 0, 0});
    engine::Ref<PlayerCtrl> near = arena.SpawnMonster(kStill, {0, 0, 4});
    ASSERT_TRUE(far && near);
    arena.Step(1.0f / 60.0f);
    steps.AimNearestEnemy();
    const Vec3 toNear = near->TranFx()->Position() - Root();
    // The height difference between the two effect roots is taken out before the direction is
    // compared.
    EXPECT_TRUE(Near(blade.Forward(), Vec3{toNear.x, 0, toNear.z}.Normalized()));

    // 0.1 x speed x (1 + KnifeSpeed_1) units a second.
    SetStats(0.5f, 0, 0);
    const Vec3 from = blade.Position();
    // Replaces the 60 from the cast. With the bonus of 0.5 the flight runs at 0.1 x 150 = 15 units
    // a second, a quarter of a unit in a frame of a sixtieth.
    steps.SpeedFloat(100.0f);
    steps.FlyStraight();
    // No step follows before the comparison, so this is the same frame time that FlyStraight has
    // just used.
    const float frame = arena.World().Time().deltaTime;
    EXPECT_NEAR((blade.Position() - from).Magnitude(), 0.1f * 150.0f * frame, 1e-4f);
    s->FastStop();
}

TEST_F(Orbits, ARecallGlidesHomeInItsTimeAndEnds) {
    const struct {
        const char* name;
        int forward;
        // The cases change one option at a time against the defaults; the duration and the end of
        // the glide must be the same in all of them.
        TestFlightSteps::GlideOptions options;
        // The blade faces the caster over the first fifth of the recall.
        bool facesCaster;
    } cases[] = {
        {"outer ring, facing the caster first", 1, {}, true},
        {"inner ring", -1, {}, true},
        {"without the facing phase", 1, {.facePhase = false}, false},
        {"from the current position", 1, {.fromCurrent = true}, true},
    };
    for (const auto& c : cases) {
        SubSkillPtr s =
            Blade(hero, cast::FlightSteps{{.speed = 60.0f, .radius = 2.0f, .forward = c.forward}});
        arena.Step(0.05f);
        auto& steps = StepsOf(*s);
        engine::Transform& blade = s->Fx()->Transform();
        const Vec3 out = Root() + Vec3{6, 0, 6};
        blade.SetPosition(out);
        // Faces +x while the hero lies diagonally behind, so the blade does not face him by
        // accident when the glide begins.
        blade.SetRotation(Quat::LookRotation({1, 0, 0}));
        steps.SetStartBackPos(out);
        // The glide's state is held by the caller: a flag that runs it, its duration and the time
        // spent so far, which starts at zero.
        TestFlightSteps::FlyBack recall{._hasFlyBack = true, ._flyBackTime = 0.3f};
        int frames = 0;
        while (recall._hasFlyBack && frames < 60) {
            arena.Step(1.0f / 60.0f);
            // The empty Action leaves the ring standing, so its values are worked out here, before
            // the glide heads for the place they give.
            steps.Calcute();
            steps.ReturnGlide(recall, c.options);
            ++frames;
            // The facing phase is a fifth of 0.3 s, or 0.06 s. Two frames, about 0.033 s, lie
            // within it, so the cases with and without the phase differ at this point.
            if (frames == 2) {
                const Vec3 toCaster = (Root() - blade.Position());
                const bool faces =
                    engine::Dot(blade.Forward(), Vec3{toCaster.x, 0, toCaster.z}.Normalized()) > 0.99f;
                EXPECT_EQ(faces, c.facesCaster) << c.name;
            }
        }
        // 0.3 s at 60 frames a second; the loop ends when the glide clears its own flag.
        EXPECT_EQ(frames, 18) << c.name;
        // The time is back at exactly zero, so the same record can serve the next recall.
        EXPECT_EQ(recall._curTime, 0.0f) << c.name;
        EXPECT_TRUE(Near(blade.Position(), steps.CalculatePos())) << c.name;
        EXPECT_TRUE(Near(blade.Rotation(), steps.FxRot())) << c.name;
        s->FastStop();
    }
}

// --- The slow-down hits ---------------------------------------------------------------------

struct SlowDowns : Orbits {
    // Stands 2 units to the side, at the distance of the blade's ring. The step that follows in
    // the tests comes after the blade has been started.
    PlayerCtrl& Target() {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(kStill, {2, 0, 0});
        EXPECT_TRUE(m);
        return *m;
    }
    // The x axis is read for the whole, as the slowed weapon grows by a single factor.
    static float Scale(const SubSkillBase& s) { return s.Fx()->Transform().LocalScale().x; }
};

TEST_F(SlowDowns, AHitSlowsTheOrbitingBladeForItsTimeThenItsSkillSpeedIsBack) {
    PlayerCtrl& target = Target();
    SubSkillPtr s = SlowingBlade(hero, {{.damage = 5}});
    arena.Step(0.05f);
    auto& orbit = OrbitOf(*s);
    // Between hits the blade runs at its skill's speed and scale.
    EXPECT_FLOAT_EQ(orbit.Speed(), kSkillSpeed);
    // The effect carries the record's scale and not 1, so the growth below is measured from 0.8.
    EXPECT_FLOAT_EQ(Scale(*s), kSkillFxScale);
    const int health = target.health;
    Touch(*s, target);
    EXPECT_LT(target.health, health);
    // 240 drops to 24 and the scale rises from 0.8 to 0.88, both within the message and before any
    // frame has run.
    EXPECT_FLOAT_EQ(orbit.Speed(), 0.1f * kSkillSpeed);
    EXPECT_FLOAT_EQ(Scale(*s), 1.1f * kSkillFxScale);
    arena.Step(0.25f);
    // Still slow after 0.25 s and restored after 0.35 s, so the slow time has to end between the
    // two.
    EXPECT_FLOAT_EQ(orbit.Speed(), 0.1f * kSkillSpeed);
    arena.Step(0.1f);
    EXPECT_FLOAT_EQ(orbit.Speed(), kSkillSpeed);
    EXPECT_FLOAT_EQ(Scale(*s), kSkillFxScale);
    // The ring's turning speed is not the flight speed: it stays as configured.
    EXPECT_FLOAT_EQ(orbit.RunningSpeed(), 500.0f);
    s->FastStop();
}

TEST_F(SlowDowns, AHitSlowsTheSharedFlightRecordOfTheProjectile) {
    PlayerCtrl& target = Target();
    // The test keeps its own pointer to the record that the flight trigger uses, and so can read
    // the speed that the hit writes into it.
    auto param = std::make_shared<FlyParam>(kSkillSpeed, 50.0f);
    CastBuilder cast(hero, *data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlayFx{.fxName = kBlade})
                        .OnFx(cast::Fly{.param = param})
                        .OnFx(cast::Hit_FlySlowDown{{.damage = 5}, 0.4f, 0.05f})
                        .Done();
    s->StartLogic(hero.OwnerID());
    arena.Step(1.0f / 60.0f);
    Touch(*s, target);
    // The hit's two numbers are the speed factor and the seconds it lasts: 0.4 x 240 = 96 for 0.05
    // s. The growth is the same 1.1 as for an orbiting blade.
    EXPECT_FLOAT_EQ(param->Speed, 0.4f * kSkillSpeed);
    EXPECT_FLOAT_EQ(Scale(*s), 1.1f * kSkillFxScale);
    // Twice the slow time, after which the record holds the skill's speed again.
    arena.Step(0.1f);
    EXPECT_FLOAT_EQ(param->Speed, kSkillSpeed);
    EXPECT_FLOAT_EQ(Scale(*s), kSkillFxScale);
    s->FastStop();
}

TEST_F(SlowDowns, AHitThatFinishesItsBladeLeavesTheReturnedEffectAlone) {
    PlayerCtrl& target = Target();
    // With a hit count of 1 the first contact is also the last, so the blade ends inside the
    // message that would otherwise slow it.
    SubSkillPtr s = SlowingBlade(hero, {{.hitCount = 1, .damage = 5}});
    arena.Step(0.05f);
    // Taken before the contact, because the effect is looked at after the sub-skill has ended and
    // given it back.
    engine::Ref<engine::GameObject> fx = s->Fx();
    Touch(*s, target);
    EXPECT_TRUE(s->HasEnded());
    EXPECT_EQ(BladesOut(), 0);
    // Once back in the pool the blade is the pool's: the hit does not enlarge it.
    ASSERT_TRUE(fx);
    // A blade enlarged after its return would read something other than 1, such as 0.88, and carry
    // that into its next use.
    EXPECT_FLOAT_EQ(fx->Transform().LocalScale().x, 1.0f);
    // Runs on past the usual slow time, so that anything the hit had left waiting would get its
    // turn on the ended blade.
    arena.Step(0.5f);
}

TEST_F(SlowDowns, WithoutAWeaponToSlowAHitOnlyStrikes) {
    PlayerCtrl& target = Target();
    // The two ways a hit can lack a weapon: there is no orbit to slow, or the hit's own start,
    // which would find it, has not come.
    const struct {
        const char* name;
        bool orbit;
        bool started;
    } cases[] = {{"no orbit trigger in the sub-skill", false, true},
                 {"a contact before the start", true, false}};
    for (const auto& c : cases) {
        CastBuilder cast(hero, *data);
        SubSkillBuilder blade = cast.Sub<SubSkillAround>("_1", 0);
        blade.Opening().Now(cast::PlayFx{.fxName = kBlade});
        if (c.orbit) blade.OnFx(cast::PlayAround{.speed = 500.0f, .radius = 2.0f});
        // A hit that never starts: its contacts still come, as the volume sends them.
        if (c.started) {
            blade.OnFx(cast::Hit_BladeSlowDown{{.damage = 5}});
        } else {
            // Scheduled 60 seconds in, while the case lasts a twentieth of a second, so the hit
            // receives contacts without having started.
            blade.At(60.0f, cast::Hit_BladeSlowDown{{.damage = 5}});
        }
        SubSkillPtr s = blade.Done();
        s->StartLogic(hero.OwnerID());
        arena.Step(0.05f);
        const float scale = Scale(*s);
        // Read anew in each case, since both of them wound the same monster.
        const int health = target.health;
        Touch(*s, target);
        EXPECT_LT(target.health, health) << c.name;
        EXPECT_FLOAT_EQ(Scale(*s), scale) << c.name;
        if (c.orbit) {
            // Still the configured 500 and not the record's 240, which the blade has once its
            // slowing hit has started.
            EXPECT_FLOAT_EQ(OrbitOf(*s).Speed(), 500.0f) << c.name;
        }
        s->FastStop();
    }
}

// --- Ends in mid-cast ------------------------------------------------------------------------

TEST_F(Orbits, ABladeWhoseCasterOrTargetEndsInMidCastGoesBackToThePool) {
    // The frame is how long the blade runs before the event. At 0 no time passes at all between
    // the cast and the caster's death.
    const struct {
        const char* name;
        int frame;
        bool killCaster, killTarget, endAll;
    } cases[] = {
        {"caster killed in the frame it casts", 0, true, false, false},
        {"caster killed while the blade turns", 7, true, false, false},
        {"target killed by a slowing hit", 5, false, true, false},
        {"the level's triggers all ended", 9, false, false, true},
    };
    for (const auto& c : cases) {
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kStill, {0, 0, -6});
        engine::Ref<PlayerCtrl> target = arena.SpawnMonster(kStill, {1, 0, 6});
        ASSERT_TRUE(caster && target);
        // Both fighters are spawned as monsters. Moving the caster to the hero's side before the
        // cast makes the other one an enemy to it.
        caster->ppData->TeamID = hero.SideID();
        // More damage than the target can take, so one contact kills it while the hit is still
        // busy slowing the blade.
        SubSkillPtr s = SlowingBlade(*caster, {{.damage = 99999999.0f}});
        arena.Step(static_cast<float>(c.frame) / 60.0f);
        if (c.killCaster) caster->OnDamage(999999999, "", {}, 0, nullptr, 0);
        // The effect is asked for first, so that the contact is sent just while the blade has one.
        if (c.killTarget && s->Fx()) SlowDowns::Touch(*s, *target);
        if (c.endAll) arena.Triggers().RemoveAll();
        arena.Step(0.5f);
        if (c.killTarget) {
            // A dead target may already have been removed from the world, so an empty reference
            // counts as dead too.
            EXPECT_TRUE(!target || target->HasDead) << c.name;
        }
        if (c.killCaster) {
            // The caster's death has to end the sub-skill by itself. In the other cases this is
            // not asked, and the stop below does it.
            EXPECT_TRUE(s->HasEnded()) << c.name;
        }
        s->FastStop();
        arena.Step(0.1f);
        EXPECT_EQ(BladesOut(), 0) << c.name;
        // The test's own pointer must be the last one; a higher count would mean that something
        // still holds on to the ended sub-skill.
        EXPECT_EQ(s.use_count(), 1) << c.name;
    }
}

}  // namespace
}  // namespace game

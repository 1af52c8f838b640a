// The shaped orbits on real fighters: a ring that widens with fire power, blades that grow
// longer, fists that strike at the hero's target and snap back, and blades steered by the
// joystick. Whatever a flight stretched is put back by a recall, a reset or the end.
#include "fight/skill/orbit/shaped_orbits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/camera.h"
#include "engine/ui/rect_transform.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/skill/orbit/orbit_fixture.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::SkillTrigger_PlayAround_DirFly;
using SkillTrigger::SkillTrigger_PlayAround_Fist;
using SkillTrigger::SkillTrigger_PlayAround_FlyCircle;
using SkillTrigger::SkillTrigger_PlayAround_Longer;

// Flies the shaped orbit kinds on a real hero and checks what a flight does to the weapon's parts.
// A weapon comes from the pool or is built in place, starts as a sub-skill, and is then driven by
// the ring's messages: fly, recall, reset and fire power. The arena is stepped in sixtieths of a
// second, and the tests read positions, box sizes and part scales straight off the effect. Table
// cases share one hero and one arena, so a case stops its weapon before the next is built.
constexpr float kRingSpeed = 100.0f;
constexpr float kRadius = 2.0f;

struct ShapedOrbits : test::OrbitFixture {
    // The power travels over the sub-skill's own message channel, as the ring would send it. Both
    // tests that use it step a frame before they read the effect on speed or radius.
    static void FirePower(SubSkillBase& s, float power) {
        FightBus<FightMsg::SetFirePower>::Send(s.Notify(), power);
    }
    static bool Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) { return (a - b).Magnitude() < tolerance; }

    // A long blade built in place: its hit box at rest, its stretched part the collider's root.
    struct LongParts {
        // The collider pointer below refers to a component of this object, so it is of use just as
        // long as the effect lives.
        engine::Ref<engine::GameObject> fx;
        SkillCollider* collider = nullptr;
        engine::BoxCollider* Box() const { return fx->GetComponent<engine::BoxCollider>(); }
        bool AtRest() const {
            // These numbers repeat the size that LongFx gives the box, the zero centre that
            // BuiltWeapon leaves and an unscaled part. A change to the rest shape has to be made
            // in both places.
            return Near(Box()->Size(), {2.5f, 4.38f, 1.5f}) && Near(Box()->Center(), {}) &&
                   Near(collider->Root->Transform().LocalScale(), {1, 1, 1});
        }
    };
    LongParts LongFx() {
        // The root part keeps the scale it was created with. A fully grown blade differs from this
        // rest shape in box width, depth, centre and root scale, so AtRest can tell the two apart.
        LongParts l;
        l.fx = BuiltWeapon("LongBlade", l.collider);
        l.Box()->SetSize({2.5f, 4.38f, 1.5f});
        return l;
    }
    // A fist built in place: the fist at its rest height, the arm, the box at its rest centre.
    struct FistParts {
        engine::Ref<engine::GameObject> fx;
        SkillCollider_Fist* collider = nullptr;
        engine::GameObject* arm = nullptr;
        // The fist moves along its own local y axis, so its reach includes the rest height: an
        // idle fist reads 1, not 0.
        float Reach() const { return collider->Root->Transform().LocalPosition().y; }
        bool AtRest() const {
            // Three things must return together: the fist's height, the arm's scale and the box
            // centre, which rests 0.75 ahead of the weapon's root.
            return Near(collider->Root->Transform().LocalPosition(), {0, 1, 0}) &&
                   Near(arm->Transform().LocalScale(), {1, 1, 1}) &&
                   Near(fx->GetComponent<engine::BoxCollider>()->Center(), {0, 0, 0.75f});
        }
    };
    FistParts FistFx() {
        FistParts f;
        f.fx = BuiltWeapon("Fist", f.collider, {0, 0, 0.75f});
        // BuiltWeapon sets no position for the part, so the rest height is set here, before the
        // weapon is handed to its sub-skill.
        f.collider->Root->Transform().SetLocalPosition({0, 1, 0});
        f.arm = &Part(*f.fx, "Link");
        f.collider->Link = f.arm;
        return f;
    }
    SubSkillPtr Fist(const FistParts& f) {
        // The sub-skill is a SubSkillAround_Bullet because the tests ask it for FlyIdle. The
        // effect name is null because Weapon plays a pooled effect just when no built one is
        // given.
        return Weapon<SubSkillAround_Bullet>(cast::PlayAround_Fist{.speed = kRingSpeed, .radius = kRadius}, 0,
                                             nullptr, f.fx.Get());
    }
};

// --- The fire-power ring ------------------------------------------------------------------

TEST_F(ShapedOrbits, TheFirePowerRingShovesByItsFormulaAndWithNoStrengthWhereItHasNoValue) {
    SubSkillPtr s = Weapon(cast::PlayAround_FlyCircle{.speed = kRingSpeed, .radius = kRadius});
    auto& around = dynamic_cast<SubSkillAround&>(*s);
    // The shove at rest is the length of a circle of 5 units over the seconds of one turn: 31.4 /
    // 3.6, about 8.72. The configured radius of 2 has no part in it.
    const float atRest = 5.0f * 6.28f / (360.0f / kRingSpeed);
    // The expected values follow atRest / (1 - 2 x power): 0.25 doubles the shove to about 17.44,
    // 1.0 turns it to -8.72 and 1.5 gives -4.36. Around 0.5 the divisor vanishes, and there the
    // shove has to be 0. The case 0.5004, with a divisor of -0.0008, shows that a narrow band
    // counts as zero and not just the exact value.
    const struct {
        const char* name;
        float power;
        float velocity;
    } cases[] = {
        {"no fire power", 0.0f, atRest},
        {"a quarter", 0.25f, atRest / 0.5f},
        {"at 0.5 the formula divides by zero", 0.5f, 0.0f},
        {"just beside 0.5", 0.5004f, 0.0f},
        {"beyond 0.5 it turns negative", 1.0f, -atRest},
        {"full power", 1.5f, -atRest / 2.0f},
    };
    for (const auto& c : cases) {
        FirePower(*s, c.power);
        arena.Step(kFrame);
        // A separate check for infinity and NaN, so that a division by zero is reported as such
        // and not just as a wrong number.
        EXPECT_TRUE(std::isfinite(around.AroundVelocity())) << c.name;
        EXPECT_NEAR(around.AroundVelocity(), c.velocity, 1e-3f) << c.name;
    }
    s->FastStop();
}

TEST_F(ShapedOrbits, TheFirePowerRingWidensWhileTheHeroStandsAndGlidesBackInATenth) {
    SubSkillPtr s = Weapon(cast::PlayAround_FlyCircle{.speed = kRingSpeed, .radius = kRadius});
    auto& ring = OrbitOf<SkillTrigger_PlayAround_FlyCircle>(*s);
    engine::Transform& fx = s->Fx()->Transform();
    Fly(*s, true);
    FirePower(*s, 1.5f);
    arena.Step(kFrame);
    // With a power of 1.5 the ring is 1 + 1.5 times as wide, 5 units in place of 2, and one frame
    // is enough to get there.
    EXPECT_NEAR(FlatDistance(fx.Position(), Root()), kRadius * 2.5f, 1e-3f);
    Fly(*s, false);
    // The recall clears the power at once, before a frame has run; the radius then takes its tenth
    // of a second to shrink.
    EXPECT_FLOAT_EQ(ring.FirePower(), 0.0f);
    arena.Step(0.1f);
    EXPECT_NEAR(FlatDistance(fx.Position(), Root()), kRadius, 1e-3f);
    // The flat distance alone would accept a blade at a wrong angle or height, so the whole
    // position is compared with the ring's own place.
    EXPECT_TRUE(Near(fx.Position(), ring.CalculatePos()));
    s->FastStop();
}

// --- The long blade -----------------------------------------------------------------------

TEST_F(ShapedOrbits, ALongBladeGrowsToFullLengthInItsTimeWhileItsRingSlows) {
    const struct {
        const char* name;
        float knifeSpeed;
        int frames;
    } cases[] = {{"no bonus: 0.5 s", 0.0f, 30}, {"0.7 and more: 0.15 s", 0.9f, 9}};
    for (const auto& c : cases) {
        // The bonus has to be in the hero's totals before the blade flies, since it sets both the
        // growing time and the turning speed.
        SetKnifeSpeed(c.knifeSpeed);
        LongParts l = LongFx();
        SubSkillPtr s =
            Weapon(cast::PlayAround_Longer{.speed = kRingSpeed, .radius = kRadius}, 0, nullptr, l.fx.Get());
        auto& blade = OrbitOf<SkillTrigger_PlayAround_Longer>(*s);
        Fly(*s, true);
        // Read after the flight has begun, so that the frame Weapon steps at full ring speed does
        // not count.
        const float angle = blade.StartAngle();
        // One frame short of the growing time the box must still be visibly shorter than 8.5; the
        // next frame has to complete it. Together the two checks pin the duration to a single
        // frame.
        arena.Step(static_cast<float>(c.frames - 1) / 60.0f);
        EXPECT_LT(l.Box()->Size().z, 8.5f - 0.01f) << c.name;
        arena.Step(kFrame);
        EXPECT_TRUE(Near(l.Box()->Size(), {1.5f, 4.38f, 8.5f})) << c.name;
        EXPECT_TRUE(Near(l.Box()->Center(), {0, 0, 3})) << c.name;
        EXPECT_NEAR(l.collider->Root->Transform().LocalScale().y, 4.8f, 1e-4f) << c.name;
        // A flying long blade turns at 0.65 of its boosted speed. Without a bonus that is 65
        // degrees a second, 32.5 in 30 frames; with 0.9 it is 123.5 a second, about 18.5 in 9
        // frames.
        const float turning = kRingSpeed * (1.0f + c.knifeSpeed) * 0.65f;
        EXPECT_NEAR(blade.StartAngle() - angle, turning * static_cast<float>(c.frames) / 60.0f, 0.01f)
            << c.name;
        s->FastStop();
    }
}

TEST_F(ShapedOrbits, ALongBladeIsBackAtRestSizeAfterARecallAResetOrItsEnd) {
    for (const CutCase& c : kCuts) {
        LongParts l = LongFx();
        SubSkillPtr s = Weapon(cast::PlayAround_Longer{.speed = kRingSpeed, .radius = kRadius, .forward = -1},
                               0, nullptr, l.fx.Get());
        Fly(*s, true);
        // Without a bonus the growth takes 0.5 s, so the cut falls in the middle of it, when the
        // parts have values that are neither rest nor full length.
        arena.Step(0.3f);
        // Without this the check after the cut would also pass for a blade that had never grown.
        ASSERT_FALSE(l.AtRest()) << c.name;
        CutShort(*s, c.cut);
        // No step lies between the cut and this check: the shape is restored within the call, not
        // over the following frames.
        EXPECT_TRUE(l.AtRest()) << c.name;
        // In the case that cuts by ending, this is a second FastStop on the same sub-skill, which
        // has to be harmless.
        s->FastStop();
        arena.Step(kFrame);
    }
}

// --- The fist -----------------------------------------------------------------------------

TEST_F(ShapedOrbits, WithoutAHeroTargetAFistTurnsToItsRingAngleAndStaysIdle) {
    FistParts f = FistFx();
    SubSkillPtr s = Fist(f);
    auto& fist = OrbitOf<SkillTrigger_PlayAround_Fist>(*s);
    // No monster has been spawned in this test, so the hero has nothing to strike at when the
    // volley is called.
    Fly(*s, true);
    EXPECT_FALSE(fist.Extending());
    EXPECT_TRUE(dynamic_cast<SubSkillAround_Bullet&>(*s).FlyIdle());
    const Vec3 yaw = engine::Quat::Euler(0, fist.StartAngle(), 0) * Vec3::Forward();
    // A dot product above 0.999 allows the fist about 2.5 degrees from its ring angle.
    EXPECT_GT(engine::Dot(f.fx->Transform().Forward(), yaw), 0.999f);
    arena.Step(0.3f);
    EXPECT_TRUE(f.AtRest());
    s->FastStop();
}

TEST_F(ShapedOrbits, AFistThatHitsNothingRetractsOncePastItsReachThenIsIdle) {
    PlayerCtrl& enemy = Monster({0, 0, 12});
    // The strike needs a hero target, so a failure here stops the test before its later checks
    // could mislead.
    ASSERT_EQ(hero.Target(), &enemy);
    FistParts f = FistFx();
    SubSkillPtr s = Fist(f);
    auto& bullet = dynamic_cast<SubSkillAround_Bullet&>(*s);
    auto& fist = OrbitOf<SkillTrigger_PlayAround_Fist>(*s);
    Fly(*s, true);
    EXPECT_TRUE(fist.Extending());
    EXPECT_FALSE(bullet.FlyIdle());
    float reach = 0.0f;
    int frames = 0;
    // The limit of 600 frames, ten seconds, keeps a fist that never comes home from hanging the
    // test; the idle check after the loop then fails.
    while (!bullet.FlyIdle() && frames < 600) {
        arena.Step(kFrame);
        reach = std::max(reach, f.Reach());
        ++frames;
    }
    EXPECT_TRUE(bullet.FlyIdle());
    // The reach is sampled once a frame after the step, so the test asks for a peak between 8 and
    // 10 and not for one exact value.
    EXPECT_LE(reach, 10.0f);
    EXPECT_GT(reach, 8.0f);
    EXPECT_TRUE(f.AtRest());
    s->FastStop();
}

TEST_F(ShapedOrbits, AFistStrikesAgainOnlyAfterItsInterval) {
    Monster({0, 0, 12});
    // The interval is 0.5 s without a bonus and 0.1 s with a bonus of 4/3. The waits of 5 and 7
    // frames, 0.083 s and 0.117 s, lie on either side of the short one and avoid the 6 frames that
    // would fall right on it.
    const struct {
        const char* name;
        float knifeSpeed;
        float wait;
        bool strikes;
    } cases[] = {
        {"no bonus, 0.3 s later", 0.0f, 0.3f, false},
        {"no bonus, past 0.5 s", 0.0f, 0.55f, true},
        {"4/3 bonus, 0.3 s later", 4.0f / 3.0f, 0.3f, true},
        {"4/3 bonus, a frame before 0.1 s", 4.0f / 3.0f, 5.0f / 60.0f, false},
        {"4/3 bonus, past 0.1 s", 4.0f / 3.0f, 7.0f / 60.0f, true},
    };
    for (const auto& c : cases) {
        SetKnifeSpeed(c.knifeSpeed);
        FistParts f = FistFx();
        SubSkillPtr s = Fist(f);
        auto& fist = OrbitOf<SkillTrigger_PlayAround_Fist>(*s);
        Fly(*s, true);
        ASSERT_TRUE(fist.Extending()) << c.name;
        // Strike and recall happen with no time between them, so the wait below measures the
        // interval from either one alike. The recall also ends the first strike, which lets
        // Extending tell whether a second one began.
        Fly(*s, false);
        arena.Step(c.wait);
        Fly(*s, true);
        EXPECT_EQ(fist.Extending(), c.strikes) << c.name;
        s->FastStop();
        arena.Step(kFrame);
    }
}

TEST_F(ShapedOrbits, AFistCutShortInMidStrikeIsBackAtRestAndIdle) {
    Monster({0, 0, 12});
    for (const CutCase& c : kCuts) {
        FistParts f = FistFx();
        SubSkillPtr s = Fist(f);
        auto& bullet = dynamic_cast<SubSkillAround_Bullet&>(*s);
        Fly(*s, true);
        arena.Step(0.2f);
        // The rest height is 1, so a reach above 1.5 proves that the fist is really out when it is
        // cut short.
        ASSERT_GT(f.Reach(), 1.5f) << c.name;
        ASSERT_FALSE(bullet.FlyIdle()) << c.name;
        CutShort(*s, c.cut);
        EXPECT_TRUE(f.AtRest()) << c.name;
        // The ring's next volley waits for every fist to be idle.
        if (c.cut != Cut::End) {
            EXPECT_TRUE(bullet.FlyIdle()) << c.name;
        }
        s->FastStop();
        arena.Step(0.6f);
    }
}

// --- The joystick blade -------------------------------------------------------------------

struct JoystickBlades : ShapedOrbits {
    engine::Ref<engine::GameObject> stick = engine::GameObject::Create("Stick");
    engine::Ref<engine::GameObject> thumb = engine::GameObject::Create("Thumb");

    // The hero's stick with its thumb at `screen` pixels; returns the ground point beneath.
    Vec3 Thumb(engine::Vec2 screen) {
        // The component is looked up before it is added, so a second call moves the thumb of the
        // same stick.
        auto* found = stick->GetComponent<KRPD_JoyStick>();
        auto& joystick = found ? *found : stick->AddComponent<KRPD_JoyStick>();
        auto* rect = thumb->GetComponent<engine::RectTransform>();
        if (!rect) rect = &thumb->AddComponent<engine::RectTransform>();
        joystick.thumbTransform = rect;
        hero.JoyStick_T = &joystick;
        thumb->Transform().SetPosition({screen.x, screen.y, 0});
        const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay({screen.x, screen.y, 0});
        // The ray is followed down to height 0: its length is -origin.y / direction.y, so from a
        // height of 20 with a slope of -0.8 it is 25. The camera looks from above, which keeps the
        // slope from being zero.
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    }
};

TEST_F(JoystickBlades, BeforeTheThumbHasHitTheGroundABladeCirclesTheHero) {
    // Away from the world's origin, which a blade without a ground point must not circle.
    hero.SelfTrans().SetPosition({4, 0, 3});
    arena.Step(0.1f);
    SubSkillPtr s = Weapon(cast::PlayAround_DirFly{.speed = kRingSpeed, .radius = kRadius});
    engine::Transform& fx = s->Fx()->Transform();
    // Idle, and steering with no stick to aim by.
    for (bool steer : {false, true}) {
        // For this kind the recall message starts the steering and the fly message releases it,
        // the reverse of the other orbits.
        if (steer) Fly(*s, false);
        for (int i = 0; i < 10; ++i) {
            arena.Step(kFrame);
            // The hero stands 5 units from the world's origin. A blade on a ring of 2 around that
            // origin would be roughly 3 to 7 units from the hero and would fail here.
            EXPECT_NEAR(FlatDistance(fx.Position(), Root()), kRadius, 1e-3f) << steer;
            EXPECT_NEAR(fx.Position().y, Root().y, 1e-3f) << steer;
        }
    }
    s->FastStop();
}

TEST_F(JoystickBlades, ASteeredBladeChasesTheThumbsGroundPointAndCirclesItOnRelease) {
    const Vec3 ground = Thumb({540, 1530});
    // The ground point must lie well away from the hero, or circling the hero could pass for
    // circling the point.
    ASSERT_GT(FlatDistance(ground, Root()), 8.0f);
    SubSkillPtr s = Weapon(cast::PlayAround_DirFly{.speed = kRingSpeed, .radius = kRadius});
    auto& blade = OrbitOf<SkillTrigger_PlayAround_DirFly>(*s);
    engine::Transform& fx = s->Fx()->Transform();
    Fly(*s, false);
    ASSERT_TRUE(blade.Steering());
    arena.Step(0.5f);
    // In the frames between two rays too, it keeps steering at the last point, which lies up
    // to 3 units aside and ahead of the thumb's: never back toward the world's origin.
    for (int i = 0; i < 6; ++i) {
        arena.Step(kFrame);
        // Three units aside and three ahead make 4.24, just inside the limit of 4.3. The world's
        // origin is about 8 or more away, so a lapse toward it is caught.
        EXPECT_LT(FlatDistance(fx.Position(), ground), 4.3f) << i;
        EXPECT_LT(FlatDistance(blade.Point(), ground), 4.3f) << i;
    }
    Fly(*s, true);
    EXPECT_TRUE(blade.Circling());
    for (int i = 0; i < 10; ++i) {
        arena.Step(kFrame);
        // The circle's centre is the thumb's true ground point, not the shifted point used for
        // steering, and the blade has to be on it from the first frame after the release.
        EXPECT_NEAR(FlatDistance(fx.Position(), ground), kRadius, 1e-2f) << i;
        // The circle lies at the height of the hero's effect root, although its centre was found
        // on the ground.
        EXPECT_NEAR(fx.Position().y, Root().y, 1e-3f) << i;
    }
    s->FastStop();
}

}  // namespace
}  // namespace game

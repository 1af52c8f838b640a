// Effects playing in a world: emission, lifetimes, seeds, trails, beams, and what they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_effect.h"
#include "engine/fx/shape_atlas.h"
#include "engine/fx/world_sprite.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/fx_batch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fx_splat.h"
#include "support/allocation_counter.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Each test gets a fresh world. Play can be called several times in one test: every call makes
// another object in that same world, and one step advances them all together.
class Effects : public ::testing::Test {
protected:
    // Plays `text` on a new object at the origin, with a fixed seed.
    ParticleEffect& Play(const char* text, int64_t seed = 7) {
        // The definition is held through a pointer of its own, so the raw pointer given to the
        // effect stays good when a later Play makes the vector grow.
        defs_.push_back(ReadEffectDef(text, "test"));
        EXPECT_TRUE(defs_.back());
        auto object = GameObject::Create("Fx");
        auto& fx = object->AddComponent<ParticleEffect>();
        fx.seed = seed;
        fx.SetDefinition(defs_.back().get());
        fx.Play();
        return fx;
    }

    // Starts from an empty batch, so the quad count and the vertex indices belong to this effect
    // alone.
    static FxBatch Draw(const ParticleEffect& fx) {
        FxBatch batch;
        fx.AppendQuads(batch, test::GameView());
        return batch;
    }

    World world;
    std::vector<std::unique_ptr<EffectDef>> defs_;
};

// Rounds to the nearest step, because a float quotient that lands just under a whole number would
// lose a step if it were truncated.
int StepsFor(float seconds) { return int(std::lround(seconds / kStepSeconds)); }

TEST_F(Effects, EmittersBirthAndEndTheirParticlesOnTime) {
    // Counts follow from rate, pass and lifetime: 30 a second for a pass of 0.5 gives 15, and a
    // rate rising from 0 to 60 over one second averages 30. In the loop case the burst at 0 is 0.6
    // old, under its 0.7 lifetime, when the one at 0.5 has joined it, so 6 are alive. Sample times
    // around births and deaths keep clear of the exact moment, so no case hangs on which step an
    // event falls in.
    const struct {
        const char* name;
        const char* text;
        float after;
        int alive;
    } cases[] = {
        {"burst at once", R"({"duration": 1, "emitters": [{"burst": 7, "lifetime": 0.3}]})", 0.1f, 7},
        {"burst outlived", R"({"duration": 1, "emitters": [{"burst": 7, "lifetime": 0.3}]})", 0.35f, 0},
        {"rate over time", R"({"duration": 2, "emitters": [{"rate": 30, "lifetime": 5}]})", 1.0f, 30},
        {"rate ends with the pass", R"({"duration": 0.5, "emitters": [{"rate": 30, "lifetime": 5}]})", 1.0f,
         15},
        {"rate rising", R"({"duration": 1, "emitters": [{"rate": [0, 60], "lifetime": 5}]})", 1.0f, 30},
        {"late burst not yet", R"({"duration": 1, "emitters": [{"bursts": [[0.5, 4]], "lifetime": 1}]})",
         0.4f, 0},
        {"late burst", R"({"duration": 1, "emitters": [{"bursts": [[0.5, 4]], "lifetime": 1}]})", 0.6f, 4},
        {"delayed emitter", R"({"duration": 1, "emitters": [{"delay": 0.3, "burst": 2, "lifetime": 1}]})",
         0.2f, 0},
        {"loop bursts again",
         R"({"duration": 0.5, "loop": true, "emitters": [{"burst": 3, "lifetime": 0.7}]})", 0.6f, 6},
        {"lifetime range", R"({"duration": 1, "emitters": [{"burst": 50, "lifetime": [0.2, 0.6]}]})", 0.65f,
         0},
    };
    for (const auto& c : cases) {
        // Effects from earlier rows stay in the world and go on stepping; the check reads only
        // this row's own count.
        ParticleEffect& fx = Play(c.text);
        world.Run(StepsFor(c.after));
        EXPECT_EQ(fx.ParticleCount(), c.alive) << c.name;
    }
}

// An ended effect is still a live component: lookups find it, so that it can be played again.
TEST_F(Effects, AnEndedEffectIsStillFoundOnItsObject) {
    ParticleEffect& fx = Play(R"({"duration": 0.2, "emitters": [{"burst": 3, "lifetime": 0.1}]})");
    world.Run(StepsFor(0.5f));
    // Makes sure the effect really has ended, otherwise the lookups below would prove nothing
    // about ended ones.
    ASSERT_FALSE(fx.IsAlive());
    GameObject& object = fx.GameObject();
    EXPECT_EQ(object.GetComponent<ParticleEffect>(), &fx);
    // Has to return the existing component; adding a second one would give a different address.
    EXPECT_EQ(&object.GetOrAddComponent<ParticleEffect>(), &fx);
    std::vector<ParticleEffect*> found;
    object.GetComponentsInChildren(found);
    EXPECT_EQ(found, std::vector<ParticleEffect*>{&fx});
    // Destroyed, it is gone.
    Destroy(fx);
    // The lookup is made only after a full step, so the test does not settle whether the component
    // vanishes any sooner. The object itself outlives its component and can still be asked.
    world.Step();
    EXPECT_EQ(object.GetComponent<ParticleEffect>(), nullptr);
}

TEST_F(Effects, StoppingLetsParticlesLiveOutAndClearingEndsThem) {
    ParticleEffect& fx =
        Play(R"({"duration": 1, "loop": true, "emitters": [{"rate": 60, "lifetime": 0.5}]})");
    world.Run(30);
    fx.Stop();
    const int before = fx.ParticleCount();
    // One step past the stop: emission that went on would raise the count, while particles
    // reaching their lifetime can only lower it.
    world.Run(1);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_LE(fx.ParticleCount(), before) << "no new ones";
    EXPECT_GT(fx.ParticleCount(), 0);
    // With the step above this makes one step more than the 0.5 lifetime, enough for even a
    // particle born just before the stop to end.
    world.Run(StepsFor(0.5f));
    EXPECT_FALSE(fx.IsAlive());

    fx.Play();
    world.Run(10);
    // Unlike Stop, this must act at once: no step runs before the count and the drawing are
    // checked.
    fx.Clear();
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_EQ(Draw(fx).QuadCount(), 0);
}

TEST_F(Effects, PrewarmStartsMidFlightAndUnscaledTimeRunsThroughAPause) {
    ParticleEffect& warm = Play(R"({"duration": 1, "loop": true, "prewarm": true,
                                    "emitters": [{"rate": 20, "lifetime": 0.5}]})");
    // Read before any step has run, so the particles can only come from the prewarm. The steady
    // count is 20 a second times 0.5 seconds, or 10, with one either way for a birth or death at
    // the boundary.
    EXPECT_NEAR(warm.ParticleCount(), 10, 1);

    ParticleEffect& unscaled =
        Play(R"({"duration": 1, "unscaledTime": true, "emitters": [{"rate": 60, "lifetime": 9}]})");
    ParticleEffect& scaled = Play(R"({"duration": 1, "emitters": [{"rate": 60, "lifetime": 9}]})");
    // Time stops only after both effects are playing. Their lifetime of 9 outlasts the run, so the
    // counts are pure births: 30 steps are half a second, which at 60 a second gives 30 for the
    // unscaled effect and none for the other.
    world.SetTimeScale(0);
    world.Run(30);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 30);
}

TEST_F(Effects, TheSameSeedDrawsTheSameEffect) {
    const char* sparks =
        R"({"duration": 1, "emitters": [{"burst": 20, "lifetime": [0.5, 1], "shape": "sphere",
        "radius": 1, "cone": 180, "speed": [1, 4], "size": [0.2, 0.5], "rotation": [0, 360], "spin": [-90, 90]}]})";
    ParticleEffect& a = Play(sparks, 42);
    ParticleEffect& b = Play(sparks, 42);
    ParticleEffect& c = Play(sparks, 43);
    // Twenty steps are a third of a second, under the shortest lifetime of 0.5, so the whole burst
    // is still alive to be compared.
    world.Run(20);
    const FxBatch da = Draw(a), db = Draw(b), dc = Draw(c);
    ASSERT_EQ(da.QuadCount(), 20);
    ASSERT_EQ(da.vertices.size(), db.vertices.size());
    // Compares bytes, not values within a tolerance: the same seed has to repeat every position,
    // corner and colour exactly.
    EXPECT_EQ(std::memcmp(da.vertices.data(), db.vertices.data(), da.vertices.size() * sizeof(FxVertex)), 0);
    EXPECT_NE(std::memcmp(da.vertices.data(), dc.vertices.data(), da.vertices.size() * sizeof(FxVertex)), 0);
}

TEST_F(Effects, ScaleAndStartSizeGrowTheEffect) {
    const char* puff =
        R"({"duration": 1, "emitters": [{"burst": 1, "lifetime": 1, "size": 2, "offset": [1, 0, 0]}]})";
    // Vertices 0 and 1 share an edge, so their distance is the quad's side. An empty batch yields
    // 0, so the test fails on the count instead of reading past the end.
    const auto width = [](const FxBatch& batch) {
        EXPECT_EQ(batch.QuadCount(), 1);
        return batch.vertices.empty() ? 0.0f
                                      : Distance(batch.vertices[0].position, batch.vertices[1].position);
    };
    // Vertices 0 and 2 are opposite corners, and their midpoint is the quad's centre.
    const auto centre = [](const FxBatch& batch) {
        return batch.vertices.empty() ? Vec3()
                                      : (batch.vertices[0].position + batch.vertices[2].position) * 0.5f;
    };
    ParticleEffect& plain = Play(puff);
    ParticleEffect& scaled = Play(puff);
    // Scale 3 acts on both size and offset: a side of 2 becomes 6 and the offset of 1 becomes 3.
    // The multiplier of 1.5 turns the side of 2 into 3.
    scaled.Transform().SetLocalScale({3, 3, 3});
    ParticleEffect& bigger = Play(puff);
    bigger.startSizeMultiplier = 1.5f;
    world.Step();
    EXPECT_NEAR(width(Draw(plain)), 2, 1e-4f);
    EXPECT_NEAR(width(Draw(scaled)), 6, 1e-4f);
    EXPECT_NEAR(centre(Draw(scaled)).x, 3, 1e-4f) << "offsets scale too";
    EXPECT_NEAR(width(Draw(bigger)), 3, 1e-4f);
}

TEST_F(Effects, WorldParticlesStayBehindAMovingEffect) {
    const char* text = R"({"duration": 1, "emitters": [{"burst": 1, "lifetime": 1, "space": "%"}]})";
    // The two effects differ only in the word put in place of the percent sign. The trailing
    // underscore keeps the string from hiding the fixture's world, which is stepped below.
    std::string local = text, world_ = text;
    local.replace(local.find('%'), 1, "local");
    world_.replace(world_.find('%'), 1, "world");
    ParticleEffect& moving = Play(local.c_str());
    ParticleEffect& leaving = Play(world_.c_str());
    // The particle has to be born at the origin before the effects move. No step follows the move,
    // so the local one must follow through the transform at drawing time while the world one keeps
    // x = 0.
    world.Run(1);
    moving.Transform().SetPosition({5, 0, 0});
    leaving.Transform().SetPosition({5, 0, 0});
    const auto centre = [](const FxBatch& batch) {
        EXPECT_EQ(batch.QuadCount(), 1);
        return batch.vertices.empty() ? Vec3()
                                      : (batch.vertices[0].position + batch.vertices[2].position) * 0.5f;
    };
    EXPECT_NEAR(centre(Draw(moving)).x, 5, 1e-4f);
    EXPECT_NEAR(centre(Draw(leaving)).x, 0, 1e-4f);
}

TEST_F(Effects, ATrailIsAsLongAsItsLifetimeOfMotion) {
    ParticleEffect& fx =
        Play(R"({"duration": 1, "loop": true, "trails": [{"lifetime": 0.25, "minDistance": 0.05}]})");
    constexpr float kSpeed = 6;  // units per second along +x
    for (int i = 1; i <= 60; ++i) {
        // Worked out from the step number rather than added up, so rounding does not build up and
        // the head can be checked at 6 within 1e-4. Each step moves 0.1 units, more than
        // minDistance, so none is too short to add a point.
        fx.Transform().SetPosition({kSpeed * kStepSeconds * float(i), 0, 0});
        world.Step();
    }
    // A quarter second at 6 units a second is 1.5 units. The tolerance is a hair over one step's
    // motion, 0.101 units, since the tail is only known to within a step.
    EXPECT_NEAR(fx.TrailLength(0), kSpeed * 0.25f, kSpeed * kStepSeconds * 1.01f);
    EXPECT_NEAR(fx.TrailPoint(0, 0).x, 6, 1e-4f) << "the head is where the effect is";

    // Standing still, the ribbon shrinks into the head and is gone after one lifetime.
    world.Run(StepsFor(0.3f));
    EXPECT_LT(fx.TrailLength(0), 0.01f);
    EXPECT_EQ(Draw(fx).QuadCount(), 0);

    // Taken out again elsewhere, a pooled trail does not streak from where it was.
    fx.GameObject().SetActive(false);
    // The move happens while the object is inactive. The trail has to forget its old place on
    // being switched on again, or the next step would draw a ribbon 26 units long, from x = 6 to
    // -20.
    fx.Transform().SetPosition({-20, 0, 0});
    fx.GameObject().SetActive(true);
    world.Step();
    EXPECT_LT(fx.TrailLength(0), 0.01f);
}

// A blade's trail must narrow to its tip and fade over the length it shows, whether the
// lifetime or the length ends it: a fast flight with a timed ribbon alone leaves a long slab.
TEST_F(Effects, ATrailTapersAndFadesOverWhatEndsItFirst) {
    // At speed 2 the lifetime allows 0.5 units, well inside the length limit of 2. At speed 24 it
    // would allow 6, so the length cuts the ribbon at a third of its lifetime; a taper that
    // followed age alone would still be about two thirds wide there.
    const struct {
        const char* name;
        float speed;  // units per second along +x
        float shown;  // the ribbon's length after half a second
    } cases[] = {
        {"slow: the lifetime ends it", 2, 2 * 0.25f},
        {"fast: the length ends it", 24, 2},
    };
    for (const auto& c : cases) {
        ParticleEffect& fx = Play(R"({"duration": 1, "loop": true, "trails": [{
            "lifetime": 0.25, "length": 2, "width": 1, "widthAxis": [0, 0, 1], "taper": [1, 0.5, 0],
            "color": ["#ffffffff", "#80808080", "#00000000"], "minDistance": 0.01}]})");
        for (int i = 1; i <= StepsFor(0.5f); ++i) {
            fx.Transform().SetPosition({c.speed * kStepSeconds * float(i), 0, 0});
            world.Step();
        }
        EXPECT_NEAR(fx.TrailLength(0), c.shown, c.speed * kStepSeconds * 1.01f) << c.name;
        const FxBatch batch = Draw(fx);
        // Stops here when there is too little to measure: with no quads, the tail index below
        // would wrap round to a huge number.
        ASSERT_GT(batch.QuadCount(), 2) << c.name;
        // Each quad runs from the nearer point (vertices 0 and 3) to the farther (1 and 2).
        const auto width = [&](size_t vertexA, size_t vertexB) {
            return Distance(batch.vertices[vertexA].position, batch.vertices[vertexB].position);
        };
        // The top byte of the packed colour is its alpha.
        const auto alpha = [&](size_t vertex) { return batch.vertices[vertex].color >> 24; };
        // First vertex of the last quad, at four vertices a quad: 5 quads give 16, and the
        // ribbon's far end is then vertices 17 and 18.
        const size_t tail = (size_t(batch.QuadCount()) - 1) * 4;
        EXPECT_NEAR(width(0, 3), 1, 0.05f) << c.name << ": the head is the full width";
        EXPECT_LT(width(tail + 1, tail + 2), 0.05f) << c.name << ": the tail ends in a point";
        EXPECT_GT(alpha(0), 0xf0u) << c.name;
        EXPECT_LT(alpha(tail + 1), 0x08u) << c.name << ": the tail fades out";
        // The taper is even, so the width falls in step with the distance from the head.
        const float head = (batch.vertices[0].position.x + batch.vertices[3].position.x) * 0.5f;
        for (size_t quad = 0; quad <= tail; quad += 4) {
            const float far =
                (batch.vertices[quad + 1].position.x + batch.vertices[quad + 2].position.x) * 0.5f;
            // Half a unit behind the head, the fast ribbon of length 2 should be 1 - 0.5 / 2 =
            // 0.75 wide. Checking every quad catches a taper that is right at both ends but uneven
            // between them.
            EXPECT_NEAR(width(quad + 1, quad + 2), 1 - (head - far) / c.shown, 0.06f)
                << c.name << " at " << head - far << " from the head";
        }
        Destroy(fx.GameObject());
    }
}

// Screen area that a batch's quads cover through the view, in world units squared; overlaps
// count each time, as each strip of a sweep covers what lies under it.
float ScreenArea(const FxBatch& batch, const FxView& view) {
    float area = 0;
    for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
        float twice = 0;
        for (size_t k = 0; k < 4; ++k) {
            const Vec3 a = batch.vertices[quad + k].position, b = batch.vertices[quad + (k + 1) % 4].position;
            twice += Dot(a, view.cameraRight) * Dot(b, view.cameraUp) -
                     Dot(b, view.cameraRight) * Dot(a, view.cameraUp);
        }
        area += std::fabs(twice) * 0.5f;
    }
    return area;
}

// The blade sweep must stay a short strip behind a blade flying in a line, whichever way it
// flies through the view: a volley of long straight sweeps buries the field in columns. On the
// ring it keeps its arc.
TEST_F(Effects, ABladeSweepInALineStaysShortWhereOnTheRingItKeepsItsArc) {
    const FxView view = test::GameView();
    const EffectDef* sweep = Resources::Current().Load<EffectDef>("Effects/Samples/BladeTrail");
    ASSERT_TRUE(sweep);
    constexpr float kSpeed = 24;  // units per second, about the ring's own at its blades
    // At 24 units a second the blade covers 0.4 units a step, so this reach is under eight steps
    // of flight, while the whole half second covers 12 units.
    constexpr float kMostStraightReach = 3.05f;
    constexpr float kMostStraightArea = 2.6f;
    // A bounce a tenth of a second before the end turns the flight sharply: a kink, not a ring.
    constexpr int kBounceStep = 24;
    // Every direction has length 1, so the speed is the same in each row. Six steps follow the
    // bounce and cover 2.4 units, less than the reach allowed, so the bend can still lie inside
    // the ribbon when it is measured.
    const struct {
        const char* name;
        Vec3 direction;
        Vec3 afterBounce;
    } lines[] = {
        {"up the screen, over the floor", {0, 0, 1}, {0, 0, 1}},
        {"rising", {0, 1, 0}, {0, 1, 0}},
        {"along the view", view.cameraForward, view.cameraForward},
        {"across the screen, along the blade", {1, 0, 0}, {1, 0, 0}},
        {"bouncing off a wall", Vec3(1, 0, 1).Normalized(), Vec3(-1, 0, 1).Normalized()},
    };
    for (const auto& line : lines) {
        auto object = GameObject::Create("Blade");
        auto& fx = object->AddComponent<ParticleEffect>();
        fx.SetDefinition(sweep);
        fx.Play();
        Vec3 position;
        for (int i = 1; i <= StepsFor(0.5f); ++i) {
            // The position is added up here because the direction changes part of the way; a
            // product with the step number would make the blade jump at the bounce.
            position += (i <= kBounceStep ? line.direction : line.afterBounce) * (kSpeed * kStepSeconds);
            fx.Transform().SetPosition(position);
            world.Step();
        }
        EXPECT_LE(fx.TrailLength(0), kMostStraightReach) << line.name;
        // Length alone is not enough: a ribbon of permitted length could still be wide or fold
        // over itself, and the area counts both.
        EXPECT_LE(ScreenArea(Draw(fx), view), kMostStraightArea) << line.name;
        Destroy(fx.GameObject());
    }

    // On the ring the blade points its tip outward (-x) and sweeps 240 degrees a second.
    auto object = GameObject::Create("Blade");
    auto& fx = object->AddComponent<ParticleEffect>();
    fx.SetDefinition(sweep);
    fx.Play();
    constexpr float kRadius = 3, kDegreesPerSecond = 240;
    for (int i = 1; i <= StepsFor(0.5f); ++i) {
        const float angle = kDegreesPerSecond * kStepSeconds * float(i);
        const float a = angle * kDeg2Rad;
        fx.Transform().SetPosition({kRadius * std::cos(a), 0, -kRadius * std::sin(a)});
        // At angle 0 the blade stands at x = 3, and the half turn swings its local -x to world +x,
        // away from the centre. Adding the angle keeps the tip outward all the way round.
        fx.Transform().SetEulerAngles({0, angle + 180, 0});
        world.Step();
    }
    const Vec3 head = fx.TrailPoint(0, 0);
    const float tipRadius = std::hypot(head.x, head.z);
    // The head of trail 0 lies over one unit farther out than the effect itself. Were the blade
    // turned inward, this radius would fall short, and the arc below would be worked out for the
    // wrong circle.
    ASSERT_GT(tipRadius, kRadius + 1) << "the blue strip runs outside the ring";
    // Radius times radians a second times seconds. At a radius of 4, 240 degrees a second is 4 *
    // 4.19 = 16.8 units a second, then multiplied by the lifetime the definition gives. The limit
    // for straight flight must not shorten this.
    const float arc = tipRadius * kDegreesPerSecond * kDeg2Rad * sweep->trails[0].lifetime;
    EXPECT_GT(fx.TrailLength(0), arc * 0.9f) << "the ring's sweep lasts its lifetime";
}

TEST_F(Effects, ClearingTrailsStartsThemAfreshAndPlaysOn) {
    ParticleEffect& fx = Play(R"({"duration": 1, "loop": true, "emitters": [{"rate": 30, "lifetime": 1}],
                                  "trails": [{"lifetime": 1, "minDistance": 0.05}]})");
    for (int i = 1; i <= 30; ++i) {
        fx.Transform().SetPosition({0.1f * float(i), 0, 0});
        world.Step();
    }
    // The effect has moved from 0.1 to 3 in half a second, within the trail's lifetime of 1, so
    // nearly all of the path should still be there. This proves there is a ribbon to clear.
    ASSERT_GT(fx.TrailLength(0), 2.5f);
    const int particles = fx.ParticleCount();
    ASSERT_GT(particles, 0);
    // Moved back to its start, the effect must not draw a ribbon across the jump.
    fx.Transform().SetPosition({});
    // Cleared after the move and before the next step, so the first point laid afterwards is at
    // the new place.
    fx.ClearTrails();
    world.Step();
    EXPECT_LT(fx.TrailLength(0), 0.01f);
    EXPECT_TRUE(fx.IsPlaying());
    // Half a second has passed and particles live for one, so none can have died of age by now; a
    // lower count would mean that clearing the trails took particles too.
    EXPECT_GE(fx.ParticleCount(), particles) << "particles are left alone";
    fx.Transform().SetPosition({1, 0, 0});
    world.Run(2);
    // The only motion since the clearing is from 0 to 1, so the length is exactly that jump.
    EXPECT_NEAR(fx.TrailLength(0), 1, 0.01f) << "the trail grows again from where it stands";
}

TEST_F(Effects, ABeamSpansItsZScaleInRepeatsOfItsCell) {
    ParticleEffect& fx =
        Play(R"({"duration": 1, "loop": true, "beams": [{"width": 0.5, "tile": 2, "scroll": 0}]})");
    // The z scale sets the length and the x scale the width: 10 / 2 = 5 repeats, and 0.5 * 2 = 1
    // wide.
    fx.Transform().SetLocalScale({2, 1, 10});
    world.Step();
    FxBatch batch = Draw(fx);
    ASSERT_EQ(batch.QuadCount(), 5) << "10 units long, one quad per 2-unit repeat";
    float farthest = 0;
    for (const auto& v : batch.vertices) farthest = std::max(farthest, v.position.z);
    EXPECT_NEAR(farthest, 10, 1e-4f);
    EXPECT_NEAR(Distance(batch.vertices[0].position, batch.vertices[3].position), 1.0f, 1e-4f)
        << "width times the x scale";

    // Scrolling splits the repeat where the pattern wraps, but the strip still ends at 10.
    ParticleEffect& scrolling =
        Play(R"({"duration": 1, "loop": true, "beams": [{"tile": 2, "scroll": 0.25}]})");
    scrolling.Transform().SetLocalScale({1, 1, 10});
    world.Run(StepsFor(0.5f));
    batch = Draw(scrolling);
    // The pattern is now part of the way through a repeat, so four whole repeats lie between two
    // part ones, one at each end.
    EXPECT_EQ(batch.QuadCount(), 6);
    const Vec4 cell = world.Get<ShapeAtlas>().Uv(FxCell::Beam);
    for (const auto& v : batch.vertices) {
        // The beam takes its picture from one cell of a shared atlas, so its pattern cannot repeat
        // by letting u run on: that would show the neighbouring cell. Hence the split at each
        // wrap.
        EXPECT_GE(v.uv.x, cell.x - 1e-5f);
        EXPECT_LE(v.uv.x, cell.z + 1e-5f);
    }
}

TEST_F(Effects, DecalsGrowOverThePassAndEndWithIt) {
    ParticleEffect& fx = Play(R"({"duration": 1, "decals": [{"size": 4, "sizeOverTime": [0, 1]}]})");
    world.Run(StepsFor(0.5f));
    FxBatch batch = Draw(fx);
    ASSERT_EQ(batch.QuadCount(), 1);
    // Half of the pass is over, so the size factor is halfway from 0 to 1 and the side is 4 * 0.5
    // = 2.
    EXPECT_NEAR(Distance(batch.vertices[0].position, batch.vertices[1].position), 2, 0.05f);
    EXPECT_NEAR(batch.vertices[0].position.y, 0, 1e-5f) << "flat on the ground";
    // Brings the time to 1.1 seconds, past the pass of 1.
    world.Run(StepsFor(0.6f));
    EXPECT_EQ(Draw(fx).QuadCount(), 0);
}

TEST_F(Effects, ASteadyEffectAllocatesNothing) {
    ParticleEffect& fx = Play(R"({"duration": 1, "loop": true,
        "emitters": [{"rate": 120, "lifetime": [0.3, 0.6], "cone": 180, "speed": 2, "space": "world"},
                     {"bursts": [[0, 10], [0.5, 10]], "lifetime": 0.4}],
        "trails": [{"lifetime": 0.3}], "beams": [{}], "decals": [{}]})");
    FxBatch batch;
    batch.vertices.reserve(4096);
    batch.indices.reserve(8192);
    // Two seconds of warm-up take the effect through two loops, so buffers that grow at first have
    // reached their working size before counting starts. The batch is reserved above for the same
    // reason.
    world.Run(120);
    test::AllocationCounter counter;
    for (int i = 0; i < 120; ++i) {
        // Swinging to and fro keeps the trail laying points and dropping old ones; standing still
        // would leave that path uncounted.
        fx.Transform().SetPosition({std::sin(float(i) * 0.1f) * 3, 0, 0});
        world.Step();
        batch.Clear();
        fx.DrawFx(batch, test::GameView());
    }
    EXPECT_EQ(counter.Count(), 0);
    // Guards against a hollow pass, as an effect that draws nothing would allocate nothing either.
    EXPECT_GT(batch.QuadCount(), 0);
}

TEST_F(Effects, EnabledEffectsAreInTheDrawRegistry) {
    ParticleEffect& fx = Play(R"({"duration": 1})");
    const auto& listed = world.Get<DrawRegistry>().Effects();
    ASSERT_EQ(listed.size(), 1u);
    // The registry holds the drawable base, whose address inside the effect need not be the
    // effect's own, hence the cast before comparing.
    EXPECT_EQ(listed[0], static_cast<FxDrawable*>(&fx));
    EXPECT_EQ(fx.DrawFxTexture(), &world.Get<ShapeAtlas>().Texture());
    fx.SetEnabled(false);
    // Disabling must take the effect off the list at once, with no step between.
    EXPECT_TRUE(world.Get<DrawRegistry>().Effects().empty());
}

TEST_F(Effects, ATemplatePlacesAnEffectByName) {
    // The template names its component by type, so the type has to be registered before the
    // template is read.
    RegisterFxComponents();
    const auto effect = Template::ReadResource(
        {"Templates/Hit", "data/Templates/Hit.json",
         R"({"components": [{"type": "ParticleEffect", "effect": "Effects/Samples/HitSpark", "seed": 3}]})"},
        world.Get<Resources>());
    ASSERT_TRUE(effect);
    auto object = effect->Instantiate();
    auto* fx = object->GetComponent<ParticleEffect>();
    ASSERT_TRUE(fx);
    EXPECT_TRUE(fx->IsPlaying()) << "plays when enabled";
    world.Step();
    EXPECT_EQ(fx->ParticleCount(), 9) << "glow, star and seven streaks";
    world.Run(StepsFor(0.3f));
    EXPECT_FALSE(fx->IsAlive());

    // Set up before the broken template is read, so it covers errors logged on reading as well as
    // on instantiating. The template itself still has to read, and a missing effect may be
    // reported more than once.
    test::ExpectError missing("Effects/Nothing");
    const auto broken = Template::ReadResource(
        {"Templates/Bad", "data/Templates/Bad.json",
         R"({"components": [{"type": "ParticleEffect", "effect": "Effects/Nothing"}]})"},
        world.Get<Resources>());
    ASSERT_TRUE(broken);
    broken->Instantiate();
    EXPECT_GE(missing.Count(), 1);
}

TEST_F(Effects, InterfaceParticlesLieInTheCanvasPlane) {
    ParticleEffect& fx = Play(R"({"duration": 1, "emitters": [{"burst": 1, "lifetime": 1, "size": 10}]})");
    world.Step();
    // The canvas matrix doubles the size and moves the origin to (500, 800), so a quad of side 10
    // covers 500 ± 10 by 800 ± 10.
    const Mat4 toCanvas = Mat4::TRS({500, 800, 0}, Quat::Identity(), {2, 2, 1});
    DrawList list;
    AppendToDrawList(fx, toCanvas, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, &world.Get<ShapeAtlas>().Texture());
    ASSERT_EQ(list.vertices.size(), 4u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : list.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, 490, 1e-3f);
    EXPECT_NEAR(maxX, 510, 1e-3f);
    EXPECT_NEAR(minY, 790, 1e-3f);
    EXPECT_NEAR(maxY, 810, 1e-3f);
}

TEST_F(Effects, InterfaceParticlesKeepInsideTheClipRectangleOfTheirMaterial) {
    ParticleEffect& fx = Play(R"({"duration": 1, "emitters": [{"burst": 1, "lifetime": 1, "size": 10}]})");
    world.Step();
    const Mat4 toCanvas = Mat4::TRS({500, 800, 0}, Quat::Identity(), {2, 2, 1});
    const Rect outer{0, 0, 1080, 1920};
    // The vector holds the least x and y, then the greatest x and y, in the effect's own space,
    // unlike Rect, which holds a corner and a size.
    fx.Material().SetVector("_ClipRect", {-20, -5, 40, 60});
    DrawList list;
    AppendToDrawList(fx, toCanvas, list, outer);
    EXPECT_EQ(list.commands[0].clip, outer) << "unused until switched on";

    fx.Material().SetFloat("_UseClipRect", 1);
    list.Clear();
    AppendToDrawList(fx, toCanvas, list, outer);
    // Through the matrix, x runs from 500 - 40 = 460 to 500 + 80 = 580 and y from 800 - 10 = 790
    // to 800 + 120 = 920, hence 120 by 130.
    EXPECT_EQ(list.commands[0].clip, (Rect{460, 790, 120, 130})) << "the world rectangle on the screen";
    list.Clear();
    AppendToDrawList(fx, toCanvas, list, Rect{0, 0, 500, 1920});
    // The given clip ends at x = 500, so of 460 to 580 only 40 units of width remain; the height
    // is untouched.
    EXPECT_EQ(list.commands[0].clip, (Rect{460, 790, 40, 130})) << "and within the clip it was given";
}

TEST_F(Effects, AWorldSpriteShowsAnAtlasCellWithItsOrder) {
    auto object = GameObject::Create("Marker");
    auto& sprite = object->AddComponent<WorldSprite>();
    sprite.cell = "star";
    sprite.size = {2, 1};
    sprite.sortOrder = 3;
    // Switched off and on after the fields are set, so that an enable happens with them in place.
    // The count of 1 below also shows that this does not list the sprite twice.
    sprite.SetEnabled(false);
    sprite.SetEnabled(true);
    EXPECT_EQ(world.Get<DrawRegistry>().Effects().size(), 1u);
    object->Transform().SetLocalScale({2, 2, 2});
    FxBatch batch;
    sprite.DrawFx(batch, test::GameView());
    ASSERT_EQ(batch.QuadCount(), 1);
    // The width of 2 times the scale of 2. The height would give 2, so this also tells which edge
    // vertices 0 and 1 span.
    EXPECT_NEAR(Distance(batch.vertices[0].position, batch.vertices[1].position), 4, 1e-4f);
    EXPECT_EQ(sprite.DrawFxSortOrder(), 3);
    // Vertex 2 is the corner on the cell's right side, so its u must equal z, the greater u of the
    // cell's rectangle.
    EXPECT_EQ(batch.vertices[2].uv.x, world.Get<ShapeAtlas>().Uv(FxCell::Star).z);
}

}  // namespace

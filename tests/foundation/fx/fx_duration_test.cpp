// Effect lifetimes: the three ends, a full new life on every reuse with the timer listed
// once, the delayed fade, and the held rotation.
#include "foundation/fx/fx_duration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/fx/particle_effect.h"
#include "engine/model/model_renderer.h"
#include "engine/scene/transform.h"
#include "foundation/pool/pool_world.h"
#include "foundation/timers/timer_system.h"

using game::FxDuration;
using game::PoolType;

namespace {

constexpr int kStepsPerSecond = 60;

class FxDurationTest : public ::testing::Test {
protected:
    // An effect that lives 1.2345 s, with the ends its flags choose.
    game::GamePool& WithEffect(const std::string& flags = "") {
        // The flags are pasted in behind DestroyTime, so a non-empty string has to begin with a
        // comma. The template is written before the pool starts.
        game.Write("KQ_Skill/NewEffect/Fx_Life.json",
                   R"({"components": [{"type": "FxDuration", "DestroyTime": 1.2345)" + flags + "}]}");
        return game.Started();
    }
    void RunSeconds(float seconds) { game.World().Run(int(seconds * kStepsPerSecond)); }
    // Counts how often the effect's own timer stands in the shared timer list. More than one entry
    // would mean that a reuse listed it again.
    static int Listed(const FxDuration& fx) {
        const auto& list = game::TimerSystem::Inst().list;
        return int(std::count(list.begin(), list.end(), fx._timer));
    }

    test::PoolWorld game;
};

TEST_F(FxDurationTest, TheLifeIsRoundedToTheNearestMillisecond) {
    // 1.2345 s is 1234.5 ms and becomes 1235, where cutting off would give 1234; 0.4 ms becomes 0.
    const struct {
        float seconds;
        int milliseconds;
    } cases[] = {{1.2345f, 1235}, {0.3f, 300}, {2.0f, 2000}, {0.0004f, 0}};
    for (const auto& c : cases) {
        // Needs no game object or world, as the conversion is checked on DestroyTime alone.
        FxDuration fx;
        fx.DestroyTime = c.seconds;
        EXPECT_EQ(fx.LifeMilliseconds(), c.milliseconds) << c.seconds;
    }
}

TEST_F(FxDurationTest, AtItsEndAnEffectGoesBackToThePoolUnderItsOwnName) {
    game::GamePool& pool = WithEffect();
    engine::Ref<engine::GameObject> fx = pool.GetGO("Fx_Life", true, PoolType::Effect);
    ASSERT_TRUE(fx);
    // The life is 1235 ms, so the checks at 1.2 s and 1.3 s lie on either side of its end.
    RunSeconds(1.2f);
    EXPECT_TRUE(fx->ActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(fx->ActiveSelf());
    // The idle count goes by the pooled object's name with its "Effect_" prefix, not by the name
    // it was asked for.
    EXPECT_EQ(pool.IdleCount("Effect_Fx_Life"), 1);
}

TEST_F(FxDurationTest, AHidingEffectIsOnlyDeactivatedAndADestroyingOneEnds) {
    game::GamePool& pool = WithEffect(R"(, "IsHide": true)");
    engine::Ref<engine::GameObject> hidden = pool.GetGO("Fx_Life", true, PoolType::Effect);
    RunSeconds(1.3f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(hidden->ActiveSelf());
    // A hidden effect stays out of the pool: the object exists, is inactive and is not counted as
    // idle.
    EXPECT_EQ(pool.IdleCount("Effect_Fx_Life"), 0);

    game.Write("KQ_Skill/NewEffect/Fx_Gone.json",
               R"({"components": [{"type": "FxDuration", "DestroyTime": 0.5, "DestroyObj": true}]})");
    engine::Ref<engine::GameObject> gone = pool.GetGO("Fx_Gone", true, PoolType::Effect);
    RunSeconds(0.6f);
    // The reference turns false because the object itself was destroyed, where the hidden one
    // above still tests true.
    EXPECT_FALSE(gone);
}

TEST_F(FxDurationTest, AnEffectReusedBeforeItsTimerLeftTheListLivesItsWholeLifeAgain) {
    game::GamePool& pool = WithEffect();
    engine::Ref<engine::GameObject> fx = pool.GetGO("Fx_Life", true, PoolType::Effect);
    RunSeconds(0.5f);
    // A skill hands it back early and takes it out again at once.
    pool.RecycleGO(fx->Name(), &fx->Transform());
    engine::Ref<engine::GameObject> again = pool.GetGO("Fx_Life", true, PoolType::Effect);
    // The rest of the test means something only if the pool hands out the very same object.
    ASSERT_EQ(again.TryGet(), fx.TryGet());
    const FxDuration& duration = *fx->GetComponent<FxDuration>();
    EXPECT_EQ(Listed(duration), 1);
    // This makes 1.7 s since the first use, whose life would have ended at 1.235 s. The second
    // life started at 0.5 s and ends at 1.735 s, so the effect must still be showing here and gone
    // 0.1 s later.
    RunSeconds(1.2f);
    EXPECT_TRUE(fx->ActiveSelf()) << "the first use's end must not cut the second short";
    EXPECT_EQ(Listed(duration), 1);
    RunSeconds(0.1f);
    EXPECT_FALSE(fx->ActiveSelf());

    // Taken out a third time, after its end: a full life once more.
    pool.GetGO("Fx_Life", true, PoolType::Effect);
    RunSeconds(1.2f);
    EXPECT_TRUE(fx->ActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(FxDurationTest, TheEndOfARunCancelsTheEnd) {
    game::GamePool& pool = WithEffect();
    engine::Ref<engine::GameObject> fx = pool.GetGO("Fx_Life", true, PoolType::Effect);
    game.World().Step();
    // Emptying the timer list takes the pending end with it. The 2 s that follow exceed the life
    // of 1.235 s, yet the effect stays active, so whoever clears the list has to deal with effects
    // still showing.
    game::TimerSystem::Inst().RemoveAllModeList();
    RunSeconds(2);
    EXPECT_TRUE(fx->ActiveSelf());
}

TEST_F(FxDurationTest, AFadeWaitsItsDelayThenReachesTheEndAlpha) {
    game.Started();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fx_Fade");
    object->SetActive(false);
    auto& model = object->AddComponent<engine::ModelRenderer>();
    auto& fx = object->AddComponent<FxDuration>();
    // The three lists belong together by index: the first renderer starts at the first initial
    // alpha and fades to the first end alpha.
    fx.Materials = {&model};
    fx.InitMatAlphas = {0.8f};
    fx.EndMatAlphas = {0.2f};
    fx.DelayFadeTime = 0.5f;
    fx.FadeOutTime = 1;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(model.Material().alpha, 0.8f);
    RunSeconds(0.45f);
    EXPECT_FLOAT_EQ(model.Material().alpha, 0.8f);
    RunSeconds(0.55f);
    // One second has passed, half of it delay, so the fade is half done: 0.8 − 0.6 × 0.5 = 0.5. A
    // step changes alpha by 0.01, so the tolerance allows for three steps.
    EXPECT_NEAR(model.Material().alpha, 0.5f, 0.03f);
    RunSeconds(0.55f);
    // At 1.55 s delay and fade, 1.5 s together, are over, and the end alpha is met exactly.
    EXPECT_FLOAT_EQ(model.Material().alpha, 0.2f);
}

TEST_F(FxDurationTest, ASelfRotationHoldsAFixedWorldRotation) {
    game.Started();
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("Blade");
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fx_Ring", &parent->Transform());
    auto& fx = object->AddComponent<FxDuration>();
    fx.UseSelfRotation = true;
    fx.Euler = {90, 0, 0};
    parent->Transform().SetEulerAngles({0, 45, 0});
    // The parent's turn would carry over to the child; the step gives the component its chance to
    // set the world rotation back.
    game.World().Step();
    EXPECT_EQ(object->Transform().Rotation(), engine::Quat::Euler({90, 0, 0}));
}

TEST_F(FxDurationTest, ClearingTrailsSkipsTheOnesThatEnded) {
    game.Write("Effects/Streak.json", R"({"duration": 1, "loop": true, "trails": [{"lifetime": 1}]})");
    game.Started();
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fx_Streak");
    object->SetActive(false);
    auto& trail = object->AddComponent<engine::ParticleEffect>();
    trail.effect = "Effects/Streak";
    engine::Ref<engine::GameObject> ended = engine::GameObject::Create("Fx_Ended");
    ended->SetActive(false);
    auto& endedTrail = ended->AddComponent<engine::ParticleEffect>();
    endedTrail.effect = "Effects/Streak";
    auto& fx = object->AddComponent<FxDuration>();
    // The trail that will have ended stands first, so clearing has to get past it to reach the
    // live one.
    fx.trailRenderers = {&endedTrail, &trail};
    object->SetActive(true);
    ended->SetActive(true);
    engine::Destroy(*ended);
    // Twenty steps of 0.1 take about a third of a second, within the trail's lifetime of 1 s, so
    // nearly the whole path of 2 units is still there.
    for (int i = 1; i <= 20; ++i) {
        object->Transform().SetPosition({0.1f * float(i), 0, 0});
        game.World().Step();
    }
    ASSERT_GT(trail.TrailLength(0), 1.5f);
    // A skill moves the effect back to its start.
    object->Transform().SetPosition({});
    // Cleared after the move: otherwise the jump back to the start would itself be drawn as a
    // stretch of trail.
    fx.ClearTrailRenderPoint();
    game.World().Step();
    EXPECT_LT(trail.TrailLength(0), 0.01f);
}

}  // namespace

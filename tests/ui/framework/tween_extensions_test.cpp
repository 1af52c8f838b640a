/*
 * Runs panel tweens in a stepped game world and reads the live run's progress, state and target
 * between frames. The tests first set duration, curves and flags, then open the tween, and only
 * then take currentAnimationGoing, which they dereference without a check. Later tests put tweens
 * behind ActivateOnEnable, where enabling the object opens the tween and closing takes a callback.
 * Each test makes its GameWorld first, so that the objects created after it have a world to live
 * in.
 */
#include "ui/framework/tween_extensions.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/game_world.h"
#include "ui_screen.h"

namespace game {
namespace {

using test_windows::UiScreen;

const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0, 0, 1, 1);

/// A 3D object opened by a tween on itself, moving x from 0 to 100.
PanelTweenPlus& MovingTween(engine::GameObject& object) {
    auto& tween = object.AddComponent<PanelTweenPlus>();
    tween.target = engine::Ref<engine::GameObject>(&object);
    tween.SetAnimationPosition({0, 0}, {100, 0}, kLinear, kLinear);
    tween.SetAnimatioDuration(1);
    return tween;
}

TEST(PanelTweenPlus, ADurationOfZeroBecomesAHundredthOfASecond) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Banner");
    auto& tween = object->AddComponent<PanelTweenPlus>();
    tween.SetAnimatioDuration(0);
    EXPECT_FLOAT_EQ(tween.GetAnimationDuration(), 0.01f);
    // All three axes go in, but z comes back as 0 on both ends: 4 and 7 are dropped while the
    // end's y stays 6.
    tween.SetAnimationScale({2, 3, 4}, {5, 6, 7}, kLinear, kLinear);
    EXPECT_EQ(tween.animationParts.scale.start.z, 0.0f);
    EXPECT_EQ(tween.animationParts.scale.end.z, 0.0f);
    EXPECT_EQ(tween.animationParts.scale.end.y, 6.0f);
}

TEST(PanelTweenPlus, EndEventsComeAtNinetyPercentAndTheFinalEndOnceProgressPassesOne) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Banner");
    PanelTweenPlus& tween = MovingTween(*object);
    tween.animationParts.callCallback = CallCallback::END;
    int introCalls = 0;
    tween.animationParts.IntroEvents = Callback<>::From([&] { ++introCalls; });
    tween.OpenObjectAnimation();
    EXPECT_TRUE(tween.IsObjectOpened()) << "the state flips as the animation starts";

    // The reference is taken after opening and kept for the whole loop, so the reads below follow
    // the same run.
    PanelTweenRun& run = *tween.currentAnimationGoing;
    float before = run.counterTween;
    int endedStep = -1, finalStep = -1, passedOneStep = -1, passedNinetyStep = -1, eventStep = -1;
    // Stops at the final end, or after 90 steps, so that a tween that never finishes fails the
    // checks instead of hanging the test.
    for (int step = 0; step < 90 && finalStep < 0; ++step) {
        game.World().Step();
        // A crossing is the one step where the previous progress was at or below the mark and the
        // new one is above it; before must therefore be updated last in the loop.
        if (before <= 0.9f && run.counterTween > 0.9f) passedNinetyStep = step;
        if (before <= 1.0f && run.counterTween > 1.0f) passedOneStep = step;
        if (endedStep < 0 && run.animationState == AnimationStates::ENDED) endedStep = step;
        if (run.animationState == AnimationStates::FINALENDED) finalStep = step;
        if (eventStep < 0 && introCalls > 0) eventStep = step;
        before = run.counterTween;
    }
    EXPECT_EQ(endedStep, passedNinetyStep);
    ASSERT_GE(passedOneStep, 0);
    // Non-atomic: ended already, so the step that passes 1 is the final end.
    EXPECT_EQ(finalStep, passedOneStep);
    EXPECT_EQ(object->Transform().LocalPosition().x, 100.0f) << "exactly at its end values";
    EXPECT_EQ(introCalls, 1);
    EXPECT_EQ(eventStep, endedStep + 1) << "scheduled events run a frame later";
}

TEST(PanelTweenPlus, AnAtomicAnimationRaisesItsEndEventsWhenItCompletes) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Banner");
    PanelTweenPlus& tween = MovingTween(*object);
    tween.animationParts.AtomicAnimation = true;
    tween.OpenObjectAnimation();
    PanelTweenRun& run = *tween.currentAnimationGoing;
    game.World().Run(58);
    EXPECT_EQ(run.animationState, AnimationStates::READY);
    while (run.counterTween <= 1) game.World().Step();
    // Progress past 1 brings only ENDED here, and FINALENDED needs one more step; the non-atomic
    // run above reaches FINALENDED on the very step that passes 1.
    EXPECT_EQ(run.animationState, AnimationStates::ENDED);
    game.World().Step();
    EXPECT_EQ(run.animationState, AnimationStates::FINALENDED);
}

TEST(PanelTweenPlus, ALoopingRecordAlternatesOpenAndClose) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Banner");
    PanelTweenPlus& tween = MovingTween(*object);
    tween.SetAnimatioDuration(0.25f);
    tween.animationParts.SetPlayMode(PlayMode::LOOP);
    tween.OpenObjectAnimation();
    // Starts with the state right after opening and grows only on a change, so its length is the
    // number of flips plus one. Four entries mean three flips: open, closed, open, closed.
    std::vector<bool> states{tween.IsObjectOpened()};
    for (int step = 0; step < 80; ++step) {
        game.World().Step();
        if (tween.IsObjectOpened() != states.back()) states.push_back(tween.IsObjectOpened());
    }
    EXPECT_GE(states.size(), 4u);
    for (size_t i = 1; i < states.size(); ++i) EXPECT_NE(states[i], states[i - 1]);
    EXPECT_NE(tween.currentAnimationGoing->animationState, AnimationStates::AWAKE);
}

TEST(PanelTweenPlus, AFadeSkipsInactiveAndMarkedChildren) {
    test::GameWorld game;
    UiScreen screen(game.World());
    engine::GameObject& panel = screen.Box("Panel");
    engine::GameObject& shown = screen.Box("Shown", {}, {10, 10}, &panel.Transform());
    engine::GameObject& hidden = screen.Box("Hidden", {}, {10, 10}, &panel.Transform());
    engine::GameObject& marked = screen.Box("Marked", {}, {10, 10}, &panel.Transform());
    hidden.SetActive(false);
    marked.AddComponent<PanelTweenMarker>();
    auto& tween = panel.AddComponent<PanelTweenPlus>();
    tween.target = engine::Ref<engine::GameObject>(&panel);
    tween.SetFade();
    // Ending at 0.5 keeps a faded graphic apart from an untouched one, whose alpha is still 1.
    tween.SetFadeStartEndValues(0, 0.5f);
    tween.SetAnimatioDuration(0.1f);
    tween.OpenObjectAnimation();
    game.World().Run(12);
    auto alpha = [](engine::GameObject& o) { return o.GetComponent<engine::Graphic>()->Color().a; };
    EXPECT_FLOAT_EQ(alpha(panel), 0.5f);
    EXPECT_FLOAT_EQ(alpha(shown), 0.5f);
    EXPECT_FLOAT_EQ(alpha(hidden), 1.0f);
    EXPECT_FLOAT_EQ(alpha(marked), 1.0f);
}

TEST(ActivateOnEnable, TheLatestCloseCallbackRunsOnceAtTheFirstFinalEnd) {
    test::GameWorld game;
    auto first = engine::GameObject::Create("First");
    auto second = engine::GameObject::Create("Second");
    PanelTweenPlus& slow = MovingTween(*first);
    PanelTweenPlus& fast = MovingTween(*second);
    // The shorter tween must reach its final end well before the one-second one, since the test
    // depends on which closes first.
    fast.SetAnimatioDuration(0.2f);
    auto& closeSlow = first->AddComponent<ActivateOnEnable>();
    closeSlow.openTween = engine::Ref<PanelTweenPlus>(&slow);
    auto& closeFast = second->AddComponent<ActivateOnEnable>();
    closeFast.openTween = engine::Ref<PanelTweenPlus>(&fast);
    game.World().Run(80);  // both opened when enabled

    std::vector<std::string> calls;
    closeSlow.CloseAnimation(Callback<>::From([&] { calls.emplace_back("first"); }));
    // This second call replaces the first callback although it is made on another component. The
    // fast close ends within 15 steps and runs it; when the slow one ends later, nothing is left
    // to run.
    closeFast.CloseAnimation(Callback<>::From([&] { calls.emplace_back("second"); }));
    game.World().Run(15);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    game.World().Run(60);
    EXPECT_EQ(calls, std::vector<std::string>{"second"}) << "once";
}

TEST(ActivateOnEnable, EnablingStartsFromTheScalePartsStart) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("Guide");
    // Kept inactive while the components are added, so that enabling happens only once openTween
    // is set.
    object->SetActive(false);
    auto& tween = object->AddComponent<PanelTweenPlus>();
    tween.target = engine::Ref<engine::GameObject>(object.Get());
    tween.SetAnimationScale({0.5f, 0.5f, 1}, {1, 1, 1}, kLinear, kLinear);
    // SetAnimationScale leaves z at 0, so the start's z is put back by hand.
    tween.animationParts.scale.start.z = 0.5f;
    auto& onEnable = object->AddComponent<ActivateOnEnable>();
    onEnable.openTween = engine::Ref<PanelTweenPlus>(&tween);
    object->SetActive(true);
    // Read before any step: enabling itself has to write the start scale, or the object would keep
    // its old scale until the next frame.
    EXPECT_FLOAT_EQ(object->Transform().LocalScale().x, 0.5f);
    EXPECT_TRUE(tween.IsObjectOpened());
    game.World().Run(70);
    EXPECT_FLOAT_EQ(object->Transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game

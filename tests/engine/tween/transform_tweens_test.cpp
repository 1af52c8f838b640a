// Transform tweens in a running world: they move in the tween phase of each step, die quietly
// with their objects, stand still at time scale 0 unless unscaled, and are killed by target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Runs tweens through a whole World instead of a bare runner. The tween helpers take no runner and
// the tests read TweenRunner::Current(), so the fixture's world has to exist before any object or
// tween is made.
class TransformTweens : public ::testing::Test {
protected:
    Transform& Make(const std::string& name, Vec3 at = {}) {
        GameObject& object = *GameObject::Create(name);
        object.Transform().SetPosition(at);
        return object.Transform();
    }
    // Steps for the given seconds of game time at time scale 1.
    void RunSeconds(float seconds) { world.Run(static_cast<int>(std::lround(seconds * 60.0f))); }

    World world;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(TransformTweens, MoveScaleAndRotateReachTheirEnds) {
    Transform& shot = Make("Shot", {1, 0, 0});
    Transform& panel = Make("Panel");
    Transform& parent = Make("Parent", {0, 10, 0});
    Transform& child = Make("Child");
    // With false the child keeps its local pose, so its world height becomes the parent's 10 while
    // its local height stays 0.
    child.SetParent(&parent, false);

    // Held in a Ref because the Ref reads null once the tween has ended, which is how the exact
    // last step is found below.
    Ref<Tween> move(tween::Move(shot, {5, 0, 0}, 1.0f).SetEase(Ease::Linear));
    tween::Scale(panel, 2.0f, 1.0f).SetEase(Ease::Linear);
    tween::Rotate(panel, Quat::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    tween::LocalMove(child, {0, 0, 4}, 1.0f).SetEase(Ease::Linear);
    // The end is given as Euler angles because a quaternion cannot tell two full turns from none.
    tween::LocalRotate(child, {0, 0, 720}, 1.0f, tween::RotateMode::Beyond360).SetEase(Ease::Linear);

    // Half a second is 30 steps, so the linear tweens stand half way: x is 1 + 4 * 0.5 = 3 and the
    // scale 1 + 1 * 0.5 = 1.5.
    RunSeconds(0.5f);
    EXPECT_NEAR(shot.Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(panel.LocalScale().y, 1.5f, 1e-4f);
    EXPECT_NEAR(panel.EulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(child.Position().z, 2.0f, 1e-4f);
    EXPECT_NEAR(child.Position().y, 10.0f, 1e-4f) << "local: the parent's offset stays";

    // A one-second tween ends on the 60th step, not a step late from summing float steps.
    world.Run(29);
    // 30 + 29 makes 59 steps, one short of the second, so the tween must still be alive here.
    EXPECT_TRUE(move);
    world.Step();
    EXPECT_FALSE(move);
    EXPECT_EQ(shot.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(panel.LocalScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(panel.EulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(child.LocalPosition(), Vec3(0, 0, 4));
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0);
}

TEST_F(TransformTweens, ASequenceOverInactiveTargetsFiresItsCallbacksInOrder) {
    Transform& chest = Make("Chest");
    Transform& lid = Make("Lid");
    // The lid becomes inactive through its parent. Both must still reach their end values, so
    // tweening may not depend on the object being active.
    chest.GameObject().SetActive(false);
    lid.SetParent(&chest, false);

    auto& sequence = tween::NewSequence();
    // The time line is grow from 0 to 0.1, a pause to 0.15, then the lid from 0.15 to 0.35.
    sequence.Append(
        tween::Scale(chest, 1.2f, 0.1f).OnStart([&] { calls.emplace_back("grow start"); }).OnComplete([&] {
            calls.emplace_back("grow done");
        }));
    sequence.AppendInterval(0.05f);
    sequence.Append(tween::LocalMove(lid, {0, 1, 0}, 0.2f)
                        .OnStart([&] { calls.emplace_back("lid start"); })
                        .OnComplete([&] { calls.emplace_back("lid done"); }));
    sequence.OnComplete([&] { calls.emplace_back("sequence done"); });

    // The lid's start value is read when it begins, not when it was made.
    lid.SetLocalPosition({0, -1, 0});
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"grow start"}));
    // At time scale 30 the rest of the time line passes in one step.
    world.SetTimeScale(30);
    // One step now covers 30 / 60 = 0.5 s, more than the roughly 0.33 s left, so four callbacks
    // must fire in time line order within a single step.
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"grow start", "grow done", "lid start", "lid done",
                                               "sequence done"}));
    EXPECT_EQ(chest.LocalScale(), Vec3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_FALSE(chest.GameObject().ActiveSelf());
}

TEST_F(TransformTweens, ADestroyedTargetEndsItsTweensQuietly) {
    const struct {
        const char* name;
        bool inSequence;
        bool looping;
    } cases[] = {
        {"alone", false, false},
        {"in a sequence", true, false},
        // Its tween finished in this pass: the next pass must not set a value on the dead target.
        {"in a looping sequence", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Transform& ball = Make("Ball");
        Transform& other = Make("Other");
        Tween& move = tween::Move(ball, {10, 0, 0}, 0.5f)
                          .OnUpdate([&] { calls.emplace_back("update"); })
                          .OnComplete([&] { calls.emplace_back("complete"); });
        // Follows whichever tween the runner plays directly: the move when alone, or else the
        // sequence that took it in.
        Ref<Tween> outer(move);
        if (c.inSequence) {
            auto& sequence = tween::NewSequence();
            // Two moves of 0.5 s make a pass of 1 s, with the ball in the first half and the other
            // object in the second.
            sequence.Append(move).Append(tween::Move(other, {1, 0, 0}, 0.5f));
            if (c.looping) sequence.SetLoops(-1);
            outer = Ref<Tween>(sequence);
        }
        // In the looping case the ball's tween has finished when its object goes.
        RunSeconds(c.looping ? 0.75f : 0.25f);
        calls.clear();
        Destroy(ball.GameObject());
        // Long enough for the plain sequence to run out at 1 s, and for the looping one, then at
        // 2.25 s, to come round to the dead ball's slot again.
        RunSeconds(1.5f);
        EXPECT_TRUE(calls.empty()) << "no callback after its target has ended";
        if (c.inSequence) {
            EXPECT_EQ(static_cast<bool>(outer), c.looping) << "the sequence goes on (or ends) without it";
            // An endless sequence would play on into the next case and spoil the count of zero at
            // the end.
            if (outer) outer->Kill();
        } else {
            EXPECT_FALSE(outer);
        }
        Destroy(other.GameObject());
        world.Step();
    }
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0);
}

TEST_F(TransformTweens, AtTimeScaleZeroOnlyUnscaledTweensMove) {
    Transform& hero = Make("Hero");
    Transform& button = Make("Button");
    tween::Move(hero, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    tween::Scale(button, 3.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    world.SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(hero.Position(), Vec3::Zero());
    EXPECT_NEAR(button.LocalScale().x, 2.0f, 1e-4f);

    world.SetTimeScale(1);
    RunSeconds(0.5f);
    // The half second at scale 0 does not count for the hero, who is at 6 * 0.5 = 3, while the
    // unscaled button has had its full second.
    EXPECT_NEAR(hero.Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(button.LocalScale(), Vec3(3, 3, 3));
}

TEST_F(TransformTweens, KillByTargetEndsOnlyThatTargetsTweensWithoutCallbacks) {
    Transform& door = Make("Door");
    Transform& gate = Make("Gate");
    tween::Move(door, {0, 5, 0}, 1.0f).OnComplete([&] { calls.emplace_back("door"); });
    tween::Scale(door, 2.0f, 1.0f).OnComplete([&] { calls.emplace_back("door scale"); });
    tween::Move(gate, {0, 5, 0}, 1.0f).OnComplete([&] { calls.emplace_back("gate"); });
    RunSeconds(0.25f);
    EXPECT_TRUE(tween::IsTweening(door));

    EXPECT_EQ(tween::Kill(door), 2);
    EXPECT_FALSE(tween::IsTweening(door));
    EXPECT_TRUE(tween::IsTweening(gate));
    // The move uses the default ease, so the test saves the position reached instead of working it
    // out. Kill must leave the door there, neither at its start nor at its end.
    const Vec3 stopped = door.Position();
    RunSeconds(1.0f);
    EXPECT_EQ(door.Position(), stopped);
    // 1.25 s have passed, beyond the 1 s of all three tweens, so the missing door entries come
    // from the kill and not from a lack of time.
    EXPECT_EQ(calls, (std::vector<std::string>{"gate"}));
}

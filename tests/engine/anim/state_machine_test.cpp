/*
 * Drives the state machine directly, with no world or objects, so each test decides exactly how
 * much time passes. Play, CrossFade and the parameter setters change the machine, Advance moves
 * time on and appends notes of what happened, and the tests compare those notes with the state
 * info. The controller comes from the shared fixture, and its clip lengths, state speeds and event
 * times give the expected numbers. Step times are in seconds, while normalizedTime counts passes
 * of the clip and goes on past 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/controller_fixture.h"
#include "engine/anim/state_machine.h"
#include "support/log_guard.h"

using namespace engine;
using Kind = StateMachine::Note::Kind;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Every test starts with a machine of its own on a new fighter controller. Tests that compare
// Enter and Exit notes advance it once beforehand, so that notes from the very first step stay out
// of their lists.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { machine.SetController(test::FighterController()); }

    // Advances and returns what happened, as "Enter:Idle", "Event:StartAttack", ... (updates left out).
    std::vector<std::string> Step(float seconds) {
        std::vector<StateMachine::Note> notes;
        machine.Advance(seconds, notes);
        std::vector<std::string> out;
        for (const auto& n : notes) {
            if (n.kind == Kind::Update) continue;
            if (n.kind == Kind::Event) {
                out.push_back("Event:" + n.event->functionName);
            } else {
                // Whatever is not Update, Event or Enter is written as Exit, so a new kind of note
                // needs a branch of its own here.
                out.push_back((n.kind == Kind::Enter ? "Enter:" : "Exit:") + std::string(n.info.name));
            }
        }
        return out;
    }
    // Runs a real Step and keeps the event names, cutting off the six characters of the prefix. It
    // moves the machine on, so some tests call it just to let time pass and drop the result.
    std::vector<std::string> Events(float seconds) {
        std::vector<std::string> out;
        for (auto& s : Step(seconds)) {
            if (s.rfind("Event:", 0) == 0) out.push_back(s.substr(6));
        }
        return out;
    }

    StateMachine machine;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(StateMachineTest, StateAndLengthAreReadableAtOnce) {
    const AnimatorStateInfo idle = machine.CurrentStateInfo();
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_EQ(idle.nameHash, AnimatorStringToHash("Idle"));
    EXPECT_FLOAT_EQ(idle.length, 1.0f);
    EXPECT_TRUE(idle.loop);
    machine.Play("Attack");
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Attack")) << "a play is seen at once";
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo().length, 0.3f) << "clip 0.6 s at state speed 2";
}

// At state speed 2 the first step covers 0.5 s of clip time, beyond the events at 0.1, 0.25 and
// 0.4. After the replay the smaller steps bring clip time to 0.12, 0.32, 0.42 and 0.52, so the
// first three pass one event each and the last passes none.
TEST_F(StateMachineTest, EventsOfALongStepFireOnceInTimeOrder) {
    machine.Play("Attack");
    // Authored out of order; one step covers all three.
    EXPECT_EQ(Events(0.25f), (Strings{"StartAttack", "Attack1", "EndAttack"}));
    machine.Play("Attack");
    // State speed 2: clip time runs at twice the step.
    EXPECT_EQ(Events(0.06f), (Strings{"StartAttack"}));
    EXPECT_EQ(Events(0.1f), (Strings{"Attack1"}));
    EXPECT_EQ(Events(0.05f), (Strings{"EndAttack"}));
    EXPECT_EQ(Events(0.05f), Strings{}) << "no repeats once passed";
}

TEST_F(StateMachineTest, LoopingEventsFireOncePerPassAcrossTheLoopEnd) {
    machine.Play("Run");  // events at 0 ("left") and 0.25 ("right") of a 0.5 s loop
    EXPECT_EQ(Events(0.3f), (Strings{"Step", "Step"}));
    // 0.3 -> 1.55: passes the end of pass 1, all of pass 2 and into pass 4.
    std::vector<StateMachine::Note> notes;
    // The step crosses events at 0.5, 0.75, 1.0, 1.25 and 1.5 s, which start with "left" because
    // "right" at 0.25 has already fired. The total of 1.55 s over a 0.5 s clip gives the 3.1
    // passes checked below.
    machine.Advance(1.25f, notes);
    Strings sides;
    for (const auto& n : notes) {
        if (n.kind == Kind::Event) sides.push_back(n.event->stringParameter);
    }
    EXPECT_EQ(sides, (Strings{"left", "right", "left", "right", "left"}));
    EXPECT_NEAR(machine.CurrentStateInfo().normalizedTime, 3.1f, 1e-4f);
}

// "left" is due at 0, 0.5, ... 9.5 s and "right" at 0.25, 0.75, ... 9.75 s, twenty of each. The
// run ends at about 9.83 s, well away from the events at 9.75 and 10, so rounding in the summed
// steps cannot change the counts.
TEST_F(StateMachineTest, SmallStepsCountEveryPassExactly) {
    machine.Play("Run");
    int left = 0, right = 0;
    for (int i = 0; i < 590; ++i) {  // 9.83 s: 20 passes begun, the 20th past its middle
        std::vector<StateMachine::Note> notes;
        machine.Advance(kStep, notes);
        for (const auto& n : notes) {
            if (n.kind != Kind::Event) continue;
            (n.event->stringParameter == "left" ? left : right) += 1;
        }
    }
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, 20);
}

TEST_F(StateMachineTest, ReplayRestartsTheState) {
    machine.Play("Run");
    Events(0.4f);
    machine.Play("Run");
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo().normalizedTime, 0.0f);
    // Playing the current state again is a full exit and entry, so the event at time 0 fires once
    // more.
    EXPECT_EQ(Step(0.01f), (Strings{"Exit:Run", "Enter:Run", "Event:Step"}));
}

TEST_F(StateMachineTest, PlayFromANormalisedTime) {
    // Half of the 2 s clip is 1 s in, so the next step of 1 s lands exactly on the end, where
    // EndAni sits. The second step runs past it and must not fire it again.
    machine.Play("Death", 0.5f);
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_EQ(Events(1.0f), (Strings{"EndAni"})) << "an event at the very end of a clip fires";
    EXPECT_EQ(Events(1.0f), Strings{});
    EXPECT_GT(machine.CurrentStateInfo().normalizedTime, 1.0f) << "a finished clip holds and keeps counting";
}

// A refused request returns false and leaves both the state and its time alone: 0.2 s into the 1 s
// idle is still 0.2.
TEST_F(StateMachineTest, UnknownStateIsIgnored) {
    Events(0.2f);
    EXPECT_FALSE(machine.Play("idle")) << "names are case-sensitive";
    EXPECT_FALSE(machine.CrossFade("Nowhere", 0.1f));
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Idle"));
    EXPECT_NEAR(machine.CurrentStateInfo().normalizedTime, 0.2f, 1e-6f);
}

TEST_F(StateMachineTest, SpeedZeroFreezesTimeAndEvents) {
    machine.Play("Attack");
    // This puts clip time at 0.02, short of StartAttack at 0.1. Later, 0.1 s at machine speed 0.5
    // and state speed 2 adds 0.1, and 0.12 passes the event.
    Events(0.01f);
    machine.SetSpeed(0);
    const float frozen = machine.CurrentStateInfo().normalizedTime;
    for (int i = 0; i < 120; ++i) EXPECT_EQ(Events(kStep), Strings{});
    EXPECT_EQ(machine.CurrentStateInfo().normalizedTime, frozen);
    machine.SetSpeed(0.5f);
    EXPECT_EQ(Events(0.1f), (Strings{"StartAttack"})) << "0.05 s of state time at half speed";
}

TEST_F(StateMachineTest, TriggerStartsAttackWhichReturnsToIdleByItself) {
    Events(0.1f);
    machine.SetTrigger("Attack");
    // The trigger is acted on during the next Advance, not inside SetTrigger. No attack event can
    // show yet, since one step covers only about 0.03 s of clip time and the first event is at
    // 0.1.
    EXPECT_EQ(Step(kStep), (Strings{"Exit:Idle", "Enter:Attack"}));
    EXPECT_FALSE(machine.GetBool("Attack")) << "the transition used the trigger up";
    Strings seen;
    // Thirty steps are half a second: enough for the 0.3 s attack and its return, but too short
    // for idle to reach its own event at 0.5 s.
    for (int i = 0; i < 30; ++i) {
        for (auto& s : Step(kStep)) seen.push_back(s);
    }
    EXPECT_EQ(seen, (Strings{"Event:StartAttack", "Event:Attack1", "Event:EndAttack", "Exit:Attack",
                             "Enter:Idle"}));
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Idle"));
}

// A trigger stays set until a transition uses it or ResetTrigger clears it, so one set in a state
// without a matching transition takes effect after a later change of state.
TEST_F(StateMachineTest, ATriggerWaitsUntilAStateCanUseIt) {
    machine.Play("Run");
    machine.SetTrigger("Attack");  // Run has no attack transition
    Step(0.2f);
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Run"));
    EXPECT_TRUE(machine.GetBool("Attack")) << "still set";
    machine.Play("Idle");
    Step(kStep);
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Attack"));
    machine.SetTrigger("Attack");
    machine.ResetTrigger("Attack");
    for (int i = 0; i < 60; ++i) Step(kStep);
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Idle")) << "a reset trigger is not taken";
}

TEST_F(StateMachineTest, AnyStateTransitionAndIntCondition) {
    machine.SetInteger("SkillNum", 2);
    Step(kStep);
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Skill2"));
    // Put back to 0 so that the skill condition no longer holds and the Death trigger alone
    // decides the next change.
    machine.SetInteger("SkillNum", 0);
    machine.SetTrigger("Death");
    Step(kStep);
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Death"));
    machine.SetTrigger("Death");
    Step(kStep);
    EXPECT_GT(machine.CurrentStateInfo().normalizedTime, 0.0f) << "death does not restart itself";
    EXPECT_TRUE(machine.GetBool("Death")) << "so the trigger stays set";
}

TEST_F(StateMachineTest, CrossFadeBlendsThenSettles) {
    Events(0.5f);
    // The fade length is a fraction of the current state's length, so it lasts 0.25 s. During the
    // fade the old state remains the current one and the target is reported as the next one.
    machine.CrossFade("Run", 0.25f);  // a quarter of idle's 1 s
    EXPECT_TRUE(machine.IsInTransition());
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Idle"));
    EXPECT_TRUE(machine.NextStateInfo().IsName("Run"));
    Step(0.1f);
    // After 0.1 s the fade is 0.1 / 0.25 = 0.4 done, and Run is 0.1 / 0.5 = 0.2 through its clip.
    EXPECT_NEAR(machine.TransitionInfo().normalizedTime, 0.4f, 1e-5f);
    EXPECT_NEAR(machine.NextStateInfo().normalizedTime, 0.2f, 1e-5f) << "both states advance";
    StateMachine::PoseLayer layers[2];
    // Layer 0 is the state being left and layer 1 the one coming in, and their weights add up to
    // 1.
    ASSERT_EQ(machine.PoseLayers(layers), 2);
    EXPECT_NEAR(layers[0].weight, 0.6f, 1e-5f);
    EXPECT_NEAR(layers[1].weight, 0.4f, 1e-5f);
    // This brings the fade to 0.3 s, past its end, so Idle exits. Run keeps the time it gained
    // while fading in and passes its event at 0.25 s instead of starting again.
    EXPECT_EQ(Step(0.2f), (Strings{"Exit:Idle", "Event:Step"}));
    EXPECT_FALSE(machine.IsInTransition());
    EXPECT_TRUE(machine.CurrentStateInfo().IsName("Run"));
    EXPECT_TRUE(machine.NextStateInfo().name.empty());
}

TEST_F(StateMachineTest, AStateReplacedBeforeItsStepIsNeverAnnounced) {
    Step(kStep);
    machine.Play("Attack");
    machine.Play("Run");
    // Attack was current for a moment between two steps, so it gets neither Enter nor Exit. Idle,
    // the last state that was announced, is the one that exits.
    EXPECT_EQ(Step(kStep), (Strings{"Exit:Idle", "Enter:Run", "Event:Step"}));
}

TEST_F(StateMachineTest, ParametersExistByKind) {
    EXPECT_TRUE(machine.HasParameter("SkillNum", AnimatorParameterType::Int));
    EXPECT_FALSE(machine.HasParameter("SkillNum", AnimatorParameterType::Float));
    EXPECT_FALSE(machine.HasParameter("Missing", AnimatorParameterType::Trigger));
    EXPECT_FALSE(machine.SetFloat("SkillNum", 2)) << "wrong kind";
    EXPECT_TRUE(machine.GetBool("Grounded")) << "default";
    machine.SetBool("Grounded", false);
    machine.SetFloat("Blend", 0.5f);
    // Reset puts parameters back to the controller's defaults, not simply to zero: Grounded
    // becomes true again and Blend 0.
    machine.Reset();
    EXPECT_TRUE(machine.GetBool("Grounded"));
    EXPECT_EQ(machine.GetFloat("Blend"), 0.0f);
}

TEST(AnimatorController, ProblemsNameTheEntry) {
    auto c = test::FighterController();
    EXPECT_TRUE(c->Problems().empty());
    // The indices follow the fixture's lists: state 0 is Idle, transition 1 is Idle to Attack, and
    // clip 0 is idle with its one event. That clip lasts 1 s, so an event at 4 cannot lie inside
    // it.
    c->states[0].clip = "idel";
    c->transitions[1].conditions[0].parameter = "Atack";
    c->clips[0].events[0].time = 4;
    // Problems come grouped as states, then transitions, then clips, and entries are numbered from
    // 0.
    const auto problems = c->Problems();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "Fighter: state \"Idle\": clip \"idel\" does not exist");
    EXPECT_EQ(problems[1],
              "Fighter: transition 1 (\"Idle\" -> \"Attack\"): parameter \"Atack\" does not exist");
    EXPECT_EQ(problems[2], "Fighter: clip \"idle\": event 0 (\"Breathe\") at 4 lies outside the clip");
}

// A striding walk plays one pass per stride of the ground speed in its parameter, and at its own
// speed while that is 0; a stride parameter of the wrong kind is a controller fault.
TEST(StateMachineStride, AWalkKeepsPaceWithTheGroundSpeedItIsGiven) {
    auto controller = test::FighterController();
    controller->parameters.push_back({"WalkSpeed", AnimatorParameterType::Float});
    // The last two values are the stride length of 2 and the parameter that supplies the ground
    // speed. The 1.5 is the state's own speed, used while that parameter is 0.
    controller->states.push_back({"Walk", "run", 1.5f, {}, 2.0f, "WalkSpeed"});
    StateMachine machine;
    machine.SetController(controller);
    ASSERT_TRUE(machine.Play("Walk"));
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo().length, 0.5f / 1.5f);
    // The pace becomes 8 / 2 = 4 passes a second, so a pass takes 0.25 s. The state's own 1.5 is
    // replaced, not multiplied in.
    ASSERT_TRUE(machine.SetFloat("WalkSpeed", 8.0f));
    EXPECT_FLOAT_EQ(machine.CurrentStateInfo().length, 0.25f) << "8 units a second over strides of 2";
    std::vector<StateMachine::Note> notes;
    machine.Advance(0.125f, notes);
    EXPECT_NEAR(machine.CurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(controller->Problems().empty());

    // Speed exists in the fixture but is an Int, so the name is found and the kind is the one
    // problem reported.
    controller->states.back().strideParameter = "Speed";
    EXPECT_EQ(controller->Problems().size(), 1u);
}

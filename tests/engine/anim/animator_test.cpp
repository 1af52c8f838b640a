// The animator component in a running world: state lengths at once, clip events to every
// listener of the object, bone curves, switching off and on, and clones.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Events as "label:functionName", across every listener, in the order heard.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class EventLog : public Component, public AnimationEventListener {
public:
    std::string label = "log";
    void OnAnimationEvent(const AnimationEvent& event) override {
        Heard().push_back(label + ":" + event.functionName);
    }
    void Fields(FieldVisitor& v) override { v("label", label); }
};

// Not a listener: must be passed over.
class Bystander : public Component {};

// A controller whose only clip raises the arm of "Body/Arm" from y 0 to 2 over a second and
// turns it about z, with an event half way.
std::shared_ptr<AnimatorController> WaveController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Wave";
    AnimationClip clip = test::Clip("wave", 1.0f, false, {{0.5f, "Half", ""}});
    clip.curves.push_back({"Arm", BoneChannel::PositionY, AnimationCurve::Linear(0, 0, 1, 2)});
    clip.curves.push_back({"Arm", BoneChannel::RotationZ, AnimationCurve::Linear(0, 0, 1, 90)});
    c->clips = {clip};
    c->states = {{"Wave", "wave", 1.0f, {}}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        RegisterAnimationComponents();
        RegisterComponent<EventLog>("EventLog");
        Heard().clear();
    }
    ~AnimatorTest() override { Heard().clear(); }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Heard());
        return taken;
    }

    World world;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(AnimatorTest, StateLengthIsReadableInTheFrameTheAnimatorIsAdded) {
    GameObject& boss = *GameObject::Create("Boss");
    auto& animator = boss.AddComponent<Animator>();
    animator.SetController(test::FighterController());
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().length, 1.0f);

    // Played at once, before any step: the attack state runs its 0.6 s clip at double speed.
    animator.Play("Attack");
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Attack"));
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().length, 0.3f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ClipEventsReachEveryListenerOnceEachPassAcrossALongStep) {
    GameObject& monster = *GameObject::Create("Monster");
    monster.AddComponent<EventLog>().label = "brain";
    monster.AddComponent<Bystander>();
    auto& animator = monster.AddComponent<Animator>();
    animator.SetController(test::FighterController());
    monster.AddComponent<EventLog>().label = "fx";

    // One step of 0.5 s carries the whole 0.3 s attack and its return to idle.
    animator.Play("Attack");
    world.SetTimeScale(30);
    world.Step();
    EXPECT_EQ(Take(), (Events{"brain:StartAttack", "fx:StartAttack", "brain:Attack1", "fx:Attack1",
                              "brain:EndAttack", "fx:EndAttack"}));
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));

    // A looping clip over a long step: every pass fires its events, in time order.
    animator.Play("Run");
    world.SetTimeScale(75);  // 1.25 s a step: passes at 0, 0.25, ... 1.25 of a 0.5 s clip
    world.Step();
    const Events run = Take();
    EXPECT_EQ(std::count(run.begin(), run.end(), "brain:Step"), 6);
    EXPECT_EQ(std::count(run.begin(), run.end(), "fx:Step"), 6);

    // Frozen at time scale 0 and at speed 0: no event comes twice or early.
    world.SetTimeScale(0);
    world.Run(10);
    world.SetTimeScale(1);
    animator.SetSpeed(0);
    world.Run(10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, AnEventThatEndsTheObjectStopsTheRest) {
    GameObject& monster = *GameObject::Create("Monster");
    struct Ender : Component, AnimationEventListener {
        void OnAnimationEvent(const AnimationEvent& event) override {
            Heard().push_back("ender:" + event.functionName);
            if (event.functionName == "StartAttack") Destroy(GameObject());
        }
    };
    monster.AddComponent<Ender>();
    auto& animator = monster.AddComponent<Animator>();
    animator.SetController(test::FighterController());
    monster.AddComponent<EventLog>();
    animator.Play("Attack");
    world.SetTimeScale(30);
    world.Step();
    // The object ends with the first event: its animator stops there.
    EXPECT_EQ(Take(), (Events{"ender:StartAttack"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, BoneCurvesPoseAChildFoundByName) {
    GameObject& hero = *GameObject::Create("Hero");
    GameObject& body = *GameObject::Create("Body", &hero.Transform());
    GameObject& arm = *GameObject::Create("Arm", &body.Transform());
    arm.Transform().SetLocalEulerAngles({10, 0, 0});
    auto& animator = hero.AddComponent<Animator>();
    animator.SetController(WaveController());
    hero.AddComponent<EventLog>();

    world.Run(30);
    EXPECT_NEAR(arm.Transform().LocalPosition().y, 1.0f, 0.02f);
    const Vec3 euler = arm.Transform().LocalEulerAngles();
    EXPECT_NEAR(euler.z, 45.0f, 1.0f);
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f) << "an axis the clip leaves alone keeps its pose";
    EXPECT_EQ(Take(), (Events{"log:Half"}));

    world.Run(60);
    EXPECT_FLOAT_EQ(arm.Transform().LocalPosition().y, 2.0f) << "holds the last pose";
    EXPECT_EQ(hero.Transform().LocalPosition(), Vec3::Zero()) << "only the named bone moves";
}

TEST_F(AnimatorTest, SwitchedOffItStandsStillAndStartsOverWhenSwitchedOn) {
    const struct {
        const char* name;
        std::function<void(Animator&, bool)> turn;
    } ways[] = {
        {"component", [](Animator& a, bool on) { a.SetEnabled(on); }},
        {"object", [](Animator& a, bool on) { a.GameObject().SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (bool keep : {false, true}) {
            SCOPED_TRACE(keep ? "keeps its state" : "starts over");
            GameObject& monster = *GameObject::Create("Monster");
            auto& animator = monster.AddComponent<Animator>();
            animator.SetController(test::FighterController());
            animator.SetKeepStateOnDisable(keep);
            monster.AddComponent<EventLog>();
            animator.Play("Death");
            world.Run(30);
            EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.25f, 1e-3f);

            way.turn(animator, false);
            world.Run(200);
            EXPECT_TRUE(Take().empty()) << "no EndAni while switched off";
            EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.25f, 1e-3f);

            way.turn(animator, true);
            EXPECT_EQ(animator.CurrentStateInfo().IsName("Death"), keep);
            world.Run(keep ? 90 : 1);
            EXPECT_EQ(Take(), keep ? Events{"log:EndAni"} : Events{});
            Destroy(monster);
            world.Step();
        }
    }
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnBonesAndTellsItsOwnListeners) {
    GameObject& original = *GameObject::Create("Hero");
    GameObject& arm = *GameObject::Create("Arm", &original.Transform());
    auto& animator = original.AddComponent<Animator>();
    animator.SetController(WaveController());
    animator.SetSpeed(2);
    original.AddComponent<EventLog>().label = "original";
    original.SetActive(false);

    Ref<GameObject> copy = Instantiate(original);
    copy->SetActive(true);
    copy->GetComponent<EventLog>()->label = "copy";
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->Controller(), nullptr) << "found again by its name";
    EXPECT_EQ(copied->Controller()->name, "Wave");
    EXPECT_FLOAT_EQ(copied->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(copied->CurrentStateInfo().length, 1.0f);

    world.Run(15);  // a quarter second at double speed: half way
    EXPECT_EQ(Take(), (Events{"copy:Half"}));
    EXPECT_NEAR(copy->Transform().Find("Arm")->LocalPosition().y, 1.0f, 0.05f);
    EXPECT_EQ(arm.Transform().LocalPosition().y, 0.0f) << "the original's arm stays";
}

// Sound, animation and effect-shaping triggers in small casts by a real hero.
#include "fight/skill/triggers/presentation_triggers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/loopback.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;

// A controller of one-second looping states, each playing the clip of its own name.
std::shared_ptr<engine::AnimatorController> LoopingController(const std::string& name,
                                                              std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    // Clip and state share one name, and the state finds its clip by that name. Spelling counts:
    // "idle" and "Idle" become two separate states, which the pooled effects below rely on.
    for (const char* state : states) {
        engine::AnimationClip clip;
        clip.name = state;
        clip.length = 1;
        clip.loop = true;
        controller->clips.push_back(clip);
        engine::AnimatorState s;
        s.name = state;
        s.clip = state;
        controller->states.push_back(s);
    }
    return controller;
}

// Holds the arena a cast runs in, the hero who casts and the pool its effects come from. hero and
// pool are references taken from arena, and members are initialised in the order they are
// declared, so arena has to stay first. Each test builds its cast from hero and data, starts it
// with Start, moves time on with arena.Step and then checks the pool with Out.
struct Presentation : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    GamePool& pool = arena.Pool();
    RuneSkillData data{"20000013",   nullptr, FunctionType::Damage,          DamageType::Fixed,
                       0.0f,         0.0f,    std::make_shared<PointerDt>(), std::make_shared<RuneFxData>(),
                       Element::None};

    /// A pooled effect with a hit volume whose root carries an animator of `states`, and a
    /// grandchild named `grandchild`.
    void StockEffect(const std::string& name, const std::string& grandchild = "Glow") {
        // Builds the chain effect, "Root", grandchild. Callers give the name without "Effect_", as
        // the casts do: "Line" is stocked and later counted as "Effect_Line".
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_" + name);
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root", &fx->Transform());
        engine::GameObject::Create(grandchild, &root->Transform());
        // Both spellings are needed: a line strike is expected in "idle", while the flight switch
        // is expected to reach "Idle" and "Attack".
        root->AddComponent<engine::Animator>().SetController(
            LoopingController("FxTest", {"idle", "attack", "Idle", "Attack"}));
        // The collider sits on the outer object but points at the inner root, which is how State
        // gets to the animator.
        fx->AddComponent<SkillCollider>().Root = root.Get();
        root->SetActive(false);
        pool.RecycleGO(fx->Name(), &fx->Transform());
    }
    // Goes from the effect's collider to its root and on to the animator there, so it needs an
    // effect laid out as StockEffect builds it.
    static std::string State(const engine::GameObject& fx) {
        const auto* root = fx.GetComponent<SkillCollider>()->Root.TryGet();
        return std::string(root->GetComponent<engine::Animator>()->CurrentStateInfo().name);
    }
    // Starts the sub-skills of one step in queue order. Triggers added with Now already act inside
    // this call: the sound test reads its result without any arena step.
    static void Start(const SubSkillQueue& step) {
        for (const auto& s : step) s->StartLogic("");
    }
    // Counts running effects by the "Effect_" prefix, passing over empty entries and objects of
    // other names. Zero after a cast means that no effect is left running.
    int Out() const {
        int out = 0;
        for (const auto& fx : pool.RunningFxs()) out += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
        return out;
    }
};

// The second request differs from the first in volume alone and still adds no second voice. The
// third names a clip that was never added, and its trigger has to end like the others.
TEST_F(Presentation, TwoSoundsOfOneClipInOneFramePlayItOnce) {
    engine::Audio& audio = engine::Audio::Of(arena.World());
    ASSERT_TRUE(audio.Open(engine::AudioOutput::Loopback));
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Music");
    MgrMusic& music = root->AddComponent<MgrMusic>();
    const engine::AudioClip clip = test::Sine("Skill_Slash", 441, 0.5f);
    music.AddClip(clip);
    CastBuilder cast(hero, data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlaySound{.soundName = "Skill_Slash"})
                        .Now(cast::PlaySound{.soundName = "Skill_Slash", .volPercent = 0.5f})
                        .Now(cast::PlaySound{.soundName = "Unknown"})
                        .Done();
    Start(cast.FirstStep());
    EXPECT_EQ(music.ActiveCount("Skill_Slash"), 1);
    for (const auto& trigger : s->Triggers())
        EXPECT_TRUE(trigger->IsEnded()) << "a sound ends in its own step";
    s->SkillFinish(false);
}

TEST_F(Presentation, AnAnimationWaitsWhileTheModelIsHidden) {
    ModelEntity* model = hero.modelEntity();
    ASSERT_NE(model, nullptr);
    auto controller = LoopingController("HeroTest", {"Idle", "Skill1"});
    engine::Animator& animator = model->GameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    model->Animator = &animator;
    // Hidden before the cast starts, because a Now trigger acts during Start and would meet a
    // visible model otherwise.
    model->GameObject().SetActive(false);
    CastBuilder cast(hero, data);
    SubSkillPtr s = cast.Sub("1").Opening().Now(cast::PlayAnimation{"Skill1"}).Done();
    Start(cast.FirstStep());
    arena.Step(0.1f);
    EXPECT_EQ(s->Triggers()[0]->triggerState(), TriggerState::Running);
    model->GameObject().SetActive(true);
    // One short step after the model is shown is enough for the waiting trigger to play its state
    // and end.
    arena.Step(0.02f);
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
    EXPECT_EQ(animator.CurrentStateInfo().name, "Skill1");
    s->SkillFinish(false);
}

TEST_F(Presentation, HideBipHidesAndShowsTheNamedPartsOnly) {
    ModelEntity* model = hero.modelEntity();
    ASSERT_NE(model, nullptr);
    engine::Ref<engine::GameObject> left = engine::GameObject::Create("Golem_LeftHand", &model->Transform());
    engine::Ref<engine::GameObject> deep = engine::GameObject::Create("Golem_RightHand", &left->Transform());
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Golem_Head", &model->Transform());
    // Hiding has to come first, since the parts start out active and showing them would change
    // nothing. The second pass then begins with both hands hidden, so it also proves that inactive
    // parts are found.
    for (const bool active : {false, true}) {
        CastBuilder cast(hero, data);
        SubSkillPtr s =
            cast.Sub("1")
                .Opening()
                .Now(cast::HideBip{.bipNames = "Golem_LeftHand|Golem_RightHand", .active = active})
                .Done();
        Start(cast.FirstStep());
        EXPECT_EQ(left->ActiveSelf(), active);
        // ActiveSelf reads the object's own flag, not its parent's. The right hand hangs under the
        // hidden left one, so this shows that it was switched itself.
        EXPECT_EQ(deep->ActiveSelf(), active) << "found under a hidden part too";
        EXPECT_TRUE(other->ActiveSelf());
        s->SkillFinish(false);
        EXPECT_EQ(left->ActiveSelf(), active) << "the end restores nothing";
    }
}

TEST_F(Presentation, ALineStrikeGrowsTowardsEightyThenFinishesItsSubSkillByAHit) {
    StockEffect("Line");
    CastBuilder cast(hero, data);
    const Quat turn = Quat::Euler(0, 30, 0);
    SubSkillPtr s =
        cast.Sub("1")
            .Opening()
            .Now(cast::LineFx{.fxName = "Line", .startPoint = {1, 0.5f, 2}, .qua = turn, .lifeTime = 0.5f})
            .Done();
    Start(cast.FirstStep());
    engine::GameObject* fx = s->Fx();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Transform().Position(), (Vec3{1, 0.5f, 2}));
    EXPECT_TRUE(fx->Transform().Rotation() == turn);
    EXPECT_EQ(State(*fx), "idle");
    // One step: 1 moved a tenth of the way to 80.
    EXPECT_NEAR(fx->Transform().LocalScale().z, 8.9f, 1e-3f);
    arena.Step(0.2f);
    // Each step covers a tenth of what remains, so the length after n steps is 80 - 79 * 0.9^n:
    // 8.9, then 16.0, about 49.4 after nine and 52.5 after ten. It nears 80 without reaching it.
    EXPECT_GT(fx->Transform().LocalScale().z, 50.0f);
    EXPECT_LT(fx->Transform().LocalScale().z, 80.0f);
    // 0.2 s and 0.4 s make 0.6 s, past the lifetime of 0.5 s, so the sub-skill ends with no call
    // to SkillFinish.
    arena.Step(0.4f);
    EXPECT_TRUE(s->HasEnded());
    EXPECT_EQ(pool.IdleCount("Effect_Line"), 1);
    EXPECT_EQ(Out(), 0);
}

TEST_F(Presentation, ARotationBlendsAfterItsDelayAndThenHolds) {
    StockEffect("Line");
    const Quat a = Quat::Euler(0, 0, 0);
    const Quat b = Quat::Euler(0, 90, 0);
    CastBuilder cast(hero, data);
    SubSkillPtr s =
        cast.Sub("1")
            .Opening()
            .Now(cast::LineFx{.fxName = "Line"})
            .OnFx(cast::FxRotation{.startQua = a, .endQua = b, .rotateTime = 0.5f, .delayTime = 0.25f})
            .Done();
    Start(cast.FirstStep());
    engine::GameObject* fx = s->Fx();
    ASSERT_NE(fx, nullptr);
    // 0.2 s is still within the delay of 0.25 s, so the start rotation stands.
    arena.Step(0.2f);
    EXPECT_TRUE(fx->Transform().Rotation() == a);
    arena.Step(0.3f);
    // At 0.5 s the turn has run 0.25 s of its 0.5 s, which is about 45 of the 90 degrees. The wide
    // bounds leave room for step timing.
    const float yaw = fx->Transform().EulerAngles().y;
    EXPECT_GT(yaw, 20.0f);
    EXPECT_LT(yaw, 70.0f);
    arena.Step(0.5f);
    EXPECT_TRUE(fx->Transform().Rotation() == b);
    // The turn was complete at 0.75 s. Setting the rotation back from outside shows that the
    // trigger goes on writing the end rotation afterwards.
    fx->Transform().SetRotation(a);
    arena.Step(0.05f);
    EXPECT_TRUE(fx->Transform().Rotation() == b) << "held against any other turn";
    s->SkillFinish(false);
    EXPECT_EQ(Out(), 0);
}

TEST_F(Presentation, TheBladesFlightSwitchesTheEffectAnimationAndTheFullPowerGlow) {
    // The second name is the counter-example: a grandchild called anything else must be left alone
    // by the full-power trigger.
    for (const char* grandchild : {SkillTrigger::SkillTrigger_ShowFullPower::kFullPowerName, "Other"}) {
        // A name of its own for each pass keeps the pool from handing out the effect of the pass
        // before, whose grandchild has the other name.
        const std::string name = std::string("Blade_") + grandchild;
        StockEffect(name, grandchild);
        CastBuilder cast(hero, data);
        SubSkillPtr s = cast.Sub<SubSkillAround>("1", 0)
                            .Opening()
                            .Now(cast::LineFx{.fxName = name})
                            .OnFx(cast::FxAnimation{})
                            .OnFx(cast::ShowFullPower{})
                            .Done();
        auto& around = static_cast<SubSkillAround&>(*s);
        around.ActiveFly(true);  // before the effect: ignored
        Start(cast.FirstStep());
        arena.Step(0.02f);
        engine::GameObject* fx = s->Fx();
        ASSERT_NE(fx, nullptr);
        // Effect, then "Root", then the grandchild, in the order StockEffect nested them.
        engine::GameObject& glow = fx->Transform().Children()[0]->Children()[0]->GameObject();
        const bool named = glow.Name() == SkillTrigger::SkillTrigger_ShowFullPower::kFullPowerName;
        // Switched off by hand so that being shown is a visible change; the one with the other
        // name has to stay off from here to the end.
        glow.SetActive(false);
        around.ActiveFly(false);
        EXPECT_EQ(State(*fx), "Idle");
        EXPECT_EQ(glow.ActiveSelf(), named) << "shown while the blades are home";
        around.ActiveFly(true);
        EXPECT_EQ(State(*fx), "Attack");
        EXPECT_FALSE(glow.ActiveSelf());
        // Stopped while the blades are still out and the glow is hidden, so the glow can only be
        // on afterwards if ending the cast shows it. The reference stays usable because the effect
        // goes back to the pool, as the idle count confirms.
        s->FastStop();
        EXPECT_EQ(glow.ActiveSelf(), named) << "the end shows it again";
        EXPECT_EQ(pool.IdleCount("Effect_" + name), 1);
        EXPECT_EQ(Out(), 0);
    }
}

}  // namespace
}  // namespace game

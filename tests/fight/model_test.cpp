// Fighter bodies: bind points, guarded animator parameters, looks and the hurt flash, and
// the relay of animation events and state effects to the fighter.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/model/model_renderer.h"
#include "engine/scene/transform.h"
#include "engine/setup/engine_setup.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/animator_listener.h"
#include "fight/model/model_entity.h"
#include "fight/setup/fight_components.h"
#include "fight/support/arena.h"
#include "foundation/foundation_components.h"
#include "foundation/pool/game_pool.h"
#include "support/game_world.h"

namespace game {
namespace {

// A world of its own: a pool, a model template "Body" with a bare animator, and an effect.
class ModelWorld : public ::testing::Test {
protected:
    ModelWorld() {
        // All three sets of components are registered before the first template is loaded, because
        // the JSON below names its components by type and they have to be known by then.
        engine::RegisterEngineComponents();
        RegisterFoundationComponents();
        RegisterFightComponents();
        // The template brings an effect root, "t_fxRoot", and a plain child, "Socket", but none of
        // the other bind points. The tests rely on both the presence of the first and the absence
        // of the rest.
        game.Write("Model/Body.json",
                   R"({"name": "Body", "components": [{"type": "Animator"}, {"type": "ModelEntity"},
                       {"type": "AnimatorListener"}], "children": [{"name": "t_fxRoot"}, {"name": "Socket"}]})");
        game.Write("KQ_Skill/NewEffect/Fx_State.json", R"({"name": "Fx_State"})");
        auto root = engine::GameObject::Create("Pool");
        auto stay = engine::GameObject::Create("PoolObjStay", &root->Transform());
        pool = &root->AddComponent<GamePool>();
        // The pool is fully set up before the world steps for the first time, and the fighter
        // comes after that, since LoadModel needs a working pool to take the body from.
        pool->PoolObjStay = &stay->Transform();
        pool->PreLoad = false;
        game.World().Step();
        fighter = &engine::GameObject::Create("Fighter")->AddComponent<PlayerCtrl>();
        fighter->LoadModel("Body");
        model = fighter->modelEntity();
        listener = fighter->modelListener();
    }

    // A controller: "Idle", and "Cast" (1 s) entered on the trigger "Go" and left at its end;
    // "Speed" is a float here.
    void UseController(const AnimatorStateEvent& ev) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Test";
        engine::AnimationClip idle;
        idle.name = "Idle";
        idle.length = 1;
        idle.loop = true;
        engine::AnimationClip cast;
        cast.name = "Cast";
        cast.length = 1;
        controller->clips = {idle, cast};
        controller->parameters = {{.name = "Speed", .type = engine::AnimatorParameterType::Float},
                                  {.name = "Go", .type = engine::AnimatorParameterType::Trigger}};
        engine::AnimatorState idleState;
        idleState.name = "Idle";
        idleState.clip = "Idle";
        engine::AnimatorState castState;
        castState.name = "Cast";
        castState.clip = "Cast";
        // This behaviour reports the entry, progress and exit of "Cast". "Idle" has none, so the
        // fixture hears events from one state only.
        castState.behaviours = {"AnimatorStateEmitter"};
        controller->states = {idleState, castState};
        engine::AnimatorTransition go;
        go.from = "Idle";
        go.to = "Cast";
        go.conditions = {{.mode = engine::AnimatorConditionMode::If, .parameter = "Go"}};
        engine::AnimatorTransition back;
        back.from = "Cast";
        back.to = "Idle";
        back.hasExitTime = true;
        // The exit time is in lengths of the clip, so 1 means one full run. "Cast" therefore lasts
        // 1 s and falls back to "Idle" without a trigger, which lets a test enter it again.
        back.exitTime = 1;
        controller->transitions = {go, back};
        controller->defaultState = "Idle";
        // The controller goes in first and the list of events second; only then is the listener
        // bound to the emitter, so that both ends exist when they are joined.
        model->Animator->SetController(controller);
        listener->StateEvents = {{.State = "Cast", .Event = ev}};
        listener->BindEmitter();
    }

    // The world is declared first and owns the objects behind the pointers below. They are plain
    // pointers and don't notice a destroyed object, so a test that destroys one takes an
    // engine::Ref beforehand.
    test::GameWorld game;
    GamePool* pool = nullptr;
    PlayerCtrl* fighter = nullptr;
    ModelEntity* model = nullptr;
    AnimatorListener* listener = nullptr;
};

TEST_F(ModelWorld, MissingBindPointsAreMadeAndPresentOnesKept) {
    ASSERT_NE(model, nullptr);
    engine::Transform& root = model->Transform();
    EXPECT_EQ(model->Transform_FXParent.TryGet(), root.Find("t_fxRoot")) << "the model's own is kept";
    // The template has no such child, so this one was made while loading, with a default name and
    // place: half a unit up and one unit forward.
    engine::Transform* shoot = model->Transform_ShootStartPoint.TryGet();
    ASSERT_NE(shoot, nullptr);
    EXPECT_EQ(shoot->GameObject().Name(), "t_shootStart");
    EXPECT_EQ(shoot->LocalPosition(), (engine::Vec3{0, 0.5f, 1}));
    EXPECT_EQ(model->Transform_HpBar->LocalPosition(), (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(fighter->TranFx(), model->Transform_FXParent.TryGet());
}

TEST_F(ModelWorld, ParametersOfAnotherKindAreSkipped) {
    UseController({});
    // PlayMove sets "Speed" as an integer, but the controller declares it as a float. The guard
    // compares the kinds and drops the call, so the value stays at 0 until SetFloat, which
    // matches, changes it.
    model->PlayMove(1);
    EXPECT_FLOAT_EQ(model->Animator->GetFloat("Speed"), 0.0f) << "an integer set is not a float";
    model->SetFloat("Speed", 2.0f);
    EXPECT_FLOAT_EQ(model->Animator->GetFloat("Speed"), 2.0f);
    model->PlayHit();  // no such trigger: nothing happens, nothing is logged
}

TEST_F(ModelWorld, AnUpdateEventSpeaksOnceHalfWayAndAgainOnTheNextEntry) {
    AnimatorStateEvent ev;
    ev.Trigger = AnimatorState::OnStateUpdate;
    ev.NormalizedTime = 0.5f;
    ev.Event = AnimationEvent::UseSkill;
    ev.SkillFunc = "StartAttack";
    UseController(ev);
    std::vector<std::string> heard;
    // The listener is added before the trigger, so nothing said in between can be lost. It keeps
    // every call in a list, since the number of calls matters as much as the text.
    FightBus<AnimationEvent::UseSkill>::Listen(
        fighter->Notify(),
        Callback<const std::string&>::From([&](const std::string& f) { heard.push_back(f); }));
    model->Animator->SetTrigger("Go");
    // Half of the 1 s clip falls between frame 20 and frame 40, which is why the list is empty
    // after this run and has one entry after the next.
    game.World().Run(20);
    EXPECT_TRUE(heard.empty()) << "not before half way";
    game.World().Run(20);
    EXPECT_EQ(heard, std::vector<std::string>{"StartAttack"});
    // These frames carry the state past its end and back to "Idle". The second trigger is then a
    // new entry, and the event that has already fired is ready again.
    game.World().Run(40);
    EXPECT_EQ(heard.size(), 1u) << "once per entry";
    model->Animator->SetTrigger("Go");
    game.World().Run(60);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ModelWorld, AStateEffectGoesBackToThePoolOnExitAndOnlyOnce) {
    AnimatorStateEvent ev;
    ev.Trigger = AnimatorState::OnStateEnter;
    ev.FxName = "Fx_State";
    ev.RootName = "Socket";
    UseController(ev);
    model->Animator->SetTrigger("Go");
    game.World().Run(2);
    ASSERT_EQ(listener->FxHeld().size(), 1u);
    // The reference is copied out of the map, so the object can still be examined without going
    // through the listener's list, which is emptied on exit.
    engine::Ref<engine::GameObject> fx = listener->FxHeld().at("Fx_State");
    EXPECT_EQ(fx->Transform().Parent(), model->Transform().Find("Socket"));
    EXPECT_TRUE(fx->ActiveSelf());
    // With the 2 frames already run, this is more than the 1 s that "Cast" lasts, so the state has
    // been left and its effect handed back.
    game.World().Run(70);
    EXPECT_TRUE(listener->FxHeld().empty());
    EXPECT_EQ(pool->IdleCount("Effect_Fx_State"), 1);
    // Disabling the listener gives back whatever it still holds. The exit has already removed the
    // effect from the held list, so the pool must not receive the same object twice.
    listener->SetEnabled(false);
    EXPECT_EQ(pool->IdleCount("Effect_Fx_State"), 1) << "not returned a second time";
}

TEST_F(ModelWorld, AnAnimationEventOfTheModelReachesTheFighterBus) {
    std::string heard;
    FightBus<AnimationEvent::UseSkill>::Listen(
        fighter->Notify(), Callback<const std::string&>::From([&](const std::string& f) { heard = f; }));
    // There are two ways to name a skill function. Usually the event's own function name is passed
    // on; with "OnEventEmitter" the string parameter is passed on instead.
    listener->OnAnimationEvent({.time = 0.3f, .functionName = "StartAttack", .stringParameter = ""});
    EXPECT_EQ(heard, "StartAttack");
    listener->OnAnimationEvent({.time = 0.3f, .functionName = "OnEventEmitter", .stringParameter = "Summon"});
    EXPECT_EQ(heard, "Summon");
}

TEST_F(ModelWorld, AModelThatOutlivesItsFighterRelaysNothing) {
    // A model handed back to the pool stays alive after its fighter is gone.
    engine::Ref<AnimatorListener> relay = listener;
    engine::Ref<PlayerCtrl> wearer = fighter;
    // The model is detached first, because destroying the fighter would otherwise destroy its
    // children too and there would be no relay left to test.
    model->Transform().SetParent(nullptr, false);
    engine::Destroy(fighter->GameObject());
    // The destruction is complete only after a step. The two references then show the situation
    // wanted: the fighter is gone and the listener is alive.
    game.World().Step();
    ASSERT_FALSE(wearer);
    ASSERT_TRUE(relay);
    EXPECT_NO_THROW(
        relay->OnAnimationEvent({.time = 0.3f, .functionName = "StartAttack", .stringParameter = ""}));
}

// The looks, on a shipped model with extra renderers.
TEST(ModelLooks, OneLookGoesToEveryRendererAndTheHurtFlashesLastByKind) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    ModelEntity* model = monster->modelEntity();
    // The shipped body has one renderer. With the two added below there are three, so a list with
    // a single look has to be applied to more renderers than it has entries.
    ASSERT_EQ(model->Renderer.size(), 1u);
    for (int i = 0; i < 2; ++i) {
        auto extra = engine::GameObject::Create("Extra", &model->Transform());
        auto& renderer = extra->AddComponent<engine::ModelRenderer>();
        renderer.SetModelPath("Models/Gloop");
        model->Renderer.emplace_back(&renderer);
    }
    Material look;
    look.tint = engine::Color{1, 0, 0, 1};
    model->SetRendererMaterial({look});
    for (const auto& renderer : model->Renderer) EXPECT_EQ(renderer->Material().tint, look.tint);

    struct Case {
        ModelEntity* model;
        bool role;
        int framesBefore;
        int framesAfter;
    };
    // At 60 frames a second the hero is checked at 115 frames (1.92 s) and 125 (2.08 s), to either
    // side of 2 s; the monster at 10 (0.17 s) and 14 (0.23 s), to either side of 0.2 s.
    for (const Case c : {Case{hero.modelEntity(), true, 115, 10}, Case{model, false, 10, 4}}) {
        // The reference points at the running flash and turns empty when that routine ends, so it
        // serves as the test for whether the flash is still on.
        engine::Ref<engine::RoutineState> flash = c.model->SetHurt(c.role);
        arena.Step(c.framesBefore / 60.0f);
        EXPECT_TRUE(flash) << (c.role ? "the hero's lasts 2 s" : "a monster's lasts 0.2 s");
        arena.Step(c.framesAfter / 60.0f);
        EXPECT_FALSE(flash);
    }
}

// A monster's hit lights its body 40% towards white for 80 ms and fades out by 0.2 s; the body
// keeps its own colours all the while, so that a pale monster brightens rather than greys.
TEST(ModelLooks, AMonstersHurtFlashLightsItFortyPercentThenFades) {
    test::Arena arena;
    arena.SpawnHero();
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    ModelEntity* model = monster->modelEntity();
    ASSERT_TRUE(model && !model->Renderer.empty());
    // The lambda returns the material by value, so what is stored as normal is a snapshot from
    // before the hit and doesn't change with the flash.
    auto look = [&] { return model->Renderer.front()->Material(); };
    const Material normal = look();

    model->SetHurt(false);
    std::vector<float> flashes;
    // Fourteen frames are 0.23 s, just past the end of the flash. Entry i is taken after i + 1
    // frames: entry 3 at 0.067 s is still inside the 80 ms, and entry 11 falls at 0.2 s.
    for (int frame = 0; frame < 14; ++frame) {
        arena.Step(1.0f / 60.0f);
        EXPECT_EQ(look().tint, normal.tint) << "frame " << frame;
        flashes.push_back(look().flash);
    }
    EXPECT_FLOAT_EQ(flashes[0], 0.4f);
    EXPECT_FLOAT_EQ(flashes[3], 0.4f) << "the full flash holds for 80 ms";
    // The flash may hold or fall from frame to frame but not rise, which rules out flicker without
    // fixing the exact steps of the fade.
    for (size_t i = 1; i < flashes.size(); ++i) EXPECT_LE(flashes[i], flashes[i - 1]) << "frame " << i;
    EXPECT_GT(flashes[11], 0.0f);
    EXPECT_LT(flashes[11], 0.2f) << "faded by the last step";
    EXPECT_EQ(flashes[13], normal.flash) << "over after 0.2 s";
}

}  // namespace
}  // namespace game

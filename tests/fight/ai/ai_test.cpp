#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/monster/ref_ai_action_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/model/model_description.h"
#include "engine/model/model_renderer.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component_player.h"
#include "fight/ai/ai_move_component.h"
#include "fight/ai/ai_skill_actions.h"
#include "fight/ai/pathfinder_ctrl.h"
#include "fight/mode/level_fixture.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/model/model_entity.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// Ground that one pass of a model's walk reaches with its legs: two steps of every "leg" bone
/// that the clip swings, each step twice the leg's hip height times the sine of its swing; the
/// mean over the legs. 0 for a model without swung legs.
float LegReach(const engine::ModelDescription& model, const engine::AnimationClip& walk) {
    float total = 0.0f;
    int legs = 0;
    for (const engine::BoneCurve& curve : walk.curves) {
        if (curve.channel != engine::BoneChannel::RotationX || curve.bone.rfind("leg", 0) != 0) continue;
        const int bone = model.FindBone(curve.bone);
        if (bone < 0 || curve.curve.Keys().empty()) continue;
        float low = curve.curve.Keys().front().value;
        float high = low;
        for (const engine::Keyframe& key : curve.curve.Keys()) {
            low = std::min(low, key.value);
            high = std::max(high, key.value);
        }
        const float swing = (high - low) * 0.5f * 3.14159265f / 180.0f;
        total += 4.0f * model.bones[static_cast<size_t>(bone)].pivot.y * std::sin(swing);
        ++legs;
    }
    return legs > 0 ? total / static_cast<float>(legs) : 0.0f;
}

/// A row of the AI table; "null" texts keep every default.
AIActionData Row(int id, int priority, ActionType action, std::string param = "null") {
    AIActionData row;
    row.Id = id;
    row.Priority = priority;
    row.Con1Param = "null";
    row.Con2Param = "null";
    row.Probability = 100;
    row.ActionType = static_cast<int>(action);
    row.ActionParam1 = std::move(param);
    row.InterruptActionType = -1;
    return row;
}

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(const CharacterBaseCtrl& a, const CharacterBaseCtrl& b) {
    return engine::Distance(Flat(a.SelfTrans().Position()), Flat(b.SelfTrans().Position()));
}

/// An arena seen from above by a main camera (so that fighters near the hero are on
/// screen), with helpers for table rows of its own.
class AiArena : public test::Arena {
public:
    AiArena() { camera_ = LookFromAbove(20.0f); }

    /// Adds AI rows to the table.
    void AddRows(const std::vector<AIActionData>& rows) {
        for (const AIActionData& row : rows) RefAIActionList::Instance().Rows().Add(row);
    }

    /// A monster row like the plain Gloop (id 1) with its own AI ids and skills; returns its id.
    int AddMonster(const std::string& aiIds, const std::string& skills = "") {
        MonsterData row = *RefMonsterList::Instance().Get(1);
        row.ID = nextMonsterId_++;
        row.AIIds = aiIds;
        row.Skills = skills;
        RefMonsterList::Instance().Rows().Add(row);
        return row.ID;
    }

    /// Registers the data of a test skill that searches the nearest enemy.
    RuneSkillData& AddSkill(const std::string& id, float cd, float distance, float delay,
                            bool isAuto = true) {
        auto fx = std::make_shared<RuneFxData>();
        fx->delay = delay;
        auto data =
            std::make_shared<RuneSkillData>(isAuto, id, nullptr, FunctionType::Damage, DamageType::Fixed,
                                            10.0f, cd, std::make_shared<PointerDt>(), fx, Element::None);
        data->Distance = distance;
        data->CD = cd;
        data->IgnoreInitCd = true;
        SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[id] = data;
        return *data;
    }

    PlayerCtrl& Monster(int id, engine::Vec3 pos) {
        engine::Ref<PlayerCtrl> m = SpawnMonster(id, pos);
        EXPECT_TRUE(m) << "monster " << id;
        return *m;
    }

private:
    engine::Ref<engine::GameObject> camera_;
    int nextMonsterId_ = 9001;
};

// --- Conditions -----------------------------------------------------------------------------

TEST(AIConditions, EachKindTestsItsFighter) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(1, {8, 0, 0});
    monster.MaxHealth = 100;
    monster.health = 30;
    monster.moveSpeedDefault = 4.0f;

    struct Case {
        Condition kind;
        const char* param;
        bool expected;
    } cases[] = {
        {Condition::BelowHp, "0.3", true},          {Condition::BelowHp, "0.29", false},
        {Condition::ExceedHp, "0.3", false},        {Condition::ExceedHp, "0.2", true},
        {Condition::BelowHp, "null", false},        {Condition::FoundEnemy, "3|1", true},
        {Condition::FoundEnemy, "2.5|1", false},    {Condition::FoundEnemy, "2.5|0", true},
        {Condition::FoundEnemy, "3|0", false},      {Condition::BeAttack, "", false},
        {Condition::PlayerState, "15|0", true},     {Condition::PlayerState, "15|1", false},
        {Condition::PlayerState, "99|0", false},    {Condition::Speed, "1|4", true},
        {Condition::Speed, "0|4", false},           {Condition::Speed, "0|4.5", true},
        {Condition::JoyStickStop, "", true},        {Condition::NotUsingSkill, "", true},
        {Condition::ReceiveGuideMsg, "null", true},
    };
    ASSERT_FLOAT_EQ(monster.MoveSpeed(), 4.0f);
    for (const Case& c : cases) {
        auto condition = AIHelper::GetCondition(c.kind, c.param);
        ASSERT_TRUE(condition) << static_cast<int>(c.kind);
        EXPECT_EQ(condition->CheckCondition(monster), c.expected)
            << static_cast<int>(c.kind) << " " << c.param;
    }
    for (const Condition none : {Condition::None, Condition::CanGoToPlan, Condition::HaveScore,
                                 Condition::LavaWillChange, static_cast<Condition>(40)}) {
        EXPECT_FALSE(AIHelper::GetCondition(none, "x")) << static_cast<int>(none);
    }
}

TEST(AIConditions, FoundEnemyTestsOnlyTheFirstLivingEnemyAndNeedsOne) {
    AiArena arena;
    PlayerCtrl& hero = arena.SpawnHero({20, 0, 0});
    PlayerCtrl& first = arena.Monster(1, {0, 0, 0});
    arena.Monster(1, {0, 0, 5});
    auto near = AIHelper::GetCondition(Condition::FoundEnemy, "3|1");
    // From the hero, the first monster in registry order is 20 units away (beyond 9); the
    // second is not looked at.
    EXPECT_FALSE(near->CheckCondition(hero));
    auto lone = AIHelper::GetCondition(Condition::FoundEnemy, "3|0");
    first.HasDead = true;
    EXPECT_TRUE(lone->CheckCondition(hero));  // the second, living one is now the first
    PlayerCtrl& monster = arena.Monster(1, {40, 0, 0});
    hero.HasDead = true;
    EXPECT_FALSE(near->CheckCondition(monster));
    EXPECT_FALSE(lone->CheckCondition(monster));
}

TEST(AIConditions, CountdownsAndOneShotsKeepTheirState) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(1, {3, 0, 0});
    auto wait = AIHelper::GetCondition(Condition::WaitMoment, "0.5");
    int failed = 0;
    while (!wait->CheckCondition(monster)) {
        ++failed;
        arena.Step(0.0f);
        ASSERT_LT(failed, 100);
    }
    EXPECT_EQ(failed, 30);  // half a second of tested frames
    EXPECT_TRUE(AIHelper::GetCondition(Condition::WaitMoment, "0")->CheckCondition(monster));

    auto guide = AIHelper::GetCondition(Condition::ReceiveGuideMsg, "2");
    EXPECT_FALSE(guide->CheckCondition(monster));
    monster.AiComponent()->ReceiveGuideMsg = 2;
    EXPECT_TRUE(guide->CheckCondition(monster));
    EXPECT_FALSE(guide->CheckCondition(monster));
}

TEST(AIConditions, TextsThatDoNotParseThrow) {
    const std::pair<Condition, const char*> bad[] = {
        {Condition::BelowHp, "abc"},    {Condition::ExceedHp, ""},        {Condition::FoundEnemy, "3"},
        {Condition::FoundEnemy, "3|x"}, {Condition::SkillCD, "20000053"}, {Condition::WaitMoment, ""},
        {Condition::WaitMoment, "2|3"}, {Condition::WaitPublicCD, "2|a"}, {Condition::Speed, "1"},
    };
    for (const auto& [kind, text] : bad) {
        EXPECT_ANY_THROW(AIHelper::GetCondition(kind, text)) << static_cast<int>(kind) << " " << text;
    }
    test::ExpectError expected("ai初始化失败：ConditionSummonNumLimit");
    EXPECT_NO_THROW(AIHelper::GetCondition(Condition::SummonNumLimit, "3"));
}

TEST(AIConditions, ABadRowFailsTheSpawn) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    AIActionData row = Row(9101, 10, ActionType::Saunter, "far");
    arena.AddRows({row});
    const int id = arena.AddMonster("9101");
    test::ExpectError expected("\"far\" is not a valid float");
    EXPECT_FALSE(arena.SpawnMonster(id, {3, 0, 0}));
}

// --- The decision loop ----------------------------------------------------------------------

AIComponent_Player& Ai(PlayerCtrl& fighter) {
    return *dynamic_cast<AIComponent_Player*>(fighter.AiComponent());
}

TEST(AIDecision, ARunningEntryIsTakenOverOnlyByTheKindsItAllows) {
    struct Case {
        int interrupt;
        bool replaced;
    } cases[] = {{-1, true}, {13, true}, {12, false}};
    for (const Case& c : cases) {
        AiArena arena;
        arena.SpawnHero({0, 0, 0});
        AIActionData follow = Row(9201, 50, ActionType::Follow);
        AIActionData challenger = Row(9202, 60, ActionType::Escape);
        challenger.Conditional1 = static_cast<int>(Condition::WaitMoment);
        challenger.Con1Param = "1";
        challenger.InterruptActionType = c.interrupt;
        arena.AddRows({follow, challenger});
        PlayerCtrl& monster = arena.Monster(arena.AddMonster("9201|9202"), {6, 0, 0});
        arena.Step(0.1f);
        ASSERT_TRUE(Ai(monster).CurAI());
        EXPECT_EQ(Ai(monster).CurAI()->Data().Id, 9201);
        arena.Step(3.0f);
        EXPECT_EQ(Ai(monster).CurAI()->Data().Id, c.replaced ? 9202 : 9201) << c.interrupt;
    }
}

TEST(AIDecision, PriorityAndProbabilityBarEntries) {
    struct Case {
        int priority;
        int probability;
        bool chosen;
    } cases[] = {{0, 100, false}, {-5, 100, false}, {10, 0, false}, {10, 100, true}};
    for (const Case& c : cases) {
        AiArena arena;
        arena.SpawnHero({0, 0, 0});
        AIActionData row = Row(9301, c.priority, ActionType::Follow);
        row.Probability = c.probability;
        arena.AddRows({row});
        PlayerCtrl& monster = arena.Monster(arena.AddMonster("9301"), {6, 0, 0});
        arena.Step(1.0f);
        EXPECT_EQ(Ai(monster).CurAI() != nullptr, c.chosen) << c.priority << " " << c.probability;
    }
}

TEST(AIDecision, AnUnknownIdIsLoggedAndSkipped) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    test::ExpectError expected("ai id = 9999,没有对应 AI");
    const int id = arena.AddMonster("1|9999|3");
    PlayerCtrl& monster = arena.Monster(id, {6, 0, 0});
    EXPECT_EQ(Ai(monster).AiList().size(), 2u);
}

TEST(AIDecision, PausingDropsTheEntryAndStopsTheFighter) {
    AiArena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(1, {8, 0, 0});
    arena.Step(0.2f);
    ASSERT_TRUE(Ai(monster).CurAI());

    Ai(monster).SetPause(true);
    arena.Step(0.0f);
    EXPECT_EQ(Ai(monster).CurAI(), nullptr);
    const float paused = FlatDistance(hero, monster);
    arena.Step(0.5f);
    EXPECT_FLOAT_EQ(FlatDistance(hero, monster), paused);

    Ai(monster).SetPause(false);
    arena.Step(0.5f);
    EXPECT_TRUE(Ai(monster).CurAI());
    EXPECT_LT(FlatDistance(hero, monster), paused);

    // A mode state other than mission start pauses the component and its fighter.
    arena.Mode().SetModeState(ModeState::MissionPause);
    EXPECT_TRUE(Ai(monster).Pause());
    const float modePaused = FlatDistance(hero, monster);
    arena.Step(0.5f);
    EXPECT_FLOAT_EQ(FlatDistance(hero, monster), modePaused);
    arena.Mode().SetModeState(ModeState::MissionStart);
    EXPECT_FALSE(Ai(monster).Pause());
}

// --- Movement actions -----------------------------------------------------------------------

TEST(AIActions, MonstersMoveByTheirRows) {
    enum class Expect { Closer, Farther, Moved, Still };
    struct Case {
        ActionType action;
        const char* param;
        Expect expect;
    } cases[] = {
        {ActionType::Follow, "null", Expect::Closer},     {ActionType::MoveToTarget, "null", Expect::Closer},
        {ActionType::Escape, "null", Expect::Farther},    {ActionType::Saunter, "6", Expect::Moved},
        {ActionType::MoveForward, "null", Expect::Moved}, {ActionType::Stand, "null", Expect::Still},
        {ActionType::Expression, "null", Expect::Still},  {ActionType::GetScore, "null", Expect::Still},
    };
    for (const Case& c : cases) {
        AiArena arena;
        PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
        arena.AddRows({Row(9401, 10, c.action, c.param)});
        // Along the screen's long side, so that a fleeing robot stays on screen.
        PlayerCtrl& monster = arena.Monster(arena.AddMonster("9401"), {0, 0, 8});
        arena.Step(0.1f);
        const engine::Vec3 start = Flat(monster.SelfTrans().Position());
        const float before = FlatDistance(hero, monster);
        arena.Step(1.0f);
        const float after = FlatDistance(hero, monster);
        const float moved = engine::Distance(start, Flat(monster.SelfTrans().Position()));
        const int kind = static_cast<int>(c.action);
        switch (c.expect) {
            case Expect::Closer:
                EXPECT_LT(after, before - 2.0f) << kind;
                break;
            case Expect::Farther:
                EXPECT_GT(after, before + 2.0f) << kind;
                break;
            case Expect::Moved:
                EXPECT_GT(moved, 0.5f) << kind;
                break;
            case Expect::Still:
                EXPECT_LT(moved, 0.01f) << kind;
                break;
        }
    }
}

TEST(AIActions, AWalkToTheHerosSpotRenewedEveryStepFollowsTheNavMesh) {
    // The order is given anew each step, and each new path begins where the fighter stands.
    AiArena arena;
    engine::NavGeometry level;
    level.ground = engine::Bounds{{0, -0.5f, 0}, {20, 0.5f, 20}};
    ASSERT_TRUE(arena.World().Get<engine::Navigation>().Bake(level));
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.AddRows({Row(9402, 10, ActionType::MoveToTarget, "null")});
    PlayerCtrl& monster = arena.Monster(arena.AddMonster("9402"), {0, 0, 8});
    arena.Step(0.1f);
    const float before = FlatDistance(hero, monster);
    arena.Step(1.0f);
    EXPECT_LT(FlatDistance(hero, monster), before - 2.0f);
}

// A tower-defence walker goes round the level's patrol points in their order, from the first.
TEST(AIActions, APatrolWalksTheLevelsFixedPointsInTurn) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    const engine::Vec3 corners[] = {{6, 0, -4}, {6, 0, 4}};
    for (const engine::Vec3& corner : corners) {
        engine::Ref<engine::GameObject> point =
            engine::GameObject::Create("Point", &arena.Mission().Transform());
        point->Transform().SetPosition(corner);
        arena.Mission().FixedPoints.emplace_back(&point->Transform());
    }
    arena.AddRows({Row(9403, 10, ActionType::FixedPath)});
    PlayerCtrl& walker = arena.Monster(arena.AddMonster("9403"), {0, 0, -4});
    auto distanceTo = [&walker](engine::Vec3 at) {
        return engine::Distance(Flat(walker.SelfTrans().Position()), Flat(at));
    };
    arena.Step(0.1f);
    const float before = distanceTo(corners[0]);
    arena.Step(0.5f);
    EXPECT_LT(distanceTo(corners[0]), before - 1.0f) << "walks to the first point";
    float nearestSecond = distanceTo(corners[1]);
    for (int i = 0; i < 40; ++i) {
        arena.Step(0.1f);
        nearestSecond = std::min(nearestSecond, distanceTo(corners[1]));
    }
    EXPECT_LT(nearestSecond, 1.0f) << "then on to the second";
}

TEST(AIActions, StandAndExpressionEndAfterOneStepWhileMoversRunOn) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(1, {8, 0, 0});
    for (const auto& [action, ends] :
         {std::pair{ActionType::Stand, true}, std::pair{ActionType::Expression, true},
          std::pair{ActionType::Follow, false}, std::pair{ActionType::Saunter, false}}) {
        auto step = AIHelper::GetAIAction(monster, Row(1, 10, action, "6"));
        step->Action();
        EXPECT_EQ(step->State() == AiLogicState::Finished, ends) << static_cast<int>(action);
    }
    EXPECT_EQ(AIHelper::GetAIAction(monster, Row(1, 10, static_cast<ActionType>(0)))->State(),
              AiLogicState::Finished);
    EXPECT_EQ(AIHelper::GetAIAction(monster, Row(1, 10, ActionType::UseMoveSkill)), nullptr);
    EXPECT_ANY_THROW(AIHelper::GetAIAction(monster, Row(1, 10, ActionType::GoToPos, "1,2")));
    EXPECT_ANY_THROW(AIHelper::GetAIAction(monster, Row(1, 10, ActionType::PathFollowAndKillSelf, "near")));
}

TEST(AIMove, AnOrderWalksStraightAndCallsBackOnArrival) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(arena.AddMonster(""), {8, 0, 0});
    auto* mover = dynamic_cast<AIMoveComponent*>(monster.moveComponent());
    ASSERT_TRUE(mover);
    int arrived = 0;
    mover->Move({8, 0, 6}, 0.5f, Callback<>::From([&] { ++arrived; }));
    arena.Step(0.5f);
    EXPECT_EQ(arrived, 0);
    arena.Step(2.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(mover->HasNextPoint());
    EXPECT_NEAR(monster.SelfTrans().Position().z, 5.5f, monster.ppData->ModelRadius + 0.2f);

    int stopped = 0;
    mover->Move({0, 0, 0}, 0.5f, Callback<>::From([&] { ++stopped; }));
    mover->Stop();
    EXPECT_EQ(stopped, 1);
    arena.Step(0.5f);
    EXPECT_EQ(stopped, 1);
}

// Every model that the monster table uses plays its walk while an order moves it, one pass of
// the walk for each stride of its drawn size, so that its feet do not slide, and a stride no
// shorter than its legs reach; stopping brings back its idle.
TEST(AIMove, EveryMonsterModelWalksAtTheGroundsPaceWhileItMovesAndIdlesWhenItStops) {
    std::vector<std::string> models;
    {
        AiArena tables;
        for (const MonsterData& row : RefMonsterList::Instance().Rows()) {
            if (std::find(models.begin(), models.end(), row.Model) == models.end())
                models.push_back(row.Model);
        }
    }
    ASSERT_GT(models.size(), 50u);
    constexpr float kSpeed = 4.0f;
    for (const std::string& model : models) {
        AiArena arena;
        arena.SpawnHero({0, 0, -10});
        MonsterData row = *RefMonsterList::Instance().Get(1);
        row.ID = 9900;
        row.AIIds = "";
        row.Skills = "";
        row.Model = model;
        row.MoveSpeed = kSpeed;
        RefMonsterList::Instance().Rows().Add(row);
        PlayerCtrl& monster = arena.Monster(row.ID, {-6, 0, 0});
        ModelEntity* body = monster.modelEntity();
        ASSERT_TRUE(body && body->Animator) << model;
        const engine::Animator& animator = *body->Animator;
        auto* mover = dynamic_cast<AIMoveComponent*>(monster.moveComponent());
        ASSERT_TRUE(mover) << model;
        // A boss shows itself first.
        for (int frame = 0; frame < 600 && !animator.CurrentStateInfo().IsName("Idle"); ++frame)
            arena.Step(0.0f);
        mover->Move({12, 0, 0}, 0.5f, {});
        arena.Step(0.4f);

        const engine::AnimatorStateInfo walking = animator.CurrentStateInfo();
        const engine::AnimatorState* state = animator.Controller()->FindState(walking.name);
        ASSERT_TRUE(state) << model;
        EXPECT_EQ(state->clip, "Walk") << model << " plays " << walking.name;
        // Ground covered in one pass of the walk against the stride at the model's drawn size.
        const float drawn =
            monster.SelfTrans().LossyScale().x * body->Renderer.front()->Model()->Description().scale;
        EXPECT_NEAR(walking.length * kSpeed, state->stride * drawn, 0.01f) << model;
        // A pass may carry the body further than its legs reach (it bounds between the steps),
        // never less far: legs that reach further than the ground covered slip back.
        const engine::AnimationClip* clip = animator.Controller()->FindClip(state->clip);
        ASSERT_TRUE(clip) << model;
        const float reach = LegReach(body->Renderer.front()->Model()->Description(), *clip);
        EXPECT_GE(state->stride, 0.9f * reach) << model << "'s legs reach " << reach << " a pass";

        mover->Stop();
        arena.Step(0.4f);
        EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"))
            << model << " stands in " << animator.CurrentStateInfo().name;
    }
}

// A dash aimed at the fighter it stands over, with the model radius as stop distance, has no
// way to walk and is already there: it arrives at the next step instead of never.
TEST(AIMove, AnOrderToWhereTheFighterStandsArrivesAtOnce) {
    AiArena arena;
    arena.SpawnHero({0, 0, 0});
    PlayerCtrl& monster = arena.Monster(arena.AddMonster(""), {8, 0, 0});
    auto* mover = dynamic_cast<AIMoveComponent*>(monster.moveComponent());
    ASSERT_TRUE(mover);
    int arrived = 0;
    mover->Move(monster.SelfTrans().Position(), monster.ppData->ModelRadius,
                Callback<>::From([&] { ++arrived; }));
    arena.Step(0.1f);
    EXPECT_EQ(arrived, 1);
}

// A fighter out of sight is put back once at a spawn point of the running step, and removed
// when it stays out of sight; a gold rush holds the whole watch.
TEST(AIMove, AFighterOutOfSightIsPutBackOnceThenRemovedExceptInAGoldRush) {
    constexpr int kStill = 990;
    const engine::Vec3 away{90, 0, 90};
    // Out of sight as well, so that the fighter put back there stays unseen.
    const engine::Vec3 spawn{-90, 0, -90};
    for (const bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "a gold rush" : "a plain step");
        test::LevelFixture level;
        test::LevelFixture::AddMonster(kStill, 30);
        auto& first = level.AddStep<SubMission>("First");
        auto& step = level.AddStep<SubMission>("Step");
        engine::Ref<engine::GameObject> point = engine::GameObject::Create("Spawn", &step.Transform());
        point->Transform().SetPosition(spawn);
        step.SpawnPoints = {engine::Ref<engine::Transform>(&point->Transform())};
        step.IsGoldMission = gold;
        level.Mission().Missions = {&first, &step};
        level.Mission().NextSubStep();
        ASSERT_EQ(level.Mission().CurSubMission(), &step);

        engine::Ref<PlayerCtrl> monster = level.World().SpawnMonster(kStill, away);
        ASSERT_TRUE(monster);
        auto* mover = dynamic_cast<AIMoveComponent*>(monster->moveComponent());
        ASSERT_TRUE(mover);
        level.World().Step(3.5f);
        EXPECT_EQ(mover->TimeOutClock(), gold ? 0 : 3);
        EXPECT_LT(engine::Distance(monster->SelfTrans().Position(), away), 0.5f);

        level.World().Step(1.0f);
        ASSERT_TRUE(monster);
        const engine::Vec3 at = monster->SelfTrans().Position();
        EXPECT_LT(engine::Distance(at, gold ? away : spawn), 0.5f) << "after the fourth check";

        level.World().Step(4.0f);
        EXPECT_EQ(!monster || monster->HasDead, !gold) << "after the eighth check";
        level.World().Step(12.0f);
        EXPECT_EQ(!monster || monster->HasDead, !gold) << "a gold rush never removes it";
    }
}

// A walk that the walls hold off its point ends there, as a dash that meets a pillar does: a
// body too wide for the way (the forge's gap between a slag heap and the top wall, which a thin
// ray passes) would otherwise push on for good and the waiting skill never end. A walk that
// slides along a face, or one held still by a stop, goes on to its point.
TEST(AIMove, AWalkThatTheWallsHoldOffItsPointEndsThereWhileOneThatSlidesGetsThrough) {
    struct Box {
        engine::Vec3 center, size;
    };
    struct Case {
        const char* name;
        std::vector<Box> walls;
        engine::Vec3 from, to;
        float stopFor;     // seconds the fighter is held still by a stop at the start
        bool reachesGoal;  // else it ends at the walls, on this side of them
    };
    const Box block{{0, 1.5f, 0}, {2, 3, 6}};         // x -1..1, z -3..3
    const Box slag{{0, 1.5f, -0.85f}, {2, 3, 4.3f}};  // x -1..1, z -3..1.3
    const Box topWall{{0, 1.5f, 3}, {30, 3, 2}};      // face at z 2: a gap of 0.7 above the slag
    const Case cases[] = {
        {"head-on into a face", {block}, {4, 0, 0}, {-6, 0, 0}, 0.0f, false},
        {"into a gap narrower than the body", {slag, topWall}, {4, 0, 1.0f}, {-6, 0, 1.65f}, 0.0f, false},
        {"slanting along a face and round its end", {block}, {3, 0, -2}, {-1, 0, 6}, 0.0f, true},
        {"held still by a stop, then free", {}, {4, 0, 0}, {-4, 0, 0}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiArena arena;
        arena.SpawnHero({0, 0, -12});
        std::vector<engine::Ref<engine::GameObject>> walls;
        for (const Box& box : c.walls) {
            walls.push_back(engine::GameObject::Create("Wall"));
            walls.back()->SetLayer(LayerManager::LAYER_WALL);
            walls.back()->Transform().SetPosition(box.center);
            walls.back()->AddComponent<engine::BoxCollider>().SetSize(box.size);
        }
        // As wide as the forge's mages: a body of 0.96, which the gap does not let through.
        MonsterData row = *RefMonsterList::Instance().Get(1);
        row.ID = 9950;
        row.AIIds = "";
        row.Skills = "";
        row.Radius = 2.4f;
        RefMonsterList::Instance().Rows().Add(row);
        PlayerCtrl& monster = arena.Monster(row.ID, c.from);
        auto* mover = dynamic_cast<AIMoveComponent*>(monster.moveComponent());
        ASSERT_TRUE(mover);
        engine::Vec3 center;
        float radius = 0;
        ASSERT_TRUE(monster.BodyRound(center, radius));
        EXPECT_FLOAT_EQ(radius, 0.96f);
        monster.playerStateNum()[PlayerState::STOP] = c.stopFor > 0 ? 1 : 0;
        int arrived = 0;
        mover->Move(c.to, monster.ppData->ModelRadius, Callback<>::From([&] { ++arrived; }));
        if (c.stopFor > 0) {
            arena.Step(c.stopFor);
            EXPECT_EQ(arrived, 0) << "a fighter that takes no step is not held by a wall";
            monster.playerStateNum()[PlayerState::STOP] = 0;
        }
        for (int frame = 0; frame < 6 * 60 && arrived == 0; ++frame) arena.Step(0.0f);
        EXPECT_EQ(arrived, 1) << "the walk never ended";
        const engine::Vec3 at = monster.SelfTrans().Position();
        if (c.reachesGoal) {
            EXPECT_LT(engine::Distance(Flat(at), c.to), 2.0f * monster.ppData->ModelRadius + 0.2f);
        } else {
            EXPECT_GT(at.x, 1.0f + radius - 0.01f) << "it went through";
        }
    }
}

// --- Path-finding chase ---------------------------------------------------------------------

TEST(AIPathfinder, ChasersGoRoundAWallAndTheKamikazeKillsItselfNearTheHero) {
    struct Case {
        ActionType action;
        const char* param;
        bool diesNear;
    } cases[] = {{ActionType::PathFollow, "null", false}, {ActionType::PathFollowAndKillSelf, "2", true}};
    for (const Case& c : cases) {
        AiArena arena;
        engine::NavGeometry level;
        level.ground = engine::Bounds{{0, -0.5f, 0}, {20, 0.5f, 20}};
        level.obstacles.push_back({{5, 1, 0}, {0.5f, 1.0f, 6.0f}, engine::Quat{}});
        ASSERT_TRUE(arena.World().Get<engine::Navigation>().Bake(level));
        PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
        arena.AddRows({Row(9901, 10, c.action, c.param)});
        engine::Ref<PlayerCtrl> chaser = arena.SpawnMonster(arena.AddMonster("9901"), {10, 0, 0});
        ASSERT_TRUE(chaser);
        EXPECT_TRUE(dynamic_cast<PathfinderCtrl*>(chaser.TryGet()));
        float closest = FlatDistance(hero, *chaser);
        for (int i = 0; i < 12 && chaser && !chaser->HasDead; ++i) {
            arena.Step(0.5f);
            if (chaser && !chaser->HasDead) closest = std::min(closest, FlatDistance(hero, *chaser));
        }
        if (c.diesNear) {
            EXPECT_TRUE(!chaser || chaser->HasDead);
        } else {
            ASSERT_TRUE(chaser);
            EXPECT_LT(closest, 2.5f);  // round the wall's end: the wall spans the whole way between
        }
    }
}

// --- Skills ---------------------------------------------------------------------------------

TEST(AISkill, AMonsterCastsWhenItsSkillIsReadyAndTheTargetInRange) {
    AiArena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.AddSkill("29000001", 2.0f, 5.0f, 0.2f);
    AIActionData cast = Row(9601, 20, ActionType::UseSkill, "29000001");
    cast.Conditional1 = static_cast<int>(Condition::SkillCD);
    cast.Con1Param = "29000001|0";
    arena.AddRows({cast, Row(9602, 10, ActionType::Stand)});
    PlayerCtrl& monster = arena.Monster(arena.AddMonster("9601|9602", "29000001"), {0, 0, 12});
    auto* skills = monster.SkillComponent();
    ASSERT_TRUE(skills);
    // Out of range (5 + 3): the caster closes in first, then casts.
    arena.Step(0.1f);
    EXPECT_EQ(skills->CurUseSkillId(), "");
    arena.Step(3.0f);
    EXPECT_EQ(skills->CurUseSkillId(), "29000001");
    EXPECT_LT(FlatDistance(hero, monster), 8.5f);
    EXPECT_TRUE(skills->InSkillCD("29000001"));
}

TEST(AISkill, TheHeroGetsAutomaticEntriesForItsAutomaticSkillsOnly) {
    AiArena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.AddSkill("29000002", 1.0f, 10.0f, 0.1f);
    arena.AddSkill("29000003", 1.0f, 10.0f, 0.1f, false);
    arena.AddSkill("20000052", 0.0f, 10.0f, 0.1f);
    arena.AddSkill("21000052", 0.0f, 10.0f, 0.1f);
    for (const char* id : {"29000002", "29000003", "20000052", "21000052"})
        hero.SkillComponent()->AddSkill(id, false);
    hero.ppData->AutoSkillAI = true;
    AIComponent_Player& ai = Ai(hero);
    ai.Init(hero, "");
    EXPECT_TRUE(ai.Contain("29000002"));
    EXPECT_FALSE(ai.Contain("29000003"));
    EXPECT_FALSE(ai.Contain("20000052"));  // only the knights fire the plain laser
    EXPECT_FALSE(ai.Contain("21000052"));
    ASSERT_EQ(ai.AiList().size(), 1u);
    const AIActionData& row = ai.AiList()[0]->Data();
    EXPECT_EQ(row.Priority, 100);
    EXPECT_EQ(row.Probability, 80);
    EXPECT_EQ(row.Con2Param, "50|1");
    ai.AddSkill("29000002");
    EXPECT_EQ(ai.AiList().size(), 1u);

    // With an enemy in range the automatic skill fires by itself.
    arena.Monster(1, {4, 0, 0});
    arena.Step(0.5f);
    EXPECT_EQ(hero.SkillComponent()->CurUseSkillId(), "29000002");
}

TEST(AISkill, FinishingReleasesEveryClaimTheActionMade) {
    AiArena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.AddSkill("29000004", 0.2f, 10.0f, 1.0f);
    hero.SkillComponent()->AddSkill("29000004", false);
    PlayerCtrl& near = arena.Monster(1, {3, 0, 0});
    PlayerCtrl& far = arena.Monster(1, {0, 0, 6});
    AIActionUseSkillOnly action(hero, "29000004");
    auto& claims = hero.SkillComponent()->SkillTargetDic;

    action.Action();
    EXPECT_EQ(action.Target(), &near);
    EXPECT_TRUE(claims.contains(near.OwnerID()));
    // The short cool-down lets a second search come first: it skips the claimed enemy.
    arena.Step(0.3f);
    action.Action();
    EXPECT_EQ(action.Target(), &far);
    EXPECT_EQ(claims.size(), 2u);

    action.Finish();
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(action.Target(), nullptr);
}

}  // namespace
}  // namespace game

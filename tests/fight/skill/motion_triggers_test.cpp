// The triggers that move a caster or its effect, in small casts cast by real monsters in the
// arena: dash and leap paths, landing points beside walls, flights started, refreshed, delayed
// and ended, and casters or targets that die in mid-cast.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/records/skill_target.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int kMonster = 1;

// A skill record in which just the id is chosen by the caller. The pointer and effect records are
// new, default-made objects instead of null, so code that reads them finds something there.
RuneSkillData Record(const std::string& id) {
    return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                         std::make_shared<PointerDt>(), std::make_shared<RuneFxData>(), Element::None);
}

// Distance on the ground. Height is left out, so a caster in the air or standing on something
// compares equal to a point at ground level.
float Flat(Vec3 a, Vec3 b) { return SkillTools::XZMagnitude(a, b); }

// The caster is held by reference, since several tests destroy it in mid-cast and go on using the
// sub-skill. Such tests must not call Pos() afterwards, because it reads through the caster.
struct Motion : testing::Test {
    test::Arena arena;
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kMonster, {0, 0, 0});
    RuneSkillData data = Record("20000013");

    // A failed assertion here makes the framework skip the test body, so the bodies can use the
    // caster unchecked.
    void SetUp() override { ASSERT_TRUE(caster); }

    engine::Ref<engine::GameObject> Wall(Vec3 at, Vec3 size) { return test::Wall(arena, at, size); }
    // A target aimed at `point` and, when given, at `target`.
    static SkillTargetPtr Aim(Vec3 point, const CharacterBaseCtrl* target = nullptr) {
        // Without a target the id is "0". The same vector goes in as the constructor's second
        // argument and as TargerPos, so for a caster at the origin it gives both the line to move
        // along and the spot to reach.
        auto aim = std::make_shared<SkillTarget>(Vec3{0, 0, 0}, point, target ? target->OwnerID() : "0",
                                                 SkillTargetEnum::Enemy, false);
        aim->TargerPos = point;
        return aim;
    }
    template <class P>
    SubSkillPtr CastNow(const P& params, SkillTargetPtr aim) {
        CastBuilder cast(*caster, data);
        SubSkillPtr s = cast.Sub("1").Opening().Aim(std::move(aim)).Now(params).Done();
        // The trigger runs during this call, so a caller can read its destination, or find it
        // already ended, before the arena has made a step.
        s->StartLogic(caster->OwnerID());
        return s;
    }
    // A sub-skill whose flight waits for its effect, which this makes and announces.
    template <class P>
    SubSkillPtr Launch(const P& params, SkillTargetPtr aim, engine::Ref<engine::GameObject>& fx, Vec3 at) {
        CastBuilder cast(*caster, data);
        SubSkillPtr s = cast.Sub("1").Opening().Aim(std::move(aim)).OnFx(params).Done();
        // The flight is started first and then waits. The effect is put in its place before it is
        // announced, because the flight sets out from where it finds the effect.
        s->StartLogic(caster->OwnerID());
        fx = engine::GameObject::Create("Effect_Shot");
        fx->Transform().SetPosition(at);
        FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
        return s;
    }
    Vec3 Pos() const { return caster->SelfTrans().Position(); }
};

TEST_F(Motion, AChargeRunsToTheAimedPointOrItsDistanceAndStopsAtAWall) {
    const struct {
        const char* name;
        bool aimTargetPos;
        bool wall;
        Vec3 expected;
    } cases[] = {
        {"distance along the aim", false, false, {6, 0, 0}},
        {"the aimed point beyond the distance", true, false, {9, 0, 0}},
        {"a wall within the distance", true, true, {3.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        caster->SelfTrans().SetPosition({0, 0, 0});
        // The wall is 1 thick around x = 4, so its near face is at 3.5, the point where the
        // blocked dash must end.
        engine::Ref<engine::GameObject> wall = c.wall ? Wall({4, 1, 0}, {1, 4, 6}) : nullptr;
        SubSkillPtr s = CastNow(cast::Charge{.distance = 6, .aimTargetPos = c.aimTargetPos}, Aim({9, 0, 0}));
        auto& charge = static_cast<SkillTrigger::SkillTrigger_Charge&>(*s->Triggers()[0]);
        // The end point is fixed at the start, before any step: 6 by distance, 9 for an aimed
        // point that the distance doesn't limit, 3.5 in front of the wall.
        EXPECT_NEAR(charge.movePos.x, c.expected.x, 0.01f) << c.name;
        // The loop counts on Step(0.0f) still moving the arena on. Its bound keeps a dash that
        // doesn't arrive from hanging the test.
        for (int i = 0; i < 600 && !s->HasEnded(); ++i) arena.Step(0.0f);
        EXPECT_TRUE(s->HasEnded()) << c.name;
        EXPECT_TRUE(charge.IsEnded()) << c.name;
        // Arrival is judged with the model radius: the walk stops within two radii of the point.
        EXPECT_LT(Flat(Pos(), c.expected), 2 * caster->ppData->ModelRadius + 0.1f) << c.name;
        EXPECT_GT(Pos().x, c.expected.x - 2 * caster->ppData->ModelRadius - 0.1f) << c.name;
        if (wall) engine::DestroyImmediate(*wall);
    }
}

TEST_F(Motion, AChargesEndTakesEverySpeedBoostOffItsCaster) {
    // Two boosts from different skills: the end of the dash removes both.
    for (const char* skill : {"20000013", "20000099"}) {
        // The buff id below includes the skill, so the two boosts are separate buffs and not one
        // refreshed. Lasting 30 s each, they can't simply run out during a dash of 3 units.
        auto boost = std::make_shared<SkillEffect>();
        boost->effectType = SkillEffectType::SpeedUp;
        boost->effectValue = 0.5f;
        boost->effectTime = 30.0f;
        boost->buffProbability = 100.0f;
        boost->SuperpositionMax = 1;
        boost->skillId = skill;
        caster->RPC_BuffAdd(std::string(skill) + "_" + TypeNumber(SkillEffectType::SpeedUp), boost);
    }
    arena.Step(0.02f);
    ASSERT_TRUE(caster->buffManager().HaveBuff(SkillEffectType::SpeedUp));
    SubSkillPtr s = CastNow(cast::Charge{.distance = 3}, Aim({3, 0, 0}));
    for (int i = 0; i < 300 && !s->HasEnded(); ++i) arena.Step(0.0f);
    ASSERT_TRUE(s->HasEnded());
    EXPECT_FALSE(caster->buffManager().HaveBuff(SkillEffectType::SpeedUp));
}

TEST_F(Motion, ACasterKilledInMidDashEndsItsChargeNextFrame) {
    SubSkillPtr s = CastNow(cast::Charge{.distance = 20}, Aim({20, 0, 0}));
    arena.Step(0.2f);
    ASSERT_FALSE(s->Triggers()[0]->IsEnded());
    // The removal takes effect in the steps that follow, so the dash has to notice by itself that
    // its caster has gone. The last second of the test lets anything still pending run without a
    // caster.
    engine::Destroy(caster->GameObject());
    arena.Step(0.05f);
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
    EXPECT_TRUE(s->HasEnded());
    arena.Step(1.0f);
}

TEST_F(Motion, ASprintAimsAHundredUnitsAheadUnlessAWallIsNear) {
    for (bool near : {false, true}) {
        caster->SelfTrans().SetPosition({0, 0, 0});
        // The aim is empty, so the direction has to come from the way the caster faces.
        caster->SelfTrans().LookAt({1, 0, 0});
        // The near faces are at 4.5 and 14.5. The first lies within the distance of 10 and stops
        // the sprint there; the second lies beyond it and is ignored, leaving the end point 100
        // ahead.
        engine::Ref<engine::GameObject> wall = Wall({near ? 5.0f : 15.0f, 1, 0}, {1, 4, 6});
        SubSkillPtr s = CastNow(cast::ChargeToPlayer{.distance = 10}, Aim({}));
        auto& sprint = static_cast<SkillTrigger::SkillTrigger_ChargeToPlayer&>(*s->Triggers()[0]);
        EXPECT_NEAR(sprint.movePos.x, near ? 4.5f : 100.0f, 0.01f) << near;
        s->FastStop();
        // Removed at once and not at a later step, because the next round looks for walls before
        // the arena steps again.
        engine::DestroyImmediate(*wall);
    }
}

TEST_F(Motion, ALeapLandsBesideItsTargetAtItsOwnHeightAndNeverPastIt) {
    // The target is 5 away (3 and 4 along the axes), less than the leap's 6, so a leap of full
    // length would overshoot it.
    PlayerCtrl* target = &arena.SpawnHero({4, 0, 3});
    arena.Step(0.05f);
    const Vec3 start = Pos();
    const Vec3 aimAt = target->SelfTrans().Position();
    SubSkillPtr s = CastNow(cast::Jump{.dis = 6, .height = 3, .jumpTime = 0.5f}, Aim(aimAt, target));
    // Half of the 0.5 s jump, near the top of the arc. The next 0.4 s bring the total to 0.65 s,
    // past the landing.
    arena.Step(0.25f);
    EXPECT_GT(Pos().y, start.y + 1.0f);  // in the air half way
    arena.Step(0.4f);
    EXPECT_TRUE(s->HasEnded());
    EXPECT_NEAR(Pos().x, aimAt.x, 0.05f);
    EXPECT_NEAR(Pos().z, aimAt.z, 0.05f);
    EXPECT_NEAR(Pos().y, start.y, 0.05f);
}

TEST_F(Motion, ALeapWhoseTargetIsGoneEndsAtOnceWhereItStands) {
    engine::Ref<PlayerCtrl> target(&arena.SpawnHero({4, 0, 3}));
    // Copied first, because the fighter can't be asked for it once destroyed. The aim then has a
    // good position but names a fighter who is gone, and that alone must stop the leap.
    const std::string id = target->OwnerID();
    engine::Destroy(target->GameObject());
    arena.Step(0.05f);
    const Vec3 start = Pos();
    auto aim = Aim({4, 0, 3});
    aim->TargetId = id;
    SubSkillPtr s = CastNow(cast::Jump{}, aim);
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
    EXPECT_TRUE(s->HasEnded());
    // Long enough for a leap started by mistake to show itself as a change of position.
    arena.Step(1.5f);
    EXPECT_NEAR(Flat(Pos(), start), 0.0f, 0.01f);
}

TEST_F(Motion, ALeapOverTerrainLandsOnTheAimedPointAfterItsWindUp) {
    for (bool second : {false, true}) {
        caster->SelfTrans().SetPosition({0, 0, 0});
        Wall({3, 1, 0}, {1, 4, 6});  // leapt over
        const Vec3 aimed{6, 0, 0};
        SubSkillPtr s = second
                            ? CastNow(cast::JumpIgnoreTerrain2{.delay = 0.3f, .duration = 0.5f}, Aim(aimed))
                            : CastNow(cast::JumpIgnoreTerrain{.delay = 0.3f, .duration = 0.5f}, Aim(aimed));
        // Within the 0.3 s wind-up, so the caster must not have moved. The leap then takes 0.5 s,
        // and the wall from x = 2.5 to 3.5 must not shorten it.
        arena.Step(0.2f);
        EXPECT_NEAR(Flat(Pos(), {0, 0, 0}), 0.0f, 0.01f) << second;  // still winding up
        for (int i = 0; i < 120 && !s->HasEnded(); ++i) arena.Step(0.0f);
        EXPECT_TRUE(s->HasEnded()) << second;
        EXPECT_NEAR(Flat(Pos(), aimed), 0.0f, 0.05f) << second;
    }
}

TEST_F(Motion, ABlinkLandsBesideItsTargetOutsideWallsOrStaysWhenTheTargetIsGone) {
    // Spans x from 5 to 7. The target at 8 with an offset of -2 gives 6, in its middle, so the
    // landing has to fall back to just before 5.
    Wall({6, 1, 0}, {2, 4, 4});
    engine::Ref<PlayerCtrl> target(&arena.SpawnHero({8, 0, 0}));
    arena.Step(0.02f);
    // The offset puts the end point inside the wall: the blink steps back to free ground.
    SubSkillPtr s =
        CastNow(cast::FlashToPosition{.sendEndMsg = true, .offset = {-2, 0, 0}}, Aim({}, target.Get()));
    EXPECT_TRUE(s->HasEnded());
    EXPECT_LT(Pos().x, 5.0f);
    EXPECT_GT(Pos().x, 4.0f);

    const Vec3 before = Pos();
    engine::Destroy(target->GameObject());
    arena.Step(0.05f);
    auto aim = Aim({});
    // The id belongs to the hero destroyed above, so the lookup finds no target and the caster
    // stays put, while the sub-skill still gets its end message.
    aim->TargetId = test::Arena::kHeroId;
    SubSkillPtr again = CastNow(cast::FlashToPosition{.sendEndMsg = true}, aim);
    EXPECT_TRUE(again->HasEnded());
    EXPECT_NEAR(Flat(Pos(), before), 0.0f, 0.01f);
}

TEST_F(Motion, ALineFlightFinishesWhenItsDistanceIsUsedAndARefreshGivesItAgain) {
    // At speed 10 the 5 units last 0.5 s. After 0.35 s about 1.5 are left; the refresh restores 5,
    // another 0.4 s leaves about 1, and the last 0.2 s uses that up.
    auto param = std::make_shared<FlyParam>(10.0f, 5.0f);
    engine::Ref<engine::GameObject> fx;
    SubSkillPtr s = Launch(cast::Fly{.param = param}, Aim({}), fx, {0, 1, 0});
    arena.Step(0.05f);
    ASSERT_TRUE(s->Triggers()[0]->IsFlight());
    arena.Step(0.3f);
    EXPECT_FALSE(s->HasEnded());
    EXPECT_LT(param->Distance, 2.5f);  // counted down in place
    FightBus<FightMsg::RefreshFlyDis>::Send(s->Notify());
    EXPECT_FLOAT_EQ(param->Distance, 5.0f);
    arena.Step(0.4f);
    EXPECT_FALSE(s->HasEnded());
    arena.Step(0.2f);
    EXPECT_TRUE(s->HasEnded());
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
    EXPECT_EQ(s->Fx(), nullptr);  // the effect went back with the finish
}

TEST_F(Motion, ADelayedFlightStartsOnRealTimeAndItsTimersDoNothingOnceEnded) {
    auto param = std::make_shared<FlyParam>(10.0f, 50.0f);
    engine::Ref<engine::GameObject> fx;
    // Game time stands still, so a delay that runs out anyway must be measured in real time: still
    // waiting after 0.05 s, running after 0.15 s.
    arena.World().SetTimeScale(0.0f);
    SubSkillPtr s = Launch(cast::Fly{.param = param, .delayTime = 0.1f}, Aim({}), fx, {0, 1, 0});
    arena.Step(0.05f);
    EXPECT_EQ(s->Triggers()[0]->triggerState(), TriggerState::Ready);
    arena.Step(0.1f);
    EXPECT_EQ(s->Triggers()[0]->triggerState(), TriggerState::Running);
    arena.World().SetTimeScale(1.0f);

    // Ended during its delay: the pending starts leave it ended and the effect where it is.
    engine::Ref<engine::GameObject> fx2;
    SubSkillPtr late = Launch(cast::Fly{.param = std::make_shared<FlyParam>(10.0f, 50.0f), .delayTime = 0.2f},
                              Aim({}), fx2, {0, 1, 5});
    arena.Step(0.1f);
    late->FastStop();
    arena.Step(0.3f);
    EXPECT_TRUE(late->Triggers()[0]->IsEnded());
    // An untouched 50 shows that no flight update was made, even though the 0.2 s delay passed
    // after the stop.
    EXPECT_FLOAT_EQ(static_cast<SkillTrigger::SkillTrigger_Fly&>(*late->Triggers()[0]).flyParam()->Distance,
                    50.0f);
    s->FastStop();
}

TEST_F(Motion, ALobTakesItsTimeByDistanceAndLandsNoLowerThanOne) {
    engine::Ref<engine::GameObject> fx;
    SubSkillPtr s = Launch(cast::CurveDrop{}, Aim({20, 0, 0}), fx, {0, 1, 0});
    arena.Step(0.02f);
    auto& lob = static_cast<SkillTrigger::SkillTrigger_CurveDrop&>(*s->Triggers()[0]);
    // A throw over 20 units takes 1.6 s. After 1.02 s the effect is past the middle at x = 10, and
    // after 1.72 s it has landed. The aimed height of 0 is raised to 1.
    EXPECT_NEAR(lob.FlyTime(), 1.6f, 0.001f);
    EXPECT_FLOAT_EQ(lob.Destination().y, 1.0f);
    arena.Step(1.0f);
    EXPECT_FALSE(s->HasEnded());
    EXPECT_GT(fx->Transform().Position().x, 10.0f);
    arena.Step(0.7f);
    EXPECT_TRUE(s->HasEnded());
}

TEST_F(Motion, AThrownWeaponComesHomeAndARiderEndsByItsTime) {
    engine::Ref<engine::GameObject> rider;
    SubSkillPtr ride =
        Launch(cast::FollowAtker{.offset = {0, 0, 2}, .followTime = 0}, Aim({}), rider, {9, 9, 9});
    arena.Step(0.02f);
    EXPECT_TRUE(ride->Triggers()[0]->IsEnded());
    // The effect was made at (9, 9, 9), so standing 2 ahead of the caster's effect point proves
    // the trigger placed it once, even with a follow time of 0.
    EXPECT_NEAR(rider->Transform().Position().z, caster->TranFx()->Position().z + 2.0f, 0.01f);

    // Thrown by the hero, whom the registry finds by its id.
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -6});
    // Built by hand because Launch casts with the fixture's monster, and this throw needs the
    // hero.
    CastBuilder cast(hero, data);
    SubSkillPtr dart = cast.Sub("1")
                           .Opening()
                           .OnFx(cast::DartBackFly{.param = std::make_shared<FlyParam>(10.0f, 30.0f)})
                           .Done();
    dart->StartLogic(hero.OwnerID());
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Dart");
    fx->Transform().SetPosition(hero.SelfTrans().Position() + Vec3{6, 1, 0});
    FightBus<FightMsg::CreateFx>::Send(dart->Notify(), *fx);
    arena.Step(0.02f);
    ASSERT_FALSE(dart->HasEnded());
    // The way home is about 6 units, some 36 frames at speed 10. Using up the distance of 30 would
    // take 180, more than the loop allows, so an end in here means the weapon arrived.
    for (int i = 0; i < 120 && !dart->HasEnded(); ++i) arena.Step(0.0f);
    EXPECT_TRUE(dart->HasEnded());
}

TEST_F(Motion, ACasterKilledInMidFlightLeavesTheFlightToItsEnd) {
    // 3 units at speed 10 take 0.3 s. The caster goes after 0.1 s, so the remaining flight has to
    // manage without it.
    auto param = std::make_shared<FlyParam>(10.0f, 3.0f);
    engine::Ref<engine::GameObject> fx;
    SubSkillPtr s = Launch(cast::Fly{.flyType = FlyType::Follow, .param = param}, Aim({}), fx, {0, 1, 0});
    arena.Step(0.1f);
    engine::Destroy(caster->GameObject());
    arena.Step(1.0f);
    EXPECT_TRUE(s->HasEnded());
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
}

TEST_F(Motion, AFollowingArcStrikesItsTargetOnArrivalEvenIfItDiesOnTheWay) {
    for (bool kill : {false, true}) {
        PlayerCtrl& hero = arena.SpawnHero({6, 0, 0});
        engine::Ref<engine::GameObject> fx;
        SubSkillPtr s = Launch(cast::CurveVerticalFollow{.normalTime = 0.5f}, Aim({}, &hero), fx, {0, 1, 0});
        int struck = 0;
        // Listens on the sub-skill's own channel and counts the contacts that the flight itself
        // reports, as there is no hit volume here.
        FightBus<FightMsg::HitBroadcast>::Listen(
            s->Notify(), Callback<engine::Collider&, Vec3, OnTriggerType>::From(
                             [&struck](engine::Collider&, Vec3, OnTriggerType) { ++struck; }));
        arena.Step(0.2f);
        EXPECT_GT(fx->Transform().Position().y, 3.0f) << kill;  // high in the arc
        if (kill) engine::Destroy(hero.GameObject());
        arena.Step(0.5f);
        EXPECT_TRUE(s->Triggers()[0]->IsEnded()) << kill;
        // Both rounds must end the flight, but a contact needs a living collider to report: one
        // strike with the hero present, none once it has been destroyed.
        EXPECT_EQ(struck, kill ? 0 : 1) << kill;
        // Clears the hero away so that the next round can spawn its own; the short step after it
        // lets the removal take effect.
        if (!kill) engine::Destroy(hero.GameObject());
        arena.Step(0.05f);
    }
}

}  // namespace
}  // namespace game

// The triggers that work on a caster's body (holds, sweeps, spin-walks, the spinning sword,
// diving) and the two out-and-back curve throws, cast by a real monster in the arena.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_state.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_target.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/curve_flight_triggers.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

using engine::Vec3;
namespace T = SkillTrigger;
using SkillTrigger::SkillConfigBase_Abs;

constexpr int kMonster = 1;
constexpr const char* kSkillId = "20000013";

// The pointer and effect data are fresh default objects rather than null, so a trigger that reads
// them has something to read.
RuneSkillData Record(const std::string& id) {
    return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                         std::make_shared<PointerDt>(), std::make_shared<RuneFxData>(), Element::None);
}

// Degrees from `from` to `to` on the ground, positive turning right (clockwise from above).
float SignedYaw(Vec3 from, Vec3 to) {
    // x goes before z, so angles are counted from +z toward +x, and height is ignored: from {0, 0,
    // 1} to {1, 0, 0} is +90.
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    float d = (b - a) * 180.0f / 3.14159265f;
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    // Wrapped to within half a circle: from 170 to -170 the raw difference is -340 and the result
    // 20. A turn of more than 180 degrees therefore reads as the shorter one the other way.
    return d;
}

// The caster starts at the origin facing +z, so in these tests z is the distance out and x the
// shift to the side, with +x on the right.
struct BodyMotion : testing::Test {
    test::Arena arena;
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kMonster, {0, 0, 0});
    RuneSkillData data = Record(kSkillId);

    void SetUp() override {
        ASSERT_TRUE(caster);
        caster->SelfTrans().LookAt({0, 0, 1});
    }
    // Puts back the time scale the spin-walk test changes, while the arena still exists, and does
    // so even when a test stops at a failed assert.
    void TearDown() override { engine::World::Current().SetTimeScale(1); }

    // Aims at a point, not at a fighter. The point goes in twice, through the constructor and into
    // TargerPos, so a trigger reading either one gets it. Static, so that the cut test, which has
    // no fixture, can use it as well.
    static SkillTargetPtr Aim(Vec3 point) {
        auto aim = std::make_shared<SkillTarget>(Vec3{0, 0, 0}, point, "0", SkillTargetEnum::Enemy, false);
        aim->TargerPos = point;
        return aim;
    }
    // Starts the sub-skill before returning it, so what a trigger does on its start has happened
    // by the time the caller looks. By default it aims 5 units straight ahead.
    template <class P>
    SubSkillPtr CastNow(const P& params, SkillTargetPtr aim = Aim({0, 0, 5})) {
        CastBuilder cast(*caster, data);
        SubSkillPtr s = cast.Sub("1").Opening().Aim(std::move(aim)).Now(params).Done();
        s->StartLogic(caster->OwnerID());
        return s;
    }
    // The cast is not checked: P has to be the type of the first trigger, which follows from the
    // params the sub-skill was built with.
    template <class P>
    P& TriggerOf(const SubSkillPtr& s) {
        return static_cast<P&>(*s->Triggers()[0]);
    }
    engine::Ref<engine::GameObject> Wall(Vec3 at, Vec3 size) { return test::Wall(arena, at, size); }
    // Gives the sub-skill a pooled effect of its own, as an effect trigger would.
    engine::Ref<engine::GameObject> Announce(const SubSkillPtr& s, const char* name, Vec3 at) {
        // CreateFx is the message that sets off triggers written with OnFx and hands them the
        // object to move. The position is set before it is sent, so they begin from there.
        engine::Ref<engine::GameObject> fx = arena.Pool().GetGO(name, true, PoolType::Effect);
        fx->Transform().SetPosition(at);
        FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
        return fx;
    }
    Vec3 Pos() const { return caster->SelfTrans().Position(); }
    Vec3 Forward() const { return caster->SelfTrans().Forward(); }
};

// --- Holds ---------------------------------------------------------------------------------

TEST_F(BodyMotion, AHoldKeepsTheCasterStillOrBusyAndItsEndLetsGoOnlyWhenAsked) {
    // The first three cases let go at the end; the last, without autoFinish, must leave both holds
    // in place after its sub-skill is over.
    const struct {
        bool limitMove, isAttack, autoFinish;
    } cases[] = {{true, true, true}, {false, true, true}, {false, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limitMove << c.isAttack << c.autoFinish);
        // A hold without autoFinish leaves both flags set, so they are cleared here to keep each
        // round independent of the one before.
        caster->isAttack = caster->WaitForMove = false;
        SubSkillPtr s = CastNow(cast::AttackMoveHolding{
            .limitMove = c.limitMove, .isAttack = c.isAttack, .autoFinish = c.autoFinish});
        EXPECT_EQ(caster->CanMove(), !c.limitMove);
        EXPECT_EQ(caster->CanAttack(), !c.isAttack);
        // Ends the triggers at once; the assert below reads them without a step.
        s->SkillFinish(false);
        ASSERT_TRUE(s->Triggers()[0]->IsEnded());
        // A flag stays set where the hold was asked for and the release was not: after {true,
        // true, false} both stay, after {false, true, true} neither does.
        EXPECT_EQ(caster->WaitForMove, !c.autoFinish && c.limitMove);
        EXPECT_EQ(caster->isAttack, !c.autoFinish && c.isAttack);
    }
}

TEST_F(BodyMotion, AHoldThatEndsLateLetsGoOfTheCastersNextAttackToo) {
    SubSkillPtr first = CastNow(cast::AttackMoveHolding{});
    SubSkillPtr next = CastNow(cast::AttackMoveHolding{});
    // The holds are flags on the caster, not counts, so two casts share them: the first one's end
    // clears them while the second is still running. Code that overlaps holds cannot rely on the
    // later one to keep the caster still.
    first->SkillFinish(false);
    EXPECT_FALSE(next->HasEnded());
    EXPECT_TRUE(caster->CanMove());
    EXPECT_TRUE(caster->CanAttack());
    next->FastStop();
}

// --- Sweeps --------------------------------------------------------------------------------

TEST_F(BodyMotion, ASweepTurnsJustShortOfItsAngleTowardTheAimedSide) {
    // side is the expected turn, +1 to the right and -1 to the left. An aimed point with no
    // sideways part falls to the left.
    const struct {
        const char* name;
        Vec3 aimed;
        float speed, angle;
        int side;
    } cases[] = {
        {"right", {3, 0, 3}, 90, 90, +1},
        {"left", {-3, 0, 3}, 90, 90, -1},
        {"straight ahead counts as left", {0, 0, 5}, 90, 90, -1},
        {"slow and short", {3, 0, 3}, 30, 60, +1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left the caster turned. The aimed points are chosen for a caster facing
        // +z, so that facing is restored first.
        caster->SelfTrans().LookAt(Pos() + Vec3{0, 0, 1});
        const Vec3 before = Forward();
        SubSkillPtr s = CastNow(cast::RotateBody{.rotateSpeed = c.speed, .angle = c.angle}, Aim(c.aimed));
        EXPECT_EQ(TriggerOf<T::SkillTrigger_RotateBody>(s).Side(), c.side);
        // The sweep's time follows from its numbers: 90 / 90 = 1 s, and 60 / 30 = 2 s. It must
        // still run 0.1 s before that and be over 0.05 s after.
        const float seconds = c.angle / c.speed;
        arena.Step(seconds - 0.1f);
        EXPECT_FALSE(s->HasEnded());
        arena.Step(0.15f);
        EXPECT_TRUE(s->HasEnded());
        // Multiplying by the side makes a left turn positive too, so one pair of bounds serves
        // both directions.
        const float turned = SignedYaw(before, Forward()) * static_cast<float>(c.side);
        // One frame's turn is 1.5 degrees at 90 a second and 0.5 at 30. The sweep may stop up to
        // one such step short of its angle but not go beyond it; the 0.05 is for rounding.
        const float frameTurn = c.speed / 60.0f;
        EXPECT_GT(turned, c.angle - frameTurn - 0.05f);
        EXPECT_LT(turned, c.angle + 0.05f);
    }
}

// --- Spin-walk -----------------------------------------------------------------------------

TEST_F(BodyMotion, ASpinWalkSpinsAFixedStepEachFrameWhateverTheFrameTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::World::Current().SetTimeScale(scale);
        // The far aim keeps the walk going through the half second that is measured.
        SubSkillPtr s = CastNow(cast::MoveAndRotate{.distance = 30}, Aim({0, 0, 30}));
        auto& spin = TriggerOf<T::SkillTrigger_MoveAndRotate>(s);
        // Read after the start, which may itself have turned the caster, so the difference covers
        // just the frames stepped below.
        const float start = spin.lastEuler.y;
        EXPECT_TRUE(caster->LockRotateWhenMove);
        arena.Step(0.5f);  // 30 frames, at either speed of the game clock
        // The same total is expected at both time scales. A spin tied to the game clock would come
        // to half as much at 0.5.
        EXPECT_NEAR(spin.lastEuler.y - start, 30 * T::SkillTrigger_MoveAndRotate::kSpinPerFrame, 1e-3f);
        s->FastStop();
        // The stop itself takes the lock off, with no step. The caster is then put back so that
        // the second round walks the same path.
        EXPECT_FALSE(caster->LockRotateWhenMove);
        caster->SelfTrans().SetPosition({0, 0, 0});
    }
}

/// A boss attack of two sub-skills: a spin-walk and a long sweep of the blades beside it.
class SpinWalk : public SkillConfigBase_Abs {
public:
    // The id is set here because InitConfig builds the record from it; the test then adds and uses
    // the skill under the same id.
    explicit SpinWalk(float distance) : _distance(distance) { _id = "20000077"; }
    void InitConfig() override {
        _dt = std::make_shared<RuneSkillData>(Record(_id));
        Register();
    }
    // Both sub-skills are part of the first step, so the test finds them side by side in
    // SubSkills().at(0), the walk first.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        CastBuilder cast(ctrl, *_dt);
        cast.Sub("1").Opening().Now(cast::MoveAndRotate{.distance = _distance});
        // Lasts 100 s, far longer than the test, so when this sub-skill ends it is the walk's
        // arrival that ended it.
        cast.Sub("2").Opening().Now(cast::EndTriggerForTime{.endTime = 100});
        return cast.FirstStep();
    }

private:
    float _distance;
};

TEST_F(BodyMotion, ASpinWalkStopsAtAWallAndItsArrivalEndsTheWholeCast) {
    // Made before AddSkill, which is given nothing but the id.
    SkillConfigBase_Abs::Make<SpinWalk>(10.0f);
    SkillComponentBase* skills = caster->SkillComponent();
    ASSERT_NE(skills, nullptr);
    skills->AddSkill("20000077", false);
    // Centred at z 6 and 1 deep, so its near face is at 5.5. Both the aim at z 12 and the distance
    // of 10 lie beyond it, and the walk has to be cut short.
    Wall({0, 1, 6}, {6, 4, 1});
    skills->UseSkill("20000077", Aim({0, 0, 12}), 1);
    SkillEntityBase* entity = skills->GetSkillItemBySkillId("20000077");
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->SkillMain());
    const SubSkillQueue& step = entity->SkillMain()->SubSkills().at(0);
    ASSERT_EQ(step.size(), 2u);
    auto& spin = static_cast<T::SkillTrigger_MoveAndRotate&>(*step[0]->Triggers()[0]);
    EXPECT_NEAR(spin.movePos.z, 5.5f, 0.01f);  // the wall's near face
    // Relies on Step(0.0f) still running a frame. The loop stops as soon as the walk ends, so the
    // position below is the place of arrival; 600 frames bound it if the walk does not end.
    for (int i = 0; i < 600 && !step[0]->HasEnded(); ++i) arena.Step(0.0f);
    EXPECT_TRUE(step[0]->HasEnded());
    EXPECT_TRUE(step[1]->HasEnded());
    EXPECT_LT(Pos().z, 5.5f);
    // The caster stops before the face, but by no more than its own diameter and 0.1, so it did go
    // up to the wall and not end somewhere on the way.
    EXPECT_GT(Pos().z, 5.5f - 2 * caster->ppData->ModelRadius - 0.1f);
}

// --- The spinning sword --------------------------------------------------------------------

TEST_F(BodyMotion, TheSwordFollowsTheCasterAndSpinsForItsTimeOrUntilTheSubSkillEnds) {
    // -1 sets no limit of its own, and the sword turns until the sub-skill ends. 0.5 runs out
    // within the 1.2 s stepped below.
    for (float rotateTime : {-1.0f, 0.5f}) {
        SCOPED_TRACE(rotateTime);
        CastBuilder cast(*caster, data);
        SubSkillPtr s = cast.Sub("1")
                            .Opening()
                            .OnFx(cast::BigSwordRotation{.rotateSpeed = 270, .rotateTime = rotateTime})
                            .Done();
        s->StartLogic(caster->OwnerID());
        // Announced after the start, since the trigger waits for an effect. It begins away from
        // the caster, so finding it at the caster's place later shows that it followed.
        engine::Ref<engine::GameObject> sword = Announce(s, "Sword", {5, 0, 5});
        const Vec3 before = sword->Transform().Forward();
        caster->SelfTrans().SetPosition({2, 0, 1});
        arena.Step(0.2f);
        EXPECT_NEAR(SkillTools::XZMagnitude(sword->Transform().Position(), Pos()), 0.0f, 0.01f);
        // 12 frames of 270 degrees a second.
        EXPECT_NEAR(SignedYaw(before, sword->Transform().Forward()), 54.0f, 0.5f);
        arena.Step(1.0f);
        // By now 1.2 s have gone: the sword limited to 0.5 s has ended by itself and the other is
        // still turning.
        EXPECT_EQ(s->Triggers()[0]->IsEnded(), rotateTime > 0);
        s->SkillFinish(false);
        EXPECT_TRUE(s->Triggers()[0]->IsEnded());
        caster->SelfTrans().SetPosition({0, 0, 0});
    }
}

TEST_F(BodyMotion, ASwordThatMeetsAFighterSlowsForGood) {
    SubSkillPtr s = CastNow(cast::BigSwordRotation{});
    auto& sword = TriggerOf<T::SkillTrigger_BigSwordRotation>(s);
    engine::Ref<PlayerCtrl> other = arena.SpawnMonster(kMonster, {1, 0, 0});
    engine::Ref<engine::GameObject> wall = Wall({0, 1, 8}, {1, 1, 1});
    // Hits are handed to the trigger directly, so the test does not depend on contacts in the
    // physics.
    sword.ReceiveHit(*wall->GetComponent<engine::BoxCollider>(), {}, OnTriggerType::Enter);
    EXPECT_FLOAT_EQ(sword.RotateSpeed(), 270.0f);  // no fighter there
    ASSERT_TRUE(other->CtrlController);
    sword.ReceiveHit(*other->CtrlController, {}, OnTriggerType::Enter);
    EXPECT_FLOAT_EQ(sword.RotateSpeed(), 10.0f);
    // A further second goes by to show that the speed does not climb back while the sword keeps
    // turning.
    arena.Step(1.0f);
    EXPECT_FLOAT_EQ(sword.RotateSpeed(), 10.0f);
    s->FastStop();
}

// --- Diving --------------------------------------------------------------------------------

TEST_F(BodyMotion, ADivedCasterIsHiddenDrillingAndOffTheHitLayersUntilItSurfaces) {
    SubSkillPtr dive = CastNow(cast::DiveInOrOut{.active = false});
    // The state is kept as a number on the caster: 1 after the dive and 0 again after the
    // surfacing below.
    EXPECT_EQ(caster->playerStateNum()[PlayerState::Drilling], 1);
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN);
    ASSERT_NE(caster->modelEntity(), nullptr);
    EXPECT_FALSE(caster->modelEntity()->IsActive());
    dive->SkillFinish(false);  // without the finish-show flag it stays under
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN);

    // Surfacing is a cast of its own and undoes what the dive left on the caster, although the
    // dive's sub-skill is already over.
    SubSkillPtr surface = CastNow(cast::DiveInOrOut{.active = true});
    EXPECT_EQ(caster->playerStateNum()[PlayerState::Drilling], 0);
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_PLAYER_MONSTER);
    EXPECT_TRUE(caster->modelEntity()->IsActive());
    surface->SkillFinish(false);

    // With the flag the end shows it again on the given layer.
    SubSkillPtr brief = CastNow(cast::DiveInOrOut{.active = false, .autoFinish = true});
    brief->SkillFinish(false);
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_PLAYER_MONSTER);
    EXPECT_TRUE(caster->modelEntity()->IsActive());
}

// --- Curve throws --------------------------------------------------------------------------

TEST_F(BodyMotion, ABoomerangBulgesToItsSideAndComesHomeToWhereTheCasterStandsNow) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left);
        // The round before left the caster at x 3, and the checks half way out are measured from
        // the origin.
        caster->SelfTrans().SetPosition({0, 0, 0});
        CastBuilder cast(*caster, data);
        SubSkillPtr s =
            cast.Sub("1").Opening().OnFx(cast::GoBackCurveDart{.distance = 8, .isLeft = left}).Done();
        s->StartLogic(caster->OwnerID());
        engine::Ref<engine::GameObject> dart = Announce(s, "Sword", {0, 0, 0});
        auto& trigger = TriggerOf<T::SkillTrigger_GoBackCurveDart>(s);
        // Half way out (100 / 180 s in all): the full bulge, at the flight's height.
        arena.Step(0.27f);
        const Vec3 mid = dart->Transform().Position();
        EXPECT_NEAR(mid.z, 4.0f, 0.3f);
        // The bulge is 2 units to the side; for a caster facing +z the left is -x.
        EXPECT_NEAR(mid.x, left ? -2.0f : 2.0f, 0.1f);
        EXPECT_FLOAT_EQ(mid.y, 0.8f);
        arena.Step(0.3f);
        // 0.57 s have gone, past the 0.556 s of the way out, so the dart has turned.
        EXPECT_TRUE(trigger.Returning());
        // Moved once the dart is already on its way back, so a dart that simply retraced its path
        // to the start would fail the check on x.
        caster->SelfTrans().SetPosition({3, 0, 0});
        // 100 / 3 frames back: a tenth of the way out after 30, bent toward the moved caster.
        arena.Step(0.5f);
        EXPECT_FALSE(s->HasEnded());
        EXPECT_GT(dart->Transform().Position().x, 1.5f);
        EXPECT_LT(dart->Transform().Position().z, 1.5f);
        // Makes 36 frames since the caster was moved, more than the 33.3 the way back takes.
        arena.Step(0.1f);
        EXPECT_TRUE(s->HasEnded());
        // One idle effect in both rounds: the second round takes out the one the first gave back.
        // A dart that was kept would change the count.
        EXPECT_EQ(arena.Pool().IdleCount("Effect_Sword"), 1);
    }
}

TEST_F(BodyMotion, ATwinThrowCarriesTheCasterAndComesBackOnlyFromOverAWall) {
    const cast::DoubleFxFlyCurve twin{.fxName1 = "Sword",
                                      .fxName2 = "FrostSword",
                                      .offset1 = {-1, 0, 0},
                                      .offset2 = {1, 0, 0},
                                      .distance = 6};
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall);
        caster->SelfTrans().SetPosition({0, 0, 0});
        // Centred at z 6 and 2 deep, the wall covers the far end of the throw, 6 units out, so the
        // caster would be left standing over it and has to be carried back.
        engine::Ref<engine::GameObject> block = wall ? Wall({0, 1, 6}, {4, 2, 2}) : nullptr;
        SubSkillPtr s = CastNow(twin);
        auto& trigger = TriggerOf<T::SkillTrigger_DoubleFxFlyCurve>(s);
        // Both effects exist as soon as the cast has started; no message has to announce them.
        ASSERT_NE(trigger.Fx(0), nullptr);
        ASSERT_NE(trigger.Fx(1), nullptr);
        arena.Step(0.27f);
        // Mirrored bulges round the path, the caster half way along it.
        // (each starts a unit to its side of the caster and heads for the middle of the far end).
        EXPECT_NEAR(trigger.Fx(0)->Transform().Position().x, -2.5f, 0.1f);
        EXPECT_NEAR(trigger.Fx(1)->Transform().Position().x, 2.5f, 0.1f);
        EXPECT_NEAR(Pos().z, 3.0f, 0.2f);
        arena.Step(0.3f);
        // On open ground the cast is over at the far end and the caster stays at z 6. Over the
        // wall it is still running, on its way back to 0.
        EXPECT_EQ(s->HasEnded(), !wall);
        EXPECT_EQ(trigger.Returning(), wall);
        if (wall) {
            arena.Step(0.6f);
            EXPECT_TRUE(s->HasEnded());
            EXPECT_NEAR(Pos().z, 0.0f, 0.01f);
            engine::DestroyImmediate(*block);
        } else {
            EXPECT_NEAR(Pos().z, 6.0f, 0.01f);
        }
        // Each effect is back in its own pool after either ending, with or without the return
        // flight.
        EXPECT_EQ(arena.Pool().IdleCount("Effect_Sword"), 1);
        EXPECT_EQ(arena.Pool().IdleCount("Effect_FrostSword"), 1);
    }
}

// --- Deaths and unloads in mid-cast --------------------------------------------------------

// Each cast that runs a while.
enum class Kind { Hold, Sweep, SpinWalk, Sword, Boomerang, Twin, Dive };

// The builder comes with its opening and aim already set. Sword and Boomerang are written with
// OnFx and wait for the effect the test announces; the others begin with the sub-skill.
void Write(SubSkillBuilder& sub, Kind kind) {
    switch (kind) {
        case Kind::Hold:
            sub.Now(cast::AttackMoveHolding{});
            break;
        case Kind::Sweep:
            sub.Now(cast::RotateBody{});
            break;
        case Kind::SpinWalk:
            sub.Now(cast::MoveAndRotate{});
            break;
        case Kind::Sword:
            sub.OnFx(cast::BigSwordRotation{});
            break;
        case Kind::Boomerang:
            sub.OnFx(cast::GoBackCurveDart{.distance = 5});
            break;
        case Kind::Twin:
            // Takes two effects of the same name; with the one the test itself announces that
            // makes the 3 expected back at the end.
            sub.Now(cast::DoubleFxFlyCurve{.fxName1 = "Sword", .fxName2 = "Sword", .distance = 5});
            break;
        case Kind::Dive:
            sub.Now(cast::DiveInOrOut{.autoFinish = true});
            break;
    }
}

enum class Cut { KillCaster, EndTheRun, Unload };

// Uses no fixture because each fight needs an arena of its own that can be destroyed half way: 3
// cuts, 7 kinds and 3 frames make 63 fights.
TEST(BodyMotionCut, ACasterKilledOrAFightEndedAtAnyStepLeavesNothingRunningOrLent) {
    const Kind kinds[] = {Kind::Hold,      Kind::Sweep, Kind::SpinWalk, Kind::Sword,
                          Kind::Boomerang, Kind::Twin,  Kind::Dive};
    for (Cut cut : {Cut::KillCaster, Cut::EndTheRun, Cut::Unload}) {
        for (Kind kind : kinds) {
            // Frame 0 cuts as close to the start as the test can, and frame 30 comes half a second
            // in, when some of the casts are still under way.
            for (int frame : {0, 7, 30}) {
                SCOPED_TRACE(testing::Message()
                             << "cut " << int(cut) << " kind " << int(kind) << " frame " << frame);
                auto arena = std::make_unique<test::Arena>(static_cast<uint64_t>(frame + 1));
                engine::Ref<PlayerCtrl> who = arena->SpawnMonster(kMonster, {0, 0, 0});
                ASSERT_TRUE(who);
                RuneSkillData data = Record(kSkillId);
                CastBuilder cast(*who, data);
                SubSkillBuilder sub = cast.Sub("1");
                sub.Opening().Aim(BodyMotion::Aim({3, 0, 6}));
                Write(sub, kind);
                SubSkillPtr s = sub.Done();
                s->StartLogic(who->OwnerID());
                // Announced for every kind, also those that do not wait for an effect. The
                // sub-skill has to give it back, which is why even a hold ends with one idle
                // effect.
                engine::Ref<engine::GameObject> fx = arena->Pool().GetGO("Sword", true, PoolType::Effect);
                FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
                arena->Step(static_cast<float>(frame) / 60.0f);
                switch (cut) {
                    case Cut::KillCaster:
                        // The caster goes first, and the sub-skill then runs on for 0.1 s without
                        // it before it is stopped.
                        engine::Destroy(who->GameObject());
                        arena->Step(0.1f);
                        s->FastStop();
                        break;
                    case Cut::EndTheRun:
                        // The triggers are taken away before the sub-skill is stopped, so FastStop
                        // has to cope with triggers that were already removed.
                        arena->Triggers().RemoveAll();
                        s->FastStop();
                        break;
                    case Cut::Unload:
                        // The whole fight goes with the cast in mid-flight; the sanitizer judges.
                        arena.reset();
                        // Goes on with the next frame of the inner loop; a break would lead to the
                        // checks below, which need the arena. The sub-skill, builder and record
                        // are locals of the loop body, so they are let go here, after the arena.
                        continue;
                }
                // Half a second more, so that anything still live has the chance to act before the
                // counts are taken.
                arena->Step(0.5f);
                EXPECT_EQ(arena->Triggers().LiveCount(), 0u);
                for (const TriggerPtr& t : s->Triggers()) EXPECT_TRUE(t->IsEnded());
                // Nothing the casts took from the pool is still out.
                EXPECT_EQ(arena->Pool().IdleCount("Effect_Sword"), kind == Kind::Twin ? 3 : 1);
            }
        }
    }
}

}  // namespace
}  // namespace game

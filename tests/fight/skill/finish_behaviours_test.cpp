/*
 * Checks what happens to a sub-skill's triggers, its effect object and its queued follow-ups when
 * the finish behaviour attached to it runs. Finishes drives a probe sub-skill without a caster, so
 * pool counts and target records can be read in isolation. Chains places real fighters in an arena
 * for the behaviours that look for another target or turn back to the caster. The usual order is
 * behaviour, follow-ups, effect, finish call, because the follow-up queue is handed to the
 * behaviour and not to the sub-skill. Delays pass only when a test steps the world or arena
 * itself, which lets it look on both sides of a deadline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "fight/support/arena.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"
#include "foundation/pool/pool_world.h"
#include "foundation/timers/timer_system.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;

// A follow-up that notes how it was started instead of running.
class ProbeSkill : public SubSkillBase {
public:
    ProbeSkill() { SetUseLimits(UseLimits::None); }
    // Keeps the target record itself, not a copy of its fields, so tests can compare which record
    // a follow-up was given as well as what it holds.
    void StartLogic(const std::string& /*atkerId*/) override {
        ++starts;
        startedWith = SkillTarget();
    }
    int starts = 0;
    SkillTargetPtr startedWith;
};

// A trigger that counts its ends; `flight` makes it a fly trigger.
class ProbeTrigger : public SkillTrigger::SkillTriggerBase {
public:
    ProbeTrigger(SubSkillBase& subSkill, bool flight)
        : SkillTriggerBase(1, subSkill, nullptr), _flight(flight) {}
    bool IsFlight() const override { return _flight; }
    // Counts before the base class acts, so a second End on a trigger that has already ended shows
    // up as 2.
    void End() override {
        ++ends;
        SkillTriggerBase::End();
    }
    int ends = 0;

private:
    bool _flight;
};

// Member order matters: Started() uses game, so game is declared before pool, and both triggers
// take *skill, so skill is declared before them.
struct Finishes : testing::Test {
    test::PoolWorld game;
    GamePool& pool = Started();
    std::shared_ptr<ProbeSkill> skill = std::make_shared<ProbeSkill>();
    std::shared_ptr<ProbeTrigger> flight = std::make_shared<ProbeTrigger>(*skill, true);
    std::shared_ptr<ProbeTrigger> other = std::make_shared<ProbeTrigger>(*skill, false);

    GamePool& Started() {
        game.WriteTemplate("KQ_Skill/NewEffect/Shot");
        game.WriteTemplate("KQ_Skill/NewEffect/Burst");
        return game.Started();
    }
    // The record's first vector is the start rotation and the second the start position. Yaw 40,
    // position (1, 0, 1) and id "7" differ from the values the behaviours put in, so a check can
    // tell a carried-over field from a replaced one.
    void SetUp() override {
        skill->SetTriggers({flight, other});
        skill->SetSkillTarget(std::make_shared<SkillTarget>(Vec3(0, 40, 0), Vec3(1, 0, 1), "7",
                                                            SkillTargetEnum::Teammate, false));
    }
    // The sub-skill's effect, out of the pool at `at`.
    engine::Ref<engine::GameObject> Shot(Vec3 at = {3, 1, 4}) {
        // The effect is borrowed from the pool instead of created, so giving it back shows as a
        // rise in Idle("Shot").
        engine::Ref<engine::GameObject> fx = pool.GetGO("Shot", true, PoolType::Effect);
        fx->Transform().SetPosition(at);
        skill->SetFx(fx.Get());
        return fx;
    }
    // Call this after SetSkillPerf, since the queue goes to the behaviour. The returned vector
    // shares ownership of the probes, so they can still be inspected once the finish has used the
    // queue.
    std::vector<std::shared_ptr<ProbeSkill>> Nexts(int n) {
        std::vector<std::shared_ptr<ProbeSkill>> nexts;
        SubSkillQueue queue;
        for (int i = 0; i < n; ++i) {
            nexts.push_back(std::make_shared<ProbeSkill>());
            queue.push_back(nexts.back());
        }
        skill->SkillPerf()->SetNextSkill(queue);
        return nexts;
    }
    // Effects are requested by short name, but the pool counts them under the name with its
    // "Effect_" prefix.
    int Idle(const std::string& name) const { return pool.IdleCount("Effect_" + name); }
    // Converts seconds to steps at 60 a second and adds one, so that truncation does not stop
    // short of a deadline: 0.4 gives 25 steps and 0.2 gives 13.
    void Run(float seconds) { game.World().Run(static_cast<int>(seconds * 60.0f) + 1); }
};

TEST_F(Finishes, TheBaseEndsTriggersCleansTheBusReturnsTheEffectAndStartsNothing) {
    skill->SetSkillPerf(std::make_unique<SkillPerfBase>(*skill));
    const auto nexts = Nexts(2);
    Shot();
    int heard = 0;
    // The listener sits on the sub-skill's own bus. If it survived the finish, the Send further
    // down would raise heard to 1.
    FightBus<FightMsg::RefreshFlyDis>::Listen(skill->Notify(), Callback<>::From([&] { ++heard; }));
    // Ended by hand first, so the finish meets one trigger still running and one already ended.
    other->End();
    skill->SkillPerf()->SkillFinish(true);
    EXPECT_EQ(flight->ends, 1);
    // An ended trigger is not ended again by the closing steps.
    EXPECT_EQ(other->ends, 1);
    FightBus<FightMsg::RefreshFlyDis>::Send(skill->Notify());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Idle("Shot"), 1);
    EXPECT_EQ(nexts[0]->starts + nexts[1]->starts, 0);
}

TEST_F(Finishes, AFinishedSubSkillNeverReturnsItsEffectAgain) {
    // The entries are factories because each behaviour is built around the sub-skill it serves,
    // and the loop makes a new sub-skill for every kind.
    const struct {
        const char* name;
        std::function<void(SubSkillBase&)> make;
    } kinds[] = {
        {"base", [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfBase>(s)); }},
        {"fly", [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfFlyBase>(s)); }},
        {"fly and next",
         [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfFly_NextSkill>(s, "")); }},
        {"special next",
         [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfSpecial_NextSkill>(s, "")); }},
        {"delay by effect",
         [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfBase_DelayByFx>(s, 0.0f, "")); }},
        {"same effect", [](SubSkillBase& s) { s.SetSkillPerf(std::make_unique<SkillPerfFly_SameFx>(s)); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        skill = std::make_shared<ProbeSkill>();
        kind.make(*skill);
        engine::Ref<engine::GameObject> fx = Shot();
        skill->SkillFinish(false);
        // Exactly one idle object has to be there, otherwise the next GetGO could not be relied on
        // to lend the same one.
        ASSERT_EQ(Idle("Shot"), 1);
        // The pool lends the same object to another cast; a late fast stop leaves it there.
        engine::Ref<engine::GameObject> lent = pool.GetGO("Shot", true, PoolType::Effect);
        ASSERT_EQ(lent.TryGet(), fx.TryGet());
        skill->SkillPerf()->FastFinish();
        skill->SkillPerf()->ShutDown();
        EXPECT_TRUE(lent->ActiveSelf());
        EXPECT_EQ(Idle("Shot"), 0);
        // Puts the object back so the next kind borrows it again, which takes the idle count to 0
        // before its finish raises it to 1.
        pool.RecycleGO(lent->Name(), &lent->Transform());
    }
}

TEST_F(Finishes, DelayByEffectEndsTheFlightsAtOnceAndTheRestAfterItsDelay) {
    skill->SetSkillPerf(std::make_unique<SkillPerfBase_DelayByFx>(*skill, 0.5f, "Burst"));
    const auto nexts = Nexts(1);
    Shot({3, 0.2f, 4});
    // A shut-down finishes like a finish: effect shown, follow-ups after the delay.
    skill->SkillPerf()->ShutDown();
    EXPECT_EQ(flight->ends, 1);
    EXPECT_EQ(other->ends, 0);
    // The projectile's effect is still out while the delay runs, and the burst joins it as the
    // newest entry at the back of the list.
    EXPECT_EQ(pool.RunningFxs().size(), 2u);
    const engine::GameObject* burst = pool.RunningFxs().back().TryGet();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Name(), "Effect_Burst");
    // The burst takes x and z from the effect but sits at height 0.5. Here that lifts it from 0.2;
    // in the projectile test it lowers it from 3.
    EXPECT_EQ(burst->Transform().Position(), Vec3(3, 0.5f, 4));
    Run(0.4f);
    EXPECT_EQ(nexts[0]->starts, 0);
    // Together the two runs make 25 + 13 = 38 steps, past the 30 that half a second takes; the
    // first run alone stayed below it.
    Run(0.2f);
    ASSERT_EQ(nexts[0]->starts, 1);
    EXPECT_EQ(other->ends, 1);
    EXPECT_EQ(nexts[0]->startedWith->StartPos, Vec3(3, 0.2f, 4));
    // Of the sub-skill's own record only the target type carries over. Yaw 40 and id "7" give way
    // to zero and "0", and the position is the effect's real one, not the burst's raised one.
    EXPECT_EQ(nexts[0]->startedWith->StartEuler, Vec3::Zero());
    EXPECT_EQ(nexts[0]->startedWith->TargetId, "0");
    EXPECT_EQ(nexts[0]->startedWith->TargetType, SkillTargetEnum::Teammate);
    EXPECT_EQ(Idle("Shot"), 1);
    EXPECT_EQ(Idle("Burst"), 1);
}

TEST_F(Finishes, AFastFinishOfAPendingDelayCancelsTheFollowUps) {
    skill->SetSkillPerf(std::make_unique<SkillPerfBase_DelayByFx>(*skill, 0.5f, "Burst"));
    const auto nexts = Nexts(1);
    Shot();
    skill->SkillFinish(true);
    auto* perf = static_cast<SkillPerfBase_DelayByFx*>(skill->SkillPerf());
    EXPECT_TRUE(perf->Pending());
    perf->FastFinish();
    EXPECT_FALSE(perf->Pending());
    // Runs well past the half-second delay, so a timer left alive would have started the follow-up
    // by now.
    Run(1.0f);
    EXPECT_EQ(nexts[0]->starts, 0);
    EXPECT_EQ(Idle("Shot"), 1);
    EXPECT_EQ(Idle("Burst"), 1);
}

TEST_F(Finishes, ADivisionFansItsFollowUpsOutAtTheEnemy) {
    // Follow-up i of n gets the yaw (i - n / 2) * 15 with integer division. For n = 4 the last one
    // gets (3 - 2) * 15 = 15 and the first -30, so an even count leans to the negative side.
    const struct {
        int n;
        std::vector<float> yaws;
    } cases[] = {
        {5, {-30, -15, 0, 15, 30}}, {4, {-30, -15, 0, 15}}, {3, {-15, 0, 15}}, {2, {-15, 0}}, {1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        skill = std::make_shared<ProbeSkill>();
        // Zero rotation leaves the fan alone in the yaw, and Teammate makes the switch to Enemy
        // visible.
        skill->SetSkillTarget(
            std::make_shared<SkillTarget>(Vec3::Zero(), Vec3::Zero(), "0", SkillTargetEnum::Teammate, false));
        skill->SetSkillPerf(std::make_unique<SkillPerfFlyDivision>(*skill));
        const auto nexts = Nexts(c.n);
        Shot();
        skill->SkillFinish(true);
        for (int i = 0; i < c.n; ++i) {
            ASSERT_EQ(nexts[i]->starts, 1);
            EXPECT_NEAR(nexts[i]->startedWith->StartEuler.y, c.yaws[i], 1e-4f);
            EXPECT_EQ(nexts[i]->startedWith->StartPos, Vec3(3, 1, 4));
            EXPECT_EQ(nexts[i]->startedWith->TargetType, SkillTargetEnum::Enemy);
        }
        // The follow-ups bring their own effects.
        EXPECT_EQ(Idle("Shot"), 1);
        pool.GetGO("Shot", true, PoolType::Effect);
    }
}

// No fighter was given to this sub-skill through Init, so there is nobody to turn back to. The
// effect is returned without any time being run, although its DestroyTime is 5 seconds.
TEST_F(Finishes, TheSameEffectGoesBackAtOnceWithoutACaster) {
    skill->SetSkillPerf(std::make_unique<SkillPerfFly_SameFx>(*skill));
    const auto nexts = Nexts(1);
    engine::Ref<engine::GameObject> fx = Shot();
    fx->AddComponent<FxDuration>().DestroyTime = 5.0f;
    skill->SkillFinish(true);
    EXPECT_EQ(nexts[0]->starts, 0);
    EXPECT_EQ(Idle("Shot"), 1);
}

TEST_F(Finishes, AProjectileFinishShowsItsEffectAndOnlyAHitStartsTheFollowUps) {
    for (const bool byHit : {false, true}) {
        SCOPED_TRACE(byHit);
        skill = std::make_shared<ProbeSkill>();
        skill->SetSkillPerf(std::make_unique<SkillPerfFly_NextSkill>(*skill, "Burst"));
        const auto nexts = Nexts(2);
        // Only the second follow-up gets a record of its own, so the loop covers follow-ups both
        // with and without one.
        nexts[1]->SetSkillTarget(
            std::make_shared<SkillTarget>(Vec3(0, 10, 0), Vec3::Zero(), "5", SkillTargetEnum::Enemy, false));
        Shot({2, 3, 6});
        skill->SkillFinish(byHit);
        const engine::GameObject* burst = pool.RunningFxs().back().TryGet();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->Name(), "Effect_Burst");
        EXPECT_EQ(burst->Transform().Position(), Vec3(2, 0.5f, 6));
        EXPECT_EQ(nexts[0]->starts, byHit ? 1 : 0);
        EXPECT_EQ(nexts[1]->starts, byHit ? 1 : 0);
        if (byHit) {
            // Only the start position of the follow-up's own target changes.
            EXPECT_EQ(nexts[1]->startedWith->StartPos, Vec3(2, 3, 6));
            EXPECT_EQ(nexts[1]->startedWith->StartEuler, Vec3(0, 10, 0));
            EXPECT_EQ(nexts[1]->startedWith->TargetId, "5");
        }
        // Clears the burst away, so the one found in the next pass belongs to that pass.
        pool.RecycleRunningFxs();
    }
}

TEST_F(Finishes, SpecialFinishesStartEveryFollowUpWhereTheEffectWas) {
    for (const bool withFx : {true, false}) {
        SCOPED_TRACE(withFx);
        skill = std::make_shared<ProbeSkill>();
        skill->SetSkillTarget(std::make_shared<SkillTarget>(Vec3(0, 40, 0), Vec3(1, 0, 1), "7",
                                                            SkillTargetEnum::Teammate, false));
        skill->SetSkillPerf(std::make_unique<SkillPerfSpecial_NextSkillEnd>(*skill));
        const auto nexts = Nexts(2);
        if (withFx) Shot();
        skill->SkillFinish(false);
        for (const auto& next : nexts) {
            ASSERT_EQ(next->starts, 1);
            // Without an effect the start position falls back to the one in the sub-skill's own
            // record.
            EXPECT_EQ(next->startedWith->StartPos, withFx ? Vec3(3, 1, 4) : Vec3(1, 0, 1));
            EXPECT_EQ(next->startedWith->StartEuler, Vec3(0, 40, 0));
            EXPECT_EQ(next->startedWith->TargetId, "0");
            EXPECT_EQ(next->startedWith->TargetType, SkillTargetEnum::Teammate);
        }
        // Each follow-up gets a separate record, so changing one does not alter the other.
        EXPECT_NE(nexts[0]->startedWith, nexts[1]->startedWith);
    }
}

TEST_F(Finishes, AnAppointedFinishReturnsTheEffectTwoSecondsLater) {
    skill->SetSkillPerf(std::make_unique<SkillPerfAppoint>(*skill));
    const auto nexts = Nexts(1);
    engine::Ref<engine::GameObject> fx = Shot();
    fx->AddComponent<FxDuration>().DestroyTime = 5.0f;
    skill->SkillFinish(true);
    EXPECT_EQ(flight->ends, 1);
    // This makes 115 steps, and the 13 that follow bring it to 128, either side of the 120 in two
    // seconds. The return comes well before the 5 seconds set on the component.
    Run(1.9f);
    EXPECT_EQ(Idle("Shot"), 0);
    Run(0.2f);
    EXPECT_EQ(Idle("Shot"), 1);
    EXPECT_EQ(nexts[0]->starts, 0);
}

TEST_F(Finishes, ADelayedDamageCarriesTheEffectAndTheHistoryOn) {
    skill->SetSkillPerf(std::make_unique<SkillPerfDelayDamage>(*skill));
    const auto nexts = Nexts(1);
    engine::Ref<engine::GameObject> fx = Shot();
    skill->SkillFinish(true);
    ASSERT_EQ(nexts[0]->starts, 1);
    EXPECT_EQ(nexts[0]->Fx(), fx.TryGet());
    // Compares identity, not contents: both sub-skills use one history, so a hit noted by one is
    // seen by the other.
    EXPECT_EQ(nexts[0]->HitHistory(), skill->HitHistory());
    EXPECT_EQ(nexts[0]->startedWith->StartPos, Vec3(3, 1, 4));
    EXPECT_EQ(nexts[0]->startedWith->StartEuler, Vec3(0, 40, 0));
    EXPECT_EQ(Idle("Shot"), 0);
}

TEST_F(Finishes, ACurveFollowTurnsItsFollowUpsByTheCastersFacing) {
    skill->SetSkillPerf(std::make_unique<SkillPerfFlyCurveFollow>(*skill));
    const auto nexts = Nexts(1);
    // Yaw 10 differs from the sub-skill's 40, so the check shows whose rotation was used.
    nexts[0]->SetSkillTarget(
        std::make_shared<SkillTarget>(Vec3(0, 10, 0), Vec3::Zero(), "0", SkillTargetEnum::Enemy, false));
    Shot();
    skill->SkillFinish(true);
    ASSERT_EQ(nexts[0]->starts, 1);
    // Without a caster the facing adds nothing; the follow-up keeps its own target record.
    EXPECT_EQ(nexts[0]->startedWith->StartEuler, Vec3(0, 10, 0));
    EXPECT_EQ(nexts[0]->startedWith, nexts[0]->SkillTarget());
    EXPECT_EQ(Idle("Shot"), 1);
}

// Chains on real fighters: monsters of one side, the caster at the origin, seen from above
// (about ±8 units across on screen). The chains aim at team-mates here.
struct Chains : testing::Test {
    test::Arena arena;
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove();
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(1, {0, 0, 0});
    engine::Ref<PlayerCtrl> struck = arena.SpawnMonster(1, {3, 0, 0});
    // From the struck fighter this one is 5 units away, the far one 10 and the caster only 3. The
    // chain tests still expect this one, so the search has to pass over the caster.
    engine::Ref<PlayerCtrl> near = arena.SpawnMonster(1, {3, 0, 5});
    engine::Ref<PlayerCtrl> far = arena.SpawnMonster(1, {-7, 0, 0});
    std::shared_ptr<SubSkillBase> skill = std::make_shared<SubSkillBase>();
    std::shared_ptr<ProbeSkill> next = std::make_shared<ProbeSkill>();
    // Created directly, not lent by the pool, but named so that a return is counted under
    // "Effect_Chain".
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Chain");

    void SetUp() override {
        ASSERT_TRUE(caster && struck && near && far);
        arena.Step(0.1f);
        skill->Init(*caster, "20000001", "200000011");
        skill->SetSkillTarget(std::make_shared<SkillTarget>(Vec3(0, 90, 0), Vec3::Zero(), "0",
                                                            SkillTargetEnum::Teammate, false));
        fx->Transform().SetPosition(struck->Transform().Position());
        skill->SetFx(fx.Get());
        // The projectile has just struck `struck`.
        skill->LastHitPlayer = struck.Get();
        (*skill->HitHistory())[struck->OwnerID()] = 99.0f;
    }
    void Perf(std::unique_ptr<SkillPerfBase> perf) {
        skill->SetSkillPerf(std::move(perf));
        skill->SkillPerf()->SetNextSkill({next});
    }
    int Idle() const { return arena.Pool().IdleCount("Effect_Chain"); }
};

TEST_F(Chains, ARicochetGoesOnToTheNearestFighterNotYetStruck) {
    Perf(std::make_unique<SkillPerfFlashChain_Once>(*skill));
    skill->SkillFinish(true);
    ASSERT_EQ(next->starts, 1);
    // Aimed at the fighter just struck, facing the one found, from where the effect is.
    EXPECT_EQ(next->startedWith->TargetId, struck->OwnerID());
    // The fighter found lies straight along z from the effect, (3, 0, 0) to (3, 0, 5), which is
    // yaw 0 and replaces the sub-skill's 90.
    EXPECT_NEAR(next->startedWith->StartEuler.y, 0.0f, 1e-3f);
    EXPECT_EQ(next->startedWith->StartPos, Vec3(3, 0, 0));
    EXPECT_EQ(next->startedWith->TargetType, SkillTargetEnum::Teammate);
    // The effect and the history travel on; this sub-skill never returns that effect.
    EXPECT_EQ(next->Fx(), fx.TryGet());
    EXPECT_EQ(skill->Fx(), nullptr);
    EXPECT_EQ(next->HitHistory(), skill->HitHistory());
    skill->FastStop();
    EXPECT_EQ(Idle(), 0);
}

TEST_F(Chains, ARicochetWithEveryoneStruckReturnsItsEffect) {
    for (const auto& f : {near, far, caster}) (*skill->HitHistory())[f->OwnerID()] = 99.0f;
    Perf(std::make_unique<SkillPerfFlashChain_Once>(*skill));
    skill->SkillFinish(true);
    EXPECT_EQ(next->starts, 0);
    EXPECT_EQ(Idle(), 1);
}

TEST_F(Chains, AnInvisibleOrOffScreenFighterIsPassedOver) {
    // Each remaining candidate fails one rule: this one by visibility, the far one by standing at
    // -30, beyond the screen's 8 units.
    near->playerStateNum()[PlayerState::Invisible] = 1;
    far->Transform().SetPosition({-30, 0, 0});
    arena.Step(0.1f);
    Perf(std::make_unique<SkillPerfFlashChain_Once>(*skill));
    skill->SkillFinish(true);
    ASSERT_EQ(next->starts, 0);
}

TEST_F(Chains, ASingleChainSearchesItsOwnDistanceAndReturnsLateWhenNobodyIsThere) {
    // The nearest candidate is 5 units away, so a reach of 6 finds it and 4 does not. The delay
    // then decides when the unused effect goes back.
    const struct {
        float dis;
        float delay;
        bool found;
    } cases[] = {{6.0f, 0.0f, true}, {4.0f, 0.0f, false}, {4.0f, 0.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dis + c.delay);
        skill = std::make_shared<SubSkillBase>();
        next = std::make_shared<ProbeSkill>();
        fx = engine::GameObject::Create("Effect_Chain");
        // Run again by hand because it wires up the sub-skill and effect just replaced; the
        // fighters stay the same.
        SetUp();
        // Effects returned by earlier passes stay idle under the same name, so only the difference
        // counts.
        const int before = Idle();
        Perf(std::make_unique<SkillPerfSingleChain_Once>(*skill, c.delay, c.dis));
        skill->SkillFinish(true);
        EXPECT_EQ(next->starts, c.found ? 1 : 0);
        if (c.found) {
            EXPECT_EQ(next->startedWith->TargetId, near->OwnerID());
        }
        EXPECT_EQ(Idle() - before, !c.found && c.delay == 0.0f ? 1 : 0);
        arena.Step(0.6f);
        EXPECT_EQ(Idle() - before, c.found ? 0 : 1);
    }
}

TEST_F(Chains, ABouncingChainWaitsBeforeItsNextLink) {
    Perf(std::make_unique<SkillPerfFlyChain>(*skill));
    skill->SkillFinish(true);
    EXPECT_EQ(next->starts, 0);
    // No record: speed 0 waits 200 ms; the search leaves out only the fighter just struck.
    arena.Step(0.25f);
    ASSERT_EQ(next->starts, 1);
    EXPECT_EQ(next->startedWith->TargetId, near->OwnerID());
    EXPECT_EQ(skill->SkillTarget(), next->startedWith);
    EXPECT_EQ(next->Fx(), fx.TryGet());
}

TEST_F(Chains, TheSameEffectTurnsBackAtItsLivingCaster) {
    Perf(std::make_unique<SkillPerfFly_SameFx>(*skill));
    skill->SkillFinish(true);
    ASSERT_EQ(next->starts, 1);
    EXPECT_EQ(next->startedWith->TargetId, caster->OwnerID());
    EXPECT_EQ(next->startedWith->StartEuler, Vec3(0, 90, 0));
    // The history is emptied, so fighters struck on the way out no longer count as struck on the
    // way back.
    EXPECT_TRUE(skill->HitHistory()->empty());
    EXPECT_EQ(next->Fx(), fx.TryGet());
    // The effect now belongs to the follow-up, so stopping the finished sub-skill must not return
    // it.
    skill->SkillPerf()->FastFinish();
    EXPECT_EQ(Idle(), 0);
}

// The wait is 800 / speed in whole milliseconds, at most 200. Speed 8 gives 100, speed 2 would
// give 400 and is capped, 3000 truncates to 0, and speed 0 gets the cap.
TEST(FlyChain, WaitsLessForFasterSkills) {
    const struct {
        float speed;
        int ms;
    } cases[] = {{0, 200}, {2, 200}, {4, 200}, {8, 100}, {16, 50}, {3000, 0}};
    for (const auto& c : cases) EXPECT_EQ(SkillPerfFlyChain::ChainDelayMs(c.speed), c.ms) << c.speed;
}

}  // namespace
}  // namespace game

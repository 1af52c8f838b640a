// The aim, check and control triggers, each in a small cast of a real monster in the arena.
#include "fight/skill/triggers/aim_triggers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;

// A monster without AI or skills of its own: it only does what its cast says.
constexpr int kQuietMonster = 67;
constexpr int kEnemy = 1;

// The id is the same one the fixture's skill record is built with. The time is chosen per test:
// long (5 or 10 s) where something other than expiry must remove the buff, short (0.5 s) where its
// length is what gets measured.
SkillEffectPtr SelfBuff(SkillEffectType type, float seconds) { return SelfEffect(type, seconds, "20000013"); }

/// What a sub-skill's bus carried.
struct Journal {
    int hits = 0;
    // Names of the game objects whose colliders were hit, one entry per hit, so a repeated hit
    // adds a repeated name.
    std::vector<std::string> hitIds;
    int finishes = 0;
    int finishesByHit = 0;
    // The by-hit flag of each finish in order of arrival, so its size equals finishes and its
    // count of true equals finishesByHit.
    std::vector<bool> finishFlags;
    // Counts AdvanceSkillFinish, a separate message from SkillFinish: an end trigger sends one or
    // the other, depending on its finish flag.
    int leaves = 0;
};

// Members are built in declaration order, and that order matters: hero, caster and camera all come
// out of the arena, so it stands first and is destroyed last. The hero starts at the origin and
// the caster 6 units along +x.
struct AimTriggers : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    // Held as a Ref, which can be tested for null: SetUp asserts it, and a failed assert there
    // keeps the test body from running.
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuietMonster, {6, 0, 0});
    RuneSkillData data = test::EnemyRecord("20000013");
    // Listeners capture the address of a journal, so each one sits behind its own pointer: when
    // the vector grows it moves the pointers and leaves the journals where they are.
    std::vector<std::unique_ptr<Journal>> journals;

    // Searches see only what the main camera sees.
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove();

    void SetUp() override {
        ASSERT_TRUE(caster);
        arena.Step(0.2f);
    }

    // Both vectors are zero, which is also where the hero spawns; the owner id is what ties the
    // target to the living fighter.
    SkillTargetPtr AtHero() const {
        return std::make_shared<SkillTarget>(Vec3{}, Vec3{}, hero.OwnerID(), SkillTargetEnum::Enemy, false);
    }
    /// Listens to the sub-skill's hits, finishes and early leaves.
    Journal& Watch(SubSkillBase& s) {
        // Call this between Cast and Run. A trigger may hit or finish inside StartLogic itself, as
        // Aim does, and listeners added later would miss it.
        journals.push_back(std::make_unique<Journal>());
        Journal* j = journals.back().get();
        FightBus<FightMsg::HitBroadcast>::Listen(s.Notify(),
                                                 Callback<engine::Collider&, Vec3, OnTriggerType>::From(
                                                     [j](engine::Collider& c, Vec3, OnTriggerType) {
                                                         ++j->hits;
                                                         j->hitIds.push_back(c.GameObject().Name());
                                                     }));
        FightBus<FightMsg::SkillFinish>::Listen(s.Notify(), Callback<bool>::From([j](bool byHit) {
                                                    ++j->finishes;
                                                    j->finishFlags.push_back(byHit);
                                                    if (byHit) ++j->finishesByHit;
                                                }));
        FightBus<FightMsg::AdvanceSkillFinish>::Listen(s.Notify(), Callback<>::From([j] { ++j->leaves; }));
        return *j;
    }
    // The type of params picks the trigger. The sub-skill comes back not yet started, which leaves
    // room to watch it first. A null target suits triggers that search for themselves or act on
    // the caster.
    template <class P>
    SubSkillPtr Cast(CharacterBaseCtrl& by, const P& params, SkillTargetPtr target = nullptr) {
        return test::OneTriggerCast(by, data, params, std::move(target));
    }
    static void Run(const SubSkillPtr& s, CharacterBaseCtrl& by) { s->StartLogic(by.OwnerID()); }
    // Index 0 is the single trigger the cast was built with; at throws on an empty list instead of
    // reading past it.
    static SkillTrigger::SkillTriggerBase& Trigger(const SubSkillPtr& s) { return *s->Triggers().at(0); }
};

// Degrees about the vertical axis. Seen from the caster's place on +x, 270 faces the hero and 90
// faces straight away from it.
float Yaw(const CharacterBaseCtrl& c) { return c.SelfTrans().EulerAngles().y; }

TEST_F(AimTriggers, TurningToTheTargetAtOnceOrStepByStep) {
    // Not updating: the caster at +x faces the hero (yaw 270) at once and the trigger stays.
    SubSkillPtr once = Cast(*caster, cast::AimTarget{}, AtHero());
    Run(once, *caster);
    EXPECT_NEAR(Yaw(*caster), 270.0f, 0.5f);
    EXPECT_NEAR(once->SkillTarget()->StartEuler.y, 270.0f, 0.5f);
    arena.Step(0.2f);
    // Without updating, the trigger does not end by itself after the turn, so it is stopped by
    // hand before the second cast uses the same caster.
    EXPECT_EQ(Trigger(once).triggerState(), TriggerState::Running);
    once->FastStop();

    // Updating: 30 % a frame, ending once within 2 degrees.
    caster->SelfTrans().SetEulerAngles({0, 90, 0});
    // Starts 180 degrees off and keeps 70 % of the gap after each update: 180 * 0.7^12 is about
    // 2.5 and 180 * 0.7^13 about 1.7, so the 13th update comes within 2 degrees. The 0.5 s stepped
    // below is 30 frames, more than twice that.
    SubSkillPtr turning = Cast(*caster, cast::AimTarget{.once = true, .update = true}, AtHero());
    Run(turning, *caster);
    // The first update turned it 30 % of the way; far from done.
    EXPECT_FALSE(Trigger(turning).IsEnded());
    arena.Step(0.5f);
    EXPECT_TRUE(Trigger(turning).IsEnded());
    // The tolerance of 3 degrees covers the 2 degrees at which the trigger stops turning.
    EXPECT_NEAR(Yaw(*caster), 270.0f, 3.0f);
}

TEST_F(AimTriggers, AimingWithoutATargetEndsAndLosingItFinishes) {
    // No fighter has this id, so the trigger ends inside StartLogic and the check needs no step.
    SubSkillPtr none =
        Cast(*caster, cast::AimTarget{},
             std::make_shared<SkillTarget>(Vec3{}, Vec3{}, "nobody", SkillTargetEnum::Enemy, false));
    Run(none, *caster);
    EXPECT_TRUE(Trigger(none).IsEnded());

    // One-character ids name nobody in the registry; a playable mode's ids start at 101.
    while (arena.Mode().GetPlayerIndex() < 100) {
    }
    // The loop above has an empty body and ends because the calls to GetPlayerIndex advance the
    // mode's counter. Spawning before it had run on could give this monster a one-character id,
    // and the aim would end at once instead of losing its target.
    engine::Ref<PlayerCtrl> other = arena.SpawnMonster(kEnemy, {-6, 0, 0});
    ASSERT_TRUE(other);
    auto target =
        std::make_shared<SkillTarget>(Vec3{}, Vec3{}, other->OwnerID(), SkillTargetEnum::Enemy, false);
    SubSkillPtr lost = Cast(*caster, cast::AimTarget{}, target);
    Journal& j = Watch(*lost);
    Run(lost, *caster);
    // The target goes while the aim is running. A step follows before the finish is looked for,
    // since the loss may be noticed in an update.
    engine::Destroy(other->GameObject());
    arena.Step(0.1f);
    // At least one finish is asked for, not exactly one; what is fixed is that none of them counts
    // as a hit.
    EXPECT_GE(j.finishes, 1);
    EXPECT_EQ(j.finishesByHit, 0);
}

TEST_F(AimTriggers, AimHitsItsTargetAndAimAllEveryEnemy) {
    SubSkillPtr one = Cast(*caster, cast::Aim{}, AtHero());
    Journal& j1 = Watch(*one);
    Run(one, *caster);
    // Read straight after Run with no step between: the hit is sent during the start.
    EXPECT_EQ(j1.hits, 1);

    engine::Ref<PlayerCtrl> a = arena.SpawnMonster(kEnemy, {3, 0, 3});
    engine::Ref<PlayerCtrl> b = arena.SpawnMonster(kEnemy, {-3, 0, 3});
    arena.Step(0.1f);
    // Cast without a target: AimAll finds the fighters itself and sends one hit for each.
    SubSkillPtr all = Cast(hero, cast::AimAll{});
    Journal& j2 = Watch(*all);
    Run(all, hero);
    // The quiet caster and the two others: every enemy of the hero.
    EXPECT_EQ(j2.hits, 3);
}

TEST_F(AimTriggers, RetargetingClaimsTheNearestEnemyUntilItEnds) {
    // At 2 units it is nearer to the hero than the fixture's caster at 6, so the search has one
    // clear answer.
    engine::Ref<PlayerCtrl> near = arena.SpawnMonster(kEnemy, {2, 0, 0});
    ASSERT_TRUE(near);
    arena.Step(0.1f);
    SubSkillPtr s = Cast(hero, cast::ChangeSkillTarget{});
    Run(s, hero);
    // Cast was given no target, so this one was put there by the trigger's search.
    EXPECT_EQ(s->SkillTarget()->TargetId, near->OwnerID());
    ASSERT_NE(hero.SkillComponent(), nullptr);
    EXPECT_EQ(hero.SkillComponent()->SkillTargetDic.count(near->OwnerID()), 1u);
    // The end has to give the claim back: the entry lives in the hero's component, which goes on
    // after the sub-skill that made it is over.
    s->FastStop();
    arena.Step(0.05f);
    EXPECT_EQ(hero.SkillComponent()->SkillTargetDic.count(near->OwnerID()), 0u);

    // Nobody left to find: the sub-skill is finished.
    engine::Destroy(near->GameObject());
    // The fixture's caster has to go too, since it is also an enemy of the hero and could be found
    // instead.
    engine::Destroy(caster->GameObject());
    arena.Step(0.1f);
    SubSkillPtr none = Cast(hero, cast::ChangeSkillTarget{});
    Journal& j = Watch(*none);
    Run(none, hero);
    EXPECT_EQ(j.finishes, 1);
}

TEST_F(AimTriggers, EndingByTimeOrAnimationClearsImmunityAndFinishesOrLeaves) {
    // byAnimation picks the trigger and finish picks its closing message: SkillFinish when true,
    // AdvanceSkillFinish when false. The immunity must be gone in all four combinations.
    const struct {
        const char* name;
        bool byAnimation;
        bool finish;
    } cases[] = {
        {"time, finishing", false, true},
        {"time, leaving", false, false},
        {"animation, finishing", true, true},
        {"animation, leaving", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Given anew each round because the round before removed it. Its 10 s outlast the round,
        // so its absence below cannot be expiry.
        caster->SkillEffectSelfCheck({SelfBuff(SkillEffectType::ImmuneDeBuff, 10)});
        ASSERT_NE(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
        SubSkillPtr s = c.byAnimation
                            ? Cast(*caster, cast::EndTriggerForAni{.finish = c.finish})
                            : Cast(*caster, cast::EndTriggerForTime{.endTime = 0, .finish = c.finish});
        Journal& j = Watch(*s);
        Run(s, *caster);
        if (c.byAnimation) {
            // Sent on the caster's bus, where the trigger listens, not on the sub-skill's.
            // StartAttack goes first to show that an event of another name leaves the trigger
            // running.
            FightBus<AnimationEvent::UseSkill>::Send(caster->Notify(), "StartAttack");
            arena.Step(0.1f);
            EXPECT_FALSE(Trigger(s).IsEnded());
            FightBus<AnimationEvent::UseSkill>::Send(caster->Notify(), "EndAttack");
        } else {
            // Time 0 goes below 0 in the first update.
            EXPECT_TRUE(Trigger(s).IsEnded());
        }
        EXPECT_TRUE(Trigger(s).IsEnded());
        EXPECT_EQ(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
        // One message and not the other: a trigger that sent both, or the wrong one, fails one of
        // these two checks.
        EXPECT_EQ(j.finishes, c.finish ? 1 : 0);
        EXPECT_EQ(j.leaves, c.finish ? 0 : 1);
        arena.Step(0.05f);
    }
}

TEST_F(AimTriggers, AnAnimationEndLeavesTheCastersBusWhenTheSubSkillEndsItFirst) {
    const uint16_t key = FightBus<AnimationEvent::UseSkill>::Key;
    // Counted before the cast, so listeners the caster has of its own are part of the baseline and
    // only the difference is tested.
    const int before = caster->Notify().ListenerCount(key);
    caster->SkillEffectSelfCheck({SelfBuff(SkillEffectType::ImmuneDeBuff, 10)});
    SubSkillPtr s = Cast(*caster, cast::EndTriggerForAni{});
    Run(s, *caster);
    EXPECT_EQ(caster->Notify().ListenerCount(key), before + 1);
    // No EndAttack is sent; the sub-skill is ended from outside. The trigger must still take its
    // listener off the caster's bus, which outlives the sub-skill, and still clear the immunity.
    s->FastStop();
    arena.Step(0.05f);
    EXPECT_EQ(caster->Notify().ListenerCount(key), before);
    EXPECT_EQ(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
}

TEST_F(AimTriggers, BuffsGoToTheCasterNowAfterAWallClockDelayOrForTheirTime) {
    SubSkillPtr now = Cast(*caster, cast::AddBuff{.buff = {SelfBuff(SkillEffectType::ImmuneDeBuff, 5)}});
    Run(now, *caster);
    EXPECT_NE(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
    EXPECT_TRUE(Trigger(now).IsEnded());
    // Removed by hand, or this 5 s buff would still be there when the delayed cast is checked for
    // not having given its own yet.
    caster->buffManager().RemoveBuffByType(SkillEffectType::ImmuneDeBuff);

    // 400 ms of the wall clock, also while the game is paused.
    SubSkillPtr later = Cast(*caster, cast::AddBuff{.buff = {SelfBuff(SkillEffectType::ImmuneDeBuff, 5)},
                                                    .needFinish = true,
                                                    .delay = 0.4f});
    Journal& j = Watch(*later);
    Run(later, *caster);
    arena.World().SetTimeScale(0.0f);
    // Stepping counts toward the delay although the game clock stands still: 0.3 s is short of 0.4
    // s, and 0.5 s in all is past it.
    arena.Step(0.3f);
    EXPECT_EQ(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
    arena.Step(0.2f);
    arena.World().SetTimeScale(1.0f);
    EXPECT_NE(caster->buffManager().GetBuff(SkillEffectType::ImmuneDeBuff), nullptr);
    EXPECT_TRUE(Trigger(later).IsEnded());
    EXPECT_EQ(j.finishes, 1);
    caster->buffManager().RemoveBuffByType(SkillEffectType::ImmuneDeBuff);

    // As long as the longest buff.
    SubSkillPtr timed =
        Cast(*caster, cast::AddBuffInTime{.buff = {SelfBuff(SkillEffectType::ImmuneDeBuff, 0.5f)}});
    // With a single buff of 0.5 s the trigger is still running at 0.4 s and has ended by 0.6 s.
    Run(timed, *caster);
    arena.Step(0.4f);
    EXPECT_FALSE(Trigger(timed).IsEnded());
    arena.Step(0.2f);
    EXPECT_TRUE(Trigger(timed).IsEnded());
    // An empty buff list leaves nothing to wait for, so the trigger ends inside Run.
    SubSkillPtr empty = Cast(*caster, cast::AddBuffInTime{});
    Run(empty, *caster);
    EXPECT_TRUE(Trigger(empty).IsEnded());
}

TEST_F(AimTriggers, GrowingStopsAtOnePointTwoFourAndADeathEndsIt) {
    // Read before the cast so that the checks are ratios: whatever size the monster starts with,
    // body and radius must both end at 1.24 times it.
    const Vec3 scale = caster->SelfTrans().LocalScale();
    const float radius = caster->ppData->ModelRadius;
    SubSkillPtr s = Cast(*caster, cast::ChangeBigger{});
    Run(s, *caster);
    arena.Step(1.0f);
    EXPECT_TRUE(Trigger(s).IsEnded());
    EXPECT_NEAR(caster->SelfTrans().LocalScale().x / scale.x, 1.24f, 0.01f);
    EXPECT_NEAR(caster->ppData->ModelRadius / radius, 1.24f, 0.01f);

    SubSkillPtr dying = Cast(*caster, cast::ChangeBigger{});
    Run(dying, *caster);
    arena.Step(0.1f);
    caster->OnDeath("");
    arena.Step(0.05f);
    EXPECT_TRUE(Trigger(dying).IsEnded());
}

TEST_F(AimTriggers, DistanceChecksHitInReachOnlyOnTheGroundWhileTheMissionRuns) {
    // Brings the caster from 6 to 2 units from the hero, within the reach of 3. Its height is kept
    // so that it stays on the ground.
    caster->SelfTrans().SetPosition({2, caster->SelfTrans().Position().y, 0});
    arena.Step(0.2f);
    ASSERT_TRUE(caster->IsGround);
    SubSkillPtr s = Cast(*caster, cast::CheckDistance{.dis = 3, .checkInterval = 0.1f}, AtHero());
    Journal& j = Watch(*s);
    Run(s, *caster);
    arena.Step(0.55f);
    // Checks every 0.1 s fit about five times into 0.55 s; asking for four leaves room for frame
    // rounding.
    EXPECT_GE(j.hits, 4);

    // The count is frozen here to show the pause: 0.5 s of a running mission would add about five
    // hits.
    const int paused = j.hits;
    arena.Mode().SetModeState(ModeState::MissionPause);
    arena.Step(0.5f);
    EXPECT_EQ(j.hits, paused);
    arena.Mode().SetModeState(ModeState::MissionStart);

    // Dead: the check ends.
    caster->OnDeath("");
    arena.Step(0.05f);
    EXPECT_TRUE(Trigger(s).IsEnded());
}

TEST_F(AimTriggers, AGrowingReachWidensThenShrinksInHalfTheTimeAndEnds) {
    SubSkillPtr s = Cast(
        *caster, cast::CheckDistanceAnimation{.disStart = 1, .disEnd = 3.5f, .changeTime = 0.6f}, AtHero());
    Journal& j = Watch(*s);
    Run(s, *caster);
    // Gives access to the trigger's own reach and phase; a dynamic_cast to a reference throws if
    // the cast built another type.
    auto& trigger = dynamic_cast<SkillTrigger::SkillTrigger_CheckDistanceAnimation&>(Trigger(s));
    arena.Step(0.3f);
    // Half of the 0.6 s has gone, and the reach grows in a straight line: 1 + 2.5 * 0.5 = 2.25.
    EXPECT_NEAR(trigger.CheckDis(), 1 + 2.5f * 0.5f, 0.1f);
    arena.Step(0.27f);
    // At 0.57 s the line gives 1 + 2.5 * 0.95 = 3.375, still growing.
    EXPECT_NEAR(trigger.CheckDis(), 3.4f, 0.15f);
    arena.Step(0.05f);
    // 0.62 s is past changeTime, so value has turned to -1, the shrinking phase.
    EXPECT_EQ(trigger.value, -1);
    arena.Step(0.2f);
    // Shrinking takes 0.3 s, from about 0.6 s to 0.9 s. This is 0.82 s, before the end; the 0.97 s
    // reached next is after it.
    EXPECT_FALSE(trigger.IsEnded());
    arena.Step(0.15f);
    EXPECT_TRUE(trigger.IsEnded());
    // Finished not by hit first; the second finish, by hit, meets a bus the first may have
    // cleaned.
    ASSERT_FALSE(j.finishFlags.empty());
    EXPECT_FALSE(j.finishFlags.front());
}

TEST_F(AimTriggers, HidingMovesTheCasterToTheSkinLayerAndTheEndShowsIt) {
    SubSkillPtr s = Cast(*caster, cast::ActiveSelf{.active = false, .layer = LayerManager::LAYER_ACTIVESKIN});
    Run(s, *caster);
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN);
    ASSERT_NE(caster->modelEntity(), nullptr);
    EXPECT_FALSE(caster->modelEntity()->IsActive());
    s->FastStop();
    arena.Step(0.05f);
    // After the end the object is on the layer named in the cast; what the end changes is the
    // model, which is active again.
    EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN);
    EXPECT_TRUE(caster->modelEntity()->IsActive());
}

TEST_F(AimTriggers, UsingAnotherSkillAsksTheCastersComponentAndFinishesByHit) {
    // The passive's skill is content not in this build: the caster's component says so.
    test::ExpectError unknown("20000062");
    // Shared and captured by value because the listener stays on the caster's bus when this
    // function returns, so it may not refer to a local.
    auto asked = std::make_shared<std::vector<std::string>>();
    FightBus<FightMsg::UseSkillNoCondition>::Listen(
        caster->Notify(), Callback<const std::string&, SkillTargetPtr, int>::From(
                              [asked](const std::string& id, const SkillTargetPtr&, int step) {
                                  asked->push_back(id + "/" + std::to_string(step));
                              }));
    SubSkillPtr s = Cast(*caster, cast::UseSkill{.skillId = "20000062"}, AtHero());
    Run(s, *caster);
    // The number after the slash is the step argument: one request, for step 1.
    EXPECT_EQ(*asked, (std::vector<std::string>{"20000062/1"}));
    s->FastStop();
    arena.Step(0.05f);
    EXPECT_TRUE(Trigger(s).IsEnded());
}

}  // namespace
}  // namespace game

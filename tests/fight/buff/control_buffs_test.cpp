/*
 * Applies control effects to fighters on walkable ground and measures what happens to the body:
 * position, state counters, the ability to move or attack, the model and the AI. A test places its
 * fighters, adds the effect with an attacker or a target point where it needs one, then steps the
 * arena and compares. Some effects do their work while they are being added, others over many
 * frames, so where a step stands before a check matters. Tables that place new fighters for each
 * case end it with Clear, and walls are taken down as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "body_support.h"
#include "fight/ai/ai_component.h"
#include "fight/buff/control_buffs.h"
#include "fight/model/model_entity.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/entity/skill_entity.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

class ControlBuffs : public BodyArena {
protected:
    /// Ends every buff and takes the fighters away, for the next case.
    void Clear(std::initializer_list<PlayerCtrl*> fighters) {
        for (PlayerCtrl* f : fighters) {
            // Buffs are ended while their fighter still exists, so each can undo its hold on it;
            // the fighter is destroyed afterwards.
            f->buffManager().RemoveAllBuff(true);
            engine::Destroy(f->GameObject());
        }
        // Gives the world a frame to drop the fighters before the next case puts new ones on the
        // same spot.
        arena.Step(0.02f);
    }
};

// --- Freeze -----------------------------------------------------------------------------

TEST_F(ControlBuffs, AFreezeLastsLongerByTheAttackersBonusAndRenewsThatTime) {
    PlayerCtrl& target = Still({0, 0, 0});
    PlayerCtrl& atker = Still({3, 0, 0});
    auto bonus = std::make_shared<BufferAddition>();
    // One extra second on a freeze of 2 s makes 3 s. The bonus sits with the attacker, so the
    // entry has to name it as the shooter to receive it.
    bonus->AddFreezeTime = 1.0f;
    atker.TotalAddition().AddProperty(bonus);
    const Extra from{.shoterID = atker.OwnerID()};
    BuffPtr freeze = AddWith(target, "f_4", {.type = T::Freeze, .time = 2}, from);
    EXPECT_EQ(target.playerStateNum()[S::Freeze], 1);
    EXPECT_FALSE(target.CanMove());
    ASSERT_NE(target.modelEntity(), nullptr);
    EXPECT_EQ(target.modelEntity()->AnimatorSpeed(), 0.0f);
    // Without the bonus the freeze would end here. The renewal now runs to 2 + 3 = 5 s: at 4.9 s
    // the target is still frozen, at 5.1 s it is free.
    arena.Step(2.0f);
    EXPECT_FALSE(freeze->IsOver());
    // Re-applied after 2 s: 3 s more.
    AddWith(target, "f_4", {.type = T::Freeze, .time = 2}, from);
    arena.Step(2.9f);
    EXPECT_FALSE(freeze->IsOver());
    arena.Step(0.2f);
    EXPECT_TRUE(freeze->IsOver());
    EXPECT_EQ(target.playerStateNum()[S::Freeze], 0);
    EXPECT_TRUE(target.CanMove());
    EXPECT_EQ(target.modelEntity()->AnimatorSpeed(), 1.0f);
}

TEST_F(ControlBuffs, TwoFreezesHoldTheBodyUntilBothEnd) {
    PlayerCtrl& target = Still({0, 0, 0});
    BuffPtr a = Add(target, "a_4", {.type = T::Freeze, .time = 1});
    Add(target, "b_4", {.type = T::Freeze, .time = 2});
    // Different ids keep two buffs, and the freeze counter adds them up. The body is released when
    // the count is back at 0, not when the first freeze ends.
    EXPECT_EQ(target.playerStateNum()[S::Freeze], 2);
    arena.Step(1.1f);
    EXPECT_TRUE(a->IsOver());
    EXPECT_EQ(target.playerStateNum()[S::Freeze], 1);
    EXPECT_FALSE(target.CanMove());
    arena.Step(1.0f);
    EXPECT_EQ(target.playerStateNum()[S::Freeze], 0);
    EXPECT_TRUE(target.CanMove());
}

// --- Pulls ------------------------------------------------------------------------------

TEST_F(ControlBuffs, PullsDrawTheirTargetToThePointAndStopAtWalls) {
    struct Case {
        const char* name;
        T type;
        engine::Vec3 point;
        bool wall;       // a wall across x = 4 (its near face at 3.5)
        bool stunned;    // the target cannot move
        float endX;      // where the target stands at the end
        bool endsEarly;  // over before its time of 3 s
    } cases[] = {
        {"lands exactly on a near point", T::Haul, {0.05f, 0, 0}, false, false, 0.05f, true},
        {"walks the whole way", T::Haul, {5, 0, 0}, false, false, 5.0f, true},
        {"stops a unit before a wall", T::Haul, {8, 0, 0}, true, false, 2.5f, true},
        {"a zero point never moves", T::Haul, {0, 0, 0}, false, false, 0.0f, false},
        {"a held target ends at once", T::Haul, {5, 0, 0}, false, true, 0.0f, true},
        {"to a point: stops up to a unit short", T::HaulToPosition, {5, 0, 0}, false, false, 4.0f, true},
        {"to a point behind a wall: on the point", T::HaulToPosition, {3, 0, 0}, true, false, 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& target = Still({0, 0, 0});
        // Across the way: its near face at 3.5, or a thin one just before the point to reach.
        if (c.wall)
            Wall(c.type == T::Haul ? engine::Vec3{4, 0, 0} : engine::Vec3{2.5f, 0, 0},
                 {c.type == T::Haul ? 1.0f : 0.2f, 4, 20});
        // The stun comes before the pull, so the target is already unable to move when the pull
        // starts.
        if (c.stunned) Add(target, "s_52", {.type = T::Stun, .time = 5});
        // Lasts longer than the 3.1 s a case takes, so if it is gone at the end, the pull removed
        // it and not its own clock.
        Add(target, "i_5", {.type = T::Invincible, .time = 5});
        const S counter = c.type == T::Haul ? S::Haul : S::HaulToPosition;
        BuffPtr pull = AddWith(target, "p", {.type = c.type, .value = 10, .time = 3, .interval = 0.01f},
                               {.targetPos = c.point});
        ASSERT_TRUE(pull);
        // The pull on a stunned target has ended by now, so there is no raised counter to expect.
        if (!c.stunned) {
            EXPECT_EQ(target.playerStateNum()[counter], 1);
        }
        arena.Step(1.5f);
        // Half of the pull's 3 s have passed, so a pull that is over has reached its goal or was
        // stopped. The haul to a zero point is still running and ends by time in the second step.
        EXPECT_EQ(pull->IsOver(), c.endsEarly);
        // The pull to an open point stops somewhere up to a unit short, depending on its last
        // step, hence the wider tolerance. Together with the upper bound below, it must rest
        // between 3.8 and 4.0.
        EXPECT_NEAR(PosOf(target).x, c.endX, c.type == T::HaulToPosition && !c.wall ? 0.2f : 1e-3f);
        if (c.type == T::HaulToPosition && !c.wall) {
            EXPECT_LE(PosOf(target).x, 4.0f + 1e-3f);
        }
        arena.Step(1.6f);
        EXPECT_TRUE(pull->IsOver());
        EXPECT_EQ(target.playerStateNum()[counter], 0);
        // The pull to a point also ends the target's invincibility.
        EXPECT_EQ(target.buffManager().HaveBuff(T::Invincible), c.type == T::Haul);
        Clear({&target});
        TakeWallsDown();
    }
}

// --- Prison, force shove, flash, exchange -----------------------------------------------

TEST_F(ControlBuffs, APrisonHoldsTheBodyWhileItLasts) {
    PlayerCtrl& target = Still({0, 0, 0});
    BuffPtr prison = Add(target, "c_49", {.type = T::Imprison, .time = 1});
    EXPECT_EQ(target.playerStateNum()[S::Imprison], 1);
    EXPECT_FALSE(target.CanMove());
    // A prison takes away attacking as well as moving, and both follow from the buff itself; no
    // attacker is named.
    EXPECT_FALSE(target.CanAttack());
    arena.Step(1.1f);
    EXPECT_TRUE(prison->IsOver());
    EXPECT_EQ(target.playerStateNum()[S::Imprison], 0);
    EXPECT_TRUE(target.CanMove());
}

TEST_F(ControlBuffs, AForceShovePushesOneStepSidewaysOntoWalkableGroundOnly) {
    struct Case {
        const char* name;
        engine::Vec3 targetAt;
        bool withAtker;
        float dz;  // the step along z
    } cases[] = {
        // Attacker at +x: turned by -90 degrees about the vertical the push runs along +z; the
        // fighter's last move (+z at its speed 4) is taken off the push of 8 before the step.
        {"open ground", {0, 0, 0}, true, 7.0f / 60},
        {"off the grid", {0, 0, 29.95f}, true, 0.0f},
        {"no attacker", {0, 0, 0}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& target = Still(c.targetAt);
        // The attacker stands 3 units along +x from wherever the target is, so the push has the
        // same direction in each case. From z = 29.95 a step of about 0.12 would end near 30.07,
        // off the walkable ground, and is not taken at all.
        PlayerCtrl& atker = Still(c.targetAt + engine::Vec3{3, 0, 0});
        const engine::Vec3 before = PosOf(target);
        BuffPtr shove = AddWith(target, "fs_63", {.type = T::ForceShove, .value = 8, .time = 1},
                                {.shoterID = c.withAtker ? atker.OwnerID() : "0"});
        ASSERT_TRUE(shove);
        // The arena has not been stepped since the shove was added, so the single push and its end
        // both fall within the adding, whatever the entry's time of 1 s says. Without an attacker
        // the buff is still made but moves nothing.
        EXPECT_TRUE(shove->IsOver());
        EXPECT_EQ(target.playerStateNum()[S::Shoving], 0);
        EXPECT_NEAR(PosOf(target).z - before.z, c.dz, 0.02f);
        // An unchanged x shows that the push runs sideways and not straight away from the
        // attacker.
        EXPECT_NEAR(PosOf(target).x, before.x, 0.02f);
        Clear({&target, &atker});
    }
}

TEST_F(ControlBuffs, AFlashBlinksForwardAndStepsBackFromWalls) {
    struct Case {
        const char* name;
        bool wall;  // a wall across x = 5
        float endX;
    } cases[] = {{"open ground", false, 5.0f}, {"towards a wall", true, 3.8f}};
    // The value is the distance, so open ground gives 5. The wall spans 4.5 to 5.5 and covers that
    // point; stepping back by 0.4 gives 4.6, 4.2 and 3.8. At 4.2 the face is only 0.3 away, so 3.8
    // is the first place that is free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& f = Still({0, 0, 0});
        if (c.wall) Wall({5, 0, 0}, {1, 4, 20});
        BuffPtr flash = Add(f, "fl_50", {.type = T::Flash, .value = 5, .time = 1});
        EXPECT_TRUE(flash->IsOver());
        // Free ground within 0.4 of the wall's face at 4.5 lies 0.4 steps back, at 3.8.
        EXPECT_NEAR(PosOf(f).x, c.endX, 1e-3f);
        EXPECT_NEAR(PosOf(f).z, 0.0f, 1e-3f);
        Clear({&f});
        TakeWallsDown();
    }
}

TEST_F(ControlBuffs, AnExchangeSwapsOwnerAndAttackerOnTheGround) {
    PlayerCtrl& target = Still({0, 0, 0});
    PlayerCtrl& atker = Still({4, 0, 2});
    BuffPtr swap =
        AddWith(target, "x_10", {.type = T::ExchangePosition, .time = 1}, {.shoterID = atker.OwnerID()});
    // Read before any step: the places are exchanged while the buff is being added. One frame
    // later it is over, long before its time of 1 s.
    EXPECT_NEAR(PosOf(target).x, 4.0f, 1e-4f);
    EXPECT_NEAR(PosOf(target).z, 2.0f, 1e-4f);
    EXPECT_NEAR(PosOf(atker).x, 0.0f, 1e-4f);
    EXPECT_NEAR(PosOf(atker).z, 0.0f, 1e-4f);
    arena.Step(1.0f / 60);
    EXPECT_TRUE(swap->IsOver());
    // Without an attacker nothing moves.
    AddWith(target, "y_10", {.type = T::ExchangePosition, .time = 1}, {});
    EXPECT_NEAR(PosOf(target).x, 4.0f, 1e-4f);
}

// --- Fear and chicken: the body's skill and AI ------------------------------------------

TEST_F(ControlBuffs, AChickenShutsDownTheCurrentSkillHidesTheModelAndHalvesTheAttack) {
    // The chicken model is content still to come: the pool reports it missing.
    test::AllowError noModel{"109049_chicken"};
    SkillTrigger::SkillConfigBase_Abs::Make<HeldSkill>("20009201", 10.0f);
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    auto* skills = dynamic_cast<SkillComponent_Normal*>(hero.SkillComponent());
    ASSERT_NE(skills, nullptr);
    skills->AddSkill("20009201", false);
    struct Case {
        // Half of an odd attack is a tie, and ties go to the even number: 101 / 2 = 50.5 becomes
        // 50 and 103 / 2 = 51.5 becomes 52. Cutting off would give 51 for the second, and rounding
        // up would give 51 for the first.
        int attack, asChicken;
    } cases[] = {{101, 50}, {103, 52}, {100, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        hero.ppData->Attack = c.attack;
        // The same skill is used in each case, so its cooldown has to be cleared before it can run
        // again.
        dynamic_cast<SkillEntity*>(skills->GetSkillItemBySkillId("20009201"))->RefreshCd(100);
        FightBus<FightMsg::UseSkill>::Send(hero.Notify(), "20009201", std::make_shared<SkillTarget>(), 1);
        // Makes sure a skill is running; otherwise the empty list expected after the chicken would
        // prove nothing.
        ASSERT_EQ(skills->RunningList().size(), 1u);
        BuffPtr chicken = Add(hero, "ch_58", {.type = T::BecomeChicken, .time = 1});
        arena.Step(1.0f / 60);
        EXPECT_TRUE(skills->RunningList().empty());
        EXPECT_EQ(hero.ppData->Attack, c.asChicken);
        ASSERT_NE(hero.modelEntity(), nullptr);
        EXPECT_FALSE(hero.modelEntity()->IsActive());
        arena.Step(1.1f);
        EXPECT_TRUE(chicken->IsOver());
        // The exact old value has to return. Doubling the halved attack would give 100 for 101 and
        // 104 for 103.
        EXPECT_EQ(hero.ppData->Attack, c.attack);
        EXPECT_TRUE(hero.modelEntity()->IsActive());
    }
}

TEST_F(ControlBuffs, AFearTurnsItsVictimAwayPausesItsAiAndMakesItFlee) {
    engine::Ref<PlayerCtrl> victim = arena.SpawnMonster(1, {0, 0, 0});
    ASSERT_TRUE(victim);
    PlayerCtrl& atker = Still({-3, 0, 0});
    // The starting point is read after a first frame, so any movement from placing the fighters is
    // not counted as flight.
    arena.Step(0.02f);
    const engine::Vec3 start = PosOf(*victim);
    BuffPtr fear = AddWith(*victim, "fe_87", {.type = T::Fear, .time = 1, .interval = 0.01f},
                           {.shoterID = atker.OwnerID()});
    EXPECT_EQ(victim->playerStateNum()[S::Fear], 1);
    EXPECT_FALSE(victim->CanAttack());
    ASSERT_NE(victim->AiComponent(), nullptr);
    EXPECT_TRUE(victim->AiComponent()->Pause());
    // Facing away from the attacker (+x), it flees at its own speed.
    EXPECT_GT(victim->SelfTrans().Forward().x, 0.99f);
    arena.Step(0.5f);
    // Half a second of flight at the victim's own speed, with room for the few frames by which
    // start and end may differ.
    EXPECT_NEAR(PosOf(*victim).x - start.x, 0.5f * victim->MoveSpeed(), 0.3f);
    // A step that would leave the walkable ground is skipped.
    victim->SelfTrans().SetPosition({29.9f, 0, 0});
    arena.Step(0.1f);
    EXPECT_LE(PosOf(*victim).x, 30.5f);
    // Brings the total to 1.1 s, past the fear's time of 1 s. Its end has to lower the counter and
    // also let the paused AI run again, or the monster would stay idle.
    arena.Step(0.5f);
    EXPECT_TRUE(fear->IsOver());
    EXPECT_EQ(victim->playerStateNum()[S::Fear], 0);
    EXPECT_FALSE(victim->AiComponent()->Pause());
}

}  // namespace
}  // namespace game

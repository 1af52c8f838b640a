/*
 * Puts buffs on fighters in a stepped arena and checks what they do to position, health,
 * cool-downs and the per-state counters. A test places fighters with `Still`, attaches a buff,
 * then advances the clock past the moment of interest and reads the result. The counters are
 * shared by the buffs of one fighter, so they have to return to 0 once the last buff of a state
 * ends. Table tests run their cases in one arena, so each pass clears its fighters away before the
 * next. `HeroSkills` adds a hero with three skills for the buffs that act on casting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "body_support.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "fight/buff/behaviour_buffs.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

// Asks whether the fighters' layer collides with itself. The setting belongs to the physics world
// and not to one fighter, so a sprint that left it switched off would let later fighters pass
// through each other too.
bool FightersCollide() {
    const int layer = LayerManager::LAYER_PLAYER_MONSTER;
    return !engine::World::Current().Get<engine::PhysicsWorld>().GetIgnoreLayerCollision(layer, layer);
}

// --- Shove ------------------------------------------------------------------------------

TEST_F(BodyArena, AShovePushesAwayFasterFromFartherAndStopsAtWallsAndWithoutItsShooter) {
    // The first frame covers value times distance over 60: 8 × 2 / 60 is about 0.27, and 8 × 4 /
    // 60 about 0.53. The upper bounds also show that the push slows down, since a steady 16 units
    // per second would cover 8 units in 0.5 s, past the 6 allowed.
    struct Case {
        const char* name;
        float atkerX;      // the attacker stands at (atkerX, 0, 0), the target at the origin
        bool wall;         // a wall at x = 3
        bool vacuum;       // the target is held by a vacuum
        bool shooterGone;  // the shooter left the fight before the shove
        float firstFrame;  // ground covered in the first frame
        bool endsEarly;    // over before its 0.5 s
        float minX, maxX;  // where the target ends
    } cases[] = {
        // value 8 from 2 units away: 16 units per second at first.
        {"open ground", -2, false, false, false, 16.0f / 60, false, 2.0f, 6.0f},
        {"from 4 units away twice as fast", -4, false, false, false, 32.0f / 60, false, 4.0f, 12.0f},
        {"a wall ends the push before it", -2, true, false, false, 16.0f / 60, true, 0.5f, 2.5f},
        {"a vacuumed target stays", -2, false, true, false, 0.0f, false, 0.0f, 0.0f},
        {"no shooter: over at once", -2, false, false, true, 0.0f, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Arena& a = arena;
        PlayerCtrl& target = Still({0, 0, 0});
        PlayerCtrl& atker = Still({c.atkerX, 0, 0});
        // Centred at 3.5 and 1 thick, the wall has its near face at x = 3. The target's centre has
        // to stop short of that, at 2.5 at the most.
        if (c.wall) Wall({3.5f, 0, 0}, {1, 4, 20});
        if (c.vacuum) Add(target, "v_26", {.type = T::Vacuum, .time = 5});
        // Copied while the attacker still exists: the shove needs the id even in the case where
        // its owner is destroyed first.
        const std::string shooter = atker.OwnerID();
        if (c.shooterGone) {
            engine::Destroy(atker.GameObject());
            a.Step(0.02f);
        }
        // Read after the set-up frames, so the first-frame check measures only what the shove
        // itself moves.
        const float startX = PosOf(target).x;
        BuffPtr shove = AddWith(target, "s_6",
                                {.type = T::Shove, .value = 8, .time = 0.5f, .interval = 0.01f}, {shooter});
        ASSERT_TRUE(shove);
        if (c.shooterGone) {
            EXPECT_TRUE(shove->IsOver());
            EXPECT_EQ(target.playerStateNum()[S::Shoving], 0);
        } else {
            EXPECT_EQ(target.playerStateNum()[S::Shoving], 1);
            a.Step(1.0f / 60);
            EXPECT_NEAR(PosOf(target).x - startX, c.firstFrame, 0.01f);
            // About 0.22 s have now passed, so only a shove cut short by the wall is over. The
            // next 0.4 s lead past the full 0.5 s for the others.
            a.Step(0.2f);
            EXPECT_EQ(shove->IsOver(), c.endsEarly);
            a.Step(0.4f);
        }
        EXPECT_TRUE(shove->IsOver());
        EXPECT_EQ(target.playerStateNum()[S::Shoving], 0);
        EXPECT_GE(PosOf(target).x, c.minX - 1e-4f);
        EXPECT_LE(PosOf(target).x, c.maxX + 1e-4f);
        EXPECT_NEAR(PosOf(target).z, 0.0f, 1e-4f);
        // Clear the field for the next case.
        target.buffManager().RemoveAllBuff(true);
        engine::Destroy(target.GameObject());
        // In the shooterless case the attacker was destroyed before the shove, and `atker` no
        // longer refers to a live object.
        if (!c.shooterGone) engine::Destroy(atker.GameObject());
        // Called in the cases without a wall too, because it also steps the arena once after the
        // fighters are destroyed.
        TakeWallsDown();
    }
}

// --- Sprint and stun --------------------------------------------------------------------

TEST_F(BodyArena, ASprintDashesAlongTheFacingWithFightersPassingThroughEachOther) {
    PlayerCtrl& runner = Still({0, 0, 0});
    BuffPtr sprint = Add(runner, "r_11", {.type = T::Sprint, .value = 6, .time = 0.5f, .interval = 0.01f});
    EXPECT_EQ(runner.playerStateNum()[S::Sprint], 1);
    // The buff moves the body; the fighter's own movement is blocked meanwhile.
    EXPECT_FALSE(runner.CanMove());
    EXPECT_FALSE(FightersCollide());
    arena.Step(0.5f);
    EXPECT_TRUE(sprint->IsOver());
    // Facing +x, 6 units a second for half a second.
    EXPECT_NEAR(PosOf(runner).x, 3.0f, 0.15f);
    EXPECT_NEAR(PosOf(runner).z, 0.0f, 1e-3f);
    EXPECT_EQ(runner.playerStateNum()[S::Sprint], 0);
    EXPECT_TRUE(FightersCollide());
}

// The stuns have different ids, so they run side by side and count to 2 instead of restacking. At
// 1.1 s only the first has ended and the body is still held; at 2.1 s the second has ended as
// well, and the counter of 0 frees it.
TEST_F(BodyArena, StunsCountUpAndHoldTheBodyUntilTheLastEnds) {
    PlayerCtrl& f = Still({0, 0, 0});
    BuffPtr first = Add(f, "a_52", {.type = T::Stun, .time = 1});
    Add(f, "b_52", {.type = T::Stun, .time = 2});
    EXPECT_EQ(f.playerStateNum()[S::Stun], 2);
    EXPECT_FALSE(f.CanMove());
    EXPECT_FALSE(f.CanAttack());
    arena.Step(1.1f);
    EXPECT_TRUE(first->IsOver());
    EXPECT_EQ(f.playerStateNum()[S::Stun], 1);
    EXPECT_FALSE(f.CanMove());
    arena.Step(1.0f);
    EXPECT_EQ(f.playerStateNum()[S::Stun], 0);
    EXPECT_TRUE(f.CanMove());
    // A stun that outlives the death's reset leaves no -1 behind.
    BuffPtr late = Add(f, "c_52", {.type = T::Stun, .time = 1});
    f.RefreshPlayerStateTo(S::Normal);
    // The reset has already cleared the counter while this stun was running, so its end must not
    // subtract again. From -1, the next stun would only count up to 0 and the fighter would seem
    // free.
    late->Finish();
    EXPECT_EQ(f.playerStateNum()[S::Stun], 0);
}

// --- Tornado ----------------------------------------------------------------------------

TEST_F(BodyArena, ATornadoCarriesItsVictimRoundUntilTheWhirlwindGoesOrTheVictimLeavesTheScreen) {
    // One pass per way a tornado ends: its time runs out, its effect is destroyed, the victim is
    // off screen, or there was no effect to begin with.
    enum class Ending { Time, WhirlwindGone, OffScreen, NoWhirlwind };
    for (Ending ending : {Ending::Time, Ending::WhirlwindGone, Ending::OffScreen, Ending::NoWhirlwind}) {
        SCOPED_TRACE(static_cast<int>(ending));
        engine::Ref<engine::GameObject> wind = engine::GameObject::Create("Whirlwind");
        auto& capsule = wind->AddComponent<engine::CapsuleCollider>();
        // As a trigger the capsule overlaps the victim, 3 units from its centre and within the
        // radius of 5, without pushing it out.
        capsule.SetIsTrigger(true);
        capsule.SetRadius(5.0f);
        PlayerCtrl& victim = Still({3, 0, 0});
        SkillEffectPtr info = Make({.type = T::Tornado, .time = 2, .interval = 0.01f});
        // The effect has to be on the entry before the buff is created. `Extra` has no field for
        // it, so this test builds the buff step by step instead of calling `AddWith`.
        if (ending != Ending::NoWhirlwind) info->SourceFx = wind;
        BuffPtr tornado = SkillHelper::CreateBuff(victim, "t_86", info);
        victim.buffManager().AddBuff(tornado);
        if (ending == Ending::NoWhirlwind) {
            EXPECT_TRUE(tornado->IsOver());
        } else {
            arena.Step(0.5f);
            EXPECT_FALSE(tornado->IsOver());
            // Round the whirlwind at about its start distance, carried away from its start.
            EXPECT_NEAR(FlatDistance(PosOf(victim), {0, 0, 0}), 3.0f, 0.8f);
            // The distance to the centre alone would also hold for a victim that never moved, so
            // this checks that it has left its starting point.
            EXPECT_GT(FlatDistance(PosOf(victim), {3, 0, 0}), 0.8f);
            if (ending == Ending::WhirlwindGone) engine::Destroy(*wind);
            if (ending == Ending::OffScreen) victim.SelfTrans().SetPosition({200, 0, 0});
            // With the 0.5 s before, 1.6 s make 2.1 s, just past the tornado's 2 s. The other
            // endings get only two frames, far too few for the time to run out, so the ending
            // itself must have stopped it.
            arena.Step(ending == Ending::Time ? 1.6f : 2.0f / 60);
            EXPECT_TRUE(tornado->IsOver());
        }
        victim.buffManager().RemoveAllBuff(true);
        engine::Destroy(victim.GameObject());
        // Already destroyed when the whirlwind's end was the case, hence the test.
        if (wind) engine::Destroy(*wind);
        arena.Step(0.02f);
    }
}

// --- Heals ------------------------------------------------------------------------------

TEST_F(BodyArena, HealsReadTheirFormulaNowOnTicksAndOnRestacks) {
    // The value 0.05 is a share of a maximum health: 50 of the owner's 1000, or 20 of the
    // attacker's 400. A restack doubles the share to 0.1, which gives 100 or 40. The ticking heal
    // pays that at its next tick, the one-time heal at the restack.
    struct Case {
        const char* name;
        T type;
        DamageType formula;
        bool selfApplied;  // else an attacker with maximum health 400 applies it
        bool shooterGone;
        int atStart;       // healed at once
        int perTick;       // healed by each of the first ticks
        int afterRestack;  // healed by the restack itself plus one tick after it
    } cases[] = {
        {"own maximum health", T::RecoverHP, DamageType::SelfMaxHpPercent, true, false, 50, 50, 100},
        {"the caster's maximum", T::RecoverHP, DamageType::SelfMaxHpPercent, false, false, 20, 20, 40},
        {"the owner's maximum", T::RecoverHP, DamageType::TargetMaxHpPercent, false, false, 50, 50, 100},
        {"an attacker that left heals nothing", T::RecoverHP, DamageType::SelfMaxHpPercent, false, true, 0, 0,
         0},
        {"once: on each restack", T::RecoverHpOnce, DamageType::SelfMaxHpPercent, true, false, 50, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& owner = Still({0, 0, 0});
        // Kept as a reference that can be tested, since one case destroys the attacker early and
        // the clean-up below must then skip it.
        engine::Ref<PlayerCtrl> atker(&Still({2, 0, 0}));
        owner.MaxHealth = 1000;
        // Low enough that the maximum never cuts a heal short: the largest case adds 50, 50 and
        // 100 and ends at 300 of 1000.
        owner.health = 100;
        atker->MaxHealth = 400;
        const std::string shooter = c.selfApplied ? owner.OwnerID() : atker->OwnerID();
        if (c.shooterGone) {
            engine::Destroy(atker->GameObject());
            arena.Step(0.02f);
        }
        const Entry entry{.type = c.type, .value = 0.05f, .time = 10, .superpositionMax = 2, .interval = 1};
        const Extra extra{.shoterID = shooter, .damageType = c.formula};
        BuffPtr heal = AddWith(owner, "h", entry, extra);
        EXPECT_EQ(owner.health - 100, c.atStart);
        if (c.type == T::RecoverHP) {
            EXPECT_EQ(owner.playerStateNum()[S::RecoverHP], 1);
        }
        int before = owner.health;
        // Slightly longer than the interval of 1 s, so that one tick falls inside. The equal step
        // after the restack ends at 2.1 s and again holds one tick.
        arena.Step(1.05f);
        EXPECT_EQ(owner.health - before, c.perTick);
        before = owner.health;
        AddWith(owner, "h", entry, extra);
        EXPECT_EQ(heal->CurSuperpositionCount(), 2);
        if (c.type == T::RecoverHP) {
            // The restack heals nothing by itself; the ticks heal the doubled share.
            EXPECT_EQ(owner.health, before);
            arena.Step(1.05f);
        }
        EXPECT_EQ(owner.health - before, c.afterRestack);
        heal->Finish();
        EXPECT_EQ(owner.playerStateNum()[S::RecoverHP], 0);
        engine::Destroy(owner.GameObject());
        if (atker) engine::Destroy(atker->GameObject());
        arena.Step(0.02f);
    }
}

TEST_F(BodyArena, TheRecoverRestackGoesOnePastItsLimitThenOnlyRenewsTheTime) {
    PlayerCtrl& owner = Still({0, 0, 0});
    owner.MaxHealth = 1000;
    const Entry entry{.type = T::RecoverHP, .value = 10, .time = 2, .superpositionMax = 1, .interval = -1};
    BuffPtr heal = Add(owner, "h_21", entry);
    // Four entries in all against a limit of 1: the second raises the count to 2, and the last two
    // leave it there. The value therefore stops at 2 × 10 = 20.
    for (int i = 0; i < 3; ++i) Add(owner, "h_21", entry);
    EXPECT_EQ(heal->CurSuperpositionCount(), 2);
    EXPECT_FLOAT_EQ(heal->BuffValue(), 20.0f);
    EXPECT_NEAR(heal->EndTime() - Now(), 2.0, 1e-3);
}

// --- Self-ignition ----------------------------------------------------------------------

TEST_F(BodyArena, SelfIgnitionKeepsItsCounterAndBurnsNothingWithoutTheCatalog) {
    PlayerCtrl& f = Still({0, 0, 0});
    const int health = f.health;
    BuffPtr fire = Add(f, "i_12", {.type = T::SelfIgnition, .time = 1});
    // Its own id makes this a second buff beside the first, so the counter reads 2. The step of
    // 1.1 s outlasts both.
    Add(f, "j_12", {.type = T::SelfIgnition, .time = 1});
    EXPECT_EQ(f.playerStateNum()[S::SelfIgnition], 2);
    EXPECT_EQ(f.health, health);
    arena.Step(1.1f);
    EXPECT_TRUE(fire->IsOver());
    EXPECT_EQ(f.playerStateNum()[S::SelfIgnition], 0);
}

// --- Cool-downs, recast, debuffs --------------------------------------------------------

class HeroSkills : public BodyArena {
protected:
    // The skill configurations are made first, because `AddSkill` then names them by id. Two have
    // a cool-down of 10 s; the third has none, so it can be cast again at once. A failed assertion
    // here keeps the test body from running with a null `skills`.
    void SetUp() override {
        SkillTrigger::SkillConfigBase_Abs::Make<HeldSkill>("20009101", 10.0f);
        SkillTrigger::SkillConfigBase_Abs::Make<HeldSkill>("20009102", 10.0f);
        SkillTrigger::SkillConfigBase_Abs::Make<HeldSkill>("20009103", 0.0f);
        hero = &arena.SpawnHero({0, 0, 0});
        skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent());
        ASSERT_NE(skills, nullptr);
        for (const char* id : {"20009101", "20009102", "20009103"}) skills->AddSkill(id, false);
    }
    // `id` must be one of the skills added in `SetUp`, as the result of the cast is dereferenced
    // directly.
    SkillEntity& Entity(const std::string& id) {
        return *dynamic_cast<SkillEntity*>(skills->GetSkillItemBySkillId(id));
    }
    // Casts by sending the message on the hero's own channel, with a default target, instead of
    // calling the skill component.
    void Cast(const std::string& id) {
        FightBus<FightMsg::UseSkill>::Send(hero->Notify(), id, std::make_shared<SkillTarget>(), 1);
    }
    // The entity stores the moment it is ready again in world time, so the current time is
    // subtracted. The result turns negative once that moment has passed.
    float Left(const std::string& id) {
        return Entity(id).NextSkillTime() - static_cast<float>(engine::World::Current().Time().time);
    }

    // Both are set in `SetUp` and belong to the arena, so the fixture does not free them.
    PlayerCtrl* hero = nullptr;
    SkillComponent_Normal* skills = nullptr;
};

// Each buff takes its value of 3 s off a 10 s cool-down, leaving 7 where it applies: on both
// skills, on all but the last cast, or on the last cast alone. The final row, a type with another
// purpose, leaves both at 10.
TEST_F(HeroSkills, CoolDownRefreshesShortenTheirScopeOnTheHeroOnly) {
    struct Case {
        T type;
        float cur, other;  // seconds left on the skill cast last and on the other one
    } cases[] = {
        {T::RefreshCd, 7, 7},
        {T::RefreshOtherSkillCd, 10, 7},
        {T::RefreshCurCd, 7, 10},
        {T::RemoveSpecialSkillBuff, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Starts the other skill's cool-down without casting it, so that 20009101 remains the
        // skill used last.
        Entity("20009102").GoToCD(false);
        Cast("20009101");
        ASSERT_EQ(skills->CurUseSkillId(), "20009101");
        Add(*hero, "cd_" + TypeNumber(c.type), {.type = c.type, .value = 3, .time = 0.1f});
        EXPECT_NEAR(Left("20009101"), c.cur, 1e-3f);
        EXPECT_NEAR(Left("20009102"), c.other, 1e-3f);
        skills->StopActiveSkill();
        // Takes off far more than the whole 10 s, so the next case can cast this skill again. The
        // held skill is stopped first because it does not end by itself, and the step after
        // outlasts the 0.1 s buff.
        Entity("20009101").RefreshCd(100);
        arena.Step(0.2f);
    }
    // On a monster the buff only times out.
    PlayerCtrl& monster = Still({5, 0, 0});
    Entity("20009101").GoToCD(false);
    BuffPtr onMonster = Add(monster, "cd_28", {.type = T::RefreshCd, .value = 3, .time = 0.1f});
    // No time has passed since the cool-down began, so the full 10 s show that the monster's buff
    // did not reach the hero.
    EXPECT_NEAR(Left("20009101"), 10.0f, 1e-3f);
    arena.Step(0.2f);
    EXPECT_TRUE(onMonster->IsOver());
}

// The recast comes later than the buff's own 0.05 s: at 0.15 s one cast is running, at 0.25 s
// there are two. The first is still listed because a held skill runs until it is stopped.
TEST_F(HeroSkills, ARecastCastsTheLastSkillAgainAfter200Ms) {
    Cast("20009103");
    ASSERT_EQ(skills->RunningList().size(), 1u);
    // Remembered so that the second cast can be told from the first: it must have a main object of
    // its own.
    const auto first = Entity("20009103").SkillMain();
    Add(*hero, "re_31", {.type = T::ReUseSkill, .time = 0.05f});
    arena.Step(0.15f);
    EXPECT_EQ(skills->RunningList().size(), 1u);
    arena.Step(0.1f);
    EXPECT_EQ(skills->RunningList().size(), 2u);
    EXPECT_NE(Entity("20009103").SkillMain(), first);
    // A skill still in its cool-down is not cast again.
    skills->StopActiveSkill();
    // This skill has a 10 s cool-down, so the 0.3 s waited below pass the recast's moment but not
    // the cool-down. With the earlier casts stopped, the one run left in the list is this cast.
    Cast("20009101");
    Add(*hero, "re2_31", {.type = T::ReUseSkill, .time = 0.05f});
    arena.Step(0.3f);
    EXPECT_EQ(skills->RunningList().size(), 1u);
}

// The stripping happens as the buff is added, before any step: the stun and the freeze go and
// their counters fall to 0, while the invincibility stays.
TEST_F(BodyArena, RemovingDebuffsStripsThemOnceAndTheMarkerGoesAtTheNextFrame) {
    PlayerCtrl& f = Still({0, 0, 0});
    Add(f, "s_52", {.type = T::Stun, .time = 5});
    Add(f, "f_4", {.type = T::Freeze, .time = 5});
    Add(f, "i_5", {.type = T::Invincible, .time = 5});
    BuffPtr strip = Add(f, "r_19", {.type = T::RemoveDeBuff, .time = 2});
    EXPECT_FALSE(f.buffManager().HaveBuff(T::Stun));
    EXPECT_FALSE(f.buffManager().HaveBuff(T::Freeze));
    EXPECT_TRUE(f.buffManager().HaveBuff(T::Invincible));
    EXPECT_EQ(f.playerStateNum()[S::Stun], 0);
    EXPECT_EQ(f.playerStateNum()[S::Freeze], 0);
    // The marker holds no stacks, and a single frame ends it although its time is 2 s.
    EXPECT_EQ(strip->CurSuperpositionCount(), 0);
    arena.Step(1.0f / 60);
    EXPECT_TRUE(strip->IsOver());
    // Endless, it stays under its id, and a second entry only restacks it.
    f.buffManager().RemoveBuffByType(T::Invincible);
    BuffPtr endless = Add(f, "e_19", {.type = T::RemoveDeBuff, .time = -1});
    arena.Step(0.1f);
    EXPECT_FALSE(endless->IsOver());
    // Added after the endless marker has done its stripping, so only a second round of stripping
    // could remove this stun. The repeated entry below must not cause one.
    Add(f, "s_52", {.type = T::Stun, .time = 5});
    Add(f, "e_19", {.type = T::RemoveDeBuff, .time = -1});
    EXPECT_TRUE(f.buffManager().HaveBuff(T::Stun));
}

}  // namespace
}  // namespace game

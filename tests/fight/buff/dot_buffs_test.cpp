/*
 * Puts damaging buffs on monsters in a test arena, steps game time and compares the health lost
 * with worked numbers. A test builds an effect entry, hands it to the target through the same call
 * the damage entry uses, and keeps the live buff to ask whether it is over. Damage is read as the
 * drop from a starting health of 100000, so a case needs fighters that nothing else hurts or
 * moves. Besides health, the tests watch the state counter, the effect objects hung on a fighter
 * and the line between two fighters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "buff_support.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/buff/dot_buffs.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

/// Fighters of the arena with plenty of health, no defence, and ids the registry knows.
class DotBuffs : public ::testing::Test {
protected:
    // Declared ahead of the arena, so it is in place before the arena is built and goes only after
    // the arena is torn down.
    test::AllowError unregistered{"100003"};
    test::Arena arena;

    // The empty loop works through the call itself, which hands out the next index. The call that
    // returns 100 ends it, so the next fighter gets 101. Tests must spawn after this point.
    void SetUp() override {
        // As in a run, fighter ids run from "101": the registry finds no id of one character.
        while (arena.Mode().GetPlayerIndex() < 100) {
        }
    }

    // Health and maximum start equal, so a loss reads as 100000 - health. Defence is 0 so that
    // fixed damage arrives whole; a case that wants defence sets it afterwards.
    PlayerCtrl& Monster(engine::Vec3 at, int health = 100000) {
        PlayerCtrl& m = *arena.SpawnMonster(1, at);
        m.health = m.MaxHealth = health;
        m.ppData->Defense = 0;
        Still(m);
        return m;
    }
    /// It keeps its place (monsters chase the hero) and casts nothing.
    static void Still(CharacterBaseCtrl& c) {
        // A fighter may have no AI component, hence the test before pausing it.
        if (AIComponent* ai = c.AiComponent()) ai->SetPause(true);
        c.WaitForMove = true;
    }

    /// An entry of `type` from `shooter` (its id, or any text for none) under skill "s1".
    static SkillEffectPtr Entry(T type, const std::string& shooter, float value, float time, float interval,
                                DamageType damage = DamageType::Fixed, int superpositionMax = 1) {
        SkillEffectPtr e = Make({.type = type,
                                 .value = value,
                                 .time = time,
                                 .superpositionMax = superpositionMax,
                                 .interval = interval});
        e->shoterID = shooter;
        // The skill id becomes part of the buff id, so two entries of one type meet as a
        // re-application. A test that wants separate buffs changes this field before calling Put.
        e->skillId = "s1";
        e->damageType = damage;
        return e;
    }
    /// Adds the entry as the damage entry does: the id is the skill id, "_" and the type.
    static BuffPtr Put(CharacterBaseCtrl& c, const SkillEffectPtr& e) {
        c.RPC_BuffAdd(e->skillId + "_" + TypeNumber(e->effectType), e);
        // Searches by the entry's identity, not by id, so the result is null when no listed buff
        // holds this very entry. Callers that go on to use the buff assert it first.
        for (const BuffPtr& b : c.buffManager().List()) {
            if (b->Info() == e) return b;
        }
        return nullptr;
    }
    static int ChildrenNamed(const engine::Transform& t, const std::string& name) {
        int n = 0;
        // Counts direct children only, by exact name; the comparison adds 0 or 1.
        for (const engine::Transform* child : t.Children()) n += child->GameObject().Name() == name;
        return n;
    }
};

TEST_F(DotBuffs, DotsTickTheirDamageThroughThePipelineOnGameTime) {
    struct Case {
        const char* name;
        DamageType damage;
        float value;
        float interval;
        int defence;
        int applications;  // of the same skill, limit 2
        bool atkerDies;
        bool unregistered;
        // Loss within each of four one-second windows, not a running total. With value 10 and
        // defence 4 a tick takes 10 - 4 = 6. Two stacks take 2 x 10 - 4 = 16, so defence counts
        // once against the sum. The last window is 0 because the buff ends at 3.5 s, before a
        // fourth tick.
        std::vector<int> lostAfterEachSecond;
    } cases[] = {
        {"fixed 10 on defence 4", DamageType::Fixed, 10, 1, 4, 1, false, false, {6, 6, 6, 0}},
        {"re-applied once: two stacks", DamageType::Fixed, 10, 1, 4, 2, false, false, {16, 16, 16, 0}},
        {"no interval: no damage", DamageType::Fixed, 10, -1, 0, 1, false, false, {0, 0, 0, 0}},
        // 30 attack x 0.25, rounded up.
        {"attack percent of a living caster",
         DamageType::AttackPercent,
         0.25f,
         1,
         0,
         1,
         false,
         false,
         {8, 8, 8, 0}},
        {"a caster that died still poisons",
         DamageType::AttackPercent,
         0.25f,
         1,
         0,
         1,
         true,
         false,
         {8, 8, 8, 0}},
        {"no registered caster: attack formulas give 0",
         DamageType::AttackPercent,
         0.25f,
         1,
         0,
         1,
         false,
         true,
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& caster = Monster({-3, 0, 0});
        caster.ppData->Attack = 30;
        PlayerCtrl& target = Monster({3, 0, 0});
        target.ppData->Defense = c.defence;
        // A copy of the id, since the caster may be destroyed before the case is over.
        const std::string shooter = c.unregistered ? "nobody" : caster.OwnerID();
        for (int i = 0; i < c.applications; ++i) {
            // The entries differ as objects but share skill and type, so the second call stacks on
            // the first buff, within the limit of 2.
            Put(target, Entry(T::Dot, shooter, c.value, 3.5f, c.interval, c.damage, 2));
        }
        // The death comes after the buff was put on, so the buff has to manage with what it kept
        // of its caster.
        if (c.atkerDies) {
            // Killed and gone: its memory is all that is left.
            caster.OnDeath("0");
            // From here on the caster reference must not be used, which is why the clean-up below
            // asks for atkerDies again. The half second stepped here counts towards the buff's
            // time: 0.5 + 0.55 gives the same 1.05 s as in the other cases.
            engine::Destroy(caster.GameObject());
            arena.Step(0.5f);
        }
        std::vector<int> lost;
        // A tick falls just after each whole second of the buff; it ends at 3.5 s.
        arena.Step(c.atkerDies ? 0.55f : 1.05f);
        for (int second = 0; second < 4; ++second) {
            const int before = target.health;
            // The first window was stepped before the loop and is measured from the full 100000.
            // The samples therefore fall at 1.05, 2.05, 3.05 and 4.05 s, each just past a possible
            // tick.
            if (second > 0) arena.Step(1.0f);
            lost.push_back(second == 0 ? 100000 - target.health : before - target.health);
        }
        EXPECT_EQ(lost, c.lostAfterEachSecond);
        EXPECT_FALSE(target.buffManager().HaveBuff(T::Dot));
        // Both fighters go before the next case, which spawns new ones in the same places.
        engine::Destroy(target.GameObject());
        if (!c.atkerDies) engine::Destroy(caster.GameObject());
        arena.Step(0.1f);
    }
}

TEST_F(DotBuffs, AFighterNeverBurnsItself) {
    PlayerCtrl& m = Monster({0, 0, 0});
    for (T type : {T::Dot, T::PoisonDot, T::PoisonDot_SSS}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Built and added by hand, because the test needs the buff object even when the list does
        // not keep it. At an interval of 0.5 s a live buff would have ticked within the second
        // stepped below, so unchanged health shows that none ran.
        BuffPtr dot = SkillHelper::CreateBuff(m, "self", Entry(type, m.OwnerID(), 10, 3, 0.5f));
        m.buffManager().AddBuff(dot);
        EXPECT_TRUE(dot->IsOver());
        arena.Step(1.0f);
        EXPECT_EQ(m.health, 100000);
        EXPECT_TRUE(m.buffManager().List().empty());
    }
}

TEST_F(DotBuffs, BurnsOfOneLookShareOneEffectAndRestoreIt) {
    PlayerCtrl& caster = Monster({-3, 0, 0});
    PlayerCtrl& target = Monster({3, 0, 0});
    // An effect that the buff returns itself.
    const std::string look = "Effect_109023";
    // Different skill ids make two separate buffs of one type, while the shared FxName gives both
    // the same look. The child object carries that name with "Effect_" in front.
    auto burn = [&](const std::string& skill) {
        SkillEffectPtr e = Entry(T::Dot, caster.OwnerID(), 1, 10, 0.5f);
        e->skillId = skill;
        e->FxName = "109023";
        return Put(target, e);
    };
    engine::Transform& surround = *target.TranSurroundFxStay();
    BuffPtr first = burn("a");
    BuffPtr second = burn("b");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ChildrenNamed(surround, look), 1);
    // Steps past the tick at 0.5 s, which must not hang a second copy beside the first.
    arena.Step(0.6f);
    EXPECT_EQ(ChildrenNamed(surround, look), 1);
    // The first one's effect goes with it; the other shows the look again at its next tick.
    first->Finish();
    EXPECT_EQ(ChildrenNamed(surround, look), 0);
    // Runs from 0.6 to 1.1 s and so takes in the remaining buff's tick at 1.0 s.
    arena.Step(0.5f);
    EXPECT_EQ(ChildrenNamed(surround, look), 1);
    second->Finish();
    EXPECT_EQ(ChildrenNamed(surround, look), 0);
}

TEST_F(DotBuffs, AGroupBurstHitsTheOwnersSideInReachOnceEach) {
    PlayerCtrl& hero = arena.SpawnHero({3, 0, 0});
    Still(hero);
    // The hero stands 3 units from the owner, inside the reach of 5, so unchanged health shows
    // that the burst spares the attacker's side and not merely distant fighters.
    const int heroHealth = hero.health;
    PlayerCtrl& owner = Monster({0, 0, 0});
    PlayerCtrl& near = Monster({0, 0, 3});
    PlayerCtrl& far = Monster({7, 0, 0});
    // Three that the burst kills: the registry loses each while the burst runs.
    std::vector<engine::Ref<PlayerCtrl>> weak;
    for (engine::Vec3 at : {engine::Vec3{-3, 0, 0}, engine::Vec3{0, 0, -3}, engine::Vec3{-2.5f, 0, 2.5f}}) {
        // Health 3 is below the burst's 6, so each of them dies. They are held by Ref because a
        // killed fighter's object may be gone by the time of the check. The diagonal one stands
        // about 3.5 units away, also within reach.
        weak.emplace_back(&Monster(at, 3));
    }
    SkillEffectPtr e = Entry(T::GroupDot, hero.OwnerID(), 5.5f, 1, -1);
    e->effectDis = 5;
    BuffPtr group = Put(owner, e);
    ASSERT_TRUE(group);
    // The running buff counts once in the owner's state, and its end has to take that one back.
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 1);
    // Half of the buff's 1 s: nothing may have been dealt yet. The next step passes the end, where
    // 5.5 is rounded up to 6 for the owner and the near mate, while the one at 7 units is out of
    // reach.
    arena.Step(0.5f);
    EXPECT_EQ(owner.health, 100000);
    arena.Step(0.6f);
    EXPECT_TRUE(group->IsOver());
    EXPECT_EQ(100000 - owner.health, 6);
    EXPECT_EQ(100000 - near.health, 6);
    EXPECT_EQ(far.health, 100000);
    EXPECT_EQ(hero.health, heroHealth);
    // An empty reference and a fighter marked dead both count as killed.
    for (const auto& w : weak) EXPECT_TRUE(!w || w->HasDead);
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 0);
}

TEST_F(DotBuffs, AGroupBurstWithoutAttackerOrAfterTheDeathResetKeepsTheCounterAtZero) {
    PlayerCtrl& owner = Monster({0, 0, 0});
    PlayerCtrl& near = Monster({0, 0, 1});
    SkillEffectPtr orphan = Entry(T::GroupDot, "nobody", 5, -1, -1);
    orphan->effectDis = 3;
    BuffPtr group = Put(owner, orphan);
    // Endless: nothing until removed, then the burst; without an attacker no damage.
    arena.Step(2.0f);
    // The near mate is 1 unit away with a reach of 3, so only the missing attacker can explain its
    // full health.
    owner.buffManager().RemoveBuffByType(T::GroupDot);
    EXPECT_TRUE(group->IsOver());
    EXPECT_EQ(near.health, 100000);
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 0);
    // A burst after the death's reset leaves the counter at 0, and the next one counts.
    SkillEffectPtr again = Entry(T::GroupDot, near.OwnerID(), 5, -1, -1);
    BuffPtr second = Put(owner, again);
    owner.RefreshPlayerStateTo(S::Normal);
    // The reset clears the counter although the endless buff still runs; this call counts such
    // buffs in again, which gives 1.
    owner.buffManager().RestoreEndlessCounters();
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 1);
    owner.RefreshPlayerStateTo(S::Normal);
    // The counter is already 0 here, so an end that simply subtracted would leave -1. The next
    // buff would then bring it to 0 instead of 1, which the last check would notice.
    second->Finish();
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 0);
    Put(owner, Entry(T::GroupDot, near.OwnerID(), 5, 1, -1));
    EXPECT_EQ(owner.playerStateNum()[S::Dot], 1);
}

TEST_F(DotBuffs, ADelayedBlowLandsOnceWhenTheTimeIsUpOnALivingOwner) {
    PlayerCtrl& caster = Monster({-3, 0, 0});
    struct Case {
        const char* name;
        float time;
        bool ownerDead;
        int lostAt0_5;
        int lostAtEnd;
    } cases[] = {
        {"one second", 1, false, 0, 10},
        {"a dead owner takes nothing", 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& owner = Monster({3, 0, 0});
        // The interval of 0.1 s would allow several ticks in the first half second; the expected
        // loss of 0 there shows that only the end of the time strikes.
        BuffPtr delay = Put(owner, Entry(T::DelayDamage, caster.OwnerID(), 10, c.time, 0.1f));
        ASSERT_TRUE(delay);
        arena.Step(0.5f);
        EXPECT_EQ(100000 - owner.health, c.lostAt0_5);
        if (c.ownerDead) {
            // Killed by hand halfway through, so the buff meets a dead owner when its time is up.
            owner.health = 0;
            owner.HasDead = true;
        }
        // Read after the death above, so that setting health to 0 does not count as damage from
        // the buff.
        const int before = owner.health;
        arena.Step(0.6f);
        EXPECT_TRUE(delay->IsOver());
        EXPECT_EQ(before - owner.health, c.lostAtEnd);
        EXPECT_FALSE(owner.buffManager().HaveBuff(T::DelayDamage));
        engine::Destroy(owner.GameObject());
        arena.Step(0.1f);
    }
    // A blow that kills ends the owner's buffs, itself among them, and lands once.
    PlayerCtrl& frail = Monster({3, 0, 0}, 5);
    // The blow of 10 exceeds the health of 5, and the object may be gone after the step, so the
    // plain reference is not used again.
    engine::Ref<PlayerCtrl> frailRef(&frail);
    Put(frail, Entry(T::DelayDamage, caster.OwnerID(), 10, 0.2f, -1));
    arena.Step(0.3f);
    EXPECT_TRUE(!frailRef || frailRef->HasDead);
}

TEST_F(DotBuffs, OverloadHurtsAndShovesEveryoneRoundTheOwnerButTheHero) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 1});
    Still(hero);
    const int heroHealth = hero.health;
    PlayerCtrl& owner = Monster({0, 0, 0});
    PlayerCtrl& near = Monster({2.5f, 0, 0});
    PlayerCtrl& far = Monster({10, 0, 0});
    SkillEffectPtr e =
        Entry(T::ElementBuff_Overload, hero.OwnerID(), 0.25f, 1, -1, DamageType::AttackPercent);
    BuffPtr overload = Put(owner, e);
    ASSERT_TRUE(overload);
    // A quarter of the hero's attack, at least 1, rounded up: an attack of 30 would give 7.5 and
    // so 8. No time is stepped before the checks, since the reaction strikes as soon as it is
    // added.
    const int expected = static_cast<int>(std::ceil(std::max(1.0f, hero.Attack() * 0.25f)));
    for (PlayerCtrl* hit : {&owner, &near}) {
        EXPECT_EQ(100000 - hit->health, expected);
        EXPECT_TRUE(hit->buffManager().HaveBuff(T::Shove));
    }
    EXPECT_EQ(far.health, 100000);
    EXPECT_FALSE(far.buffManager().HaveBuff(T::Shove));
    // The hero is only 1 unit from the owner, nearer than the mate that is hit, so distance is not
    // what spares it.
    EXPECT_EQ(hero.health, heroHealth);
    EXPECT_FALSE(hero.buffManager().HaveBuff(T::Shove));
    arena.Step(1.1f);
    EXPECT_TRUE(overload->IsOver());
    EXPECT_FALSE(owner.buffManager().HaveBuff(T::ElementBuff_Overload));
}

TEST_F(DotBuffs, ChainLightningJumpsToTheNearestMateWithinSixUnits) {
    // At 8 units from the owner the hero is beyond the jump range, which leaves the mate as the
    // only possible target.
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -8});
    Still(hero);
    struct Case {
        float mateAt;
        bool jumps;
    } cases[] = {{6.5f, false}, {5.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mateAt);
        PlayerCtrl& owner = Monster({0, 0, 0});
        PlayerCtrl& mate = Monster({c.mateAt, 0, 0});
        // Held: the list drops the buff once it is over.
        const BuffPtr held = Put(owner, Entry(T::ElementBuff_ChainLightning, hero.OwnerID(), 10, 2, 0.1f));
        // A plain pointer into the buff that held keeps alive; it must not outlive held.
        auto* chain = dynamic_cast<BuffElement_ChainLightning*>(held.get());
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->ChosenCtrl(), c.jumps ? &mate : nullptr);
        EXPECT_EQ(100000 - mate.health, c.jumps ? 10 : 0);
        // The owner's own damage is not the reaction's.
        EXPECT_EQ(owner.health, 100000);
        ASSERT_EQ(chain->LineGo() != nullptr, c.jumps);
        if (c.jumps) {
            // Taken now because the buff lets go of its line later, and the test still wants to
            // look at the object then.
            engine::Ref<engine::GameObject> line(chain->LineGo());
            // The line's z scale is the distance between the two fighters, here 5 units.
            EXPECT_NEAR(line->Transform().LocalScale().z, 5.0f, 1e-3f);
            // The line follows the two at each tick, until one of them dies.
            mate.SelfTrans().SetPosition({3, 0, 0});
            // At an interval of 0.1 s this step contains a tick, which shortens the line to the
            // new distance of 3.
            arena.Step(0.15f);
            EXPECT_NEAR(line->Transform().LocalScale().z, 3.0f, 0.05f);
            mate.HasDead = true;
            arena.Step(0.15f);
            EXPECT_EQ(chain->LineGo(), nullptr);
            EXPECT_FALSE(line->ActiveSelf());
            // Only the flag was set, so clearing it makes the mate a living fighter again for the
            // remaining time.
            mate.HasDead = false;
        }
        // Reaches the buff's full 2 s in both cases, whether or not the line checks stepped time
        // before.
        arena.Step(2.0f);
        EXPECT_TRUE(chain->IsOver());
        engine::Destroy(owner.GameObject());
        engine::Destroy(mate.GameObject());
        arena.Step(0.1f);
    }
}

TEST_F(DotBuffs, TheChainLineGoesBackWhenTheBuffEnds) {
    PlayerCtrl& owner = Monster({0, 0, 0});
    // The only mate in range; without it there would be no jump and no line to give back. The
    // caster "nobody" does not keep the line from appearing.
    Monster({3, 0, 0});
    const BuffPtr held = Put(owner, Entry(T::ElementBuff_ChainLightning, "nobody", 10, -1, -1));
    auto* chain = dynamic_cast<BuffElement_ChainLightning*>(held.get());
    ASSERT_NE(chain, nullptr);
    engine::Ref<engine::GameObject> line(chain->LineGo());
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->ActiveSelf());
    // An endless chain ends only by removal, which returns the line.
    owner.buffManager().RemoveAllBuff(true);
    EXPECT_TRUE(chain->IsOver());
    EXPECT_EQ(chain->LineGo(), nullptr);
    // The object still exists but is switched off, so the line is put away and not destroyed.
    EXPECT_FALSE(line->ActiveSelf());
}

}  // namespace
}  // namespace game

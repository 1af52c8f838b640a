// The damage pipeline on real fighters: the order and roundings of its steps (skill bonuses,
// critical hits, damage reduction, the hero's defence), shields, reflection, life steal,
// invincibility, `Athanasy`, `Honor`, the shield buff, and the hit and kill events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/model_renderer.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"

using game::BufferAddition;
using game::CharacterType;
using game::ConditionType;
using game::FightBus;
using game::FightMsg;
using game::PlayerCtrl;
using game::PlayerState;
using game::SkillEffect;
using game::SkillEffectType;

namespace {

constexpr int kSkill = 20000001;

// Places a hero at the origin with one monster 6 units to each side, and lets each test send hits
// through `OnDamage`. The monsters start with 1000 health, so a loss can be read off exactly.
// Tests shape a hit by adding stat records, by setting `playerStateNum` counters by hand or by
// passing a list of effect entries.
class DamageTest : public ::testing::Test {
protected:
    // Level 10 is past the tutorial stage in which hits on the hero do nothing, as they do at
    // level 4. Health is set after the first arena step, so the 1000 replaces whatever spawning
    // and that step left.
    void SetUp() override {
        game::GameDataManager::HandGuideLevel.Set(10);
        hero = &arena.SpawnHero({0.0f, 0.0f, 0.0f});
        atker = arena.SpawnMonster(1, {6.0f, 0.0f, 0.0f});
        target = arena.SpawnMonster(1, {-6.0f, 0.0f, 0.0f});
        ASSERT_TRUE(atker);
        ASSERT_TRUE(target);
        arena.Step(0.1f);
        for (PlayerCtrl* c : {atker.TryGet(), target.TryGet()}) SetHealth(*c, 1000);
    }

    // Sets current health, the maximum and the base maximum in `ppData` together. `Honor` heals up
    // to the base one, so a test that needs the maxima to differ must change them after this call.
    static void SetHealth(PlayerCtrl& c, int hp) {
        c.MaxHealth = hp;
        c.health = hp;
        c.ppData->playerMaxHealth = hp;
    }

    /// Adds a stat record, filled by `fill`, to the fighter's sum.
    template <class F>
    static void Stats(PlayerCtrl& c, F fill) {
        // Each call makes a new record, and the fighter adds its records up: a second call stacks
        // on the first until `Clear()` empties the sum.
        auto record = std::make_shared<BufferAddition>();
        fill(*record);
        c.TotalAddition().AddProperty(record);
    }

    /// Health lost by `target` from one hit.
    int Loss(PlayerCtrl& victim, int damage, const std::string& shooter, int skillId) {
        const int before = victim.health;
        victim.OnDamage(damage, shooter, {}, skillId, nullptr, 0.0f);
        return before - victim.health;
    }

    static game::SkillEffectPtr Entry(SkillEffectType type, float seconds, SkillEffect::BuffTargetType side) {
        game::SkillEffectPtr e = SelfEffect(type, seconds, "30000001");
        e->buffTarget = side;
        return e;
    }

    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    engine::Ref<PlayerCtrl> atker;
    engine::Ref<PlayerCtrl> target;
};

TEST_F(DamageTest, SkillBonusesCriticalsAndReductionScaleAndRoundInOrder) {
    struct Case {
        const char* name;
        int damage;
        int skillId;
        float beDamageIn;   // on the target
        float reduction;    // on the target
        float critical;     // attacker's chance
        float criticalDmg;  // attacker's bonus
        float skillDamage;  // attacker's `SkillDamagePer`
        int expected;
    };
    // Bonuses are summed into one factor and rounded once: the last row is 7 x (1 + 0.25 + 0.5 +
    // 0.25) = 14, while multiplying and rounding one by one would give 9, 14 and 18. Reduction is
    // a second step with its own rounding: 10 x 1.5 = 15, then 15 x 0.5 = 7.5, which becomes 8.
    // The rows that reach 12.5 expect 13, so halves do not round to even here. A critical chance
    // of 0 or 1 takes the luck out of the roll.
    const std::vector<Case> cases = {
        {"a plain hit lands whole", 10, 0, 0, 0, 0, 0, 0, 10},
        {"a hit without a skill takes no skill bonus", 10, 0, 0.5f, 0, 1, 1, 0.5f, 10},
        {"a passive's six-digit id is no skill hit", 10, 100001, 0.5f, 0, 0, 0, 0, 10},
        {"the target's increase rounds up", 10, kSkill, 0.25f, 0, 0, 0, 0, 13},
        {"a sure critical adds its bonus", 10, kSkill, 0, 0, 1, 1, 0, 20},
        {"the attacker's skill damage adds", 10, kSkill, 0, 0, 0, 0, 0.25f, 13},
        {"reduction also cuts a plain hit, rounded up", 10, 0, 0, 0.25f, 0, 0, 0, 8},
        {"reduction comes after the bonuses, each rounded up", 10, kSkill, 0.5f, 0.5f, 0, 0, 0, 8},
        {"bonuses add before one rounding", 7, kSkill, 0.25f, 0, 1, 0.5f, 0.25f, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->TotalAddition().Clear();
        atker->TotalAddition().Clear();
        Stats(*target, [&](BufferAddition& b) {
            b.BeDamageInCreaseValue = c.beDamageIn;
            b.DamageReductionValue = c.reduction;
        });
        Stats(*atker, [&](BufferAddition& b) {
            b.CriticalPer = c.critical;
            b.CriticalDmgPer = c.criticalDmg;
            b.SkillDamagePer = c.skillDamage;
        });
        // Zeroed so that the monster's own critical values cannot add to the chance and bonus of
        // the table.
        atker->ppData->Critical = 0.0f;
        atker->ppData->CriticalDmg = 0.0f;
        SetHealth(*target, 1000);
        EXPECT_EQ(Loss(*target, c.damage, atker->OwnerID(), c.skillId), c.expected);
    }
}

// The shooter's id matches no fighter, so no attacker bonus can count, but the target's own
// increase still does: 10 x (1 + 1) = 20.
TEST_F(DamageTest, AnAbsentAttackerStillLetsTheDamageLand) {
    Stats(*target, [](BufferAddition& b) { b.BeDamageInCreaseValue = 1.0f; });
    EXPECT_EQ(Loss(*target, 10, "nobody_here", kSkill), 20);
}

TEST_F(DamageTest, TheHeroTakesBetweenHalfAndAllOfAHitByItsDefenceAgainstTheLevels) {
    struct Case {
        int levelDefence;
        int heroDefence;
        int damage;
        int expected;
    };
    // lerp(0.5, 1, t) with t = 1 - defence / level defence clamped to [0, 1], and t = 0 for a
    // level defence below 1; rounded half to even.
    for (const Case& c :
         {Case{100, 50, 100, 75}, Case{100, 200, 100, 50}, Case{0, 50, 100, 50}, Case{100, 0, 100, 100},
          Case{100, 50, 10, 8}, Case{100, 50, 2, 2}, Case{100, 100, 5, 2}}) {
        // Defence 50 against 100 gives t = 0.5, a factor of 0.75 and so 75 of 100 damage; defence
        // 200 gives t = -1, clamped to 0, so half lands. The small hits pin the rounding: 7.5
        // becomes 8 and 1.5 becomes 2, but 2.5 becomes 2, unlike the upward rounding of the skill
        // bonuses.
        SCOPED_TRACE(testing::Message() << c.levelDefence << " " << c.heroDefence << " " << c.damage);
        game::LevelData level = arena.Mission().LevelDt();
        level.Defence = c.levelDefence;
        arena.Mission().SetLevel(level);
        hero->TotalAddition().Clear();
        hero->ppData->Defense = c.heroDefence;
        hero->buffManager().RemoveAllBuff(true);
        hero->playerStateNum()[PlayerState::Invincible] = 0;
        SetHealth(*hero, 1000);
        EXPECT_EQ(Loss(*hero, c.damage, atker->OwnerID(), 0), c.expected);
    }
}

// Each block is tried alone: the tutorial level goes back to 10 before the fight is paused. The
// last hit lands in full, which shows that the pause held back the one before it.
TEST_F(DamageTest, TheTutorialAndAPausedFightHurtNobody) {
    game::GameDataManager::HandGuideLevel.Set(4);
    EXPECT_EQ(Loss(*hero, 100, atker->OwnerID(), 0), 0);
    game::GameDataManager::HandGuideLevel.Set(10);
    arena.Mode().SetModeState(game::ModeState::MissionPause);
    EXPECT_EQ(Loss(*target, 100, atker->OwnerID(), 0), 0);
    arena.Mode().SetModeState(game::ModeState::MissionStart);
    EXPECT_EQ(Loss(*target, 100, atker->OwnerID(), 0), 100);
}

// The shield holds 30 and the hit deals 100, yet the 70 left over does not reach health: the
// shield is emptied and takes the whole hit. Full reflection and a freeze entry are set up to show
// that neither acts on a hit that a shield took.
TEST_F(DamageTest, AShieldSwallowsTheWholeHitAndItsEffectsThenHealthTakesTheNext) {
    target->BlessHealth = 30;
    target->MaxBlessHealth = 30;
    Stats(*target, [](BufferAddition& b) { b.ReflectDamage = 1.0f; });
    const int atkerBefore = atker->health;
    const game::SkillEffectList freeze = {
        Entry(SkillEffectType::Freeze, 2.0f, SkillEffect::BuffTargetType::Beattacker)};
    target->OnDamage(100, atker->OwnerID(), &freeze, kSkill, nullptr, 0.0f);
    EXPECT_EQ(target->BlessHealth, 0);
    EXPECT_EQ(target->health, 1000);
    EXPECT_EQ(atker->health, atkerBefore) << "nothing is reflected";
    EXPECT_FALSE(target->buffManager().HaveBuff(SkillEffectType::Freeze));
    EXPECT_EQ(Loss(*target, 100, "", 0), 100);
}

TEST_F(DamageTest, AReflectedHitComesBackWithoutSkillAndIsNotReflectedAgain) {
    Stats(*target, [](BufferAddition& b) { b.ReflectDamage = 0.55f; });
    // These stats would expose a wrong second hit: if the reflected 5 counted as a skill hit, it
    // would cost the attacker 10, and if it were reflected again, the target would stand at 985
    // instead of 990.
    Stats(*atker, [](BufferAddition& b) {
        b.ReflectDamage = 1.0f;
        b.BeDamageInCreaseValue = 1.0f;  // would double a skill hit
    });
    target->OnDamage(10, atker->OwnerID(), {}, kSkill, nullptr, 0.0f);
    EXPECT_EQ(target->health, 990);
    EXPECT_EQ(atker->health, 995) << "truncated 5.5, no skill bonus";
    // A hit without a skill is not reflected at all.
    target->OnDamage(10, atker->OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(atker->health, 995);
}

// Each state is switched on through its counter, without a buff. `Honor` turns damage into healing
// and ends at min(health + damage, base maximum): 20 + 40 = 60, 50 + 40 = 90 is cut to 80, and 90
// + 5 is cut to 80 too, which lowers health. `Athanasy` lets the hit through but leaves 1.
TEST_F(DamageTest, HealthRulesOfInvincibleAthanasyAndHonor) {
    struct Case {
        const char* name;
        PlayerState state;
        int health;
        int baseMax;
        int damage;
        int expected;
    };
    for (const Case& c :
         {Case{"invincible takes nothing", PlayerState::Invincible, 100, 100, 40, 100},
          Case{"athanasy stops at 1", PlayerState::Athanasy, 10, 100, 100, 1},
          Case{"honor heals to the base maximum", PlayerState::Honor, 50, 80, 40, 80},
          Case{"honor heals by the hit", PlayerState::Honor, 20, 80, 40, 60},
          Case{"honor above the base maximum drops to it", PlayerState::Honor, 90, 80, 5, 80}}) {
        SCOPED_TRACE(c.name);
        SetHealth(*target, c.health);
        // Must follow `SetHealth`, which makes the maxima equal. With 200 here and 80 in `ppData`,
        // the `Honor` rows show which of the two is the cap.
        target->MaxHealth = 200;
        target->ppData->playerMaxHealth = c.baseMax;
        target->playerStateNum()[c.state] = 1;
        target->OnDamage(c.damage, atker->OwnerID(), {}, 0, nullptr, 0.0f);
        EXPECT_EQ(target->health, c.expected);
        EXPECT_FALSE(target->HasDead);
        target->playerStateNum()[c.state] = 0;
    }
}

TEST_F(DamageTest, TheShieldBuffCancelsASkillHitButNotAPlainOne) {
    target->playerStateNum()[PlayerState::Shield] = 1;
    std::vector<SkillEffectType> cancelled;
    auto listener = game::Callback<SkillEffectType, bool>::From(
        [&](SkillEffectType type, bool) { cancelled.push_back(type); });
    FightBus<FightMsg::CancelPassiveByBuffType>::Listen(target->Notify(), listener);
    EXPECT_EQ(Loss(*target, 50, atker->OwnerID(), kSkill), 0);
    EXPECT_EQ(cancelled, std::vector<SkillEffectType>{SkillEffectType::Shield});
    EXPECT_EQ(Loss(*target, 50, atker->OwnerID(), 0), 50);
    EXPECT_EQ(cancelled.size(), 1u);
    // The callback writes to the local `cancelled`, so it has to leave the bus before the test
    // returns; the target outlives that vector.
    FightBus<FightMsg::CancelPassiveByBuffType>::Release(target->Notify(), listener);
}

// The `buffTarget` of an entry picks its fighter: `Beattacker` the one hit, `Atker` the shooter,
// while the `All` entry does not reach the target of this hit. The first hit deals just 5, because
// the entries need a target that survives.
TEST_F(DamageTest, EffectEntriesGoToTheirSideAfterTheHitAndNotAfterAKill) {
    game::SkillEffectList effects = {
        Entry(SkillEffectType::Freeze, 2.0f, SkillEffect::BuffTargetType::Beattacker),
        Entry(SkillEffectType::Honor, 2.0f, SkillEffect::BuffTargetType::Atker),
        Entry(SkillEffectType::Stun, 2.0f, SkillEffect::BuffTargetType::All)};
    target->OnDamage(5, atker->OwnerID(), &effects, kSkill, nullptr, 0.0f);
    EXPECT_TRUE(target->buffManager().HaveBuff(SkillEffectType::Freeze));
    EXPECT_FALSE(target->buffManager().HaveBuff(SkillEffectType::Stun));
    ASSERT_TRUE(atker->buffManager().HaveBuff(SkillEffectType::Honor));
    EXPECT_EQ(atker->buffManager().GetBuff(SkillEffectType::Honor)->Id(),
              "2000000130000001_" + game::TypeNumber(SkillEffectType::Honor));

    engine::Ref<PlayerCtrl> other = arena.SpawnMonster(1, {0.0f, 0.0f, 6.0f});
    other->health = 5;
    const game::SkillEffectList honor = {
        Entry(SkillEffectType::Honor, 2.0f, SkillEffect::BuffTargetType::Atker)};
    // 50 damage against 5 health kills. The other skill id would give the `Honor` buff a different
    // id, so an entry applied by mistake could show up as a second buff beside the first.
    other->OnDamage(50, atker->OwnerID(), &honor, 20000002, nullptr, 0.0f);
    EXPECT_EQ(atker->buffManager().GetBuffs(SkillEffectType::Honor).size(), 1u)
        << "a killing hit applies no entry";
}

TEST_F(DamageTest, TheHerosWeaponProcsFillAnEmptyEntryListButNotAMissingOne) {
    // A blade whose hits carry a list of their own that holds no entry.
    constexpr int kInnerBlade = 200025;
    ASSERT_NE(hero->WponComponent(), nullptr);
    hero->WponComponent()->GetWponSkillData("SubWeapon_1").KnifeSkill = std::to_string(kInnerBlade);
    hero->RPC_BuffAdd("fire", game::SelfEffect(SkillEffectType::FireAttack, -1.0f));
    hero->RPC_BuffAdd("poison", game::SelfEffect(SkillEffectType::PoisonAttack, -1.0f));
    ASSERT_TRUE(hero->buffManager().HaveBuff(SkillEffectType::FireAttack));
    ASSERT_TRUE(hero->buffManager().HaveBuff(SkillEffectType::PoisonAttack));

    // A list without entries and a null pointer are different inputs: the first lets the hero's
    // fire and poison attacks bring their effects, the second keeps them out even though the hit
    // lands.
    const game::SkillEffectList empty;
    struct Case {
        const char* name;
        const game::SkillEffectList* list;
        bool procs;
    };
    for (const Case& c : {Case{"an empty list", &empty, true}, Case{"no list", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        engine::Ref<PlayerCtrl> victim = arena.SpawnMonster(1, {0.0f, 0.0f, 6.0f});
        ASSERT_TRUE(victim);
        SetHealth(*victim, 1000);
        victim->OnDamage(10, hero->OwnerID(), c.list, kInnerBlade, nullptr, 0.0f);
        // Needed above all for the row without procs: a hit that did not land would leave the
        // victim without the three effects too.
        ASSERT_LT(victim->health, 1000) << "the hit landed";
        for (SkillEffectType type :
             {SkillEffectType::Dot, SkillEffectType::PoisonDot, SkillEffectType::PoisonSpeedDown}) {
            EXPECT_EQ(victim->buffManager().HaveBuff(type), c.procs) << game::TypeNumber(type);
        }
        victim->OnDeath("");
    }
}

TEST_F(DamageTest, HitsAndKillsRaiseTheAttackersPassiveEventsAndABossReportsItsLoss) {
    std::vector<ConditionType> events;
    auto onPassive = game::Callback<ConditionType, const game::PassiveItemParam&>::From(
        [&](ConditionType type, const game::PassiveItemParam& p) {
            events.push_back(type);
            EXPECT_EQ(p.PlayerId, target ? target->OwnerID() : p.PlayerId);
        });
    FightBus<FightMsg::CheckPassive>::Listen(atker->Notify(), onPassive);
    target->OnDamage(10, atker->OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(events, std::vector<ConditionType>{ConditionType::HitPlayer});
    // Released before the boss is hit: those hits come from the same attacker, and the callback
    // expects the target's id, not the boss's.
    FightBus<FightMsg::CheckPassive>::Release(atker->Notify(), onPassive);

    engine::Ref<PlayerCtrl> boss = arena.SpawnMonster(1, {0.0f, 0.0f, -6.0f});
    ASSERT_TRUE(boss);
    boss->characterType = CharacterType::Boss;
    SetHealth(*boss, 100);
    std::vector<int> lost;
    auto onBoss = game::Callback<int>::From([&](int n) { lost.push_back(n); });
    FightBus<FightMsg::BossHpChange>::Listen(arena.Mode().Notify(), onBoss);
    boss->OnDamage(30, atker->OwnerID(), {}, 0, nullptr, 0.0f);
    boss->OnDamage(300, atker->OwnerID(), {}, 0, nullptr, 0.0f);
    // The message carries health lost, not damage dealt: 30 of 100 first, then just the 70 that
    // were left of the 300.
    EXPECT_EQ(lost, (std::vector<int>{30, 70}));
    FightBus<FightMsg::BossHpChange>::Release(arena.Mode().Notify(), onBoss);
}

TEST_F(DamageTest, LifeStealHealsItsShareOfMaximumHealthAtMostOnceInFiveSeconds) {
    SetHealth(*hero, 100);
    hero->health = 10;
    // A 5 % chance per try: try until it lands.
    for (int i = 0; i < 400 && hero->health == 10; ++i) hero->RPC_SuckBlood(0.25f, 100);
    // 400 tries at 5 % all fail about once in a billion runs (0.95 to the power 400), so luck
    // hardly matters here.
    ASSERT_EQ(hero->health, 35) << "round(100 x 0.25)";
    // Game time does not move without `Step`, so these tries all fall within the cool-down;
    // without one, about 20 of them would land.
    for (int i = 0; i < 400; ++i) hero->RPC_SuckBlood(0.25f, 100);
    EXPECT_EQ(hero->health, 35) << "the cool-down holds within 5 s";
    arena.Step(5.1f);
    for (int i = 0; i < 400 && hero->health == 35; ++i) hero->RPC_SuckBlood(0.25f, 100);
    EXPECT_EQ(hero->health, 60);
}

// The hurt flash of a hit ends on the normal look; a freezing hit's flash is stopped by the
// freeze that the hit brings, so that the ice stays on for the whole freeze.
TEST_F(DamageTest, AHurtFlashEndsAndAFreezingHitKeepsItsIceForTheWholeFreeze) {
    game::ModelEntity* body = target->modelEntity();
    ASSERT_TRUE(body && !body->Renderer.empty() && body->Mat_copyHurt && body->Mat_Freeze);
    auto look = [&] { return body->Renderer.front()->Material(); };
    const engine::MaterialParams normal = look();

    arena.Step(0.3f);  // flashes come at most every 0.2 s of game time, counted from the start
    target->OnDamage(5, atker->OwnerID(), {}, kSkill, nullptr, 0.0f);
    EXPECT_NE(look().flash, normal.flash) << "the flash whitens the body";
    arena.Step(0.3f);
    EXPECT_EQ(look().tint.r, normal.tint.r);
    EXPECT_EQ(look().flash, normal.flash);
    EXPECT_EQ(look().freeze, normal.freeze);

    arena.Step(0.3f);
    game::SkillEffectList effects = {
        Entry(SkillEffectType::Freeze, 2.0f, SkillEffect::BuffTargetType::Beattacker)};
    target->OnDamage(5, atker->OwnerID(), &effects, kSkill, nullptr, 0.0f);
    ASSERT_EQ(target->playerStateNum()[PlayerState::Freeze], 1);
    // The flash of this hit would end within the first few steps, and if its end put the normal
    // look back, the ice would vanish there. 19 steps make 1.9 s, just short of the 2 s freeze;
    // the 0.2 s after the loop carry the time past its end.
    for (int tenth = 1; tenth <= 19; ++tenth) {
        arena.Step(0.1f);
        EXPECT_EQ(look().freeze, body->Mat_Freeze->freeze) << "iced after " << tenth * 0.1f << " s";
    }
    arena.Step(0.2f);
    EXPECT_EQ(target->playerStateNum()[PlayerState::Freeze], 0);
    EXPECT_EQ(look().freeze, normal.freeze);
}

}  // namespace

/*
 * Checks what SkillHelper::CreateBuff makes of an entry: whether the fighter accepts it, which
 * class it becomes and which attacker it is tied to. The answer depends on the state of the
 * fighter, so the tests set its immunity, its kind or its running buffs before they ask. A refusal
 * comes back as a null pointer, and callers have to test for it before they add the buff. An
 * unknown attacker is no reason for refusal; the buff is made without one.
 */
#include <gtest/gtest.h>

#include "buff_support.h"
#include "fight/buff/buff_just_timer.h"
#include "fight/buff/property_buffs.h"
#include "fight/buff/stat_buffs.h"
#include "fight/fighter/fight_tools.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

class BuffFactoryTest : public OneFighter {
protected:
    // Creates without adding, so an accepted buff is dropped at once and cannot influence the next
    // case.
    bool Accepts(T type, bool forceAdd = false) {
        return SkillHelper::CreateBuff(fighter, "q", Make({.type = type, .forceAdd = forceAdd})) != nullptr;
    }
};

// Several rows differ from a neighbour in one field, which isolates the rule being tested. The
// stun refused under ImmuneDeBuff is taken once forceAdd is set, and the force shove refused by a
// boss is taken by a fighter of the Player kind.
TEST_F(BuffFactoryTest, ImmunitiesAndTheBossRule) {
    struct Case {
        const char* name;
        S immunity;  // Normal: none
        CharacterType kind;
        T type;
        bool forceAdd;
        bool accepted;
    } cases[] = {
        {"immune to debuffs refuses a stun", S::ImmuneDeBuff, CharacterType::Player, T::Stun, false, false},
        {"force adds past the immunity", S::ImmuneDeBuff, CharacterType::Player, T::Stun, true, true},
        {"immune to debuffs takes a shield", S::ImmuneDeBuff, CharacterType::Player, T::Shield, false, true},
        {"movement immunity refuses the chicken", S::ImmuneLimitMoveBuff, CharacterType::Player,
         T::BecomeChicken, false, false},
        {"movement immunity refuses a stun", S::ImmuneLimitMoveBuff, CharacterType::Player, T::Stun, false,
         false},
        {"movement immunity takes a dot", S::ImmuneLimitMoveBuff, CharacterType::Player, T::Dot, false, true},
        {"chicken-free immunity takes the chicken", S::ImmuneLimitMoveBuffWithOutChicken,
         CharacterType::Player, T::BecomeChicken, false, true},
        {"chicken-free immunity refuses a freeze", S::ImmuneLimitMoveBuffWithOutChicken,
         CharacterType::Player, T::Freeze, false, false},
        {"a boss refuses the force shove", S::Normal, CharacterType::Boss, T::ForceShove, false, false},
        {"a boss takes a shove", S::Normal, CharacterType::Boss, T::Shove, false, true},
        {"an immune boss refuses a shove", S::ImmuneDeBuff, CharacterType::Boss, T::Shove, false, false},
        {"a monster takes the force shove", S::Normal, CharacterType::Player, T::ForceShove, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State and kind are separate inputs, so both are set anew for each row; otherwise the
        // Boss kind of one row would carry over into the next.
        fighter.RefreshPlayerStateTo(c.immunity);
        fighter.characterType = c.kind;
        EXPECT_EQ(Accepts(c.type, c.forceAdd), c.accepted);
    }
}

TEST_F(BuffFactoryTest, MovementEffectsReplaceEachOther) {
    // A shove needs its shooter, to be pushed away from.
    CharacterBaseCtrl& shooter = *arena.SpawnMonster(1, {-2, 0, 0});
    shooter.ppData->PlayerID = "Shooter";
    // The shooter joins the room under the id given just before, as a shove has to find the one it
    // pushes away from.
    arena.Room().AddGamePlayer(shooter);
    auto shoveEntry = [&] {
        auto info = Make({.type = T::Shove, .value = 1, .time = 10, .interval = 0.01f});
        info->shoterID = shooter.OwnerID();
        return info;
    };
    // Stands in for Add, which has no way to set a shooter on the entry. Like Add, it passes a
    // refusal on as null and leaves the fighter's list alone.
    auto shoveOf = [&](const std::string& id) {
        BuffPtr buff = SkillHelper::CreateBuff(fighter, id, shoveEntry());
        if (buff) buffs.AddBuff(buff);
        return buff;
    };
    BuffPtr shove = shoveOf("a_6");
    BuffPtr newer = shoveOf("b_6");
    // Time is not advanced anywhere in this test, and the shoves last 10 s, so a buff that is over
    // here was ended by its successor and not by its clock. The two ids differ, so this is no
    // restack either.
    EXPECT_TRUE(shove->IsOver());
    EXPECT_FALSE(newer->IsOver());
    // A haul ends the running shove; a shove under a haul is refused and the haul goes on.
    BuffPtr haul = Add(fighter, "h_15", {.type = T::Haul});
    EXPECT_TRUE(newer->IsOver());
    EXPECT_EQ(shoveOf("c_6"), nullptr);
    EXPECT_FALSE(haul->IsOver());
    BuffPtr sprint = Add(fighter, "s_11", {.type = T::Sprint});
    Add(fighter, "s_45", {.type = T::SprintAndAddSpeedArea});
    // Replacement reaches across types: the sprint with the speed area ends the plain sprint and
    // is then the one buff of its own type.
    EXPECT_TRUE(sprint->IsOver());
    EXPECT_EQ(buffs.GetBuffs(T::SprintAndAddSpeedArea).size(), 1u);
    EXPECT_EQ(Add(fighter, "w_57", {.type = T::WarlockShove}), nullptr);
}

TEST_F(BuffFactoryTest, EveryTypeGetsItsClass) {
    struct Case {
        T type;
        // A plain function pointer is enough because the lambdas capture nothing. Most rows use
        // dynamic_cast, which also accepts derived classes. LavaDamage compares typeid instead:
        // every buff is a BuffBase, so a cast to it would pass for any class and prove nothing.
        bool (*is)(const BuffBase*);
    } cases[] = {
        {T::AddAttack, [](const BuffBase* b) { return dynamic_cast<const BuffAddAttack*>(b) != nullptr; }},
        {T::KillEnemyAddAtk,
         [](const BuffBase* b) { return dynamic_cast<const BuffAddAttack*>(b) != nullptr; }},
        {T::DamageReduction,
         [](const BuffBase* b) { return dynamic_cast<const BuffDamageReduction*>(b) != nullptr; }},
        {T::BloodRage_AddSpeed,
         [](const BuffBase* b) { return dynamic_cast<const BuffBloodRage_AddSpeed*>(b) != nullptr; }},
        {T::AddDmgWhenNoneEle,
         [](const BuffBase* b) { return dynamic_cast<const BuffAddDmgWhenNoneEle*>(b) != nullptr; }},
        {T::SpeedDown, [](const BuffBase* b) { return dynamic_cast<const BuffSpeedChange*>(b) != nullptr; }},
        {T::PoisonSpeedDown,
         [](const BuffBase* b) { return dynamic_cast<const BuffSpeedChange*>(b) != nullptr; }},
        {T::SkillDamageUp_Special,
         [](const BuffBase* b) { return dynamic_cast<const BuffSkillDamageUp_Special*>(b) != nullptr; }},
        {T::AddAroundSpeed,
         [](const BuffBase* b) { return dynamic_cast<const BuffKnife_1_SpeedUp*>(b) != nullptr; }},
        {T::MissionCompelteRecoverHp,
         [](const BuffBase* b) { return dynamic_cast<const BuffMissionRecoverHp*>(b) != nullptr; }},
        {T::LavaDamage, [](const BuffBase* b) { return typeid(*b) == typeid(BuffBase); }},
        {T::Invincible, [](const BuffBase* b) { return dynamic_cast<const BuffJustTimer*>(b) != nullptr; }},
        {T::None, [](const BuffBase* b) { return dynamic_cast<const BuffJustTimer*>(b) != nullptr; }},
        {static_cast<T>(56),
         [](const BuffBase* b) { return dynamic_cast<const BuffJustTimer*>(b) != nullptr; }},
        {static_cast<T>(200),
         [](const BuffBase* b) { return dynamic_cast<const BuffJustTimer*>(b) != nullptr; }},
        {static_cast<T>(-4),
         [](const BuffBase* b) { return dynamic_cast<const BuffJustTimer*>(b) != nullptr; }},
    };
    // The last three rows are raw numbers cast to the enum, one of them negative. The factory is
    // expected to answer them with a BuffJustTimer, as it does for None, and not with null.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BuffPtr buff = SkillHelper::CreateBuff(fighter, "id", Make({.type = c.type}));
        ASSERT_TRUE(buff);
        EXPECT_TRUE(c.is(buff.get()));
        // Initialised for its owner with the entry's value.
        EXPECT_EQ(buff->Owner(), &fighter);
        EXPECT_EQ(buff->Id(), "id");
    }
}

TEST_F(BuffFactoryTest, TheAttackerIsTheRegisteredShooterOrNone) {
    CharacterBaseCtrl& shooter = *arena.SpawnMonster(1, {2, 0, 0});
    auto entry = Make({.type = T::Reflect});
    entry->shoterID = shooter.OwnerID();
    BuffPtr buff = SkillHelper::CreateBuff(fighter, "x", entry);
    EXPECT_EQ(buff->Atker(), &shooter);
    fighter.buffManager().AddBuff(buff);
    // The shooter leaves the fight: the buff reads no attacker any more and goes on.
    shooter.ppData->Attack = 7;
    engine::Destroy(shooter.GameObject());
    arena.Step(0.1f);
    EXPECT_EQ(buff->Atker(), nullptr);
    EXPECT_EQ(FightTools::GetDamage(DamageType::AttackPercent, buff->Atker(), &fighter, 2), 0.0f);
    EXPECT_FALSE(buff->IsOver());
    // The entry keeps the default time of 10 s. With the 0.1 s already stepped this makes 10.1 s,
    // so the buff runs out its normal time without its shooter.
    arena.Step(10.0f);
    EXPECT_TRUE(buff->IsOver());
    auto orphan = Make({.type = T::Reflect});
    orphan->shoterID = "nobody";
    // The result is dereferenced without a check: an id that matches nobody must still yield a
    // buff, one whose attacker is null.
    EXPECT_EQ(SkillHelper::CreateBuff(fighter, "y", orphan)->Atker(), nullptr);
}

}  // namespace
}  // namespace game

// The hero's passives on real fighters: each family fires on its event and does its effect
// (stat buffs and their stacks, the twins, the markers, the heart count, the one revive, the
// passives of the last point of health and of a cleared level, the knife, the contact aura and
// the explosions of a weapon kill).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using T = SkillEffectType;
using passive_test::BuffById;
using passive_test::Stacks;

/// The row of the shipped monster table with no skill and no AI.
constexpr int kQuietMonster = 67;
/// A hit leaves the hero invincible for two seconds.
constexpr float kHitInvincibleSeconds = 2.1f;

struct HeroPassives : passive_test::PassiveFixture {
    HeroPassives() : PassiveFixture({.withStick = true}) {}
    bool KnifeOut() const {
        for (const auto& fx : arena.Pool().RunningFxs()) {
            if (fx && fx->Name() == "Effect_Knife_2") return true;
        }
        return false;
    }
    engine::Ref<PlayerCtrl> Monster(Vec3 pos, int row = kQuietMonster) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(row, pos);
        EXPECT_TRUE(m) << "monster " << row;
        if (m) {
            m->MaxHealth = 100000;
            m->health = 100000;
            m->ppData->playerMaxHealth = 100000;
        }
        return m;
    }
    /// A hit on the hero that takes `damage` health, from nobody in particular, once the
    /// invincibility of the last hit is over.
    void HitHero(int damage) {
        arena.Step(kHitInvincibleSeconds);
        hero->OnDamage(damage, "", {}, 0, nullptr, 0.0f);
    }
    void SetHeroHealth(int health) { hero->health = health; }
    /// The event that the damage pipeline raises when a weapon of the hero kills at `where`.
    void WeaponKillAt(Vec3 where, const std::string& victimId) {
        FightBus<FightMsg::CheckPassive>::Send(
            hero->Notify(), ConditionType::KillPlayerByWpon,
            PassiveItemParam(std::vector<std::string>{victimId}, victimId, where + Vec3{0, 1, 0}));
    }
};

TEST_F(HeroPassives, StatPassivesAddTheirValueToTheHerosStatSum) {
    const struct {
        const char* id;
        const char* buffId;
        float BufferAddition::*field;
        float value;
    } cases[] = {
        {"100004", "100004_62", &BufferAddition::AddAttackPer, 0.05f},
        {"100005", "100005_62", &BufferAddition::AddAttackPer, 0.1f},
        {"100007", "100007_61", &BufferAddition::KnifeSpeed_1, 0.05f},
        {"100008", "100008_61", &BufferAddition::KnifeSpeed_1, 0.1f},
        {"100009", "100009_61", &BufferAddition::KnifeSpeed_1, 0.1f},
        {"100010", "100010_41", &BufferAddition::CriticalPer, 0.05f},
        {"100011", "100011_41", &BufferAddition::CriticalPer, 0.06f},
        {"100012", "100012_41", &BufferAddition::CriticalPer, 0.1f},
        {"100014", "100014_60", &BufferAddition::KnifeRadius_1, 0.05f},
        {"100026", "100026_72", &BufferAddition::KnifeRadius_2, 0.03f},
        {"100029", "100029_42", &BufferAddition::PlayerHpPer, 0.05f},
        {"100030", "100030_42", &BufferAddition::PlayerHpPer, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const float before = Stats().*c.field;
        Attach(c.id);
        EXPECT_EQ(Stacks(*hero, c.buffId), 1);
        EXPECT_NEAR(Stats().*c.field - before, c.value, 1e-5f);
        hero->SkillComponent()->RemovePassive(c.id);
        EXPECT_EQ(BuffById(*hero, c.buffId), nullptr);
        EXPECT_NEAR(Stats().*c.field, before, 1e-5f);
    }
}

TEST_F(HeroPassives, AStatBuffOfLimitOneTakesTwoStacksAndNoThird) {
    for (int i = 0; i < 3; ++i) Attach("100030");
    EXPECT_EQ(Stacks(*hero, "100030_42"), 2);
    EXPECT_NEAR(Stats().PlayerHpPer, 0.2f, 1e-5f);
}

TEST_F(HeroPassives, TwinsKeepABuffEachRatherThanStacking) {
    for (const auto& [a, b, kind] :
         {std::tuple{"100005", "100006", "_62"}, std::tuple{"100015", "100016", "_60"},
          std::tuple{"100027", "100028", "_72"}}) {
        Attach(a);
        Attach(b);
        EXPECT_EQ(Stacks(*hero, std::string(a) + kind), 1) << a;
        EXPECT_EQ(Stacks(*hero, std::string(b) + kind), 1) << b;
    }
    EXPECT_NEAR(Stats().AddAttackPer, 0.2f, 1e-5f);
    EXPECT_NEAR(Stats().KnifeRadius_1, 0.2f, 1e-5f);
    EXPECT_NEAR(Stats().KnifeRadius_2, 0.12f, 1e-5f);
}

TEST_F(HeroPassives, MarkerPassivesRaiseTheirStateOrAreFoundByKind) {
    Attach("100013");
    EXPECT_TRUE(hero->playerStateNum().IsOn(PlayerState::FastKill));
    Attach("100000");
    EXPECT_TRUE(hero->playerStateNum().IsOn(PlayerState::ImmuneLimitMoveBuff));
    for (const auto& [id, kind] : {std::pair{"100017", T::FireAttack}, std::pair{"100018", T::IceAttack},
                                   std::pair{"100021", T::PoisonAttack}}) {
        Attach(id);
        EXPECT_TRUE(hero->buffManager().HaveBuff(kind)) << id;
    }
    Attach("100018");
    EXPECT_EQ(hero->buffManager().GetBuffSuperposition(T::IceAttack), 2)
        << "a second firing, a second chance";

    // Immune to what holds it in place: a freeze is refused.
    hero->RPC_BuffAdd("30000001_4", SelfEffect(T::Freeze, 1.0f, "30000001"));
    EXPECT_FALSE(hero->buffManager().HaveBuff(T::Freeze));
}

TEST_F(HeroPassives, TheHeartCountHealsAndRaisesTheMaximumOnlyAtFullHealth) {
    const int max = hero->ppData->playerMaxHealth;
    SetHeroHealth(hero->MaxHealth);
    Attach("100031");
    EXPECT_EQ(hero->ppData->playerMaxHealth, max + 3);
    EXPECT_EQ(BuffById(*hero, "100031_73"), nullptr) << "the buff ends at once";

    SetHeroHealth(hero->MaxHealth - 10);
    const int health = hero->health;
    hero->SkillComponent()->RemovePassive("100031");
    Attach("100031");
    EXPECT_EQ(hero->ppData->playerMaxHealth, max + 3);
    EXPECT_EQ(hero->health, health + 3);

    // Unlike a plain heal, it tests the passives of the last point of health right after.
    SetHeroHealth(1);
    Attach("100032");
    ASSERT_EQ(Stacks(*hero, "100032_62"), 1);
    hero->SkillComponent()->RemovePassive("100031");
    Attach("100031");
    EXPECT_EQ(hero->health, 4);
    EXPECT_EQ(BuffById(*hero, "100032_62"), nullptr);
}

TEST_F(HeroPassives, TheLastPointOfHealthPassiveHoldsItsBuffExactlyWhileHitDownToOne) {
    SetHeroHealth(5);
    Attach("100032");
    EXPECT_EQ(BuffById(*hero, "100032_62"), nullptr);
    HitHero(4);
    ASSERT_EQ(hero->health, 1);
    EXPECT_EQ(Stacks(*hero, "100032_62"), 1);
    EXPECT_NEAR(Stats().AddAttackPer, 1.0f, 1e-5f);

    // A heal tests nothing: the buff stays until the next hit, which brings a second stack.
    SetHeroHealth(5);
    EXPECT_EQ(Stacks(*hero, "100032_62"), 1);
    HitHero(4);
    EXPECT_EQ(Stacks(*hero, "100032_62"), 2);
    EXPECT_NEAR(Stats().AddAttackPer, 2.0f, 1e-5f);

    SetHeroHealth(10);
    HitHero(4);
    EXPECT_EQ(BuffById(*hero, "100032_62"), nullptr) << "any other health cancels it";

    // Attached at exactly 1 health it fires at once.
    SetHeroHealth(1);
    Attach("100033");
    EXPECT_EQ(Stacks(*hero, "100033_61"), 1);
}

TEST_F(HeroPassives, AClearedLevelAddsAStackEachTime) {
    Attach("100034");
    EXPECT_EQ(BuffById(*hero, "100034_42"), nullptr) << "nothing until a level ends";
    for (int level = 1; level <= 4; ++level) {
        FightBus<FightMsg::CheckPassive>::Send(
            hero->Notify(), ConditionType::MissionComplete,
            PassiveItemParam(std::vector<std::string>{hero->OwnerID()}, hero->OwnerID(), {0, 1, 0}));
    }
    EXPECT_EQ(Stacks(*hero, "100034_42"), 4);
    EXPECT_NEAR(Stats().PlayerHpPer, 0.2f, 1e-5f);
}

TEST_F(HeroPassives, TheOneReviveSavesTheHeroOnceAndIsGone) {
    Attach("100025");
    ASSERT_TRUE(hero->buffManager().HaveBuff(T::Reborn));
    hero->OnDeath("someone");
    arena.Step(2.2f);
    arena.Step(1.2f);
    EXPECT_FALSE(hero->HasDead);
    EXPECT_FALSE(hero->buffManager().HaveBuff(T::Reborn));
    for (const auto& entity : hero->SkillComponent()->PassiveSkills()) EXPECT_NE(entity->SkillId(), "100025");
}

TEST_F(HeroPassives, TheKnifeCirclesTheHeroAndCutsWhatItPasses) {
    engine::Ref<PlayerCtrl> near = Monster({1.2f, 0, 0});
    engine::Ref<PlayerCtrl> far = Monster({8, 0, 0});
    Attach("100002");
    arena.Step(2.0f);
    ASSERT_TRUE(near && far);
    EXPECT_LT(near->health, 100000);
    EXPECT_EQ(far->health, 100000);
    // The knife is a plain ring: not the hero's inner or outer ring.
    auto* entity =
        dynamic_cast<SkillEntity_Passive*>(hero->SkillComponent()->GetSkillItemBySkillId("100002"));
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(dynamic_cast<SkillMainAround*>(entity->SkillMain().get()), nullptr);

    // It turns on through the hero's death, and goes back to the pool with the passive.
    hero->OnDeath("someone");
    arena.Step(0.5f);
    EXPECT_TRUE(KnifeOut());
    hero->SkillComponent()->RemovePassive("100002");
    arena.Step(0.1f);
    EXPECT_FALSE(KnifeOut());
}

// Every monster of the table carries the aura: touching the hero hurts it.
TEST_F(HeroPassives, TheContactAuraStrikesWhatTouchesItsCarrier) {
    const int full = hero->health;
    engine::Ref<PlayerCtrl> apart = Monster({6, 0, 0});
    ASSERT_TRUE(apart);
    arena.Step(0.5f);
    EXPECT_EQ(hero->health, full) << "a monster five units off does not touch";
    auto* aura = dynamic_cast<SkillEntity_Passive*>(apart->SkillComponent()->GetSkillItemBySkillId("100003"));
    ASSERT_NE(aura, nullptr);
    EXPECT_NE(aura->SkillMain(), nullptr) << "fired when attached";

    engine::Ref<PlayerCtrl> touching = Monster({1.0f, 0, 0});
    ASSERT_TRUE(touching);
    arena.Step(0.5f);
    EXPECT_EQ(full - hero->health, std::max(1, touching->Attack()));
}

TEST_F(HeroPassives, AWeaponKillBlowsUpWhereTheVictimFellAndStrikesEachFoeOnce) {
    Attach("100023");
    Attach("100024");
    engine::Ref<PlayerCtrl> bystander = Monster({10, 0, 1});
    engine::Ref<PlayerCtrl> distant = Monster({-10, 0, 0});
    ASSERT_TRUE(bystander && distant);
    for (int kill = 0; kill < 3; ++kill) WeaponKillAt({10, 0, 0}, "gone");
    arena.Step(0.6f);
    EXPECT_EQ(bystander->health, 100000) << "the blast bursts only after 0.83 s";
    arena.Step(0.5f);
    const int lost = 100000 - bystander->health;
    EXPECT_GT(lost, 0);
    EXPECT_TRUE(bystander->buffManager().HaveBuff(T::Freeze));
    EXPECT_EQ(distant->health, 100000);
    arena.Step(1.0f);
    EXPECT_EQ(100000 - bystander->health, lost) << "each blast strikes each foe once";
}

}  // namespace
}  // namespace game

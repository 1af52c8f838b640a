// The flying blades on real fighters: a blade leaves its ring while the hero stands still and
// glides home when it moves; a gun fires from its slowed ring; a knight hovers beside an
// enemy and fires its laser; a chain bullet hops between enemies and comes home. A reset or
// the end puts back whatever a flight changed.
#include "fight/skill/orbit/flying_orbits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/orbit/orbit_fixture.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::SkillTrigger_PlayAround_ChainBullet;
using SkillTrigger::SkillTrigger_PlayAround_Fly;
using SkillTrigger::SkillTrigger_PlayAround_Gun;
using SkillTrigger::SkillTrigger_PlayAround_KnightSys;
using Knight = SkillTrigger_PlayAround_KnightSys::KnightState;

struct FlyingOrbits : test::OrbitFixture {
    // The skill ids that the weapons asked their caster to cast, with or without cool-down.
    std::vector<std::string> casts, forcedCasts;
    std::vector<SkillTargetPtr> aims;

    void SetUp() override {
        OrbitFixture::SetUp();
        FightBus<FightMsg::UseSkill>::Listen(hero.Notify(),
                                             Callback<const std::string&, SkillTargetPtr, int>::From(
                                                 [this](const std::string& id, SkillTargetPtr aim, int) {
                                                     casts.push_back(id);
                                                     aims.push_back(std::move(aim));
                                                 }));
        FightBus<FightMsg::UseSkillNoCondition>::Listen(
            hero.Notify(),
            Callback<const std::string&, SkillTargetPtr, int>::From(
                [this](const std::string& id, const SkillTargetPtr&, int) { forcedCasts.push_back(id); }));
    }

    // A chain bullet sent off its ring, one frame into its flight.
    SubSkillPtr FlyingChainBullet() {
        SubSkillPtr s = Weapon(cast::PlayAround_ChainBullet{.speed = 400.0f, .radius = 2.0f});
        Fly(*s, true);
        arena.Step(kFrame);
        return s;
    }

    // A knight built in place: its ring part, a laser, a body collider.
    struct KnightParts {
        engine::Ref<engine::GameObject> fx;
        SkillCollider_KnightSys* collider = nullptr;
        engine::GameObject* laser = nullptr;
    };
    KnightParts KnightFx() {
        KnightParts k;
        k.fx = BuiltWeapon("Knight", k.collider);
        k.laser = &Part(*k.fx, "Laser");
        k.collider->LaserFx = k.laser;
        return k;
    }
    static bool StandsDown(const KnightParts& k) {
        return k.collider->Root->ActiveSelf() && k.fx->GetComponent<engine::BoxCollider>()->Enabled() &&
               !k.laser->ActiveSelf() && k.laser->Transform().LocalScale().z == 0.0f;
    }
};

TEST_F(FlyingOrbits, ABladeFliesOutStraightAndGlidesHomeWhenTheHeroMoves) {
    SubSkillPtr s = Weapon(cast::PlayAround_Fly{.speed = 300.0f, .radius = 2.0f});
    auto& blade = OrbitOf<SkillTrigger_PlayAround_Fly>(*s);
    engine::Transform& fx = s->Fx()->Transform();
    arena.Step(0.1f);
    const Vec3 out = Flat(fx.Position() - Root()).Normalized();
    Fly(*s, true);
    // Straight out, at a tenth of its speed a second (still on screen).
    arena.Step(0.2f);
    EXPECT_GT(engine::Dot(Flat(fx.Forward()), out), 0.99f);
    EXPECT_NEAR(FlatDistance(fx.Position(), Root()), 2.0f + 0.1f * 300.0f * 0.2f, 0.1f);
    // A slowing hit in flight is forgotten by the recall, which restores the skill's speed.
    blade.SpeedFloat(10.0f);
    Fly(*s, false);
    EXPECT_TRUE(blade.FlyingBack());
    EXPECT_FLOAT_EQ(blade.Speed(), kSkillSpeed);
    arena.Step(0.15f);
    EXPECT_FALSE(blade.FlyingBack());
    EXPECT_LT((fx.Position() - blade.CalculatePos()).Magnitude(), 1e-3f);
    s->FastStop();
}

TEST_F(FlyingOrbits, OutsideTheMissionAFlyingBladeStandsWhereItIs) {
    SubSkillPtr s = Weapon(cast::PlayAround_Fly{.speed = 300.0f, .radius = 2.0f});
    Fly(*s, true);
    arena.Step(0.2f);
    for (ModeState state : {ModeState::MissionPause, ModeState::MissionEnd}) {
        arena.Mode().SetModeState(state);
        const Vec3 at = s->Fx()->Transform().Position();
        arena.Step(0.2f);
        EXPECT_LT((s->Fx()->Transform().Position() - at).Magnitude(), 1e-4f) << static_cast<int>(state);
    }
    arena.Mode().SetModeState(ModeState::MissionStart);
    s->FastStop();
}

TEST_F(FlyingOrbits, AGunFiresFromItsSlowedRingUntilTheHeroMovesOrTheRingIsReset) {
    // Called back by a recall or a reset of the ring.
    const CutCase cases[] = {kCuts[0], kCuts[1]};
    // The gun skill is content that this build lacks: its cast is asked for, and refused.
    test::AllowError gunSkill("20000066");
    for (const auto& c : cases) {
        forcedCasts.clear();
        SubSkillPtr s = Weapon(cast::PlayAround_Gun{.speed = 100.0f, .radius = 2.0f});
        auto& gun = OrbitOf<SkillTrigger_PlayAround_Gun>(*s);
        // The ring turns at the skill's speed when it rests, 0.7 of it while firing.
        EXPECT_FLOAT_EQ(gun.RunningSpeed(), 100.0f) << c.name;
        Fly(*s, true);
        EXPECT_FLOAT_EQ(gun.RunningSpeed(), 0.7f * kSkillSpeed) << c.name;
        const float now = static_cast<float>(arena.World().Time().time);
        EXPECT_GE(gun.NextUseTime() - now, 0.25f - 1e-4f) << c.name;
        EXPECT_LE(gun.NextUseTime() - now, 0.5f + 1e-4f) << c.name;
        arena.Step(0.2f);
        EXPECT_TRUE(forcedCasts.empty()) << c.name;
        // Then a shot every 0.25 to 0.5 s: between 4 and 9 in 2.1 s more.
        arena.Step(2.1f);
        EXPECT_GE(forcedCasts.size(), 4u) << c.name;
        EXPECT_LE(forcedCasts.size(), 9u) << c.name;
        EXPECT_EQ(forcedCasts.front(), "20000066") << c.name;
        // Never off its ring.
        EXPECT_LT((s->Fx()->Transform().Position() - gun.CalculatePos()).Magnitude(), 1e-3f) << c.name;
        CutShort(*s, c.cut);
        EXPECT_FLOAT_EQ(gun.RunningSpeed(), kSkillSpeed) << c.name;
        const size_t shots = forcedCasts.size();
        arena.Step(1.0f);
        EXPECT_EQ(forcedCasts.size(), shots) << c.name;
        s->FastStop();
    }
}

TEST_F(FlyingOrbits, AKnightHoversBesideAnEnemyAndFiresItsLaser) {
    PlayerCtrl& enemy = Monster({6, 0, 2});
    KnightParts k = KnightFx();
    SubSkillPtr s = Weapon(cast::PlayAround_KnightSys{.speed = 200.0f, .radius = 2.0f, .fireId = "20000070"},
                           0, nullptr, k.fx.Get());
    auto& knight = OrbitOf<SkillTrigger_PlayAround_KnightSys>(*s);
    EXPECT_EQ(knight.State(), Knight::Sleep);
    Fly(*s, true);
    arena.Step(kFrame);
    ASSERT_EQ(knight.State(), Knight::FlyToTarget);
    EXPECT_EQ(knight.Target(), &enemy);
    // Away from its ring the knight shows its flight pose and deals no body hits.
    EXPECT_FALSE(k.collider->Root->ActiveSelf());
    EXPECT_FALSE(k.fx->GetComponent<engine::BoxCollider>()->Enabled());
    arena.Step(knight.FlyTotalTime());
    EXPECT_TRUE(knight.State() == Knight::Attack || knight.State() == Knight::SearchTarget);
    ASSERT_FALSE(casts.empty());
    EXPECT_EQ(casts.front(), "20000070");
    EXPECT_EQ(aims.front()->TargetId, enemy.OwnerID());
    // It hovers 4 to 7 units beyond the enemy's body radius.
    const float gap = FlatDistance(k.fx->Transform().Position(), enemy.TranFx()->Position());
    EXPECT_GE(gap, enemy.ppData->ModelRadius + 4.0f - 0.01f);
    EXPECT_LT(gap, enemy.ppData->ModelRadius + 7.0f + 0.01f);
    s->FastStop();
}

TEST_F(FlyingOrbits, AKnightsFlightsAndAttacksShortenWithTheSpeedBonus) {
    const struct {
        const char* name;
        float knifeSpeed;
        float flightMin, flightMax, attack;
    } cases[] = {{"no bonus", 0.0f, 0.3f, 0.8f, 0.25f}, {"0.7 and more", 0.9f, 0.09f, 0.24f, 0.075f}};
    for (const auto& c : cases) {
        SetKnifeSpeed(c.knifeSpeed);
        Monster({5, 0, 0});
        KnightParts k = KnightFx();
        SubSkillPtr s =
            Weapon(cast::PlayAround_KnightSys{.speed = 200.0f, .radius = 2.0f, .fireId = "20000070"}, 0,
                   nullptr, k.fx.Get());
        auto& knight = OrbitOf<SkillTrigger_PlayAround_KnightSys>(*s);
        Fly(*s, true);
        for (int flight = 0; flight < 5; ++flight) {
            arena.Step(kFrame);
            while (knight.State() != Knight::FlyToTarget) arena.Step(kFrame);
            EXPECT_GE(knight.FlyTotalTime(), c.flightMin - 1e-4f) << c.name;
            EXPECT_LE(knight.FlyTotalTime(), c.flightMax + 1e-4f) << c.name;
            while (knight.State() == Knight::FlyToTarget) arena.Step(kFrame);
        }
        EXPECT_NEAR(knight.AttackTotalTime(), c.attack, 1e-4f) << c.name;
        s->FastStop();
        arena.Step(0.1f);
    }
}

TEST_F(FlyingOrbits, AKnightWhoseTargetDiesSearchesAgainFromWhereItIs) {
    PlayerCtrl& first = Monster({6, 0, 0});
    KnightParts k = KnightFx();
    SubSkillPtr s = Weapon(cast::PlayAround_KnightSys{.speed = 200.0f, .radius = 2.0f, .fireId = "20000070"},
                           0, nullptr, k.fx.Get());
    auto& knight = OrbitOf<SkillTrigger_PlayAround_KnightSys>(*s);
    Fly(*s, true);
    arena.Step(kFrame);
    ASSERT_EQ(knight.State(), Knight::FlyToTarget);
    PlayerCtrl& second = Monster({-6, 0, 0});
    first.OnDamage(999999999, "", {}, 0, nullptr, 0);
    arena.Step(kFrame);
    EXPECT_EQ(knight.State(), Knight::SearchTarget);
    EXPECT_TRUE(StandsDown(k));
    arena.Step(kFrame);
    EXPECT_EQ(knight.Target(), &second);
    EXPECT_EQ(knight.State(), Knight::FlyToTarget);
    s->FastStop();
}

TEST_F(FlyingOrbits, AKnightRecalledResetOrEndedInFlightStandsDownOnItsRing) {
    for (const CutCase& c : kCuts) {
        Monster({6, 0, 2});
        KnightParts k = KnightFx();
        SubSkillPtr s =
            Weapon(cast::PlayAround_KnightSys{.speed = 200.0f, .radius = 2.0f, .fireId = "20000070"}, 0,
                   nullptr, k.fx.Get());
        auto& knight = OrbitOf<SkillTrigger_PlayAround_KnightSys>(*s);
        Fly(*s, true);
        // Into its attack: laser on, ring part hidden, collider off.
        for (int i = 0; i < 120 && knight.State() != Knight::Attack; ++i) arena.Step(kFrame);
        ASSERT_EQ(knight.State(), Knight::Attack) << c.name;
        ASSERT_TRUE(k.laser->ActiveSelf()) << c.name;
        ASSERT_FALSE(k.collider->Root->ActiveSelf()) << c.name;
        CutShort(*s, c.cut);
        EXPECT_TRUE(StandsDown(k)) << c.name;
        if (c.cut != Cut::End) {
            EXPECT_EQ(knight.State(), Knight::Sleep) << c.name;
            arena.Step(0.3f);
            EXPECT_TRUE(StandsDown(k)) << c.name;
            EXPECT_LT((k.fx->Transform().Position() - knight.CalculatePos()).Magnitude(), 0.05f) << c.name;
            s->FastStop();
        }
        arena.Step(0.1f);
    }
}

TEST_F(FlyingOrbits, AChainBulletHopsToTheHeroAndBackWhenOnlyOneEnemyIsOnScreen) {
    PlayerCtrl& enemy = Monster({6, 0, 0});
    SubSkillPtr s = FlyingChainBullet();
    auto& bullet = OrbitOf<SkillTrigger_PlayAround_ChainBullet>(*s);
    ASSERT_EQ(bullet.Target(), &enemy);
    auto& claims = hero.SkillComponent()->SkillTargetDic;
    EXPECT_EQ(claims.count(enemy.OwnerID()), 1u);
    // The struck enemy is the last one hit: the bullet heads home, and the claim is gone.
    Touch(*s, enemy);
    EXPECT_EQ(bullet.Target(), &hero);
    EXPECT_EQ(claims.count(enemy.OwnerID()), 0u);
    for (int i = 0; i < 120 && bullet.Target() == &hero; ++i) arena.Step(kFrame);
    // Home closer than √2, it chases the same enemy again.
    EXPECT_LT(FlatDistance(s->Fx()->Transform().Position(), hero.Transform().Position()), 1.5f);
    arena.Step(kFrame);
    EXPECT_EQ(bullet.Target(), &enemy);
    s->FastStop();
}

TEST_F(FlyingOrbits, RecallingAChainBulletClearsEveryClaimOfTheCaster) {
    PlayerCtrl& enemy = Monster({6, 0, 0});
    SubSkillPtr s = FlyingChainBullet();
    auto& bullet = OrbitOf<SkillTrigger_PlayAround_ChainBullet>(*s);
    ASSERT_EQ(bullet.Target(), &enemy);
    auto& claims = hero.SkillComponent()->SkillTargetDic;
    // A claim of another of the hero's weapons goes too.
    claims["999"] = "200022";
    Fly(*s, false);
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(bullet.FlyingBack());
    arena.Step(0.2f);
    EXPECT_FALSE(bullet.FlyingBack());
    EXPECT_LT((s->Fx()->Transform().Position() - bullet.CalculatePos()).Magnitude(), 1e-3f);
    s->FastStop();
}

}  // namespace
}  // namespace game

// Healing orbs: the hop and flight of one orb, and the three orbs of a kill, on real fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/orb/ghost_trail.h"
#include "fight/skill/orb/heal_self_on_kill.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int kStill = 67;  // A monster without skills or AI: it stands where it is put.
constexpr float kFrame = 1.0f / 60.0f;

/// The hero at the origin, landed, at 10 health; orbs from the pool, and casts of the
/// heal-on-kill trigger by any caster.
struct OrbFight {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});

    OrbFight() {
        arena.Step(1.0f);  // The hero lands.
        hero.health = 10;
    }
    GhostTrail& Orb() {
        engine::Ref<engine::GameObject> orb = fx::Take(GhostTrail::kFxName, true);
        EXPECT_TRUE(orb);
        return *orb->GetComponent<GhostTrail>();
    }
    /// `percent` % of the hero's maximum health, rounded up as heals are.
    int Percent(int percent) const { return static_cast<int>(std::ceil(hero.MaxHealth * percent * 0.01f)); }
    /// Auras hanging on the hero's effect point.
    int Auras() const {
        int count = 0;
        for (const engine::Transform* child : hero.TranFx()->Children())
            count += child->GameObject().Name() == PoolKey(PoolType::Effect, GhostTrail::kAuraFxName) &&
                     child->GameObject().ActiveSelf();
        return count;
    }
    std::shared_ptr<RuneSkillData> data = std::make_shared<RuneSkillData>(
        "300099", nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f, std::make_shared<PointerDt>(),
        std::make_shared<RuneFxData>(), Element::None);
    test::SubSkillLog log;

    SubSkillPtr Cast(CharacterBaseCtrl& caster, const cast::HealSelfOnKill& params) {
        Stock();
        SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[data->SkillId()] = data;
        CastBuilder cast(caster, *data);
        SubSkillPtr s = cast.Sub("1").Opening().Now(params).Done();
        log.Watch(*s);
        s->StartLogic(caster.OwnerID());
        return s;
    }
    /// Orbs made and given back to the pool before the cast, which the cast takes again.
    std::vector<GhostTrail*> stock;
    void Stock() {
        for (int i = 0; i < SkillTrigger::SkillTrigger_HealSelfOnKill::kOrbCount; ++i)
            stock.push_back(&Orb());
        for (GhostTrail* orb : stock) fx::Return(&orb->GameObject());
    }
    std::vector<GhostTrail*> Flying() const {
        std::vector<GhostTrail*> orbs;
        for (GhostTrail* orb : stock)
            if (orb->GameObject().ActiveSelf()) orbs.push_back(orb);
        return orbs;
    }
};

struct Orbs : testing::Test, OrbFight {};

TEST_F(Orbs, AnOrbHopsInItsArcThenFliesToTheHeroAndHealsItOnce) {
    GhostTrail& orb = Orb();
    const Vec3 start{10, 0, 0};
    orb.Init(start, {12, 0, 0}, &hero);
    orb.SetEffect(0.05f);
    engine::Transform& trans = orb.Transform();
    // The frame that starts at time t places the orb for t; the hop's top is at half its time.
    const struct {
        const char* name;
        int frames;
        float height;
        float x;
    } hop[] = {
        {"at the corpse", 1, 0.0f, 10.0f},
        {"on top at 0.25 s", 16, 1.0f, 11.0f},
        {"down again at 0.4 s", 25, 0.0f, 11.6f},
    };
    int stepped = 0;
    for (const auto& c : hop) {
        arena.Step(static_cast<float>(c.frames - stepped) * kFrame);
        stepped = c.frames;
        EXPECT_NEAR(trans.Position().y, c.height, 1e-3f) << c.name;
        EXPECT_NEAR(trans.Position().x, c.x, 1e-3f) << c.name;
    }
    arena.Step(5.0f * kFrame);
    EXPECT_TRUE(orb.Hopping()) << "the hop lasts 0.5 s";
    arena.Step(2.0f * kFrame);
    EXPECT_FALSE(orb.Hopping());
    EXPECT_EQ(hero.Health(), 10);
    arena.Step(1.0f);
    EXPECT_FALSE(orb.GameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(hero.Health(), 10 + Percent(5)) << "5 % once";
    EXPECT_EQ(Auras(), 1);
    arena.Step(1.0f);
    EXPECT_EQ(hero.Health(), 10 + Percent(5));
}

TEST_F(Orbs, AnOrbWhoseHopEndsBesideTheHeroHealsInTheFirstFlightFrame) {
    GhostTrail& orb = Orb();
    orb.Init({3, 0, 0}, {0.5f, 0, 0}, &hero);
    orb.SetEffect(0.1f);
    for (int frame = 0; frame < 40 && orb.Hopping(); ++frame) arena.Step(kFrame);
    ASSERT_FALSE(orb.Hopping());
    EXPECT_TRUE(orb.GameObject().ActiveSelf());
    arena.Step(kFrame);
    EXPECT_FALSE(orb.GameObject().ActiveSelf());
    EXPECT_EQ(hero.Health(), 10 + Percent(10));
}

// Orbs that land in one frame share their entry's buff id; a `RecoverHP` restack heals
// nothing, yet each orb must heal.
TEST_F(Orbs, OrbsThatLandInOneFrameEachHeal) {
    std::vector<GhostTrail*> orbs;
    for (int i = 0; i < 3; ++i) {
        GhostTrail& orb = Orb();
        orb.Init({3, 0, static_cast<float>(i)}, {0.5f, 0, 0}, &hero);
        orb.SetEffect(0.1f);
        orbs.push_back(&orb);
    }
    arena.Step(1.0f);
    for (const GhostTrail* orb : orbs) EXPECT_FALSE(orb->GameObject().ActiveSelf());
    EXPECT_EQ(hero.Health(), 10 + 3 * Percent(10));
    EXPECT_EQ(Auras(), 1);
}

TEST_F(Orbs, AGoneTargetTakesTheOrbBackUnhealedAndADeadOneRefusesIt) {
    engine::Ref<PlayerCtrl> gone = arena.SpawnMonster(kStill, {4, 0, 0});
    engine::Ref<PlayerCtrl> dead = arena.SpawnMonster(kStill, {-4, 0, 0});
    ASSERT_TRUE(gone && dead);
    GhostTrail& toGone = Orb();
    GhostTrail& toDead = Orb();
    toGone.Init({8, 0, 0}, {8, 0, 2}, gone.TryGet());
    toDead.Init({-8, 0, 0}, {-8, 0, 2}, dead.TryGet());
    arena.Step(0.7f);
    engine::Destroy(gone->GameObject());
    dead->health = 0;
    dead->HasDead = true;
    arena.Step(0.05f);
    EXPECT_FALSE(toGone.GameObject().ActiveSelf());
    arena.Step(1.0f);
    EXPECT_FALSE(toDead.GameObject().ActiveSelf()) << "the dead target still receives its orb";
    EXPECT_EQ(dead->Health(), 0);
}

struct KillOrbs : Orbs {};

TEST_F(KillOrbs, EachOfTheThreeOrbsOfAKillHeals) {
    engine::Ref<PlayerCtrl> corpse = arena.SpawnMonster(kStill, {6, 0, 0});
    ASSERT_TRUE(corpse);
    SubSkillPtr s = Cast(*corpse, {.param = {10}});
    arena.Step(kFrame);
    EXPECT_EQ(log.finishes, std::vector<bool>{true}) << "the trigger ends in its start";
    const std::vector<GhostTrail*> orbs = Flying();
    ASSERT_EQ(orbs.size(), 3u);
    for (const GhostTrail* orb : orbs) EXPECT_FLOAT_EQ(orb->EffectValue(), 0.1f);
    // The corpse goes while its orbs are out: they fly on.
    engine::Destroy(corpse->GameObject());
    int mostAuras = 0;
    for (int frame = 0; frame < 120; ++frame) {
        arena.Step(kFrame);
        mostAuras = std::max(mostAuras, Auras());
    }
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(hero.Health(), 10 + 3 * Percent(10)) << "three heals of 10 %";
    EXPECT_EQ(mostAuras, 1) << "one aura at a time";
}

TEST_F(KillOrbs, WithoutAHealValueTheOrbsFlyAndHealNothing) {
    engine::Ref<PlayerCtrl> corpse = arena.SpawnMonster(kStill, {6, 0, 0});
    ASSERT_TRUE(corpse);
    const test::ExpectError expected("has no heal value");
    Cast(*corpse, {});
    arena.Step(2.0f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(hero.Health(), 10);
}

TEST_F(KillOrbs, OrbsHopToPointsTwoToSixUnitsFromTheCorpse) {
    engine::Ref<PlayerCtrl> corpse = arena.SpawnMonster(kStill, {6, 0, 0});
    ASSERT_TRUE(corpse);
    Cast(*corpse, {.param = {5}});
    std::vector<GhostTrail*> orbs = Flying();
    ASSERT_EQ(orbs.size(), 3u);
    arena.Step(0.5f + kFrame);  // The frame at 0.5 s puts each orb at its hop's end.
    const Vec3 from = corpse->SelfTrans().Position();
    for (const GhostTrail* orb : orbs) {
        const Vec3 at = orb->Transform().Position();
        const float distance =
            std::sqrt((at.x - from.x) * (at.x - from.x) + (at.z - from.z) * (at.z - from.z));
        EXPECT_GE(distance, 2.0f - 1e-3f);
        EXPECT_LE(distance, 6.0f + 1e-3f);
    }
}

// Whoever goes at whatever moment of the orbs' flight, nothing fails and no orb is left out
// of the pool.
TEST(KillOrbsEnd, LosingTheCorpseTheHeroOrTheRunMidCastLeavesTheOrbsInThePool) {
    enum class Lost { Corpse, Hero, Run };
    const struct {
        const char* name;
        Lost lost;
        float after;
    } cases[] = {
        {"corpse in the hop", Lost::Corpse, 0.2f}, {"corpse in the flight", Lost::Corpse, 0.8f},
        {"hero in the hop", Lost::Hero, 0.2f},     {"hero in the flight", Lost::Hero, 0.8f},
        {"run in the hop", Lost::Run, 0.2f},       {"run in the flight", Lost::Run, 0.8f},
    };
    for (const auto& c : cases) {
        OrbFight fight;
        engine::Ref<PlayerCtrl> corpse = fight.arena.SpawnMonster(kStill, {6, 0, 0});
        ASSERT_TRUE(corpse) << c.name;
        fight.Cast(*corpse, {.param = {5}});
        fight.arena.Step(c.after);
        switch (c.lost) {
            case Lost::Corpse:
                engine::Destroy(corpse->GameObject());
                break;
            case Lost::Hero:
                engine::Destroy(fight.hero.GameObject());
                break;
            case Lost::Run:
                engine::Destroy(fight.arena.ModeManager().GameObject());
                break;
        }
        fight.arena.Step(2.0f);
        EXPECT_TRUE(fight.Flying().empty()) << c.name;
        EXPECT_EQ(fight.arena.Pool().IdleCount(PoolKey(PoolType::Effect, GhostTrail::kFxName)), 3) << c.name;
    }
}

}  // namespace
}  // namespace game

// The laser, the area, pick-up and kill triggers in small casts by real fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/area_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/kill_triggers.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using Search = RuneSkillData::SearchEnemyType;

constexpr int kMonster = 1;

// Shared rather than returned by value because the fixture and the skill registry hold the same
// record: a test that changes SearchType later changes the registered one too.
std::shared_ptr<RuneSkillData> Record(const std::string& id, Search search = Search::MinDis) {
    auto data = std::make_shared<RuneSkillData>(test::EnemyRecord(id));
    data->SearchType = search;
    return data;
}

// The arena stands before the hero and camera that come from it, and log before damages and
// finishes, which are references into it.
struct Areas : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove();
    std::shared_ptr<RuneSkillData> data = Record("20000052");
    test::SubSkillLog log;
    std::vector<int>& damages = log.damages;
    std::vector<bool>& finishes = log.finishes;

    void SetUp() override {
        // The registry is a shared instance that outlives the fixture, so the assignment also
        // replaces a record another test left under this id.
        SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[data->SkillId()] = data;
        arena.Step(0.1f);
    }
    PlayerCtrl& Monster(Vec3 pos) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(kMonster, pos);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(m);
        return *m;
    }
    void Watch(SubSkillBase& s) { log.Watch(s); }
    // The order is fixed: Done yields the sub-skill, Watch hooks the log to its bus, and then it
    // starts. KillAllPlayer, for one, finishes inside StartLogic, and a log hooked up afterwards
    // would miss that.
    SubSkillPtr Start(SubSkillBuilder&& built, CharacterBaseCtrl& caster) {
        SubSkillPtr s = built.Done();
        Watch(*s);
        s->StartLogic(caster.OwnerID());
        return s;
    }
    // The live dictionary by reference, keyed by the owner id of the claimed fighter, so each
    // count reads the current state.
    std::map<std::string, std::string>& Claims() { return hero.SkillComponent()->SkillTargetDic; }
};

TEST_F(Areas, TheLaserStrikesItsTargetAtItsRateAndReleasesItsClaimWhenItEnds) {
    PlayerCtrl& m = Monster({3, 0, 0});
    CastBuilder cast(hero, *data);
    // Hit shares the opening with the laser, and its hitCount is far above the handful of strikes
    // expected, so the number of damages follows from the laser's interval.
    SubSkillPtr s = Start(std::move(cast.Sub("1")
                                        .Opening()
                                        .Now(cast::LaserHitEnemy{.range = 8, .interval = 0.25f})
                                        .Now(cast::Hit{.hitCount = 999, .damage = 10})),
                          hero);
    // Triggers keep the order of the Now calls, so index 0 is the laser.
    auto& laser = dynamic_cast<SkillTrigger::SkillTrigger_LaserHitEnemy&>(*s->Triggers()[0]);
    arena.Step(0.05f);
    // Struck at once, then every 0.25 s.
    EXPECT_EQ(laser.Target(), &m);
    EXPECT_TRUE(laser.ShowFx());
    EXPECT_EQ(damages.size(), 1u);
    EXPECT_EQ(Claims().count(m.OwnerID()), 1u);
    arena.Step(1.0f);
    // In 1.05 s there is the strike at once and four more at 0.25 s intervals, five in all; one
    // either way is allowed for frame rounding.
    EXPECT_GE(damages.size(), 4u);
    EXPECT_LE(damages.size(), 6u);
    s->FastStop();
    arena.Step(0.1f);
    EXPECT_EQ(Claims().count(m.OwnerID()), 0u);
}

TEST_F(Areas, TheLaserHidesOutOfRangeAndTakesANewTargetAtOnce) {
    PlayerCtrl& near = Monster({3, 0, 0});
    CastBuilder cast(hero, *data);
    // The interval of 10 s is longer than the whole test, so a second damage can only come from
    // taking a new target, not from the rate.
    SubSkillPtr s = Start(std::move(cast.Sub("1")
                                        .Opening()
                                        .Now(cast::LaserHitEnemy{.range = 6, .interval = 10})
                                        .Now(cast::Hit{.hitCount = 999, .damage = 10})),
                          hero);
    auto& laser = dynamic_cast<SkillTrigger::SkillTrigger_LaserHitEnemy&>(*s->Triggers()[0]);
    arena.Step(0.05f);
    EXPECT_EQ(damages.size(), 1u);
    // The target dies: within 0.3 s another is found and struck at once.
    PlayerCtrl& other = Monster({-4, 0, 0});
    // The second monster is already in place when this one dies, so the next search has somebody
    // to find. near is a plain reference and is not used after this, as its fighter may be gone.
    near.OnDamage(999999999, "", {}, 0, nullptr, 0);
    arena.Step(0.4f);
    EXPECT_EQ(laser.Target(), &other);
    // The rest of the first target's 10 s wait does not carry over to the new one.
    EXPECT_EQ(damages.size(), 2u);
    EXPECT_EQ(Claims().count(other.OwnerID()), 1u);
    // Out of range: the beam hides and nothing strikes.
    other.Transform().SetPosition({-7, 0, 0});
    // The target now stands 7 units from the hero against a range of 6.
    arena.Step(0.1f);
    EXPECT_FALSE(laser.ShowFx());
    s->FastStop();
    // Read with no step after the stop: the claim is released by the stop itself.
    EXPECT_EQ(Claims().count(other.OwnerID()), 0u);
}

TEST_F(Areas, ALaserOfAnUnknownSearchNeverFindsATarget) {
    Monster({3, 0, 0});
    // No search answers to this value, so nobody is found although a monster stands 3 units away,
    // well within the range of 8. It is set before the cast is built from the record.
    data->SearchType = static_cast<Search>(9);
    CastBuilder cast(hero, *data);
    SubSkillPtr s = Start(std::move(cast.Sub("1")
                                        .Opening()
                                        .Now(cast::LaserHitEnemy{.range = 8, .interval = 0.1f})
                                        .Now(cast::Hit{.hitCount = 999, .damage = 10})),
                          hero);
    // Time for about five strikes at 0.1 s, had there been a target.
    arena.Step(0.5f);
    EXPECT_TRUE(damages.empty());
    s->FastStop();
}

TEST_F(Areas, SuckBloodHealsTheCasterAfterEachHit) {
    // heal is the gain expected from a damage of 35: 35 * 0.1 = 3.5, rounded up to 4. Fixed heals
    // nothing even with percent at 1. For SelfMaxHpPercent the zero is not used; that gain is
    // worked out from MaxHealth below.
    const struct {
        DamageType type;
        float percent;
        int heal;
    } cases[] = {{DamageType::AttackPercent, 0.1f, 4},
                 {DamageType::SelfMaxHpPercent, 0.005f, 0},
                 {DamageType::Fixed, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Set back each round so that every case is measured from the same health.
        hero.health = 100;
        CastBuilder cast(hero, *data);
        SubSkillPtr s = Start(
            std::move(cast.Sub("1").Opening().Now(cast::SuckBlood{.percent = c.percent, .type = c.type})),
            hero);
        // Reports 35 damage straight on the sub-skill's bus, so no enemy has to be struck.
        FightBus<FightMsg::SuckBlood>::Send(s->Notify(), 35);
        // A share of the hero's maximum does not depend on the damage, and it is rounded up: a
        // MaxHealth of 1001 would give 1001 * 0.005 = 5.005 and so 6. The checks cap the result at
        // MaxHealth.
        const int expected = c.type == DamageType::SelfMaxHpPercent
                                 ? static_cast<int>(std::ceil(c.percent * static_cast<float>(hero.MaxHealth)))
                                 : c.heal;
        EXPECT_EQ(hero.health, std::min(hero.MaxHealth, 100 + expected));
        s->FastStop();
        // Ended: no more healing.
        FightBus<FightMsg::SuckBlood>::Send(s->Notify(), 35);
        EXPECT_EQ(hero.health, std::min(hero.MaxHealth, 100 + expected));
    }
}

TEST_F(Areas, EatingAPickUpGivesItsBuffAndRemovesTheCarrier) {
    // The first list has four numbers and begins with the effect type. The second stops after
    // three, which the trigger refuses with an error and without giving a buff.
    const struct {
        std::vector<int> param;
        bool given;
    } cases[] = {{{static_cast<int>(SkillEffectType::AddAttack), 200, 0, 500}, true},
                 {{static_cast<int>(SkillEffectType::AddAttack), 200, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param.size());
        // The first round gives the hero this buff; left in place it would make the second round
        // look as if a buff had been given.
        hero.buffManager().RemoveBuffByType(SkillEffectType::AddAttack);
        engine::Ref<PlayerCtrl> carrier = arena.SpawnMonster(kMonster, {2, 0, 2});
        ASSERT_TRUE(carrier);
        CastBuilder cast(*carrier, *data);
        SubSkillPtr s =
            Start(std::move(cast.Sub("1").Opening().Now(cast::EatBuff{.param = c.param})), *carrier);
        // Declared out here so that the expectation lasts to the end of the round; it has to exist
        // before the message below provokes the error. The good case expects none and leaves it
        // null.
        std::unique_ptr<test::ExpectError> expected;
        if (!c.given) expected = std::make_unique<test::ExpectError>("Buff参数配置错误");
        // The hero's own collider is reported as hit, so the test does not depend on the two
        // bodies touching.
        FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), *hero.CtrlController, hero.Transform().Position(),
                                               OnTriggerType::Enter);
        EXPECT_EQ(hero.buffManager().GetBuff(SkillEffectType::AddAttack) != nullptr, c.given);
        // The carrier goes in both cases, buff or no buff. It may already be destroyed, so the Ref
        // is tested before HasDead is read.
        EXPECT_TRUE(!carrier || carrier->HasDead);
        arena.Step(0.5f);
    }
}

TEST_F(Areas, TheRunAroundStrikeWithoutTargetStopsItsSubSkill) {
    engine::Ref<PlayerCtrl> knight = arena.SpawnMonster(kMonster, {3, 0, 3});
    ASSERT_TRUE(knight);
    CastBuilder cast(*knight, *data);
    SubSkillPtr s = Start(std::move(cast.Sub("1").Opening().Now(cast::AttackAround{})), *knight);
    arena.Step(0.1f);
    EXPECT_TRUE(s->HasEnded());
    const auto& running = knight->SkillComponent()->RunningList();
    // Having ended is not enough: the sub-skill must also have left the knight's running list.
    EXPECT_EQ(std::count(running.begin(), running.end(), s), 0);
}

TEST_F(Areas, TheRunAroundStrikeFliesBesideItsTargetThenOpensItsAttack) {
    engine::Ref<PlayerCtrl> knight = arena.SpawnMonster(kMonster, {3, 0, 3});
    ASSERT_TRUE(knight);
    CastBuilder cast(*knight, *data);
    // Kept as a named builder because more is added to it in the next statement, before Start
    // takes it by move.
    auto built = cast.Sub("1");
    // KillSelf waits for the key PlayAnim, which the flight sends on arrival, so the knight's
    // death below proves that the key was sent.
    built.Opening()
        .Aim(std::make_shared<SkillTarget>(Vec3::Zero(), Vec3::Zero(), hero.OwnerID(), SkillTargetEnum::Enemy,
                                           false))
        .Now(cast::AttackAround{})
        .OnKey("PlayAnim", cast::KillSelf{});
    SubSkillPtr s = Start(std::move(built), *knight);
    auto& around = dynamic_cast<SkillTrigger::SkillTrigger_AttackAround&>(*s->Triggers()[0]);
    EXPECT_EQ(around.curState(), SkillTrigger::SkillTrigger_AttackAround::KnightState::FlyToTarget);
    EXPECT_GE(around.FlyTotalTime(), 1.5f);
    EXPECT_LE(around.FlyTotalTime(), 3.0f);
    const Vec3 end = around.FlyEndPos();
    // Measured on the ground, from the hero at the origin. The landing point lies 4 to 7 units
    // away, with the hero's radius added to the upper bound and 0.01 for rounding.
    const float off = engine::Distance(Vec3{end.x, 0, end.z}, Vec3{0, 0, 0});
    EXPECT_GE(off, 4.0f);
    EXPECT_LE(off, 7.0f + hero.ppData->ModelRadius + 0.01f);
    // The flight time varies between 1.5 and 3 s, so the steps are taken from the trigger's own
    // value: alive at the half, dead 0.1 s after the end.
    arena.Step(around.FlyTotalTime() * 0.5f);
    EXPECT_FALSE(!knight || knight->HasDead);
    arena.Step(around.FlyTotalTime() * 0.5f + 0.1f);
    // Arrived; the key opened the next trigger, which killed the knight.
    EXPECT_TRUE(!knight || knight->HasDead);
}

TEST_F(Areas, KillAllStrikesEachListedFighterOnceAndSparesThoseBornMeanwhile) {
    std::vector<engine::Ref<PlayerCtrl>> listed;
    listed.reserve(3);
    for (int i = 0; i < 3; ++i)
        listed.push_back(arena.SpawnMonster(kMonster, {static_cast<float>(2 * i), 0, 5}));
    // Read before the cast, since the listed fighters may be gone after it.
    const int side = listed[0]->SideID();
    std::vector<engine::Ref<PlayerCtrl>> born;
    // Each death brings a new fighter of the side, as split children do.
    const auto onDeath = Callback<const std::string&>::From([&](const std::string&) {
        // Capped at one birth for each listed fighter, so the spawning comes to an end even if a
        // newborn were struck as well; that would show below in HasDead.
        if (born.size() < 3) born.push_back(arena.SpawnMonster(kMonster, {0, 0, 8}));
    });
    // Held in a constant so that Release can name the same callback again. It refers to born, a
    // local, and must be off the bus before this function returns.
    FightBus<ModeMsg::PlayerDie>::Listen(arena.Mode().Notify(), onDeath);
    CastBuilder cast(hero, *data);
    SubSkillPtr s = Start(std::move(cast.Sub("1").Opening().Now(cast::KillAllPlayer{.teamId = side})), hero);
    FightBus<ModeMsg::PlayerDie>::Release(arena.Mode().Notify(), onDeath);
    for (const auto& m : listed) EXPECT_TRUE(!m || m->HasDead);
    // With the cap, three births prove at least three deaths, and the loop below rules out that a
    // newborn was among them.
    ASSERT_EQ(born.size(), 3u);
    for (const auto& m : born) {
        ASSERT_TRUE(m);
        EXPECT_FALSE(m->HasDead);
    }
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(s->HasEnded());
}

TEST_F(Areas, TheBombGoesOffWhenTheHeroComesNear) {
    engine::Ref<PlayerCtrl> bomb = arena.SpawnMonster(kMonster, {6, 0, 0});
    ASSERT_TRUE(bomb);
    // Set before the cast so that the reach does not hang on the monster's own record: with dis at
    // 0 and this radius it comes to 2.5, as checked below.
    bomb->ppData->ModelRadius = 1.5f;
    // Enough health that a blow from the hero does not kill it first; its death has to come from
    // the trigger.
    bomb->health = 100000000;
    CastBuilder cast(*bomb, *data);
    SubSkillPtr s = Start(std::move(cast.Sub("1").Opening().Now(
                              cast::BombSelf{.dis = 0, .checkInterval = 0.1f, .update = true})),
                          *bomb);
    auto& trigger = dynamic_cast<SkillTrigger::SkillTrigger_BombSelf&>(*s->Triggers()[0]);
    // Both are held in place: the monster would walk to the hero, the hero to the monster.
    const auto hold = [&](float heroX, float seconds) {
        // Goes frame by frame, 60 a second, because both fighters start walking again in each
        // frame: 0.5 s makes 30 placements.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // The bomb may go off in the middle of a hold, so it is tested each frame before its
            // transform is used.
            if (!bomb || bomb->HasDead) return;
            hero.Transform().SetPosition({heroX, hero.Transform().Position().y, 0});
            bomb->Transform().SetPosition({6, bomb->Transform().Position().y, 0});
            arena.Step(1.0f / 60);
        }
    };
    // The hero at 3.4 and the bomb at 6 are 2.6 apart, just outside the reach of 2.5. At 3.6 they
    // are 2.4 apart, inside it, and 0.3 s leaves time for more than one check at 0.1 s.
    hold(3.4f, 0.5f);
    EXPECT_FLOAT_EQ(trigger.CheckDis(), 2.5f);
    EXPECT_FALSE(!bomb || bomb->HasDead);
    hold(3.6f, 0.3f);
    EXPECT_TRUE(!bomb || bomb->HasDead);
    EXPECT_TRUE(s->HasEnded());
}

}  // namespace
}  // namespace game

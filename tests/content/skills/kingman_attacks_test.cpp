// The KingMan's attacks and the raise-dead summons, cast by the monsters of the shipped table in
// the fight's arena: what each record holds, how the waves spread, whom the raises call up and
// that the blows hurt a hero standing in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/expected_record.h"
#include "content/skills/monster_cast_fixture.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Monster rows of the shipped table.
constexpr int kKingMan = 601;        // strike, waves and raise dead; guards 602 and 603
constexpr int kKingManBlue = 604;    // the second edition
constexpr int kZombieLord = 630;     // raises one of rows 1, 44 and 48
constexpr int kZombieLordTwo = 631;  // raises two at a time
constexpr int kQuiet = 67;           // no skills and no AI

struct KingManAttacks : test::MonsterCastFixture {
    /// The monster rows of the fighters on the monsters' side other than `except`.
    std::multiset<int> Raised(const PlayerCtrl& except) const {
        std::multiset<int> rows;
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1)) {
            if (p->BaseCtrl && p->BaseCtrl != &except && !p->BaseCtrl->HasDead) rows.insert(p->MonsterId);
        }
        return rows;
    }
    void KillRaised(const PlayerCtrl& except) {
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1)) {
            if (p->BaseCtrl && p->BaseCtrl != &except && !p->BaseCtrl->HasDead) p->BaseCtrl->OnDeath("");
        }
        arena.Step(0.5f);
    }
};

TEST_F(KingManAttacks, EveryRecordHoldsItsValues) {
    const ::test::ExpectedRecord rows[] = {
        {.id = "20000050",
         .distance = 100,
         .projectile = "KingMan_attack1",
         .animation = "attack_1",
         .fxScale = 1,
         .cd = 3,
         .ignoreInitCd = true,
         .startBuffIds = ::test::BuffIds{"20000050_23"}},
        {.id = "20000103",
         .like = "20000050",
         .projectile = "KingMan_attack1_a",
         .startBuffIds = ::test::BuffIds{"20000103_23"}},
        {.id = "20000068",
         .distance = 60,
         .projectile = "KingMan_attack3",
         .animation = "attack_2",
         .fxScale = 0.7f,
         .cd = 8,
         .ignoreInitCd = true,
         .startBuffIds = ::test::BuffIds{"20000068_23"}},
        {.id = "20000104",
         .like = "20000068",
         .projectile = "KingMan_attack3_a",
         .startBuffIds = ::test::BuffIds{"20000104_23"}},
        {.id = "20000051",
         .distance = 100,
         .projectile = "",
         .animation = "raise_dead",
         .fxScale = 1,
         .cd = 10,
         .ignoreInitCd = false,
         .startBuffIds = ::test::BuffIds{"20000051_23"}},
        {.id = "20000080", .like = "20000051", .cd = 5, .startBuffIds = ::test::BuffIds{"20000080_23"}},
        {.id = "20000056", .like = "20000051", .cd = 3, .startBuffIds = ::test::BuffIds{"20000056_23"}},
        {.id = "20000116", .like = "20000051", .cd = 3, .startBuffIds = ::test::BuffIds{"20000116_23"}},
    };
    ::test::ExpectRecords(rows, {.pointer = PointerType::Appoint,
                                 .speed = 10,
                                 .function = FunctionType::Function,
                                 .startBuffTypes = ::test::BuffTypes{SkillEffectType::ImmuneDeBuff}});
}

TEST_F(KingManAttacks, TheStrikeHurtsAHeroInFrontAndEnds) {
    for (const auto& [row, id] : {std::pair{kKingMan, "20000050"}, std::pair{kKingManBlue, "20000103"}}) {
        ExpectWhole(CastAtHero(row, id, {0, 0, -3}), id);
    }
}

// The aim turns only the king: each wave keeps its own 30 degrees off the way he was cast.
TEST_F(KingManAttacks, TheTwinWavesRollOutThirtyDegreesEitherSideAndHurt) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -6});
    engine::Ref<PlayerCtrl> king = Caster(kKingMan, {0, 0, 0});
    ASSERT_TRUE(king);
    arena.Step(0.2f);
    const int health = hero.health;
    SubSkillQueue first = ParseSkillTxt::Instance().GetConfig("20000068")->GetFirstSkillBase(*king);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->SubSkillId(), "200000680");
    EXPECT_EQ(first[1]->SubSkillId(), "200000681");
    EXPECT_FLOAT_EQ(first[0]->SkillTarget()->StartEuler.y, 30.0f);
    EXPECT_FLOAT_EQ(first[1]->SkillTarget()->StartEuler.y, -30.0f);
    for (const SubSkillPtr& s : first) EXPECT_EQ(s->Triggers().size(), 9u);
    ::test::StopAll(first);

    Cast(*king, "20000068", hero);
    std::vector<SubSkillPtr> waves;
    for (int i = 0; i < 20 && waves.size() < 2; ++i) {
        arena.Step(0.1f);
        waves.clear();
        for (const SubSkillPtr& s : king->SkillComponent()->RunningList())
            if (s->MainSkillId() == "20000068" && s->Fx()) waves.push_back(s);
    }
    ASSERT_EQ(waves.size(), 2u);
    const Vec3 a0 = waves[0]->Fx()->Transform().Position();
    const Vec3 b0 = waves[1]->Fx()->Transform().Position();
    arena.Step(0.5f);
    const Vec3 a = waves[0]->Fx()->Transform().Position() - a0;
    const Vec3 b = waves[1]->Fx()->Transform().Position() - b0;
    // The king faced the hero straight down -z: the waves part 30 degrees either side of it.
    const float angleA = std::atan2(a.x, -a.z) * 180.0f / 3.14159265f;
    const float angleB = std::atan2(b.x, -b.z) * 180.0f / 3.14159265f;
    EXPECT_NEAR(std::fabs(angleA - angleB), 60.0f, 2.0f);
    EXPECT_NEAR(angleA + angleB, 0.0f, 2.0f);
    // At the record's speed of 10.
    EXPECT_NEAR(std::hypot(a.x, a.z), 5.0f, 0.5f);

    // A hero in a wave's way is hurt as it passes.
    const Vec3 ahead = waves[0]->Fx()->Transform().Position() + a * 0.6f;
    hero.SelfTrans().SetPosition({ahead.x, 0.0f, ahead.z});
    arena.Step(1.0f);
    EXPECT_LT(hero.health, health);
    EXPECT_TRUE(AttackEnds(*king, 3.0f));
    EXPECT_FALSE(king->WaitForMove);
}

// The first raise takes any guard of the row; later ones pass over the guards alive, and with
// every kind alive the king raises his own kind. A guard that dies makes its kind free again.
TEST_F(KingManAttacks, RaiseDeadPrefersTheGuardsNotAlive) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -12});
    engine::Ref<PlayerCtrl> king = Caster(kKingMan, {0, 0, 0});
    ASSERT_TRUE(king);
    arena.Step(0.2f);
    const auto raise = [&] {
        Cast(*king, "20000051", hero);
        EXPECT_TRUE(AttackEnds(*king, 4.0f));
    };
    raise();
    std::multiset<int> raised = Raised(*king);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(*raised.begin() == 602 || *raised.begin() == 603);
    const auto* main = dynamic_cast<const SkillMain_Summon*>(Entity(*king, "20000051")->SkillMain().get());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->nowSummonCount(), 1);

    raise();
    EXPECT_EQ(Raised(*king), (std::multiset<int>{602, 603}));
    raise();
    EXPECT_EQ(Raised(*king), (std::multiset<int>{602, 603, kKingMan}));
    main = dynamic_cast<const SkillMain_Summon*>(Entity(*king, "20000051")->SkillMain().get());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->nowSummonCount(), 3);

    KillRaised(*king);
    EXPECT_EQ(main->nowSummonCount(), 0);
    raise();
    EXPECT_EQ(Raised(*king).size(), 1u);
    EXPECT_NE(*Raised(*king).begin(), kKingMan);
}

TEST_F(KingManAttacks, TwoKingsKeepTheirOwnLiveGuards) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -12});
    engine::Ref<PlayerCtrl> one = Caster(kKingManBlue, {-6, 0, 0});
    engine::Ref<PlayerCtrl> two = Caster(kKingManBlue, {6, 0, 0});
    ASSERT_TRUE(one && two);
    arena.Step(0.2f);
    Cast(*one, "20000080", hero);
    Cast(*two, "20000080", hero);
    arena.Step(2.0f);
    Cast(*one, "20000080", hero);
    arena.Step(2.0f);
    const auto count = [&](PlayerCtrl& king) {
        const auto* main = dynamic_cast<const SkillMain_Summon*>(Entity(king, "20000080")->SkillMain().get());
        return main ? main->nowSummonCount() : -1;
    };
    EXPECT_EQ(count(*one), 2);
    EXPECT_EQ(count(*two), 1);
}

TEST_F(KingManAttacks, ARaiseNeedsACasterInTheRoom) {
    EXPECT_EQ(ParseSkillTxt::Instance().GetConfig("20000051")->GetSkillMain("nobody"), nullptr);
    EXPECT_EQ(ParseSkillTxt::Instance().GetConfig("20000080")->GetSkillMain("nobody"), nullptr);
}

// A caster without guards in its row's Extend raises the row 0, which does not exist: nothing.
TEST_F(KingManAttacks, ACasterWithoutGuardsRaisesNothing) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -12});
    engine::Ref<PlayerCtrl> quiet = Caster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(quiet);
    arena.Step(0.2f);
    Cast(*quiet, "20000051", hero);
    arena.Step(0.2f);
    FightBus<AnimationEvent::UseSkill>::Send(quiet->Notify(), std::string("StartAttack"));
    arena.Step(0.5f);
    EXPECT_TRUE(Raised(*quiet).empty());
}

TEST_F(KingManAttacks, TheZombieLordRaisesZombiesAroundItself) {
    const struct {
        int row;
        const char* id;
        size_t raised;
    } cases[] = {{kZombieLord, "20000056", 1}, {kZombieLordTwo, "20000116", 2}};
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -12});
    std::map<int, int> kinds;
    for (const auto& c : cases) {
        for (int cast = 0; cast < 4; ++cast) {
            engine::Ref<PlayerCtrl> lord = Caster(c.row, {0, 0, 0});
            ASSERT_TRUE(lord);
            arena.Step(0.1f);
            Cast(*lord, c.id, hero);
            arena.Step(3.0f);
            // Each raise calls one of its kind; the plain zombie comes in pairs.
            const std::multiset<int> raised = Raised(*lord);
            EXPECT_EQ(raised.size() - raised.count(1) / 2, c.raised) << c.id;
            EXPECT_EQ(raised.count(1) % 2, 0u) << c.id;
            for (int kind : raised) {
                EXPECT_TRUE(kind == 1 || kind == 44 || kind == 48) << kind;
                ++kinds[kind];
            }
            EXPECT_FALSE(lord->isAttack) << c.id;
            KillRaised(*lord);
            engine::Destroy(lord->GameObject());
            arena.Step(0.1f);
        }
    }
    // Twelve draws of three kinds: more than one kind comes up.
    EXPECT_GT(kinds.size(), 1u);
}

}  // namespace
}  // namespace game

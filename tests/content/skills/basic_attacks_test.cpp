// The hero's basic attacks, registered as the game registers them and thrown by the hero at
// real monsters: what each record holds, how each cast tree is laid out, and what the throws hit.
#include "content/skills/basic_attacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "content/skills/hero_skill_fixture.h"
#include "content/skills/sub_skill_lists.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;
using Search = RuneSkillData::SearchEnemyType;

using BasicAttacks = test::HeroSkillFixture;

// Each field stands in one place only: in the rows when the attacks differ in it or it is listed
// per attack, or in the shared record passed beside them when all four agree. The buffs of
// 10000002 are then read one by one, because its row names only their types.
TEST_F(BasicAttacks, EveryAttackRegistersItsRecord) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "10000001",
         .pointer = Fly,
         .speed = 25,
         .distance = 999,
         .projectile = "Captain_Shield",
         .hit = "109019",
         .position = "0|3|0",
         .fxScale = 1,
         .hitCount = 1,
         .damage = 3,
         .search = Search::MinDis,
         .hitBuffTypes = test::BuffTypes{}},
        {.id = "10000002",
         .pointer = TargetArea,
         .speed = 25,
         .distance = 999,
         .projectile = "Gyrix_001",
         .hit = "109014",
         .position = "0|2|0",
         .fxScale = 1.5f,
         .hitCount = 1,
         .damage = 3,
         .search = Search::Random,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::Haul, SkillEffectType::SpeedDown}},
        {.id = "10000003",
         .pointer = Fly,
         .speed = 32,
         .distance = 80,
         .projectile = "Tamble_hand",
         .hit = "Tamble_hand_hit",
         .position = "0|0|0",
         .fxScale = 1,
         .hitCount = 1,
         .damage = 4,
         .search = Search::Random,
         .hitBuffTypes = test::BuffTypes{}},
        {.id = "10000004",
         .pointer = Fly,
         .speed = 15,
         .distance = 80,
         .projectile = "109048",
         .hit = "109019",
         .position = "0|0|0",
         .fxScale = 1,
         .hitCount = 999,
         .damage = 4,
         .search = Search::Random,
         .hitBuffTypes = test::BuffTypes{}},
    };
    test::ExpectRecords(rows, {.fxSound = "1",
                               .hitSound = "1001",
                               .function = FunctionType::Damage,
                               .damageType = DamageType::AttackPercent,
                               .cd = 20,
                               .ignoreInitCd = false,
                               .isAuto = true,
                               .startBuffIds = test::BuffIds{}});
    // The order matters here: the pull is expected first and the slow second. The size is asserted
    // before either is indexed, so a shorter list ends the test instead of being read past its
    // end.
    const SkillEffectList& pull = ParseSkillTxt::Instance().GetRuneSkillData("10000002")->BuffList();
    ASSERT_EQ(pull.size(), 2u);
    EXPECT_EQ(pull[0]->effectType, SkillEffectType::Haul);
    EXPECT_FLOAT_EQ(pull[0]->effectValue, 4.0f);
    EXPECT_FLOAT_EQ(pull[0]->effectInterval, 0.01f);
    EXPECT_EQ(pull[1]->effectType, SkillEffectType::SpeedDown);
    EXPECT_FLOAT_EQ(pull[1]->effectValue, -0.2f);
    // Both buffs fall on the struck fighter and last 0.3 s, longer than the 0.2 s between two hits
    // of the whirl, so one hit's buffs have not run out when the next hit lands.
    for (const SkillEffectPtr& e : pull) {
        EXPECT_EQ(e->buffTarget, SkillEffect::BuffTargetType::Beattacker);
        EXPECT_FLOAT_EQ(e->effectTime, 0.3f);
        EXPECT_FLOAT_EQ(e->buffProbability, 100.0f);
        EXPECT_EQ(e->SuperpositionMax, 1);
    }
}

TEST_F(BasicAttacks, ThrownWeaponsComeBackAsTheSameEffect) {
    for (const char* id : {"10000001", "10000004"}) {
        const SubSkillQueue out = Tree(*hero, id);
        // An empty list would skip the loop below and pass without checking anything.
        ASSERT_FALSE(out.empty()) << id;
        for (const SubSkillPtr& s : out) {
            EXPECT_NE(dynamic_cast<SkillPerfFly_SameFx*>(s->SkillPerf()), nullptr) << s->SubSkillId();
            const SubSkillQueue& back = s->SkillPerf()->NextSkills();
            ASSERT_EQ(back.size(), 1u) << s->SubSkillId();
            // Every throw of an attack shares one return id, the attack's id with a 2 behind it.
            // For 10000004 that is 100000042, which is also the id of its third outgoing throw, so
            // the id alone does not tell the two apart.
            EXPECT_EQ(back[0]->SubSkillId(), std::string(id) + "2");
            EXPECT_EQ(back[0]->Triggers().size(), 5u);
        }
        test::StopAll(out);
    }
}

TEST_F(BasicAttacks, SixThrowsFanOutSixtyDegreesApartAndOnlyTheFirstSounds) {
    const SubSkillQueue out = Tree(*hero, "10000004");
    ASSERT_EQ(out.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        // The throw's index is appended to the attack's id and also sets its yaw: k = 3 gives
        // 100000043 at 180 degrees, and k = 5 ends the circle at 300.
        EXPECT_EQ(out[k]->SubSkillId(), "10000004" + std::to_string(k));
        EXPECT_FLOAT_EQ(out[k]->SkillTarget()->StartEuler.y, 60.0f * k);
        EXPECT_EQ(out[k]->Triggers().size(), k == 0 ? 5u : 4u);
        // The first throw's extra trigger sits at the front of its list, which moves the effect
        // trigger from index 0 to index 1.
        EXPECT_NE(dynamic_cast<SkillTrigger::SkillTrigger_PlayFx*>(out[k]->Triggers()[k == 0 ? 1 : 0].get()),
                  nullptr);
    }
    test::StopAll(out);
}

TEST_F(BasicAttacks, FiveFistsEachPickTheirOwnTarget) {
    const SubSkillQueue strikes = Tree(*hero, "10000003");
    ASSERT_EQ(strikes.size(), 5u);
    for (int c = 0; c < 5; ++c) {
        // The ids run from 1000000310 to 1000000314. The first of them is the strike that the last
        // test expects to find still flying.
        EXPECT_EQ(strikes[c]->SubSkillId(), "100000031" + std::to_string(c));
        EXPECT_EQ(strikes[c]->Triggers().size(), 6u);
    }
    test::StopAll(strikes);
}

// Each throw hurts a monster in its way through the damage pipeline; the whirl hurts again
// every 0.2 s while the monster stays in it, and slows it.
TEST_F(BasicAttacks, EachThrowHurtsAMonsterInItsWay) {
    // At 60 steps a second, 1.5 s gives 90 frames. The whirl could hurt about seven times in that
    // span at one hit per 0.2 s, so asking for three leaves time for it to start and reach the
    // monster.
    const struct {
        const char* id;
        float seconds;
        int hitsAtLeast;
    } cases[] = {{"10000001", 1.5f, 1}, {"10000002", 1.5f, 3}, {"10000003", 1.5f, 1}, {"10000004", 1.5f, 1}};
    for (const auto& c : cases) {
        engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {0, 0, 5});
        ASSERT_TRUE(monster);
        arena.Step(0.1f);
        const int full = monster->Health();
        int hits = 0;
        int last = full;
        Cast(c.id, *monster);
        for (int frame = 0; frame < static_cast<int>(c.seconds * 60); ++frame) {
            arena.Step(1.0f / 60.0f);
            // The reference is tested after every step because a monster that dies may be gone by
            // then. The loop then stops before the health is read, so a blow that removes the
            // monster is not counted.
            if (!monster) break;
            // Hits are counted as frames in which health fell, whatever the amount: 100, 97, 97,
            // 94 makes two. Several hits within one frame count as one.
            if (monster->Health() < last) ++hits;
            last = monster->Health();
        }
        EXPECT_GE(hits, c.hitsAtLeast) << c.id;
        // The monster is removed, and a step run, before the next attack gets its own, so that
        // each case is thrown at a single fresh target.
        if (monster) engine::Destroy(monster->GameObject());
        arena.Step(0.1f);
    }
}

// A fist that finds no enemy when it starts ends without flying: the first strike flies at
// the only monster, and the four after it start once it is gone.
TEST_F(BasicAttacks, AFistWithoutAnEnemyEndsAtOnce) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {0, 0, 5});
    ASSERT_TRUE(monster);
    arena.Step(0.1f);
    Cast("10000003", *monster);
    // One frame lets the first strike start while the monster is still there to be found.
    // Destroying it sooner would leave that strike without an enemy too.
    arena.Step(1.0f / 60.0f);
    engine::Destroy(monster->GameObject());
    // The wait has to be long enough for the other four strikes to have had their start, yet
    // shorter than the first one's flight: distance 80 at speed 32 takes 2.5 s.
    arena.Step(0.8f);
    std::vector<std::string> running;
    for (const SubSkillPtr& s : hero->SkillComponent()->RunningList())
        if (s->MainSkillId() == "10000003") running.push_back(s->SubSkillId());
    // The whole list is compared, so the test fails both when a later strike is still running and
    // when the first has already ended.
    EXPECT_EQ(running, std::vector<std::string>{"1000000310"});
}

}  // namespace
}  // namespace game

// The CrossMan's triple shot, barrage and homing orb, cast by the bosses of the shipped table
// at the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/skills/boss_attack_fixture.h"
#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "fight/fighter/buff_manager.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Rows of the shipped monster table.
constexpr int kCrossMan = 504;
constexpr int kCrossManFrost = 505;

using CrossManAttacks = test::BossAttackFixture;

TEST_F(CrossManAttacks, EveryAttackMakesItsCasterImmuneToDebuffs) {
    const test::ExpectedRecord rows[] = {
        {.id = "20000040",
         .hit = "CrossMan_attack01_hit",
         .animation = "attack_2",
         .startBuffIds = test::BuffIds{"20000040_23"}},
        {.id = "20000100", .like = "20000040", .startBuffIds = test::BuffIds{"20000100_23"}},
        {.id = "20000041",
         .hit = "CrossMan_attack03_hit",
         .animation = "roar",
         .startBuffIds = test::BuffIds{"20000041_23"}},
        {.id = "20000101", .like = "20000041", .startBuffIds = test::BuffIds{"20000101_23"}},
        {.id = "20000042", .hit = "", .animation = "attack_2", .startBuffIds = test::BuffIds{"20000042_23"}},
        {.id = "20000102", .like = "20000042", .startBuffIds = test::BuffIds{"20000102_23"}},
    };
    test::ExpectRecords(rows, {.pointer = PointerType::Appoint,
                               .distance = 100,
                               .cast = "",
                               .projectile = "",
                               .cd = 2,
                               .ignoreInitCd = true,
                               .startBuffTypes = test::BuffTypes{SkillEffectType::ImmuneDeBuff},
                               .hitBuffTypes = test::BuffTypes{}});
    // The immunity lasts as long as the cast and does not stack.
    for (const test::ExpectedRecord& row : rows) {
        for (const SkillEffectPtr& immune :
             ParseSkillTxt::Instance().GetRuneSkillData(row.id)->StartBuffList()) {
            EXPECT_FLOAT_EQ(immune->effectTime, -1.0f) << row.id;
            EXPECT_EQ(immune->SuperpositionMax, 1) << row.id;
        }
    }
}

TEST_F(CrossManAttacks, TheTripleShotIsAnActionAFlashAndThreeBolts) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kCrossMan, {0, 0, 10});
    ASSERT_TRUE(boss);
    for (const char* id : {"20000040", "20000100"}) {
        const SubSkillQueue first = Tree(*boss, id);
        const std::string base = id;
        EXPECT_EQ(test::SubSkillIds(first),
                  (std::vector<std::string>{base + "1", base + "2", base + "21", base + "3", base + "4"}));
        ASSERT_EQ(first.size(), 5u);
        const size_t triggers[] = {5, 5, 2, 6, 6};
        const float yaws[] = {0, 0, 0, 30, -30};
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i]->Triggers().size(), triggers[i]) << first[i]->SubSkillId();
            EXPECT_FLOAT_EQ(first[i]->SkillTarget()->StartEuler.y, yaws[i]) << first[i]->SubSkillId();
        }
        test::StopAll(first);
    }
}

// The barrage's forty sub-skills wait behind its starter: bullets 2, 4, ... 40 and muzzle
// flashes 3, 5, ... 41, all on the starter's finish.
TEST_F(CrossManAttacks, TheBarrageStartsFortySubSkillsOnItsStarter) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kCrossMan, {0, 0, 10});
    ASSERT_TRUE(boss);
    for (const char* id : {"20000041", "20000101"}) {
        const SubSkillQueue first = Tree(*boss, id);
        const std::string base = id;
        ASSERT_EQ(test::SubSkillIds(first), (std::vector<std::string>{base + "0", base + "1"}));
        EXPECT_EQ(first[0]->SkillTarget(), first[1]->SkillTarget()) << "one target for both";
        const SubSkillQueue& spray = first[1]->SkillPerf()->NextSkills();
        ASSERT_EQ(spray.size(), 40u);
        if (base == "20000041") {
            EXPECT_EQ(spray[0]->SubSkillId(), "200000412");
        }
        for (size_t k = 0; k < spray.size(); ++k) {
            EXPECT_EQ(spray[k]->SubSkillId(), base + std::to_string(2 + k));
            EXPECT_EQ(spray[k]->Triggers().size(), k % 2 == 0 ? 5u : 2u) << spray[k]->SubSkillId();
        }
        test::StopAll(spray);
        test::StopAll(first);
    }
}

// Cast at the hero standing in their way, every attack hurts it and ends, and the caster is
// immune to debuffs while it casts.
TEST_F(CrossManAttacks, EveryAttackHurtsTheHeroInItsWayAndEnds) {
    const struct {
        int row;
        const char* id;
        float seconds;
    } cases[] = {
        {kCrossMan, "20000040", 3},      {kCrossMan, "20000041", 5},      {kCrossMan, "20000042", 4},
        {kCrossManFrost, "20000100", 3}, {kCrossManFrost, "20000101", 5}, {kCrossManFrost, "20000102", 4},
    };
    for (const auto& c : cases) {
        const auto watch = [&](PlayerCtrl& boss) {
            arena.Step(0.1f);
            EXPECT_TRUE(boss.buffManager().HaveBuff(SkillEffectType::ImmuneDeBuff)) << c.id;
            EXPECT_TRUE(RunsOut(boss, c.id, c.seconds)) << c.id;
            EXPECT_FALSE(boss.buffManager().HaveBuff(SkillEffectType::ImmuneDeBuff)) << c.id;
            // The homing orb flies on after the caster's action has ended.
            arena.Step(1.5f);
        };
        EXPECT_TRUE(CastHurtsTheHero(c.row, {0, 0, 8}, c.id, watch, kHitGraceSeconds)) << c.id;
    }
}

// Out of reach, the orb flies its whole range at 10 a second and blooms where it ends: 50
// units for the first edition, 70 for the second.
TEST_F(CrossManAttacks, TheHomingOrbBloomsAtTheEndOfItsRange) {
    const struct {
        int row;
        const char* id;
        float range;
    } cases[] = {{kCrossMan, "20000042", 50}, {kCrossManFrost, "20000102", 70}};
    for (const auto& c : cases) {
        engine::Ref<PlayerCtrl> boss = SpawnBoss(c.row, {0, 0, 90});
        ASSERT_TRUE(boss);
        ASSERT_TRUE(CastAtHero(*boss, c.id)) << c.id;
        const std::string bloomId = std::string(c.id) + "211";
        const engine::GameObject* bloom = nullptr;
        for (int frame = 0; frame < 60 * 9 && !bloom; ++frame) {
            arena.Step(1.0f / 60.0f);
            for (const SubSkillPtr& s : boss->SkillComponent()->RunningList()) {
                if (s->SubSkillId() == bloomId && s->Fx()) bloom = s->Fx();
            }
        }
        ASSERT_NE(bloom, nullptr) << c.id << " never bloomed";
        const Vec3 at = bloom->Transform().Position();
        EXPECT_NEAR(90.0f - at.z, c.range, 1.5f) << c.id;
        engine::Destroy(boss->GameObject());
        arena.Step(1.0f);
    }
}

// The spray is aimed by the swing of the bow alone: bullets leave in many directions while the
// CrossMan itself stays turned to the hero.
TEST_F(CrossManAttacks, TheBarrageSpraysAsTheBowSwings) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kCrossMan, {0, 0, 8});
    ASSERT_TRUE(boss);
    ASSERT_TRUE(CastAtHero(*boss, "20000041"));
    float leftmost = 0.0f, rightmost = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        arena.Step(1.0f / 60.0f);
        for (const SubSkillPtr& s : boss->SkillComponent()->RunningList()) {
            engine::GameObject* fx = s->Fx();
            if (!fx || s->SubSkillId().size() < 9) continue;
            const Vec3 heading = fx->Transform().Forward();
            const float yaw = std::atan2(heading.x, heading.z) * 180.0f / 3.14159265f;
            leftmost = std::min(leftmost, yaw + 180.0f);
            rightmost = std::max(rightmost, yaw + 180.0f);
        }
    }
    EXPECT_GT(rightmost - leftmost, 60.0f);
}

}  // namespace
}  // namespace game

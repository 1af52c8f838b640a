// The MageMan's triple blast, aimed bolt and spinning barrage, cast by the bosses of the
// shipped table at the hero.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// Rows of the shipped monster table.
constexpr int kMageMan = 506;
constexpr int kMageManViolet = 507;

using MageManAttacks = test::BossAttackFixture;

TEST_F(MageManAttacks, EveryAttackRegistersItsRecord) {
    const test::ExpectedRecord rows[] = {
        {.id = "20000043",
         .cast = "",
         .projectile = "MageMan_attack1",
         .hit = "MageMan_attack1_hit",
         .animation = "attack_1",
         .startBuffIds = test::BuffIds{"20000043_23"}},
        {.id = "20000097",
         .like = "20000043",
         .projectile = "MageMan_attack1_a",
         .startBuffIds = test::BuffIds{"20000097_23"}},
        {.id = "20000044",
         .cast = "MageMan_attack2_cast",
         .projectile = "MageMan_attack2_projectile",
         .hit = "MageMan_attack2_hit",
         .animation = "attack_2",
         .startBuffIds = test::BuffIds{"20000044_23"}},
        {.id = "20000098",
         .like = "20000044",
         .cast = "MageMan_attack2_cast_a",
         .projectile = "MageMan_attack2_projectile_a",
         .startBuffIds = test::BuffIds{"20000098_23"}},
        {.id = "20000045",
         .cast = "",
         .projectile = "MageMan_attack3",
         .hit = "",
         .animation = "roar",
         .startBuffIds = test::BuffIds{"20000045_23"}},
        {.id = "20000099",
         .like = "20000045",
         .projectile = "MageMan_attack3_a",
         .startBuffIds = test::BuffIds{"20000099_23"}},
    };
    test::ExpectRecords(rows, {.distance = 100,
                               .cd = 2,
                               .ignoreInitCd = true,
                               .startBuffTypes = test::BuffTypes{SkillEffectType::ImmuneDeBuff}});
}

// Three blasts, one sub-skill id, fanned to one side: 0, -45 and -90 degrees off the cast.
TEST_F(MageManAttacks, TheTripleBlastFansToOneSide) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kMageMan, {0, 0, 10});
    ASSERT_TRUE(boss);
    const SubSkillQueue first = ParseSkillTxt::Instance().GetConfig("20000043")->GetFirstSkillBase(*boss);
    ASSERT_EQ(first.size(), 3u);
    const float yaws[] = {0, -45, -90};
    const size_t triggers[] = {7, 5, 5};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->SubSkillId(), "200000432");
        EXPECT_FLOAT_EQ(first[i]->SkillTarget()->StartEuler.y, yaws[i]);
        EXPECT_EQ(first[i]->Triggers().size(), triggers[i]);
    }
    test::StopAll(first);
}

// Cast along world yaw 90, the last blast's fan angle cancels the cast's facing: it must still
// turn, to world yaw 0, and not stay turned with the caster beside the first blast.
TEST_F(MageManAttacks, TheTripleBlastPointsAlongTheCastAndOffItAtAnyFacing) {
    const struct {
        const char* name;
        engine::Vec3 boss;
        float yaws[3];
    } cases[] = {
        {"cast along yaw 0", {0, 0, -3}, {0, 315, 270}},
        {"cast along yaw 90", {-3, 0, 0}, {90, 45, 0}},
        {"cast along yaw 45", {-3, 0, -3}, {45, 0, 315}},
    };
    for (const auto& c : cases) {
        engine::Ref<PlayerCtrl> boss = SpawnBoss(kMageMan, c.boss);
        ASSERT_TRUE(boss) << c.name;
        ASSERT_TRUE(CastAtHero(*boss, "20000043")) << c.name;
        arena.Step(0.1f);
        const auto* entity =
            dynamic_cast<SkillEntity*>(boss->SkillComponent()->GetSkillItemBySkillId("20000043"));
        ASSERT_TRUE(entity && entity->SkillMain()) << c.name;
        const SubSkillQueue& blasts = entity->SkillMain()->SubSkills().front();
        ASSERT_EQ(blasts.size(), 3u) << c.name;
        for (size_t i = 0; i < blasts.size(); ++i) {
            ASSERT_TRUE(blasts[i]->Fx()) << c.name;
            const float yaw = blasts[i]->Fx()->Transform().Rotation().EulerAngles().y;
            EXPECT_NEAR(std::remainder(yaw - c.yaws[i], 360.0f), 0.0f, 0.5f) << c.name << ", blast " << i;
        }
        engine::Destroy(boss->GameObject());
        arena.Step(2.0f);
    }
}

TEST_F(MageManAttacks, TheSpinningBarrageIsTheSpinAndFiftyBullets) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kMageMan, {0, 0, 10});
    ASSERT_TRUE(boss);
    const SubSkillQueue first = ParseSkillTxt::Instance().GetConfig("20000045")->GetFirstSkillBase(*boss);
    ASSERT_EQ(first.size(), 51u);
    EXPECT_EQ(first[0]->SubSkillId(), "200000450");
    EXPECT_EQ(first[0]->Triggers().size(), 5u);
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->SubSkillId(), "20000045" + std::to_string(i + 1));
        EXPECT_EQ(first[i]->Triggers().size(), 5u);
    }
    test::StopAll(first);
}

// Cast at the hero standing in their way, every attack hurts it; the blast and the bolt end by
// themselves and lift the caster's immunity as they end (the spin's end is below).
TEST_F(MageManAttacks, EveryAttackHurtsTheHeroInItsWay) {
    const struct {
        int row;
        const char* id;
        float away;
        bool spins;
    } cases[] = {
        {kMageMan, "20000043", 3, false},        {kMageMan, "20000044", 10, false},
        {kMageMan, "20000045", 1.5, true},       {kMageManViolet, "20000097", 3, false},
        {kMageManViolet, "20000098", 10, false}, {kMageManViolet, "20000099", 1.5, true},
    };
    for (const auto& c : cases) {
        const auto watch = [&](PlayerCtrl& boss) {
            const int health = hero->Health();
            arena.Step(0.1f);
            EXPECT_TRUE(boss.buffManager().HaveBuff(SkillEffectType::ImmuneDeBuff)) << c.id;
            if (c.spins) {
                // Bullets go out from 1.5 s to 7.4 s as it turns.
                for (int k = 0; k < 80 && hero->Health() == health; ++k) arena.Step(0.1f);
            } else {
                EXPECT_TRUE(RunsOut(boss, c.id, 3.0f)) << c.id;
                arena.Step(0.5f);
                EXPECT_FALSE(boss.buffManager().HaveBuff(SkillEffectType::ImmuneDeBuff)) << c.id;
            }
        };
        // With its AI paused the boss does not walk, so the spin stays beside the hero. Past the
        // last bullets and the hero's grace after a hit before the next.
        EXPECT_TRUE(CastHurtsTheHero(c.row, {0, 0, c.away}, c.id, watch, 4.0f)) << c.id;
    }
}

// The spin walks to where the hero stood and shuts the cast down on arrival: bullets not yet
// due are never fired.
TEST_F(MageManAttacks, AShortSpinCancelsTheBulletsNotYetDue) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kMageMan, {0, 0, 6});
    ASSERT_TRUE(boss);
    // The spin walks: the boss's movement runs with its AI.
    boss->AiComponent()->SetPause(false);
    ASSERT_TRUE(CastAtHero(*boss, "20000045"));
    int fired = 0;
    std::vector<const SubSkillBase*> seen;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        arena.Step(1.0f / 60.0f);
        for (const SubSkillPtr& s : boss->SkillComponent()->RunningList()) {
            if (!s->Fx() || s->SubSkillId() == "200000450") continue;
            if (std::find(seen.begin(), seen.end(), s.get()) == seen.end()) {
                seen.push_back(s.get());
                ++fired;
            }
        }
    }
    EXPECT_EQ(Running(*boss, "20000045"), 0);
    EXPECT_GT(fired, 0);
    EXPECT_LT(fired, 50);
    EXPECT_FALSE(boss->buffManager().HaveBuff(SkillEffectType::ImmuneDeBuff));
}

}  // namespace
}  // namespace game

// The assassin's teleport strike and volley and the runner's run-around strike, cast by the
// bosses of the shipped table at the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/skills/boss_attack_fixture.h"
#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Rows of the shipped monster table.
constexpr int kAssassin = 500;
constexpr int kAssassinDusk = 501;
constexpr int kRunner = 502;

float Distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct TeleportAttacks : test::BossAttackFixture {};

TEST_F(TeleportAttacks, EveryAttackRegistersItsRecord) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000077",
         .pointer = SelfArea,
         .speed = 8,
         .distance = 30,
         .projectile = "109059_3",
         .animation = "Skill1",
         .position = "0|0|0",
         .fxScale = 3,
         .cd = 4},
        {.id = "20000114", .like = "20000077", .projectile = "109059_3_a"},
        {.id = "20000078",
         .pointer = Fly,
         .speed = 20,
         .distance = 40,
         .projectile = "109059_1",
         .animation = "Skill3",
         .position = "0|0|0",
         .fxScale = 1,
         .cd = 12},
        {.id = "20000115", .like = "20000078", .projectile = "109059_1_a"},
        {.id = "20000079",
         .pointer = Fly,
         .speed = 20,
         .distance = 40,
         .projectile = "109060",
         .animation = "Skill1Cast",
         .position = "0|0|1",
         .fxScale = 1,
         .cd = 6},
        {.id = "20000124", .like = "20000079", .projectile = "109060_a"},
    };
    // Empty buff columns, not none.
    test::ExpectRecords(rows, {.hit = "",
                               .hitCount = 999,
                               .fxSound = "",
                               .ignoreInitCd = true,
                               .buffColumns = true,
                               .startBuffIds = test::BuffIds{},
                               .hitBuffTypes = test::BuffTypes{}});
}

// The assassin vanishes onto the hidden layer, is set down 4 units from the hero, shows again
// among the fighters after its random pause and strikes the hero standing there.
TEST_F(TeleportAttacks, TheTeleportStrikeReappearsFourFromTheHeroAndHurtsIt) {
    for (int row : {kAssassin, kAssassinDusk}) {
        const std::string id = row == kAssassin ? "20000077" : "20000114";
        const auto watch = [&](PlayerCtrl& boss) {
            arena.Step(0.05f);
            EXPECT_EQ(boss.GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN) << id;
            arena.Step(0.1f);
            EXPECT_NEAR(Distance2D(boss.SelfTrans().Position(), hero->SelfTrans().Position()), 4.0f, 0.3f)
                << id;
            // The longest pause is 1.1 s.
            arena.Step(1.0f);
            EXPECT_EQ(boss.GameObject().Layer(), LayerManager::LAYER_PLAYER_MONSTER) << id;
            EXPECT_TRUE(RunsOut(boss, id, 3.0f)) << id;
        };
        EXPECT_TRUE(CastHurtsTheHero(row, {0, 0, 12}, id, watch, kHitGraceSeconds)) << id;
    }
}

// The pause is drawn per cast from 0.4 to 1.1 s: over many casts the caster shows again at
// each of those tenths and never later.
TEST_F(TeleportAttacks, TheTeleportPauseIsFourToElevenTenths) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kAssassin, {0, 0, 30});
    ASSERT_TRUE(boss);
    std::set<int> tenths;
    for (int cast = 0; cast < 60; ++cast) {
        ASSERT_TRUE(CastAtHero(*boss, "20000077"));
        int shownAt = -1;
        bool hidden = false;
        for (int frame = 1; frame <= 90 && shownAt < 0; ++frame) {
            arena.Step(1.0f / 60.0f);
            const int layer = boss->GameObject().Layer();
            hidden = hidden || layer == LayerManager::LAYER_ACTIVESKIN;
            if (hidden && layer == LayerManager::LAYER_PLAYER_MONSTER) shownAt = frame;
        }
        ASSERT_GT(shownAt, 0) << "cast " << cast << " never showed the assassin again";
        tenths.insert(static_cast<int>(std::lround(shownAt / 6.0f)));
        ASSERT_TRUE(RunsOut(*boss, "20000077", 3.0f));
        // Past the end of the strike's effect, which ends the cast.
        arena.Step(1.0f);
        boss->SelfTrans().SetPosition({0, 0, 30});
    }
    EXPECT_EQ(tenths, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(TeleportAttacks, TheVolleyIsTwelveShotsFromTheLeftThenTheRight) {
    engine::Ref<PlayerCtrl> boss = SpawnBoss(kAssassin, {0, 0, 10});
    ASSERT_TRUE(boss);
    SubSkillQueue shots = ParseSkillTxt::Instance().GetConfig("20000078")->GetFirstSkillBase(*boss);
    ASSERT_EQ(shots.size(), 12u);
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i]->SubSkillId(), "200000781");
        // The first shot also holds and animates, the last lets go.
        const size_t expected = i == 0 ? 9u : i == 11 ? 8u : 7u;
        EXPECT_EQ(shots[i]->Triggers().size(), expected) << "shot " << i;
    }
    test::StopAll(shots);

    const int health = hero->Health();
    ASSERT_TRUE(CastAtHero(*boss, "20000078"));
    // The boss faces the hero along -z, so its left is +x. The first shot is out at 0.2 s.
    arena.Step(0.22f);
    const SubSkillQueue& running = boss->SkillComponent()->RunningList();
    ASSERT_FALSE(running.empty());
    engine::GameObject* first = running.front()->Fx();
    ASSERT_NE(first, nullptr);
    const Vec3 right = boss->SelfTrans().Rotation() * Vec3{1, 0, 0};
    const Vec3 side = first->Transform().Position() - boss->SelfTrans().Position();
    EXPECT_LT(side.x * right.x + side.z * right.z, -0.4f);
    EXPECT_TRUE(RunsOut(*boss, "20000078", 3.0f));
    arena.Step(0.5f);
    EXPECT_LT(hero->Health(), health);
}

// The runner circles to a spot 4 to 7 units (plus the hero's radius) from the hero, strikes
// ahead for a second and lets go.
TEST_F(TeleportAttacks, TheRunAroundStrikeEndsBesideTheHeroAndHurtsIt) {
    const auto watch = [&](PlayerCtrl& boss) {
        EXPECT_TRUE(RunsOut(boss, "20000079", 6.0f));
        const float away = Distance2D(boss.SelfTrans().Position(), hero->SelfTrans().Position());
        EXPECT_GE(away, 4.0f);
        EXPECT_LE(away, 7.0f + hero->ppData->ModelRadius + 0.1f);
    };
    EXPECT_TRUE(CastHurtsTheHero(kRunner, {0, 0, 12}, "20000079", watch, 0.0f));
}

}  // namespace
}  // namespace game

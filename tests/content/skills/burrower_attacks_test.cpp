// The burrowing monster's attacks, registered as the game registers them and cast by the
// burrower of the shipped table: what each record holds, how the lob scatters its shards, the
// dive and the break-out, and what the lob and the sweep hurt.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_state.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

constexpr int kBurrower = 400;
constexpr int kDeepBurrower = 401;

using BurrowerAttacks = test::MonsterAttackFixture;

int Drilling(const PlayerCtrl& fighter) { return fighter.playerStateNum()[PlayerState::Drilling]; }

TEST_F(BurrowerAttacks, EveryAttackRegistersItsRecord) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000070",
         .pointer = Fly,
         .speed = 20,
         .distance = 30,
         .projectile = "109057_3",
         .animation = "Skill2",
         .position = "0|0|0",
         .cd = 4,
         .ignoreInitCd = true,
         .buffColumns = true},
        {.id = "20000090", .like = "20000070", .projectile = "109057_3_a"},
        {.id = "20000071",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 999,
         .projectile = "109057_1_1",
         .animation = "GroundDiveIn",
         .position = "0|-0.2|0",
         .cd = 4,
         .ignoreInitCd = true,
         .buffColumns = false},
        {.id = "20000110", .like = "20000071", .projectile = "109057_1_1_a"},
        {.id = "20000072",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 999,
         .projectile = "109057_1_2",
         .animation = "GroundBreakThrough",
         .position = "0|-0.2|0",
         .cd = 6,
         .ignoreInitCd = false,
         .buffColumns = false},
        {.id = "20000073",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 99,
         .projectile = "109057_2",
         .animation = "Skill1_Cast",
         .position = "0|0.25|2.25",
         .cd = 12,
         .ignoreInitCd = true,
         .buffColumns = false},
        {.id = "20000109", .like = "20000073", .projectile = "109057_2_a"},
    };
    test::ExpectRecords(rows, {.hitCount = 999, .function = FunctionType::Damage});
}

// The shards are made with the lob, all under one id, off the caster's running list, and
// leave at fixed world yaws evenly spread from one start below 60 degrees.
TEST_F(BurrowerAttacks, TheLobCarriesItsShardsAtEvenWorldYaws) {
    const struct {
        const char* id;
        int shards;
    } cases[] = {{"20000070", 5}, {"20000090", 8}};
    engine::Ref<PlayerCtrl> caster = Caster(kBurrower);
    for (const auto& c : cases) {
        std::set<int> starts;
        for (float facing : {0.0f, 100.0f}) {
            for (int draw = 0; draw < 12; ++draw) {
                caster->SelfTrans().SetEulerAngles({0, facing, 0});
                SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(c.id)->GetFirstSkillBase(*caster);
                ASSERT_EQ(first.size(), 1u);
                EXPECT_EQ(first[0]->SubSkillId(), std::string(c.id) + "_1");
                EXPECT_NE(dynamic_cast<SkillPerfFly_NextSkill*>(first[0]->SkillPerf()), nullptr);
                const SubSkillQueue& shards = first[0]->SkillPerf()->NextSkills();
                ASSERT_EQ(static_cast<int>(shards.size()), c.shards) << c.id;
                const float start = shards[0]->SkillTarget()->StartEuler.y;
                EXPECT_EQ(start, std::floor(start)) << c.id;
                EXPECT_GE(start, 0.0f) << c.id;
                EXPECT_LT(start, 60.0f) << c.id;
                starts.insert(static_cast<int>(start));
                for (int k = 0; k < c.shards; ++k) {
                    EXPECT_EQ(shards[k]->SubSkillId(), std::string(c.id) + "_2");
                    EXPECT_NEAR(shards[k]->SkillTarget()->StartEuler.y - start, 360.0f / c.shards * k, 1e-3f);
                    EXPECT_FALSE(shards[k]->SkillTarget()->RelativeEuler);
                }
                test::StopAll(shards);
                first[0]->FastStop();
            }
        }
        // The start is drawn anew for every cast.
        EXPECT_GT(starts.size(), 1u) << c.id;
    }
    EXPECT_TRUE(caster->SkillComponent()->RunningList().empty());
}

// The lob lands on the hero and its shards hurt it; the caster is let go at "EndAttack".
TEST_F(BurrowerAttacks, TheLobBurstsOnTheHeroAndHurtsIt) {
    for (const auto& [id, row] : {std::pair{"20000070", kBurrower}, std::pair{"20000090", kDeepBurrower}}) {
        // Three seconds from the cast for the lob to end, and as long again for its shards.
        const test::BlowSeen seen = CastAtHero(row, id, {2, 0, 9}, 2.9f, 1.5f);
        EXPECT_TRUE(seen.ended) << id;
        EXPECT_TRUE(seen.hurt) << id;
    }
}

// The dive leaves the burrower hidden, out of the fighters' layer and drilling after its cast;
// only the break-out brings it back, and it does so even for one that never went under.
TEST_F(BurrowerAttacks, TheDiveHidesTheBurrowerUntilItBreaksOut) {
    const struct {
        const char* dive;  // null for a burrower that stays above ground
        int row;
    } cases[] = {{"20000071", kBurrower}, {"20000110", kDeepBurrower}, {nullptr, kBurrower}};
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 8});
    for (const auto& c : cases) {
        const std::string label = c.dive ? c.dive : "above ground";
        engine::Ref<PlayerCtrl> caster = Caster(c.row);
        if (c.dive) {
            Cast(*caster, c.dive, hero);
            EXPECT_TRUE(Ends(*caster, 2.0f)) << label;
            arena.Step(1.0f);
            EXPECT_EQ(Drilling(*caster), 1) << label;
            EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_ACTIVESKIN) << label;
            EXPECT_FALSE(caster->WaitForMove) << label;
        }
        // The break-out starts cooling down when its owner spawns.
        arena.Step(ParseSkillTxt::Instance().GetRuneSkillData("20000072")->CD);
        Cast(*caster, "20000072", hero);
        EXPECT_TRUE(Ends(*caster, 2.0f)) << label;
        EXPECT_EQ(Drilling(*caster), 0) << label;
        EXPECT_EQ(caster->GameObject().Layer(), LayerManager::LAYER_PLAYER_MONSTER) << label;
        engine::Destroy(caster->GameObject());
        arena.Step(0.1f);
    }
}

// The swept ray hurts a hero along its warning strip or in its 60-degree turn, not one beyond
// its reach, and the turn's end lets the burrower go.
TEST_F(BurrowerAttacks, TheSweepHurtsAHeroInItsReach) {
    const struct {
        const char* id;
        int row;
        engine::Vec3 at;
        bool hurt;
    } cases[] = {
        {"20000073", kBurrower, {0, 0, 6}, true},
        {"20000109", kDeepBurrower, {2, 0, 4}, true},
        {"20000073", kBurrower, {0, 0, 12}, false},
    };
    for (const auto& c : cases) {
        test::ExpectWhole(CastAtHero(c.row, c.id, c.at, 4.0f),
                          std::string(c.id) + " at " + testing::PrintToString(c.at.z), c.hurt);
    }
}

}  // namespace
}  // namespace game

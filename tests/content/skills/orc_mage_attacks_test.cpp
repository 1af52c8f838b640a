// The Orc's and the EvilMage's attacks in both editions, registered as the game registers them
// and cast by the bosses of the shipped table: what each record holds, how the trees are
// numbered, and that each attack reaches a hero standing in it, hurts it and lets its caster go.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "content/skills/trigger_numbers.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// Boss rows of the shipped table.
constexpr int kOrc = 300;
constexpr int kOrcSecond = 301;
constexpr int kMage = 302;
constexpr int kMageSecond = 303;

using OrcAndMageAttacks = test::MonsterAttackFixture;

TEST_F(OrcAndMageAttacks, EveryAttackRegistersItsRecordUnderItsId) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000020",
         .distance = 15,
         .projectile = "Orc_skill01",
         .animation = "Skill1_Start",
         .position = "0|-0.8|0",
         .fxDataScale = 2,
         .cd = 5},
        {.id = "20000084", .like = "20000020", .projectile = "Orc_skill01_a", .fxDataScale = 3},
        {.id = "20000021",
         .distance = 15,
         .projectile = "Orc_skill02",
         .animation = "Skill2_Start",
         .cd = 10},
        {.id = "20000085", .like = "20000021", .projectile = "Orc_skill02_a", .animation = "Skill2_Start_2"},
        {.id = "20000069",
         .distance = 5,
         .projectile = "Orc_skill3",
         .animation = "Skill3",
         .position = "0|-0.8|0",
         .cd = 3},
        {.id = "20000086", .like = "20000069", .projectile = "Orc_skill3_a"},
        {.id = "20000022",
         .pointer = Fly,
         .speed = 20,
         .distance = 30,
         .projectile = "EvilMage_Skill3",
         .hit = "EvilMage_Skill3_hit",
         .animation = "Skill1",
         .hitCount = 1,
         .cd = 4},
        {.id = "20000087", .like = "20000022", .projectile = "EvilMage_skill3_a"},
        {.id = "20000023", .distance = 50, .projectile = "EvilMage_Skill2", .animation = "Skill2", .cd = 8},
        {.id = "20000088", .like = "20000023", .projectile = "EvilMage_Skill2_a"},
        {.id = "20000024",
         .pointer = Fly,
         .speed = 30,
         .distance = 60,
         .projectile = "EvilMage_Skill1",
         .hit = "EvilMage_Skill1_1",
         .animation = "Skill3",
         .cd = 10},
        {.id = "20000089",
         .like = "20000024",
         .projectile = "EvilMage_Skill1_a",
         .hit = "EvilMage_Skill1_1_a"},
    };
    // Unless its row says otherwise, an attack is an area round its caster. They all start
    // cooling down and pass no buff columns.
    test::ExpectRecords(rows, {.pointer = SelfArea,
                               .speed = 2,
                               .cast = "",
                               .hit = "",
                               .position = "0|0|0",
                               .fxDataScale = 1,
                               .hitCount = 999,
                               .function = FunctionType::Damage,
                               .damageType = DamageType::AttackPercent,
                               .damage = 1,
                               .ignoreInitCd = false,
                               .buffColumns = false});
    const ParseSkillTxt& registry = ParseSkillTxt::Instance();
    // The second editions are objects of their own.
    EXPECT_NE(registry.GetConfig("20000087"), registry.GetConfig("20000022"));
    EXPECT_NE(registry.GetRuneSkillData("20000089"), registry.GetRuneSkillData("20000024"));
}

// Numbers skip and repeat as each tree was first written; every trigger is built.
TEST_F(OrcAndMageAttacks, TheTreesKeepTheirNumbers) {
    const struct {
        const char* id;
        std::vector<int> numbers;
    } cases[] = {
        {"20000020", {1, 2, 3, 4, 5, 6, 8, 9, 10}},
        {"20000084", {1, 2, 3, 4, 5, 6, 8, 9, 10}},
        {"20000021", {1, 2, 3, 4, 6, 6, 8, 9}},
        {"20000085", {1, 2, 3, 4, 6, 6, 8, 9}},
        {"20000069", {1, 2, 3, 4, 6, 7, 8}},
        {"20000022", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"20000023", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}},
    };
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kOrc, {0, 0, 0});
    ASSERT_TRUE(caster);
    for (const auto& c : cases) {
        const SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(c.id)->GetFirstSkillBase(*caster);
        ASSERT_EQ(first.size(), 1u) << c.id;
        EXPECT_EQ(first[0]->SubSkillId(), std::string(c.id) + "1");
        EXPECT_EQ(test::TriggerNumbers(*first[0]), c.numbers) << c.id;
        first[0]->FastStop();
    }
}

// Six meteors whose numbers run on from one to the next; the first holds the caster for good
// and only the last one's hold lets it go.
TEST_F(OrcAndMageAttacks, TheMeteorsAreNumberedOnAndHeldByTheFirstAndTheLast) {
    const std::vector<std::vector<int>> numbers = {
        {1, 2, 3, 4, 5, 7, 8, 9, 10}, {10, 11, 13, 14, 15, 16}, {16, 17, 19, 20, 21, 22},
        {22, 23, 25, 26, 27, 28},     {28, 29, 31, 32, 33, 34}, {34, 35, 36, 38, 39, 40, 41},
    };
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kMage, {0, 0, 0});
    ASSERT_TRUE(caster);
    for (const char* id : {"20000024", "20000089"}) {
        const SubSkillQueue meteors = ParseSkillTxt::Instance().GetConfig(id)->GetFirstSkillBase(*caster);
        ASSERT_EQ(meteors.size(), 6u) << id;
        for (size_t k = 0; k < meteors.size(); ++k) {
            const SubSkillBase& meteor = *meteors[k];
            EXPECT_EQ(meteor.SubSkillId(), std::string(id) + std::to_string(k));
            EXPECT_EQ(test::TriggerNumbers(meteor), numbers[k]) << id << " meteor " << k;
            const bool holds = dynamic_cast<SkillTrigger::SkillTrigger_AttackMoveHolding*>(
                                   meteor.Triggers()[0].get()) != nullptr;
            EXPECT_EQ(holds, k == 0 || k == 5) << id << " meteor " << k;
            EXPECT_NE(dynamic_cast<SkillTrigger::SkillTrigger_Hit_Ground*>(meteor.Triggers().back().get()),
                      nullptr);
        }
        test::StopAll(meteors);
    }
}

// Cast by a boss of its row at a hero standing where the attack lands: the hero is hurt, and
// the caster is let go once the attack is over.
TEST_F(OrcAndMageAttacks, EachAttackHurtsAHeroStandingInItAndEnds) {
    const struct {
        const char* id;
        int row;
        float heroDistance;
        float seconds;
    } cases[] = {
        {"20000020", kOrc, 2.0f, 3.0f},  {"20000084", kOrcSecond, 3.5f, 3.0f},
        {"20000021", kOrc, 1.5f, 4.0f},  {"20000085", kOrcSecond, 1.5f, 5.0f},
        {"20000069", kOrc, 2.0f, 2.0f},  {"20000086", kOrcSecond, 2.0f, 2.0f},
        {"20000022", kMage, 5.0f, 2.0f}, {"20000087", kMageSecond, 5.0f, 2.0f},
        {"20000023", kMage, 8.0f, 3.0f}, {"20000088", kMageSecond, 8.0f, 3.0f},
        {"20000024", kMage, 5.0f, 5.0f}, {"20000089", kMageSecond, 5.0f, 5.0f},
    };
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    for (const auto& c : cases) {
        // Every one of these starts cooling down when its owner spawns. A fresh hero for each
        // attack: a boss's blows add up.
        const float cd = ParseSkillTxt::Instance().GetRuneSkillData(c.id)->CD;
        test::ExpectStruck(CastFrom(c.row, c.id, hero, c.heroDistance, cd + 3.1f, c.seconds), c.id);
    }
}

}  // namespace
}  // namespace game

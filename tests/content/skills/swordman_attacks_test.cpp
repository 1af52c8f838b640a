// The Swordman's attacks, registered as the game registers them and cast by the Swordman of
// the shipped table: what each record holds, how the charges chain into the self-stun, and
// what the slashes hurt.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

constexpr int kSwordman = 405;
constexpr int kCrimsonSwordman = 406;

using SwordmanAttacks = test::MonsterAttackFixture;

SubSkillPtr Running(PlayerCtrl& caster, const std::string& subSkillId) {
    for (const SubSkillPtr& s : caster.SkillComponent()->RunningList())
        if (s->SubSkillId() == subSkillId) return s;
    return nullptr;
}

TEST_F(SwordmanAttacks, EveryAttackRegistersItsRecord) {
    const test::ExpectedRecord rows[] = {
        {.id = "20000037",
         .projectile = "Swordman_003",
         .animation = "charge_run",
         .cd = 1,
         .startBuffIds = test::BuffIds{}},
        {.id = "20000094",
         .like = "20000037",
         .projectile = "Swordman_003_a",
         .startBuffIds = test::BuffIds{"20000094_32", "20000094_23"}},
        {.id = "20000038",
         .projectile = "",
         .animation = "roar1",
         .cd = 2,
         .startBuffIds = test::BuffIds{"20000038_23"}},
        {.id = "20000095", .like = "20000038", .startBuffIds = test::BuffIds{"20000095_23"}},
        {.id = "20000039",
         .projectile = "Swordman_001",
         .animation = "attack_1_before",
         .cd = 5,
         .startBuffIds = test::BuffIds{"20000039_23"}},
        {.id = "20000096",
         .like = "20000039",
         .projectile = "Swordman_001_a",
         .startBuffIds = test::BuffIds{"20000096_23"}},
    };
    test::ExpectRecords(rows, {.pointer = PointerType::Appoint,
                               .speed = 10,
                               .distance = 100,
                               .hitCount = 1,
                               .function = FunctionType::Function,
                               .ignoreInitCd = true,
                               .buffColumns = true});
}

// The charge hands on 0.1 s after it finishes, at its own target; the double charge runs its
// second charge that way and then goes straight into the stun.
TEST_F(SwordmanAttacks, TheChargesChainIntoTheSelfStun) {
    engine::Ref<PlayerCtrl> caster = Caster(kSwordman);
    ParseSkillTxt& registry = ParseSkillTxt::Instance();

    SubSkillQueue single = registry.GetConfig("20000037")->GetFirstSkillBase(*caster);
    ASSERT_EQ(test::SubSkillIds(single), std::vector<std::string>{"200000371"});
    EXPECT_NE(dynamic_cast<SkillPerf_NextSkillSameTarget_Delay*>(single[0]->SkillPerf()), nullptr);
    const SubSkillQueue& stun = single[0]->SkillPerf()->NextSkills();
    ASSERT_EQ(test::SubSkillIds(stun), std::vector<std::string>{"200000372"});
    EXPECT_TRUE(stun[0]->SkillPerf()->NextSkills().empty());

    SubSkillQueue twice = registry.GetConfig("20000094")->GetFirstSkillBase(*caster);
    ASSERT_EQ(test::SubSkillIds(twice), std::vector<std::string>{"200000941"});
    EXPECT_NE(dynamic_cast<SkillPerf_NextSkillSameTarget_Delay*>(twice[0]->SkillPerf()), nullptr);
    const SubSkillQueue& second = twice[0]->SkillPerf()->NextSkills();
    ASSERT_EQ(test::SubSkillIds(second), std::vector<std::string>{"200000941"});
    EXPECT_EQ(dynamic_cast<SkillPerf_NextSkillSameTarget_Delay*>(second[0]->SkillPerf()), nullptr);
    EXPECT_EQ(test::SubSkillIds(second[0]->SkillPerf()->NextSkills()), std::vector<std::string>{"200000942"});
    for (SubSkillQueue* cast : {&single, &twice}) test::StopAll(*cast);
}

// 0.1 s after the single charge finishes, the Swordman stuns itself for 2 s under the single
// charge's id, though the charge made it immune to debuffs; the double charge puts its 0.1 s
// between its charges and stuns at once after the second. Then the Swordman is free again.
TEST_F(SwordmanAttacks, TheLastChargeEndsInATwoSecondSelfStun) {
    const struct {
        const char* id;
        int row;
        int charges;
        float stunDelay;
    } cases[] = {{"20000037", kSwordman, 1, 0.1f}, {"20000094", kCrimsonSwordman, 2, 0.0f}};
    constexpr float kFrame = 0.02f;
    for (const auto& c : cases) {
        PlayerCtrl& hero = arena.SpawnHero({0, 0, 20});
        engine::Ref<PlayerCtrl> caster = Caster(c.row);
        Cast(*caster, c.id, hero);
        const std::string charge = std::string(c.id) + "1";
        int charges = 0;
        bool charging = false;
        float lastChargeEnd = -1.0f;
        float stunAt = -1.0f;
        for (float t = 0.0f; t < 12.0f && stunAt < 0.0f; t += kFrame) {
            arena.Step(kFrame);
            const bool now = Running(*caster, charge) != nullptr;
            if (now && !charging) {
                ++charges;
                // The hero steps out of the last charge's lane once it is aimed: a fighter left
                // in the lane stops the run for good, since the run ends only on arriving.
                if (charges == c.charges) {
                    arena.Step(kFrame);
                    hero.SelfTrans().SetPosition(hero.SelfTrans().Position() + engine::Vec3{8, 0, 0});
                }
            }
            if (!now && charging) lastChargeEnd = t;
            charging = now;
            if (caster->buffManager().HaveBuff(SkillEffectType::Stun)) stunAt = t;
        }
        EXPECT_EQ(charges, c.charges) << c.id;
        ASSERT_GE(stunAt, 0.0f) << c.id;
        EXPECT_NEAR(stunAt - lastChargeEnd, c.stunDelay, 1.5f * kFrame) << c.id;
        EXPECT_EQ(caster->buffManager().GetBuff(SkillEffectType::Stun)->Info()->skillId, "20000037") << c.id;
        EXPECT_TRUE(caster->isAttack) << c.id;
        arena.Step(2.1f);
        EXPECT_FALSE(caster->buffManager().HaveBuff(SkillEffectType::Stun)) << c.id;
        EXPECT_FALSE(caster->isAttack) << c.id;
        Remove(*caster, hero);
    }
}

TEST_F(SwordmanAttacks, TheComboStartsNineSubSkillsInItsOrder) {
    engine::Ref<PlayerCtrl> caster = Caster(kSwordman);
    for (const char* id : {"20000038", "20000095"}) {
        SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(id)->GetFirstSkillBase(*caster);
        std::vector<std::string> expected;
        for (const char* suffix : {"1", "2", "21", "3", "31", "4", "41", "5", "51"})
            expected.push_back(std::string(id) + suffix);
        EXPECT_EQ(test::SubSkillIds(first), expected) << id;
        test::StopAll(first);
    }
}

// The slashes hurt a hero in their way, and the cleave leaves one beyond it alone; each cast
// ends on the Swordman's "EndAttack" and lets it go. (The thrown slashes fly 30, past any spot
// that the hero can reach on screen.)
TEST_F(SwordmanAttacks, TheSlashesHurtAHeroInTheirWayAndEnd) {
    const struct {
        const char* id;
        int row;
        engine::Vec3 at;
        bool hurt;
    } cases[] = {
        {"20000038", kSwordman, {0, 0, 12}, true},       {"20000095", kCrimsonSwordman, {4, 0, 10}, true},
        {"20000039", kSwordman, {0, 0, 3}, true},        {"20000039", kSwordman, {0, 0, 7}, false},
        {"20000096", kCrimsonSwordman, {2, 0, 2}, true}, {"20000096", kCrimsonSwordman, {0, 0, 7}, false},
    };
    for (const auto& c : cases) {
        test::ExpectWhole(CastAtHero(c.row, c.id, c.at, 6.0f),
                          std::string(c.id) + " at " + testing::PrintToString(c.at.z), c.hurt);
    }
}

}  // namespace
}  // namespace game

// The GruntMan's, Bee's, Flower's and Spider's attacks, cast by the monsters of the shipped
// table in the fight's arena on their own bodies: what each record holds, how the trees are
// shaped and that each blow hurts a hero standing in it and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/expected_record.h"
#include "content/skills/monster_cast_fixture.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Monster rows of the shipped table.
constexpr int kGruntMan = 610;
constexpr int kGruntManViolet = 611;
constexpr int kBee = 640;
constexpr int kFlower = 641;
constexpr int kSpider = 642;
constexpr int kQuiet = 67;  // no skills and no AI; its body has none of these states

struct GruntAttacks : test::MonsterCastFixture {
    static int Running(PlayerCtrl& caster, const std::string& id) {
        int n = 0;
        for (const SubSkillPtr& s : caster.SkillComponent()->RunningList())
            n += s->MainSkillId() == id ? 1 : 0;
        return n;
    }
};

TEST_F(GruntAttacks, EveryRecordHoldsItsValues) {
    using enum PointerType;
    const ::test::ExpectedRecord rows[] = {
        {.id = "20000047",
         .projectile = "GruntMan_attack1",
         .animation = "attack_1",
         .cd = 5,
         .startBuffIds = ::test::BuffIds{"20000047_23"}},
        {.id = "20000091",
         .like = "20000047",
         .projectile = "GruntMan_attack1_a",
         .startBuffIds = ::test::BuffIds{"20000091_23"}},
        {.id = "20000048",
         .pointer = SelfArea,
         .projectile = "GruntMan_attack2",
         .animation = "swing",
         .cd = 2,
         .startBuffIds = ::test::BuffIds{"20000048_23"}},
        {.id = "20000092",
         .like = "20000048",
         .projectile = "GruntMan_attack2_a",
         .startBuffIds = ::test::BuffIds{"20000092_23"}},
        {.id = "20000049",
         .pointer = SelfArea,
         .projectile = "GruntMan_attack3",
         .animation = "jump",
         .cd = 2,
         .startBuffIds = ::test::BuffIds{"20000049_23"}},
        {.id = "20000093",
         .like = "20000049",
         .projectile = "GruntMan_attack3_a",
         .startBuffIds = ::test::BuffIds{"20000093_23"}},
        {.id = "20000053",
         .projectile = "",
         .hit = "Bee_Attack1_hit",
         .animation = "Cast Spell",
         .cd = 6,
         .startBuffIds = ::test::BuffIds{}},
        {.id = "20000054",
         .projectile = "",
         .animation = "Cast Spell",
         .cd = 4,
         .startBuffIds = ::test::BuffIds{}},
        {.id = "20000055",
         .speed = 15,
         .projectile = "",
         .hit = "Spider_attack_hit",
         .animation = "Cast Spell",
         .cd = 3,
         .startBuffIds = ::test::BuffIds{}},
    };
    // Unless its row says otherwise, an attack is aimed at its target and strikes once.
    ::test::ExpectRecords(
        rows,
        {.pointer = Appoint, .speed = 10, .distance = 100, .hit = "", .hitCount = 1, .ignoreInitCd = true});
}

// The first step of each tree, and what follows the leap's jump.
TEST_F(GruntAttacks, TheTreesHaveTheirSubSkills) {
    const struct {
        const char* id;
        std::vector<std::string> first;
        std::vector<size_t> triggers;
        std::vector<std::string> next;
    } cases[] = {
        {"20000047", {"200000471"}, {7}, {}},
        {"20000048", {"200000481", "200000482"}, {8, 5}, {}},
        {"20000049", {"200000491"}, {4}, {"200000492"}},
        {"20000093", {"200000931"}, {4}, {"200000932"}},
        {"20000053", {"200000531", "200000532"}, {4, 5}, {}},
        {"20000054", {"200000541", "200000542", "200000543"}, {4, 4, 2}, {}},
        {"20000055", {"200000551", "200000552"}, {4, 5}, {}},
    };
    engine::Ref<PlayerCtrl> caster = Caster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(caster);
    for (const auto& c : cases) {
        SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(c.id)->GetFirstSkillBase(*caster);
        ASSERT_EQ(first.size(), c.first.size()) << c.id;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i]->SubSkillId(), c.first[i]) << c.id;
            EXPECT_EQ(first[i]->Triggers().size(), c.triggers[i]) << c.id;
        }
        EXPECT_EQ(::test::SubSkillIds(first[0]->SkillPerf()->NextSkills()), c.next) << c.id;
        // Only the attacks of the sting and the bite play on when their caster is cut short.
        const bool killReady = std::string(c.id) == "20000053" || std::string(c.id) == "20000054";
        EXPECT_EQ(
            dynamic_cast<SkillPerf_NextSkillKillReady*>(first[1 % first.size()]->SkillPerf()) != nullptr,
            killReady)
            << c.id;
        ::test::StopAll(first);
    }
}

// Every attack plays on its own body, with nothing sent by hand: the hero standing in it is hurt,
// the caster is held until it ends and then let go.
TEST_F(GruntAttacks, EveryAttackHurtsAHeroStandingInItAndEnds) {
    const struct {
        const char* id;
        int row;
        Vec3 hero;
    } cases[] = {
        {"20000047", kGruntMan, {0, 0, -3}},    {"20000091", kGruntManViolet, {0, 0, -3}},
        {"20000048", kGruntMan, {1.5f, 0, -2}}, {"20000092", kGruntManViolet, {1.5f, 0, -2}},
        {"20000049", kGruntMan, {0, 0, -7}},    {"20000093", kGruntManViolet, {0, 0, -7}},
        {"20000053", kBee, {0, 0, -12}},        {"20000054", kFlower, {0, 0, -9}},
        {"20000055", kSpider, {0, 0, -8}},
    };
    for (const auto& c : cases) {
        ExpectWhole(CastAtHero(c.row, c.id, c.hero), c.id);
    }
}

TEST_F(GruntAttacks, TheLeapLandsOnTheHeroBeforeItsBlow) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -7});
    engine::Ref<PlayerCtrl> grunt = Caster(kGruntMan, {0, 0, 0});
    ASSERT_TRUE(grunt);
    arena.Step(0.2f);
    Cast(*grunt, "20000049", hero);
    float highest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        arena.Step(0.1f);
        highest = std::max(highest, grunt->SelfTrans().Position().y);
    }
    EXPECT_GT(highest, 6.0f);
    const Vec3 at = grunt->SelfTrans().Position();
    EXPECT_LT(std::hypot(at.x - hero.SelfTrans().Position().x, at.z - hero.SelfTrans().Position().z), 1.5f);
    EXPECT_EQ(Running(*grunt, "20000049"), 1);
}

// Without its second mark the double swing's second blow shows nothing and never hits; both
// sub-skills still end with the swing.
TEST_F(GruntAttacks, TheSecondBlowWaitsForItsMark) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -2});
    engine::Ref<PlayerCtrl> quiet = Caster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(quiet);
    arena.Step(0.2f);
    Cast(*quiet, "20000048", hero);
    arena.Step(0.1f);
    SubSkillPtr second;
    for (const SubSkillPtr& s : quiet->SkillComponent()->RunningList())
        if (s->SubSkillId() == "200000482") second = s;
    ASSERT_TRUE(second);
    arena.Step(1.0f);
    EXPECT_EQ(second->Fx(), nullptr);
    FightBus<AnimationEvent::UseSkill>::Send(quiet->Notify(), std::string("EndAttack"));
    arena.Step(0.1f);
    EXPECT_EQ(Running(*quiet, "20000048"), 0);
    EXPECT_FALSE(quiet->isAttack);
}

// The spit keeps its own pace of 12, not the record's 15, and stops at the first fighter it hits.
TEST_F(GruntAttacks, TheSpitFliesAtItsOwnPace) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -30});
    engine::Ref<PlayerCtrl> spider = Caster(kSpider, {0, 0, 0});
    ASSERT_TRUE(spider);
    arena.Step(0.2f);
    Cast(*spider, "20000055", hero);
    SubSkillPtr spit;
    for (int i = 0; i < 20 && !spit; ++i) {
        arena.Step(0.05f);
        for (const SubSkillPtr& s : spider->SkillComponent()->RunningList())
            if (s->SubSkillId() == "200000552" && s->Fx()) spit = s;
    }
    ASSERT_TRUE(spit);
    const Vec3 from = spit->Fx()->Transform().Position();
    arena.Step(0.5f);
    ASSERT_TRUE(spit->Fx());
    const Vec3 to = spit->Fx()->Transform().Position();
    EXPECT_NEAR(std::hypot(to.x - from.x, to.z - from.z), 6.0f, 0.4f);
}

}  // namespace
}  // namespace game

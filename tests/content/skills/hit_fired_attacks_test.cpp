// The attacks that the hero's hits fire, registered as the game registers them: the chain
// lightning with its record and passive item and the chain that the hero-skill button casts,
// and the cross light, chain flash, ricochet and split shot, each fired at a victim as the
// hit handling fires it.
#include "content/skills/hit_fired_attacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "content/skills/hero_skill_fixture.h"
#include "content/skills/quiet_hero_fixture.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// The hero with its stick, whose hero-skill button casts the chain.
struct ChainLightning : test::HeroSkillFixture {
    ChainLightning() : HeroSkillFixture(true) {}
};

TEST_F(ChainLightning, RegistersItsRecordAndARebornPassiveItem) {
    const test::ExpectedRecord rows[] = {
        {.id = "20000013", .pointer = PointerType::Appoint, .hitCount = 3, .damage = 1, .cd = 0},
    };
    test::ExpectRecords(rows);
    const auto& passives = ParseSkillTxt::Instance().PassiveSkillConfig.Dic;
    const auto item = passives.find("20000013");
    ASSERT_NE(item, passives.end());
    EXPECT_EQ(item->second.Type, ConditionType::Reborn);
    EXPECT_EQ(item->second.SkillId, "20000013");
    EXPECT_TRUE(item->second.CanCancelSkill);
}

// The button's skill comes from the controls' layout: a press used to log the skill as
// unknown and cast nothing.
TEST_F(ChainLightning, TheHeroSkillButtonStrikesTheThreeEnemiesOfItsChain) {
    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    ASSERT_NE(ParseSkillTxt::Instance().GetConfig(controls->masterSkillID), nullptr)
        << "the button's skill " << controls->masterSkillID << " is registered";
    // Up the screen, each within a jump of the one before; the fourth is one strike too many.
    std::vector<engine::Ref<PlayerCtrl>> line;
    for (float z : {3.0f, 7.0f, 11.0f, 14.0f}) line.push_back(arena.SpawnMonster(kQuiet, {0, 0, z}));
    for (const auto& m : line) ASSERT_TRUE(m);
    std::vector<int> before;
    before.reserve(line.size());
    for (const auto& m : line) before.push_back(m->Health());
    const int heroHealth = hero->Health();
    controls->OnMasterBtnClick();
    arena.Step(1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_LT(line[i]->Health(), before[i]) << "link " << i + 1 << " strikes";
    EXPECT_EQ(line[3]->Health(), before[3]) << "three strikes only";
    EXPECT_EQ(hero->Health(), heroHealth) << "the chain starts at the hero without striking it";
}

// The hero fires the skills at monsters that stand still.
struct FiredAttacks : test::QuietHeroFixture {
    /// Fires `skillId` as a weapon hit on `victim` fires it: aimed at the victim, turned by
    /// `yaw`, on behalf of the hitting skill `hittingSkill`.
    void FireAt(const std::string& skillId, PlayerCtrl& victim, float yaw = 0.0f,
                const std::string& hittingSkill = "") {
        auto target =
            std::make_shared<SkillTarget>(engine::Vec3{0.0f, yaw, 0.0f}, victim.SelfTrans().Position(),
                                          victim.OwnerID(), SkillTargetEnum::Enemy, true);
        target->SkillId = hittingSkill;
        FightBus<FightMsg::UseSkillNoCondition>::Send(hero->Notify(), skillId, target, 1);
    }
};

TEST_F(FiredAttacks, RecordsHoldTheirValues) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000014",
         .pointer = TargetArea,
         .speed = 4,
         .distance = 0,
         .projectile = "109008",
         .hit = "",
         .disappear = "",
         .fxScale = 1.3f,
         .hitCount = 999,
         .damage = 1,
         .cd = 0},
        {.id = "20000016",
         .pointer = SelfArea,
         .speed = 0,
         .distance = 999,
         .projectile = "",
         .hit = "109015",
         .disappear = "",
         .animation = "Skill1",
         .hitCount = 5,
         .damage = 8,
         .cd = 2},
        {.id = "20000017",
         .pointer = Fly,
         .speed = 20,
         .distance = 20,
         .projectile = "109032",
         .hit = "109019",
         .disappear = "BlueHit_002",
         .hitCount = 1,
         .damage = 0.4f,
         .cd = 0},
        {.id = "20000018", .like = "20000017", .projectile = "109033"},
    };
    // None plays a sound.
    test::ExpectRecords(
        rows, {.fxSound = "", .damageType = DamageType::AttackPercent, .hitBuffTypes = test::BuffTypes{}});
}

// Two bars cross on the victim, one along +z and one along +x; what stands beside them is safe.
TEST_F(FiredAttacks, CrossLightStrikesAlongBothBarsOfTheCross) {
    const engine::Vec3 at{0, 0, 8};
    std::vector<engine::Ref<PlayerCtrl>> monsters = {Monster(at), Monster(at + engine::Vec3{3, 0, 0}),
                                                     Monster(at + engine::Vec3{0, 0, 3}),
                                                     Monster(at + engine::Vec3{3.5f, 0, 3.5f})};
    const std::vector<int> before = Healths(monsters);
    const int heroHealth = hero->Health();
    FireAt("20000014", *monsters[0]);
    arena.Step(1.0f);
    EXPECT_EQ(Struck(monsters, before), (std::vector<bool>{true, true, true, false}))
        << "the victim, one on each bar, none between them";
    EXPECT_EQ(hero->Health(), heroHealth);
}

// From the hero through five enemies, each jump within 30 units; the sixth is one too many.
// Chains only reach fighters on screen, which is taller than it is wide.
TEST_F(FiredAttacks, ChainFlashLeavesTheCasterAndStrikesFiveEnemies) {
    std::vector<engine::Ref<PlayerCtrl>> line;
    for (float z : {4.0f, 8.0f, 12.0f, -4.0f, -8.0f, -12.0f}) line.push_back(Monster({2, 0, z}));
    const std::vector<int> before = Healths(line);
    const int heroHealth = hero->Health();
    FireAt("20000016", *line[0]);
    arena.Step(2.0f);
    const std::vector<bool> struck = Struck(line, before);
    EXPECT_EQ(std::count(struck.begin(), struck.end(), true), 5) << "five strikes";
    EXPECT_EQ(hero->Health(), heroHealth) << "the chain starts at the hero without striking it";
}

// The victim is left alone; the shot goes to its nearest neighbour and on three more times.
TEST_F(FiredAttacks, RicochetStrikesFourEnemiesBesideTheVictim) {
    engine::Ref<PlayerCtrl> victim = Monster({2, 0, -12});
    std::vector<engine::Ref<PlayerCtrl>> others;
    for (float z : {-7.0f, -2.0f, 3.0f, 8.0f, 13.0f}) others.push_back(Monster({2, 0, z}));
    const int victimHealth = victim->Health();
    const std::vector<int> before = Healths(others);
    FireAt("20000017", *victim);
    arena.Step(4.0f);
    EXPECT_EQ(victim->Health(), victimHealth) << "the victim was already struck by the weapon";
    EXPECT_EQ(Struck(others, before), (std::vector<bool>{true, true, true, true, false}))
        << "at most four strikes, each link to the nearest one not yet struck";
}

// Three shots leave the victim at -15, 0 and +15 degrees from the shot that hit (here +x), each
// ending at its first strike; they do not split again.
TEST_F(FiredAttacks, SplitShotFansOutFromTheVictimAlongTheHittingShot) {
    const engine::Vec3 at{-6, 0, 4};
    engine::Ref<PlayerCtrl> victim = Monster(at);
    const float reach = 8.0f;
    std::vector<engine::Ref<PlayerCtrl>> ahead;
    for (float degrees : {-15.0f, 0.0f, 15.0f}) {
        // Yaw is measured from +z towards +x; the hitting shot flew along +x (yaw 90).
        const float a = (90.0f + degrees) * 3.14159265f / 180.0f;
        ahead.push_back(Monster(at + engine::Vec3{reach * std::sin(a), 0, reach * std::cos(a)}));
    }
    // Behind the first one struck, on the middle shot's line.
    ahead.push_back(Monster(at + engine::Vec3{reach + 3.0f, 0, 0}));
    ahead.push_back(Monster(at + engine::Vec3{-reach, 0, 0}));
    const int victimHealth = victim->Health();
    const std::vector<int> before = Healths(ahead);
    FireAt("20000018", *victim, 90.0f);
    arena.Step(2.0f);
    EXPECT_EQ(victim->Health(), victimHealth);
    EXPECT_EQ(Struck(ahead, before), (std::vector<bool>{true, true, true, false, false}))
        << "each shot strikes the first it meets; none flies backwards";
}

}  // namespace
}  // namespace game

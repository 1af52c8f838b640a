// The chain lightning, registered as the game registers it: its record and passive item, and
// the chain that the hero-skill button casts from the hero through the enemies beside it.
#include "content/skills/hit_fired_attacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/skills/active_skills.h"
#include "content/skills/hero_skill_fixture.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/records/rune_skill_data.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// The hero with its stick, whose hero-skill button casts the chain.
struct ChainLightning : test::HeroSkillFixture {
    ChainLightning() : HeroSkillFixture(true) {}
};

TEST_F(ChainLightning, RegistersItsRecordAndARebornPassiveItem) {
    const RuneSkillDataPtr record = ParseSkillTxt::Instance().GetRuneSkillData("20000013");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pointerDt()->Type(), PointerType::Appoint);
    EXPECT_EQ(record->runeFxData().HitCount, 3);
    EXPECT_FLOAT_EQ(record->Damage, 1.0f);
    EXPECT_FLOAT_EQ(record->CD, 0.0f);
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
    for (const auto& m : line) before.push_back(m->Health());
    const int heroHealth = hero->Health();
    controls->OnMasterBtnClick();
    arena.Step(1.5f);
    for (int i = 0; i < 3; ++i) EXPECT_LT(line[i]->Health(), before[i]) << "link " << i + 1 << " strikes";
    EXPECT_EQ(line[3]->Health(), before[3]) << "three strikes only";
    EXPECT_EQ(hero->Health(), heroHealth) << "the chain starts at the hero without striking it";
}

}  // namespace
}  // namespace game

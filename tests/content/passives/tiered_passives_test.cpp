// The tiered stat passives: the buffs each registers, and what they add to the hero's stat sum
// alone, together and chosen twice.
#include "content/passives/tiered_passives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;
using T = SkillEffectType;

// One expected buff, its kind and its value. A row's stats are matched to the record's start buffs
// by position, so their order within a row counts.
struct Stat {
    T type;
    float value;
};

TEST(TieredPassives, EachRegistersItsStatsAsStackableBuffsOnItsOwner) {
    // Nothing here steps the arena or spawns a hero: the test reads only the registered records,
    // and the arena is what receives the two register functions.
    test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    const struct {
        const char* id;
        std::vector<Stat> stats;
    } cases[] = {
        {"410101", {{T::AddEle_Thunder, 0.1f}}},
        {"410103", {{T::AddEle_Thunder, 0.4f}}},
        {"410202", {{T::AddEle_Fire, 0.2f}}},
        {"410303", {{T::AddEle_Water, 0.4f}}},
        {"410401", {{T::AddEle_Ice, 0.1f}}},
        {"410502", {{T::AddAttack, 0.2f}}},
        {"420102", {{T::AddEle_Thunder, 0.2f}, {T::AddCriticalDmg, 0.6f}}},
        {"420201", {{T::AddEle_Fire, 0.1f}, {T::AddReactionDmg_Fire, 0.2f}}},
        {"420302", {{T::AddEle_Water, 0.15f}, {T::AddReactionDmg_Water, 0.45f}}},
        {"420401", {{T::AddEle_Ice, 0.08f}, {T::AddFreezeTime, 0.8f}, {T::AddCriticalWhenFreeze, 0.15f}}},
        {"420502", {{T::AddAttack, 0.2f}, {T::AddDmgWhenNoneEle, 0.3f}}},
    };
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto record = registry.GetRuneSkillData(c.id);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->functionType(), FunctionType::Function);
        EXPECT_EQ(record->runeFxData().skillTarget, static_cast<int>(SkillTargetEnum::Self));
        const SkillEffectList& buffs = record->StartBuffList();
        // Stops the test on a count mismatch, because the loop indexes the expected stats by the
        // buff's position and would read past their end if the record held more.
        ASSERT_EQ(buffs.size(), c.stats.size());
        for (size_t i = 0; i < buffs.size(); ++i) {
            EXPECT_EQ(buffs[i]->effectType, c.stats[i].type) << i;
            EXPECT_FLOAT_EQ(buffs[i]->effectValue, c.stats[i].value) << i;
            EXPECT_EQ(buffs[i]->buffTarget, SkillEffect::BuffTargetType::Atker);
            // A limit above one is what lets a passive taken twice count twice, as the next test
            // does with 410203.
            EXPECT_EQ(buffs[i]->SuperpositionMax, 999);
            EXPECT_FLOAT_EQ(buffs[i]->effectTime, -1.0f);
            EXPECT_FLOAT_EQ(buffs[i]->effectInterval, -1.0f);
            EXPECT_EQ(buffs[i]->FxName, "");
        }
        EXPECT_EQ(registry.PassiveSkillConfig.Dic.at(c.id).Type, ConditionType::Reborn);
    }
    // The registry's order: group by group, 41GG01, 42GG01, 41GG02, 41GG03, 42GG02.
    const std::vector<std::string> all = content::RegisteredPassiveIds();
    std::vector<std::string> tiered;
    // The filter keeps the registry's relative order, so passives of other families may stand
    // between these without upsetting the comparison.
    for (const std::string& id : all)
        if (id.starts_with("41") || id.starts_with("42")) tiered.push_back(id);
    std::vector<std::string> expected;
    for (const char* group : {"01", "02", "03", "04", "05"})
        for (const char* form : {"41%s01", "42%s01", "41%s02", "41%s03", "42%s02"}) {
            std::string id = form;
            // Puts the group number in place of the two characters of the marker: "41%s03" with
            // group "02" becomes "410203". Five groups of five forms give 25 ids.
            id.replace(id.find("%s"), 2, group);
            expected.push_back(id);
        }
    EXPECT_EQ(tiered, expected);
    // This looks at the whole list, not just the tiered ids, so a passive of any family registered
    // after 420502 fails here.
    EXPECT_EQ(all.back(), "420502");
}

TEST(TieredPassives, HeldTogetherOrTwiceTheirSharesAddUp) {
    test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    arena.LookFromAbove();
    HandGuideLevel.Set(5);
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.Step(0.1f);
    // Held as a copy, because every check below measures a difference from the sums as they stood
    // before the first passive was added.
    const BufferAddition before = hero.TotalAddition().Add();
    SkillComponentBase& skills = *hero.SkillComponent();

    // Two passives of one stat make two buffs, one per passive id.
    skills.AddPassive("410101");
    skills.AddPassive("420101");
    EXPECT_NE(passive_test::BuffById(hero, "410101_109"), nullptr);
    EXPECT_NE(passive_test::BuffById(hero, "420101_109"), nullptr);
    // Each passive brings 0.1 of thunder, hence 0.2. The 0.3 of critical damage on the next line
    // comes from 420101 alone.
    EXPECT_NEAR(hero.TotalAddition().Add().Ele_ThunderPer - before.Ele_ThunderPer, 0.2f, 1e-5f);
    EXPECT_NEAR(hero.TotalAddition().Add().CriticalDmgPer - before.CriticalDmgPer, 0.3f, 1e-5f);

    // Two copies of one passive make one buff of two stacks.
    skills.AddPassive("410203");
    skills.AddPassive("410203");
    EXPECT_EQ(passive_test::Stacks(hero, "410203_106"), 2);
    // Two stacks of 0.4 each.
    EXPECT_NEAR(hero.TotalAddition().Add().Ele_FirePer - before.Ele_FirePer, 0.8f, 1e-5f);

    // One removal takes off both stacks, so the fire sum returns to its starting value rather than
    // to 0.4 above it.
    skills.RemovePassive("410203");
    skills.RemovePassive("410101");
    EXPECT_NEAR(hero.TotalAddition().Add().Ele_FirePer, before.Ele_FirePer, 1e-5f);
    // The 0.1 left is the share of 420101, which is still held: removing 410101 ends its own buff
    // and leaves the other passive's buff of the same stat alone.
    EXPECT_NEAR(hero.TotalAddition().Add().Ele_ThunderPer - before.Ele_ThunderPer, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace game

// Every registered active skill cut short at a random step, as the fight's cast trees are:
// the caster, the target or both die, or the fight is left, and afterwards nothing is logged,
// every pooled effect is back and no fighter is still held.
//
// Each case is one skill, one ending and one seed (--gtest_filter='*/20000030_Unload_seed3203').
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/active_skills.h"
#include "content/skills/skill_def.h"
#include "engine/core/text.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/support/cast_endings.h"

namespace game {
namespace {

/// The monster that walks and owns no skill of its own.
constexpr int kPlainMonster = 1;
constexpr int kSeedsPerCase = 3;

struct SkillEndingCase {
    std::string skillId;
    test::Ending ending;
    uint64_t seed;
};

/// A thrown weapon outlives its target: the shield bounces on for 19.5 s and the throws for up
/// to 5.6 s before they fly home, so the target's death does not end their casts. The KingMan's
/// ground waves roll their 60 units for 6 s whoever they were aimed at.
bool OutlivesItsTarget(const std::string& skillId) {
    return skillId == "10000001" || skillId == "10000004" || skillId == "20000068" || skillId == "20000104";
}

std::vector<SkillEndingCase> AllCases() {
    std::vector<SkillEndingCase> cases;
    const auto& skills = content::ActiveSkills();
    for (size_t s = 0; s < skills.size(); ++s) {
        for (size_t e = 0; e < std::size(test::kEndings); ++e) {
            if (test::kEndings[e] == test::Ending::KillTarget && OutlivesItsTarget(skills[s]->id)) continue;
            for (int k = 1; k <= kSeedsPerCase; ++k) {
                cases.push_back(
                    {skills[s]->id, test::kEndings[e], 1000 * (s + 1) + 100 * e + static_cast<uint64_t>(k)});
            }
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<SkillEndingCase>& info) {
    return test::CaseLabel(info.param.skillId) + "_" + test::EndingName(info.param.ending) + "_seed" +
           std::to_string(info.param.seed);
}

/// The first monster of the shipped table whose row lists `skillId`, else the plain one.
int MonsterOwning(const std::string& skillId) {
    for (const MonsterData& row : RefMonsterList::Instance().Rows()) {
        for (std::string_view id : engine::Split(row.Skills, '|')) {
            if (id == skillId) return row.ID;
        }
    }
    return kPlainMonster;
}

struct SkillEndings : testing::TestWithParam<SkillEndingCase> {};

TEST_P(SkillEndings, LeaveNothingBehind) {
    const SkillEndingCase& c = GetParam();
    test::RunCastEnding({
        .ending = c.ending,
        .seed = c.seed,
        .by = test::CastBy::Monster,
        .pickMonster = [&c] { return MonsterOwning(c.skillId); },
        .start =
            [&c](CharacterBaseCtrl& caster, CharacterBaseCtrl& target) {
                SkillComponentBase& skills = *caster.SkillComponent();
                if (!skills.GetSkillItemBySkillId(c.skillId)) skills.AddSkill(c.skillId, true);
                auto* entity = dynamic_cast<SkillEntity*>(skills.GetSkillItemBySkillId(c.skillId));
                ASSERT_NE(entity, nullptr) << c.skillId << " is not registered";
                // Ready now, whatever the cool-down it starts in.
                entity->RefreshCd(entity->NextSkillTime());
                skills.TryUseSkill(c.skillId, &target, target.SelfTrans().Position());
                EXPECT_NE(entity->SkillMain(), nullptr) << c.skillId << " was not cast";
            },
        .activeSkills = content::RegisterActiveSkills,
    });
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillEndings, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace game

// Every registered active skill cut short at a random step, as the fight's cast trees are:
// the caster, the target or both die, or the fight is left, and afterwards nothing is logged,
// every pooled effect is back and no fighter is still held.
//
// Each case is one skill, one ending and one seed (--gtest_filter='*/20000030_Unload_seed3203').
#include <gtest/gtest.h>

#include <iterator>
#include <set>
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

/// The casts that a target's death does not end, and why: their strikes go on by themselves.
bool OutlivesItsTarget(const std::string& skillId) {
    static const std::set<std::string> outliving = {
        // The shield bounces on for 19.5 s, the throws fly up to 5.6 s before they come home.
        "10000001",
        "10000004",
        // The fire waves aim at no one and cross the field for 6.7 s.
        "20000027",
        // The Swordman's 100-unit runs and the 2 s stun after them take up to 6.5 s.
        "20000037",
        "20000094",
        // The CrossMan's homing orb flies on for the rest of its 50 (70) units, then blooms.
        "20000042",
        "20000102",
        // The MageMan's spin ends only when its walk arrives, and nothing walks once the hero is
        // dead, so its bullets go out on their timetable until 7.4 s.
        "20000045",
        "20000099",
        // A bursting bolt that misses flies on to the edge of the screen and leaves a pool for 5 s.
        "20000067",
        "20000082",
        // The KingMan's ground waves roll their 60 units for 6 s whoever they were aimed at.
        "20000068",
        "20000104",
    };
    return outliving.contains(skillId);
}

/// The poison star's poison lasts as long as the fighter it struck, and the hero keeps its
/// effects through death for a revive: after a kill ending the poison is still on the hero,
/// as it should be. Leaving the fight still has to take it back.
bool LeavesALastingPoison(const std::string& skillId) { return skillId == "20000062"; }

std::vector<SkillEndingCase> AllCases() {
    std::vector<SkillEndingCase> cases;
    const auto& skills = content::ActiveSkills();
    for (size_t s = 0; s < skills.size(); ++s) {
        for (size_t e = 0; e < std::size(test::kEndings); ++e) {
            if (test::kEndings[e] == test::Ending::KillTarget && OutlivesItsTarget(skills[s]->id)) continue;
            if (test::kEndings[e] != test::Ending::Unload && LeavesALastingPoison(skills[s]->id)) continue;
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

// The passives with casts of their own, cut short at a random step as the active skills are
// (see skill_endings_test.cpp): the carrier, the target or both die, or the fight is left, and
// afterwards nothing is logged, every pooled effect is back and no fighter is still held.
//
// Each case is one passive, one ending and one seed (--gtest_filter='*/100023_Unload_seed1203').
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/cast_endings.h"

namespace game {
namespace {

/// The monster that walks and owns no skill of its own.
constexpr int kPlainMonster = 1;
constexpr int kSeedsPerCase = 3;
/// The knife, the aura and the two blasts of a weapon kill.
const char* const kCastPassives[] = {"100002", "100003", "100023", "100024"};

struct PassiveEndingCase {
    std::string passiveId;
    test::Ending ending;
    uint64_t seed;
};

std::vector<PassiveEndingCase> AllCases() {
    std::vector<PassiveEndingCase> cases;
    for (size_t p = 0; p < std::size(kCastPassives); ++p) {
        for (size_t e = 0; e < std::size(test::kEndings); ++e) {
            // The knife never ends by itself and keeps turning through deaths: only leaving the
            // fight (or removing the passive) takes it back.
            if (kCastPassives[p] == std::string("100002") && test::kEndings[e] != test::Ending::Unload)
                continue;
            for (int k = 1; k <= kSeedsPerCase; ++k) {
                cases.push_back({kCastPassives[p], test::kEndings[e],
                                 1000 * (p + 1) + 100 * e + static_cast<uint64_t>(k)});
            }
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<PassiveEndingCase>& info) {
    return info.param.passiveId + "_" + test::EndingName(info.param.ending) + "_seed" +
           std::to_string(info.param.seed);
}

struct PassiveEndings : testing::TestWithParam<PassiveEndingCase> {};

TEST_P(PassiveEndings, LeaveNothingBehind) {
    const PassiveEndingCase& c = GetParam();
    test::RunCastEnding({
        .ending = c.ending,
        .seed = c.seed,
        .by = test::CastBy::Hero,
        .monster = kPlainMonster,
        .start =
            [&c](CharacterBaseCtrl& carrier, CharacterBaseCtrl& target) {
                SkillComponentBase& skills = *carrier.SkillComponent();
                skills.AddPassive(c.passiveId);
                const auto& item =
                    SkillTrigger::ParseSkillTxt::Instance().PassiveSkillConfig.Dic.at(c.passiveId);
                if (item.Type == ConditionType::KillPlayerByWpon) {
                    // As the damage pipeline raises it when a weapon kills next to the target.
                    FightBus<FightMsg::CheckPassive>::Send(
                        carrier.Notify(), ConditionType::KillPlayerByWpon,
                        PassiveItemParam(std::vector<std::string>{target.OwnerID()}, target.OwnerID(),
                                         target.SelfTrans().Position() + engine::Vec3{0, 1, 0}));
                }
                auto* entity = dynamic_cast<SkillEntity_Passive*>(skills.GetSkillItemBySkillId(c.passiveId));
                ASSERT_NE(entity, nullptr) << c.passiveId << " is not attached";
                EXPECT_NE(entity->SkillMain(), nullptr) << c.passiveId << " did not fire";
            },
        .activeSkills = content::RegisterActiveSkills,
        .passives = content::RegisterPassives,
    });
}

INSTANTIATE_TEST_SUITE_P(Passives, PassiveEndings, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace game

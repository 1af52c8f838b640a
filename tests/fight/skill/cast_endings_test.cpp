// Every cast tree cut short at a random step: the caster, the target or both die, or the fight
// is left, and afterwards nothing is logged, every pooled effect is back and no fighter is
// still held.
//
// Each case is one cast tree, one ending and one seed; the seed picks the step of the ending
// and seeds the world, so a case's name is all that is needed to run it again
// (--gtest_filter='*/shot_KillCaster_seed2003').
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/support/cast_endings.h"
#include "fight/support/cast_trees.h"

namespace game {
namespace {

/// The quiet monster, a target that stands where it is put: no skills, no AI.
constexpr int kQuietMonster = 67;
/// A monster that walks (the quiet one has no speed, so it could never finish a dash).
constexpr int kWalkingMonster = 1;
/// Seeds per tree and ending.
constexpr int kSeedsPerCase = 3;

struct EndingCase {
    size_t tree;
    test::Ending ending;
    uint64_t seed;
};

std::vector<EndingCase> AllCases() {
    std::vector<EndingCase> cases;
    const size_t trees = test::CastTrees().size();
    for (size_t t = 0; t < trees; ++t) {
        for (size_t e = 0; e < std::size(test::kEndings); ++e) {
            for (int k = 1; k <= kSeedsPerCase; ++k) {
                cases.push_back({t, test::kEndings[e], 1000 * (t + 1) + 100 * e + static_cast<uint64_t>(k)});
            }
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<EndingCase>& info) {
    return test::CaseLabel(test::CastTrees()[info.param.tree].name) + "_" +
           test::EndingName(info.param.ending) + "_seed" + std::to_string(info.param.seed);
}

struct CastEndings : testing::TestWithParam<EndingCase> {};

TEST_P(CastEndings, LeaveNothingBehind) {
    const EndingCase& c = GetParam();
    const test::CastTree tree = test::CastTrees()[c.tree];
    test::RunCastEnding({
        .ending = c.ending,
        .seed = c.seed,
        .by = tree.by,
        .monster = tree.by == test::CastBy::Monster ? kWalkingMonster : kQuietMonster,
        .start =
            [&tree](CharacterBaseCtrl& caster, CharacterBaseCtrl& target) {
                CastBuilder cast(caster, *test::CastTreeRecord());
                tree.write(cast, {caster, target});
                for (const auto& s : cast.FirstStep()) s->StartLogic(caster.OwnerID());
            },
        .contentGap = tree.contentGap,
    });
}

INSTANTIATE_TEST_SUITE_P(Trees, CastEndings, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace game

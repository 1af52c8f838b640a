// Every passive that gives the hero a skill of its own, taken into a fight that the bot plays:
// the skill is cast and the hero still walks. A skill that holds its caster still until an
// animation event that the hero's model never sends would hold the hero for good.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "lab/cli.h"
#include "support/game_world.h"

namespace lab {
namespace {

/// The bot walks at least this far (floor units) in the fight, with a boss to keep off.
constexpr float kWalked = 2.0f;

std::vector<std::string> SkillPassives() {
    test::GameWorld game;
    game.UseShippedContent();
    game::RefPassiveList::Instance().Init();
    std::vector<std::string> ids;
    for (const game::PassiveData& row : game::RefPassiveList::Instance().Rows())
        if (row.AddSkillId != 0) ids.push_back(row.Id);
    return ids;
}

class SkillPassiveFights : public testing::TestWithParam<std::string> {};

TEST_P(SkillPassiveFights, LeaveTheHeroFreeToWalk) {
    std::ostringstream out, err;
    ASSERT_EQ(
        RunLab({"fight", "--monsters", "102", "--passive", GetParam(), "--bot", "--seconds", "10"}, out, err),
        0)
        << err.str();
    // "hero 1f2e...: from (0.0, 0.0) to (2.5, -4.6), health 104/1000"
    std::smatch walk;
    const std::string text = out.str();
    ASSERT_TRUE(std::regex_search(
        text, walk, std::regex(R"(from \((-?[\d.]+), (-?[\d.]+)\) to \((-?[\d.]+), (-?[\d.]+)\))")))
        << text;
    const float dx = std::stof(walk[3].str()) - std::stof(walk[1].str());
    const float dz = std::stof(walk[4].str()) - std::stof(walk[2].str());
    EXPECT_GT(dx * dx + dz * dz, kWalked * kWalked) << text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkillPassiveFights, testing::ValuesIn(SkillPassives()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return "Passive" + param.param;
                         });

}  // namespace
}  // namespace lab

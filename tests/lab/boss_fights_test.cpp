// Every boss of the shipped table fought by the bot in the fifth level, where chapter 1's first
// boss stands: it casts each of the attacks that its row lists, the hero's blades bring it down,
// and the hero still stands. The first level's bosses are too frail for that: the blades fell
// some before their rarest attack comes up.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "engine/core/text.h"
#include "lab/cli.h"
#include "support/game_world.h"

namespace lab {
namespace {

/// Longer than the slowest boss takes to cast all of its attacks and fall, with a margin; the
/// fight stops as soon as the boss is down.
constexpr const char* kFightSeconds = "180";
/// The level row whose scene and strength the boss fights in.
constexpr const char* kFightLevel = "5";
constexpr size_t kPassiveIdLength = 6;
constexpr int kBoss = 1;
constexpr int kSplitBoss = 5;

struct Boss {
    int row = 0;
    std::string name;
    std::vector<std::string> attacks;
};

std::vector<Boss> ShippedBosses() {
    test::GameWorld game;
    game.UseShippedContent();
    game::RefMonsterList::Instance().Init();
    std::vector<Boss> bosses;
    for (const game::MonsterData& row : game::RefMonsterList::Instance().Rows()) {
        if (row.Type != kBoss && row.Type != kSplitBoss) continue;
        Boss boss{row.ID, row.Name, {}};
        for (std::string_view id : engine::Split(row.Skills, '|')) {
            if (id.size() > kPassiveIdLength) boss.attacks.emplace_back(id);
        }
        bosses.push_back(std::move(boss));
    }
    return bosses;
}

void PrintTo(const Boss& boss, std::ostream* os) {
    *os << "monster " << boss.row << " (" << boss.name << ")";
}

class BossFights : public testing::TestWithParam<Boss> {};

TEST_P(BossFights, CastsEachOfItsAttacksAndFallsToTheBot) {
    const Boss& boss = GetParam();
    std::ostringstream out, err;
    ASSERT_EQ(RunLab({"fight", "--monsters", std::to_string(boss.row), "--level", kFightLevel, "--bot",
                      "--until-clear", "--seconds", kFightSeconds},
                     out, err),
              0)
        << err.str();
    // "monster 101 (Name): cast 20000015 x2, 20000081 x1; dead at 45.3 s"
    const std::string text = out.str();
    const std::string head = "monster " + std::to_string(boss.row) + " (" + boss.name + "):";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string report = text.substr(at, text.find('\n', at) - at);
    for (const std::string& attack : boss.attacks)
        EXPECT_NE(report.find(" " + attack + " x"), std::string::npos)
            << "never cast " << attack << ": " << report;
    EXPECT_NE(report.find("; dead at"), std::string::npos) << report;
    std::smatch health;
    ASSERT_TRUE(std::regex_search(text, health, std::regex(R"(\), health (-?\d+)/\d+)"))) << text;
    EXPECT_GT(std::stoi(health[1].str()), 0) << "the hero fell: " << text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, BossFights, testing::ValuesIn(ShippedBosses()),
                         [](const testing::TestParamInfo<Boss>& param) {
                             std::string name = "Row" + std::to_string(param.param.row) + "_";
                             for (const char c : param.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace lab

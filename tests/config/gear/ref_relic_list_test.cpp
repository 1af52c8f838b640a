/*
 * Checks relic draws by quality, the material of each slot kind, the texts by language and the
 * quality columns of random properties. Only the draw test loads a table; the others fill row
 * objects by hand, and the text test needs a game world because it sets the saved language.
 */
#include "config/gear/ref_relic_list.h"

#include <gtest/gtest.h>

#include <set>

#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/text/system_language.h"
#include "support/game_world.h"

using game::RefRelicList;

TEST(RefRelicList, DrawsAmongTheRowsOfOneQuality) {
    test::GameWorld game;
    game.Write("RefData/Relic.json", R"([
        {"Id": 1001, "Quality": 0, "Type": 1}, {"Id": 1101, "Quality": 1, "Type": 1},
        {"Id": 1002, "Quality": 0, "Type": 2}, {"Id": 1301, "Quality": 3, "Type": 1}
    ])");
    RefRelicList& relics = RefRelicList::Instance();
    relics.Init();
    // One row has quality 3, so its draw is certain. Quality 4 has no row and gives null, which
    // callers have to expect.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(relics.GetRandomRelicForQuality(3)->Id, 1301);
    EXPECT_EQ(relics.GetRandomRelicForQuality(4), nullptr);
    std::set<int> lowest;
    for (int i = 0; i < 40; ++i) lowest.insert(relics.GetRandomRelicForQuality(0)->Id);
    EXPECT_EQ(lowest, (std::set<int>{1001, 1002}));
}

TEST(RelicData, MaterialFollowsTheSlotKind) {
    const struct {
        int type;
        int material;
    } cases[] = {{1, 3002}, {2, 3003}, {3, 3004}, {4, 3005}, {5, 3001}, {0, 3001}, {-3, 3001}};
    // Types 1 to 4 give 3001 plus the type, so type 4 gives 3005; the other values tried, 5, 0 and
    // -3, give 3001.
    for (const auto& c : cases) {
        game::RelicData relic;
        relic.Type = static_cast<game::RelicType>(c.type);
        EXPECT_EQ(relic.GetMaterialId(), c.material) << c.type;
    }
}

TEST(RelicTexts, FollowTheSavedLanguage) {
    test::GameWorld game;
    game::RelicGroupData set;
    set.Name = "雷鸣";
    set.Name_enUS = "Thunder";
    set.Buff1Desc = "一";
    set.Buff2Desc = "二";
    set.Buff1Desc_enUS = "";
    set.Buff2Desc_enUS = "Two";
    game::RelicData relic;
    relic.Name = "花";
    relic.Name_enUS = "Bloom";
    game::SystemLanguage.Set("Chinese2");
    EXPECT_EQ(set.BuffDesAll(), "一\n二");
    EXPECT_EQ(set.Name_Local(), "雷鸣");
    EXPECT_EQ(relic.Name_Local(), "花");
    game::SystemLanguage.Set("English");
    // An empty English text does not fall back to the Chinese one: the first line stays empty and
    // the joined text begins with the line break.
    EXPECT_EQ(set.BuffDesAll(), "\nTwo");
    EXPECT_EQ(set.Buff2Desc_Local(), "Two");
    EXPECT_EQ(relic.Name_Local(), "Bloom");
}

TEST(RelicRandomPropertyData, QualityRangeFallsBackToTheSecondColumn) {
    game::RelicRandomPropertyData row;
    row.Quality_0 = "0";
    row.Quality_1 = "1";
    row.Quality_2 = "2";
    row.Quality_3 = "3";
    row.Quality_4 = "4";
    const struct {
        int quality;
        const char* range;
    } cases[] = {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "1"}, {-1, "1"}};
    // The qualities 5 and -1 do not fail but read Quality_1, so a wrong quality yields a
    // believable range.
    for (const auto& c : cases) EXPECT_EQ(row.GetQualityRange(c.quality), c.range) << c.quality;
}

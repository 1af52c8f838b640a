// The offer draws of the passive table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "passive_fixtures.h"
#include "support/game_world.h"

using game::PassiveKindCounts;
using game::RefPassiveList;

namespace {

// Draws are random, so a rule is tested over many of them: a row that may be offered has to turn
// up at least once in 300, and a bound has to hold in each one.
constexpr int kDraws = 300;

// Builds perQuality rows for each quality from 1 to 3, all of the fixture's default kind 3. The
// ids stay distinct and six digits long while perQuality is at most 100000: Pool(5) gives 100000
// to 100004, 200000 to 200004 and 300000 to 300004.
std::vector<std::string> Pool(int perQuality) {
    std::vector<std::string> rows;
    for (int quality = 1; quality <= 3; ++quality) {
        for (int i = 0; i < perQuality; ++i)
            rows.push_back(test::Passive(std::to_string(quality * 100000 + i), quality));
    }
    return rows;
}

int Count(const std::vector<game::PassiveData*>& offer, int quality) {
    return static_cast<int>(std::count_if(offer.begin(), offer.end(),
                                          [&](const game::PassiveData* p) { return p->Quality == quality; }));
}

bool Distinct(const std::vector<game::PassiveData*>& offer) {
    return std::set<game::PassiveData*>(offer.begin(), offer.end()).size() == offer.size();
}

}  // namespace

// Rows 100002 to 100005 each carry one reason to be held back: switched off, made only by
// combining, barred in mode 12, or opened in chapter 2. The first two reasons hold in each state
// tested here, while the other two fall away once the room type and the level change.
TEST(PassiveOffers, OfferOnlyWhatMayStillBeOffered) {
    test::GameWorld game;
    RefPassiveList& passives =
        test::LoadPassives(game, {
                                     test::Passive("100001", 1, 3),
                                     test::Passive("100002", 1, 3, R"("Active": 0)"),
                                     test::Passive("100003", 1, 3, R"("NeedCombine": 1)"),
                                     test::Passive("100004", 1, 3, R"("UnUseInMode": 12)"),
                                     test::Passive("100005", 1, 3, R"("UnlockChapter": 2)"),
                                     test::Passive("100006", 1, 7, R"("MaxCount": 2)"),
                                     test::Passive("100007", 2, 8),
                                 });
    const PassiveKindCounts none;
    const PassiveKindCounts fullKind{{7, 2}, {8, 0}};
    std::set<std::string> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const game::PassiveData* p : passives.GetRandomPassives(none, 3, 0)) seen.insert(p->Id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"100001", "100006", "100007"}));

    // Five places are more than the two rows left, so a single draw returns all that may be
    // offered and needs no repetition.
    const std::vector<std::string> offered = test::Ids(passives.GetRandomPassives(fullKind, 5, 0));
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()),
              (std::set<std::string>{"100001", "100007"}))
        << "kind 7 holds its limit; kind 8, learned 0 times below a limit of 99, is not full";

    // Room type 13 is not the barred 12, and level 2 lies in chapter 2 of the fixture's level
    // table, so 100004 and 100005 join the offer.
    game::gameDataRoomType.Set(13);
    game::PrefKey_CurrentLevel.Set(2);
    seen.clear();
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const game::PassiveData* p : passives.GetNewRandomPassives(none, 3, false)) seen.insert(p->Id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"100001", "100004", "100005", "100006", "100007"}));

    // Room type 0 is no run's: the rows of mode 0, barred nowhere, stay on offer there too.
    game::gameDataRoomType.Set(0);
    seen.clear();
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const game::PassiveData* p : passives.GetNewRandomPassives(none, 3, false)) seen.insert(p->Id);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"100001", "100004", "100005", "100006", "100007"}));
}

TEST(PassiveOffers, OnlyPassivesThatTheRegistryBuildsAreOffered) {
    struct Registry : engine::Tracked, game::PassiveRegistryView {
        bool KnowsPassive(std::string_view id) const override { return id != "100002" && id != "200000"; }
    } registry;
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, {
                                                            test::Passive("100001", 1, 3),
                                                            test::Passive("100002", 1, 4),
                                                            test::Passive("200000", 2, 5),
                                                            test::Passive("200001", 2, 6),
                                                            test::Passive("300000", 3, 7),
                                                        });
    const PassiveKindCounts none;
    const std::set<std::string> all{"100001", "100002", "200000", "200001", "300000"};
    const std::set<std::string> built{"100001", "200001", "300000"};
    const struct {
        const char* name;
        bool connected;
        std::set<std::string> offered;
    } cases[] = {
        {"without a registry every row counts", false, all},
        {"with one, rows without a configuration are left out", true, built},
    };
    // The cases share one world and nothing disconnects the registry, so the case without it has
    // to run first.
    for (const auto& c : cases) {
        if (c.connected) game::PassiveLinks::Current().registry.Connect(registry);
        std::set<std::string> seen;
        for (int draw = 0; draw < kDraws; ++draw) {
            // Both draws feed one set, so a row without a configuration fails the comparison
            // whichever of the two offers it.
            for (const game::PassiveData* p : passives.GetNewRandomPassives(none, 3, true))
                seen.insert(p->Id);
            for (const game::PassiveData* p : passives.GetRandomPassives(none, 3, 0)) seen.insert(p->Id);
        }
        EXPECT_EQ(seen, c.offered) << c.name;
    }
    // The registry is still connected here, yet all five rows are counted: leaving a row out of an
    // offer does not take it out of the list.
    EXPECT_EQ(passives.TmpList().size(), all.size()) << "the working list is whole again after the draws";
}

TEST(PassiveOffers, ABetterRerollAlwaysHoldsMoreThanQualityOne) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, Pool(5));
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<game::PassiveData*> offer = passives.GetNewRandomPassives({}, 3, true);
        // The size comes first because an offer of two rows would meet the limit on quality 1
        // whatever their quality.
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_TRUE(Distinct(offer));
        EXPECT_LT(Count(offer, 1), 3);
    }
}

TEST(PassiveOffers, ShortStocksGiveTheirSlotsToTheNearestQuality) {
    test::GameWorld game;
    // One passive of quality 3 and one of quality 2.
    RefPassiveList& passives = test::LoadPassives(
        game, {test::Passive("100001", 1), test::Passive("100002", 1), test::Passive("100003", 1),
               test::Passive("100004", 1), test::Passive("200001", 2), test::Passive("300001", 3)});
    // With one row each of quality 2 and 3, a second slot for either has no row left and must be
    // filled from another quality, with or without needUp.
    for (const bool needUp : {false, true}) {
        for (int draw = 0; draw < kDraws; ++draw) {
            const std::vector<game::PassiveData*> offer = passives.GetNewRandomPassives({}, 3, needUp);
            ASSERT_EQ(offer.size(), 3u);
            EXPECT_TRUE(Distinct(offer));
            EXPECT_LE(Count(offer, 3), 1);
            EXPECT_LE(Count(offer, 2), 1);
        }
    }
}

TEST(PassiveOffers, AQualityWithoutStockTakesTheLowerNeighbourFirst) {
    test::GameWorld game;
    // No quality 2: its slots (30 in 140) go to quality 1, so quality 3 keeps its own 10 in 140.
    RefPassiveList& passives =
        test::LoadPassives(game, {test::Passive("100001", 1), test::Passive("300001", 3)});
    // 1400 draws are ten times the total weight of 140, so quality 3 at 10 in 140 is expected 100
    // times, with a standard deviation near 10. The limits of 50 and 200 are then about five and
    // ten deviations away, which keeps chance failures very rare.
    constexpr int kSingles = 1400;
    int rare = 0;
    for (int draw = 0; draw < kSingles; ++draw) {
        // One slot per offer makes each draw a separate trial of the weights; with more slots, the
        // later ones would be drawn from a smaller stock.
        const std::vector<game::PassiveData*> offer = passives.GetNewRandomPassives({}, 1, false);
        ASSERT_EQ(offer.size(), 1u);
        rare += offer[0]->Quality == 3 ? 1 : 0;
    }
    EXPECT_GT(rare, 50);
    EXPECT_LT(rare, 200) << "about 100 expected; 400 if quality 2 went to the higher neighbour";
}

TEST(PassiveOffers, OffersShrinkWhenRowsRunOutAndTheListIsRestored) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(
        game, {test::Passive("100001", 2, 3, R"("MaxCount": 1)"), test::Passive("100002", 3, 4)});
    const size_t all = passives.Rows().size();
    for (int draw = 0; draw < kDraws; ++draw) {
        EXPECT_EQ(passives.GetNewRandomPassives({}, 3, draw % 2 == 0).size(), 2u);
        // Checked after each draw, since a row that was not put back would be missing from the
        // next offer.
        EXPECT_EQ(passives.TmpList().size(), all);
    }
    // Kind 3 stands at its row's own limit of 1 and kind 4 at the fixture's 99, so no row is left
    // to offer.
    const PassiveKindCounts full{{3, 1}, {4, 99}};
    EXPECT_TRUE(passives.GetNewRandomPassives(full, 3, true).empty());
    EXPECT_TRUE(passives.GetRandomPassives(full, 3, 0).empty());
    EXPECT_TRUE(passives.GetNewRandomPassives({}, 0, true).empty());
    EXPECT_EQ(passives.TmpList().size(), all);
    EXPECT_EQ(passives.GetNewRandomPassives({}, 1, false).size(), 1u);
}

TEST(PassiveOffers, TheOldDrawForcesATargetQualityIntoTheThirdPlace) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(
        game, {test::Passive("100001", 1), test::Passive("100002", 1), test::Passive("100003", 1),
               test::Passive("100004", 1), test::Passive("300001", 3)});
    for (int draw = 0; draw < kDraws; ++draw) {
        // The last argument is the target quality. A plain random pick of three out of five would
        // often miss the single row of quality 3, so finding it in each of 300 draws shows that it
        // was forced in.
        const std::vector<game::PassiveData*> offer = passives.GetRandomPassives({}, 3, 3);
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_TRUE(Distinct(offer));
        EXPECT_EQ(Count(offer, 3), 1);
    }
}

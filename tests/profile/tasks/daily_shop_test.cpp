/*
 * Checks how the daily shop draws its offers and when it draws them again. The gear tables and the
 * clock have to be set before the first Instance() call in a world, because that first access
 * finds no saved record and draws at once. IsTimeOut both asks and acts: when a redraw is due it
 * replaces the offers, resets Count to 3 and returns true. Drawn rows are recognised by id, from
 * 100 for equipment and from 500 for relics.
 */
#include "profile/tasks/daily_shop_data.h"

#include <gtest/gtest.h>

#include <set>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/clock.h"
#include "profile/save/version_data_manager.h"
#include "support/game_world.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;
// The first figure is 20834 whole days, a midnight in UTC. Starting at noon leaves room to move
// six hours on and stay within the day.
constexpr int64_t kNoon = 1'800'057'600 + 12 * 3600;

/// Equipment rows: the drawable ones are the quality-2 weapons and hero fragments.
std::string EquipRows(int drawable) {
    // These four rows must stay out of the draw: the first has the wrong quality, the others the
    // wrong type. Their ids below 100 let a test spot them.
    std::string text = R"([{"Id": 1, "TypeString": "Weapon", "Quality": 1},
        {"Id": 2, "TypeString": "Armor", "Quality": 3}, {"Id": 3, "TypeString": "Material", "Quality": 3},
        {"Id": 4, "TypeString": "Ring", "Quality": 4})";
    // Even steps give weapons and odd ones hero fragments, so a count of 4 yields weapons 100 and
    // 102 and fragments 101 and 103.
    for (int i = 0; i < drawable; ++i)
        text += ",{\"Id\": " + std::to_string(100 + i) + ", \"TypeString\": \"" +
                (i % 2 ? "HeroFragment" : "Weapon") + "\", \"Quality\": 2}";
    return text + "]";
}

std::string RelicRows(int drawable) {
    // The quality-0 row is the one that must not be drawn.
    std::string text = R"([{"Id": 1, "Quality": 0})";
    for (int i = 0; i < drawable; ++i) text += ",{\"Id\": " + std::to_string(500 + i) + ", \"Quality\": 1}";
    return text + "]";
}

void LoadGear(test::GameWorld& game, int equips, int relics) {
    RefEquipList::Instance().Load(EquipRows(equips));
    RefRelicList::Instance().Load(RelicRows(relics));
    // The clock counts microseconds, so the seconds are multiplied by a million.
    static_cast<engine::ManualClock&>(game.World().Clock()).SetUtcMicros(kNoon * 1'000'000);
}

class DailyShopTest : public testing::Test {
protected:
    // Left out of SetUp so that a test picks its pool sizes before it first touches shop().
    void Load(int equips, int relics) { LoadGear(game, equips, relics); }
    DailyShopData& shop() { return DailyShopData::Instance(); }
    test::GameWorld game;
};

TEST_F(DailyShopTest, TheFirstCheckDrawsAndTheSameDayKeepsTheOffers) {
    Load(6, 6);
    ASSERT_EQ(shop().Data.size(), 3u);
    EXPECT_EQ(shop().Count, 3);
    EXPECT_EQ(shop().Timespan, kNoon);
    // The purchase mark and Count are moved off their fresh values so that the redraw on the next
    // day can be seen to reset both.
    shop().Purchased(1);
    shop().Count = 1;
    const std::string saved = game.Store().GetString(DailyShopData::Key());

    EXPECT_FALSE(shop().IsTimeOut(kNoon + 6 * 3600));
    EXPECT_TRUE(shop().Data[1].Purchased);
    shop().Purchased(7);
    EXPECT_EQ(game.Store().GetString(DailyShopData::Key()), saved) << "no such offer: nothing saved";

    EXPECT_TRUE(shop().IsTimeOut(kNoon + kDay));
    EXPECT_EQ(shop().Count, 3);
    EXPECT_FALSE(shop().Data[1].Purchased);
}

TEST_F(DailyShopTest, OffersAreDistinctDrawableRowsWithTheirCountsAndDiscounts) {
    Load(4, 4);
    // Looked up by exact float equality, so a discount has to be the very same float as one of
    // these literals.
    const std::set<float> discounts = {0.95f, 0.90f, 0.85f, 0.80f};
    // The draw is random, so the rules are checked over 40 draws of three offers.
    for (int draw = 0; draw < 40; ++draw) {
        shop().Refresh();
        ASSERT_EQ(shop().Data.size(), 3u);
        // The kind is part of the key because equipment and relic ids come from separate tables.
        std::set<std::pair<bool, int>> seen;
        for (size_t i = 0; i < shop().Data.size(); ++i) {
            const DailyShopData::Info& offer = shop().Data[i];
            EXPECT_EQ(offer.Uid, static_cast<int>(i));
            EXPECT_TRUE(seen.insert({offer.IsRelic, offer.Id}).second) << "repeated " << offer.Id;
            EXPECT_TRUE(discounts.count(offer.Discount)) << offer.Discount;
            EXPECT_FALSE(offer.IsMaterial);
            EXPECT_FALSE(offer.UseGold);
            if (offer.IsRelic) {
                EXPECT_GE(offer.Id, 500);
                EXPECT_EQ(offer.Num, 1);
            } else if (offer.IsHeroFragment) {
                EXPECT_GE(offer.Num, 1);
                EXPECT_LE(offer.Num, 5);
            } else {
                EXPECT_GE(offer.Id, 100) << "only drawable equipment";
                EXPECT_EQ(offer.Num, 1);
            }
        }
    }
}

TEST(DailyShop, AnEmptyPoolGivesItsSlotsToTheOtherAndBothEmptyLeaveThemOut) {
    const struct {
        int equips, relics;
        size_t offers;
    } cases[] = {{0, 5, 3}, {5, 0, 3}, {1, 1, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        // A new world for each case, since the offers are drawn once on first access and would
        // otherwise carry over.
        test::GameWorld game;
        LoadGear(game, c.equips, c.relics);
        const std::vector<DailyShopData::Info>& offers = DailyShopData::Instance().Data;
        EXPECT_EQ(offers.size(), c.offers) << c.equips << " " << c.relics;
        if (c.equips == 0 || c.relics == 0) {
            // With no equipment the offers must all be relics, with no relics none may be; when
            // both are empty the loop has nothing to check.
            for (const DailyShopData::Info& offer : offers) EXPECT_EQ(offer.IsRelic, c.equips == 0);
        }
        // One row in each pool fills two slots and the third is dropped. Either kind may come
        // first, but Uid still follows the position.
        if (c.offers == 2) {
            EXPECT_NE(offers[0].IsRelic, offers[1].IsRelic);
            EXPECT_EQ(offers[1].Uid, 1);
        }
    }
}

TEST_F(DailyShopTest, AnUpdateOfTheGameRedrawsOnTheSameDay) {
    Load(6, 6);
    shop().Count = 0;
    VersionDataManager::MiniShopRefreshDone.Set(0);  // as on the first start after the update
    EXPECT_TRUE(shop().IsTimeOut(kNoon));
    EXPECT_EQ(shop().Count, 3);
    // The redraw has to mark itself as done, or the same moment would trigger it again.
    EXPECT_FALSE(shop().IsTimeOut(kNoon));
}

}  // namespace
}  // namespace game

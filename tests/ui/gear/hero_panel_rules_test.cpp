/*
 * Checks the hero panel's decisions apart from its windows: the face of the upgrade button, which
 * hero a fling or a dot leads to, which slot a new piece goes into, and the bonus figures on the
 * hero sheet. The first four tests pass plain values and need no tables. The last two load content
 * first, because properties and heroes are built from table rows.
 */
#include "ui/gear/panel/hero_panel_rules.h"

#include <gtest/gtest.h>

#include "config/role/ref_role_list.h"
#include "support/game_world.h"

namespace game {
namespace {

using namespace hero_panel;

TEST(HeroPanelRules, TheUpgradeButtonFollowsTheCooldownStamp) {
    // Large enough to resemble a real clock value, yet it and the sums below still fit in a 32-bit
    // int.
    const int now = 1'800'000'000;
    const struct {
        const char* name;
        int stamp;
        UpgradeFace face;
    } cases[] = {
        {"no cool-down", 0, UpgradeFace::Cost},
        {"cooling down", now + 300, UpgradeFace::Video},
        {"the last second", now + 1, UpgradeFace::Video},
        {"just ended", now, UpgradeFace::Free},
        {"ended long ago", now - 5000, UpgradeFace::Free},
    };
    // The stamp is the moment the cool-down ends, and 0 means none. Only a stamp later than `now`
    // gives Video, so one equal to `now` is already Free.
    for (const auto& c : cases) EXPECT_EQ(UpgradeFaceOf(c.stamp, now), c.face) << c.name;
}

TEST(HeroPanelRules, AFlingMovesOneHeroOnlyWhenFastEnough) {
    const struct {
        const char* name;
        float velocity;
        float corner;
        int rest;
    } cases[] = {
        {"slower than 50 snaps back", 49, 30, 2},      {"slow to the left snaps back", -49, -30, 2},
        {"fast right: the previous hero", 400, 10, 1}, {"fast right past the edge stays", 400, -10, 2},
        {"fast left: the next hero", -400, -10, 3},    {"fast left before the edge stays", -400, 10, 2},
    };
    // The start is hero 2. At 49 either way it stays. At 400 it moves only when velocity and
    // corner have the same sign: both positive gives 1, both negative gives 3.
    for (const auto& c : cases) EXPECT_EQ(SnapAfterFling(c.velocity, 2, c.corner), c.rest) << c.name;
}

TEST(HeroPanelRules, ADotStepsOneHeroTowardsItself) {
    // Indexes count from 0, so dot 3 in the message is index 2. The result is the next hero on the
    // way, 1, not the dot's own.
    EXPECT_EQ(SnapTowardsDot(0, 2, 3), 1) << "three heroes, on the first, dot 3 moves one";
    EXPECT_EQ(SnapTowardsDot(2, 0, 3), 1);
    // -1 means there is nothing to move; it also answers a current index outside 0 to 2.
    EXPECT_EQ(SnapTowardsDot(1, 1, 3), -1) << "its own dot";
    EXPECT_EQ(SnapTowardsDot(-1, 1, 3), -1) << "no hero shown";
    EXPECT_EQ(SnapTowardsDot(3, 1, 3), -1) << "beyond the dots";
}

TEST(HeroPanelRules, AnEmptySlotIsPickedByKindAndOrder) {
    using Slots = std::vector<std::pair<std::string, bool>>;
    // The flag is true for an empty slot.
    const Slots bothFull{{"Weapon_1", false}, {"SubWeapon_1", true}, {"Weapon_2", false}};
    const Slots secondFree{{"Weapon_1", false}, {"SubWeapon_1", true}, {"Weapon_2", true}};
    const Slots one{{"Weapon_1", false}, {"SubWeapon_1", true}};
    // An empty string means the kind has slots but none was chosen. The free SubWeapon_1 must not
    // be taken although its name contains "Weapon".
    EXPECT_EQ(PickEmptySlot(bothFull, "Weapon", false), std::string()) << "both weapon slots taken";
    EXPECT_EQ(PickEmptySlot(secondFree, "Weapon", false), "Weapon_2");
    EXPECT_EQ(PickEmptySlot(one, "Weapon", false), "Weapon_1") << "the only slot, though filled";
    EXPECT_EQ(PickEmptySlot(one, "Weapon", true), std::string()) << "every slot asked for";
    // nullopt, unlike the empty string, means there is no slot of this kind at all.
    EXPECT_EQ(PickEmptySlot(one, "Armor", false), std::nullopt);
    EXPECT_EQ(PickEmptySlot(secondFree, "SubWeapon", false), "SubWeapon_1") << "sub-weapons are not weapons";
}

TEST(HeroPanelRules, PropertiesAddUpByIdAndNeverAcrossIds) {
    test::GameWorld game;
    game.UseShippedContent();
    RefRelicRandomPropertyList::Instance().Init();
    // Values arrive as text and are added per id: 301 gets 12 + 8 = 20, 201 gets 5.5 + 1 = 6.5. An
    // id that is absent, such as 101, totals 0.
    const std::map<int, PropertyEntity> totals =
        SumProperties({PropertyEntity(301, "12"), PropertyEntity(201, "5.5"), PropertyEntity(301, "8"),
                       PropertyEntity(201, "1")});
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_FLOAT_EQ(RelicTotal(totals, 301), 20.0f);
    EXPECT_FLOAT_EQ(RelicTotal(totals, 201), 6.5f);
    EXPECT_FLOAT_EQ(RelicTotal(totals, 101), 0.0f);
}

TEST(HeroPanelRules, TheSheetShowsTheWornGearsShares) {
    test::GameWorld game;
    game.UseShippedContent();
    RefRoleList::Instance().Init();
    RefRelicRandomPropertyList::Instance().Init();
    // A copy, so the changes below do not reach the shared table.
    RoleData row = *RefRoleList::Instance().Get(1001);
    row.StrongProperty_Name = "HP";
    row.StrongProperty_Value_Add = 2.5f;
    const RoleInfo hero(row, RoleMsg{"1001", 4, 0});
    // A hero strong in health shows its share of the base health with no relic at all.
    SheetBonus bonus = GearBonus({}, {}, hero, 0, 0);
    ASSERT_TRUE(bonus.health);
    // The share is a percentage of base health, rounded up: a strong value of 10 on 205 health
    // gives 20.5, shown as 21.
    EXPECT_EQ(*bonus.health, static_cast<int>(std::ceil(hero.StrongValue() * 0.01f * hero.HP())));
    EXPECT_FALSE(bonus.attack) << "no attack share: nothing appended";
    EXPECT_FALSE(bonus.defence);
    EXPECT_FALSE(bonus.crit);

    // A relic's fixed defence counts itself and lifts nothing else.
    bonus = GearBonus({}, SumProperties({PropertyEntity(302, "7")}), hero, 0, 0);
    ASSERT_TRUE(bonus.defence);
    EXPECT_EQ(*bonus.defence, 7);

    // Talents open the critical lines, in percent.
    bonus = GearBonus({}, {}, hero, 4, 10);
    ASSERT_TRUE(bonus.crit);
    EXPECT_FLOAT_EQ(*bonus.crit, 4);
    EXPECT_FLOAT_EQ(*bonus.critDamage, 10);
    EXPECT_EQ(BonusPercentPiece(*bonus.crit), "<color=green>+4.0%</color>");
    // Zero still yields a piece of text, so leaving a bonus out depends on its optional being
    // empty, not on this function.
    EXPECT_EQ(BonusPiece(0), "<color=green>+0</color>");
}

}  // namespace
}  // namespace game

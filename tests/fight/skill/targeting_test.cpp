/*
 * Places fighters in an arena under a camera looking straight down and checks whom each SkillTools
 * search picks. Tests spawn monsters at chosen distances and usually let the arena step, then call
 * the searches directly, with no cast or trigger between. Health, the dead flag and the invisible
 * state are written straight onto the fighters, so later checks in a test depend on what earlier
 * lines left set. The last tests cover where a blink lands beside a wall and the measures that
 * ignore height.
 */
#include "fight/fighter/roster/skill_tools.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace game {
namespace {

using Search = RuneSkillData::SearchEnemyType;
using engine::Vec3;

/// A monster of the shipped table without skills or AI: it stays where it is put.
constexpr int kMonster = 67;

/// An arena seen from straight above: the screen shows about ±8 units across (x) and ±15
/// along z round the origin.
struct Targeting : testing::Test {
    // Has to come first: the hero and the camera below are made through it while the fixture is
    // being built.
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove();

    // A health of 0 keeps what the monster table gives. The check is EXPECT_TRUE because the fatal
    // ASSERT macros need a function that returns void.
    PlayerCtrl& Monster(Vec3 pos, int health = 0) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(kMonster, pos);
        EXPECT_TRUE(m);
        if (health > 0) m->health = health;
        return *m;
    }
    void Settle() { arena.Step(0.1f); }
};

TEST_F(Targeting, TheSideTestFollowsTheCastersIdAndSide) {
    PlayerCtrl& monster = Monster({3, 0, 0});
    PlayerCtrl& other = Monster({-3, 0, 0});
    const std::string& heroId = hero.OwnerID();
    const struct {
        SkillTargetEnum side;
        bool self, ally, foe;
    } cases[] = {
        {SkillTargetEnum::Enemy, false, false, true},
        {SkillTargetEnum::Self, true, false, false},
        {SkillTargetEnum::Teammate, false, true, false},
        {SkillTargetEnum::SeldAndTeammate, true, true, false},
        {SkillTargetEnum::All, true, true, true},
    };
    // From the first monster: itself, its team-mate and the hero.
    for (const auto& c : cases) {
        const int s = static_cast<int>(c.side);
        EXPECT_EQ(SkillTools::IsTargetByTargetEnum(c.side, monster.OwnerID(), monster.SideID(), &monster),
                  c.self)
            << s;
        EXPECT_EQ(SkillTools::IsTargetByTargetEnum(c.side, monster.OwnerID(), monster.SideID(), &other),
                  c.ally)
            << s;
        EXPECT_EQ(SkillTools::IsTargetByTargetEnum(c.side, monster.OwnerID(), monster.SideID(), &hero), c.foe)
            << s;
    }
    // An empty caster id or a missing target fails the test even for All, which otherwise accepts
    // everyone.
    EXPECT_FALSE(SkillTools::IsTargetByTargetEnum(SkillTargetEnum::All, "", 0, &hero));
    EXPECT_FALSE(SkillTools::IsTargetByTargetEnum(SkillTargetEnum::All, heroId, 1, nullptr));
}

TEST_F(Targeting, EveryRulePicksItsFighterOnTheRightSide) {
    // Distances from the hero are 2, 9 and 4, and the health shares 50/60, 400/400 and 90/300.
    // Each rule therefore has one clear winner, and lowest health and lowest share name different
    // fighters.
    PlayerCtrl& near = Monster({2, 0, 0}, 50);
    PlayerCtrl& far = Monster({0, 0, 9}, 400);
    PlayerCtrl& hurt = Monster({-4, 0, 0}, 90);
    Settle();
    hurt.MaxHealth = 300;
    near.MaxHealth = 60;
    far.MaxHealth = 400;
    const struct {
        Search rule;
        float dis;
        CharacterBaseCtrl* expected;
    } cases[] =
        {
            {Search::MinDis, 1.0f, &near},  // the distance is not used: 200
            {Search::MaxDis, 20.0f, &far},        {Search::MaxDis, 5.0f, &hurt},
            {Search::MinHp, 20.0f, &near},        {Search::MaxHp, 20.0f, &far},
            {Search::MinHpPercent, 20.0f, &hurt},  // 0.3 before 50/60; 400/400 never counts
            {Search::MinHp, 1.0f, nullptr},
        };
    // The limit decides as much as the rule: farthest within 5 gives the one at 4, since 9 is out
    // of reach, and within 1 there is nobody.
    for (const auto& c : cases) {
        EXPECT_EQ(
            SkillTools::GetTargetBySeachType(hero, c.rule, SkillTargetEnum::Enemy, false, c.dis, false, true),
            c.expected)
            << static_cast<int>(c.rule) << " within " << c.dis;
    }
    // From a monster, enemies are the hero alone, and its own kind are team-mates.
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(near, SkillTargetEnum::Enemy, true, 200, false), &hero);
    // Hurt is 6 away from near and far is about 9.2, so the caster's nearest team-mate is hurt.
    // Once the caster itself is allowed, as in the next check, its distance of 0 wins.
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(near, SkillTargetEnum::Teammate, true, 200, false), &hurt);
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(near, SkillTargetEnum::SeldAndTeammate, true, 200, false),
              &near);
}

// Both stand 3 from the hero with 80 health, so distance and health tie, and the fighter spawned
// first is expected each time.
TEST_F(Targeting, TheFirstOfEqualsWinsAndTheDeadAreSkipped) {
    PlayerCtrl& first = Monster({3, 0, 0}, 80);
    PlayerCtrl& second = Monster({-3, 0, 0}, 80);
    Settle();
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 10, false), &first);
    EXPECT_EQ(SkillTools::GetSkillTarget_MaxDis(hero, SkillTargetEnum::Enemy, true, 10, false), &first);
    EXPECT_EQ(SkillTools::GetSkillTarget_MinHp(hero, {}, SkillTargetEnum::Enemy, true, 10), &first);
    // Only the flag is set; body and health stay as they were, so the search must go by the flag.
    // It is cleared again because the limit checks below need the first monster back.
    first.HasDead = true;
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 10, false), &second);
    first.HasDead = false;
    // Exactly at the limit: the nearest needs less, the farthest allows equal.
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 3, false), nullptr);
    EXPECT_EQ(SkillTools::GetSkillTarget_MaxDis(hero, SkillTargetEnum::Enemy, true, 3, false), &first);
}

TEST_F(Targeting, OffScreenAndInvisibleFightersAreLeftOutWhereTheRuleSays) {
    PlayerCtrl& hidden = Monster({2, 0, 0}, 10);
    // At z 40 it is well outside the 15 or so units on screen. With 5 health against 10 it would
    // win the lowest-health search if the screen were not looked at.
    PlayerCtrl& away = Monster({0, 0, 40}, 5);
    Settle();
    hidden.playerStateNum()[PlayerState::Invisible] = 1;
    // The invisible one is not the nearest nor the farthest, but it is the weakest on screen.
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 200, false), nullptr);
    EXPECT_EQ(SkillTools::GetSkillTarget_MaxDis(hero, SkillTargetEnum::Enemy, true, 200, false), nullptr);
    EXPECT_EQ(SkillTools::GetSkillTarget_MinHp(hero, {}, SkillTargetEnum::Enemy, true, 200), &hidden);
    EXPECT_EQ(SkillTools::GetSkillTarget_Random(hero, {}, SkillTargetEnum::Enemy, true, 200, nullptr),
              &hidden);
    // The one off screen only counts for a list that does not look at the screen.
    EXPECT_EQ(SkillTools::GetSkillTargets(hero, {}, SkillTargetEnum::Enemy, 200, true),
              (std::vector<CharacterBaseCtrl*>{&hidden}));
    EXPECT_EQ(SkillTools::GetSkillTargets(hero, {}, SkillTargetEnum::Enemy, 200, false),
              (std::vector<CharacterBaseCtrl*>{&hidden, &away}));
}

TEST_F(Targeting, HealthShareSearchesCountOnlySharesBelowOne) {
    PlayerCtrl& full = Monster({2, 0, 0});
    Settle();
    // A share of exactly 1 must not count, with the last argument either way. Losing a single
    // point is enough to bring the monster in.
    full.health = full.MaxHealth;
    EXPECT_EQ(SkillTools::GetSkillTarget_MinHpPercent(hero, {}, SkillTargetEnum::Enemy, true, 20, false),
              nullptr);
    EXPECT_EQ(SkillTools::GetSkillTarget_MinHpPercent(hero, {}, SkillTargetEnum::Enemy, true, 20, true),
              nullptr);
    full.health = full.MaxHealth - 1;
    EXPECT_EQ(SkillTools::GetSkillTarget_MinHpPercent(hero, {}, SkillTargetEnum::Enemy, true, 20, true),
              &full);
}

TEST_F(Targeting, RandomAndRemovingSearchesLeaveOutTheNamedFighters) {
    PlayerCtrl& a = Monster({2, 0, 0});
    PlayerCtrl& b = Monster({4, 0, 0});
    PlayerCtrl& c = Monster({6, 0, 0});
    Settle();
    std::map<CharacterBaseCtrl*, int> picks;
    const std::vector<CharacterBaseCtrl*> without{&b};
    // With two candidates left, about 100 picks each are expected in 200 draws. The bound of 50
    // leaves wide room for chance and still catches a search that favours one of them.
    for (int i = 0; i < 200; ++i) {
        ++picks[SkillTools::GetSkillTarget_Random(hero, {}, SkillTargetEnum::Enemy, true, 20, &without)];
    }
    EXPECT_EQ(picks.count(&b), 0u);
    EXPECT_GT(picks[&a], 50);
    EXPECT_GT(picks[&c], 50);
    const std::vector<CharacterBaseCtrl*> struck{&a};
    // With the nearest struck out, the one at 4 is next from the origin. Searching from x 5.5
    // turns it round: 6 is 0.5 away and 4 is 1.5, so distance counts from the given point and not
    // from the hero.
    EXPECT_EQ(SkillTools::GetSkillTarget_RemoveSomedies({}, hero, SkillTargetEnum::Enemy, struck, 20), &b);
    EXPECT_EQ(
        SkillTools::GetSkillTarget_RemoveSomedies({5.5f, 0, 0}, hero, SkillTargetEnum::Enemy, struck, 20),
        &c);
}

TEST_F(Targeting, AWallOnTheLineHidesAFighterFromTheWallCheckingSearches) {
    // Hero at 0, wall centred on z 3, monster at 6: the straight line between them has to cross
    // the wall.
    PlayerCtrl& behind = Monster({0, 0, 6});
    Settle();
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>().SetSize({6, 4, 1});
    wall->Transform().SetPosition({0, 1, 3});
    arena.Step(0.05f);
    // The same search without the wall check finds the monster, which shows that the wall alone
    // causes the two empty results below.
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 20, false), &behind);
    EXPECT_EQ(SkillTools::GetSkillTarget_MinDis(hero, SkillTargetEnum::Enemy, true, 20, true), nullptr);
    EXPECT_EQ(SkillTools::GetSkillTarget_MaxDis(hero, SkillTargetEnum::Enemy, true, 20, true), nullptr);
}

TEST_F(Targeting, ABlinkLandsOnTheFirstFreePointAndNeverBehindItsStart) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>().SetSize({2, 4, 2});
    // The box covers x from -1 to 1 and z from 9 to 11.
    wall->Transform().SetPosition({0, 1, 10});
    arena.Step(0.05f);
    const struct {
        const char* name;
        Vec3 start, end, expected;
        float tolerance;
    } cases[] = {
        {"clear end, its own height", {0, 0, 0}, {5, 2, 0}, {5, 2, 0}, 0.0f},
        // Steps of 0.4 back from z = 10 until the probe (radius 0.4) clears the wall's face at 9.
        {"into the wall", {0, 0, 0}, {0, 1, 10}, {0, 0, 8.4f}, 0.05f},
        {"starts in the wall too", {0, 0, 9.5f}, {0, 0, 10.5f}, {0, 0, 9.5f}, 0.0f},
        {"end at its start, in the wall", {0.5f, 0, 10}, {0.5f, 0, 10}, {0.5f, 0, 10}, 0.0f},
    };
    // For "into the wall" the tries are 10, 9.6, 9.2, 8.8 and 8.4. At 8.8 the probe still reaches
    // 9.2, inside the wall; at 8.4 it ends at 8.8 and is clear. When no free point lies before the
    // start, the start itself is returned, also when start and end are the same and there is no
    // direction to step in.
    for (const auto& c : cases) {
        const Vec3 at = SkillTools::GetFlashPoint(c.start, c.end);
        EXPECT_NEAR(at.x, c.expected.x, c.tolerance + 1e-4f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, c.tolerance + 1e-4f) << c.name;
        EXPECT_NEAR(at.z, c.expected.z, c.tolerance + 1e-4f) << c.name;
    }
}

TEST_F(Targeting, GroundPlaneMeasuresIgnoreHeight) {
    // The differences are 3 in x and 4 in z, so 9 + 16 = 25 and its root 5; the 8 in height plays
    // no part. XZDir returns the plain difference, not a unit vector.
    EXPECT_EQ(SkillTools::XZSqrMagnitude({1, 5, 1}, {4, -3, 5}), 25.0f);
    EXPECT_EQ(SkillTools::XZMagnitude({1, 5, 1}, {4, -3, 5}), 5.0f);
    EXPECT_EQ(SkillTools::XZDir({1, 5, 1}, {4, -3, 5}), (Vec3{3, 0, 4}));
    // Even the smallest number above or below zero comes back as exactly 0, while an ordinary
    // value such as 0.25 passes unchanged.
    EXPECT_EQ(SkillTools::CompareZero(std::numeric_limits<float>::denorm_min()), 0.0f);
    EXPECT_EQ(SkillTools::CompareZero(-std::numeric_limits<float>::denorm_min()), 0.0f);
    EXPECT_EQ(SkillTools::CompareZero(0.25f), 0.25f);
}

}  // namespace
}  // namespace game

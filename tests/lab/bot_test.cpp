#include "lab/bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/skills/active_skills.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/support/arena.h"
#include "lab/ui_probe.h"
#include "profile/save/keys_profile.h"

namespace lab {
namespace {

using Kind = BotAction::Kind;

// A small arena on the floor plane: the hero in the middle, what lies round it per case.
struct ArenaCase {
    const char* what;
    BotView view;
    Kind kind;
    engine::Vec2 axis;
    const char* reason;
};

// Each case's first decision by a fresh bot of `seed`.
void ExpectFirstDecisions(const std::vector<ArenaCase>& cases, uint64_t seed) {
    for (const ArenaCase& c : cases) {
        Bot bot(seed);
        const BotAction action = bot.Decide(c.view);
        EXPECT_EQ(action.kind, c.kind) << c.what;
        EXPECT_EQ(action.axis, c.axis) << c.what;
        EXPECT_EQ(action.reason, c.reason) << c.what;
    }
}

BotView Arena(float yaw = 0) {
    BotView view;
    view.hero = engine::Vec2{0, 0};
    view.cameraYaw = yaw;
    return view;
}

TEST(Bot, DecidesFromWhatLiesInTheArena) {
    std::vector<ArenaCase> cases;
    {
        BotView view = Arena();
        view.dangers.push_back({{0.5f, 0}, 1.5f});
        cases.push_back({"a warning to the right: away to the left", view, Kind::Walk, {-1, 0}, "dodge"});
    }
    {
        // Screen-up is world +x under a camera turned 90 degrees: away from +x is down.
        BotView view = Arena(90);
        view.dangers.push_back({{0.5f, 0}, 1.5f});
        cases.push_back({"the camera's yaw turns the stick", view, Kind::Walk, {0, -1}, "dodge"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(1.5f, 0);
        view.dangers.push_back({{0, -1}, 1.5f});
        cases.push_back({"a warning beats a near monster", view, Kind::Walk, {0, 1}, "dodge"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(2, 2);
        view.dangers.push_back({{6, 0}, 1.5f});
        cases.push_back({"a monster in reach, a warning far: stand", view, Kind::Stand, {}, "strike"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(8, 8);
        view.monsters.emplace_back(-12, 0);
        view.openDoor = engine::Vec2{0, 10};
        cases.push_back({"the nearest far monster before the door", view, Kind::Walk, {1, 1}, "approach"});
    }
    {
        BotView view = Arena();
        view.openDoor = engine::Vec2{0.5f, 10};
        cases.push_back({"a clear level: to the open door", view, Kind::Walk, {0, 1}, "door"});
    }
    {
        BotView view = Arena();
        cases.push_back({"nothing to do: wait", view, Kind::Stand, {}, "wait"});
    }
    {
        BotView view;
        view.monsters.emplace_back(1, 1);
        cases.push_back({"no hero: wait", view, Kind::Stand, {}, "wait"});
    }
    ExpectFirstDecisions(cases, 7);
}

TEST(Bot, KeepsOutOfWhatTheSkillsLeaveOnTheFloor) {
    std::vector<ArenaCase> cases;
    {
        BotView view = Arena();
        view.volumes.push_back({{0.5f, 0}, {}, 2});
        cases.push_back(
            {"standing in a pool: out, away from its middle", view, Kind::Walk, {-1, 0}, "leave"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(2, 0);
        view.volumes.push_back({{-0.2f, 0}, {0, 4}, 0.6f});
        cases.push_back({"in a swept line beside a monster in reach: out square to the line",
                         view,
                         Kind::Walk,
                         {1, 0},
                         "leave"});
    }
    {
        BotView view = Arena();
        view.openDoor = engine::Vec2{0, 10};
        view.volumes.push_back({{0, 5}, {}, 1});
        cases.push_back({"a pool further on leaves the way alone", view, Kind::Walk, {0, 1}, "door"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(2.5f, 0);
        view.volumes.push_back({{2.5f, 0}, {}, 1.5f});
        cases.push_back(
            {"a monster in reach stands in a pool: strike from its edge", view, Kind::Stand, {}, "strike"});
    }
    {
        BotView view = Arena();
        view.dangers.push_back({{0.5f, 0}, 1.5f});
        view.volumes.push_back({{-1.3f, 0}, {}, 0.6f});
        cases.push_back(
            {"a warning's dodge turns half aside of a pool behind", view, Kind::Walk, {-1, 1}, "dodge"});
    }
    {
        BotView view = Arena();
        view.monsters.emplace_back(1.4f, 0);
        view.volumes.push_back({{-1.3f, 0}, {}, 0.6f});
        cases.push_back(
            {"backing off a monster turns aside of a pool behind", view, Kind::Walk, {-1, 1}, "back"});
    }
    // The seed whose side, where either would do, is the one the cases name.
    ExpectFirstDecisions(cases, 2);
}

// Walks the hero by the bot's decisions, a tenth of a unit a step along the stick's way.
engine::Vec2 Walked(engine::Vec2 hero, const BotAction& action) {
    if (action.kind != Kind::Walk) return hero;
    return hero + action.axis.Normalized() * 0.1f;
}

TEST(Bot, WalksRoundAPoolAcrossTheWayAlongItsEdge) {
    Bot bot(2);
    BotView view = Arena();
    view.openDoor = engine::Vec2{0, 10};
    const BotVolume pool{{0, 3}, {}, 1.5f};
    view.volumes.push_back(pool);
    float nearest = 100;
    int steps = 0;
    for (; steps < 400 && engine::Distance(*view.hero, *view.openDoor) > 0.5f; ++steps) {
        const BotAction action = bot.Decide(view);
        ASSERT_EQ(action.reason, "door") << "step " << steps;
        view.hero = Walked(*view.hero, action);
        nearest = std::min(nearest, engine::Distance(*view.hero, pool.centre) - pool.radius);
    }
    EXPECT_LT(steps, 400) << "never reached the door";
    EXPECT_GT(nearest, 0) << "walked through the pool";
    EXPECT_LT(nearest, Bot::kVolumeMargin + 0.2f) << "went wide of its edge";
}

TEST(Bot, WaitsAtAPoolsEdgeThenGoesInToTheMonsterStandingInIt) {
    // A boss that stands in its own pool, wider than the blades' reach: keeping out would never
    // end the level. The bot keeps out for a while, then goes in and fights from inside.
    Bot bot(2);
    BotView view = Arena();
    view.monsters.emplace_back(0, 8);
    const BotVolume pool{{0, 8}, {}, 5};
    view.volumes.push_back(pool);
    int atEdge = -1, inside = -1, step = 0;
    std::string reason;
    for (; step < 600 && reason != "strike"; ++step) {
        const BotAction action = bot.Decide(view);
        reason = action.reason;
        EXPECT_NE(reason, "leave") << "turned back inside at step " << step;
        view.hero = Walked(*view.hero, action);
        const float clearance = engine::Distance(*view.hero, pool.centre) - pool.radius;
        if (atEdge < 0 && clearance < Bot::kVolumeMargin + Bot::kVolumeLookAhead) atEdge = step;
        if (inside < 0 && clearance < 0) inside = step;
    }
    ASSERT_EQ(reason, "strike") << "never came within the blades' reach";
    ASSERT_GE(atEdge, 0);
    EXPECT_GE(inside - atEdge, Bot::kVolumePatience - 1) << "went straight in";
    EXPECT_LT(step, atEdge + 2 * Bot::kVolumePatience) << "slow to go in";
    // It fights from inside until its daring runs out.
    int striking = 1;
    while (striking < Bot::kVolumeDaring && bot.Decide(view).reason == "strike") ++striking;
    EXPECT_GE(striking, Bot::kVolumeDaring / 2);
}

TEST(Bot, PressesTheFirstButtonThenLetsThePanelAnswer) {
    Bot bot(1);
    BotView view = Arena();
    view.monsters.emplace_back(1, 0);
    view.buttons = {{"Canvas/RevivePanel/FreeReviveBtn", {270, 500}},
                    {"Canvas/RevivePanel/CloseBtn", {270, 700}}};
    const BotAction first = bot.Decide(view);
    EXPECT_EQ(first.kind, Kind::Tap);
    EXPECT_EQ(first.button.name, "Canvas/RevivePanel/FreeReviveBtn");
    EXPECT_EQ(first.button.centre, (engine::Vec2{270, 500}));
    // The same button still shows on the next steps: no second press before the pause.
    for (int step = 0; step < Bot::kTapPause; ++step) EXPECT_NE(bot.Decide(view).kind, Kind::Tap);
    EXPECT_EQ(bot.Decide(view).kind, Kind::Tap);
}

TEST(Bot, TakesTheRarestPassiveCardAfterTheButtonsItPrefers) {
    auto card = [](const char* name, int rarity) { return FoundButton{3, rarity, {name, {}}}; };
    const std::vector<BotButton> order =
        InPreference({card("left", 1), card("middle", 3), FoundButton{0, 0, {"revive", {}}}, card("right", 3),
                      FoundButton{6, 0, {"go", {}}}});
    std::vector<std::string> names;
    names.reserve(order.size());
    for (const BotButton& button : order) names.push_back(button.name);
    EXPECT_EQ(names, (std::vector<std::string>{"revive", "middle", "right", "left", "go"}));
}

TEST(Bot, TheSameSeedLeavesTheMiddleOfAWarningTheSameWay) {
    BotView view = Arena();
    view.dangers.push_back({{0, 0}, 2});
    std::vector<float> sides;
    for (uint64_t seed = 0; seed < 16; ++seed) {
        const BotAction once = Bot(seed).Decide(view);
        const BotAction again = Bot(seed).Decide(view);
        ASSERT_EQ(once.kind, Kind::Walk);
        EXPECT_EQ(once.axis, again.axis) << "seed " << seed;
        EXPECT_EQ(once.axis.y, 0);
        sides.push_back(once.axis.x);
    }
    // Seeds differ in the side they take.
    EXPECT_NE(std::count(sides.begin(), sides.end(), 1.0f), 0);
    EXPECT_NE(std::count(sides.begin(), sides.end(), -1.0f), 0);
}

TEST(Bot, KeepsBackingFromAFollowingMonsterUntilTheBladesReachIt) {
    // A monster that walks as fast as the hero stays pressed inside the ring if the bot stands
    // as soon as it is out of the inner reach: it keeps stepping back to the blades' reach.
    Bot bot(3);
    auto near = [&](float x) {
        BotView view = Arena();
        view.monsters.emplace_back(x, 0);
        return bot.Decide(view);
    };
    EXPECT_EQ(near(2.0f).reason, "strike") << "met in the ring's band: stand";
    const BotAction pressed = near(1.4f);
    EXPECT_EQ(pressed.reason, "back");
    EXPECT_EQ(pressed.axis, (engine::Vec2{-1, 0}));
    for (float x : {1.6f, 2.0f, 2.9f}) EXPECT_EQ(near(x).reason, "back") << "still following at " << x;
    EXPECT_EQ(near(3.0f).reason, "strike") << "back at the reach";
    EXPECT_EQ(near(2.0f).reason, "strike") << "coming in again through the blades";
}

TEST(Bot, WalksOutPastAMonsterThatPinsItInACorner) {
    // The hero in the arena's corner (the floor is x and y from 0 to 10), a monster standing
    // beside it in the blades' reach that they do not wear down: standing there would never end
    // the level. The bot walks round the monster, along the edge, out to the open floor; on the
    // side whose way round is a pool, the other side.
    for (const bool pooled : {false, true}) {
        for (uint64_t seed = 0; seed < 4; ++seed) {
            Bot bot(seed);
            BotView view = Arena();
            view.monsters.emplace_back(1.6f, 1.6f);
            if (pooled) view.volumes.push_back({{0, 4}, {}, 1});
            float furthest = 0;
            for (int step = 0; step < 3 * Bot::kStandoffSteps; ++step) {
                const BotAction action = bot.Decide(view);
                engine::Vec2 at = Walked(*view.hero, action);
                at = {std::clamp(at.x, 0.0f, 10.0f), std::clamp(at.y, 0.0f, 10.0f)};
                view.hero = at;
                furthest = std::max(furthest, at.Magnitude());
                if (pooled) {
                    EXPECT_GT(engine::Distance(at, view.volumes[0].centre) - 1, 0)
                        << "seed " << seed << " step " << step;
                }
            }
            EXPECT_GT(furthest, 3.0f) << "still in the corner, seed " << seed << (pooled ? ", pool" : "");
        }
    }
}

TEST(Bot, TurnsAsideAndStillForwardWhenAWalkStopsGettingAnywhere) {
    // Held at a corner on the way to the door: the turn aside keeps the way's component, so
    // the hero slides off the corner and on, rather than along to the next one.
    Bot bot(5);
    BotView view = Arena();
    view.openDoor = engine::Vec2{0, 10};
    for (int step = 1; step < Bot::kStuckSteps; ++step) ASSERT_EQ(bot.Decide(view).reason, "door");
    const BotAction first = bot.Decide(view);
    EXPECT_EQ(first.reason, "detour");
    EXPECT_EQ(first.axis.y, 1);
    EXPECT_NE(first.axis.x, 0);
    for (int step = 1; step < Bot::kDetourSteps; ++step) ASSERT_EQ(bot.Decide(view).axis, first.axis);
    // Still held after the turn: the other side.
    BotAction second;
    for (int step = 0; step <= Bot::kStuckSteps + 1 && second.reason != "detour"; ++step)
        second = bot.Decide(view);
    EXPECT_EQ(second.reason, "detour");
    EXPECT_EQ(second.axis, (engine::Vec2{-first.axis.x, 1}));
}

TEST(Bot, TurnsFurtherRoundWhileTheSameSpotStillHoldsIt) {
    // A pocket between a rock and a hearth: neither half turn gets anywhere, so the next turns
    // go square to the way, then back past square, then straight back.
    Bot bot(5);
    BotView view = Arena();
    view.openDoor = engine::Vec2{0, 10};
    std::vector<engine::Vec2> turns;
    for (int step = 0; turns.size() < 7 && step < 20 * (Bot::kStuckSteps + Bot::kDetourSteps); ++step) {
        const BotAction action = bot.Decide(view);
        if (action.reason == "detour" && (turns.empty() || turns.back() != action.axis))
            turns.push_back(action.axis);
    }
    ASSERT_EQ(turns.size(), 7u);
    const float side = -turns[0].x;
    const std::vector<engine::Vec2> expected = {{-side, 1},  {side, 1},  {-side, 0}, {side, 0},
                                                {-side, -1}, {side, -1}, {0, -1}};
    EXPECT_EQ(turns, expected);
}

TEST(Bot, GoesOnRoundAHoldupThatTheStraightWayLeadsBackInto) {
    // Each turn aside frees the hero, and the straight way to the door brings it back to the
    // same spot: the next holdup there takes the next turn, and once round, longer turns.
    Bot bot(5);
    BotView view = Arena();
    view.openDoor = engine::Vec2{0, 10};
    struct Detour {
        engine::Vec2 axis;
        int steps;
    };
    std::vector<Detour> detours;
    bool turning = false;
    for (int step = 0; (detours.size() < 9 || turning) && step < 40 * (Bot::kStuckSteps + Bot::kDetourSteps);
         ++step) {
        const BotAction action = bot.Decide(view);
        const bool detour = action.reason == "detour";
        if (detour && !turning) detours.push_back({action.axis, 0});
        if (detour) ++detours.back().steps;
        turning = detour;
        view.hero = detour ? *view.hero + action.axis * 0.1f : engine::Vec2{0, 0};
    }
    ASSERT_EQ(detours.size(), 9u);
    const float side = -detours[0].axis.x;
    const std::vector<engine::Vec2> axes = {{-side, 1}, {side, 1}, {-side, 0}, {side, 0}, {-side, -1},
                                            {side, -1}, {0, -1},   {-side, 1}, {side, 1}};
    for (size_t i = 0; i < detours.size(); ++i) {
        EXPECT_EQ(detours[i].axis, axes[i]) << "detour " << i;
        EXPECT_EQ(detours[i].steps, i < 7 ? Bot::kDetourSteps : 2 * Bot::kDetourSteps) << "detour " << i;
    }
}

// A newcomer against the campaign's bot on one small field: a monster that follows the hero
// keeps in the blades' reach, where the campaign's bot stands to strike (until it would take
// the stand for a standoff).
TEST(Bot, ANewcomerWalksThreeQuartersOfTheTimeWhereTheBotStands) {
    for (const BotProfile& profile : {BotProfile{}, kNewcomer}) {
        Bot bot(4, profile);
        BotView view = Arena();
        int walked = 0, spells = 0;
        Kind last = Kind::Stand;
        constexpr int kSteps = Bot::kStandoffSteps;
        for (int step = 0; step < kSteps; ++step) {
            view.monsters = {*view.hero + engine::Vec2{2, 0}};
            const BotAction action = bot.Decide(view);
            // Slowly, so that the monster seen late is still in reach.
            if (action.kind == Kind::Walk) view.hero = *view.hero + action.axis.Normalized() * 0.01f;
            if (action.kind == Kind::Walk) ++walked;
            if (action.kind == Kind::Walk && last != Kind::Walk) ++spells;
            last = action.kind;
            EXPECT_EQ(action.reason, action.kind == Kind::Walk ? "wander" : "strike") << "step " << step;
        }
        EXPECT_DOUBLE_EQ(bot.WalkedShare(), double(walked) / kSteps);
        if (profile.walkShare == 0) {
            EXPECT_EQ(walked, 0);
            continue;
        }
        EXPECT_GE(walked, kSteps * 3 / 4);
        EXPECT_LE(walked, kSteps * 3 / 4 + Bot::kWanderSteps);
        // In spells of half a second or more, not a stick rocking at every step.
        EXPECT_LE(spells, walked / Bot::kWanderSteps);
    }
}

TEST(Bot, ANewcomerMeetsWhatTheFieldDoesHalfASecondLate) {
    // A monster far to the right jumps to the left at step 40: the bot turns at once, the
    // newcomer `reactionSteps` later.
    for (const BotProfile& profile : {BotProfile{}, kNewcomer}) {
        Bot bot(4, profile);
        BotView view = Arena();
        view.monsters.emplace_back(20, 0);
        int turned = -1;
        for (int step = 0; step < 120 && turned < 0; ++step) {
            if (step == 40) view.monsters = {{-20, 0}};
            const BotAction action = bot.Decide(view);
            ASSERT_EQ(action.reason, "approach") << "step " << step;
            if (action.axis.x < 0) turned = step;
            view.hero = Walked(*view.hero, action);
        }
        EXPECT_EQ(turned, 40 + profile.reactionSteps);
    }
    // It steers the hero from where it stands now: at the tutorial's ring it stops at once.
    Bot bot(4, kNewcomer);
    BotView view = Arena();
    view.marker = engine::Vec2{0, 3};
    int step = 0;
    while (step < 200 && bot.Decide(view).kind == Kind::Walk) {
        view.hero = *view.hero + engine::Vec2{0, 0.1f};
        ++step;
    }
    EXPECT_NEAR(view.hero->y, 3 - Bot::kMarkerReach, 0.11f) << "overshot the ring";
}

TEST(Bot, ANewcomerDodgesNothing) {
    // What the campaign's bot steps out of, the newcomer walks on through to the monster.
    BotView warned = Arena();
    warned.monsters.emplace_back(0, 8);
    warned.dangers.push_back({{0.5f, 0}, 1.5f});
    BotView pooled = Arena();
    pooled.monsters.emplace_back(0, 8);
    pooled.volumes.push_back({{0.5f, 0}, {}, 2});
    BotView across = Arena();
    across.monsters.emplace_back(0, 8);
    across.volumes.push_back({{0, 1.9f}, {}, 1.5f});
    const struct {
        const char* what;
        BotView view;
        const char* botReason;
    } cases[] = {{"a warning under the hero", warned, "dodge"},
                 {"a pool under the hero", pooled, "leave"},
                 {"a pool just ahead: round it", across, "approach"}};
    for (const auto& c : cases) {
        Bot bot(2);
        const BotAction dodged = bot.Decide(c.view);
        EXPECT_EQ(dodged.reason, c.botReason) << c.what;
        EXPECT_NE(dodged.axis, (engine::Vec2{0, 1})) << c.what;
        Bot newcomer(2, kNewcomer);
        const BotAction straight = newcomer.Decide(c.view);
        EXPECT_EQ(straight.reason, "approach") << c.what;
        EXPECT_EQ(straight.axis, (engine::Vec2{0, 1})) << c.what;
    }
}

}  // namespace
}  // namespace lab

namespace lab {
namespace {

// Real fighters in the fight's test arena, the hero past the tutorial (so that it can be hurt).
class BotLook : public testing::Test {
protected:
    static constexpr int kLeaper = 102;
    static constexpr const char* kLeaperShots = "20000067";
    static constexpr int kQuiet = 67;
    static constexpr const char* kFlowerField = "20000118";

    void SetUp() override {
        arena.LookFromAbove();
        game::HandGuideLevel.Set(5);
        hero = &arena.SpawnHero({0, 0, 0});
        arena.Step(0.5f);
    }
    BotView Look() { return LookAtWorld(arena.World(), {}); }
    // Live hit volumes of skills that the hero cast.
    int HerosOwn() {
        int own = 0;
        VisitActive(arena.World(), [&](engine::GameObject& object) {
            const auto* volume = object.GetComponent<game::SkillCollider>();
            if (volume && volume->IsActiveAndEnabled() && volume->colliderInfo().AtkCtrl.TryGet() == hero)
                ++own;
        });
        return own;
    }

    test::Arena arena{1, game::content::RegisterActiveSkills};
    game::PlayerCtrl* hero = nullptr;
};

TEST_F(BotLook, SeesTheShotsPoolWhileItWouldHurtTheHero) {
    engine::Ref<game::PlayerCtrl> leaper = arena.SpawnMonsterWithoutRules(kLeaper, {0, 0, 3});
    arena.Step(2.5f);
    hero->SelfTrans().SetPosition({0, 0, 0});
    hero->health = hero->MaxHealth;
    leaper->SkillComponent()->TryUseSkill(kLeaperShots, hero, hero->SelfTrans().Position());
    // The shot in flight is no volume on the floor.
    for (int step = 0; step < 120 && hero->health == hero->MaxHealth; ++step) {
        arena.Step(1.0f / 60);
        EXPECT_TRUE(Look().volumes.empty()) << "step " << step;
    }
    ASSERT_LT(hero->health, hero->MaxHealth) << "the shot never struck";
    // Out of the way of the pool that the shot leaves where it stopped, which starts hurting
    // half a second in and lasts five.
    hero->SelfTrans().SetPosition({6, 0, 0});
    std::vector<BotVolume> seen;
    for (int step = 0; step < 90 && seen.empty(); ++step) {
        arena.Step(1.0f / 60);
        seen = Look().volumes;
    }
    ASSERT_EQ(seen.size(), 1u) << "no pool seen";
    const BotVolume pool = seen.front();
    EXPECT_LT(engine::Distance(pool.centre, {0, 0}), 1.5f) << "not where the shot struck";
    EXPECT_EQ(pool.along, (engine::Vec2{}));
    EXPECT_GT(pool.radius, 1.5f);
    EXPECT_LT(pool.radius, 2.5f);
    arena.Step(2.0f);
    ASSERT_EQ(Look().volumes.size(), 1u) << "gone while the hero kept out";
    // Walked in, the hero is struck once; the pool then hurts it no more and the bot may stand in it.
    const int health = hero->health;
    hero->SelfTrans().SetPosition({pool.centre.x, 0, pool.centre.y});
    arena.Step(0.1f);
    EXPECT_LT(hero->health, health);
    EXPECT_TRUE(Look().volumes.empty());
}

TEST_F(BotLook, LeavesTheHerosOwnFieldOut) {
    engine::Ref<game::PlayerCtrl> target = arena.SpawnMonster(kQuiet, {2, 0, 0});
    ASSERT_TRUE(target);
    hero->SkillComponent()->AddSkill(kFlowerField, false);
    hero->SkillComponent()->TryUseSkill(kFlowerField, target.TryGet(), target->SelfTrans().Position());
    arena.Step(0.5f);
    ASSERT_GT(HerosOwn(), 0) << "the field is not out";
    EXPECT_TRUE(Look().volumes.empty());
}

}  // namespace
}  // namespace lab

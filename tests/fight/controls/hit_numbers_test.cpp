// The floating hit numbers: they follow their fighter on screen, and numbers that start on one
// fighter together fan out instead of covering each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/damage_texts.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/ui_follow.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

/// The screen points of the labels of the numbers that float now, by their root's position.
std::vector<engine::Vec3> FloatingLabels(test::Arena& arena) {
    std::vector<engine::Vec3> labels;
    for (const auto& fx : arena.Pool().RunningFxs()) {
        if (!fx || !fx->ActiveInHierarchy()) continue;
        const UIFollow* follow = fx->GetComponent<UIFollow>();
        if (!follow || !follow->UI_Text) continue;
        labels.push_back(follow->UI_Text->Transform().Position());
    }
    return labels;
}

TEST(HitNumbers, EqualHitsInOneFrameFanOutOverTheirFighter) {
    test::Arena arena;
    arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    engine::Ref<PlayerCtrl> gloop = arena.SpawnMonster(1, {4, 0, 0});
    ASSERT_TRUE(gloop);
    arena.Step(0.1f);
    constexpr int kHits = 3;
    for (int i = 0; i < kHits; ++i) FightFloatingTexts::ShowNumber(*gloop, 12, engine::Color::White());
    arena.Step(0.02f);
    const std::vector<engine::Vec3> labels = FloatingLabels(arena);
    ASSERT_EQ(labels.size(), static_cast<size_t>(kHits)) << "the pool holds the template \"HitNum\"";
    std::set<std::pair<int, int>> spots;
    for (const engine::Vec3& at : labels) spots.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    EXPECT_EQ(spots.size(), labels.size()) << "no two numbers stand on one spot";
    for (const engine::Vec3& at : labels)
        for (const engine::Vec3& other : labels) {
            if (&at == &other) continue;
            const float dx = at.x - other.x, dy = at.y - other.y;
            EXPECT_GT(dx * dx + dy * dy, 30.0f * 30.0f) << "far enough apart to read";
        }
}

// A monster hit beside the hero: its numbers and reaction texts float on the bar layer under the
// hero's own bar, so the hero's health stays readable.
TEST(HitNumbers, NumbersBesideTheHeroFloatUnderTheHeroBar) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    arena.LookFromAbove();
    engine::Ref<PlayerCtrl> gloop = arena.SpawnMonster(1, {1, 0, 0});
    ASSERT_TRUE(gloop);
    arena.Step(0.1f);
    const HpItem* bar = arena.Bars().Find(hero.OwnerID());
    ASSERT_NE(bar, nullptr) << "the hero has its bar";
    for (int i = 0; i < 3; ++i) FightFloatingTexts::ShowNumber(*gloop, 363, engine::Color::White());
    FightFloatingTexts::ShowReaction(*gloop, 2272, engine::Color::White(), engine::Color::Black());
    arena.Step(0.02f);
    int floating = 0;
    for (const auto& fx : arena.Pool().RunningFxs()) {
        if (!fx || !fx->ActiveInHierarchy() || fx->Transform().Parent() != bar->Transform().Parent())
            continue;
        ++floating;
        EXPECT_LT(fx->Transform().SiblingIndex(), bar->Transform().SiblingIndex()) << fx->Name();
    }
    EXPECT_EQ(floating, 4) << "the numbers and the reaction float on the bar layer";
}

/// How strongly a floating number's label is drawn: its own opacity under its groups'.
float DrawnAlpha(const engine::Label& label) {
    return label.Color().a * engine::GroupStateOf(label.GameObject()).alpha;
}

engine::Rect RectOf(const engine::Component& node) {
    return node.GameObject().GetComponent<engine::RectTransform>()->WorldRect();
}

// Numbers on a monster beside the hero rise through the hero's health number; at no frame of
// their float is one that meets it drawn at full strength, so its digits cannot mix with the
// hero's. A monster's numbers away from the hero are drawn at full strength.
TEST(HitNumbers, NumbersOverTheHeroHealthAreNeverDrawnAtFullStrength) {
    const struct {
        const char* name;
        engine::Vec3 monster;
        bool besideHero;
    } cases[] = {{"beside the hero", {1, 0, 0}, true}, {"away from the hero", {8, 0, 6}, false}};
    for (const auto& c : cases) {
        test::Arena arena;
        PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
        arena.LookFromAbove();
        engine::Ref<PlayerCtrl> gloop = arena.SpawnMonsterWithoutRules(1, c.monster);
        ASSERT_TRUE(gloop) << c.name;
        arena.Step(0.1f);
        const HpItem* bar = arena.Bars().Find(hero.OwnerID());
        ASSERT_TRUE(bar && bar->HpText) << "the hero's bar shows its health";
        // Reused numbers as well as new ones: the pool keeps them faded or not from their last use.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3; ++i) FightFloatingTexts::ShowNumber(*gloop, 363, engine::Color::White());
            int overHealth = 0;
            float strongest = 0.0f;
            for (int frame = 0; frame < 60 * 2; ++frame) {
                arena.Step(1.0f / 60.0f);
                const engine::Rect health = RectOf(*bar->HpText);
                for (const auto& fx : arena.Pool().RunningFxs()) {
                    const UIFollow* follow =
                        fx && fx->ActiveInHierarchy() ? fx->GetComponent<UIFollow>() : nullptr;
                    if (!follow || !follow->UI_Text) continue;
                    const float alpha = DrawnAlpha(*follow->UI_Text);
                    strongest = std::max(strongest, alpha);
                    if (!RectOf(*follow->UI_Text).Overlaps(health)) continue;
                    ++overHealth;
                    EXPECT_LE(alpha, 0.5f) << c.name << ", round " << round << ", frame " << frame;
                }
            }
            EXPECT_EQ(overHealth > 0, c.besideHero) << c.name << ": the numbers rise through the hero's";
            if (!c.besideHero) {
                EXPECT_FLOAT_EQ(strongest, 1.0f) << c.name;
            }
            arena.Step(1.0f);
        }
    }
}

TEST(HitNumbers, TheFanGrowsWhileNumbersCrowdAndStartsAgainAfterAPause) {
    const struct {
        const char* name = nullptr;
        int order = 0;
        engine::Vec2 offset;
    } cases[] = {
        {"first", 0, {0, 0}},     {"second, right", 1, {64, 40}}, {"third, left", 2, {-64, 40}},
        {"fourth", 3, {128, 80}}, {"seventh", 6, {-192, 120}},    {"eighth, round again", 7, {0, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vec2 at = UIFollow::FanOffset(c.order);
        EXPECT_FLOAT_EQ(at.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.offset.y) << c.name;
    }
    test::Arena arena;
    engine::GameObject& a = *engine::GameObject::Create("a").TryGet();
    engine::GameObject& b = *engine::GameObject::Create("b").TryGet();
    constexpr double kSoon = HitNumberCrowd::kCrowdSeconds * 0.8;
    HitNumberCrowd crowd;
    EXPECT_EQ(crowd.Next(&a.Transform(), 5.0), 0);
    EXPECT_EQ(crowd.Next(&a.Transform(), 5.0), 1) << "the same frame";
    EXPECT_EQ(crowd.Next(&b.Transform(), 5.0), 0) << "another fighter fans on its own";
    EXPECT_EQ(crowd.Next(&a.Transform(), 5.0 + kSoon), 2) << "while the one before still pops";
    EXPECT_EQ(crowd.Next(&a.Transform(), 5.0 + 2 * kSoon), 3) << "each number keeps the crowd going";
    EXPECT_EQ(crowd.Next(&a.Transform(), 6.0), 0) << "after a pause, the middle again";
    EXPECT_EQ(crowd.Next(&b.Transform(), 6.0), 0);
}

}  // namespace
}  // namespace game

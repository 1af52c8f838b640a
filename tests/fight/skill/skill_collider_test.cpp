#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// A monster of the shipped table without skills or AI: it stands where it is put.
constexpr int kStill = 67;

using engine::Vec3;
using Kind = SkillCollider::OnTriggerType;

// A monster's hit volume, 2 units deep, standing at the origin; a monster of its side walks through it
// (struck as a team-mate).
struct Colliders : testing::Test {
    test::Arena arena;
    // Both fighters stay on screen (a monster off screen for 8 s dies).
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove(25.0f);
    // The caster is a monster too: the hero's set-up is not needed to strike.
    engine::Ref<PlayerCtrl> hero = arena.SpawnMonster(kStill, {0, 0, -20});
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {0, 0, 6});
    std::shared_ptr<SubSkillBase> skill = std::make_shared<SubSkillBase>();
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Volume");
    SkillCollider* collider = nullptr;
    std::vector<Kind> heard;
    // Where each contact was announced, with the object struck.
    std::vector<std::pair<const engine::GameObject*, Vec3>> points;

    void SetUp() override {
        ASSERT_TRUE(hero && monster);
        skill->Init(*hero, "20000001", "200000011");
        skill->SetSkillTarget(
            std::make_shared<SkillTarget>(Vec3::Zero(), Vec3::Zero(), "0", SkillTargetEnum::Teammate, false));
        auto& box = fx->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({4, 2, 2});
        collider = &fx->AddComponent<SkillCollider>();
        FightBus<FightMsg::HitBroadcast>::Listen(skill->Notify(),
                                                 Callback<engine::Collider&, Vec3, Kind>::From(
                                                     [this](engine::Collider& other, Vec3 point, Kind kind) {
                                                         heard.push_back(kind);
                                                         points.emplace_back(&other.GameObject(), point);
                                                     }));
    }
    void Arm(Kind type, float interval, std::vector<int> layers = {12, 19, 20}) {
        collider->Init(*skill, SkillCollider::ColliderInfo(hero.Get(), type, std::move(layers),
                                                           SkillTargetEnum::Enemy, interval));
    }
    // The monster walks from z = 6 to z = -6 at `speed`, then stands still for `rest` s.
    void Walk(float speed, float rest = 0.0f) {
        for (int i = 0; 6.0f - static_cast<float>(i) * speed / 60.0f > -6.0f; ++i) {
            monster->Transform().SetPosition({0, 0, 6.0f - static_cast<float>(i) * speed / 60.0f});
            arena.Step(1.0f / 60);
        }
        arena.Step(rest);
    }
    int Count(Kind kind) const { return static_cast<int>(std::count(heard.begin(), heard.end(), kind)); }
};

TEST_F(Colliders, EachTypeCountsItsOwnContacts) {
    const struct {
        Kind type;
        float interval;
        int enters, stays, exits;
    } cases[] = {
        {Kind::Enter, 0.0f, 1, 0, 0},
        {Kind::Exit, 0.0f, 0, 0, 1},
        {Kind::EnterAndExit, 0.0f, 1, 0, 1},
        // Leaving within the interval of the enter is not announced again.
        {Kind::EnterAndExit, 10.0f, 1, 0, 0},
        {Kind::StayAndExit, 10.0f, 0, 1, 0},
        {Kind::EnterAndStay, 10.0f, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        skill->HitHistory()->clear();
        heard.clear();
        Arm(c.type, c.interval);
        Walk(3.0f);
        EXPECT_EQ(Count(Kind::Enter), c.enters);
        EXPECT_EQ(Count(Kind::Stay), c.stays);
        EXPECT_EQ(Count(Kind::Exit), c.exits);
        arena.Step(11.0f);
    }
}

TEST_F(Colliders, AStayIsAnnouncedAtMostOncePerInterval) {
    Arm(Kind::Stay, 0.5f);
    monster->Transform().SetPosition(Vec3::Zero());
    arena.Step(2.0f);
    EXPECT_GE(Count(Kind::Stay), 4);
    EXPECT_LE(Count(Kind::Stay), 5);
}

TEST_F(Colliders, OtherLayersAndOtherSidesAreNotStruck) {
    Arm(Kind::Enter, 0.0f, {LayerManager::LAYER_WALL});
    Walk(3.0f);
    EXPECT_TRUE(heard.empty());
    skill->SkillTarget()->TargetType = SkillTargetEnum::Enemy;
    Arm(Kind::Enter, 0.0f);
    Walk(3.0f);
    EXPECT_TRUE(heard.empty());
    // A wall on a listed layer is announced like a fighter.
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->AddComponent<engine::BoxCollider>();
    Arm(Kind::Enter, 0.0f, {12, 16, 19});
    arena.Step(0.1f);
    EXPECT_EQ(Count(Kind::Enter), 1);
}

TEST_F(Colliders, AStrikeShowsWhereTheVolumeMeetsAWallsSide) {
    // The volume's middle against a box of 20 x 3 x 40 whose middle stands at x = -13.
    const struct {
        const char* what;
        int layer;
        float yaw;
        Vec3 size, volume, expected;
    } cases[] = {
        // Touching from the field: the nearest point of the wall.
        {"outside", LayerManager::LAYER_WALL, 0, {20, 3, 40}, {-1.5f, 1, 2}, {-3, 1, 2}},
        // Deep in the box beyond its face: that face, at the volume's height and across.
        {"inside", LayerManager::LAYER_WALL, 0, {20, 3, 40}, {-6, 1, 2}, {-3, 1, 2}},
        {"inside, near the top", LayerManager::LAYER_WALL, 0, {20, 3, 40}, {-6, 2.9f, 2}, {-3, 2.9f, 2}},
        // A box turned a quarter round, its long side across the field the same.
        {"turned", LayerManager::LAYER_WALL, 90, {40, 3, 20}, {-6, 1, 2}, {-3, 1, 2}},
        // In the ground (the arena's floor is ground as well) the middle's own place holds.
        {"ground", LayerManager::LAYER_GROUND, 0, {20, 3, 40}, {-6, 1, 2}, {-6, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
        wall->SetLayer(c.layer);
        wall->Transform().SetPosition({-13, 1.5f, 0});
        wall->Transform().SetEulerAngles({0, c.yaw, 0});
        wall->AddComponent<engine::BoxCollider>().SetSize(c.size);
        fx->Transform().SetPosition(c.volume);
        points.clear();
        Arm(Kind::EnterAndStay, 0.0f, {c.layer});
        arena.Step(0.1f);
        int struck = 0;
        for (const auto& [object, point] : points) {
            if (object != wall.TryGet()) continue;
            ++struck;
            EXPECT_NEAR(point.x, c.expected.x, 1e-3f);
            EXPECT_NEAR(point.y, c.expected.y, 1e-3f);
            EXPECT_NEAR(point.z, c.expected.z, 1e-3f);
        }
        EXPECT_GT(struck, 0);
        engine::Destroy(wall);
        arena.Step(0.1f);
    }
}

TEST_F(Colliders, AnAcceptedFighterBecomesTheLastHit) {
    Arm(Kind::Enter, 0.0f);
    EXPECT_FALSE(skill->LastHitPlayer);
    Walk(3.0f);
    EXPECT_EQ(skill->LastHitPlayer.TryGet(), monster.TryGet());
    Arm(Kind::Enter, 0.0f);
    EXPECT_FALSE(skill->LastHitPlayer);
}

TEST_F(Colliders, ASprintBoxGrowsBehindTheDashAndShrinksAfter) {
    fx->GetComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    auto& sprint = fx->AddComponent<SkillCollider_Sprint>();
    sprint.Speed = 10.0f;
    sprint.FadeOffTime = 0.3f;
    sprint.Init(*skill,
                SkillCollider::ColliderInfo(hero.Get(), Kind::Enter, {12}, SkillTargetEnum::Enemy, 0));
    // Growing until the fade-off time; then growth and shrinking cancel while the dash lasts.
    for (int i = 0; i < 60; ++i) {
        arena.Step(1.0f / 60);
        ASSERT_TRUE(sprint.OnUpdate(true));
    }
    EXPECT_NEAR(sprint.Size().z, 1.0f + 10.0f * 0.3f, 0.2f);
    int frames = 0;
    while (sprint.OnUpdate(false) && frames < 200) {
        arena.Step(1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.4f, 0.05f);
}

}  // namespace
}  // namespace game

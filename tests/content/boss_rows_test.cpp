// The shipped AI rows of the ranged bosses, the kings and the splitting family, run by their
// own AI in the arena against a hero that stands still (it has no blades here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/skills/active_skills.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace game::test {
namespace {

// The hero's blades reach about 6.7 units; the stand-off rows stop a boss at 7.3.
constexpr float kBladesReach = 6.7f;
constexpr float kStandOff = 7.3f;
constexpr float kStep = 0.1f;

struct BossRows : testing::Test {
    ::test::Arena arena{3, content::RegisterActiveSkills};
    PlayerCtrl* hero = nullptr;

    void SetUp() override {
        arena.LookFromAbove();
        // Past the tutorial, during which the hero takes no damage.
        HandGuideLevel.Set(5);
        hero = &arena.SpawnHero({0, 0, 0});
    }

    float Distance(PlayerCtrl& monster) const {
        const engine::Vec3 a = monster.SelfTrans().Position();
        const engine::Vec3 b = hero->SelfTrans().Position();
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    /// Steps for up to `seconds`, or until `done` holds; the nearest `monster` came to the hero.
    float NearestOver(PlayerCtrl& monster, float seconds, const std::function<bool()>& done = {}) {
        float nearest = Distance(monster);
        for (float t = 0.0f; t < seconds && !(done && done()); t += kStep) {
            arena.Step(kStep);
            nearest = std::min(nearest, Distance(monster));
        }
        return nearest;
    }

    /// Whether `monster` has started a cast of `skillId`.
    static bool HasCast(PlayerCtrl& monster, const std::string& skillId) {
        SkillEntityBase* entity = monster.SkillComponent()->GetSkillItemBySkillId(skillId);
        return entity && entity->SkillMain();
    }
};

TEST_F(BossRows, RangedBossesAndKingsWalkUpAndStopJustBeyondTheBlades) {
    // Rows whose attacks leave the boss where it stands.
    for (const int row : {504, 505, 601, 604, 630, 631}) {
        SCOPED_TRACE("monster " + std::to_string(row));
        engine::Ref<PlayerCtrl> boss = arena.SpawnMonster(row, {0, 0, 12});
        ASSERT_TRUE(boss);
        EXPECT_GT(NearestOver(*boss, 6.0f), kBladesReach);
        EXPECT_LT(Distance(*boss), kStandOff + 0.5f);
        boss->OnDeath("");
        arena.Step(kStep);
    }
}

TEST_F(BossRows, KingManHoldsBackThroughItsOpeningThenClosesInForItsBlow) {
    engine::Ref<PlayerCtrl> king = arena.SpawnMonster(601, {0, 0, 12});
    ASSERT_TRUE(king);
    EXPECT_GT(NearestOver(*king, 15.0f), kBladesReach);
    EXPECT_TRUE(HasCast(*king, "20000068"));
    EXPECT_TRUE(HasCast(*king, "20000051"));
    EXPECT_FALSE(HasCast(*king, "20000050"));

    const float nearest = NearestOver(*king, 20.0f, [&] { return HasCast(*king, "20000050"); });
    EXPECT_TRUE(HasCast(*king, "20000050"));
    EXPECT_LT(nearest, 4.8f);
}

TEST_F(BossRows, PiecesThatReachTheHeroDoNotShelterOnItsSpot) {
    // Under the ring's blades, the spot the hero stands on is the one place they miss: a piece
    // that stayed there would outlive the fight.
    for (const int row : {6025, 6046, 602, 603}) {
        SCOPED_TRACE("monster " + std::to_string(row));
        engine::Ref<PlayerCtrl> piece = arena.SpawnMonster(row, {3, 0, 0});
        ASSERT_TRUE(piece);
        float onSpot = 0.0f;
        float longest = 0.0f;
        float near = 0.0f;
        for (int i = 0; static_cast<float>(i) * kStep < 20.0f; ++i) {
            arena.Step(kStep);
            onSpot = Distance(*piece) < 2.0f ? onSpot + kStep : 0.0f;
            longest = std::max(longest, onSpot);
            if (Distance(*piece) < kBladesReach) near += kStep;
        }
        EXPECT_LT(longest, 4.0f);
        // It still keeps within the blades' reach most of the time.
        EXPECT_GT(near, 15.0f);
        piece->OnDeath("");
        arena.Step(kStep);
    }
}

}  // namespace
}  // namespace game::test

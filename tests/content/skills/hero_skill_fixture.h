#pragma once
// The arena in which the hero's own skills are tried: the shipped active skills, seen from
// above, a save past the tutorial (during which the hero takes no damage) and its hero at the
// origin, with its movement and stick when the fixture asks for them.
#include <gtest/gtest.h>

#include "content/skills/active_skills.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace test {

class HeroSkillFixture : public testing::Test {
protected:
    /// A monster without skills or AI, standing where it is put.
    static constexpr int kQuiet = 67;

    explicit HeroSkillFixture(bool withStick = false) : withStick_(withStick) {}

    void SetUp() override {
        arena.LookFromAbove();
        game::HandGuideLevel.Set(5);
        hero = &arena.SpawnHero({0, 0, 0}, withStick_);
        arena.Step(0.2f);
    }

    Arena arena{1, game::content::RegisterActiveSkills};
    game::PlayerCtrl* hero = nullptr;

private:
    bool withStick_;
};

}  // namespace test

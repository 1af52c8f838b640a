#pragma once
// The hero-skill arena for one cast at a time: the hero's own automatic skills stay quiet, and
// monsters that stand still are put where a cast should or should not reach.
#include <vector>

#include "content/skills/hero_skill_fixture.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"

namespace test {

class QuietHeroFixture : public HeroSkillFixture {
protected:
    void SetUp() override {
        HeroSkillFixture::SetUp();
        if (game::AIComponent* ai = hero->AiComponent()) ai->SetPause(true);
    }

    engine::Ref<game::PlayerCtrl> Monster(engine::Vec3 pos) {
        engine::Ref<game::PlayerCtrl> m = arena.SpawnMonster(kQuiet, pos);
        EXPECT_TRUE(m) << "a monster spawns at " << pos.x << ", " << pos.z;
        return m;
    }

    static std::vector<int> Healths(const std::vector<engine::Ref<game::PlayerCtrl>>& monsters) {
        std::vector<int> healths;
        healths.reserve(monsters.size());
        for (const auto& m : monsters) healths.push_back(m ? m->Health() : 0);
        return healths;
    }
    /// Which of `monsters` lost health since `before` (a monster that is gone died of it).
    static std::vector<bool> Struck(const std::vector<engine::Ref<game::PlayerCtrl>>& monsters,
                                    const std::vector<int>& before) {
        std::vector<bool> struck;
        for (size_t i = 0; i < monsters.size(); ++i)
            struck.push_back(!monsters[i] || monsters[i]->Health() < before[i]);
        return struck;
    }
};

}  // namespace test

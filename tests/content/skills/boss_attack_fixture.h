#pragma once
// The arena in which the ranged bosses' attacks are tried: the shipped active skills, the hero
// at the origin, and bosses of the shipped table whose own AI is paused, so that each test
// decides what they cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/skills/hero_skill_fixture.h"
#include "engine/core/ref.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"

namespace test {

class BossAttackFixture : public HeroSkillFixture {
protected:
    void SetUp() override {
        HeroSkillFixture::SetUp();
        // The hero's own weapons would hit the boss and its AI would wander off.
        if (game::AIComponent* ai = hero->AiComponent()) ai->SetPause(true);
    }

    /// A boss of row `row` at `pos`, facing the hero, that casts only what it is told to.
    engine::Ref<game::PlayerCtrl> SpawnBoss(int row, engine::Vec3 pos) {
        engine::Ref<game::PlayerCtrl> boss = arena.SpawnMonster(row, pos);
        EXPECT_TRUE(boss) << "row " << row;
        if (!boss) return boss;
        if (game::AIComponent* ai = boss->AiComponent()) ai->SetPause(true);
        arena.Step(0.1f);
        return boss;
    }

    /// `caster` casts `skillId` at the hero, ready whatever its cool-down; false when no cast
    /// started.
    bool CastAtHero(game::PlayerCtrl& caster, const std::string& skillId) {
        game::SkillComponentBase& skills = *caster.SkillComponent();
        if (!skills.GetSkillItemBySkillId(skillId)) skills.AddSkill(skillId, true);
        auto* entity = dynamic_cast<game::SkillEntity*>(skills.GetSkillItemBySkillId(skillId));
        if (!entity) return false;
        entity->RefreshCd(entity->NextSkillTime());
        skills.TryUseSkill(skillId, hero, hero->SelfTrans().Position());
        return entity->SkillMain() != nullptr;
    }

    /// Steps until the caster runs no sub-skill of `skillId` or `seconds` have passed; true
    /// when it ended.
    bool RunsOut(game::PlayerCtrl& caster, const std::string& skillId, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            if (Running(caster, skillId) == 0) return true;
            arena.Step(0.1f);
        }
        return Running(caster, skillId) == 0;
    }

    static int Running(game::PlayerCtrl& caster, const std::string& skillId) {
        const game::SubSkillQueue& running = caster.SkillComponent()->RunningList();
        return static_cast<int>(
            std::count_if(running.begin(), running.end(),
                          [&](const game::SubSkillPtr& s) { return s->MainSkillId() == skillId; }));
    }
};

}  // namespace test

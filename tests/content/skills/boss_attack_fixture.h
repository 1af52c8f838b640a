#pragma once
// The arena in which the ranged bosses' attacks are tried: the shipped active skills, the hero
// at the origin, and bosses of the shipped table whose own AI is paused, so that each test
// decides what they cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/skills/hero_skill_fixture.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"

namespace test {

class BossAttackFixture : public HeroSkillFixture {
protected:
    /// How long a hit leaves the hero unhurt by the next, and a little more.
    static constexpr float kHitGraceSeconds = 2.5f;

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

    /// A boss of row `row` at `pos` casts `skillId` at the hero and `watch` follows the cast as
    /// it runs; true when the hero has lost health by the time `watch` returns. The boss is then
    /// taken away and the fight runs `after` seconds more (past the hero's grace after a hit, or
    /// the last of what the attack let loose).
    bool CastHurtsTheHero(int row, engine::Vec3 pos, const std::string& skillId,
                          const std::function<void(game::PlayerCtrl& boss)>& watch, float after) {
        engine::Ref<game::PlayerCtrl> boss = SpawnBoss(row, pos);
        if (!boss) return false;
        const int health = hero->Health();
        const bool cast = CastAtHero(*boss, skillId);
        EXPECT_TRUE(cast) << skillId << " was not cast";
        if (cast) watch(*boss);
        const bool hurt = hero->Health() < health;
        engine::Destroy(boss->GameObject());
        arena.Step(after);
        return hurt;
    }

    /// Steps until the caster runs no sub-skill of `skillId` or `seconds` have passed; true
    /// when it ended.
    bool RunsOut(game::PlayerCtrl& caster, const std::string& skillId, float seconds) {
        for (int i = 0; static_cast<float>(i) * 0.1f < seconds; ++i) {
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

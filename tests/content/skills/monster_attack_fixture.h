#pragma once
// The arena in which monster attacks are tried: the shipped active skills, seen from above, a
// save past the tutorial (during which the hero takes no damage), and monsters of the shipped
// table that own their rows' attacks but cast only what the test casts.
#include <gtest/gtest.h>

#include <string>

#include "content/skills/active_skills.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace test {

class MonsterAttackFixture : public testing::Test {
protected:
    void SetUp() override {
        arena.LookFromAbove();
        game::HandGuideLevel.Set(5);
    }

    /// A monster of `row` at the origin facing +z, its AI rules left out.
    engine::Ref<game::PlayerCtrl> Caster(int row) {
        engine::Ref<game::PlayerCtrl> caster = arena.SpawnMonsterWithoutRules(row, {0, 0, 0});
        arena.Step(0.1f);
        return caster;
    }
    /// Casts as the AI does; false when the attack was cooling down and nothing was cast.
    static bool Cast(game::PlayerCtrl& caster, const std::string& skillId, game::PlayerCtrl& target) {
        if (caster.SkillComponent()->InSkillCD(skillId)) return false;
        caster.SkillComponent()->TryUseSkill(skillId, &target, target.SelfTrans().Position());
        return true;
    }
    /// Steps until `caster` no longer attacks; false if it still does after `seconds`.
    bool Ends(game::PlayerCtrl& caster, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            arena.Step(0.1f);
            if (!caster.isAttack) return true;
        }
        return false;
    }
    /// Takes the fighters of one case out of the arena.
    void Remove(game::PlayerCtrl& caster, game::PlayerCtrl& hero) {
        engine::Destroy(caster.GameObject());
        engine::Destroy(hero.GameObject());
        arena.Step(0.1f);
    }

    Arena arena{1, game::content::RegisterActiveSkills};
};

}  // namespace test

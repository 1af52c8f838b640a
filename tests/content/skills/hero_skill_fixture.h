#pragma once
// The arena in which the hero's own skills are tried: the shipped active skills, seen from
// above, a save past the tutorial (during which the hero takes no damage) and its hero at the
// origin, with its movement and stick when the fixture asks for them.
#include <gtest/gtest.h>

#include <string>

#include "content/skills/active_skills.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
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

    /// The first step that `id` builds for `caster`, not started.
    static game::SubSkillQueue Tree(game::CharacterBaseCtrl& caster, const std::string& id) {
        return game::SkillTrigger::ParseSkillTxt::Instance().GetConfig(id)->GetFirstSkillBase(caster);
    }
    /// The hero casts `id` at `target`, as its AI would once a passive granted the skill.
    void Cast(const std::string& id, game::PlayerCtrl& target) {
        hero->SkillComponent()->AddSkill(id, false);
        hero->SkillComponent()->TryUseSkill(id, &target, target.SelfTrans().Position());
    }
    /// A quiet monster at `at`.
    engine::Ref<game::PlayerCtrl> Quiet(engine::Vec3 at) {
        engine::Ref<game::PlayerCtrl> m = arena.SpawnMonster(kQuiet, at);
        EXPECT_TRUE(m);
        return m;
    }

    Arena arena{1, game::content::RegisterActiveSkills};
    game::PlayerCtrl* hero = nullptr;

private:
    bool withStick_;
};

}  // namespace test

#pragma once
/// A fight in the arena for monster attacks: monsters of the shipped table that cast only what
/// the test casts, at a hero that takes damage.
#include <gtest/gtest.h>

#include <string>

#include "content/skills/active_skills.h"
#include "content/skills/blow_seen.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace game::test {

struct MonsterCastFixture : testing::Test {
    ::test::Arena arena{3, content::RegisterActiveSkills};

    void SetUp() override {
        arena.LookFromAbove();
        // Past the tutorial, during which the hero takes no damage.
        HandGuideLevel.Set(5);
    }

    /// A monster of `row` spawned without its AI rows.
    engine::Ref<PlayerCtrl> Caster(int row, engine::Vec3 pos) {
        return arena.SpawnMonsterWithoutRules(row, pos);
    }
    /// The caster's entity of `id`, added when it has none.
    static SkillEntity* Entity(PlayerCtrl& caster, const std::string& id) {
        SkillComponentBase& skills = *caster.SkillComponent();
        if (!skills.GetSkillItemBySkillId(id)) skills.AddSkill(id, true);
        return dynamic_cast<SkillEntity*>(skills.GetSkillItemBySkillId(id));
    }
    /// Casts `id` at `target` at once, whatever its cool-down.
    static void Cast(PlayerCtrl& caster, const std::string& id, PlayerCtrl& target) {
        SkillEntity* entity = Entity(caster, id);
        ASSERT_TRUE(entity) << id;
        entity->RefreshCd(entity->NextSkillTime());
        caster.SkillComponent()->TryUseSkill(id, &target, target.SelfTrans().Position());
    }
    /// Steps until `caster` no longer attacks; false when it still does after `seconds`.
    bool AttackEnds(PlayerCtrl& caster, float seconds) {
        return ::test::AttackEndsWithin(arena, caster, seconds);
    }

    /// A monster of `row` at the origin casts `id` at a hero standing at `heroAt`, watched as
    /// `WatchBlow` watches it; both are gone afterwards.
    ::test::BlowSeen CastAtHero(int row, const std::string& id, engine::Vec3 heroAt, float seconds = 5.0f) {
        engine::Ref<PlayerCtrl> caster = Caster(row, {0, 0, 0});
        PlayerCtrl& hero = arena.SpawnHero(heroAt);
        if (!caster) {
            ADD_FAILURE() << "row " << row << " spawns no monster";
            engine::Destroy(hero.GameObject());
            return {};
        }
        arena.Step(0.2f);
        const auto cast = [&] {
            Cast(*caster, id, hero);
            const SkillEntity* entity = Entity(*caster, id);
            return entity && entity->SkillMain();
        };
        // A lob or a ray may still land after its caster is free.
        constexpr float kLandingSeconds = 1.5f;
        const ::test::BlowSeen seen = ::test::WatchBlow(arena, *caster, hero, cast, seconds, kLandingSeconds);
        engine::Destroy(caster->GameObject());
        engine::Destroy(hero.GameObject());
        arena.Step(0.1f);
        return seen;
    }
};

}  // namespace game::test

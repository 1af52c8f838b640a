#pragma once
/// A fight in the arena for monster attacks: monsters of the shipped table that cast only what
/// the test casts, at a hero that takes damage.
#include <gtest/gtest.h>

#include <string>

#include "config/monster/ref_monster_list.h"
#include "content/skills/active_skills.h"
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
        MonsterData& data = *RefMonsterList::Instance().Get(row);
        const std::string ai = data.AIIds;
        data.AIIds.clear();
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(row, pos);
        data.AIIds = ai;
        return caster;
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
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            arena.Step(0.1f);
            if (!caster.isAttack) return true;
        }
        return false;
    }

    /// What one cast did: the caster held still on it, the attack ended, the hero standing in
    /// it was hurt and the caster was let go.
    struct BlowSeen {
        bool held = false;
        bool ended = false;
        bool hurt = false;
        bool released = false;
    };
    /// Each part of a whole blow was seen.
    static void ExpectWhole(const BlowSeen& seen, const std::string& id) {
        EXPECT_TRUE(seen.held) << id << ": the caster was not held";
        EXPECT_TRUE(seen.ended) << id << ": the attack did not end";
        EXPECT_TRUE(seen.hurt) << id << ": the hero was not hurt";
        EXPECT_TRUE(seen.released) << id << ": the caster was not let go";
    }
    /// A monster of `row` at the origin casts `id` at a hero standing at `heroAt`; both are gone
    /// afterwards.
    BlowSeen CastAtHero(int row, const std::string& id, engine::Vec3 heroAt, float seconds = 5.0f) {
        BlowSeen seen;
        engine::Ref<PlayerCtrl> caster = Caster(row, {0, 0, 0});
        PlayerCtrl& hero = arena.SpawnHero(heroAt);
        if (!caster) return seen;
        arena.Step(0.2f);
        const int health = hero.health;
        Cast(*caster, id, hero);
        arena.Step(0.1f);
        seen.held = caster->WaitForMove;
        seen.ended = AttackEnds(*caster, seconds);
        // A lob or a ray may still land after its caster is free.
        arena.Step(1.5f);
        seen.hurt = hero.health < health;
        seen.released = !caster->WaitForMove;
        engine::Destroy(caster->GameObject());
        engine::Destroy(hero.GameObject());
        arena.Step(0.1f);
        return seen;
    }
};

}  // namespace game::test

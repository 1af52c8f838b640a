#pragma once
// The arena in which monster attacks are tried: the shipped active skills, seen from above, a
// save past the tutorial (during which the hero takes no damage), and monsters of the shipped
// table that own their rows' attacks but cast only what the test casts.
#include <gtest/gtest.h>

#include <string>

#include "content/skills/active_skills.h"
#include "content/skills/blow_seen.h"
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
    bool Ends(game::PlayerCtrl& caster, float seconds) { return AttackEndsWithin(arena, caster, seconds); }
    /// Takes the fighters of one case out of the arena.
    void Remove(game::PlayerCtrl& caster, game::PlayerCtrl& hero) {
        engine::Destroy(caster.GameObject());
        engine::Destroy(hero.GameObject());
        arena.Step(0.1f);
    }

    /// A monster of `row` at the origin casts `id` as the AI does at a hero standing at
    /// `heroAt`, watched as `WatchBlow` watches it; both are gone afterwards.
    BlowSeen CastAtHero(int row, const std::string& id, engine::Vec3 heroAt, float seconds,
                        float landing = 0.0f) {
        game::PlayerCtrl& hero = arena.SpawnHero(heroAt);
        engine::Ref<game::PlayerCtrl> caster = Caster(row);
        if (!caster) {
            ADD_FAILURE() << "row " << row << " spawns no monster";
            engine::Destroy(hero.GameObject());
            return {};
        }
        const BlowSeen seen = WatchBlow(
            arena, *caster, hero, [&] { return Cast(*caster, id, hero); }, seconds, landing);
        Remove(*caster, hero);
        return seen;
    }
    /// A monster of `row` standing `away` up the z axis casts `id` as the AI does at `hero`,
    /// put back at the origin with its full health, `wait` seconds after it spawned; the fight
    /// runs for `seconds` after the first step whatever the attack does. The monster is gone
    /// afterwards.
    BlowSeen CastFrom(int row, const std::string& id, game::PlayerCtrl& hero, float away, float wait,
                      float seconds) {
        engine::Ref<game::PlayerCtrl> caster = arena.SpawnMonsterWithoutRules(row, {0, 0, away});
        if (!caster) {
            ADD_FAILURE() << "row " << row << " spawns no monster";
            return {};
        }
        arena.Step(wait);
        hero.SelfTrans().SetPosition({0, 0, 0});
        hero.health = hero.MaxHealth;
        const BlowSeen seen = WatchBlow(
            arena, *caster, hero, [&] { return Cast(*caster, id, hero); }, seconds, 0.0f, Watch::WholeTime);
        engine::Destroy(caster->GameObject());
        arena.Step(0.1f);
        return seen;
    }

    Arena arena{1, game::content::RegisterActiveSkills};
};

}  // namespace test

#pragma once
// Shared by the passive tests: the arena in which passives are tried, and the buffs that a
// passive's firing leaves on its carrier, by the buff id (passive id, underscore, kind number).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/math.h"

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace game::passive_test {

/// How the passive arena's hero is set up.
struct PassiveHero {
    /// With its movement and stick, which keep it on the ground.
    bool withStick = false;
    /// Its own automatic skills stay out of the way.
    bool quiet = true;
};

/// The shipped active skills and passives, seen from above, a save past the tutorial (during
/// which the hero takes no damage) and its hero at the origin.
class PassiveFixture : public testing::Test {
protected:
    explicit PassiveFixture(PassiveHero setup = {}) : setup_(setup) {}

    void SetUp() override {
        arena.LookFromAbove();
        HandGuideLevel.Set(5);
        hero = &arena.SpawnHero({0, 0, 0}, setup_.withStick);
        if (AIComponent* ai = hero->AiComponent(); ai && setup_.quiet) ai->SetPause(true);
        arena.Step(0.1f);
    }

    void Attach(const std::string& id) { hero->SkillComponent()->AddPassive(id); }
    /// The stats that the hero's buffs add up to.
    const BufferAddition& Stats() const { return hero->TotalAddition().Add(); }

    ::test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    PlayerCtrl* hero = nullptr;

private:
    PassiveHero setup_;
};

/// The buff of the id `buffId` on `fighter`, or null.
inline BuffBase* BuffById(CharacterBaseCtrl& fighter, const std::string& buffId) {
    for (const auto& buff : fighter.buffManager().List()) {
        if (buff && buff->Id() == buffId) return buff.get();
    }
    return nullptr;
}

/// The stacks of that buff, 0 without it.
inline int Stacks(CharacterBaseCtrl& fighter, const std::string& buffId) {
    BuffBase* buff = BuffById(fighter, buffId);
    return buff ? buff->CurSuperpositionCount() : 0;
}

/// The distance of `a` and `b` on the ground, heights left out.
inline float Distance2D(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace game::passive_test

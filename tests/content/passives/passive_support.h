#pragma once
// Shared by the passive tests: the buffs that a passive's firing leaves on its carrier, by the
// buff id (passive id, underscore, kind number).
#include <cmath>
#include <string>

#include "engine/core/math.h"

#include "fight/buff/buff_base.h"
#include "fight/buff/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"

namespace game::passive_test {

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

#pragma once
// Shared by the buff tests: effect entries, adding them as the fighter's buff entry does after
// the factory, and a real fighter in the headless arena.
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "fight/buff/buff_base.h"
#include "fight/buff/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/support/arena.h"

namespace game::buff_test {

struct Entry {
    SkillEffectType type = SkillEffectType::None;
    float value = 0.0f;
    float time = 10.0f;
    int superpositionMax = 0;
    float interval = -1.0f;
    bool forceAdd = false;
};

inline SkillEffectPtr Make(const Entry& e) {
    auto info = std::make_shared<SkillEffect>();
    info->effectType = e.type;
    info->effectValue = e.value;
    info->effectTime = e.time;
    info->SuperpositionMax = e.superpositionMax;
    info->effectInterval = e.interval;
    info->ForceAdd = e.forceAdd;
    return info;
}

/// The factory's buff for `entry` on `c`, added under `id`; the buff made (null when refused).
inline BuffPtr Add(CharacterBaseCtrl& c, const std::string& id, const Entry& entry) {
    BuffPtr buff = SkillHelper::CreateBuff(c, id, Make(entry));
    if (buff) c.buffManager().AddBuff(buff);
    return buff;
}

inline double Now() { return engine::World::Current().Time().time; }

}  // namespace game::buff_test

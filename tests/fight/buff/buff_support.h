#pragma once
// Shared by the buff tests: effect entries, adding them as the fighter's buff entry does after
// the factory, and a real fighter in the headless arena.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "fight/buff/skill_helper.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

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

/// A fight with one monster to carry the buffs.
class OneFighter : public ::testing::Test {
protected:
    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    // Seen by a camera: a monster off screen for 8 s dies.
    engine::Ref<engine::GameObject> eye = arena.LookFromAbove();
    CharacterBaseCtrl& fighter = *arena.SpawnMonster(1, {0, 0, 0});
    BuffManager& buffs = fighter.buffManager();
};

inline double Now() { return engine::World::Current().Time().time; }

}  // namespace game::buff_test

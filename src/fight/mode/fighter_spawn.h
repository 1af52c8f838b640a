#pragma once
/// The spawns of the fighter registry that need the battle flow or the AI: the fight's setup
/// puts them into the registry's slots (`RoomDataManager::SpawnSlots`). Each takes its fighter
/// id from the running mode; a spawn that fails is ended through `RoomDataManager::FailSpawn`,
/// and its result then reads null.
#include <string>

#include "config/monster/ref_monster_group_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

struct MonsterData;
class PlayerCtrl;
class RoomDataManager;

/// A computer-driven fighter that finds its way around walls, not yet initialised.
engine::Ref<PlayerCtrl> CreatePathfinderCtrl(const std::string& name);
/// A table monster of side 2 at `spawnPoint`. With `calculateHp` its health (the row's top
/// health when `hp` is 0) is raised by the running level's difficulty; its attack always is.
/// A tower-defence group fights with fixed actions and skills.
engine::Ref<PlayerCtrl> CreateMonster(RoomDataManager& room, const MonsterData& data, engine::Vec3 spawnPoint,
                                      engine::Vec3 eulerAngles, int hp, bool calculateHp,
                                      MonsterGroupType groupType);
/// A ghost of side `sideId`, with the row's own attack and 999 health.
engine::Ref<PlayerCtrl> CreateGhost(RoomDataManager& room, int sideId, const MonsterData& data,
                                    engine::Vec3 spawnPoint, engine::Vec3 eulerAngles);

}  // namespace game

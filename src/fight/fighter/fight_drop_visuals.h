#pragma once
/// How a monster's drop is shown in the fight: the item's icon pops out of the dead monster,
/// jumps to a free spot on the ground nearby, lies there for a moment and is pulled into the
/// hero. Only the look: what the player gets is recorded by the caller when the drop is rolled.
///
/// Each shown drop holds its pooled icon until its sequence ends, then gives it back. When the
/// hero or the icon is gone meanwhile (the run ended, the pool took its objects back, the hero
/// left the registry), the sequence stops, returning the icon if it is still out.
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game::CommonFunction {

/// A point near `centerPos` where a dropped icon can land: up to 20 random tries within
/// `dropRadius` in x and z, each a downward sphere cast against buildings and walls; the last
/// try when all are blocked. The height is one above `centerPos`.
engine::Vec3 GetSavePointOfDrop(engine::Vec3 centerPos, float dropRadius);

/// Shows the item `rewardID` (an equipment-table row) dropping at `centerPos`.
void FightSceneRewardTweener(engine::Vec3 centerPos, int rewardID);
/// Shows a relic or an equipment `itemid` dropping at `centerPos` with a glow of its grade.
/// `endTrans` is not used: the icon ends in the hero like the others.
void FightSceneRewardTweenerItem(engine::Vec3 centerPos, engine::Transform* endTrans, int itemid);

/// Variants that no part of the fight calls: item 24001 jumping away and back into the pool,
/// and an item left lying in the current mission's drop list.
void FightSceneRewardTweener(engine::Vec3 centerPos);
void FightSceneRewardTweener(engine::Vec3 centerPos, engine::Transform* endTrans, int rewardID);

}  // namespace game::CommonFunction

#pragma once
/// The random rolls of the game's common functions that decide qualities and drops outside the
/// table draws: a chest's content quality, the low and high chest draws, the older chest draw
/// with its two pity counters, and what a killed monster drops. They return a quality or a row;
/// granting, showing and saving the result is the caller's business.
///
/// Every roll draws from the engine's shared generator.
#include "config/reward/ref_drop_list.h"
#include "foundation/core/prefs.h"

namespace game::CommonFunction {

/// 0 until the first low-chest draw, which always gives drop 5041 and sets it to 1.
inline constexpr Pref<int> GetVersion_2_Drop_Low_First{"GetVersion_2_Drop_Low_First", 0};

/// Quality 1 or 2 (3 : 1) for a chest type below 2, 1 to 4 (27 : 9 : 3 : 1) for type 2; any
/// other type is logged as an error and gives 1.
int GetRandomChestQuality(int chestType);

/// The draw of chests of level 1 and below: quality 1 to 4 (27 : 9 : 3 : 1) from drop family 2.
/// `type` is not used. Throws `std::out_of_range` when the family has no row of that quality.
DropData GetVersion_2_Drop_Low(int type);
/// The draw of better chests: quality 2 to 5 (27 : 9 : 3 : 1) from family 3; a quality 5 comes
/// from family 103 one time in three. `type` is not used.
DropData GetVersion_2_Drop_High(int type);
/// The older draw with pity counters: quality 3 to 5, a 4 at the latest on the tenth draw
/// without one and a 5 on the ninetieth. `type` is not used.
DropData GetVersion_2_Drop(int type);
/// Runs the older draw's quality rolls `targetTimes` times on counters of its own, saving
/// nothing, and logs how often each quality came.
void GetVersion_2_Drop_Simulator(int targetTimes);

/// A reward of a monster's drop and the equipment or relic id it names; 0 and 0 for none.
struct DeathDrop {
    int rewardid = 0;
    int relicParam = 0;
};

/// A random normal chapter reward of the chapter and the item id it names.
DeathDrop GetDeathRandomDropRelicFromLevelData(int chapterID);

/// The older fixed-weight death drops. No part of the game calls them.
struct DeathEquipDrop {
    int dropid = 5001;
    int equipid = 10001;
};
DeathEquipDrop GetDeathRandomDropEquip();
DeathEquipDrop GetDeathRandomDropEquip(int dropLevel);
DeathDrop GetDeathRandomDropRelic(int rewardLevel);

}  // namespace game::CommonFunction

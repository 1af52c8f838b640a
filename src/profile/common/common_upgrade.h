#pragma once
/// Upgrade experience of equipment and relics, the worth of an item fed to another, the
/// cool-down of a ten-level step, and two reward amounts scaled to the player's progress.
///
/// An experience table is indexed by level: entry L is what takes an item from level L to
/// L + 1, entry 0 is never used, and the table's length is the highest level. Powers and
/// products are taken in single precision and rounded up.
#include <vector>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "profile/items/role_msg.h"

namespace game {

class EquipInfo;
class RelicInfo;

/// The heroes that the hero panel holds, as the window layer provides them.
class HeroPanelRoles {
public:
    virtual ~HeroPanelRoles() = default;
    /// The panel's owned heroes in its map order.
    virtual std::vector<RoleMsg> rolesDic() = 0;
};

/// The running world's connection to the hero panel; while none is connected the panel owns
/// no heroes.
class UpgradeLinks : public engine::Service {
public:
    static UpgradeLinks& Current() { return engine::World::Current().Get<UpgradeLinks>(); }

    UpwardLink<HeroPanelRoles> heroPanel;
};

namespace CommonFunction {

/// Qualities 0 to 4: 4 + 4q entries, entry i = ceil(r^i × 1000), r = 1.05 … 1.25; any other
/// quality: empty.
std::vector<int> GetRelicUpgradeExp(int _quality);
/// Qualities 1 to 5: 90 entries each (see the rules in the source); any other: empty.
std::vector<int> GetEquipUpgradeExp(int _quality);
/// The wait in seconds before the free upgrade of a ten-level step to `tarLvl`: 300, 600 and
/// 1800 for tarLvl / 10 of 1, 2 and 3, else 3600.
int GetUpgradeCDTime(int tarLvl);

/// Walks `add` experience from `nowlevel` over the table: `addlevel` levels paid for and the
/// `surplus` short of the next one. True when the walk ends exactly at the table's end, in
/// which case what is left over is dropped (surplus 0).
bool PrepareUpdate(const std::vector<int>& upgradeExp, int nowlevel, int add, int& addlevel, int& surplus);

/// What an item is worth when fed to another: three quarters of what it has gathered (its
/// experience and the entries of the levels it has passed), rounded up, plus a bonus by
/// quality.
int GetRelicEatExp(const RelicInfo& relic);
int GetEquipEatExp(const EquipInfo& equip);

/// The highest next-level cost (by the experience table) among the weapons in the bag, at
/// least 500, and the level of the piece that has it (1 when none beats 500).
int GetBagEquipsUpgradeCostMax(int& maxLevel);
/// The material amount of a timed-task reward, scaled from that cost.
int GetBagEquipsCostMatMax();
/// The hero-experience amount of shop packs and rewards, scaled from the upgrade cost of the
/// highest of the hero panel's heroes (the selected hero while none is higher than level 1).
int GetRoleUpdateCostMax();

}  // namespace CommonFunction
}  // namespace game

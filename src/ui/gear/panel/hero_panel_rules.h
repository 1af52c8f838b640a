#pragma once
/// The hero panel's calculations, apart from the views that show them: the face of the upgrade
/// button, the improve steps, the gear bonuses appended to the hero sheet, the worn relics'
/// property totals, which slot an item may go to, and where the hero carousel comes to rest
/// after a fling.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/items/equip_info.h"
#include "profile/items/property_entity.h"
#include "profile/items/role_info.h"

namespace game::hero_panel {

/// What the upgrade button offers for a cool-down stamp (seconds since 1970, 0 for none).
enum class UpgradeFace {
    /// No cool-down: paid in hero experience.
    Cost,
    /// The cool-down has passed: the next level is free.
    Free,
    /// Still cooling down: a video ends the wait.
    Video,
};
UpgradeFace UpgradeFaceOf(int stamp, int now);

/// The least hero level of each improve step, from the row's '|'-separated `ImproveLimit`.
std::vector<int> ImproveLimits(const RoleData& row);
/// Fragments for the step from `improveLevel` to the next.
int ImproveCost(const RoleData& row, int improveLevel);

/// The relic property totals by property id: each id's entries added up, ids never mixed.
std::map<int, PropertyEntity> SumProperties(std::vector<PropertyEntity> entries);

/// What the worn gear adds to each line of the hero sheet; an empty line adds nothing.
struct SheetBonus {
    std::optional<int> attack;
    std::optional<int> health;
    std::optional<int> defence;
    /// In percent.
    std::optional<float> crit;
    std::optional<float> critDamage;
};
/// `talentCrit` and `talentCritDamage` are the talents' values in percent.
SheetBonus GearBonus(const std::vector<const EquipInfo*>& worn, const std::map<int, PropertyEntity>& relics,
                     const RoleInfo& hero, float talentCrit, float talentCritDamage);
/// "<color=green>+12</color>" or, for percent, "<color=green>+5.0%</color>".
std::string BonusPiece(int value);
std::string BonusPercentPiece(float value);

/// The worn equipment's shares as the property sheet shows them, in percent.
struct WornShares {
    float atkPer = 0;
    float defPer = 0;
    float crit = 0;
    float critDmg = 0;
};
WornShares WornSharesOf(const std::vector<const EquipInfo*>& worn);

/// The total of a relic property id, 0 when no worn relic has it.
float RelicTotal(const std::map<int, PropertyEntity>& relics, int id);

/// The slot that `TryGetEmptyPart` answers over the slots in order, each with whether it is
/// empty: none of the kind → none; one slot of the kind and not `allSlot` → that slot; else
/// the first empty one of the kind, or "" when all are taken.
std::optional<std::string> PickEmptySlot(const std::vector<std::pair<std::string, bool>>& slots,
                                         std::string_view type, bool allSlot);

/// The first of `slotKeys` (in their order) whose entry in the worn map is the unique id `id`;
/// "" when none.
std::string WornSlotOf(const std::vector<std::string>& slotKeys, const JsonPtr& worn, std::string_view id);

/// Below this horizontal speed (pixels a second) a released carousel stays on its hero.
inline constexpr float kFlingSpeed = 50;
/// Where the carousel rests after a drag: `nearest` is the item nearest the start,
/// `velocity` the content's horizontal speed (positive moving right, towards earlier heroes)
/// and `cornerX` the left edge of that item in the viewport.
int SnapAfterFling(float velocity, int nearest, float cornerX);
/// A tap on dot `dot` moves one hero towards it from `nearest`; -1 when it moves nowhere.
int SnapTowardsDot(int nearest, int dot, int dotCount);

}  // namespace game::hero_panel

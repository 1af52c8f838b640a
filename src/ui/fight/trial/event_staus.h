#pragma once
/// The trial status of a run: counts down the levels for which an adventure event lends the
/// hero an equipment item or another hero, shows what is left as a small bar over the hero,
/// and gives the loan back when the count runs out. It holds one loan at a time.
#include "ui/framework/base_mono.h"

namespace game {

struct EquipData;
class RoleInfo;

class EventStaus : public BaseMono {
public:
    /// Starts an item loan of `count` levels.
    void Init(const EquipData& equip, int count);
    /// Starts a hero loan of `count` levels.
    void Init(const RoleInfo& info, int count);
    /// A level of the run was completed.
    void UpdateOnLevelCompelted();
    /// The hero revived.
    void CheckOnReborn();
    /// Shows or hides the status.
    void Active(bool active);
};

}  // namespace game

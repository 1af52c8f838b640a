#pragma once
/// The fighter of monsters that chase by path-finding: a fighter controller whose own
/// initialisation gives it a trigger capsule, the path follower `AIPathComponent` with
/// local avoidance, and its model, instead of the character controller and shield of the
/// ordinary set-up. Everything else (update, damage, death, revive) is the controller's.
#include "fight/fighter/player_ctrl.h"

namespace game {

class PathfinderCtrl : public PlayerCtrl {
public:
    void Init(PlayerPrivateDataPtr ppData, const MonsterData* monster) override;

    /// The model that `Init` chose for this fighter.
    static std::string ModelName(const PlayerPrivateData& ppData, const MonsterData* monster,
                                 CharacterType characterType, std::string& deadFx);
};

}  // namespace game

#pragma once
/// The lobby tutorial's first-screen decision (`CheckStep`): a player who has not finished the
/// fight tutorial goes straight into the tutorial run; a saved run is offered back; otherwise the
/// next due lobby guide opens.
///
/// The tutorial step `HandGuideLevel` is shared with the fight tutorial (0 to 5, 6 when the
/// tutorial run ends). The properties below are read afresh from the save on every call.
namespace game {

class WndToutorial {
public:
    /// The fight tutorial is not over yet (step below 6).
    static bool FristLogin();
    static bool CombatGuideOver();
    static bool ChestIsUnLock();
    static bool GetNewEquip();
    static bool GetUpgradeWpon();
    static bool GetNewRelic();

    /// Decides what the lobby does now (see the file comment). A hero who died while a revive
    /// video was pending (`DieWaitForAds` 1) loses the saved run, and the decision starts again.
    static void CheckStep();
};

}  // namespace game

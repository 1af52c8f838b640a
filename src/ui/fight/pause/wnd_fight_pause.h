#pragma once
/// The fight's pause window: it stops the game clock, lists the passives learned in this run
/// with their counts and the combined passives of the combinations unlocked so far, and
/// offers to continue or to leave the run after a confirmation (no result is paid).
#include <vector>

#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/framework/dialogs/dialog_links.h"

namespace game {

class WndAbilitySubItem_Fight;
class WndConfirm;
class UIFightBase;

class WndFightPauseMono : public BaseMono {
public:
    WndFightPauseMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtPause;
    engine::Ref<engine::Label> txtContinue;
    engine::Ref<engine::Label> txtHome;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> BoundaryTxt_Language;
    /// Stands in for the learned passives while there are none.
    engine::Ref<engine::Label> txtEmpty;
    engine::Ref<engine::GameObject> btnContinue;
    engine::Ref<engine::GameObject> btnHome;
    /// The learned passives.
    engine::Ref<engine::GameObject> PassiveGrid;
    /// The combined passives.
    engine::Ref<engine::GameObject> CombinePassiveGrid;
    /// The vertical list that holds both grids and the separator.
    engine::Ref<engine::GameObject> VerticleGrid;
    engine::Ref<engine::GameObject> Boundary;
    /// The cell template (kept hidden).
    engine::Ref<engine::GameObject> SkillItemPrefab;
    engine::Ref<WndConfirm> ConfirmPanel;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndFightPause : public BaseWndSingleton<WndFightPause, WndFightPauseMono>, public RunExit {
public:
    static constexpr int kContinueText = 2019;
    static constexpr int kHomeText = 2021;
    static constexpr int kPauseText = 2093;
    static constexpr int kTitleText = 2094;
    static constexpr int kBoundaryText = 2195;
    static constexpr int kEmptyText = 2560;
    static constexpr float kGridWidth = 850;
    static constexpr int kColumns = 4;
    static constexpr float kLearnedRow = 295;
    static constexpr float kCombinedRow = 270;

    /// The cells made so far, reused in list order.
    std::vector<WndAbilitySubItem_Fight*> _itemList;

    using BaseWndSingleton::OnInit;
    /// Binds the view once per fight, hidden, and sets its texts and buttons.
    void OnInit(WndFightPauseMono* view) override;
    /// Stops the clock and fills the lists from the run's book.
    void OnOpen() override;
    /// Restarts the clock and hides the window.
    void Continue();
    /// Asks whether to leave the run.
    void OpenCofirmPanel();

    /// The confirmation's yes: the mission ends and the run is left for the lobby.
    void ExitGame() override;

private:
    WndAbilitySubItem_Fight* Cell(int index, engine::GameObject& grid);
    void OnClickContinue(engine::GameObject* go);
    void OnClickHome(engine::GameObject* go);
};

}  // namespace game

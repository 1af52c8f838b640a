#pragma once
/// The older talent page: a grid of talent cells and a gold-priced upgrade that draws a talent,
/// raises it at once and plays a roulette over the cells ending on it, then the result popup
/// `WndTalentResult`, which can roll again for a video. The window manager has no row for either
/// window, so nothing in the shipped game binds their views; only the page view's pager hooks
/// would open it. The live talent page is `WndTrain`.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/lobby/dormant/talent/talent_rules.h"

namespace game {

class WndItemTalent;

class WndTalentMono : public BaseMono {
public:
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    /// The parent of the talent cells.
    engine::Ref<engine::GameObject> gridTalent;
    engine::Ref<engine::Label> txtStatus;
    engine::Ref<engine::GameObject> btnUpgrade;
    engine::Ref<engine::Label> txtUpgrade;
    engine::Ref<engine::Label> txtCost;
    engine::Ref<engine::GameObject> btnAdUpgrade;
    engine::Ref<engine::Label> txtAdUpgrade;
    engine::Ref<engine::Label> txtLockStatus;
    /// A press outside the detail popup hides it.
    engine::Ref<engine::GameObject> goDock;
    engine::Ref<engine::GameObject> goDetail;
    engine::Ref<engine::GameObject> transformPoint;
    engine::Ref<engine::Label> txtDetail;

    /// Opening as a pager page opens the window.
    void OpenAsMdiWnd() override;
    /// Leaving or selecting the page hides the detail popup.
    void OnMdiSelected(bool value) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTalent : public BaseWndSingleton<WndTalent, WndTalentMono> {
public:
    static constexpr int kTitleText = 2180;
    static constexpr int kDescText = 2181;
    static constexpr int kStatusText = 2182;
    static constexpr int kUpgradeText = 2183;
    static constexpr int kAdUpgradeText = 2184;
    static constexpr int kLockText = 2185;
    static constexpr int kNotLearnedText = 1006;
    /// The input block's sorting order, above the lobby's windows.
    static constexpr int kBlockSortOrder = 380;

    /// The gold price factor.
    int LearnCost = talent_rules::kLearnCost;
    /// The talent cells in grid order; cell i shows talent i + 1.
    std::vector<WndItemTalent*> wndItems;
    /// Blocks the lobby's input while the roulette runs; made once.
    engine::Ref<engine::GameObject> blockCanvas;
    /// Scratch list of cell indices for a hop.
    std::vector<int> values;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndTalentMono* view) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    void RefreshLocalText();
    void RefreshStatus();
    void RefreshCostText();
    /// The talent id (an int), or none to hide the detail popup.
    void ItemOnClick(const std::any& obj);
    /// The video upgrade (`free`) or the gold one.
    void UpgradeOnClick(bool free);
    /// Draws and raises a talent, blocks the input and plays the roulette to the result popup.
    void UpgradeTalent();
    /// The cell `index`, a copy of the first one put under the grid when it is missing; null
    /// when the grid holds no cell.
    WndItemTalent* GetWndItem(int index);
    /// Moves `value` to a random cell other than the one it names.
    void RandomValue(int& value);

    /// Where random picks come from; tests may replace it.
    std::function<int(int, int)> random;

private:
    void Bind();
    void MakeBlockCanvas();
    void ShowBlock(bool show);
    engine::Routine Roulette(int id);
    void OnClickUpgrade(engine::GameObject* go);
    void OnClickAdUpgrade(engine::GameObject* go);
    void OnClickDock(engine::GameObject* go);
    void OnRouletteDone(int id);

    // A hidden copy of the first cell as the layout drew it, for the cells the grid lacks.
    engine::Ref<engine::GameObject> cellTemplate_;
};

class WndTalentResultMono : public BaseMono {
public:
    WndTalentResultMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    /// The talent cell.
    engine::Ref<engine::GameObject> itemTalent;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtClose;
    engine::Ref<engine::GameObject> btnRetry;
    engine::Ref<engine::Label> txtRetry;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndTalentResult : public BaseWndSingleton<WndTalentResult, WndTalentResultMono> {
public:
    static constexpr int kCloseText = 1108;
    static constexpr int kRetryText = 2186;

    /// Gets the talent id once the popup is closed.
    Callback<int> callback;
    /// The drawn talent.
    int id = 0;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndTalentResultMono* view) override;
    void OnOpen() override;

    /// Shows the talent `id` with `icon` on its cell, keeping the id and `cb`.
    void Show(int id, const engine::Sprite* icon, Callback<int> cb);
    void Close();
    /// The retry video's success step: closes without the callback, takes the drawn talent
    /// back by one and rolls again.
    void OnRetryPaid();

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    void OnClickRetry(engine::GameObject* go);
};

}  // namespace game

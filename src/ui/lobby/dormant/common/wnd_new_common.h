#pragma once
/// The older lobby common layer: it relays the typed lobby broadcast to the main page, refreshes
/// the main page in one sweep and holds a second hero model with its own camera. The window
/// manager never binds it, so its relays stay unregistered; only the lobby controller's login
/// retry reaches it, for the sweep and the model holder, and both then find no view.
#include <any>
#include <span>
#include <string_view>

#include "engine/scene/game_object.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct UiModelItem;

class WndNewCommonMono : public BaseMono {
public:
    /// Holds the hero model.
    engine::Ref<engine::GameObject> objHeroParanct;
    /// Milliseconds of one camera turn.
    int tranpTime = 500;
    /// Films the model.
    engine::Ref<engine::GameObject> obj3DCamera;
    // Background and effect of the layout; the code leaves them alone.
    engine::Ref<engine::GameObject> obj3DBG, objNewHeroEffect;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewCommon : public BaseWndSingleton<WndNewCommon, WndNewCommonMono> {
public:
    static constexpr std::string_view kNoHolderWarning = "UI模型节点为空";

    /// The hero model placed last.
    engine::Ref<engine::GameObject> model;

    /// Binds the view and registers the relays (one listener per broadcast kind: a kind that
    /// already has one stays with it).
    void OnInit(engine::GameObject* _wnd) override;
    using BaseWndSingleton::OnInit;
    /// The set-up without a view: the older waiting panel opens.
    void OnInit();

    /// The refresh sweep of the main page: the name, the battle label, the balances and the
    /// model of the current model id.
    void OnData(bool isLogin, bool isPause, int64_t seconds);
    /// Shows or hides the model holder; nothing without a view.
    void OnShowModel(bool show);

    // The relays, each to one operation of the main page.
    void UpdateRedDot(std::span<const std::any> args);
    void UpdateRedFree(std::span<const std::any> args);
    void UpdatePlayerBattleRecords(std::span<const std::any> args);
    void UpdatePlayerRights(std::span<const std::any> args);
    void UpdatePlayerRankData(std::span<const std::any> args);
    void UpdateCurrency(std::span<const std::any> args);
    void SetPlayerLevelUp(std::span<const std::any> args);
    void SetBestToBuyModelData(std::span<const std::any> args);
    void UpdateCurrency2(std::span<const std::any> args);
    void UpdateCurrency3(std::span<const std::any> args);
    void UpdateHero(std::span<const std::any> args);

    /// Replaces the held model by the model resource `modelName`.
    void UpdateHeroModel(std::string_view modelName);
    /// Turns the camera about the vertical axis to `angle` degrees in `tranpTime`.
    void Update3DCameraRotation(float angle);
    /// On a screen taller than 2:1 the lobby root keeps 2:1, centred.
    void OnSelfAdaption();
    /// How far the lobby root moves in from the top and from the bottom on a canvas of this
    /// size: half the height beyond twice the width, or 0.
    static float TallScreenInset(float width, float height);
    /// A battle bonus granted once per launcher: `done` runs the first time only.
    void AddBattleBuff(const Callback<>& done);
    /// Shows the main page's name field 0.3 s later.
    void DelayShowInput();

private:
    void OnModel(UiModelItem& item);
};

}  // namespace game

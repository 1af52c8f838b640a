#pragma once
/// The older five-step daily challenge: a video unlocks the day's battles, each cleared step
/// offers its diamonds, and the battle button only notes the time, for no fight starts from
/// here. Nothing resets the steps for a new day. Steps 1 and 2 keep no claim, so their
/// diamonds can be taken again and again.
///
/// Dormant: the window manager binds no view to it and nothing opens it.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/lobby/dormant/challenge/challenge_rules.h"

namespace game {

struct LaunchFighterRecord;

/// A step cell's view; its parts are children named like its fields.
class WndNewChallengeItemMono : public engine::Component {
public:
    /// The step number (1 to 5) and its diamonds; set by the window's view.
    int itemIndex = 0;
    int itemValue = 0;
    engine::Ref<engine::Label> txtItemName;
    engine::Ref<engine::GameObject> objItemToggle, objItemLock, objCurrency;
    engine::Ref<engine::Label> txtCurrency;
    engine::Ref<engine::GameObject> btnGet;
    engine::Ref<engine::Label> txtGetName;
    engine::Ref<engine::GameObject> btnDisable;
    engine::Ref<engine::Label> txtDisableName;

    static WndNewChallengeItemMono& AttachTo(engine::GameObject& cell, challenge_rules::StepRow row);
};

/// Tracked: its get button is bound to it.
class WndNewChallengeItem : public BaseSubWndItem<WndNewChallengeItemMono>, public engine::Tracked {
public:
    static constexpr int kButtonText = 1014;

    using BaseSubWndItem::BaseSubWndItem;

    void SetData();
    /// Pays the step's diamonds and, for steps 3 to 5, records the claim.
    void OnClickGet(engine::GameObject* go);
};

class WndNewChallengeMono : public BaseMono {
public:
    WndNewChallengeMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtCloseName;
    engine::Ref<engine::GameObject> btnBattle;
    engine::Ref<engine::Label> txtBattleName;
    engine::Ref<engine::GameObject> btnAds;
    engine::Ref<engine::Label> txtAdsName;
    engine::Ref<engine::GameObject> btnDisable;
    engine::Ref<engine::Label> txtDisableName, txtTips;
    /// Steps 1 to 5, by the node names "item_1" to "item_5".
    std::array<engine::Ref<WndNewChallengeItemMono>, challenge_rules::kSteps> items;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewChallenge : public BaseWndSingleton<WndNewChallenge, WndNewChallengeMono> {
public:
    static constexpr int kBattleText = 1081;
    static constexpr int kAdsText = 1082;
    static constexpr int kCloseText = 100201;
    static constexpr int kTipsText = 1089;

    std::array<std::unique_ptr<WndNewChallengeItem>, challenge_rules::kSteps> _items;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewChallengeMono* view) override;
    void OnOpen() override;

    void OnData();
    /// Only asks the main page's advertisement hook.
    void SetDataInit(const std::vector<LaunchFighterRecord>& records);

    void OnClickClose(engine::GameObject* go);
    void OnClickBattle(engine::GameObject* go);
    void OnClickAds(engine::GameObject* go);
    /// The video's success step: the day's battles start over.
    void OnAdsPaid();

private:
    void Bind();
};

}  // namespace game

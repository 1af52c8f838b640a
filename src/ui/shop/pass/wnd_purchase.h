#pragma once
/// The fight's purchase panel: six diamond packs and the one-time newbie gift (diamonds, gold
/// and free revives), bought for real money through the store interface (`VantryIAPManeger`),
/// with the gold and diamond balances. While it lives it is where gold and diamond gains of
/// the fight fly to.
///
/// A pack pays only when the store reports it paid; this build's store never does. The gift's
/// purchase count is saved under its product id, and a bought gift stays hidden.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/common/common_currency.h"

namespace game {

/// One diamond pack.
class WndItemPurchaseDiamond : public engine::Component {
public:
    /// The cell view on `cell`, added when missing, with its parts found and its button bound.
    static WndItemPurchaseDiamond& AttachTo(engine::GameObject& cell);

    engine::Ref<engine::Label> txtTitle, txtGet, txtCost;
    engine::Ref<engine::GameObject> goBtn;
    int langTitle = 0;
    int getDiamond = 0;
    std::string productId;

    void SetData(std::string_view product, int title, int cash, int diamond);
    void RefreshLocalText();
    void RefreshCashText();
    void PurchaseOnClick(engine::GameObject* go = nullptr);

private:
    void FindParts();
    void OnPaid();
};

/// The newbie gift.
class WndItemPurchaseNewbieGift : public engine::Component {
public:
    static constexpr int kTitleText = 2139;
    static constexpr int kDescText = 2140;
    static constexpr int kTipText = 2165;

    static WndItemPurchaseNewbieGift& AttachTo(engine::GameObject& cell);

    engine::Ref<engine::Label> txtTitle, txtDesc, txtTip, txtDiamond, txtGold, txtReborn;
    engine::Ref<engine::GameObject> goBtnPurchase;
    engine::Ref<engine::Label> txtCost, txtOriginal;
    int getDiamond = 0;
    int getGold = 0;
    int getReborn = 0;
    std::string productId;

    void SetData(std::string_view product, int cash, int diamond, int gold, int reborn);
    void RefreshLocalText();
    void RefreshCashText();
    void PurchaseOnClick(engine::GameObject* go = nullptr);

private:
    void FindParts();
    void OnPaid();
};

class WndPurchase : public BaseMono {
public:
    WndPurchase() { isALLWnd = false; }

    engine::Ref<WndItemPurchaseDiamond> purchaseItem1, purchaseItem2, purchaseItem3, purchaseItem4,
        purchaseItem5, purchaseItem6;
    engine::Ref<WndItemPurchaseNewbieGift> purchaseGift;
    engine::Ref<engine::GameObject> objParentFly;
    engine::Ref<engine::Label> txtGold, txtDiamond;
    engine::Ref<engine::GameObject> btnClose;
    /// The packs are filled.
    bool hasInit = false;

    /// Fills the packs on the first open, redraws the balances and shows the panel.
    void OnOpen();
    void OnClose(engine::GameObject* obj = nullptr);
    void SetCurrencyCT();

protected:
    void Awake() override;
    void OnDestroy() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void CloseClicked();

    /// What the currency flights of the fight read of the panel.
    class FlyPlaces final : public engine::Tracked, public FightFlyPlaces {
    public:
        explicit FlyPlaces(WndPurchase& panel) : panel_(panel) {}
        engine::Transform* objParentFly() override;
        engine::Transform* txtGold() override;
        engine::Transform* txtDiamond() override;

    private:
        WndPurchase& panel_;
    };

    FlyPlaces places_{*this};
    bool listening_ = false;
};

}  // namespace game

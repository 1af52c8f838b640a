#pragma once
/// The shop page, the first page of the lobby pager: four free items behind rewarded videos
/// (diamonds, a relic, gold, hero experience), the free silver chest, the silver and glory
/// chests bought with diamonds or keys (the glory chest also free once a day through a video),
/// two gold and two experience packs bought with diamonds, the daily shop section and the mini
/// shop. A one-second ticker keeps cool-downs, daily refills, the daily shop and the shop tab's
/// red dot current, also while another page is shown.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"
#include "ui/shop/store/wnd_item_treasure_chest.h"

namespace game {

class Timer;
class WndItemDailyShop;
class WndMiniShop;

/// A diamond pack's view; its parts are children named like its fields.
class WndItemPackMono : public engine::Component {
public:
    engine::Ref<engine::Label> txtAmount;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtPrice;
    engine::Ref<engine::GameObject> btnBuy;

    static WndItemPackMono& AttachTo(engine::GameObject& object);
    void FindParts();
};
class WndItemDiamond2GoldMono final : public WndItemPackMono {};
class WndItemHeroExpMono final : public WndItemPackMono {};

/// Gold for diamonds.
class WndItemDiamond2Gold : public BaseWndItem<WndItemPackMono> {
public:
    static constexpr int kConfirmText = 1203;
    explicit WndItemDiamond2Gold(WndItemPackMono* view);
    int intGold = 0;
    int intLang = 0;
    int intDiamond = 0;
    void SetData(int gold, int lang, int diamond);
    void RefreshLocalText();
    /// Asks, then spends the diamonds and flies the gold in.
    void ItemOnClick();
};

/// Hero experience for diamonds.
class WndItemHeroExp : public BaseWndItem<WndItemPackMono> {
public:
    static constexpr int kConfirmText = 1204;
    explicit WndItemHeroExp(WndItemPackMono* view);
    int intExp = 0;
    int intLang = 0;
    int intDiamond = 0;
    void SetData(int exp, int lang, int diamond);
    void RefreshLocalText();
    void ItemOnClick();
};

class WndAdShopMono : public BaseMono {
public:
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Label> txtTitleDiamond;
    engine::Ref<engine::Label> txtTitleChest;
    engine::Ref<engine::Label> txtTitleGold;
    engine::Ref<engine::Label> txtTitleDaily;
    engine::Ref<engine::Label> txtTitleExp;
    engine::Ref<WndItemTreasureChestMono> chestDiamondNew;
    engine::Ref<WndItemTreasureChestMono> chestRelic;
    engine::Ref<WndItemTreasureChestMono> chestGold;
    engine::Ref<WndItemTreasureChestMono> chestExp;
    engine::Ref<WndItemTreasureChestMono> chestFree;
    engine::Ref<WndItemTreasureChestMono> chestNormal;
    engine::Ref<WndItemTreasureChestMono> chestEpic;
    engine::Ref<WndItemPackMono> item2;
    engine::Ref<WndItemPackMono> item3;
    engine::Ref<WndItemPackMono> expItem2;
    engine::Ref<WndItemPackMono> expItem3;
    /// Where the daily shop section is built.
    engine::Ref<engine::GameObject> dailyShopRoot;
    engine::Ref<WndItemDailyShop> dailyShop;
    engine::Ref<WndMiniShop> MiniShop;
    engine::Ref<engine::GameObject> btnMiniShop;
    engine::Ref<engine::GameObject> btnMiniShopRedPoint;
    engine::Ref<engine::GameObject> goRootChest;
    engine::Ref<engine::GameObject> goDiamondGrid;
    engine::Ref<engine::GameObject> purchaseGift;
    engine::Ref<engine::GameObject> goChestIAP;

    /// Shown as a pager page, the page's window opens.
    void OpenAsMdiWnd() override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAdShop : public BaseWndSingleton<WndAdShop, WndAdShopMono> {
public:
    static constexpr std::string_view kTickFlag = "ShopTicker";
    static constexpr int kNoneLeftToast = 2017;
    static constexpr int kGloryCutText = 2253;
    static constexpr int kGloryFreeText = 1005;

    std::unique_ptr<WndItemTreasureChest> chestDiamondNew;
    std::unique_ptr<WndItemTreasureChest> chestRelic;
    std::unique_ptr<WndItemTreasureChest> chestGold;
    std::unique_ptr<WndItemTreasureChest> chestExp;
    std::unique_ptr<WndItemTreasureChest> chestFree;
    std::unique_ptr<WndItemTreasureChest> chestNormal;
    std::unique_ptr<WndItemTreasureChest> chestEpic;
    std::unique_ptr<WndItemDiamond2Gold> item2;
    std::unique_ptr<WndItemDiamond2Gold> item3;
    std::unique_ptr<WndItemHeroExp> expItem2;
    std::unique_ptr<WndItemHeroExp> expItem3;
    int addCDTimer = 12;
    std::shared_ptr<Timer> timer;
    /// The free relic's reward, drawn before its video plays.
    std::vector<RewardData> rewardDatas;

    using BaseWndSingleton::OnInit;
    void OnInit(WndAdShopMono* view) override;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override;

    /// The gold chest and the gold packs from the talents' reference gold.
    void RefreshGoldPrice();
    /// The experience chest and packs from the highest hero's upgrade cost.
    void RefreshExpPrice();
    /// The ticker: cool-downs, refills, the daily shop, the mini shop and the red dot.
    void RefreshChestState();
    void RefreshLocalText();
    void RefreshKeyState(int key);
    void BroadcastRedPoint(int count);
    /// The glory chest's VIP hint anew, after a VIP level changed its daily videos.
    void RefreshEpicVipHint();

    void DiamondChestOnClickNew();
    void RelicChestOnClick();
    void GoldChestOnClick();
    void ExpChestOnClick();
    void FreeChestOnClick();
    void NormalChestOnClick();
    void FreeEpicChestOnClick();
    void EpicChestOnClick();

private:
    void Bind();
    void StateRefresh(int64_t now);
    /// The fly-in of a gain starts at `from`.
    static void FlyFrom(const WndItemTreasureChest* from);
};

}  // namespace game

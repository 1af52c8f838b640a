#pragma once
/// The older purchase page: six shop cells and four gift offers, three of them behind a daily
/// countdown from the first run and one a one-time pack 999, all read from the catalog tables.
/// Its buttons make no purchase. The window manager has no row for it, so nothing in the shipped
/// game binds its view; only the main page's unbound add-diamond handler would open it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_sub_wnd_item.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct RefNewShop;

/// A shop cell; its parts are found by name below it, and the whole cell is its button.
class WndNewPurchaseItemMono : public engine::Component {
public:
    /// The shop record that the cell shows, set by the page's view.
    std::string itemId;
    engine::Ref<engine::Label> txtBuyName;
    engine::Ref<engine::Label> txtItemValue;
    engine::Ref<engine::Label> txtItemValue2;
    engine::Ref<engine::Label> txtItemPrice;

    static WndNewPurchaseItemMono& AttachTo(engine::GameObject& object);
};

/// A timed gift offer.
class WndNewPurchaseGiftItemMono : public engine::Component {
public:
    std::string itemId;
    engine::Ref<engine::Label> txtGiftName;
    engine::Ref<engine::Label> txtGiftTips_Language;
    engine::Ref<engine::Label> txtAds_Language;
    engine::Ref<engine::Label> txtCT_1;
    engine::Ref<engine::Label> txtCT_2;
    engine::Ref<engine::UiImage> imgHeroIcon;
    engine::Ref<engine::Label> txtHeroName;
    engine::Ref<engine::UiImage> imgArmsIcon;
    engine::Ref<engine::Label> txtArmsName;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::Label> txtBuyPrice;
    engine::Ref<engine::GameObject> objTimes;
    engine::Ref<engine::Label> txtTimes_Language;
    engine::Ref<engine::Label> txtTimes;

    static WndNewPurchaseGiftItemMono& AttachTo(engine::GameObject& object);
};

/// The one-time offer.
class WndNewPurchaseGiftItemMono2 : public engine::Component {
public:
    std::string itemId;
    engine::Ref<engine::Label> txtGiftTitle_Language;
    engine::Ref<engine::Label> txtGiftName_Language;
    engine::Ref<engine::Label> txtGiftTips_1;
    engine::Ref<engine::Label> txtGiftTips_2;
    engine::Ref<engine::Label> txtGiftBuyPrice;
    engine::Ref<engine::GameObject> btnGiftBuy;

    static WndNewPurchaseGiftItemMono2& AttachTo(engine::GameObject& object);
};

class WndNewPurchaseItem : public BaseSubWndItem<WndNewPurchaseItemMono> {
public:
    static constexpr int kBuyText = 100802;

    /// Binds the cell's button: its one listener plays the click and nothing more.
    explicit WndNewPurchaseItem(WndNewPurchaseItemMono* view);
    /// The shop record last shown; null before.
    const RefNewShop* _currInfo = nullptr;
    /// Redraws the cell; a cell without a record keeps what its view holds.
    void SetData();
};

/// Tracked: its buttons and countdown timers call it back only while it lives.
class WndNewPurchaseGiftItem : public BaseSubWndItem<WndNewPurchaseGiftItemMono>, public engine::Tracked {
public:
    static constexpr int kAdsText = 100803;
    static constexpr int kTimesText = 100804;
    static constexpr int kHoursText = 100805;
    static constexpr int kMinutesText = 100806;
    static constexpr int kSecondsText = 100807;
    static constexpr int kTipsText = 100808;

    explicit WndNewPurchaseGiftItem(WndNewPurchaseGiftItemMono* view);
    ~WndNewPurchaseGiftItem() override;

    void Show() override;
    void OnData();
    /// One countdown step; the next follows a second later while the countdown shows.
    void OnShowTimes();
    void OnRefreshTimes();

private:
    void OnClickBuy(engine::GameObject* go);
    void Rearm(TimerSystem::TimerHandle& timer, int milliseconds, Callback<> then);

    TimerSystem::TimerHandle nextStep_;
    TimerSystem::TimerHandle redraw_;
};

class WndNewPurchaseGiftItem2 : public BaseSubWndItem<WndNewPurchaseGiftItemMono2>, public engine::Tracked {
public:
    static constexpr int kNameText = 200705;
    static constexpr std::string_view kTip = "+600%";

    explicit WndNewPurchaseGiftItem2(WndNewPurchaseGiftItemMono2* view);

    void Show() override;
    void OnData();

private:
    void OnClickBuy(engine::GameObject* go);
};

class WndNewPurchaseMono : public BaseMono {
public:
    WndNewPurchaseMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    /// The records of the cells, in the order of the cells.
    std::array<std::string, 6> itemIds{"Shop_1", "Shop_2", "Shop_3", "Shop_4", "Shop_5", "Shop_6"};
    std::array<std::string, 4> giftIds{"Gift_1", "Gift_2", "Gift_3", "Gift_999"};

    engine::Ref<engine::GameObject> objClose;
    engine::Ref<engine::GameObject> objCloseBg;
    std::array<engine::Ref<engine::GameObject>, 6> objItem;
    std::array<engine::Ref<engine::GameObject>, 3> objGift;
    engine::Ref<engine::GameObject> objGift_999;
    engine::Ref<engine::Label> txtTitleName;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewPurchase : public BaseWndSingleton<WndNewPurchase, WndNewPurchaseMono> {
public:
    static constexpr int kTitleText = 100801;

    std::array<std::unique_ptr<WndNewPurchaseItem>, 6> _item;
    std::array<std::unique_ptr<WndNewPurchaseGiftItem>, 3> _gift;
    std::unique_ptr<WndNewPurchaseGiftItem2> _gift_999;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndNewPurchaseMono* view) override;
    void OnOpen() override;

    /// Redraws the whole page.
    void OnData();

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
};

}  // namespace game

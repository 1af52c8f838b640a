#pragma once
/// One offer of the shop page and of the mini shop: a free item or a chest with its title,
/// what it pays or costs, the free opens left today, a cool-down mask with its countdown, the
/// player's keys for chests that keys open, and the VIP level that would add opens. While it
/// cools down it greys itself and ignores clicks; the free items' 120 s spacing rests on that.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/framework/base_wnd_item.h"

namespace engine {
class Graphic;
class UiImage;
}  // namespace engine

namespace game {

class AnimComponent;
struct VIPData;

/// The chest view; its parts are children named like its fields. A view may lack any button,
/// the badge and the VIP labels.
class WndItemTreasureChestMono : public engine::Component {
public:
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtAmount;
    engine::Ref<engine::Label> txtCount;
    engine::Ref<engine::GameObject> btnOpen;
    engine::Ref<engine::Label> txtOpen;
    engine::Ref<engine::UiImage> imgCost;
    engine::Ref<engine::Label> txtCost;
    engine::Ref<engine::GameObject> btnAd;
    engine::Ref<engine::Label> txtAd;
    /// The free badge and its number.
    engine::Ref<engine::GameObject> goFree;
    engine::Ref<engine::Label> txtFree;
    /// The cool-down mask and its countdown.
    engine::Ref<engine::GameObject> goMask;
    engine::Ref<engine::Label> txtCountDown;
    /// The VIP level that adds daily opens.
    engine::Ref<engine::Label> countMaxTxt;
    /// The glory chest's videos left today and the VIP level that adds some.
    engine::Ref<engine::Label> vipDesTxt;

    /// The view on `object`, added when missing, with its parts found by name.
    static WndItemTreasureChestMono& AttachTo(engine::GameObject& object);
    void FindParts();
};

class WndItemTreasureChest : public BaseWndItem<WndItemTreasureChestMono> {
public:
    static constexpr int kAdOpenText = 2010;
    static constexpr int kOpenText = 2012;
    static constexpr int kVipHintText = 2239;
    static constexpr int kVideosLeftText = 2254;
    static constexpr int kVipVideosText = 2255;

    /// The one-button widget: a click on the view's root runs the action of the button it shows.
    explicit WndItemTreasureChest(WndItemTreasureChestMono* view);
    /// The two-button widget: the open button runs `OpenEvent`, the video button `AdOpenEvent`.
    WndItemTreasureChest(WndItemTreasureChestMono* view, bool twoBtn);
    ~WndItemTreasureChest() override;
    WndItemTreasureChest(const WndItemTreasureChest&) = delete;
    WndItemTreasureChest& operator=(const WndItemTreasureChest&) = delete;

    /// What the item pays, or a bought chest's diamond price.
    int RewardCount = 0;
    /// The amount is drawn when paid.
    bool isRandom = false;
    int langTitle = 0;
    int langDesc = 0;
    int langCountDown = 0;
    int langFree = 0;
    /// The cool-down length in seconds, shown in the description.
    int countDown = 0;
    int langAdOpen = kAdOpenText;
    int langOpen = kOpenText;
    std::string iconKey;
    std::function<int()> FuncCheckKey;
    std::function<void()> OpenEvent;
    std::function<void()> AdOpenEvent;
    const VIPData* nowVipData = nullptr;
    bool isGray = false;

    /// The amount setter.
    void SetData(int title, int get, int cooldownTip, int cooldownSec, int freeTip, int freeCount,
                 const std::string& itemIcon);
    /// The random setter: the amount is drawn when paid and shows as "40~100".
    void SetDataRandom(int title, bool isRan, int cooldownTip, int cooldownSec, int freeTip, int freeCount,
                       const std::string& itemIcon);
    /// The price setter, for the chests.
    void SetData(int title, int desc, int cost, int cooldownTip, int cooldownSec, int freeTip, int freeCount);
    void SetKeyData(const std::string& keyName, std::function<int()> func);
    /// The key display from the provider's count; nothing without a provider.
    void RefreshKeyState();
    /// No keys: the diamond icon and the price; else the key icon and "k/1".
    void RefreshKeyState(int keyNum);
    /// The cool-down left and the opens left.
    void RefreshState(int cooldownSec, int freeCount);
    void RefreshLocalText();
    /// The hint of the VIP level that raises the opens of hint type `type` (see
    /// `shop_rules::VipColumn`).
    void SetVIPData(int type);
    /// Greys the widget, leaving `ignore` and what lies below it alone. Two-button widgets and
    /// views without a mask never grey.
    void SetGray(engine::GameObject* ignore, bool enable);

    /// The root's click: ignored while grey.
    void ItemOnClick();

private:
    void BindRoot();
    void ShowMask(int cooldownSec);
    void SetPressEffects(bool on);
    void CreateAnim();

    bool twoBtn_ = false;
    bool collected_ = false;
    std::vector<engine::Ref<engine::Graphic>> grays_;
    std::vector<std::pair<engine::Ref<engine::Label>, float>> shadows_;
    std::unique_ptr<AnimComponent> anim_;
};

}  // namespace game

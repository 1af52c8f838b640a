/*
 * Fills the mini shop's four chest widgets and turns a click on one into a rewarded video and then
 * a payout. Attaching finds the parts by name, and the first start and later showings run the same
 * build, which sets handlers, amounts and VIP hints and then draws the cool-downs. A click checks
 * the saved count, fixes or draws the reward where that must happen early, and starts the video.
 * The paid callback then takes one open, stamps the time, pays and redraws. Counts and times live
 * in the save behind `shop_rules::Item`, so the panel keeps no copy of them.
 */
#include "ui/shop/store/wnd_mini_shop.h"

#include <string>

#include "foundation/core/random_tool.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/store/shop_rules.h"
#include "ui/shop/store/wnd_ad_shop.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
using shop_rules::FreeKind;
namespace Save = GameDataManager;

namespace {

constexpr int kCooldownText = 2003;
constexpr int kCountText = 2001;

// Called ahead of the payout in the paid callbacks, so the position is set before the reward is
// processed. With no view it is left as it was.
void FlyFrom(const engine::Ref<WndItemTreasureChestMono>& view) {
    if (const WndItemTreasureChestMono* chest = view.TryGet())
        WndNewMain::Instance().SetUIFXPos(&chest->Transform());
}

/// The shop page's mini shop, looked up when a video pays: the panel may have been built anew
/// while the video played.
WndMiniShop* Shown() {
    WndAdShopMono* page = WndAdShop::Instance().mono.TryGet();
    return page ? page->MiniShop.TryGet() : nullptr;
}

/// Whether the free item has an open left today; the toast when not.
bool OpenLeft(FreeKind kind) {
    // Only the daily count is tested here. The spacing between opens is kept by the widget, which
    // ignores clicks while grey.
    if (shop_rules::Item(kind).count->Get() > 0) return true;
    WndNewHint::Instance().Show(WndAdShop::kNoneLeftToast);
    return false;
}

/// A paid video's open of the free item: one open fewer, its spacing from now.
void CountOpen(FreeKind kind) {
    // The count is read when the video pays, not when it was clicked, so a refill in between is
    // kept: a count of 3 refilled to 5 during the video ends at 4. The wait also runs from the
    // payment, so the video's own length does not use it up.
    const shop_rules::FreeItem& item = shop_rules::Item(kind);
    item.count->Set(item.count->Get() - 1);
    item.time->Set(MgrNewMain::Now());
}

// Without an ads manager the callback is dropped, so no open is used and nothing is paid.
void ShowVideo(FreeKind kind, Callback<> paid) {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(shop_rules::Item(kind).placement, std::move(paid));
}

}  // namespace

WndMiniShop& WndMiniShop::AttachTo(engine::GameObject& object) {
    WndMiniShop& panel = object.GetOrAddComponent<WndMiniShop>();
    // Runs for a component that was already there too, so attaching again finds the views anew and
    // drops the old widgets.
    panel.FindParts();
    return panel;
}

void WndMiniShop::FindParts() {
    using passive_parts::Find;
    using passive_parts::FindObject;
    const engine::Transform& root = Transform();
    Find(root, "closeButton", closeButton);
    Find(root, "objCloseBg", objCloseBg);
    // Named apart from the chest views' titles.
    Find(root, "txtMiniTitle", txtTitle);
    const struct {
        std::string_view name;
        engine::Ref<WndItemTreasureChestMono> WndMiniShop::*field;
    } chests[] = {{"chestDiamondMono", &WndMiniShop::chestDiamondMono},
                  {"chestGoldMono", &WndMiniShop::chestGoldMono},
                  {"chestItemMono", &WndMiniShop::chestItemMono},
                  {"chestExpMono", &WndMiniShop::chestExpMono}};
    for (const auto& chest : chests) {
        engine::GameObject* object = FindObject(root, chest.name);
        // A missing child leaves an empty reference instead of keeping the one from an earlier
        // search. `Build` then hands the widget a null view.
        this->*chest.field = engine::Ref<WndItemTreasureChestMono>(
            object ? &WndItemTreasureChestMono::AttachTo(*object) : nullptr);
    }
    // Widgets over views found anew belong to the old ones.
    chestDiamond.reset();
    chestGold.reset();
    chestItem.reset();
    chestExp.reset();
}

void WndMiniShop::Start() {
    started_ = true;
    // Closing only deactivates the object. The component and its widgets stay, and the next
    // `OnEnable` refills them with current counts and amounts.
    SetCloseClick(closeButton.TryGet(), objCloseBg.TryGet(),
                  VoidDelegate::From([this](engine::GameObject*) { GameObject().SetActive(false); }));
    Build();
}

void WndMiniShop::OnEnable() {
    // The first showing is built by `Start`, after the layout is complete.
    if (started_) Build();
}

void WndMiniShop::Build() {
    // A widget is made only where the pointer is empty, that is, the first time or after
    // `FindParts` has reset it. Later builds reuse the widgets and just set their data again.
    if (!chestDiamond) chestDiamond = std::make_unique<WndItemTreasureChest>(chestDiamondMono.TryGet());
    if (!chestGold) chestGold = std::make_unique<WndItemTreasureChest>(chestGoldMono.TryGet());
    if (!chestItem) chestItem = std::make_unique<WndItemTreasureChest>(chestItemMono.TryGet());
    if (!chestExp) chestExp = std::make_unique<WndItemTreasureChest>(chestExpMono.TryGet());
    // These handlers may hold `this` because the panel owns the widgets that store them. The video
    // callbacks outlive the click and so look the panel up instead.
    chestDiamond->AdOpenEvent = [this] { DiamondChestOnClick(); };
    chestGold->AdOpenEvent = [this] { GoldChestOnClick(); };
    chestItem->AdOpenEvent = [this] { ItemChestOnClick(); };
    chestExp->AdOpenEvent = [this] { ExpChestOnClick(); };

    using shop_rules::Item;
    chestDiamond->SetDataRandom(Item(FreeKind::Diamond).miniTitle, true, kCooldownText, shop_rules::kSpacing,
                                kCountText, Save::DiamondChestCount.Get(), "");
    chestDiamond->SetVIPData(Item(FreeKind::Diamond).vipType);
    // The string as last argument selects the amount setter; an integer there would select the
    // price setter, which also takes seven arguments. The amount is worked out at each build and
    // is what `GoldChestOnClick` later pays.
    chestGold->SetData(Item(FreeKind::Gold).miniTitle, WndTrain::Instance().GetAllCost(), kCooldownText,
                       shop_rules::kSpacing, kCountText, Save::GoldChestCount.Get(),
                       std::string(Item(FreeKind::Gold).icon));
    chestGold->SetVIPData(Item(FreeKind::Gold).vipType);
    chestItem->SetData(Item(FreeKind::Relic).miniTitle, 1, kCooldownText, shop_rules::kSpacing, kCountText,
                       Save::ItemChestCount.Get(), std::string(Item(FreeKind::Relic).icon));
    chestItem->SetVIPData(Item(FreeKind::Relic).vipType);
    // Twice the role's highest upgrade cost: a cost of 500 makes the item pay 1000.
    chestExp->SetData(Item(FreeKind::Exp).miniTitle, 2 * CommonFunction::GetRoleUpdateCostMax(),
                      kCooldownText, shop_rules::kSpacing, kCountText, Save::ExpChestCount.Get(),
                      std::string(Item(FreeKind::Exp).icon));
    chestExp->SetVIPData(Item(FreeKind::Exp).vipType);
    RefreshLocalText();
    // Must follow the setters: they are given the full spacing for the description, while the wait
    // actually left is worked out here.
    RefreshChestState();
}

bool WndMiniShop::IsNextDay(int64_t now, int64_t openTime) {
    return CommonFunction::GetDays(now, openTime) > 0;
}

bool WndMiniShop::RefreshChestData() {
    const int64_t now = MgrNewMain::Now();
    // The refill goes first so that a count restored at the change of day already makes its item
    // ready in the same call. Both steps use one reading of the time.
    shop_rules::RefillFreeItems(now);
    return shop_rules::AnyFreeItemReady(now);
}

void WndMiniShop::RefreshChestState() {
    const int64_t now = MgrNewMain::Now();
    const struct {
        WndItemTreasureChest* widget;
        FreeKind kind;
    } items[] = {{chestDiamond.get(), FreeKind::Diamond},
                 {chestExp.get(), FreeKind::Exp},
                 {chestGold.get(), FreeKind::Gold},
                 {chestItem.get(), FreeKind::Relic}};
    for (const auto& item : items) {
        // The widgets are missing until the first build, so a refresh asked for earlier skips
        // them.
        if (!item.widget) continue;
        const shop_rules::FreeItem& row = shop_rules::Item(item.kind);
        item.widget->RefreshState(shop_rules::Wait(now, row.time->Get()), row.count->Get());
    }
}

void WndMiniShop::RefreshLocalText() {
    SetText(txtTitle.TryGet(), kTitleText);
    for (WndItemTreasureChest* chest : {chestDiamond.get(), chestGold.get(), chestItem.get(), chestExp.get()})
        if (chest) chest->RefreshLocalText();
}

void WndMiniShop::DiamondChestOnClick() {
    if (!OpenLeft(FreeKind::Diamond)) return;
    ShowVideo(FreeKind::Diamond, Callback<>::From([] {
                  CountOpen(FreeKind::Diamond);
                  if (WndMiniShop* self = Shown()) FlyFrom(self->chestDiamondMono);
                  // The upper bound is exclusive, so this pays 40 to 100, the range the widget
                  // shows.
                  CommonFunction::ProcessingPlayerCT(RandomTool::Range(40, 101), true);
                  if (WndMiniShop* self = Shown()) self->RefreshChestState();
              }));
}

void WndMiniShop::GoldChestOnClick() {
    if (!OpenLeft(FreeKind::Gold)) return;
    // Copied at the click, so a rebuild during the video cannot change what is paid.
    const int gold = chestGold ? chestGold->RewardCount : 0;
    ShowVideo(FreeKind::Gold, Callback<>::From([gold] {
                  CountOpen(FreeKind::Gold);
                  if (WndMiniShop* self = Shown()) FlyFrom(self->chestGoldMono);
                  CommonFunction::ProcessingPlayerGold(gold, true);
                  if (WndMiniShop* self = Shown()) self->RefreshChestState();
              }));
}

void WndMiniShop::ItemChestOnClick() {
    if (!OpenLeft(FreeKind::Relic)) return;
    rewardDatas.clear();
    const RelicData* relic = shop_rules::DrawFreeRelic();
    // With no relic to give, no video is shown and no open is used.
    if (!relic) return;
    rewardDatas.push_back(shop_rules::RelicReward(*relic));
    // The callback holds its own copy, so another click that clears `rewardDatas`, or a panel
    // built anew, does not change the relic this video pays.
    ShowVideo(FreeKind::Relic, Callback<>::From([rewards = rewardDatas] {
                  CountOpen(FreeKind::Relic);
                  if (WndMiniShop* self = Shown()) FlyFrom(self->chestItemMono);
                  // A captured copy is const inside the lambda, while `AddNewReward` takes a
                  // pointer to a mutable reward.
                  std::vector<RewardData> granted = rewards;
                  for (RewardData& reward : granted) CommonFunction::AddNewReward(&reward, 1);
                  if (WndMiniShop* self = Shown()) self->RefreshChestState();
              }));
}

void WndMiniShop::ExpChestOnClick() {
    if (!OpenLeft(FreeKind::Exp)) return;
    // Fixed at the click like the gold, and 0 when there is no widget.
    const int exp = chestExp ? chestExp->RewardCount : 0;
    ShowVideo(FreeKind::Exp, Callback<>::From([exp] {
                  CountOpen(FreeKind::Exp);
                  if (WndMiniShop* self = Shown()) FlyFrom(self->chestExpMono);
                  CommonFunction::ProcessingPlayerEXP(exp, true, {}, true);
                  if (WndMiniShop* self = Shown()) self->RefreshChestState();
              }));
}

}  // namespace game

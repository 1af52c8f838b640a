#pragma once
/// The shop page's daily shop section: three discounted offers a day, a video refresh and the
/// countdown to the next daily set. The shop page builds it from its own layout into the page
/// and drives it from its ticker.
///
/// The offers change at local midnight, and the countdown runs to it. A purchase asks first;
/// when the offers changed while the question was up, yes buys nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "profile/tasks/daily_shop_data.h"
#include "ui/framework/base_mono.h"

namespace game {

/// One offer cell; its parts are children named like its fields.
class WndItemDailyGoods : public engine::Component {
public:
    static constexpr int kPurchasedText = 1009;
    static constexpr int kConfirmText = 2191;

    engine::Ref<engine::Label> txtName;
    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::UiImage> imgType;
    engine::Ref<engine::Label> txtNum;
    engine::Ref<engine::GameObject> goBuy;
    engine::Ref<engine::UiImage> imgCost;
    engine::Ref<engine::Label> txtCost;
    engine::Ref<engine::GameObject> goPurchased;
    engine::Ref<engine::Label> txtPurchased;

    DailyShopData::Info Data;
    const EquipData* Equip = nullptr;
    const RelicData* Relic = nullptr;
    bool UseGold = false;
    int Cost = 0;

    /// The cell view on `cell`, added when missing, with its parts found and its click bound.
    static WndItemDailyGoods& AttachTo(engine::GameObject& cell);

    void SetData(const DailyShopData::Info& offer);
    void RefreshLocalText();
    void ItemOnClick(engine::GameObject* go);

    /// The dialog's argument: the name in its quality colour, a fragment with its count.
    std::string ColouredName() const;

private:
    void FindParts();
    /// Yes in the dialog for the offer `asked`: nothing when the cell's offer is another now.
    void Confirm(const DailyShopData::Info& asked);
    /// Whether the cell and the saved record still hold `asked`, not bought.
    bool StillOffers(const DailyShopData::Info& asked) const;
    void Grant(const DailyShopData::Info& asked);
    void MarkBought(int uid);
};

class WndItemDailyShop : public BaseMono {
public:
    static constexpr int kTitleText = 2187;
    static constexpr int kCountdownText = 2188;
    static constexpr int kRefreshText = 2189;
    static constexpr int kNoRefreshToast = 2190;

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::GameObject> tranGrid;
    engine::Ref<engine::GameObject> btnRefresh;
    engine::Ref<engine::Label> txtRefresh;
    /// The offer cells, collected from under `tranGrid` on first use.
    std::vector<engine::Ref<WndItemDailyGoods>> goods;

    WndItemDailyShop() { isALLWnd = false; }

    /// When the shop page opens: collects the offer cells on first use and redraws them.
    void SetData();
    /// Redraws every offer.
    void RefreshData();
    /// Every second, with the current time in seconds since 1970.
    void Countdown(int64_t dt);
    void SetLocalText();
    void RefreshLocalText();
    void RefreshOnClick(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    void Start() override;
    void OnDestroy() override;

private:
    WndItemDailyGoods* GetWndItem(size_t index);
    void OnVideoPaid();

    bool listening_ = false;
};

}  // namespace game

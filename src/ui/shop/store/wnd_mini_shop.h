#pragma once
/// The mini shop: a panel inside the shop page, opened by the page's mini shop button, with the
/// page's four free items again (the same counts, spacing and videos). It owns the daily refill
/// of those four counts, which the page's ticker asks of it every second, and answers whether
/// one of them is ready, which lights the mini shop button's red point.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "ui/shop/store/wnd_item_treasure_chest.h"

namespace game {

class WndMiniShop : public engine::Component {
public:
    static constexpr int kTitleText = 2212;

    engine::Ref<engine::GameObject> closeButton;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<WndItemTreasureChestMono> chestDiamondMono;
    engine::Ref<WndItemTreasureChestMono> chestGoldMono;
    engine::Ref<WndItemTreasureChestMono> chestItemMono;
    engine::Ref<WndItemTreasureChestMono> chestExpMono;

    std::unique_ptr<WndItemTreasureChest> chestDiamond;
    std::unique_ptr<WndItemTreasureChest> chestGold;
    std::unique_ptr<WndItemTreasureChest> chestItem;
    std::unique_ptr<WndItemTreasureChest> chestExp;
    /// The relic's reward, drawn before its video plays.
    std::vector<RewardData> rewardDatas;

    /// The panel on `object`, added when missing, with its parts found by name.
    static WndMiniShop& AttachTo(engine::GameObject& object);
    void FindParts();

    /// The daily refills of the four items; true when one of them can be opened now.
    bool RefreshChestData();
    /// Redraws the four widgets.
    void RefreshChestState();
    static bool IsNextDay(int64_t now, int64_t openTime);
    void RefreshLocalText();

    void DiamondChestOnClick();
    void GoldChestOnClick();
    void ItemChestOnClick();
    void ExpChestOnClick();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Build();
    bool started_ = false;
};

}  // namespace game

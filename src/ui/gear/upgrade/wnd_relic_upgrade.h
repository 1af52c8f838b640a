#pragma once
/// The relic upgrade panel, hosted in the hero panel's view: the relic's detail and set, the
/// material upgrade, the feed upgrade through the feed slots, the change and split buttons;
/// and its result popup, the relic before and after a feed upgrade.
///
/// Nothing of a feed upgrade is saved until its bar has run: the fed pieces leave the save
/// in the same step as the relic takes their experience.
#include <vector>

#include "config/gear/ref_relic_group_list.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/upgrade/feed_model.h"
#include "ui/gear/upgrade/feed_panel.h"

namespace game {

class WndAllUpgradeItem;

class WndRelicUpgrade : public FeedPanel {
public:
    static constexpr int kTitleText = 2222;
    static constexpr int kChangeText = 2226;
    static constexpr int kFastPutText = 2225;
    static constexpr int kUpgradeTitleText = 2224;
    static constexpr int kUpgradeText = 2064;
    static constexpr int kSplitText = 2103;
    static constexpr int kGroupTitleText = 2364;
    static constexpr int kFeedText = 20200;
    /// "Already at the top": the feed cannot take more.
    static constexpr int kFullHint = 2227;

    RelicPtr relicInfo;
    bool isBag = false;
    /// The relic's set row, or null.
    const RelicGroupData* groupData = nullptr;

    engine::Ref<engine::UiImage> quality_Img, icon_Img, upgrade_Mat_Img, upgrade_Mat_Quality_Img;
    engine::Ref<engine::Label> titleTxt, nameTxt, mainPropertyDes, partPropertyDes, relicGroupTitleText,
        relicGroupDesText, upgradeBtnTxt, changeBtnTxt, splitBtn_Text, fastPutBtnTxt, equipedBtnTxt,
        upgradeTitleTxt, upgrade_MatCount_Text, feedBtnTxt;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::GameObject> closeBtn, upgradeBtn, changeBtn, splitBtn, fastPutBtn, equipBtn,
        reddotReplace;

    void OnOpen(const RelicPtr& relic, bool isBag, bool hasEquiped);
    void OnClose(engine::GameObject* go);
    /// Whether feed may still be added; shows a toast when not.
    bool CanUpgrade();
    void RefreshSlider();
    void NewUpgrade(engine::GameObject* go);
    void OnChange(engine::GameObject* go);
    void OnFastPut(engine::GameObject* go);
    /// Starts the feed upgrade; nothing while one plays or while nothing is fed.
    void OnUpgrede(engine::GameObject* go);

    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    FeedTarget Target() const;
    bool HasEquiped() const;
    void ShowMaterial();
    void SaveFeed(int add) override;
};

/// The relic before and after a feed upgrade.
class WndRelicUpgradeResult : public BaseMono {
public:
    static constexpr int kCloseText = 1107;
    static constexpr int kTitleText = 2202;

    WndRelicUpgradeResult() { isALLWnd = false; }

    /// One column: the relic's look, level and properties.
    struct Column {
        engine::Ref<engine::UiImage> quality_Img, icon_Img;
        engine::Ref<engine::Label> nameTxt, itemLvl, mainPropertyDes, partPropertyDes;
    };
    engine::Ref<engine::Label> titleTxt, closeBtnTxt;
    engine::Ref<engine::GameObject> closeBtn;
    Column before, after;

    void SetOldData(const RelicPtr& relic);
    void OnOpenWithNewData(const RelicPtr& relic);
    void OnClose(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

}  // namespace game

#pragma once
/// The equipment upgrade panel, hosted in the hero panel's view: the piece's detail, the
/// upgrade by one level with materials, the feed upgrade through the feed slots, the improve
/// entry, and (from the bag) the split button.
///
/// The feed is bounded by the 90-entry experience table of the piece's quality, not by its
/// row's `MaxLevel`, which only bounds the material upgrade. Nothing of a feed upgrade is
/// saved until its bar has run: the fed pieces, the materials and the experience then change
/// in one step.
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/gear_items.h"
#include "ui/gear/upgrade/feed_model.h"
#include "ui/gear/upgrade/feed_panel.h"

namespace engine {
class Slider;
}

namespace game {

class WndAllUpgradeItem;

class WndEquipUpgrade : public FeedPanel {
public:
    static constexpr int kTitleText = 2236;
    static constexpr int kChangeText = 2226;
    static constexpr int kFastPutText = 2225;
    static constexpr int kUpgradeTitleText = 2224;
    static constexpr int kImproveText = 2259;
    static constexpr int kPropertyTitleText = 2065;
    static constexpr int kSplitText = 2103;
    static constexpr int kUpgradeText = 2064;
    static constexpr int kImproveLevelText = 2258;
    static constexpr int kFeedText = 20200;
    /// "Already at the top": the feed cannot take more.
    static constexpr int kFullHint = 2227;
    static constexpr int kImproveMax = 5;

    EquipPtr equipInfo;
    EquipType nowEquipType = EquipType::Weapon;
    std::string nowEquipIndexName;
    bool isBag = false;
    int chosenMatCount = 0;
    /// Never set: the material slider's range stays 0.
    int maxMatCount = 0;
    int chooseMaxMatCount = 0;

    engine::Ref<engine::Label> titleTxt, nameTxt, improveLvl, improvelvl_Text, mainPropertyDes,
        partPropertyTitle, partPropertyDes, changeBtnTxt, upgradeBtnTxt, fastPutBtnTxt, upgradeTitleTxt,
        improveBtnTxt, splitBtnText, slider_Mat_Text, upgrade_MatCount_Text, feedBtnTxt;
    engine::Ref<engine::UiImage> icon_Img, quality_Img, upgrade_Mat_Img;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::GameObject> closeBtn, equipBtn, changeBtn, upgradeBtn, splitBtn, fastPutBtn,
        fastPutMatBtn, improveBtn, matAddBtn, matReduseBtn, reddotReplace, feedBtn;
    engine::Ref<engine::Slider> slider_Mat;

    /// Slot mode: the piece worn (or to be worn) in slot `indexName` of kind `type`; an empty
    /// key keeps the current one while the panel is shown.
    void OnOpen(const EquipPtr& equip, EquipType type, const std::string& indexName);
    /// Bag mode; `openSplit` offers the split button.
    void OnOpen(const EquipPtr& equip, bool openSplit);
    void OnClose(engine::GameObject* go);
    void OnNewUpgrade(engine::GameObject* go);
    void OnChange(engine::GameObject* go);
    void OnFastPut(engine::GameObject* go);
    void OnFastMatPut(engine::GameObject* go);
    void OnMatSliderChange(float val);
    /// Starts the feed upgrade; nothing while one plays or while nothing is fed.
    void OnUpgrede(engine::GameObject* go);
    /// A press on the feed button would start a feed upgrade: something is fed, the piece can
    /// still take experience and no feed is playing.
    bool FeedCanAct() const;
    void OnImprove(engine::GameObject* go);
    /// Whether the feed may still add experience; shows a toast when not.
    bool CanUpgrade();
    void RefreshSlider(bool refreshSliderMatValue);
    void RefreshMaxMatCount();
    /// Raises the improve level by `add` (within 1 to 5) and saves.
    EquipPtr EquipImprove(int add);

    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void Show();
    void BindButtons();
    void ShowMaterial();
    FeedTarget Target() const;
    int MaterialExp() const;
    void SaveFeed(int add) override;
    void StepMaterial(int delta);
};

}  // namespace game

#pragma once
/// A popup of the fight's result screen that pays the player's level-up diamonds, doubled for
/// watching a rewarded video. It sets its texts and buttons up the first time it shows.
///
/// The fight interface builds it hidden from its layout, with the result panel to return to;
/// nothing in the game opens it, and its record (`_levelDt`) is chosen by whatever would.
/// Without a record the buttons only close it.
#include "config/level/ref_level_up_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"

namespace game {

class ResultPanel;

class LevelUpPanel : public BaseMono {
public:
    static constexpr int kRewardTitleText = 2031;
    static constexpr int kUnAdsText = 1016;
    static constexpr int kAdsText = 1019;
    static constexpr int kFreeText = 1014;

    engine::Ref<engine::Label> LevelUpTxt, LevelTxt, RewardTitleTxt, AdsBtnTxt, UnAdsBtnTxt, FreeBtnTxt,
        RewardCount;
    engine::Ref<engine::UiImage> RewardIcon;
    engine::Ref<engine::GameObject> AdsPanel, FreePanel, AdsBtn, UnAdsBtn, FreeBtn;
    /// The result panel that closing the popup shows again.
    engine::Ref<ResultPanel> resultPanel;

    /// The level-up record whose diamonds the buttons pay; none until the opener chooses it.
    const LevelUpData* _levelDt = nullptr;

    void OnOpen(int /*level*/) {}
    void OnClose();
    /// Pays the diamonds once.
    void UnAdsBtnClick(engine::GameObject* go);
    /// Pays them twice after a watched video; a video that does not pay leaves the popup open.
    void AdsBtnClick(engine::GameObject* go);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    void OnEnable() override;

private:
    void OnVideoPaid();
    bool setUp_ = false;
};

}  // namespace game

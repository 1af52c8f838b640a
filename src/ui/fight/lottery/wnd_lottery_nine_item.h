#pragma once
/// One card of the card flip: face down until tapped, then turned over (a turn and a pop) to
/// show the reward that the game draws for it.
#include <optional>
#include <string_view>

#include "config/reward/ref_reward_list.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class WndLotteryNine;

class WndLotteryNineItem : public BaseMono {
public:
    /// Text of a face-down card.
    static constexpr int kFaceDownText = 2275;
    /// Seconds of each half of the turn.
    static constexpr float kTurnSeconds = 0.12f;

    WndLotteryNineItem() { isALLWnd = false; }

    /// The game whose picks and draws the card uses.
    void SetOwner(WndLotteryNine& owner);
    /// Turns the card, when it is face down and the game allows a pick.
    void OnClick();
    /// Face down: no reward, quality "Empty", no icon.
    void Clear();

    bool Turned() const { return rewardData.has_value(); }
    /// The reward turned on this card; none while face down.
    std::optional<RewardData> rewardData;

    engine::Ref<engine::UiImage> bgImg, qualityImg, iconImg;
    engine::Ref<engine::Label> countTxt;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void ShowReward();

    engine::Ref<WndLotteryNine> _owner;
};

}  // namespace game

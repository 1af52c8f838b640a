/*
 * Runs one card of the flip from the tap to the shown reward. A tap asks the owning game whether a
 * pick may be spent, takes the drawn reward from it, stores it and starts the turn; a callback
 * inside the tween then puts the reward on the card while it is edge-on. The stored reward doubles
 * as the turned flag, so OnClick sets it before the animation and Clear resets it. SetOwner has to
 * come before the first tap, since a card without an owner ignores taps.
 */
#include "ui/fight/lottery/wnd_lottery_nine_item.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "foundation/core/debug_game.h"
#include "ui/fight/lottery/wnd_lottery_nine.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

void WndLotteryNineItem::SetOwner(WndLotteryNine& owner) { _owner = &owner; }

namespace {

// Largest scale of the pop after the turn.
constexpr float kPopScale = 1.15f;

void SetSprite(const engine::Ref<engine::UiImage>& image, std::string_view name) {
    if (image) CommonFunction::SetIcon(image.TryGet(), name);
}

}  // namespace

void WndLotteryNineItem::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "bgImg") bgImg = object.GetComponent<engine::UiImage>();
    if (name == "qualityImg") qualityImg = object.GetComponent<engine::UiImage>();
    if (name == "iconImg") iconImg = object.GetComponent<engine::UiImage>();
    if (name == "countTxt") countTxt = object.GetComponent<engine::Label>();
}

engine::Delegate<void()> WndLotteryNineItem::ClickMethod(std::string_view method) {
    if (method == "OnClick") return engine::Delegate<void()>::Bind<&WndLotteryNineItem::OnClick>(*this);
    return BaseMono::ClickMethod(method);
}

void WndLotteryNineItem::Clear() {
    // A turn still under way would go on scaling the card, so it is stopped before the scale and
    // the reward are reset.
    engine::tween::Kill(Transform());
    Transform().SetLocalScale(engine::Vec3::One());
    rewardData.reset();
    SetSprite(qualityImg, "Empty");
    if (iconImg) {
        iconImg->SetSprite(nullptr);
        iconImg->GameObject().SetActive(false);
    }
    if (countTxt) countTxt->SetText(RefLanguageList::Instance().GetNewLanguage(kFaceDownText));
}

void WndLotteryNineItem::OnClick() {
    // Turned is tested first, so a tap on an open card neither asks the game nor brings up its
    // no-picks warning.
    if (Turned() || !_owner || !_owner->CanClick()) return;
    std::optional<RewardData> reward = _owner->OpenReward();
    // Without a reward the card stays face down, because rewardData has not been touched yet.
    if (!reward) {
        DebugGame::LogError("翻牌奖励配置错误");
        return;
    }
    // Stored before the turn starts: a second tap during the three steps of 0.12 s (0.36 s in all)
    // finds the card turned and draws nothing.
    rewardData = std::move(reward);
    // The card turns edge-on, shows its face, turns back and pops.
    engine::Transform& card = Transform();
    engine::tween::Kill(card);
    engine::Ref<WndLotteryNineItem> self = this;
    engine::Sequence& turn = engine::tween::NewSequence();
    turn.Append(engine::tween::Scale(card, engine::Vec3{0.0f, 1.05f, 1.0f}, kTurnSeconds)
                    .SetEase(engine::Ease::InCubic))
        .AppendCallback([self] {
            if (self) self->ShowReward();
        })
        .Append(engine::tween::Scale(card, engine::Vec3{kPopScale, kPopScale, 1.0f}, kTurnSeconds)
                    .SetEase(engine::Ease::OutCubic))
        .Append(engine::tween::Scale(card, 1.0f, kTurnSeconds));
    // The target is what lets Kill on the card's transform find this sequence; unscaled time keeps
    // it independent of the game clock.
    turn.SetTarget(card).SetUnscaled();
}

void WndLotteryNineItem::ShowReward() {
    if (!rewardData) return;
    std::string count;
    switch (rewardData->RewardType) {
        case RewardType::HeroExp:
            SetSprite(qualityImg, "Quality_1");
            SetSprite(iconImg, "Icon_EXP");
            count = rewardData->RewardParam;
            break;
        case RewardType::Gold:
            SetSprite(qualityImg, "Quality_1");
            SetSprite(iconImg, "Icon_Gold");
            count = rewardData->RewardParam;
            break;
        default: {
            // The hero fragments: "<id>_<count>".
            const std::string& param = rewardData->RewardParam;
            SetSprite(qualityImg, "Quality_3");
            // The icon comes from the fragment data of the owner, not from the id in the
            // parameter.
            SetSprite(iconImg, _owner && _owner->fragmentData ? _owner->fragmentData->IconName : "");
            // "3001_2" gives "2", shown as "x2". Without an underscore find returns npos, and npos
            // + 1 wraps to 0, so the whole parameter is shown.
            count = param.substr(param.find('_') + 1);
            break;
        }
    }
    if (iconImg) iconImg->GameObject().SetActive(true);
    if (countTxt) countTxt->SetText("x" + count);
}

}  // namespace game

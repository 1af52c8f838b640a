/*
 * Plays one round of a card game that ends the mission: cards are turned over for gold or hero
 * experience, and the last one gives hero fragments. OnOpen resets the round and reads the
 * chapter's fragment prize; CanClick tells whether a card may be turned, OpenReward spends a pick
 * and notes the reward, and AddTimesByVideo adds picks. Nothing is paid until Claim, which hands
 * out what rewardDatas holds and closes the panel. The size of rewardDatas is also the number of
 * cards turned, on which the limits and the last card's prize rest.
 */
#include "ui/fight/lottery/wnd_lottery_nine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/level/ref_chapter_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/timers/timer_system.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/talent_data.h"
#include "profile/items/talent_reference_gold.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/lottery/lottery_texts.h"
#include "ui/fight/lottery/wnd_lottery_nine_item.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// A card's node: "Card" and its number.
bool IsCard(std::string_view name) {
    // Only the fifth character is tested as a digit, so "Card1" passes while "Card" and "Card0"
    // fail. A longer name such as "Card1Bg" also counts as a card, so other nodes must not begin
    // that way.
    return name.size() > 4 && name.substr(0, 4) == "Card" && name[4] >= '1' && name[4] <= '9';
}

// The fraction of a card's base that one card pays, and the spread of a draw around it.
constexpr float kCardShare = 0.3f;
constexpr float kSpreadLow = 0.9f;
constexpr float kSpreadHigh = 1.1f;
// Experience cards are worth half again while the hero's experience state is on.
constexpr float kExpStateFactor = 1.5f;

}  // namespace

void WndLotteryNine::BindNode(std::string_view name, engine::GameObject& object) {
    if (IsCard(name)) {
        // Each card binds its own parts, and answers its own tap.
        WndLotteryNineItem& item = object.GetOrAddComponent<WndLotteryNineItem>();
        for (const char* part : {"bgImg", "qualityImg", "iconImg", "countTxt"})
            if (engine::Transform* child = object.Transform().Find(part))
                item.Bind(part, child->GameObject());
        if (auto* button = object.GetComponent<engine::Button>())
            button->SetClickHandler(engine::Delegate<void()>::Bind<&WndLotteryNineItem::OnClick>(item));
        item.SetOwner(*this);
        // The number of cards bound here sets the length of the round: both the stop in OpenReward
        // and the last card's prize compare against it.
        itemList.emplace_back(&item);
        return;
    }
    const std::pair<std::string_view, engine::Ref<engine::Label>*> labels[] = {
        {"title_Txt", &title_Txt},
        {"finalRewardDes_Txt", &finalRewardDes_Txt},
        {"finalRewardCount_Txt", &finalRewardCount_Txt},
        {"vipLimit_Txt", &vipLimit_Txt},
        {"chosenTimes_Txt", &chosenTimes_Txt},
        {"adsAddTimes_Btn_Txt", &adsAddTimes_Btn_Txt},
        {"normalGet_Btn_Txt", &normalGet_Btn_Txt},
        {"finalGet_Btn_Txt", &finalGet_Btn_Txt},
        {"noTimesWarnningTxt", &noTimesWarnningTxt}};
    const std::pair<std::string_view, engine::Ref<engine::GameObject>*> objects[] = {
        {"adsAddTimes_Btn", &adsAddTimes_Btn},
        {"normalGet_Btn", &normalGet_Btn},
        {"finalGet_Btn", &finalGet_Btn},
        {"noTimesWarnningObj", &noTimesWarnningObj}};
    for (const auto& [key, field] : labels)
        if (name == key) *field = object.GetComponent<engine::Label>();
    for (const auto& [key, field] : objects)
        if (name == key) *field = &object;
    if (name == "finalRewardQuality_Img") finalRewardQuality_Img = object.GetComponent<engine::UiImage>();
    if (name == "finalRewardIcon_Img") finalRewardIcon_Img = object.GetComponent<engine::UiImage>();
}

engine::Delegate<void()> WndLotteryNine::ClickMethod(std::string_view method) {
    if (method == "AddTimesByVideo")
        return engine::Delegate<void()>::Bind<&WndLotteryNine::AddTimesByVideo>(*this);
    if (method == "Claim") return engine::Delegate<void()>::Bind<&WndLotteryNine::Claim>(*this);
    return BaseMono::ClickMethod(method);
}

void WndLotteryNine::OnOpen() {
    GameObject().SetActive(true);
    if (engine::Transform* panel = Transform().Find("Panel")) PopInOnScreen(*panel);
    // The noted rewards have to be gone before the first pick; a leftover one would be paid again
    // and bring the last card's prize forward.
    ClearReward();
    chosenTimes = kFreePicks;
    adsAddChosenTimes = kVideos;
    _warning = false;
    SetObjActive(noTimesWarnningObj, false);

    RefLevelList& levels = RefLevelList::Instance();
    // A level past the table's end uses the last row, so its chapter still supplies the prize.
    const LevelData* level = levels.Get(std::min(GameDataManager::CurrentLevel.Get(), levels.LastLevel()));
    nowLevelData.reset();
    fragmentData.reset();
    if (level) nowLevelData = *level;
    const ChapterData* chapter = level ? RefChapterList::Instance().Get(level->Chapter) : nullptr;
    if (chapter) {
        // The text is an item id and a count parted by a bar: "1203|5" gives id 1203 and 5 pieces.
        // Without a bar the whole text is the id, and the count stays as it was.
        const std::string& fragment = chapter->ChapterHeroFragment;
        const size_t bar = fragment.find('|');
        try {
            const EquipData* row = RefEquipList::Instance().Get(std::stoi(fragment.substr(0, bar)));
            if (row) fragmentData = *row;
            if (bar != std::string::npos) fragmentRewardCount = std::stoi(fragment.substr(bar + 1));
        } catch (const std::exception&) {
            // A count that can't be read lands here after the row was stored, so the row is
            // dropped again and the chapter is treated as one without fragments.
            fragmentData.reset();
        }
    }
    if (!fragmentData) {
        // A chapter without hero fragments has nothing for the last card: the chapter ends.
        OnClose();
        return;
    }

    SetObjActive(adsAddTimes_Btn, false);
    SetObjActive(normalGet_Btn, false);
    SetObjActive(finalGet_Btn, false);
    SetText(adsAddTimes_Btn_Txt, Text(kMorePicksText));
    SetText(normalGet_Btn_Txt, Text(kClaimText));
    SetText(finalGet_Btn_Txt, Text(kFinalClaimText));
    SetText(title_Txt, Text(kTitleText));
    SetText(finalRewardDes_Txt, Text(kFinalRewardText));
    ShowPicksLeft();
    SetVipText();
    CommonFunction::SetIcon(finalRewardIcon_Img.TryGet(), fragmentData->IconName);
    SetText(finalRewardCount_Txt, "x" + std::to_string(fragmentRewardCount));
    RefreshBtnActive();
    SetText(noTimesWarnningTxt, Text(kNoPicksText));
}

void WndLotteryNine::SetVipText() {
    std::string text =
        RefLanguageList::Instance().GetNewLanguage(kDailyText, GameDataManager::FightLotteryNineCount.Get());
    if (std::string more = lottery::NextVipBonusText(kVipMoreText); !more.empty()) text += " (" + more + ")";
    SetText(vipLimit_Txt, text);
}

void WndLotteryNine::ShowPicksLeft() {
    SetText(chosenTimes_Txt, RefLanguageList::Instance().GetNewLanguage(kPicksLeftText, chosenTimes));
    if (chosenTimes_Txt) PopInOnScreen(chosenTimes_Txt->Transform(), 0.0f, 0.7f);
}

bool WndLotteryNine::CanClick() {
    // Running out of picks is tested first, as it is the case the player is told about. With picks
    // left but all cards turned, the tap is refused silently.
    if (chosenTimes <= 0) {
        ShowNoTimes();
        return false;
    }
    return rewardDatas.size() < itemList.size();
}

RewardData WndLotteryNine::DrawCard() const {
    engine::Random& random = engine::World::Current().Random();
    const int r = random.Range(0, 100);
    const float u = random.Range(kSpreadLow, kSpreadHigh);
    RewardType type = RewardType::Gold;
    float base = 0.0f;
    float factor = 1.0f;
    // Rolls from 50 up give hero experience, lower ones gold.
    if (r >= 50) {
        type = RewardType::HeroExp;
        base = static_cast<float>(CommonFunction::GetRoleUpdateCostMax());
        PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        if (hero && hero->playerStateNum()[PlayerState::AddRoleExp] >= 1) factor = kExpStateFactor;
        // The talent's percentage is added to the factor, not multiplied in: with the experience
        // state on and a value of 10 it is 1.5 + 0.1 = 1.6, not 1.65.
        factor += TalentData::Instance().GetValueFloat(TalentEffectType::HeroExpAdd) * 0.01f;
    } else {
        base = static_cast<float>(TalentReferenceGold());
        factor += TalentData::Instance().GetValueFloat(TalentEffectType::GoldAdd) * 0.01f;
    }
    // With a base of 1001, u at 1.0 and a factor of 1.6 this is 480.48, paid as 481. Rounding up
    // keeps a small positive result from becoming 0.
    const int amount = static_cast<int>(std::ceil(factor * (u * base * kCardShare)));
    return ResultRewardGrid::MakeReward(type, std::to_string(amount));
}

std::optional<RewardData> WndLotteryNine::OpenReward() {
    // Checks the number of cards but not chosenTimes, so CanClick must have agreed first, or the
    // picks would drop below zero.
    if (rewardDatas.size() >= itemList.size()) return std::nullopt;
    RewardData reward;
    // The fragments go to whichever card is turned last, not to a fixed one: with nine cards, the
    // one turned when eight rewards are noted. The parameter joins id and count, as in "1203_5".
    if (rewardDatas.size() + 1 == itemList.size() && fragmentData) {
        reward =
            ResultRewardGrid::MakeReward(RewardType::HeroFragment, std::to_string(fragmentData->Id) + "_" +
                                                                       std::to_string(fragmentRewardCount));
    } else {
        reward = DrawCard();
    }
    --chosenTimes;
    ShowPicksLeft();
    rewardDatas.push_back(reward);
    return reward;
}

void WndLotteryNine::GetAllReward() {
    // Pays the rewards as they were noted when drawn; gold is also reported. stoll can rely on
    // digits there, since DrawCard writes the amount with to_string.
    for (RewardData& reward : rewardDatas) {
        CommonFunction::AddNewReward(&reward, 1);
        if (reward.RewardType != RewardType::Gold) continue;
        EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, EventReportManager::kCoinGold,
                                        "战斗九宫格翻牌奖励", std::stoll(reward.RewardParam));
    }
    // One play is spent per call, however many cards were turned, so this must run once per round.
    GameDataManager::FightLotteryNineCount.Set(GameDataManager::FightLotteryNineCount.Get() - 1);
}

// Closing pays nothing: rewards still noted stay unpaid unless GetAllReward ran before. OnOpen
// also ends here for a chapter without fragments, and then no play is spent.
void WndLotteryNine::OnClose() {
    GameObject().SetActive(false);
    GameModeManager* manager = GameModeManager::Instance();
    if (manager && manager->CurMission) manager->CurMission->ForceEndGame();
}

void WndLotteryNine::ClearReward() {
    rewardDatas.clear();
    for (const engine::Ref<WndLotteryNineItem>& item : itemList)
        if (item) item->Clear();
}

void WndLotteryNine::RefreshBtnActive() {
    // While videos remain the player may watch one or claim; after the last one only the final
    // claim shows. The counter starts at kVideos and doesn't fall below 0, so exactly one of the
    // two sets is visible.
    SetObjActive(adsAddTimes_Btn, adsAddChosenTimes > 0);
    SetObjActive(normalGet_Btn, adsAddChosenTimes > 0);
    SetObjActive(finalGet_Btn, adsAddChosenTimes == 0);
}

void WndLotteryNine::ShowNoTimes() {
    // Taps while the warning shows are ignored; otherwise each would start its own timer, and an
    // early one would hide a later warning too soon.
    if (_warning) return;
    _warning = true;
    SetObjActive(noTimesWarnningObj, true);
    if (noTimesWarnningObj) PopInOnScreen(noTimesWarnningObj->Transform(), 0.0f, 0.6f);
    // The timer can outlast the panel, so it holds a Ref and tests it before touching any field.
    engine::Ref<WndLotteryNine> self = this;
    TimerSystem::Inst().AddTimer(kWarningMillis, Callback<>::From([self] {
                                     if (!self) return;
                                     self->_warning = false;
                                     SetObjActive(self->noTimesWarnningObj, false);
                                 }),
                                 false);
}

void WndLotteryNine::AddTimesByVideo() {
    if (adsAddChosenTimes <= 0) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    engine::Ref<WndLotteryNine> self = this;
    ads->ShowRewardVideo(ADType::Ads_Combat_LotteryNine, Callback<>::From([self] {
                             // Tested again because more than one request may be waiting: with one
                             // video left, a second callback must not add picks or take the
                             // counter to -1.
                             if (!self || self->adsAddChosenTimes <= 0) return;
                             self->chosenTimes += kPicksPerVideo;
                             --self->adsAddChosenTimes;
                             self->ShowPicksLeft();
                             self->RefreshBtnActive();
                         }));
}

void WndLotteryNine::Claim() {
    // Paid before closing, because OnClose ends the mission.
    GetAllReward();
    OnClose();
}

}  // namespace game

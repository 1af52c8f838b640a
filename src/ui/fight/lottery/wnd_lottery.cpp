/*
 * Runs one visit to the prize wheel, from filling its slots to the mission's next step. OnOpen
 * puts a reward into the slots; StartSpin settles the winning slot before the wheel turns, so the
 * turn only shows a result already known. PayPrize then passes the prize on with a callback, and
 * that callback reaches AfterPrize, which reopens the wheel for a video spin or closes it. isPause
 * is false from the start of a spin until its prize is handed over, and the button handlers do
 * nothing in that time, so spins can't overlap.
 */
#include "ui/fight/lottery/wnd_lottery.h"

#include <string>

#include "config/event/ref_lottery_list.h"
#include "config/level/ref_level_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/random_tool.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/lottery/lottery_texts.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

void PlayClick() {
    if (MgrMusic* music = MgrMusic::Instance())
        music->PlaySound(engine::Vec3{}, "101_Click", 1.0f, SoundType::Sound2D, 1);
}

void NextSubStep() {
    GameModeManager* manager = GameModeManager::Instance();
    if (manager && manager->CurMission) manager->CurMission->NextSubStep();
}

// stoi throws on a text that is empty, has no leading number or overflows, and such a parameter
// counts as 0. Leading digits are enough: "120_3" gives 120.
int Amount(const std::string& param) {
    try {
        return std::stoi(param);
    } catch (const std::exception&) {
        return 0;
    }
}

// A spin stops this many degrees past a whole number of slots: never on a slot's edge.
constexpr int kJitterLow = 7;
// Both bounds must stay below kSlotDegrees: a jitter of 60 or more would carry the total into the
// next slot, and PrizePosition would name the wrong one.
constexpr int kJitterHigh = 52;
// The pointer stands half a slot from the wheel's zero.
constexpr int kPointerOffset = 30;

// A slot's node: "Location" and its number, 1 to 6.
int SlotIndex(std::string_view name) {
    constexpr std::string_view kPrefix = "Location";
    // Exactly one character may follow the prefix: "Location3" gives index 2, while "Location10",
    // "Location0" and "Location7" give -1.
    if (name.size() != kPrefix.size() + 1 || name.substr(0, kPrefix.size()) != kPrefix) return -1;
    const int n = name.back() - '0';
    return n >= 1 && n <= WndLottery::kSlots ? n - 1 : -1;
}

}  // namespace

// --- LocationItem ----------------------------------------------------------------------------

void LocationItem::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "RewardName") RewardName = object.GetComponent<engine::Label>();
    if (name == "RewardIcon") RewardIcon = object.GetComponent<engine::UiImage>();
}

// --- WndLottery ------------------------------------------------------------------------------

void WndLottery::BindNode(std::string_view name, engine::GameObject& object) {
    // A slot takes its two children by name here, and the return keeps its node out of the
    // matching below. The node's number picks the place in the array, so slots may be bound in any
    // order.
    if (const int k = SlotIndex(name); k >= 0) {
        LocationItem& slot = object.GetOrAddComponent<LocationItem>();
        for (const char* part : {"RewardName", "RewardIcon"})
            if (engine::Transform* child = object.Transform().Find(part))
                slot.Bind(part, child->GameObject());
        Locations[static_cast<size_t>(k)] = &slot;
        return;
    }
    if (name == "RewardPanel") {
        RewardPanel = &object.GetOrAddComponent<WndLotteryReward>();
        return;
    }
    const std::pair<std::string_view, engine::Ref<engine::GameObject>*> objects[] = {
        {"objLottery", &objLottery}, {"AdsObj", &AdsObj},     {"UnAdsObj", &UnAdsObj},
        {"castObj", &castObj},       {"vedioObj", &vedioObj}, {"returnObj", &returnObj}};
    const std::pair<std::string_view, engine::Ref<engine::Label>*> labels[] = {
        {"returnText", &returnText},
        {"vedioText", &vedioText},
        {"UnAdsBtnTxt", &UnAdsBtnTxt},
        {"RemainTxt", &RemainTxt},
        {"dailyCountVipMaxTxt", &dailyCountVipMaxTxt}};
    for (const auto& [key, field] : objects)
        if (name == key) *field = &object;
    for (const auto& [key, field] : labels)
        if (name == key) *field = object.GetComponent<engine::Label>();
    // Several labels may share this prefix; they are collected, and OnOpen gives them all one
    // text.
    if (name.substr(0, 7) == "TipsTxt")
        if (auto* label = object.GetComponent<engine::Label>()) TipsTxt.emplace_back(label);
}

engine::Delegate<void()> WndLottery::ClickMethod(std::string_view method) {
    if (method == "OnCastClick") return engine::Delegate<void()>::Bind<&WndLottery::OnCastClick>(*this);
    if (method == "OnVedioClick") return engine::Delegate<void()>::Bind<&WndLottery::OnVedioClick>(*this);
    if (method == "OnReturnClick") return engine::Delegate<void()>::Bind<&WndLottery::OnReturnClick>(*this);
    return BaseMono::ClickMethod(method);
}

// For k 2, jitter 30 and 10 cycles this is 120 + 30 + 3600 = 3750 degrees. The whole cycles only
// lengthen the turn and drop out again in PrizePosition.
int WndLottery::SpinTotal(int k, int jitter, int cycles) { return k * kSlotDegrees + jitter + cycles * 360; }

int WndLottery::PrizePosition(int total) {
    // Undoes SpinTotal: the division drops the jitter, so 3750 / 60 = 62 and (62 + 1) % 6 = 3, the
    // position of index 2. Index 5 yields 0, which stands for position 6.
    const int position = (total / kSlotDegrees + 1) % kSlots;
    return position == 0 ? kSlots : position;
}

int WndLottery::GoldExtra(bool isAds) {
    // Chapter 3 adds 100 to a free gold slot and 200 to a video one; chapter 1, or a level without
    // a row, adds nothing.
    const LevelData* level = RefLevelList::Instance().Get(GameDataManager::CurrentLevel.Get());
    const int chapter = level ? level->Chapter : 1;
    return (chapter - 1) * (isAds ? kVideoGoldPerChapter : kGoldPerChapter);
}

void WndLottery::OnOpen(bool ads) {
    // Set before the slots are filled, because FillSlot reads isAds to price the gold.
    isAds = ads;
    isPause = true;
    GameObject().SetActive(true);
    if (engine::Transform* panel = Transform().Find("Panel")) PopInOnScreen(*panel);
    SetObjActive(AdsObj, isAds);
    SetObjActive(UnAdsObj, !isAds);
    for (const engine::Ref<engine::Label>& tips : TipsTxt) SetText(tips, Text(kTipsText));
    const std::vector<const LotteryData*> rows = RefLotteryList::Instance().GetByLotteryId(
        isAds ? LotteryData::kVideoWheel : LotteryData::kNormalWheel);
    for (size_t k = 0; k < Locations.size(); ++k) {
        LocationItem* slot = Locations[k].TryGet();
        if (!slot) continue;
        // Clears the prize of the last opening, since the same slots are used again. A slot
        // without a row keeps chance 0 and this blank reward, and FillSlot hides its name and
        // icon.
        slot->Chance = 0;
        slot->Type = RewardType::Energy;
        slot->RewardParam.clear();
        const LotteryData* row = k < rows.size() ? rows[k] : nullptr;
        if (!row) {
            engine::log::Error("the prize wheel lacks its slot {}", k + 1);
            FillSlot(*slot, nullptr);
            continue;
        }
        slot->Chance = row->Chance;
        FillSlot(*slot, RefLotteryList::Instance().Random(*row));
    }
    SetText(returnText, Text(kReturnText));
    SetText(vedioText, Text(kSpinText));
    SetText(UnAdsBtnTxt, Text(kSpinText));
    SetObjActive(objLottery, true);
    if (objLottery) {
        // A turn still running would go on moving the wheel, and the next turn's end angle is
        // measured from zero, so both the tween and the old angle have to go.
        engine::tween::Kill(objLottery->Transform());
        objLottery->Transform().SetLocalEulerAngles({0, 0, 0});
    }
    RefreshAdsCount();
}

// Copies the reward into the slot, from which OnGetRewards later pays, and shows it. A passive
// shows only its icon, gold and diamonds an icon and an amount; anything else, a null reward
// included, shows neither.
void WndLottery::FillSlot(LocationItem& slot, const RewardData* reward) {
    if (reward) {
        slot.Type = reward->RewardType;
        slot.RewardParam = reward->RewardParam;
    }
    const bool passive = reward && slot.Type == RewardType::Skill;
    const bool currency = reward && (slot.Type == RewardType::Diamond || slot.Type == RewardType::Gold);
    if (slot.RewardName) slot.RewardName->GameObject().SetActive(currency);
    if (slot.RewardIcon) slot.RewardIcon->GameObject().SetActive(passive || currency);
    if (passive) {
        const PassiveData* row = RefPassiveList::Instance().Get(slot.RewardParam);
        CommonFunction::SetIcon(slot.RewardIcon.TryGet(), row ? row->Icon_Id : "");
    } else if (currency) {
        CommonFunction::SetIcon(slot.RewardIcon.TryGet(), reward->Icon);
        // The label includes the chapter's extra while RewardParam keeps the bare number, so
        // OnGetRewards has to add the extra itself: "200" in chapter 2 on the free wheel reads
        // x250.
        const int extra = slot.Type == RewardType::Gold ? GoldExtra(isAds) : 0;
        SetText(slot.RewardName, "x" + std::to_string(extra + Amount(slot.RewardParam)));
    }
}

void WndLottery::RefreshAdsCount() {
    const int64_t now = CommonFunction::NowUnixSeconds();
    // Days are counted from the last video spin, as StartSpin writes the time and this method
    // doesn't. Until a video spin is made on the new day, each opening just sets the full count
    // again.
    if (CommonFunction::GetDays(now, GameDataManager::PlayerAdsRewardTime.Get()) > 0)
        GameDataManager::PlayerAdsRewardCount.Set(GameDataManager::LotteryAdsTimes());
    SetText(RemainTxt, RefLanguageList::Instance().GetNewLanguage(
                           kRemainText, GameDataManager::PlayerAdsRewardCount.Get()));
    SetText(dailyCountVipMaxTxt, lottery::NextVipBonusText(kVipMoreText));
}

void WndLottery::OnCastClick() {
    if (isPause) StartSpin(false);
}

void WndLottery::OnVedioClick() {
    if (!isPause) return;
    // The video spin has no placement of its own: the request shows nothing and never pays.
    engine::Ref<WndLottery> self = this;
    // The callback tests the panel and isPause again, as the panel may be gone or a free spin
    // under way by the time it runs.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::NULL_, Callback<>::From([self] {
                                 if (self && self->isPause) self->StartSpin(true);
                             }));
}

void WndLottery::OnReturnClick() {
    if (!isPause) return;
    PlayClick();
    GameObject().SetActive(false);
    NextSubStep();
}

void WndLottery::StartSpin(bool spinAds) {
    PlayClick();
    isPause = false;
    if (spinAds) {
        GameDataManager::PlayerAdsRewardCount.Set(GameDataManager::PlayerAdsRewardCount.Get() - 1);
        SetText(RemainTxt, RefLanguageList::Instance().GetNewLanguage(
                               kRemainText, GameDataManager::PlayerAdsRewardCount.Get()));
        // Stamped with each spend, so that RefreshAdsCount doesn't refill the count on the same
        // day.
        GameDataManager::PlayerAdsRewardTime.Set(CommonFunction::NowUnixSeconds());
    }
    // Chances lose their fraction here, 12.5 weighing 12, and a slot that was not bound weighs 0.
    std::array<int, kSlots> chances{};
    for (size_t k = 0; k < Locations.size(); ++k)
        chances[k] = Locations[k] ? static_cast<int>(Locations[k]->Chance) : 0;
    const int k = RandomTool::ReturnResultIndex(chances, LotteryData::kShares);
    // The turn and the prize both come from this total, which keeps the slot shown and the slot
    // paid the same; change SpinTotal and PrizePosition only together.
    const int total = SpinTotal(k, RandomTool::Range(kJitterLow, kJitterHigh + 1), cyclesNum);
    const int position = PrizePosition(total);
    if (!objLottery) {
        PayPrize(spinAds, position);
        return;
    }
    engine::Ref<WndLottery> self = this;
    // The wheel turns the negative way, to -3750 - 30 = -3780 degrees for a total of 3750.
    // Beyond360 keeps the full turns, which a shortest-way rotation would drop.
    engine::tween::LocalRotate(objLottery->Transform(), {0, 0, static_cast<float>(-total - kPointerOffset)},
                               duration, engine::tween::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self, spinAds, position] {
            if (self) self->PayPrize(spinAds, position);
        });
}

void WndLottery::PayPrize(bool spinAds, int position) {
    engine::Ref<WndLottery> self = this;
    OnGetRewards(spinAds, position, Callback<>::From([self, spinAds] {
                     if (self) self->AfterPrize(spinAds);
                 }));
}

void WndLottery::OnGetRewards(bool spinAds, int position, Callback<> done) {
    SetObjActive(objLottery, false);
    isPause = true;
    if (position < 1 || position > kSlots || !Locations[static_cast<size_t>(position - 1)]) return;
    const LocationItem& slot = *Locations[static_cast<size_t>(position - 1)];
    // A passive is not granted here: the confirmation gets its row and the callback, and the visit
    // goes on when that callback runs.
    if (slot.Type == RewardType::Skill) {
        GameModeManager* manager = GameModeManager::Instance();
        UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
        const PassiveData* row = RefPassiveList::Instance().Get(slot.RewardParam);
        if (root && root->ConfirmManager && row)
            root->ConfirmManager->OpenByOtherPanel(*row, std::move(done));
        return;
    }
    if (slot.Type != RewardType::Diamond && slot.Type != RewardType::Gold) return;
    const int extra = slot.Type == RewardType::Gold ? GoldExtra(spinAds) : 0;
    // The popup stores the callback until OK is tapped, while the payout call below follows at
    // once. Both get the same extra, so the amount shown and the amount paid agree.
    if (RewardPanel)
        RewardPanel->OnOpen(ResultRewardGrid::MakeReward(slot.Type, slot.RewardParam), extra,
                            std::move(done));
    CommonFunction::GetParamByRewardType(slot.Type, slot.RewardParam, extra, 1);
}

void WndLottery::AfterPrize(bool wasAds) {
    // Only a free spin leads on to the video wheel. A video spin ends the visit even when more are
    // left in the count.
    if (!wasAds && GameDataManager::PlayerAdsRewardCount.Get() > 0) {
        OnOpen(true);
        return;
    }
    GameObject().SetActive(false);
    NextSubStep();
}

// --- WndLotteryReward ------------------------------------------------------------------------

void WndLotteryReward::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "TxtTitle") TxtTitle = object.GetComponent<engine::Label>();
    if (name == "TxtBtnOk") TxtBtnOk = object.GetComponent<engine::Label>();
    if (name == "RewardCell") RewardCell = &object;
}

engine::Delegate<void()> WndLotteryReward::ClickMethod(std::string_view method) {
    if (method == "OnOkClick") return engine::Delegate<void()>::Bind<&WndLotteryReward::OnOkClick>(*this);
    return BaseMono::ClickMethod(method);
}

bool WndLotteryReward::IsOpen() const { return GameObject().ActiveInHierarchy(); }

// Keeps its own copy of the reward, since the wheel passes a temporary that is gone before OK can
// be tapped.
void WndLotteryReward::OnOpen(const RewardData& reward, int extra, Callback<> done) {
    _reward = reward;
    _extra = extra;
    _done = std::move(done);
    GameObject().SetActive(true);
    if (RewardCell) {
        WndItemRewardMono& cell = RewardCell->GetOrAddComponent<WndItemRewardMono>();
        cell.SetData(reward, false, extra);
    }
    SetText(TxtTitle, Text(kTitleText));
    SetText(TxtBtnOk, Text(kOkText));
    if (engine::Transform* panel = Transform().Find("Panel")) PopInOnScreen(*panel);
}

void WndLotteryReward::OnOkClick() {
    // A second tap finds the popup hidden and stops here, so the coins fly and the callback runs
    // once per opening.
    if (!GameObject().ActiveSelf()) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const engine::Vec3 from = hero ? hero->Transform().Position() : engine::Vec3{};
    // Only gold carries the extra: "200" with an extra of 50 flies 250. Without a hero the coins
    // start at the origin.
    if (_reward.RewardType == RewardType::Diamond)
        WndGameConsole::Instance().AddGold(RewardType::Diamond, from, Amount(_reward.RewardParam), kCoinSize);
    else if (_reward.RewardType == RewardType::Gold)
        WndGameConsole::Instance().AddGold(RewardType::Gold, from, Amount(_reward.RewardParam) + _extra,
                                           kCoinSize);
    GameObject().SetActive(false);
    // Emptied before the call, because the callback can lead to a new opening; clearing the field
    // afterwards would wipe the callback that opening had just stored.
    Callback<> done = std::move(_done);
    _done = {};
    if (done) done();
}

}  // namespace game

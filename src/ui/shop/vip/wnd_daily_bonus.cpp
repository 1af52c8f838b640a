/*
 * Runs the sign-in bonus: a row of day cells, a plain claim, a doubled claim after a video, and a
 * second payment for a day already claimed. The state lives in three saved values: the number of
 * claimed days, the time of the last claim and the list of ticked days. OnOpen binds the cells
 * from them through vip_rules, and RefreshData redraws the marks after each payment. A video's
 * callback comes back through the window singleton, and the conditions are checked again there
 * before anything is paid.
 */
#include "ui/shop/vip/wnd_daily_bonus.h"

#include <string>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/ui/rect_transform.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/vip/vip_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kClaimMethod = "每日签到获取";
constexpr std::string_view kDoubleMethod = "每日签到广告额外获取";
constexpr std::string_view kOnceMoreMethod = "每日签到奖励广告额外获取";
constexpr float kKey1IconSize = 200;

// Reports only diamond rewards. The count is the text before the first '_', so "50_2" reports 50;
// text that is no number, or one too large, is reported as 0.
void ReportDiamonds(const RewardData& reward, std::string_view method) {
    if (reward.RewardType != RewardType::Diamond) return;
    EventReportManager* report = EventReportManager::Ins();
    if (!report) return;
    int64_t count = 0;
    try {
        count = std::stoll(reward.RewardParam.substr(0, reward.RewardParam.find('_')));
    } catch (const std::exception&) {
    }
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, "钻石", method, count);
}

/// The parameters of a reward, split at '_'.
std::vector<std::string> Params(const RewardData& reward) {
    // The result has at least one part: "101_5" gives "101" and "5", and an empty parameter gives
    // a single empty part.
    std::vector<std::string> parts;
    std::string_view rest = reward.RewardParam;
    while (true) {
        const size_t cut = rest.find('_');
        parts.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return parts;
}

// A missing, unreadable or too large parameter reads as 0, so callers look up id 0 instead of
// handling an exception.
int ParamInt(const std::vector<std::string>& params, size_t i) {
    if (i >= params.size()) return 0;
    try {
        return std::stoi(params[i]);
    } catch (const std::exception&) {
        return 0;
    }
}

void RedrawMainDot() { WndNewMain::Instance().SetDailyBonusState(); }

}  // namespace

// --- A day's cell ------------------------------------------------------------------------------

WndItemDailyBonus& WndItemDailyBonus::AttachTo(engine::GameObject& cell) {
    // Reuses a component already on the cell, so attaching twice does not add a second one.
    WndItemDailyBonus& item = cell.GetOrAddComponent<WndItemDailyBonus>();
    using passive_parts::Find;
    const engine::Transform& root = item.Transform();
    Find(root, "title", item.title);
    Find(root, "imgQuality", item.imgQuality);
    Find(root, "imgIcon", item.imgIcon);
    Find(root, "txtItem", item.txtItem);
    Find(root, "goRecv", item.goRecv);
    Find(root, "goRecved", item.goRecved);
    Find(root, "goGetOnceMore", item.goGetOnceMore);
    Find(root, "txtOnceMore", item.txtOnceMore);
    return item;
}

// Binds the cell to its day from the saved count and the due state. It has to run before
// RefreshData, which compares trulyIndex with the ticked days, and before a claim, which pays
// Data.
void WndItemDailyBonus::SetData(int index, bool repeat) {
    const int claimed = Save::PlayerLoginNum.Get();
    const bool due = WndDailyBonus::CanRecv();
    RewardId = vip_rules::CellRewardId(index, claimed, due, repeat);
    trulyIndex = vip_rules::CellDay(index, claimed, due);
    Data = RefRewardList::Instance().Get(RewardId);
    // A cell without a record is hidden and keeps a null Data, which Claim takes as nothing to
    // pay.
    if (!Data) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    SetButtonClick(goGetOnceMore.TryGet(), VoidDelegate::Bind<&WndItemDailyBonus::OnClickOnceMore>(*this));
    SetText(title.TryGet(), kTitleText, index + 1);
    SetText(txtOnceMore.TryGet(), kOnceMoreText);
    ShowReward();
}

// Draws the reward by its type. Data must not be null, which SetData has checked before calling.
// Types differ in how they read the parameter: an amount for gold, diamonds and experience, an id
// for gear and relics, an id and an amount for fragments.
void WndItemDailyBonus::ShowReward() {
    using namespace CommonFunction;
    const std::vector<std::string> params = Params(*Data);
    // An empty name also hides the frame's object, as for experience.
    auto frame = [this](std::string_view name) {
        SetIcon(imgQuality.TryGet(), name);
        SetObjActive(imgQuality ? &imgQuality->GameObject() : nullptr, !name.empty());
    };
    auto colour = [this](engine::Color c) { SetColor(txtItem.TryGet(), c); };
    switch (Data->RewardType) {
        case RewardType::Gold:
            SetText(txtItem, "x" + Data->RewardParam);
            frame("Quality_Gold");
            SetIcon(imgIcon.TryGet(), "Icon_Gold");
            return;
        case RewardType::Diamond:
            SetText(txtItem, "x" + Data->RewardParam);
            frame("Quality_Diamond");
            SetIcon(imgIcon.TryGet(), "Icon_Diamond");
            return;
        case RewardType::HeroExp:
            SetText(txtItem, "x" + Data->RewardParam);
            frame("");
            SetIcon(imgIcon.TryGet(), "Icon_EXP");
            return;
        case RewardType::Key_1:
            SetText(txtItem.TryGet(), kKey1Text);
            colour(GetQualityColor(4));
            frame("Quality_Normal");
            SetIcon(imgIcon.TryGet(), "Shop_Chest_1");
            if (auto* rect = imgIcon ? imgIcon->GameObject().GetComponent<engine::RectTransform>() : nullptr)
                rect->SetSizeDelta({kKey1IconSize, kKey1IconSize});
            return;
        case RewardType::Key_2:
            SetText(txtItem.TryGet(), kKey2Text);
            colour(GetQualityColor(5));
            frame("Quality_Normal");
            SetIcon(imgIcon.TryGet(), "Icon_Key_2");
            return;
        case RewardType::Equip: {
            const EquipData* item = RefEquipList::Instance().Get(ParamInt(params, 0));
            // Hiding the cell also takes it out of OnceMorePaid's search, which only accepts
            // active cells.
            if (!item) {
                GameObject().SetActive(false);
                return;
            }
            SetText(txtItem, item->Name_Local());
            colour(GetQualityColor(item->Quality));
            frame(GetQualityImgName(item->Quality));
            SetIcon(imgIcon.TryGet(), item->IconName);
            return;
        }
        case RewardType::Chest:
        case RewardType::Item: {
            const EquipData* item = RefEquipList::Instance().Get(ParamInt(params, 0));
            // The record's own name and icon win over those of the gear entry, so this type can
            // still be drawn when the id is not in the gear table; the colour then falls back to
            // quality 1.
            if (Data->Name > 0)
                SetText(txtItem.TryGet(), Data->Name);
            else
                SetText(txtItem, item ? item->Name_Local() : std::string());
            colour(GetQualityColor(item ? item->Quality : 1));
            frame("Quality_Normal");
            SetIcon(imgIcon.TryGet(), !Data->Icon.empty() ? std::string_view(Data->Icon)
                                                          : std::string_view(item ? item->IconName : ""));
            return;
        }
        case RewardType::HeroFragment: {
            const EquipData* item = RefEquipList::Instance().Get(ParamInt(params, 0));
            // The second part is the amount: "101_5" shows the name of entry 101 followed by "x5".
            SetText(txtItem, (item ? item->Name_Local() : std::string()) + "x" +
                                 (params.size() > 1 ? params[1] : std::string()));
            if (item) colour(GetQualityColor(item->Quality));
            frame("Quality_Gold");
            SetIcon(imgIcon.TryGet(), item ? std::string_view(item->IconName) : std::string_view());
            return;
        }
        case RewardType::Relic: {
            const RelicData* relic = RefRelicList::Instance().Get(ParamInt(params, 0));
            if (!relic) return;
            SetText(txtItem, relic->Name_Local());
            colour(GetRelicQualityColor(relic->Quality));
            // The frame name is looked up one quality higher than the relic's own, so quality 3
            // takes the frame of 4, while the text colour uses the relic scale unshifted.
            frame(GetQualityImgName(relic->Quality + 1));
            SetIcon(imgIcon.TryGet(), relic->Icon);
            return;
        }
        case RewardType::Energy:
        case RewardType::Skill:
            return;
    }
}

void WndItemDailyBonus::OnClickOnceMore(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // By the day: the cells may be bound afresh while the video plays.
    const int day = trulyIndex;
    // The callback captures just the day number, so it needs no live cell when the video ends.
    ads->ShowRewardVideo(ADType::Ads_DailyBonus_Double,
                         Callback<>::From([day] { WndDailyBonus::Instance().OnceMorePaid(day); }));
}

// --- The window ----------------------------------------------------------------------------------

void WndDailyBonusMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The || chain stops at the first Keep that returns true.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "txtClose", txtClose) || Keep(name, object, "grid", grid) ||
        Keep(name, object, "recvRoot", recvRoot) || Keep(name, object, "btnRecv", btnRecv) ||
        Keep(name, object, "txtRecv", txtRecv) || Keep(name, object, "btnAdsRecv", btnAdsRecv) ||
        Keep(name, object, "txtAdsRecv", txtAdsRecv) || Keep(name, object, "objCloseBg", objCloseBg);
}

// Compares the current time with that of the last claim. Claim stores the current time, and that
// is what ends the due state; cells, buttons and payments all ask here.
bool WndDailyBonus::CanRecv() {
    return CommonFunction::GetDays(MgrNewMain::Now(), Save::SystemLoginDate.Get()) > 0;
}

void WndDailyBonus::OnInit(WndDailyBonusMono* view) {
    // The base goes first, because Bind reads the view through mono.
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndDailyBonus::Bind() {
    // The cells of an earlier view went with it.
    wndItems.clear();
    WndDailyBonusMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnRecv.TryGet(), VoidDelegate::Bind<&WndDailyBonus::RecvOnClick>(*this));
    SetButtonClick(view->btnAdsRecv.TryGet(),
                   VoidDelegate::Bind<&WndDailyBonus::AdsDoubleRecvOnClick>(*this));
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndDailyBonus::OnClickClose>(*this));
}

void WndDailyBonus::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndDailyBonusMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtClose.TryGet(), kCloseText);
    SetText(view->txtRecv.TryGet(), kRecvText);
    SetText(view->txtAdsRecv.TryGet(), kAdsRecvText);
    // Cells are collected once per binding, as Bind empties the list. The order of the grid's
    // children is the order of the days, so moving a child in the layout changes which day it
    // shows.
    if (wndItems.empty() && view->grid) {
        engine::Transform& grid = view->grid->Transform();
        for (int i = 0; i < grid.ChildCount(); ++i)
            wndItems.emplace_back(&WndItemDailyBonus::AttachTo(grid.Child(i).GameObject()));
    }
    // Cells are bound afresh on each opening, since a new day or cycle may have begun since the
    // last one.
    for (size_t i = 0; i < wndItems.size(); ++i)
        if (WndItemDailyBonus* item = wndItems[i].TryGet()) item->SetData(static_cast<int>(i), true);
    RefreshData();
}

// Redraws marks and buttons without binding the cells again. A claim raises the count and ends the
// due state together, and CellDay and CellRewardId give the same results before and after: cell 6
// is day 7 both with 6 claimed and due and with 7 claimed and not due.
void WndDailyBonus::RefreshData() {
    WndDailyBonusMono* view = mono.TryGet();
    if (!view) return;
    const bool due = CanRecv();
    const int claimed = Save::PlayerLoginNum.Get();
    // The claim buttons and the close button take turns: one shows exactly when the other does
    // not.
    SetObjActive(view->recvRoot, due);
    SetObjActive(view->btnClose, !due);
    const std::string ticks = Save::DailyBonusTicks.Get();
    for (size_t a = 0; a < wndItems.size(); ++a) {
        WndItemDailyBonus* item = wndItems[a].TryGet();
        if (!item) continue;
        SetObjActive(item->goGetOnceMore, false);
        const vip_rules::CellMarks marks = vip_rules::Marks(static_cast<int>(a), claimed, due);
        // With 3 claimed, a day due and ticks "1|2", cells 0 and 1 show the claimed mark, cell 2
        // offers another video and cell 3 is lit.
        const bool onceMore = marks.claimed && !vip_rules::Ticked(ticks, item->trulyIndex);
        SetObjActive(item->goRecved, marks.claimed && !onceMore);
        SetObjActive(item->goRecv, marks.highlight);
        SetObjActive(item->goGetOnceMore, onceMore);
    }
}

bool WndDailyBonus::Claim(int multiple) {
    // Checked at the moment of paying: a second tap, or a video that ends after a plain claim,
    // finds nothing due.
    if (!CanRecv()) return false;
    const int claimed = Save::PlayerLoginNum.Get();
    // The next cell to pay: with 9 days claimed, 9 % 7 = 2, the third cell, which is day 10.
    const size_t i = static_cast<size_t>(claimed % vip_rules::kCycleDays);
    WndItemDailyBonus* item = i < wndItems.size() ? wndItems[i].TryGet() : nullptr;
    RewardData* reward = item ? item->Data : nullptr;
    // Nothing has been saved yet, so a failed claim leaves the day due.
    if (!reward) return false;
    Save::PlayerLoginNum.Set(claimed + 1);
    // A doubled day is ticked at once, so its cell shows as claimed and does not offer the extra
    // video.
    if (multiple > 1) Save::DailyBonusTicks.Set(std::to_string(claimed + 1));
    Save::SystemLoginDate.Set(static_cast<int>(MgrNewMain::Now()));
    CommonFunction::AddNewReward(reward, static_cast<float>(multiple));
    ReportDiamonds(*reward, kClaimMethod);
    // The doubled half is reported apart under its own method, each report carrying the single
    // amount.
    if (multiple > 1) ReportDiamonds(*reward, kDoubleMethod);
    RedrawMainDot();
    // Comes after the saves, because it reads the count, the date and the ticks back from them.
    RefreshData();
    return true;
}

void WndDailyBonus::RecvOnClick(engine::GameObject* /*go*/) { Claim(1); }

void WndDailyBonus::AdsDoubleRecvOnClick(engine::GameObject* /*go*/) {
    // Avoids playing a video for nothing; Claim checks again when the video ends, as the day may
    // have been claimed meanwhile.
    if (!CanRecv()) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardVideo(ADType::Ads_DailyBonus_Double,
                         Callback<>::From([] { WndDailyBonus::Instance().DoublePaid(); }));
}

void WndDailyBonus::DoublePaid() { Claim(2); }

// Pays a claimed day once more. The claimed count and the claim date stay as they are, so this
// does not affect the next daily claim.
void WndDailyBonus::OnceMorePaid(int day) {
    // Only a claimed day of the cycle on show, and only once: a second video pays nothing.
    if (day <= 0 || day > Save::PlayerLoginNum.Get() || vip_rules::Ticked(Save::DailyBonusTicks.Get(), day))
        return;
    RewardData* reward = nullptr;
    // Looks for the day itself and not a cell position: if the cells have moved on to the next
    // cycle during the video, no cell matches and nothing is paid.
    for (const engine::Ref<WndItemDailyBonus>& item : wndItems)
        if (item && item->trulyIndex == day && item->GameObject().ActiveSelf()) reward = item->Data;
    if (!reward) return;
    // The tick must be saved before RefreshData, or the cell would go on offering the video.
    Save::DailyBonusTicks.Set(std::to_string(day));
    CommonFunction::AddNewReward(reward, 1);
    RefreshData();
    ReportDiamonds(*reward, kOnceMoreMethod);
}

void WndDailyBonus::OnClickClose(engine::GameObject* /*go*/) {
    // The button is hidden while a claim is due, and a tap beside the panel is ignored then.
    if (!CanRecv()) OnClose();
}

}  // namespace game

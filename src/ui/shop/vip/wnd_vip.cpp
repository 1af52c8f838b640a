/*
 * Runs the VIP window, its level cells and the level-up popup from the VIP table and the saved
 * level and counters. Opening the window gives the list its cell provider, moves it to the saved
 * level and fills the sheet; after that arrows, cell taps and drags just move the list, and its
 * nearest-changed event redraws privileges and progress. A tap on a bonus icon carries its slot
 * number to the claim, which writes a pref, grants the reward and redraws the slots. The bonus
 * lists are built on first need and shared by the dot, the claim and the window.
 */
#include "ui/shop/vip/wnd_vip.h"

#include <algorithm>
#include <string>

#include "config/reward/ref_reward_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/core/log.h"
#include "foundation/core/prefs.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_vip.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/panel/role_carousel.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_toutorial.h"
#include "ui/shop/vip/vip_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

/// The pager page after which closing the popup runs the lobby tutorial's check.
constexpr int kTutorialPage = 1;

// Points into the table's own rows, in table order, so a position here is also a list index.
// bonusDatas keeps some of these pointers, so the rows must stay where they are.
std::vector<const VIPData*> VipRows() {
    std::vector<const VIPData*> rows;
    for (const VIPData& row : RefVIPList::Instance().Rows()) rows.push_back(&row);
    return rows;
}

/// The hero that a bonus reward's parameter names: its first number modulo 10000.
const RoleData* BonusHero(const RewardData& reward) {
    const std::string& param = reward.RewardParam;
    try {
        // "10012_3" is cut to "10012" and gives hero 12. Without an underscore find returns npos
        // and the whole string is parsed.
        return RefRoleList::Instance().Get(std::stoi(param.substr(0, param.find('_'))) % 10000);
    } catch (const std::exception&) {
        // stoi throws when the text does not start with a number or the number overflows an int;
        // the caller then leaves the slot's icon as it was.
        return nullptr;
    }
}

std::string Level(int level) { return "V" + std::to_string(level); }

}  // namespace

// --- A cell of the level list ------------------------------------------------------------------

WndVIPItem& WndVIPItem::AttachTo(engine::GameObject& cell) {
    // Attaching twice is harmless: a cell that comes back from the list keeps its one component
    // and only has its parts looked up again.
    WndVIPItem& item = cell.GetOrAddComponent<WndVIPItem>();
    using passive_parts::Find;
    const engine::Transform& root = item.Transform();
    Find(root, "vipOn_Obj", item.vipOn_Obj);
    Find(root, "vipOff_Obj", item.vipOff_Obj);
    Find(root, "vipNum", item.vipNum);
    return item;
}

void WndVIPItem::SetData(const VIPData& row) {
    vData = &row;
    // With a saved level of 3, the cells of level 3 and below take the reached look.
    const bool reached = Save::VIP_Level.Get() >= row.Id;
    SetObjActive(vipOn_Obj, reached);
    SetObjActive(vipOff_Obj, !reached);
    SetText(vipNum, Level(row.Id));
    // Just one of the two looks is active at a time, so both need the handler for the cell to
    // answer in either state.
    SetButtonClick(vipOn_Obj.TryGet(), VoidDelegate::Bind<&WndVIPItem::OnClick>(*this));
    SetButtonClick(vipOff_Obj.TryGet(), VoidDelegate::Bind<&WndVIPItem::OnClick>(*this));
}

void WndVIPItem::OnClick(engine::GameObject* /*go*/) {
    // The level id is passed on as a list index, which holds only while ids run 0, 1, 2 and so on
    // in table order.
    if (vData) WndVIP::Instance().OnDotClicked(vData->Id);
}

// --- The level-up popup ------------------------------------------------------------------------

void WndVIPUpgrade::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so one object fills at most one field.
    Keep(name, object, "vipNum", vipNum) || Keep(name, object, "title", title) ||
        Keep(name, object, "vipMainDes", vipMainDes) || Keep(name, object, "closeBtn", closeBtn) ||
        Keep(name, object, "objCloseBg", objCloseBg);
}

void WndVIPUpgrade::Open(int level) {
    GameObject().SetActive(true);
    SetText(title.TryGet(), kTitleText);
    if (level <= 0) return;
    SetCloseClick(closeBtn.TryGet(), objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndVIPUpgrade::OnClickClose>(*this));
    // The lines are joined with nothing between them, so any line break has to come with the line
    // itself. A level without a row gives an empty text.
    std::string lines;
    if (const VIPData* row = RefVIPList::Instance().Get(level))
        for (const std::string& line : CommonFunction::GetDifferentVipMainDes(*row)) lines += line;
    SetText(vipMainDes, lines);
    SetText(vipNum, Level(level));
    // Lights the VIP dot whatever the bonuses say. The flag lives in memory only, so it does not
    // outlast the process.
    WndVIP::OnceTick = true;
}

void WndVIPUpgrade::OnClickClose(engine::GameObject* /*go*/) {
    GameObject().SetActive(false);
    if (ScrollPanel::nowScrollIndex() == kTutorialPage) WndToutorial::CheckStep();
}

// --- The window ----------------------------------------------------------------------------------

void WndVIPMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "LoopListView", LoopListView) || Keep(name, object, "vipItem", vipItem) ||
        Keep(name, object, "txtPrivilegeTitle", txtPrivilegeTitle) ||
        Keep(name, object, "txtPrivilege", txtPrivilege) ||
        Keep(name, object, "txtBonusTitle", txtBonusTitle) ||
        Keep(name, object, "txtDistanceTitle", txtDistanceTitle) || Keep(name, object, "btnLeft", btnLeft) ||
        Keep(name, object, "btnRight", btnRight) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "imgBonusFill", imgBonusFill))
        return;
    // The order fixes the array index: "txtTaskNum" lands in txtProgressNum[1]. It has to match
    // the counts, limits and kProgressTexts used when the bars are drawn.
    static constexpr std::array<std::string_view, 3> kRows{"Login", "Task", "Ads"};
    for (size_t i = 0; i < kRows.size(); ++i) {
        const std::string row(kRows[i]);
        if (Keep(name, object, "txt" + row + "Label", txtProgressLabel[i]) ||
            Keep(name, object, "txt" + row + "Num", txtProgressNum[i]) ||
            Keep(name, object, "img" + row + "Fill", imgProgressFill[i]))
            return;
    }
    // Object names count from 1 and the arrays from 0, so "Bonus2_Icon" lands in bonusIcon[1].
    for (size_t k = 0; k < kSlots; ++k) {
        const std::string slot = "Bonus" + std::to_string(k + 1);
        if (Keep(name, object, slot, bonusRoot[k]) || Keep(name, object, slot + "_On", bonusOn[k]) ||
            Keep(name, object, slot + "_Tick", bonusTick[k]) ||
            Keep(name, object, slot + "_Icon", bonusIcon[k]) ||
            Keep(name, object, slot + "_Level", bonusLevel[k]))
            return;
    }
}

// Slot 0 is stored under "PrefKey_VIPBonusGet0". The number is the position in bonusDatas, not the
// level, so a bonus row added before the others would shift existing claims to different levels.
std::string WndVIP::BonusKey(int k) { return std::string(PrefKey_BonusGet) + std::to_string(k); }

void WndVIP::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    // Bind reads mono and does nothing without it, so it has to follow the base init.
    Bind();
}

void WndVIP::Bind() {
    WndVIPMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnRight.TryGet(), VoidDelegate::Bind<&WndVIP::OnClickRight>(*this));
    SetButtonClick(view->btnLeft.TryGet(), VoidDelegate::Bind<&WndVIP::OnClickLeft>(*this));
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndVIP::OnClickClose>(*this));
    // The slot is registered as an int because OnClickBonus reads it back with any_cast<int>;
    // passed as size_t, the cast would yield null and the tap would be dropped.
    for (size_t k = 0; k < WndVIPMono::kSlots; ++k) {
        if (engine::UiImage* icon = view->bonusIcon[k].TryGet())
            ClickEventListener::Get(icon->GameObject())
                .RegistOnClick(engine::Delegate<void(const std::any&)>::Bind<&WndVIP::OnClickBonus>(*this),
                               static_cast<int>(k));
    }
    // The template is only copied.
    SetObjActive(view->vipItem, false);
}

void WndVIP::BuildBonusLists() {
    // A filled list counts as built and is never rebuilt, so later table changes are not picked
    // up. While no row qualifies, each call tries again.
    if (!bonusDatas.empty()) return;
    const std::vector<const VIPData*> rows = VipRows();
    bonusDatas = vip_rules::BonusRows(rows);
    bonusRewardDatas.clear();
    for (const VIPData* row : bonusDatas)
        if (RewardData* reward = RefRewardList::Instance().Get(row->LevelBonus))
            bonusRewardDatas.push_back(reward);
}

void WndVIP::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndVIPMono* view = mono.TryGet();
    if (!view) return;
    const std::vector<const VIPData*> rows = VipRows();
    const int count = static_cast<int>(rows.size());
    // The saved level serves as a list index: with 11 rows a saved 12 opens at 10. The inner max
    // keeps the upper bound at 0 for an empty table, since clamp needs its bounds in order.
    NowIndex = std::clamp(Save::VIP_Level.Get(), 0, std::max(count - 1, 0));
    if (engine::SnappingList* list = view->LoopListView.TryGet()) {
        list->GameObject().GetOrAddComponent<CarouselFling>();
        list->SetCellProvider([this](int index) { return OnGetItemByIndex(index); });
        list->SetCount(count);
        list->RefreshShown();
        // OnOpen runs at every opening; without the clear, handlers would pile up and one drag
        // would be answered several times.
        list->onEndDrag.Clear();
        list->onEndDrag.Add(engine::Delegate<void(int)>::Bind<&WndVIP::OnEndDrag>(*this));
        list->onNearestChanged.Clear();
        list->onNearestChanged.Add(engine::Delegate<void(int)>::Bind<&WndVIP::OnSnapNearestChanged>(*this));
        list->MoveTo(NowIndex, 0);
    }
    // Called directly so the sheet is filled even if the move reports no change, for instance when
    // the list already stands at this index.
    OnSnapNearestChanged(NowIndex);
    OnceTick = false;
    BuildBonusLists();
    // Level 4 of 11 rows fills 4/10 = 0.4. A table of one row or none shows a full bar, which also
    // avoids dividing by zero.
    if (engine::UiImage* fill = view->imgBonusFill.TryGet())
        fill->SetFillAmount(
            count > 1 ? std::clamp(float(Save::VIP_Level.Get()) / float(count - 1), 0.0f, 1.0f) : 1.0f);
    // With fewer than three bonuses the icons and level texts are left alone, but the slot states
    // below are still refreshed.
    if (bonusDatas.size() < WndVIPMono::kSlots || bonusRewardDatas.size() < WndVIPMono::kSlots) {
        engine::log::Error("VIP等级奖励配置出错！");
    } else {
        for (size_t k = 0; k < WndVIPMono::kSlots; ++k) {
            if (const RoleData* hero = BonusHero(*bonusRewardDatas[k]))
                CommonFunction::SetIcon(view->bonusIcon[k].TryGet(), hero->Icon);
            SetText(view->bonusLevel[k], Level(bonusDatas[k]->Id));
        }
    }
    RefreshBonusState();
}

void WndVIP::OnClose() {
    BaseWndSingleton::OnClose();
    // Sent after the base close, so listeners run once that is done.
    Messenger::Broadcast(MessengerEvent::RefreshVIP);
}

bool WndVIP::ReddotActive() {
    if (OnceTick) return true;
    if (RefVIPList::Instance().Rows().empty()) return false;
    // The dot can be asked for before the window has ever opened, so the lists are built here too;
    // until then CanGetBonus answers false for every slot.
    BuildBonusLists();
    for (int k = 0; k < static_cast<int>(WndVIPMono::kSlots); ++k)
        if (CanGetBonus(k)) return true;
    return false;
}

bool WndVIP::CanGetBonus(int k) {
    if (k < 0 || k >= static_cast<int>(bonusDatas.size())) return false;
    return vip_rules::CanGetBonus(Save::VIP_Level.Get(), bonusDatas[static_cast<size_t>(k)]->Id,
                                  HasBonusGet(k));
}

// A missing key reads as 0, meaning unclaimed.
bool WndVIP::HasBonusGet(int k) const { return PlayerPrefs::Store().GetInt(BonusKey(k), 0) > 0; }

// A claimed slot, or one without a row or reward, ends silently; only a level that is too low gets
// a hint.
void WndVIP::GetVipReward(int k) {
    if (HasBonusGet(k)) return;
    BuildBonusLists();
    if (k < 0 || k >= static_cast<int>(bonusDatas.size()) || k >= static_cast<int>(bonusRewardDatas.size()))
        return;
    if (Save::VIP_Level.Get() >= bonusDatas[static_cast<size_t>(k)]->Id) {
        // The claim is written with the grant, so a second tap finds it claimed.
        PlayerPrefs::Store().SetInt(BonusKey(k), 1);
        CommonFunction::AddNewReward(bonusRewardDatas[static_cast<size_t>(k)], 1);
        RefreshBonusState();
        return;
    }
    // Repeated taps do not show the hint again while it is open.
    if (!WndNewHint::Instance().isOpen) WndNewHint::Instance().Show(kTooLowText);
}

void WndVIP::RefreshBonusState() {
    WndVIPMono* view = mono.TryGet();
    if (!view) return;
    for (size_t k = 0; k < WndVIPMono::kSlots; ++k) {
        const int slot = static_cast<int>(k);
        SetObjActive(view->bonusOn[k], CanGetBonus(slot));
        SetObjActive(view->bonusTick[k], HasBonusGet(slot));
        // A claimed icon stops taking taps, ahead of the check in GetVipReward.
        if (engine::UiImage* icon = view->bonusIcon[k].TryGet()) icon->SetRaycastTarget(!HasBonusGet(slot));
    }
}

engine::GameObject* WndVIP::OnGetItemByIndex(int index) {
    WndVIPMono* view = mono.TryGet();
    const auto& rows = RefVIPList::Instance().Rows();
    // The list may ask for any index; null means there is no cell for it.
    if (!view || index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    engine::SnappingList* list = view->LoopListView.TryGet();
    engine::GameObject* prototype = view->vipItem.TryGet();
    if (!list || !prototype) return nullptr;
    engine::GameObject* cell = list->Take(*prototype);
    // A taken cell may have shown another level before, so SetData rewrites its looks, text and
    // handlers each time.
    if (cell) WndVIPItem::AttachTo(*cell).SetData(rows[static_cast<size_t>(index)]);
    return cell;
}

void WndVIP::OnDotClicked(bool isRight) {
    WndVIPMono* view = mono.TryGet();
    engine::SnappingList* list = view ? view->LoopListView.TryGet() : nullptr;
    if (!list) return;
    // Quick taps add up: while the list is still moving from 2 to 3, the next tap counts from 3
    // and not from the nearest cell. A negative snap target means there is none.
    const int current = list->SnapTarget() >= 0 ? list->SnapTarget() : list->NearestIndex();
    const int target = vip_rules::Step(current, isRight, list->Count());
    if (target != current) list->MoveTo(target);
}

// The argument type picks the overload: true steps to the right, while 1 goes to row 1.
void WndVIP::OnDotClicked(int index) {
    WndVIPMono* view = mono.TryGet();
    engine::SnappingList* list = view ? view->LoopListView.TryGet() : nullptr;
    if (!list) return;
    const int current = list->NearestIndex();
    if (index == current || current < 0 || current >= list->Count() || index < 0 || index >= list->Count())
        return;
    list->MoveTo(index);
}

void WndVIP::OnEndDrag(int nearest) {
    WndVIPMono* view = mono.TryGet();
    engine::SnappingList* list = view ? view->LoopListView.TryGet() : nullptr;
    if (!list) return;
    // The snap choice needs the cell's corner, so without a shown cell the snap is dropped
    // instead.
    if (!list->ShownCell(nearest)) {
        list->ClearSnap();
        return;
    }
    // The drag's leftover speed and the nearest cell's offset together decide where the list
    // settles.
    list->MoveTo(
        vip_rules::SnapAfterDrag(list->Velocity().x, nearest, list->ItemCorner(nearest).x, list->Count()));
}

void WndVIP::OnSnapNearestChanged(int nearest) {
    WndVIPMono* view = mono.TryGet();
    const std::vector<const VIPData*> rows = VipRows();
    if (!view || nearest < 0 || nearest >= static_cast<int>(rows.size())) return;
    const VIPData& viewed = *rows[static_cast<size_t>(nearest)];
    RefLanguageList& texts = RefLanguageList::Instance();
    SetText(view->txtPrivilege, CommonFunction::GetVipMainDes(viewed));
    SetText(view->txtPrivilegeTitle, Level(viewed.Id) + texts.GetNewLanguage(kPrivilegeText));
    SetText(view->txtBonusTitle.TryGet(), kBonusTitleText);
    const int vip = Save::VIP_Level.Get();
    // Both the level in view and the saved level decide which row the bars measure against.
    // Without a target the title and bars keep their last values, though the privilege texts above
    // have already changed.
    const VIPData* target = vip_rules::ProgressTarget(rows, viewed.Id, vip);
    if (!target) return;
    // At the top level there is nothing further to reach: the bars stand full.
    const bool top = vip >= static_cast<int>(rows.size()) - 1;
    SetText(view->txtDistanceTitle.TryGet(), kDistanceText,
            "<color=yellow>V" + std::to_string(target->Id) + "</color>");
    const int counts[3] = {Save::VIP_DailyLogin.Get(), Save::VIP_TaskTotalNum.Get(),
                           Save::VIP_AdsCount.Get()};
    const int limits[3] = {target->DailyLimit, target->TaskPointLimit, target->AdsLimit};
    for (size_t i = 0; i < 3; ++i) {
        SetText(view->txtProgressLabel[i].TryGet(), kProgressTexts[i]);
        // The counts are printed as they are, so 12 against a limit of 10 reads "12/10".
        SetText(view->txtProgressNum[i], std::to_string(counts[i]) + "/" + std::to_string(limits[i]));
        if (engine::UiImage* fill = view->imgProgressFill[i].TryGet())
            fill->SetFillAmount(vip_rules::Fill(counts[i], limits[i], top));
    }
}

void WndVIP::OnClickRight(engine::GameObject* /*go*/) { OnDotClicked(true); }
void WndVIP::OnClickLeft(engine::GameObject* /*go*/) { OnDotClicked(false); }
void WndVIP::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndVIP::OnClickBonus(const std::any& slot) {
    // The pointer form of any_cast returns null on another type instead of throwing, so such a tap
    // is ignored.
    if (const int* k = std::any_cast<int>(&slot)) GetVipReward(*k);
}

}  // namespace game

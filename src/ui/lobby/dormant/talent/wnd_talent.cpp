/*
 * Runs a talent upgrade from the press to its result. A press on the upgrade button leads through
 * payment to `UpgradeTalent`, which draws and stores the talent first and only then plays a
 * roulette that ends on it. `OnRouletteDone` hands over to the result popup, whose close callback
 * refreshes the landed cell and lifts the input block. Cells, clicks and the draw share one
 * numbering: the cell at index i stands for talent id i + 1. `Bind` must run before the rest,
 * because it fills the cell list, the copy template and the random source.
 */
#include "ui/lobby/dormant/talent/wnd_talent.h"

#include <utility>

#include "config/role/ref_talent_effect_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/random_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/items/talent_data.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/train/wnd_item_talent.h"
#include "ui/lobby/dormant/talent/no_drawing_ray_cast.h"
#include "ui/lobby/dormant/talent/talent_rules.h"
#include "ui/shop/chest/chest_rules.h"
#include "ui/shop/chest/wnd_currency_exchange.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

// The upper bound is exclusive for the callers here: `RandomValue` passes the list's size as `max`
// and indexes the list with the result.
int RandomRange(int min, int max) { return RandomTool::Range(min, max); }

}  // namespace

// --- The page's view -----------------------------------------------------------------------------

void WndTalentMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The talent cells have parts of the same names; the page's own come first in the layout.
    if (name == "txtDesc" && txtDesc) return;
    // The chain stops at the first `Keep` that returns true, so a node fills at most one field.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "gridTalent", gridTalent) || Keep(name, object, "txtStatus", txtStatus) ||
        Keep(name, object, "btnUpgrade", btnUpgrade) || Keep(name, object, "txtUpgrade", txtUpgrade) ||
        Keep(name, object, "txtCost", txtCost) || Keep(name, object, "btnAdUpgrade", btnAdUpgrade) ||
        Keep(name, object, "txtAdUpgrade", txtAdUpgrade) ||
        Keep(name, object, "txtLockStatus", txtLockStatus) || Keep(name, object, "goDock", goDock) ||
        Keep(name, object, "goDetail", goDetail) || Keep(name, object, "transformPoint", transformPoint) ||
        Keep(name, object, "txtDetail", txtDetail);
}

void WndTalentMono::OpenAsMdiWnd() { WndTalent::Instance().OnOpen(); }

// The popup is hidden whether the page is selected or left, so it never carries over from an
// earlier visit.
void WndTalentMono::OnMdiSelected(bool value) {
    BaseMono::OnMdiSelected(value);
    SetObjActive(goDetail, false);
}

// --- The page ------------------------------------------------------------------------------------

void WndTalent::OnInit(engine::GameObject* _wnd) {
    // The base call comes first, because `Bind` reads the view through `mono`.
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndTalent::OnInit(WndTalentMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

// Runs for each new view. It drops whatever pointed into the previous view, collects the grid's
// cells and connects the buttons. Without a view it stops after the clearing, which leaves
// `wndItems` empty and makes `GetWndItem` return null.
void WndTalent::Bind() {
    // A source that was set before binding is kept; the default only fills an empty one. Calling
    // an empty `std::function` throws, so this has to happen before any draw.
    if (!random) random = &RandomRange;
    // The cells belong to the view that is gone.
    wndItems.clear();
    values.clear();
    cellTemplate_ = nullptr;
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    if (view->gridTalent && view->gridTalent->Transform().ChildCount() > 0) {
        // Copies are made from the first cell as the layout drew it, before it becomes a talent
        // cell: the cell's component is the lobby's own and copies do not carry it.
        engine::Transform& grid = view->gridTalent->Transform();
        // The copy hangs under the view and not under the grid, so the loop below does not count
        // it as a talent cell and the grid does not lay it out.
        cellTemplate_ = engine::Instantiate(grid.Child(0).GameObject(), &view->Transform());
        cellTemplate_->SetActive(false);
        for (engine::Transform* child : grid.Children())
            wndItems.push_back(&WndItemTalent::AttachTo(child->GameObject()));
    }
    SetButtonClick(view->btnUpgrade.TryGet(), VoidDelegate::Bind<&WndTalent::OnClickUpgrade>(*this));
    SetButtonClick(view->btnAdUpgrade.TryGet(), VoidDelegate::Bind<&WndTalent::OnClickAdUpgrade>(*this));
    SetButtonClick(view->goDock.TryGet(), VoidDelegate::Bind<&WndTalent::OnClickDock>(*this));
    // The block hangs under the lobby and not under this view, so a rebind can reuse the one that
    // is already there.
    if (!blockCanvas) MakeBlockCanvas();
}

// Builds the invisible input block, which stays inactive until an upgrade needs it. Without a
// lobby instance it is created with no parent.
void WndTalent::MakeBlockCanvas() {
    MgrNewMain* lobby = MgrNewMain::instance();
    engine::Ref<engine::GameObject> block =
        engine::GameObject::Create("blockCanvas", lobby ? &lobby->Transform() : nullptr);
    block->Transform().SetLocalPosition({0, 0, 0});
    block->Transform().SetLocalScale({1, 1, 1});
    // Large enough to reach past the screen's edges, since the block must catch presses wherever
    // they land.
    block->AddComponent<engine::RectTransform>().SetSizeDelta({4000, 4000});
    block->AddComponent<NoDrawingRayCast>();
    // A canvas of its own above the lobby's windows; the event system reaches every canvas, so
    // no separate ray caster is needed.
    auto& canvas = block->AddComponent<engine::Canvas>();
    // The sort order counts on its own only with overriding on; otherwise a nested canvas follows
    // its parent's order.
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(kBlockSortOrder);
    block->SetActive(false);
    blockCanvas = block;
}

// `UpgradeTalent` switches the block on, and the close callback made in `OnRouletteDone` switches
// it off. A new way out of the roulette or the popup must also reach that callback, or the lobby
// stays blocked.
void WndTalent::ShowBlock(bool show) { SetObjActive(blockCanvas, show); }

void WndTalent::OnOpen() {
    BaseWndSingleton::OnOpen();
    RefreshLocalText();
}

// A language change redraws the whole page, while a currency change touches only the price and its
// colour. `RemoveListener` has to name the same pairs of event and method, so change the two
// together.
void WndTalent::AddListener() {
    Messenger::AddListener(MessengerEvent::RefreshLocalText,
                           Callback<>::Bind<&WndTalent::RefreshLocalText>(*this));
    Messenger::AddListener(MessengerEvent::RefreshCurrency,
                           Callback<>::Bind<&WndTalent::RefreshCostText>(*this));
}

void WndTalent::RemoveListener() {
    Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                              Callback<>::Bind<&WndTalent::RefreshLocalText>(*this));
    Messenger::RemoveListener(MessengerEvent::RefreshCurrency,
                              Callback<>::Bind<&WndTalent::RefreshCostText>(*this));
}

// Fills every gap up to `index`, not just the one cell: with 9 cells, index 11 adds three copies
// and returns the last. A list that starts empty stays empty, because there is no first cell to
// copy. The list holds pointers, so a cell obtained earlier stays valid when the list grows.
WndItemTalent* WndTalent::GetWndItem(int index) {
    WndTalentMono* view = mono.TryGet();
    if (index < 0 || wndItems.empty() || !view || !view->gridTalent) return nullptr;
    while (static_cast<int>(wndItems.size()) <= index) {
        if (!cellTemplate_) return nullptr;
        engine::GameObject& copy =
            CommonFunction::detail::CloneCell(*cellTemplate_, view->gridTalent->Transform());
        // The template is inactive, so its copy has to be switched on.
        copy.SetActive(true);
        wndItems.push_back(&WndItemTalent::AttachTo(copy));
    }
    return wndItems[static_cast<size_t>(index)];
}

// Pairs the talent rows with cells by position, adding cells when there are more rows than the
// layout drew. Clicks and the roulette look cells up as id - 1, so the rows have to come in id
// order starting at 1.
void WndTalent::RefreshLocalText() {
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    int index = 0;
    for (const TalentEffectData& row : RefTalentEffectList::Instance().Rows()) {
        if (WndItemTalent* cell = GetWndItem(index)) {
            cell->SetData(row, Callback<int>::From([](int id) { WndTalent::Instance().ItemOnClick(id); }));
            // The cell leaves its picture and frame to its owner.
            const TalentData::Info* info = TalentData::Instance().GetInfo(row.ID);
            CommonFunction::SetIcon(cell->imgIcon.TryGet(), row.Icon);
            // A talent without a stored record gets the frame of quality 1.
            CommonFunction::SetIcon(cell->imgQuality.TryGet(),
                                    CommonFunction::GetQualityImgName(info ? info->Quality : 1));
            cell->SetSelected(false);
        }
        ++index;
    }
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtDesc.TryGet(), kDescText);
    RefreshStatus();
    SetText(view->txtUpgrade.TryGet(), kUpgradeText);
    SetText(view->txtAdUpgrade.TryGet(), kAdUpgradeText);
}

// Shows the upgrade button below the level cap and the lock text at it. With player level 12 the
// cap is (12 / 5 + 1) * 5 = 15, so total level 14 can still upgrade and 15 cannot.
void WndTalent::RefreshStatus() {
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    const int level = TalentData::Instance().Level;
    const int cap = talent_rules::Cap(Save::PlayerLevel());
    SetText(view->txtStatus.TryGet(), kStatusText, level);
    // Must come before `RefreshCostText`, which reads the button's active state to decide whether
    // to send the red-dot message.
    SetObjActive(view->btnUpgrade, level < cap);
    SetObjActive(view->btnAdUpgrade, false);
    if (level < cap) {
        SetText(view->txtLockStatus, std::string());
        RefreshCostText();
        return;
    }
    SetText(view->txtLockStatus.TryGet(), kLockText, cap);
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Talent, "");
}

// Also runs by itself on every currency change. The price grows with the total level: at level 3
// it is 500 * (3 + 1) = 2000, shown white when the gold covers it and red when it does not.
void WndTalent::RefreshCostText() {
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    const int64_t cost = talent_rules::Cost(TalentData::Instance().Level, LearnCost);
    const bool covered = Save::PlayerCurrencyGD.Get() >= cost;
    SetText(view->txtCost, std::to_string(cost));
    CommonFunction::SetColor(view->txtCost.TryGet(),
                             covered ? engine::Color::White() : CommonFunction::colorRed);
    // At the cap the button is hidden, so a currency change there sends no arrow for an upgrade
    // that cannot be bought.
    if (view->btnUpgrade && view->btnUpgrade->ActiveSelf())
        Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Talent, covered ? "↑" : "");
}

// `obj` must hold exactly an `int`; an empty value or another type hides the popup, which is how
// `OnClickDock` closes it.
void WndTalent::ItemOnClick(const std::any& obj) {
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    const int* id = std::any_cast<int>(&obj);
    if (!id) {
        SetObjActive(view->goDetail, false);
        return;
    }
    // Ids start at 1, so id 1 is `wndItems[0]`. An id outside the list gives no cell, and the
    // popup then opens where it last stood.
    WndItemTalent* cell = *id >= 1 && *id <= static_cast<int>(wndItems.size()) ? wndItems[*id - 1] : nullptr;
    // Over the cell: the popup's layer has the grid's rectangle, so the cell's place in the grid
    // is the popup's place in its layer.
    if (engine::RectTransform* popup =
            view->goDetail ? view->goDetail->GetComponent<engine::RectTransform>() : nullptr;
        popup && cell) {
        const engine::Vec3 place = cell->Transform().LocalPosition();
        popup->SetAnchoredPosition({place.x, place.y});
    }
    SetObjActive(view->goDetail, true);
    const TalentData::Info* info = TalentData::Instance().GetInfo(*id);
    const TalentEffectData* row = RefTalentEffectList::Instance().Get(*id);
    // A description exists only for a learned talent; level 0, a missing record or a missing row
    // all give the "not learned" text.
    if (info && info->Level > 0 && row)
        SetText(view->txtDetail, row->GetDescriptionByLevel(info->Level));
    else
        SetText(view->txtDetail.TryGet(), kNotLearnedText);
}

// Each branch passes `UpgradeTalent` on as a callback, so the upgrade runs when the payment step
// calls back and not on the press itself.
void WndTalent::UpgradeOnClick(bool free) {
    if (free) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowRewardVideo(ADType::NULL_,
                                 Callback<>::From([] { WndTalent::Instance().UpgradeTalent(); }));
        return;
    }
    // Read afresh on every call, because the exchange below comes back here after the gold has
    // changed.
    const int64_t cost = talent_rules::Cost(TalentData::Instance().Level, LearnCost);
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    if (gold >= cost) {
        CommonFunction::ProcessingPlayerGold(static_cast<int>(cost), false,
                                             Callback<>::From([] { WndTalent::Instance().UpgradeTalent(); }));
        return;
    }
    // With a price of 2000 and 1500 gold, the exchange is offered for the shortfall. Its callback
    // starts the gold purchase over, so the price is compared again before anything is spent.
    WndCurrencyExchange::Instance().Show(chest_rules::ExchangeDiamonds(cost, gold), Callback<>::From([] {
                                             WndTalent::Instance().UpgradeOnClick(false);
                                         }));
}

// Expects the payment to be settled, since it checks neither price nor cap. Both the purchase and
// the popup's retry enter here.
void WndTalent::UpgradeTalent() {
    WndTalentMono* view = mono.TryGet();
    if (!view) return;
    if (!blockCanvas) MakeBlockCanvas();
    ShowBlock(true);
    // Drawn and raised before the roulette: leaving the lobby mid-way keeps the upgrade.
    TalentData& talents = TalentData::Instance();
    // At total level 0 the draw is always talent 1; later each cell is equally likely, and its
    // index plus 1 is the id.
    const int id = talent_rules::Draw(talents.Level, static_cast<int>(wndItems.size()), random);
    talents.Upgrade(id);
    // The status and price show the new level while the roulette still runs. The landed cell's own
    // data waits until the popup closes, so it does not give the result away.
    RefreshStatus();
    view->StartRoutine(Roulette(id));
}

// Lists every index but the current one and picks from that list. With 4 cells and `value` 2 the
// list is 0, 1, 3, so the highlight visibly moves on each hop. With a single cell the list is
// empty and `value` stays as it is.
void WndTalent::RandomValue(int& value) {
    values.clear();
    for (int i = 0; i < static_cast<int>(wndItems.size()); ++i)
        if (i != value) values.push_back(i);
    if (values.empty()) return;
    value = values[static_cast<size_t>(random(0, static_cast<int>(values.size())))];
}

// Only plays the animation: `id` is already drawn and stored. The whole schedule takes 4.75 game
// seconds: 0.3 for the start, 3.2 for the twenty hops, 0.15 for the landing and 0.9 for the
// blinks.
engine::Routine WndTalent::Roulette(int id) {
    int current = 0;
    WndItemTalent* lit = nullptr;
    // Keeps at most one cell lit by switching the old one off first. `current` and `lit` are
    // captured by reference, which works because they live in the routine's frame along with this
    // lambda.
    auto light = [this, &current, &lit](int index) {
        if (lit) lit->SetSelected(false);
        lit = GetWndItem(index);
        if (lit) lit->SetSelected(true);
        current = index;
    };
    bool on = true;
    for (const talent_rules::Step& step : talent_rules::Schedule()) {
        switch (step.kind) {
            case talent_rules::StepKind::Start: {
                // `RandomValue` leaves out the index it is given, so the run starts on any cell
                // but the first.
                int start = 0;
                RandomValue(start);
                light(start);
                break;
            }
            case talent_rules::StepKind::Hop: {
                int next = current;
                RandomValue(next);
                light(next);
                break;
            }
            case talent_rules::StepKind::Land:
                // The last hop may have stopped on this very cell; the highlight is then switched
                // off and on again in place.
                light(id - 1);
                break;
            case talent_rules::StepKind::Blink:
                // Starts from true, so the six blinks go off, on, off, on, off, on and end lit;
                // the line after the loop puts the cell out.
                on = !on;
                if (lit) lit->SetSelected(on);
                break;
        }
        co_await engine::WaitSeconds{step.wait};
    }
    if (lit) lit->SetSelected(false);
    OnRouletteDone(id);
}

// The popup takes the sprite that the landed cell already shows. The callback finds the page and
// the cell again when it runs, so it holds no pointer across the time the popup is open.
void WndTalent::OnRouletteDone(int id) {
    WndItemTalent* cell = GetWndItem(id - 1);
    const engine::Sprite* icon = cell && cell->imgIcon ? cell->imgIcon->Sprite() : nullptr;
    WndTalentResult::Instance().Show(
        id, icon, Callback<int>::From([](int talent) {
            WndTalent& page = WndTalent::Instance();
            const TalentEffectData* row = RefTalentEffectList::Instance().Get(talent);
            // Sets the cell's data again now that the result is known, including the click handler
            // that `SetData` takes with it.
            if (WndItemTalent* landed = page.GetWndItem(talent - 1); landed && row)
                landed->SetData(*row, Callback<int>::From(
                                          [](int clicked) { WndTalent::Instance().ItemOnClick(clicked); }));
            page.ShowBlock(false);
        }));
}

void WndTalent::OnClickUpgrade(engine::GameObject* /*go*/) { UpgradeOnClick(false); }
void WndTalent::OnClickAdUpgrade(engine::GameObject* /*go*/) { UpgradeOnClick(true); }
void WndTalent::OnClickDock(engine::GameObject* /*go*/) { ItemOnClick(std::any()); }

// --- The result popup ----------------------------------------------------------------------------

void WndTalentResultMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "itemTalent", itemTalent) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "txtClose", txtClose) || Keep(name, object, "btnRetry", btnRetry) ||
        Keep(name, object, "txtRetry", txtRetry);
}

void WndTalentResult::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndTalentResult::OnInit(WndTalentResultMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndTalentResult::Bind() {
    WndTalentResultMono* view = mono.TryGet();
    if (!view) return;
    // Attached at binding so that the cell is ready; `Show` attaches again and relies on getting
    // the same component back.
    if (view->itemTalent) WndItemTalent::AttachTo(*view->itemTalent);
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndTalentResult::OnClickClose>(*this));
    SetButtonClick(view->btnRetry.TryGet(), VoidDelegate::Bind<&WndTalentResult::OnClickRetry>(*this));
}

// The cell is filled and the id and callback are stored before `OnOpen`, so the popup never opens
// with the previous result. A null `icon` leaves the cell's picture as `SetData` left it.
void WndTalentResult::Show(int _id, const engine::Sprite* icon, Callback<int> cb) {
    if (WndTalentResultMono* view = mono.TryGet(); view && view->itemTalent) {
        WndItemTalent& cell = WndItemTalent::AttachTo(*view->itemTalent);
        cell.SetData(_id);
        if (cell.imgIcon && icon) cell.imgIcon->SetSprite(icon);
    }
    id = _id;
    callback = std::move(cb);
    OnOpen();
}

void WndTalentResult::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndTalentResultMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtClose.TryGet(), kCloseText);
    SetText(view->txtRetry.TryGet(), kRetryText);
    // After the very first upgrade the total level is 1. Taking that back would return to level 0,
    // where the draw always gives talent 1, so a retry could not change anything.
    SetObjActive(view->btnRetry, TalentData::Instance().Level > 1);
}

void WndTalentResult::Close() { OnClose(); }

// Closes first and then reports the id; the page answers by refreshing the landed cell and lifting
// the input block.
void WndTalentResult::OnClickClose(engine::GameObject* /*go*/) {
    Close();
    if (callback) callback(id);
}

void WndTalentResult::OnClickRetry(engine::GameObject* /*go*/) {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::NULL_, Callback<>::Bind<&WndTalentResult::OnRetryPaid>(*this));
}

// The callback is left out on purpose of order: the input block stays up straight into the next
// roulette.
void WndTalentResult::OnRetryPaid() {
    Close();
    // Must come before the new draw, whose `Show` overwrites `id`. The level taken back here is
    // raised again by `UpgradeTalent`, so a retry changes which talent was gained and not the
    // total.
    TalentData::Instance().Demotion(id);
    WndTalent::Instance().UpgradeTalent();
}

}  // namespace game

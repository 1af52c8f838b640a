/*
 * Draws a chest's rewards, grants them at once and then plays a timed reveal of what has already
 * been granted. Both openings stop a running reveal and reopen the window first; OpenChest_Custom
 * then fills the grid, while OpenChest goes through ShowReward to the single cell. PlayChestFx and
 * the reveal sequence start together as separate timelines that agree only through kBurstSeconds.
 * openType, chestLevel and singleView_ carry an opening's state over to a later video reward, for
 * which OnVideoPaid fills inactive grid cells. The reveals are bound to the view's transform, the
 * target that StopReveal kills.
 */
#include "ui/shop/chest/wnd_chest_reward.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_drop.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/lobby/wnd_toutorial.h"
#include "ui/shop/chest/chest_rules.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

constexpr std::string_view kFxFolder = "Effect/UI/";
// The effect's parts that the opening moves: the chest that shakes and the burst behind it.
constexpr std::string_view kFxChest = "Chest";
constexpr std::string_view kFxBurst = "Burst";
constexpr float kShakeStrength = 14.0f;
constexpr float kBurstGrowSeconds = 0.2f;

engine::GameObject* ObjectOf(WndItemRewardMono* cell) { return cell ? &cell->GameObject() : nullptr; }

// Looks at direct children only and returns the first with the name. Null means the effect has no
// such part, and PlayChestFx then leaves out the steps for it.
engine::Transform* Find(engine::GameObject& root, std::string_view name) {
    for (int i = 0; i < root.Transform().ChildCount(); ++i) {
        engine::Transform& child = root.Transform().Child(i);
        if (child.GameObject().Name() == name) return &child;
    }
    return nullptr;
}

// A label's fade, bound to the label so that it ends with it.
engine::Tween& Fade(engine::Label& label, float to, float seconds) {
    engine::Label* target = &label;
    return engine::tween::To<float>([target] { return target->Color().a; },
                                    [target](const float& a) {
                                        // The colour is read afresh at each step and only its
                                        // alpha replaced, so a colour set during the fade keeps
                                        // its red, green and blue.
                                        engine::Color c = target->Color();
                                        c.a = a;
                                        target->SetColor(c);
                                    },
                                    to, seconds)
        .SetTarget(label);
}

// Fills a cell from a reward. A model icon is drawn into the icon atlas only while its cell is
// on screen, so the cell and the hidden groups above it are shown for the fill and hidden again.
void Fill(WndItemRewardMono& cell, const RewardData& reward) {
    std::vector<engine::GameObject*> shown;
    // The walk climbs from the cell and stops at the object that carries the window's mono, which
    // is left as it is. Only objects found inactive go into the list, so the last loop hides what
    // this call showed and leaves alone what was visible before.
    for (engine::Transform* t = &cell.Transform(); t; t = t->Parent()) {
        engine::GameObject& object = t->GameObject();
        if (object.GetComponent<WndChestRewardMono>()) break;
        if (!object.ActiveSelf()) {
            object.SetActive(true);
            shown.push_back(&object);
        }
    }
    cell.SetData(reward, true, 0);
    cell.AttachFx(0);
    for (engine::GameObject* object : shown) object->SetActive(false);
}

}  // namespace

void WndChestRewardMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // A true from Keep ends the chain and the method; a name that none of them takes goes on to
    // the cell checks below.
    if (Keep(name, object, "transFx", transFx) || Keep(name, object, "txtTitle", txtTitle) ||
        Keep(name, object, "goReward", goReward) || Keep(name, object, "goRewardItem", goRewardItem) ||
        Keep(name, object, "goRewardItems", goRewardItems) || Keep(name, object, "goButton", goButton) ||
        Keep(name, object, "btnReturn", btnReturn) || Keep(name, object, "txtReturn", txtReturn) ||
        Keep(name, object, "btnAds", btnAds) || Keep(name, object, "txtAds", txtAds) ||
        Keep(name, object, "btnOpen", btnOpen) || Keep(name, object, "txtOpen", txtOpen) ||
        Keep(name, object, "goCost", goCost) || Keep(name, object, "txtCost", txtCost) ||
        Keep(name, object, "goOriginal", goOriginal) || Keep(name, object, "txtOriginal", txtOriginal) ||
        Keep(name, object, "goKey", goKey))
        return;
    if (name == "wndItem") {
        wndItem = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(object));
        return;
    }
    if (!name.starts_with(kCellPrefix)) return;
    const std::string_view digits = name.substr(kCellPrefix.size());
    size_t index = kCells;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // All that follows the prefix must be a number below kCells: "wndItems11" binds the last cell,
    // while "wndItems12", "wndItems3b" and a bare "wndItems" are passed over. The comparison with
    // end is what turns "3b" away, because from_chars stops at the first non-digit without an
    // error.
    if (error != std::errc() || end != digits.data() + digits.size() || index >= kCells) return;
    wndItems[index] = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(object));
}

// Bind reads the view from mono, so in both overloads it runs after the base class has been given
// the view.
void WndChestReward::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndChestReward::OnInit(WndChestRewardMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndChestReward::Bind() {
    // The effect and the drops of an earlier view went with it.
    m_goFx = {};
    // The reset stands before the view check, so it happens even when no view is bound.
    drops.clear();
    singleView_ = false;
    WndChestRewardMono* view = mono.TryGet();
    if (!view) return;
    using CommonFunction::VoidDelegate;
    CommonFunction::SetButtonClick(view->btnReturn.TryGet(),
                                   VoidDelegate::Bind<&WndChestReward::OnClickReturn>(*this));
    CommonFunction::SetButtonClick(view->btnAds.TryGet(),
                                   VoidDelegate::Bind<&WndChestReward::OpenOnClickADS>(*this));
}

// Leaves the window set up for a grid opening, with the video button shown. ShowReward hides that
// button again, so this has to run before it.
void WndChestReward::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndChestRewardMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtOpen.TryGet(), kOpenText);
    SetText(view->txtReturn.TryGet(), kReturnText);
    SetText(view->txtAds.TryGet(), kAdsText);
    view->Transform().SetAsLastSibling();
    SetObjActive(view->goKey, false);
    SetObjActive(view->btnOpen, false);
    SetObjActive(view->btnAds, true);
}

void WndChestReward::OnClose() {
    // The reveal stops before the base class closes the window, so its remaining steps do not run
    // on a closed window and the effect does not outlive it.
    StopReveal();
    BaseWndSingleton::OnClose();
    WndToutorial::CheckStep();
}

void WndChestReward::OnClickReturn(engine::GameObject* /*go*/) { OnClose(); }

void WndChestReward::StopReveal() {
    WndChestRewardMono* view = mono.TryGet();
    if (view) {
        engine::tween::Kill(view->Transform());
        // The grid reveal shrinks the effect with a separate tween bound to transFx, which killing
        // the view's tweens does not reach. Left running, its completion would destroy whatever
        // effect m_goFx holds by then, perhaps that of the next opening.
        if (view->transFx) engine::tween::Kill(view->transFx->Transform());
    }
    if (m_goFx) engine::Destroy(*m_goFx);
    m_goFx = {};
}

bool WndChestReward::GrantDrop(const DropData& drop, WndItemRewardMono* cell) {
    RewardData* reward = RefRewardList::Instance().Get(drop.RewardId);
    if (!reward) {
        engine::log::Error("Can't find reward {}", drop.RewardId);
        return false;
    }
    // Has to come before the fill and the grant: both then work from the same fixed amount, so the
    // cell shows what the player receives.
    reward->FreezeRandom();
    if (cell) Fill(*cell, *reward);
    CommonFunction::AddNewReward(reward, 1);
    return true;
}

void WndChestReward::OpenChest_Custom(int type, int count, int chestlevel) {
    StopReveal();
    OnOpen();
    WndChestRewardMono* view = mono.TryGet();
    if (!view) return;
    singleView_ = false;
    chestLevel = chestlevel;
    openType = type;
    SetObjActive(view->btnOpen, false);
    // The group stays hidden until the burst; the first step of PlayRewardsAnim shows it.
    SetObjActive(view->goReward, false);
    SetObjActive(view->goRewardItem, false);
    SetObjActive(view->goRewardItems, true);
    SetObjActive(view->goButton, false);
    Messenger::Broadcast<int>(MessengerEvent::RefreshKeyState, type);
    drops = chest_rules::DrawDrops(openType, chestLevel, count);
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::OpenChest_Total);
    // Every drop is granted; the grid shows those that fit.
    for (size_t i = 0; i < view->wndItems.size(); ++i) {
        WndItemRewardMono* cell = view->wndItems[i].TryGet();
        if (!cell) continue;
        // Cells beyond the drops are reset too, so nothing of an earlier opening reappears. A
        // false HasData keeps a cell out of the reveal, which is also the outcome for a drop
        // without a reward row.
        cell->GameObject().SetActive(false);
        cell->Transform().SetLocalScale(engine::Vec3::One());
        cell->HasData = false;
        if (i < drops.size()) cell->HasData = GrantDrop(drops[i], cell);
    }
    // With 12 cells and 14 drops this grants indexes 12 and 13; with 12 drops or fewer it does
    // nothing.
    for (size_t i = view->wndItems.size(); i < drops.size(); ++i) GrantDrop(drops[i], nullptr);
    PlayChestFx(chest_rules::GridFx(type));
    PlayRewardsAnim();
}

void WndChestReward::OpenChest(int type, int diamond, int count, bool /*banAgain*/) {
    StopReveal();
    OnOpen();
    // These are set before ShowReward because it reads them: the type picks the tutorial case and
    // the effect, and the original amount goes into its label.
    openType = type;
    openCount = count;
    openOriginal = diamond;
    ShowReward(CommonFunction::GetVersion_2_Drop_High(openType));
    if (WndChestRewardMono* view = mono.TryGet()) SetObjActive(view->btnOpen, false);
}

void WndChestReward::ShowReward(const DropData& drop) {
    WndChestRewardMono* view = mono.TryGet();
    if (!view) return;
    // Closes the video path for this opening, as OpenOnClickADS and OnVideoPaid both return while
    // it is set. The next OpenChest_Custom or a new binding clears it.
    singleView_ = true;
    SetObjActive(view->goReward, false);
    SetObjActive(view->goButton, false);
    SetObjActive(view->goRewardItem, true);
    SetObjActive(view->goRewardItems, false);
    // The grid's video chest would land in the hidden grid: it is not offered here.
    SetObjActive(view->btnAds, false);
    WndItemRewardMono* cell = view->wndItem.TryGet();
    // The drop passed in is ignored here. A reward built on the spot is shown and granted instead,
    // and no OpenChest_Total is broadcast for it.
    if (openType == 1 && WndToutorial::ChestIsUnLock()) {
        RewardData fixed;
        fixed.RewardType = RewardType::Equip;
        fixed.RewardParam = std::string(kTutorialEquip);
        if (cell) Fill(*cell, fixed);
        CommonFunction::AddNewReward(&fixed, 1);
    } else {
        MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::OpenChest_Total);
        // GrantDrop looks the row up as well, but the check here lets a drop without one close the
        // window and return before either animation starts.
        if (!RefRewardList::Instance().Get(drop.RewardId)) {
            engine::log::Error("Can't find reward {}", drop.RewardId);
            OnClose();
            return;
        }
        GrantDrop(drop, cell);
    }
    SetText(view->txtCost, std::to_string(openCost));
    SetText(view->txtOriginal, "<s color=@FF0000>" + std::to_string(openOriginal) + "</s>");
    PlayChestFx(chest_rules::SingleFx(openType));
    PlayRewardAnim();
}

void WndChestReward::OpenOnClickADS(engine::GameObject* /*go*/) {
    // One extra chest an opening, never into the single view's hidden grid.
    WndChestRewardMono* view = mono.TryGet();
    // The button's active state records whether the extra chest is still on offer: OnOpen shows
    // it, ShowReward and OnVideoPaid hide it. A click that arrives while it is inactive does
    // nothing.
    if (!view || singleView_ || !view->btnAds || !view->btnAds->ActiveSelf()) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Nothing is granted at this point; the drops are drawn and granted in OnVideoPaid.
    ads->ShowRewardVideo(ADType::Ads_Shop_ChestExtra, Callback<>::Bind<&WndChestReward::OnVideoPaid>(*this));
}

void WndChestReward::OnVideoPaid() {
    WndChestRewardMono* view = mono.TryGet();
    // The state is read again because it can change between the click and this callback. A view
    // that is gone, closed or showing the single cell takes no extra drops.
    if (!view || !isOpen || singleView_) return;
    SetObjActive(view->btnAds, false);
    const std::vector<DropData> extra =
        chest_rules::DrawDrops(openType, chestLevel, chest_rules::ExtraDrops(chestLevel));
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::OpenChest_Total);
    std::vector<engine::Ref<WndItemRewardMono>> filled;
    size_t next = 0;
    // Takes inactive cells in display order. With cells 0 to 4 active and 3 extra drops, cells 5,
    // 6 and 7 are used. The index next moves on even when GrantDrop finds no row, so no drop is
    // tried twice, and such a cell stays out of the animation.
    for (const engine::Ref<WndItemRewardMono>& ref : view->wndItems) {
        if (next == extra.size()) break;
        WndItemRewardMono* cell = ref.TryGet();
        if (!cell || cell->GameObject().ActiveSelf()) continue;
        cell->HasData = GrantDrop(extra[next++], cell);
        if (cell->HasData) filled.push_back(ref);
    }
    // Drops beyond the free cells are granted all the same.
    for (; next < extra.size(); ++next) GrantDrop(extra[next], nullptr);
    drops.insert(drops.end(), extra.begin(), extra.end());

    engine::GameObject* buttons = view->goButton.TryGet();
    SetObjActive(buttons, false);
    // Scaled to nothing while hidden, so that the last step can grow the buttons as it shows them.
    if (buttons) buttons->Transform().SetLocalScale(engine::Vec3::Zero());
    // For 3 filled cells the sequence lasts 0.5 + 3 x (0.3 + 0.3) + 0.25 = 2.55 seconds.
    engine::Sequence& seq = engine::tween::NewSequence();
    seq.AppendInterval(kExtraWaitSeconds);
    for (const engine::Ref<WndItemRewardMono>& ref : filled) {
        engine::Transform& cell = ref->Transform();
        cell.SetLocalScale(engine::Vec3::One() * 0.5f);
        engine::GameObject* object = &ref->GameObject();
        // The cell is shown by the start of its own tween, not here, so that each one stays hidden
        // until its turn.
        seq.Append(engine::tween::Scale(cell, kPopScale, kPopSeconds).OnStart([object] {
            object->SetActive(true);
        }));
        seq.Append(engine::tween::Scale(cell, 1.0f, kPopSeconds));
    }
    if (buttons)
        seq.Append(engine::tween::Scale(buttons->Transform(), 1.0f, kButtonsSeconds).OnStart([buttons] {
            buttons->SetActive(true);
        }));
    seq.SetTarget(view->Transform()).SetUnscaled();
}

void WndChestReward::PlayChestFx(std::string_view name) {
    WndChestRewardMono* view = mono.TryGet();
    engine::GameObject* anchor = view ? view->transFx.TryGet() : nullptr;
    if (!anchor) return;
    const std::string path = std::string(kFxFolder) + std::string(name);
    engine::Resources& resources = engine::Resources::Current();
    // A chest without its effect opens without one.
    if (resources.Locate(path + ".json").empty()) return;
    const engine::Template* effect = resources.Load<engine::Template>(path);
    if (!effect) return;
    // The reveal of an earlier opening ends by shrinking this anchor to zero. Without the reset, a
    // new effect placed under it would be invisible.
    anchor->Transform().SetLocalScale(engine::Vec3::One());
    m_goFx = effect->Instantiate(&anchor->Transform());
    engine::Transform& placed = m_goFx->Transform();
    placed.SetLocalPosition(engine::Vec3::Zero());
    placed.SetLocalScale(engine::Vec3::One());
    // The chest shakes until it bursts; the burst grows from nothing behind it.
    engine::Transform* chest = Find(*m_goFx, kFxChest);
    engine::Transform* burst = Find(*m_goFx, kFxBurst);
    // With kBurstSeconds at 1.2 the shake runs from 0.2 to 1.1 seconds and the burst grows from
    // 1.1 to 1.3. The chest is hidden at 1.2, while the burst is still growing.
    engine::Sequence& open = engine::tween::NewSequence();
    if (chest)
        open.Insert(
            0.2f, engine::tween::ShakePosition(*chest, kBurstSeconds - 0.3f, kShakeStrength, 24, 90, false));
    if (burst) {
        burst->SetLocalScale(engine::Vec3::Zero());
        open.Insert(kBurstSeconds - 0.1f,
                    engine::tween::Scale(*burst, 1.0f, kBurstGrowSeconds).SetEase(engine::Ease::OutCubic));
    }
    if (chest) {
        engine::GameObject* body = &chest->GameObject();
        open.InsertCallback(kBurstSeconds, [body] { body->SetActive(false); });
    }
    // Bound to the effect's own transform, so killing the view's tweens does not reach this
    // timeline; StopReveal deals with it by destroying the effect.
    open.SetTarget(placed).SetUnscaled();
}

// Waits for the burst, shows the group, then pops the cells that have data one after another and
// grows the buttons last. For 3 such cells that is 1.2 + 0.3 + 3 x 0.6 + 0.25 = 3.55 seconds.
void WndChestReward::PlayRewardsAnim() {
    WndChestRewardMono* view = mono.TryGet();
    if (!view) return;
    engine::GameObject* single = view->goRewardItem.TryGet();
    engine::GameObject* reward = view->goReward.TryGet();
    engine::GameObject* buttons = view->goButton.TryGet();
    engine::GameObject* anchor = view->transFx.TryGet();
    engine::Sequence& seq = engine::tween::NewSequence();
    seq.AppendInterval(kBurstSeconds);
    if (single) {
        // A timing step only: the single view stays hidden.
        seq.Append(engine::tween::Scale(single->Transform(), kPopScale, kPopSeconds)
                       .OnStart([reward, buttons] {
                           SetObjActive(reward, true);
                           if (buttons) buttons->Transform().SetLocalScale(engine::Vec3::Zero());
                       })
                       .OnComplete([this, anchor] {
                           if (!anchor) return;
                           // Started from a callback, this tween stands outside the sequence: the
                           // effect shrinks while the first cell appears instead of delaying it.
                           // For the same reason it needs its own target and its own unscaled
                           // setting.
                           engine::tween::Scale(anchor->Transform(), 0.0f, kButtonsSeconds)
                               .SetTarget(anchor->Transform())
                               .SetUnscaled()
                               .OnComplete([this] {
                                   if (m_goFx) engine::Destroy(*m_goFx);
                                   // Cleared after the destruction so that a later StopReveal
                                   // finds no effect to destroy.
                                   m_goFx = {};
                               });
                       }));
        // Takes no time; it only puts the hidden view's scale back from 1.2 to 1.
        seq.Append(engine::tween::Scale(single->Transform(), 1.0f, 0.0f));
    }
    for (const engine::Ref<WndItemRewardMono>& ref : view->wndItems) {
        WndItemRewardMono* cell = ref.TryGet();
        if (!cell || !cell->HasData) continue;
        engine::GameObject* object = ObjectOf(cell);
        // Set while the cell is hidden, so that it appears at half size, grows to 1.2 and settles
        // at 1.
        cell->Transform().SetLocalScale(engine::Vec3::One() * 0.5f);
        seq.Append(engine::tween::Scale(cell->Transform(), kPopScale, kPopSeconds).OnStart([object] {
            object->SetActive(true);
        }));
        seq.Append(engine::tween::Scale(cell->Transform(), 1.0f, kPopSeconds));
    }
    if (buttons)
        seq.Append(engine::tween::Scale(buttons->Transform(), 1.0f, kButtonsSeconds).OnStart([buttons] {
            buttons->SetActive(true);
        }));
    seq.SetTarget(view->Transform()).SetUnscaled();
}

void WndChestReward::PlayRewardAnim() {
    WndChestRewardMono* view = mono.TryGet();
    WndItemRewardMono* cell = view ? view->wndItem.TryGet() : nullptr;
    if (!cell) return;
    engine::GameObject* reward = view->goReward.TryGet();
    engine::GameObject* buttons = view->goButton.TryGet();
    engine::GameObject* anchor = view->transFx.TryGet();
    engine::Label* name = cell->txtName.TryGet();
    engine::Label* num = cell->txtNum.TryGet();
    engine::Label* desc = cell->txtDesc.TryGet();
    // Depends on the texts that Fill has already put into the cell. An empty number or description
    // gets no step below, so it stays hidden and adds no time.
    const bool hasNum = num && !num->Text().empty();
    const bool hasDesc = desc && !desc->Text().empty();
    // With every part present this lasts 1.2 + 0.3 + 0.3 and then five steps of 0.25 for the name,
    // number, description, effect and buttons: 3.05 seconds.
    engine::Sequence& seq = engine::tween::NewSequence();
    seq.AppendInterval(kBurstSeconds);
    seq.Append(engine::tween::Scale(cell->Transform(), kPopScale, kPopSeconds).OnStart([=] {
        // Prepares the labels for their own steps. The number and description fade to clear within
        // 0.1 seconds, and the steps that fade them in come at least 0.6 seconds after this one
        // starts.
        for (engine::Label* label : {name, num, desc})
            if (label) label->GameObject().SetActive(false);
        SetObjActive(reward, true);
        if (name) name->Transform().SetLocalScale(engine::Vec3::One() * kPopScale);
        for (engine::Label* label : {num, desc})
            if (label) Fade(*label, 0.0f, 0.1f).SetUnscaled();
        if (buttons) buttons->Transform().SetLocalScale(engine::Vec3::Zero());
    }));
    seq.Append(engine::tween::Scale(cell->Transform(), 1.0f, kPopSeconds));
    if (name)
        seq.Append(engine::tween::Scale(name->Transform(), 1.0f, kButtonsSeconds).OnStart([name] {
            name->GameObject().SetActive(true);
        }));
    if (hasNum)
        seq.Append(Fade(*num, 1.0f, kButtonsSeconds).OnStart([num] { num->GameObject().SetActive(true); }));
    if (hasDesc)
        seq.Append(
            Fade(*desc, 1.0f, kButtonsSeconds).OnStart([desc] { desc->GameObject().SetActive(true); }));
    // Unlike in the grid reveal, the shrink is a step of the sequence itself, so the buttons wait
    // until the effect is gone.
    if (anchor)
        seq.Append(engine::tween::Scale(anchor->Transform(), 0.0f, kButtonsSeconds).OnComplete([this] {
            if (m_goFx) engine::Destroy(*m_goFx);
            m_goFx = {};
        }));
    if (buttons)
        seq.Append(engine::tween::Scale(buttons->Transform(), 1.0f, kButtonsSeconds).OnStart([buttons] {
            buttons->SetActive(true);
        }));
    seq.SetTarget(view->Transform()).SetUnscaled();
}

}  // namespace game

/*
 * Picks the lobby guide that is due and leads the player through it: a copy of a real button is
 * lifted above a dimmed layer, and pressing the copy runs that step's action. CheckStep deals with
 * the opening fight and a saved run first, then opens what DueGuide names; StartGuide enters a
 * chain of step methods linked by presses and timers. HandGuideLevel carries the gear chain from
 * one opening to the next, while the other guides have flags of their own. Highlight is the shared
 * core, and its serial, current copy and hand describe the one live highlight. When its target is
 * missing, it closes the layer and leaves the counter alone.
 */
#include "ui/lobby/wnd_toutorial.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/level/global_params.h"
#include "config/table_keys.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "foundation/decor/motion_helpers.h"
#include "foundation/decor/screen_place.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_inventory.h"
#include "profile/items/relic_info.h"
#include "profile/items/talent_data.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_progress.h"
#include "profile/save/keys_shop.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/guide/guide_button.h"
#include "ui/framework/button_feedback.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/event_trigger_listener.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/panel/wnd_relic_panel_item.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_challenge.h"
#include "ui/lobby/wnd_return_game.h"

namespace game {

namespace {

using tutorial::RowOf;
using tutorial::Step;
using tutorial::StepRow;

// Values of the HandGuideLevel counter. Below 6 the opening fight still runs; then 6 asks for the
// chest, 8 for wearing the new weapon, 9 for upgrading it, 10 for the relic, and 11 ends the
// chain. The tests compare for equality, so a new value between these would match no gear guide.
constexpr int kTutorialOver = 6;
constexpr int kNewEquipStep = 8;
constexpr int kUpgradeStep = 9;
constexpr int kRelicStep = 10;
constexpr int kChainDone = 11;

constexpr std::string_view kWeaponSlot = "SubWeapon_1";
constexpr std::string_view kShopPage = "wndAdShopMono";
constexpr std::string_view kFreeChest = "chestFree";
constexpr int kChestType = 1;
constexpr int kChestDrops = 3;
constexpr int kChestLevel = 0;

// Shares its name with the type Step. Lookup before a double colon ignores functions, so
// Step::FreeChest still names the type while Step() reads the counter.
int Step() { return HandGuideLevel.Get(); }
int Level() { return GameDataManager::CurrentLevel.Get(); }

const GlobalParams* Params() {
    MgrNewMain* lobby = MgrNewMain::instance();
    return lobby ? lobby->Params() : nullptr;
}

// Without a lobby the limit reads as 0, so a caller's level test then passes from level 0 up.
int UnlockLevelOf(std::string_view key) {
    const GlobalParams* params = Params();
    return params ? params->GetFuncLimit(key) : 0;
}

/// A talent stands above the level that its unlock gives.
bool AnyTalentRaised() {
    const std::vector<TalentData::Info>& talents = TalentData::Instance().Data;
    return std::any_of(talents.begin(), talents.end(), [](const TalentData::Info& t) { return t.Level > 1; });
}

/// An endless run was started by the endless page itself: every such start stamps its time.
bool AnyEndlessPlayed() { return GameDataManager::EndlessTime.Get() != 0; }

void DropSavedRun() {
    if (MgrNewMain* lobby = MgrNewMain::instance()) {
        lobby->ClearProgressData();
    } else {
        MgrNewMain::ClearSavedRun(false);
    }
}

/// The report that names each guide as it opens; the relic guide sends its own at its step 2.
std::string_view ReportId(WndToutorial::GuideType type) {
    using G = WndToutorial::GuideType;
    // These strings are sent as they stand as the guide_id value, so changing one changes what the
    // reports carry. Types without a case give an empty id, for which Report sends nothing.
    switch (type) {
        case G::UpgradeWeapon:
            return "新手升级武器";
        case G::OpenChest:
            return "新手打开宝箱";
        case G::UseNewEqiup:
            return "新手穿上装备";
        case G::LearnTalent:
            return "新手学习天赋";
        case G::FirstEndlessBattle:
            return "新手第一次挑战模式";
        case G::UseExtraWeapon:
            return "新手使用额外武器";
        default:
            return {};
    }
}
constexpr std::string_view kRelicReport = "新手穿上饰品";

// Passes null through, so a step can hand a missing button straight to Highlight, which closes the
// layer for it.
engine::Transform* Of(engine::GameObject* object) { return object ? &object->Transform() : nullptr; }
engine::Transform* Of(const engine::Ref<engine::GameObject>& object) { return Of(object.TryGet()); }

/// The first object named `name` at or below `root`, depth first.
engine::Transform* FindNamed(engine::Transform& root, std::string_view name) {
    // The root is tested before its children, and inactive objects match too, because the name is
    // the only test.
    if (root.GameObject().Name() == name) return &root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (engine::Transform* found = FindNamed(root.Child(i), name)) return found;
    }
    return nullptr;
}

// Unlike FindNamed, this goes on after a match and also searches below it. An object with the
// right name but no label is passed over.
void FindAllLabels(engine::Transform& root, std::string_view name, std::vector<engine::Label*>& out) {
    if (root.GameObject().Name() == name) {
        if (auto* label = root.GameObject().GetComponent<engine::Label>()) out.push_back(label);
    }
    for (int i = 0; i < root.ChildCount(); ++i) FindAllLabels(root.Child(i), name, out);
}

/// Every button and click listener of `copy` runs `tap`, whichever part the pointer hits.
void TapAnywhere(engine::GameObject& copy, const engine::Delegate<void()>& tap) {
    // The same tap may end up on several parts of one copy. That is harmless because the tap made
    // in Highlight acts once and then ignores further calls.
    guide::RouteClicks(copy, tap);
    const auto onObject = EventTriggerListener::VoidDelegate::From([tap](engine::GameObject*) {
        if (tap) tap();
    });
    std::vector<engine::Button*> buttons;
    copy.GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons) button->SetClickHandler(tap);
    std::vector<ClickEventListener*> listeners;
    copy.GetComponentsInChildren<ClickEventListener>(listeners, true);
    for (ClickEventListener* listener : listeners) listener->onClick = onObject;
    std::vector<EventTriggerListener*> triggers;
    copy.GetComponentsInChildren<EventTriggerListener>(triggers, true);
    for (EventTriggerListener* trigger : triggers) trigger->onClick = onObject;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

engine::Vec2 SizeOf(engine::Transform& object) {
    auto* rect = object.GameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->Size() : engine::Vec2{};
}

// Takes the height of the live tab bar and falls back to the constant while there is no pager or
// bar, so tab copies and hand offsets still get a usable size.
float BarHeight() {
    ScrollPanel* pager = ScrollPanel::instance();
    engine::RectTransform* bar = pager ? pager->rectBottom.TryGet() : nullptr;
    return bar ? bar->Size().y : ScrollPanel::kTabBarHeight;
}

WndEquipUpgrade* UpgradePanel() { return WndRelicPanel::Instance().EquipUpgrade(); }

}  // namespace

void WndToutorialMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so later names are not tried for that
    // object.
    Keep(name, object, "rectPoint", rectPoint) || Keep(name, object, "rectStep", rectStep) ||
        Keep(name, object, "txtStep", txtStep) || Keep(name, object, "newWndRoot", newWndRoot) ||
        Keep(name, object, "txtWndTitle", txtWndTitle) || Keep(name, object, "txtWndDes", txtWndDes);
}

// True for counter values up to 5; at 6 the fight is over and the chest guide takes its turn.
bool WndToutorial::FristLogin() { return Step() < kTutorialOver; }
bool WndToutorial::CombatGuideOver() { return Step() == kTutorialOver; }
bool WndToutorial::ChestIsUnLock() { return Step() == kTutorialOver; }
bool WndToutorial::GetNewEquip() { return Step() == kNewEquipStep; }
bool WndToutorial::GetUpgradeWpon() { return Step() == kUpgradeStep; }
bool WndToutorial::GetNewRelic() { return Step() == kRelicStep; }

// Waits for the end of the gear chain (counter at 11), so this guide cannot cut in between two
// gear steps. Its own flag keeps it from returning once done.
bool WndToutorial::FirstEndlessBattle() {
    // Its texts announce the mode and offer the first run: after a run they would lie.
    return Step() == kChainDone && FirstEndlessGuide.Get() == 0 && !AnyEndlessPlayed() &&
           Level() >= WndChallenge::UnlockLevel();
}

// The gear counter is not tested here. The order in DueGuide is what keeps this guide behind the
// gear steps.
bool WndToutorial::LearnTalent() {
    // Its text offers the first talent level for free: once one was bought, it would lie.
    return GameDataManager::TalentFirst.Get() == 0 && !AnyTalentRaised() &&
           Level() >= UnlockLevelOf("talent");
}

bool WndToutorial::LearnTrial() {
    return GameDataManager::LearnTrialFirst.Get() == 0 && Level() >= UnlockLevelOf("trial");
}

// Holds only while the pager shows page 1, since ExtraWeaponStep lifts a button straight from the
// relic panel without a tab step before it. A VIP level of 2 or more is needed.
bool WndToutorial::UseExtraWeapon() {
    return ScrollPanel::nowScrollIndex() == 1 && GameDataManager::VIP_Level.Get() > 1 &&
           GameDataManager::UseExtraWeaponFirst.Get() == 0;
}

// The first four tests compare one counter with different values, so at most one of them holds.
// The later ones can hold together, and then the order decides: with the counter at 11 and both
// the endless and talent guides due, the endless one opens and the talent one waits for a later
// call.
std::optional<WndToutorial::GuideType> WndToutorial::DueGuide() {
    if (ChestIsUnLock()) return GuideType::OpenChest;
    if (GetNewEquip()) return GuideType::UseNewEqiup;
    if (GetUpgradeWpon()) return GuideType::UpgradeWeapon;
    if (GetNewRelic()) return GuideType::UseNewRelic;
    if (FirstEndlessBattle()) return GuideType::FirstEndlessBattle;
    if (LearnTalent()) return GuideType::LearnTalent;
    if (UseExtraWeapon()) return GuideType::UseExtraWeapon;
    return std::nullopt;
}

// Settles what comes before a guide. The loop goes round again only after a saved run was dropped,
// so that the tests see the state without it.
void WndToutorial::CheckStep() {
    for (;;) {
        if (FristLogin()) {
            // A player still in the opening fight is sent into it, and no lobby guide is looked
            // at. The method returns here even without a launcher.
            if (LaunchManager* launcher = LaunchManager::Instance())
                launcher->GameStartButton(RoomType::BlateSolo, true);
            return;
        }
        if (!MgrNewMain::GameProgressData()) break;
        // The value 1 marks a saved run that is to be dropped; with any other value the return
        // window is opened for the run and no guide starts.
        if (GameDataManager::DieWaitForAds.Get() != 1) {
            WndReturnGame::Instance().OnOpen();
            return;
        }
        // Cleared before the next pass, so one call drops a run at most once. If progress data
        // were still there, the second pass would open the return window and not loop again.
        GameDataManager::DieWaitForAds.Set(0);
        DropSavedRun();
    }
    if (const std::optional<GuideType> due = DueGuide()) Instance().Open(*due);
}

// Does nothing until the window object is bound, since the base class has to open it before a step
// can place copies on it.
void WndToutorial::Open(GuideType type) {
    if (!wnd) return;
    BaseWndSingleton::OnOpen();
    StartGuide(type);
}

// The timers and the hand stop before the base class rebinds, because their callbacks work on the
// view that is about to be replaced.
void WndToutorial::OnInit(engine::GameObject* _wnd) {
    StopTimers();
    StopHand();
    BaseWndSingleton::OnInit(_wnd);
    OnInit(mono.TryGet());
}

// Can also be called directly, so it repeats the stops; a second stop finds empty handles and
// changes nothing.
void WndToutorial::OnInit(WndToutorialMono* view) {
    StopTimers();
    StopHand();
    BaseWndSingleton::OnInit(view);
    // The copies of an earlier binding went with its view.
    copies_.clear();
    // Both refer to parts of the old view's copy and would otherwise be hidden or pressed on
    // behalf of the new one.
    current_ = nullptr;
    press_ = nullptr;
    if (!view) return;
    // The text, hand and box start hidden; Highlight shows the hand and the box when a step needs
    // them.
    if (view->rectStep) view->rectStep->GameObject().SetActive(false);
    if (view->rectPoint) view->rectPoint->GameObject().SetActive(false);
    if (view->newWndRoot) view->newWndRoot->SetActive(false);
}

// Ends the visible guide without writing progress. A step that counts as done must set its counter
// or flag itself; otherwise the same guide is due again at the next decision.
void WndToutorial::OnClose() {
    StopTimers();
    StopHand();
    HidePress();
    if (WndToutorialMono* view = mono.TryGet()) {
        if (view->rectPoint) view->rectPoint->GameObject().SetActive(false);
    }
    BaseWndSingleton::OnClose();
}

// --- The highlight helpers ---

engine::Transform* WndToutorial::CreateGuideButton(engine::Transform* target, engine::Transform* parent) {
    // Returns null when there is no target or no parent to put the copy on. A null parent stands
    // for the window itself.
    if (!target) return nullptr;
    if (!parent) parent = wnd ? &wnd->Transform() : nullptr;
    if (!parent) return nullptr;
    engine::GameObject* copy = guide::CopyButton(target, *parent, {});
    return copy ? &copy->Transform() : nullptr;
}

// Moves the one shared hand to a new target. The old tween has to die first, or two tweens would
// write diffMove in turn; StopHand also sets diffMove to zero, so the new swing starts from rest.
void WndToutorial::CreateGuideHandAni(engine::Transform* target, engine::Vec2 offset, engine::Vec2 move,
                                      float duration) {
    StopHand();
    WndToutorialMono* view = mono.TryGet();
    engine::RectTransform* hand = view ? view->rectPoint.TryGet() : nullptr;
    if (!hand || !target) return;
    hand->GameObject().SetActive(true);
    hand->Transform().SetAsLastSibling();
    handTarget_ = engine::Ref<engine::Transform>(*target);
    handOffset_ = offset;
    // Placed once right away, so the hand is in position before the first tween update.
    PlaceHand();
    // Swings diffMove between zero and move without end, until StopHand kills the tween. Each
    // update places the hand afresh, so it also follows a target that moves.
    engine::Tween& tween = engine::tween::To<engine::Vec2>([this] { return diffMove; },
                                                           [this](engine::Vec2 value) {
                                                               diffMove = value;
                                                               PlaceHand();
                                                           },
                                                           move, duration)
                               .SetLoops(-1, engine::LoopType::Yoyo)
                               .SetTarget(hand->Transform());
    tweener = engine::Ref<engine::Tween>(tween);
}

// Puts the hand at the target's centre plus the step's offset plus the current swing. Nothing
// happens once the hand or the target is gone, so a late tween update does no harm.
void WndToutorial::PlaceHand() {
    WndToutorialMono* view = mono.TryGet();
    engine::RectTransform* hand = view ? view->rectPoint.TryGet() : nullptr;
    engine::Transform* at = handTarget_.TryGet();
    if (!hand || !at) return;
    // The hand points at the middle of what it follows, wherever that rectangle's pivot lies.
    engine::Vec2 centre{at->Position().x, at->Position().y};
    auto* target = at->GameObject().GetComponent<engine::RectTransform>();
    if (target) {
        const engine::Rect area = target->WorldRect();
        centre = {area.x + area.width / 2, area.y + area.height / 2};
    }
    PlaceOnScreen(hand->Transform(), centre);
    const engine::Vec2 placed = hand->AnchoredPosition();
    engine::Vec2 offset = handOffset_;
    // Raises a hand that hangs below its target until its top meets the target's lower edge. The
    // world gap is turned into the hand's own units: with offset.y -100, a gap of 30, a height of
    // 120 and a world height of 60, the hand rises by 30 * 120 / 60 = 60, to -40. A gap of 60
    // would give +20 and is held at 0.
    if (handUpToEdge_ && target && offset.y < 0) {
        // The hand hangs from its fingertip, the top edge of its rectangle.
        hand->SetAnchoredPosition(placed + offset);
        const engine::Rect handArea = hand->WorldRect();
        const float gap = target->WorldRect().y - (handArea.y + handArea.height);
        if (gap > 0 && handArea.height > 0)
            offset.y = std::min(0.0f, offset.y + gap * hand->SizeDelta().y / handArea.height);
    }
    hand->SetAnchoredPosition(placed + offset + diffMove);
}

// Fills the shared text box from two text ids and sets only its height, with x at 0. An object
// without a rectangle is placed by its local position instead.
void WndToutorial::OpenNewWindow(int titleNum, int desNum, float wndPos) {
    WndToutorialMono* view = mono.TryGet();
    if (!view || !view->newWndRoot) return;
    engine::GameObject& box = *view->newWndRoot;
    box.SetActive(true);
    CommonFunction::SetText(view->txtWndTitle.TryGet(), titleNum);
    CommonFunction::SetText(view->txtWndDes.TryGet(), desNum);
    if (auto* rect = box.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, wndPos});
    } else {
        box.Transform().SetLocalPosition({0, wndPos, 0});
    }
}

void WndToutorial::CloseNewWindow() {
    WndToutorialMono* view = mono.TryGet();
    if (view && view->newWndRoot) view->newWndRoot->SetActive(false);
}

// Shared by all steps: copies the target onto the layer, dresses the copy with glow and hand, and
// runs press once when it is tapped. The result is the copy, or null when the layer was closed for
// want of a target, so callers must test it before changing the copy.
engine::GameObject* WndToutorial::Highlight(const StepRow& row, const Lift& lift,
                                            std::function<void()> press) {
    WndToutorialMono* view = mono.TryGet();
    // A hidden button counts as missing: its copy would be hidden too, and the layer would
    // hold the player with nothing to press. The guide stays due.
    if (!view || !lift.target || !lift.target->GameObject().ActiveSelf()) {
        OnClose();
        return nullptr;
    }
    // A step without a title leaves the box as it is, so the text of the step before can stay up
    // across several steps.
    if (row.title > 0) OpenNewWindow(row.title, row.desc, lift.boxY.value_or(row.boxY));
    // Making a new highlight outdates the taps of all earlier ones, because they compare their
    // stored number with this counter.
    const int serial = ++serial_;
    engine::Transform* copy = CreateGuideButton(lift.target, &view->Transform());
    if (!copy) {
        OnClose();
        return nullptr;
    }
    engine::GameObject& lifted = copy->GameObject();
    // Right above the layer's dim, ahead of the used copies: a search by name finds the newest.
    copy->SetSiblingIndex(1);
    if (auto* rect = lifted.GetComponent<engine::RectTransform>()) {
        // Off any layout it came from: a centred rectangle of the target's size, that the
        // follower keeps over the target.
        const engine::Vec2 size = lift.size.value_or(SizeOf(*lift.target));
        // With both anchors at one point the size delta is the size itself. Anchors that stretch
        // would add the parent's size to it.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
    if (auto* keep = lifted.GetComponent<KeepPosition>()) keep->Follow();
    // Applied to the copy only. WeaponSlotStep overwrites this scale afterwards with that of the
    // real cell.
    if (row.copyScale != 1) copy->SetLocalScale({row.copyScale, row.copyScale, row.copyScale});
    if (row.pressEffectOff) {
        std::vector<BtnScaleMono*> feedback;
        lifted.GetComponentsInChildren<BtnScaleMono>(feedback, true);
        for (BtnScaleMono* scale : feedback) scale->SetEnabled(false);
    }
    if (!row.glow.empty()) {
        // An empty or unknown part name falls back to the whole copy, so a renamed child moves the
        // glow but does not stop the step.
        engine::Transform* glowParent = lift.glowPart.empty() ? copy : FindNamed(*copy, lift.glowPart);
        if (!glowParent) glowParent = copy;
        const std::string path = std::string(guide::kGlowFolder) + std::string(row.glow);
        if (engine::GameObject* glow = guide::AttachGlow(path, *glowParent, row.glowScale, true)) {
            if (!row.glowBehind) glow->Transform().SetAsLastSibling();
            // The haze is drawn round the rectangle it is given: the highlighted part's.
            auto* rim = glow->GetComponent<engine::RectTransform>();
            // Round the whole copy the glow takes the same size as the copy, including a size
            // given by the step; round a part it takes the part's own. A zero size is ignored, so
            // the glow then keeps its own.
            const engine::Vec2 size =
                glowParent == copy ? lift.size.value_or(SizeOf(*lift.target)) : SizeOf(*glowParent);
            if (rim && size.x > 0 && size.y > 0) rim->SetSizeDelta(size);
        }
    }
    engine::Transform* pressAt = lift.pressPart.empty() ? copy : FindNamed(*copy, lift.pressPart);
    if (!pressAt) pressAt = copy;
    const bool hidesBox = row.pressHidesBox;
    auto tap = [this, serial, hidesBox, press = std::move(press)] {
        // One press per highlight: a second tap, or a tap on an older copy, does nothing.
        if (serial != serial_) return;
        // Outdates this highlight as well: a tap that stored 5 moves the counter to 6, and a
        // second tap finds 5 against 6 and returns.
        ++serial_;
        HidePress();
        StopHand();
        if (WndToutorialMono* own = mono.TryGet()) {
            // StopHand ends only the motion, so the hand is hidden separately.
            if (own->rectPoint) own->rectPoint->GameObject().SetActive(false);
        }
        if (hidesBox) CloseNewWindow();
        // Runs last, because press often calls Highlight for the next step. Cleaning up after it
        // would hide the new copy, its hand or its text box.
        if (press) press();
    };
    // The copy always takes its press, also of a greyed button: the step behind it decides
    // what the press does, and the layer lets nothing else through.
    if (auto* button = pressAt->GameObject().GetComponent<engine::Button>()) button->SetInteractable(true);
    if (auto* face = pressAt->GameObject().GetComponent<engine::UiImage>()) face->SetRaycastTarget(true);
    const auto onTap = engine::Delegate<void()>::Owned(*this, std::move(tap));
    guide::RouteClicks(pressAt->GameObject(), onTap);
    // A cell's frame lies over the part that takes the press: any tap on the cell counts.
    if (lift.wholeCell) TapAnywhere(lifted, onTap);
    // Used copies are hidden, not removed, when their step ends; the list is emptied when a view
    // is bound.
    copies_.emplace_back(lifted);
    current_ = engine::Ref<engine::GameObject>(lifted);
    press_ = engine::Ref<engine::GameObject>(pressAt->GameObject());
    const engine::Vec2 offset = tutorial::HandOffset(row, BarHeight());
    engine::Transform* handAt = lift.handPart.empty() ? copy : FindNamed(*copy, lift.handPart);
    if (view->rectPoint) {
        // Above the tab bar the hand is turned over by half a turn about the x axis. The rotation
        // is written for the other steps too, because they share one hand and would keep the turn
        // of an earlier step.
        const bool upsideDown = row.hand == tutorial::HandPlace::AboveBar;
        view->rectPoint->Transform().SetLocalRotation(upsideDown ? engine::Quat::Euler(180, 0, 0)
                                                                 : engine::Quat::Identity());
    }
    // Must be set before the hand animation starts, since that places the hand at once and
    // PlaceHand reads this flag.
    handUpToEdge_ = row.hand == tutorial::HandPlace::Below;
    CreateGuideHandAni(handAt ? handAt : copy, offset, kHandMove, kHandSeconds);
    return &lifted;
}

// Can be called with no highlight live; it then changes nothing.
void WndToutorial::HidePress() {
    if (engine::GameObject* copy = current_.TryGet()) copy->SetActive(false);
    current_ = nullptr;
    press_ = nullptr;
}

// Leaves the hand visible where it is. Zeroing the swing matters because the next tween starts
// from the current diffMove.
void WndToutorial::StopHand() {
    if (engine::Tween* tween = tweener.TryGet()) tween->Kill();
    tweener = nullptr;
    diffMove = {};
}

// Runs next once after a delay in seconds. There is one slot, so a new call replaces a pending
// one.
void WndToutorial::After(float seconds, std::function<void()> next) {
    if (guideTimer_) Timer::DelTimer(guideTimer_);
    guideTimer_ = Timer::AddTimer(seconds, kGuideTimer, false, true);
    guideTimer_->OnCompleted(Callback<>::Owned(*this, [this, next = std::move(next)] {
        // Emptied before next runs, because next may call After again; clearing it afterwards
        // would lose the new timer's handle. If the window was closed in the meantime, the step is
        // dropped.
        guideTimer_ = nullptr;
        if (isOpen && next) next();
    }));
}

// The millisecond counterpart, used for polling. It has a slot of its own, so it does not cancel a
// delay set by After.
void WndToutorial::AfterMs(int ms, std::function<void()> next) {
    TimerSystem& timers = TimerSystem::Inst();
    if (waitTimer_) timers.Remove(waitTimer_);
    waitTimer_ = timers.AddTimer(ms,
                                 Callback<>::Owned(*this,
                                                   [this, next = std::move(next)] {
                                                       waitTimer_ = nullptr;
                                                       if (isOpen && next) next();
                                                   }),
                                 false);
}

void WndToutorial::StopTimers() {
    if (guideTimer_) Timer::DelTimer(guideTimer_);
    guideTimer_ = nullptr;
    if (waitTimer_) {
        // Uses Find and accepts a missing timer system, since stopping has nothing to do in that
        // case.
        if (TimerSystem* timers = TimerSystem::Find()) timers->Remove(waitTimer_);
    }
    waitTimer_ = nullptr;
    // Gives the next wait for a list its full time limit.
    waitedMs_ = 0;
}

void WndToutorial::Report(std::string_view guideId) {
    if (guideId.empty()) return;
    if (EventReportManager* report = EventReportManager::Ins())
        report->ReportForReYun(ReportType_Ver2::guide, {{"guide_id", std::string(guideId)}});
}

// Highlights a tab of the bar; the press switches the page, and next runs after Smooth_Time, not
// at once, because it looks for its target on that page.
void WndToutorial::TabStep(const StepRow& row, std::string_view key, std::function<void()> next) {
    ScrollPanel* pager = ScrollPanel::instance();
    engine::Transform* tab = pager ? pager->GetBtnTransform(key) : nullptr;
    if (!tab) {
        // No such tab: the guide stays due for the next decision.
        OnClose();
        return;
    }
    Lift lift;
    lift.target = tab;
    // Takes the tab's own width but the height of the whole bar, so the copy covers the bar from
    // top to bottom.
    lift.size = engine::Vec2{SizeOf(*tab).x, BarHeight()};
    // Copied because the key is only a view, and the press comes long after this call has
    // returned.
    const std::string tabKey(key);
    Highlight(row, lift, [this, tabKey, next = std::move(next)] {
        if (ScrollPanel* bar = ScrollPanel::instance()) bar->SendBtnClick(tabKey);
        After(Smooth_Time, next);
    });
}

// The three gear guides share this tab step and differ only in their text, which is swapped in a
// local copy of the row.
void WndToutorial::OpenNewEquip(int descLanguageId, std::function<void()> action) {
    StepRow row = RowOf(Step::EquipTab);
    row.desc = descLanguageId;
    TabStep(row, "equip", std::move(action));
}

// --- The guides ---

void WndToutorial::StartGuide(GuideType type) {
    // A timer or copy left by an earlier guide must go first, or its next step could break into
    // this one.
    StopTimers();
    HidePress();
    Report(ReportId(type));
    switch (type) {
        case GuideType::OpenChest:
            TabStep(RowOf(Step::ShopTab), "shop", [this] { ChestStep(); });
            break;
        case GuideType::UseNewEqiup:
            // The flag chooses the path after the slot is pressed: true goes on to replace the
            // weapon, false goes straight to the quick fill.
            OpenNewEquip(tutorial::kNewEquipText, [this] { WeaponSlotStep(true); });
            break;
        case GuideType::UpgradeWeapon:
            OpenNewEquip(tutorial::kUpgradeText, [this] { WeaponSlotStep(false); });
            break;
        case GuideType::UseNewRelic:
            OpenNewEquip(tutorial::kRelicText, [this] { RelicSlotStep(); });
            break;
        case GuideType::LearnTalent:
            TabStep(RowOf(Step::TalentTab), "Talent", [this] { TalentRowStep(); });
            break;
        case GuideType::FirstEndlessBattle:
            TabStep(RowOf(Step::EndlessTab), "endless", [this] { EndlessEntryStep(); });
            break;
        case GuideType::UseExtraWeapon:
            ExtraWeaponStep();
            break;
        case GuideType::LearnTrial:
            break;
    }
}

void WndToutorial::ChestStep() {
    WndNewMono* root = WndNewMono::Find();
    BaseMono* shop = root ? root->View(kShopPage) : nullptr;
    Lift lift;
    lift.target = shop ? FindNamed(shop->Transform(), kFreeChest) : nullptr;
    // The hand points at the chest's own button, which is part of its face.
    lift.wholeCell = true;
    Highlight(RowOf(Step::FreeChest), lift, [this] {
        // Written before the chest opens: if it were still 6 when CheckStep is asked again, the
        // chest guide would start over.
        HandGuideLevel.Set(kNewEquipStep);
        OnClose();
        // The chest window's close asks `CheckStep` again, which opens the new-equipment guide.
        ShowChestCustom(kChestType, kChestDrops, kChestLevel);
    });
}

// Lifts the weapon slot and, on the press, opens the upgrade panel on the piece worn there. Slot
// and panel are looked up again at the press, because they may have changed since the highlight;
// if either is missing, the layer closes and the counter stays.
void WndToutorial::WeaponSlotStep(bool newEquip) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    WndNewEquipItem* slot = panel.GetEquipItem(kWeaponSlot);
    WndNewEquipItemMono* cell = slot ? slot->mono.TryGet() : nullptr;
    Lift lift;
    lift.target = cell ? &cell->Transform() : nullptr;
    lift.pressPart = "objEquip";
    lift.wholeCell = true;
    engine::GameObject* copy = Highlight(RowOf(Step::WeaponSlot), lift, [this, newEquip] {
        WndRelicPanel& relicPanel = WndRelicPanel::Instance();
        WndNewEquipItem* worn = relicPanel.GetEquipItem(kWeaponSlot);
        WndEquipUpgrade* upgrade = UpgradePanel();
        if (!worn || !upgrade) {
            OnClose();
            return;
        }
        upgrade->OnOpen(worn->_selfEquipInfo, EquipType::SubWeapon, std::string(kWeaponSlot));
        if (newEquip) {
            ClickReplaceWponBtn();
        } else {
            FastPutStep();
        }
    });
    if (!copy || !lift.target) return;
    // Takes the scale of the real cell in place of the row's, so the copy has the size the cell
    // shows in the panel.
    copy->Transform().SetLocalScale(lift.target->LocalScale());
    if (auto* view = copy->GetComponent<WndNewEquipItemMono>()) view->GameObject().SetActive(true);
}

void WndToutorial::ClickReplaceWponBtn() {
    WndEquipUpgrade* upgrade = UpgradePanel();
    Lift lift;
    lift.target = upgrade ? Of(upgrade->changeBtn) : nullptr;
    Highlight(RowOf(Step::ReplaceWeapon), lift, [this] {
        if (WndEquipUpgrade* panel = UpgradePanel()) panel->OnChange(nullptr);
        // The wait has to start from zero, as WaittingEquipList adds to this total with every
        // poll.
        waitedMs_ = 0;
        WaittingEquipList();
    });
}

// Polls until the chooser has both its records and its rows, as the next step matches one against
// the other. The time is counted in poll steps: with a limit of 1000 and a poll of 100, the list
// is looked at once at the start and after each of ten waits, and then the step gives up.
void WndToutorial::WaittingEquipList() {
    WndEquipChosenList* chooser = WndRelicPanel::Instance().EquipChosenList();
    if (chooser && !chooser->chosenList.empty() && !chooser->itemList.empty()) {
        ChooseWeaponStep();
        return;
    }
    if (waitedMs_ >= kListWaitLimitMs) {
        GiveUpWait(false, kUpgradeStep);
        return;
    }
    waitedMs_ += kListPollMs;
    AfterMs(kListPollMs, [this] { WaittingEquipList(); });
}

// Finds the row that shows the first chosen record, matching by record and not by position;
// without a match the first row is used. With no row at all Highlight closes the layer, and the
// counter stays at 8.
void WndToutorial::ChooseWeaponStep() {
    WndEquipChosenList* chooser = WndRelicPanel::Instance().EquipChosenList();
    WndEquipChosenListItem* first = nullptr;
    if (chooser) {
        for (const auto& row : chooser->itemList) {
            if (row && row->EquipInfo == chooser->chosenList.front()) first = row.TryGet();
        }
        if (!first && !chooser->itemList.empty()) first = chooser->itemList.front().TryGet();
    }
    Lift lift;
    lift.target = first ? Of(first->equipBtn) : nullptr;
    // Held as a reference and not as a plain pointer, because the list may drop the row before the
    // press.
    engine::Ref<WndEquipChosenListItem> chosen(first);
    Highlight(RowOf(Step::ChooseWeapon), lift, [this, chosen] {
        WndEquipChosenListItem* row = chosen.TryGet();
        if (!row) {
            OnClose();
            return;
        }
        // Worn while the step is still 8, the new piece reopens the upgrade panel on itself.
        row->UseRelic(nullptr);
        HandGuideLevel.Set(kUpgradeStep);
        FastPutStep();
    });
}

// Without a quick fill button there is nothing to teach here, so the guide moves on to the relic
// and does not stop.
void WndToutorial::FastPutStep() {
    WndEquipUpgrade* upgrade = UpgradePanel();
    if (!upgrade || !Shown(upgrade->fastPutBtn)) {
        SkipToRelic();
        return;
    }
    Lift lift;
    lift.target = Of(upgrade->fastPutBtn);
    Highlight(RowOf(Step::FastPut), lift, [this] {
        if (WndEquipUpgrade* panel = UpgradePanel()) panel->OnFastPut(nullptr);
        UpgradeStep();
    });
}

void WndToutorial::UpgradeStep() {
    // The upgrade that uses what the quick fill put in is the feed; the material upgrade next to
    // it takes whetstones, which a new player may not hold.
    WndEquipUpgrade* upgrade = UpgradePanel();
    if (!upgrade || !Shown(upgrade->feedBtn)) {
        SkipToRelic();
        return;
    }
    // Nothing was filled, or the piece is full: the button would do nothing.
    if (!upgrade->FeedCanAct()) {
        CloseUpgradeStep();
        return;
    }
    Lift lift;
    lift.target = Of(upgrade->feedBtn);
    Highlight(RowOf(Step::FeedButton), lift, [this] {
        if (WndEquipUpgrade* panel = UpgradePanel()) panel->OnUpgrede(nullptr);
        // Saved as soon as the feed starts, so leaving while the bar runs does not bring the
        // upgrade guide back.
        HandGuideLevel.Set(kRelicStep);
        WaittingFeed();
    });
}

// Has no time limit, unlike the waits for lists. It ends when the bar is done or the panel is
// gone, and AfterMs drops it when this window closes.
void WndToutorial::WaittingFeed() {
    // Closing the panel while its bar runs would drop the feed: the close waits for the bar.
    WndEquipUpgrade* upgrade = UpgradePanel();
    if (upgrade && upgrade->IsUpgrading()) {
        AfterMs(kListPollMs, [this] { WaittingFeed(); });
        return;
    }
    CloseUpgradeStep();
}

void WndToutorial::CloseUpgradeStep() {
    WndEquipUpgrade* upgrade = UpgradePanel();
    if (!upgrade || !Shown(upgrade->closeBtn)) {
        SkipToRelic();
        return;
    }
    Lift lift;
    lift.target = Of(upgrade->closeBtn);
    Highlight(RowOf(Step::CloseUpgrade), lift, [this] {
        // Needed for the path that skipped the feed, where the counter is still 9; after a feed it
        // is 10 already.
        HandGuideLevel.Set(kRelicStep);
        if (WndEquipUpgrade* panel = UpgradePanel()) panel->OnClose(nullptr);
        RelicSlotStep();
    });
}

// Leaves out the rest of the upgrade guide and goes on with the relic within the same opening,
// without a new tab step.
void WndToutorial::SkipToRelic() {
    HandGuideLevel.Set(kRelicStep);
    RelicSlotStep();
}

void WndToutorial::RelicSlotStep() {
    Report(kRelicReport);
    // The first relic of the table is given once. The flag guards against a second gift, as this
    // step runs again whenever the guide is reopened before it is finished.
    if (AddRelicOnce.Get() == 0) {
        RowList<RelicData>& relics = RefRelicList::Instance().Rows();
        if (!relics.empty()) {
            if (std::unique_ptr<RelicInfo> relic = RelicInfo::Create(relics[0]))
                CommonFunction::AddRelicNewOrUpdate(*relic, false);
        }
        AddRelicOnce.Set(1);
    }
    WndRelicPanelMono* panel = WndRelicPanel::Instance().mono.TryGet();
    WndRelicPanelItem* cell =
        panel && !panel->wndRelicPanelItems.empty() ? panel->wndRelicPanelItems.front().TryGet() : nullptr;
    Lift lift;
    lift.target = cell ? &cell->Transform() : nullptr;
    lift.pressPart = "icon_Img";
    lift.wholeCell = true;
    engine::GameObject* copy = Highlight(RowOf(Step::RelicSlot), lift, [this] {
        if (WndRelicChosenList* chooser = WndRelicPanel::Instance().RelicChosenList())
            chooser->OnOpen(RelicType::Flower);
        waitedMs_ = 0;
        // The first look at the list comes after a separate delay, which does not count towards
        // the wait limit.
        AfterMs(kRelicListDelayMs, [this] { WaittingRelicList(); });
    });
    if (copy) copy->SetActive(true);
}

// Works like the wait for the weapon list, but giving up sets the counter to 11 and so ends the
// whole gear chain.
void WndToutorial::WaittingRelicList() {
    WndRelicChosenList* chooser = WndRelicPanel::Instance().RelicChosenList();
    if (chooser && !chooser->chosenList.empty() && !chooser->itemList.empty()) {
        ChooseRelicStep();
        return;
    }
    if (waitedMs_ >= kListWaitLimitMs) {
        GiveUpWait(true, kChainDone);
        return;
    }
    waitedMs_ += kListPollMs;
    AfterMs(kListPollMs, [this] { WaittingRelicList(); });
}

// Chooses the row as ChooseWeaponStep does. If the row is gone at the press, this step still
// closes the chooser and ends the chain, where the weapon step would leave its counter unchanged.
void WndToutorial::ChooseRelicStep() {
    WndRelicChosenList* chooser = WndRelicPanel::Instance().RelicChosenList();
    WndRelicChosenListItem* first = nullptr;
    if (chooser) {
        for (const auto& row : chooser->itemList) {
            if (row && row->relicInfo == chooser->chosenList.front()) first = row.TryGet();
        }
        if (!first && !chooser->itemList.empty()) first = chooser->itemList.front().TryGet();
    }
    Lift lift;
    lift.target = first ? Of(first->equipBtn) : nullptr;
    engine::Ref<WndRelicChosenListItem> chosen(first);
    Highlight(RowOf(Step::ChooseRelic), lift, [this, chosen] {
        if (WndRelicChosenListItem* row = chosen.TryGet()) row->UseRelic(nullptr);
        if (WndRelicChosenList* list = WndRelicPanel::Instance().RelicChosenList()) list->OnClose(nullptr);
        HandGuideLevel.Set(kChainDone);
        OnClose();
    });
}

// Closes the chooser that stayed empty and moves the counter on, so the player is not sent into
// the same wait again. The next guide is not opened from here; it waits for the next decision.
void WndToutorial::GiveUpWait(bool relic, int nextLevel) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    if (relic) {
        if (WndRelicChosenList* chooser = panel.RelicChosenList()) chooser->OnClose(nullptr);
    } else if (WndEquipChosenList* chooser = panel.EquipChosenList()) {
        chooser->OnClose(nullptr);
    }
    HandGuideLevel.Set(nextLevel);
    OnClose();
}

void WndToutorial::EndlessEntryStep() {
    WndChallengeMono* page = WndChallenge::Instance().mono.TryGet();
    int index = 0;
    WndChallengeItem* entry = nullptr;
    if (page) {
        // Picks the first entry not covered by its mask. If all are covered, the index stays 0 and
        // the first entry is used; the index also sets the height of the text box.
        for (size_t i = 0; i < page->ChallengeItems.size(); ++i) {
            WndChallengeItem* item = page->ChallengeItems[i].TryGet();
            if (item && !Shown(item->UnUseMask)) {
                index = static_cast<int>(i);
                break;
            }
        }
        entry = page->ChallengeItems[index].TryGet();
    }
    if (!entry || !entry->Btn_Fight) {
        OnClose();
        return;
    }
    Lift lift;
    lift.target = &entry->Transform();
    lift.pressPart = "Btn_Fight";
    lift.glowPart = "Btn_Fight";
    lift.handPart = "Btn_Fight";
    lift.boxY = tutorial::EndlessBoxY(index);
    engine::Ref<WndChallengeItem> real(entry);
    engine::GameObject* copy = Highlight(RowOf(Step::EndlessEntry), lift, [this, real] {
        // The layer closes before the run starts, so that it does not stay over what the entry
        // opens.
        OnClose();
        if (WndChallengeItem* item = real.TryGet()) item->OnClickFreeEndless();
        FirstEndlessGuide.Set(1);
    });
    if (!copy) return;
    // Touches only the copy, so the entry looks open for the guide while the mask on the real one
    // stays as it is.
    if (engine::Transform* mask = FindNamed(copy->Transform(), "UnUseMask"))
        mask->GameObject().SetActive(false);
}

void WndToutorial::TalentRowStep() {
    WndTrain& train = WndTrain::Instance();
    WndItemTrain* row = nullptr;
    // Takes the first visible talent row, or the first of the list when none is visible. A missing
    // row ends in Highlight, which closes the layer.
    for (const auto& item : train.lstTrains) {
        if (item && item->GameObject().ActiveSelf()) {
            row = item.TryGet();
            break;
        }
    }
    if (!row && !train.lstTrains.empty()) row = train.lstTrains.front().TryGet();
    Lift lift;
    lift.target = row ? Of(row->btnUpgrade) : nullptr;
    engine::Ref<WndItemTrain> chosen(row);
    engine::GameObject* copy = Highlight(RowOf(Step::TalentRow), lift, [this, chosen] {
        // Set at the press and not in the payment callback, so the free level is offered once,
        // however the callback turns out.
        GameDataManager::TalentFirst.Set(1);
        // The guided level is free, whatever the row's price.
        CommonFunction::ProcessingPlayerGold(0, false, Callback<>::From([chosen] {
                                                 WndItemTrain* item = chosen.TryGet();
                                                 if (!item || !item->Data()) return;
                                                 // The level is raised inside the callback of a
                                                 // payment of 0, followed by a refresh of the real
                                                 // row and its red point. The row is checked again,
                                                 // because it may be gone by then.
                                                 TalentData::Instance().Upgrade(item->Data()->ID);
                                                 item->RefreshLocalText();
                                                 WndTrain::Instance().CheckRedPoint();
                                             }));
        OnClose();
    });
    if (!copy) return;
    std::vector<engine::Label*> prices;
    FindAllLabels(copy->Transform(), "Text_Num", prices);
    // Shows the free price on the copy alone; the labels of the real row keep theirs.
    for (engine::Label* price : prices) price->SetText("0");
}

// The only guide that starts without a tab step, because UseExtraWeapon holds only while the pager
// is already on page 1.
void WndToutorial::ExtraWeaponStep() {
    WndRelicPanelMono* panel = WndRelicPanel::Instance().mono.TryGet();
    Lift lift;
    lift.target = panel ? Of(panel->adsAddEquipBtn_2) : nullptr;
    Highlight(RowOf(Step::ExtraWeapon), lift, [this] {
        // The real button runs this after its video; the guide gives the slot outright.
        WndRelicPanel::Instance().AddEquipInsideClick();
        // Ends this guide for good: UseExtraWeapon needs the flag to be 0.
        GameDataManager::UseExtraWeaponFirst.Set(1);
        OnClose();
    });
}

}  // namespace game

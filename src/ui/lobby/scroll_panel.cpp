/*
 * Runs the lobby's pager: a strip of pages side by side, a row of tabs below it and an indicator
 * that follows. `ScrollPanel::Init` turns the items into tabs, moves the pages into the grid and
 * connects both to one `ScrollListener`, which owns the current index and slides the strip. Tab
 * presses, swipes and the wheel end in its `SetCurIndex`, whose page-change callback updates the
 * tabs and tells the pages. A list inside a page carries a `ScrollRepeater`, which passes drags
 * along the pager's axis on to the pager. Locks are read from the save data and read again when an
 * unlock event arrives. The pager in use and the last page index belong to the world.
 */
#include "ui/lobby/scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widgets.h"
#include "foundation/core/singleton.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/components/panel_components.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {

namespace {

constexpr std::string_view kTutorialWnd = "WndToutorial";
// Replaces the listener's own slide time while the tutorial window is open.
constexpr float kTutorialSmoothTime = 0.3f;
// Text ids of the lock tips. This one is shown as it stands; the two below take the level or the
// chapter as arguments.
constexpr int kGearLockTip = 2192;
constexpr int kLevelLockTip = 2173;
constexpr int kClearToUnlockTip = 2039;
// Black at 35 percent opacity, so a locked page stays visible beneath its mask.
const engine::Color kLockMaskColour{0, 0, 0, 0.35f};

bool TutorialOpen() { return MgrNewUI::Instance().IsWndOpen(kTutorialWnd); }

// Compares keys without regard to case, so "talent" finds the page keyed "Talent". The sizes are
// compared first because `std::equal` would otherwise read past a shorter `b`; the casts are
// needed because `std::tolower` is undefined for negative values.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// The view that a lobby window of the binding table holds, or null.
const BaseMono* WindowView(std::string_view window) {
    const WndBinding* binding = MgrNewUI::Instance().Binding(window);
    return binding ? binding->view() : nullptr;
}

// Recognises a page by the identity of its view and not by a name. While the window is unbound or
// holds no view the answer is false, so rules that depend on it do not apply.
bool IsPage(const ScrollPanelItem& item, std::string_view window) {
    const BaseMono* view = WindowView(window);
    return view && item.WndMono.TryGet() == view;
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

/// The horizontal position of the strip.
float StripX(engine::RectTransform* strip) { return strip ? strip->AnchoredPosition().x : 0; }

// Changes x only; the strip keeps its height position.
void SetStripX(engine::RectTransform* strip, float x) {
    if (strip) strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
}

// The pager in use and the last page shown, one set for each world. The index outlives the pager,
// whose destruction clears only the reference; it reads 2 until a page change writes it.
struct PagerInstance : engine::Service {
    engine::Ref<ScrollPanel> pager;
    int nowScrollIndex = 2;
};

}  // namespace

// --- ScrollPanelItem ------------------------------------------------------------------------

int ScrollPanelItem::OpenLevel() const {
    // A result of 0 means no level limit. That is also the answer while the lobby manager or its
    // parameters do not exist yet.
    if (ParamKey.empty()) return 0;
    const MgrNewMain* lobby = MgrNewMain::instance();
    const GlobalParams* params = lobby ? lobby->Params() : nullptr;
    return params ? params->GetFuncLimit(ParamKey) : 0;
}

bool ScrollPanelItem::FuncIsLock() const {
    return IsPage(*this, "WndNewEquip") && !GameDataManager::IsUnLockEquip.Get();
}

bool ScrollPanelItem::IsLock() const {
    // Reaching the opening level is enough: with an opening level of 30, a player at 29 finds the
    // page locked and at 30 open.
    return FuncIsLock() || GameDataManager::CurrentLevel.Get() < OpenLevel();
}

int ScrollPanelItem::LockTipId() const { return IsPage(*this, "WndNewEquip") ? kGearLockTip : kLevelLockTip; }

std::string ScrollPanelItem::LockTip() const {
    const int id = LockTipId();
    // The gear tip names no level; the other pages get a tip worked out from their opening level.
    if (id == kGearLockTip) return RefLanguageList::Instance().GetNewLanguage(id);
    return LevelLockTip(OpenLevel());
}

std::string LevelLockTip(int unlockLevel) {
    // The level to clear is the one before the unlocking level; none before the first.
    if (const LevelData* clear = RefLevelList::Instance().Get(unlockLevel - 1)) {
        // For an opening level of 30 the row of level 29 is looked up, and its chapter and level
        // fill the text.
        return RefLanguageList::Instance().GetNewLanguage(kClearToUnlockTip, clear->Chapter, clear->Level);
    }
    // Without a row before it, the tip names the unlocking level divided by ten in whole numbers:
    // 30 gives 3, and 35 gives 3 as well.
    return RefLanguageList::Instance().GetNewLanguage(kLevelLockTip, unlockLevel / 10);
}

// --- ScrollListener -------------------------------------------------------------------------

void ScrollListener::Init(float itemWidth, engine::RectTransform* strip, int itemCount) {
    // `itemWidth` is the distance from one page to the next, gap included. The last index is kept
    // at 0 or above, so an empty pager does not get -1.
    SingleItemWidth = itemWidth;
    content = engine::Ref<engine::RectTransform>(strip);
    MaxIndex = std::max(0, itemCount - 1);
}

// Jumps to a page without telling anyone: neither callback runs. A slide under way is stopped
// first, or it would go on moving the strip away from the new position.
void ScrollListener::ResetIndex(int index) {
    CurIndex = index;
    StopMove();
    SetStripX(content.TryGet(), PagePosition(index));
}

void ScrollListener::StopMove() {
    if (engine::Tween* tween = move_.TryGet()) tween->Kill();
    move_ = nullptr;
}

// Makes `index` the current page and slides or jumps the strip there. The callbacks run only when
// the index differs from the old one, so choosing the current page again just brings a displaced
// strip back. `CurIndex` is already the new page when `OnPageChange` runs. The index is not
// checked here; callers do that.
void ScrollListener::SetCurIndex(int index, bool smooth) {
    const bool changed = index != CurIndex;
    CurIndex = index;
    StopMove();
    engine::RectTransform* strip = content.TryGet();
    const float target = PagePosition(index);
    auto ended = [this, index, changed] {
        if (changed && OnMoveEnd) OnMoveEnd(index);
    };
    // A jump reports the change and the end of the move at once. It is also the way out when there
    // is no strip to animate.
    if (!smooth || !strip) {
        SetStripX(strip, target);
        if (changed && OnPageChange) OnPageChange(index);
        ended();
        return;
    }
    // The tween reads and writes through a reference, so if the strip is destroyed during the
    // slide it reads 0 and writes nothing.
    engine::Ref<engine::RectTransform> held(strip);
    engine::Tween& tween =
        engine::tween::To<float>([held] { return StripX(held.TryGet()); },
                                 [held](float x) { SetStripX(held.TryGet(), x); }, target, GetSmoothTime())
            .SetEase(TutorialOpen() ? engine::Ease::Linear : engine::Ease::OutExpo)
            .SetTarget(*strip)
            .OnComplete(ended);
    move_ = engine::Ref<engine::Tween>(tween);
    // On a slide the page change is reported at its start, and `OnMoveEnd` only on completion. The
    // tween is stored before this call so that a callback choosing another page can stop it.
    if (changed && OnPageChange) OnPageChange(index);
}

// Without a validator any page may be entered.
bool ScrollListener::CanSwitchPage(int index) const { return !OnPageValidate || OnPageValidate(index); }

float ScrollListener::GetSmoothTime() const { return TutorialOpen() ? kTutorialSmoothTime : Smooth_Time; }

// Keeps the latest direction and the largest single step each way, not the distance covered: steps
// of 5, 12 and 3 leave `maxDeltaRight` at 12. A step of 0 changes nothing.
void ScrollListener::Record(float deltaX) {
    if (deltaX > 0) {
        direction = MoveDirection::Right;
        maxDeltaRight = std::max(maxDeltaRight, deltaX);
    } else if (deltaX < 0) {
        direction = MoveDirection::Left;
        maxDeltaLeft = std::min(maxDeltaLeft, deltaX);
    }
}

void ScrollListener::OnBeginDrag(engine::PointerEventData& /*data*/) {
    maxDeltaLeft = 0;
    maxDeltaRight = 0;
}

// The finger takes over from a running slide; without this the tween would pull the strip against
// the drag.
void ScrollListener::OnDrag(engine::PointerEventData& data) {
    StopMove();
    Record(data.delta.x);
}

// The last direction decides which maximum counts. With steps of -30 and then 4 the drag ends as a
// move to the right measured at 4, so a swipe that is taken back does not turn the page by its
// earlier speed.
void ScrollListener::OnEndDrag(engine::PointerEventData& data) {
    Record(data.delta.x);
    if (direction == MoveDirection::Left) maxDeltaX = std::abs(maxDeltaLeft);
    if (direction == MoveDirection::Right) maxDeltaX = maxDeltaRight;
    if (maxDeltaX > DragMinValue) {
        MoveToNext();
    } else {
        // Too weak a swipe: the strip returns to the current page, and since the index is
        // unchanged no callback runs.
        SetCurIndex(CurIndex, true);
    }
    maxDeltaX = 0;
}

// Sideways scrolling wins over vertical. Scrolling down gives a negative y, which is negated here
// and so leads to the next page. The direction names the strip's movement: Left brings in the page
// with the higher index.
void ScrollListener::OnScroll(engine::PointerEventData& data) {
    const engine::Vec2 step = data.scrollDelta;
    const float towardsNext = step.x != 0 ? step.x : -step.y;
    if (towardsNext == 0) return;
    direction = towardsNext > 0 ? MoveDirection::Left : MoveDirection::Right;
    MoveToNext();
}

// Goes to the nearest page in the swipe's direction that may be entered, passing over locked ones:
// from page 3 with 4 locked and 5 open it goes to 5. When none is open the target stays the
// current page and the strip slides back.
void ScrollListener::MoveToNext() {
    if (direction == MoveDirection::None) return;
    int target = CurIndex;
    bool first = true;
    if (direction == MoveDirection::Right) {
        for (int i = CurIndex - 1; i >= 0; --i) {
            // Holds the direct neighbour even when it is locked and passed over. At either end of
            // the strip the loop does not run and the old value stays.
            if (first) NextIndex = i, first = false;
            if (CanSwitchPage(i)) {
                target = i;
                break;
            }
        }
    } else {
        for (int i = CurIndex + 1; i <= MaxIndex; ++i) {
            if (first) NextIndex = i, first = false;
            if (CanSwitchPage(i)) {
                target = i;
                break;
            }
        }
    }
    SetCurIndex(target, true);
}

// --- ScrollButton ---------------------------------------------------------------------------

void ScrollButton::Init(const ScrollPanelItem& item, const engine::Sprite* lockIcon) {
    // The tab works on its own copy of the item. A later change to the pager's item does not reach
    // it, which is why `ScrollRepeater::RegistOnDrag` writes to both.
    data_ = item;
    lockIcon_ = lockIcon;
    CommonFunction::SetButtonClick(&GameObject(),
                                   CommonFunction::VoidDelegate::Bind<&ScrollButton::OnClickObject>(*this));
    m_Id = item.TitleId;
    // Comes before the steps below, which choose by the lock state read here.
    ReadLock();
    SetText();
    // A locked tab listens for no red dot; `RefreshUnlock` makes up for it once the page opens.
    if (!data_.ParamKey.empty() && !isLock_) ListenRedDot();
    CommonFunction::SetObjActive(imgRedDot.TryGet(), false);
    // The flag keeps a repeated `Init` from adding these listeners twice.
    if (!listensCommon_) {
        listensCommon_ = true;
        Messenger::AddListener(MessengerEvent::RefreshLocalText,
                               Callback<>::Bind<&ScrollButton::SetText>(*this));
        Messenger::AddListener(MessengerEvent::UnlockScrollButton,
                               Callback<std::string_view>::Bind<&ScrollButton::OnUnlockEvent>(*this));
    }
    BaseMono* page = data_.WndMono.TryGet();
    // A locked page gets a dark mask as its own child. Anchors from corner to corner with a size
    // delta of zero make it fill the page at any size. The reference is kept so that unlocking can
    // remove it.
    if (isLock_ && page) {
        engine::Ref<engine::GameObject> mask = engine::GameObject::Create("Lock", &page->Transform());
        auto& rect = mask->AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = mask->AddComponent<engine::UiImage>();
        image.SetColor(kLockMaskColour);
        m_lockMask = mask;
    } else if (!isLock_) {
        // A locked page is put in order later, once `RefreshUnlock` has removed the mask.
        OrderPageChildren();
    }
}

void ScrollButton::SetClick(engine::Delegate<void(int)> callback, int param) {
    m_cb = std::move(callback);
    m_param = param;
}

// Reads the lock anew and keeps the result. The tab's icon and its answer to a press follow this
// kept value, so progress in the save shows here only after the unlock event.
void ScrollButton::ReadLock() {
    isLock_ = data_.IsLock();
    if (engine::UiImage* icon = imgIcon.TryGet()) icon->SetSprite(isLock_ ? lockIcon_ : data_.IconSelected);
}

void ScrollButton::ListenRedDot() {
    // A tab that already listens keeps its one listener: a second would outlive the tab.
    if (!m_strRedDot.empty()) return;
    // The stored event name also serves as the sign that the tab listens, and `OnDestroy` needs it
    // to remove the listener.
    m_strRedDot = MessengerEvent::RefreshRedDot(data_.ParamKey);
    Messenger::AddListener(m_strRedDot,
                           Callback<std::string_view>::Bind<&ScrollButton::RefreshRedDot>(*this));
}

// Puts the background first among the page's children and the scrolling content second, so that
// the content draws over it and the other children over both. Only the train and challenge pages
// are arranged.
void ScrollButton::OrderPageChildren() {
    BaseMono* page = data_.WndMono.TryGet();
    if (!page) return;
    const char* content = nullptr;
    if (IsPage(data_, "WndTrain")) content = "scrollRect";
    if (IsPage(data_, "WndChallenge")) content = "ContentRoot";
    if (!content) return;
    if (engine::Transform* bg = page->Transform().Find("BgRoot")) bg->SetSiblingIndex(0);
    if (engine::Transform* list = page->Transform().Find(content)) list->SetSiblingIndex(1);
}

// Only the selected tab shows its title. Also called when the language changes, so it looks the
// text up each time.
void ScrollButton::SetText() {
    CommonFunction::SetText(txtTitle.TryGet(),
                            selected_ ? RefLanguageList::Instance().GetNewLanguage(m_Id) : "");
}

// The selected tab is twice as wide as the others, which is why widths are divided by one more
// than the tab count: six tabs on 700 units get 100 each, and five of 100 plus one of 200 fill the
// row.
void ScrollButton::PlaceIcon(bool animate) {
    engine::UiImage* icon = imgIcon.TryGet();
    engine::RectTransform* own = GameObject().GetComponent<engine::RectTransform>();
    const float tabWidth = selected_ ? 2 * width_ : width_;
    // The icon of the selected tab is raised by the height passed to `SetWidth` plus a fixed step;
    // the others rest at 0.
    const float iconY = selected_ ? height_ + MoveLocalY : 0;
    if (!animate) {
        if (own) own->SetSizeDelta({tabWidth, own->SizeDelta().y});
        if (icon) {
            engine::Vec3 p = icon->Transform().LocalPosition();
            icon->Transform().SetLocalPosition({p.x, iconY, p.z});
        }
        return;
    }
    if (icon) engine::tween::LocalMoveY(icon->Transform(), iconY, SmoothTime);
    if (own) {
        // Held by reference, so a tab destroyed during the animation is no longer written to.
        engine::Ref<engine::RectTransform> held(own);
        engine::tween::To<float>([held] { return held ? held->SizeDelta().x : 0.0f; },
                                 [held](float w) {
                                     if (held) held->SetSizeDelta({w, held->SizeDelta().y});
                                 },
                                 tabWidth, SmoothTime)
            .SetTarget(*own);
    }
}

// Sets the starting state without animation. A locked tab is left with the padlock that `ReadLock`
// gave it.
void ScrollButton::SetDefault(float width, bool selected) {
    width_ = width;
    selected_ = selected;
    if (!isLock_) {
        if (engine::UiImage* icon = imgIcon.TryGet()) icon->SetSprite(data_.IconSelected);
    }
    PlaceIcon(false);
}

void ScrollButton::SetWidth(float width, float height) {
    width_ = width;
    height_ = height;
    PlaceIcon(false);
}

void ScrollButton::Selected(bool value) {
    // Page changes reach each tab, so those whose state stays the same stop here and do not start
    // their animation again.
    if (selected_ == value) return;
    selected_ = value;
    SetText();
    // A locked tab keeps its padlock also when a guide opens its page by key: its own press
    // still answers only with the lock's tip.
    if (engine::UiImage* icon = imgIcon.TryGet()) icon->SetSprite(isLock_ ? lockIcon_ : data_.IconSelected);
    PlaceIcon(true);
}

void ScrollButton::RefreshRedDot(std::string_view text) {
    // An empty text hides the dot; the label then keeps its old text, which the next message
    // overwrites before it matters.
    CommonFunction::SetObjActive(imgRedDot.TryGet(), !text.empty());
    if (!text.empty()) CommonFunction::SetText(txtRedDot.TryGet(), std::string(text));
}

// The event reaches each tab, and only the one with this key reacts. The lock is read from the
// save again instead of trusting the event, so a page still below its level keeps its padlock and
// mask.
void ScrollButton::RefreshUnlock(std::string_view key) {
    if (!SameKey(data_.ParamKey, key)) return;
    ReadLock();
    if (!data_.ParamKey.empty() && !isLock_) ListenRedDot();
    // The mask goes before the children are ordered. Clearing the reference keeps a second unlock
    // event from destroying it again.
    if (!isLock_ && m_lockMask) {
        engine::Destroy(*m_lockMask);
        m_lockMask = nullptr;
        OrderPageChildren();
    }
}

void ScrollButton::OnClickObject(engine::GameObject* /*object*/) { OnClick(); }

// A press on a locked tab shakes the icon and shows the reason, and the pager hears nothing of it.
// This is where a player's press is held back: `ScrollPanel::OnButtonClick` itself does not check
// the lock.
void ScrollButton::OnClick() {
    if (isLock_) {
        if (engine::UiImage* icon = imgIcon.TryGet())
            engine::tween::ShakePosition(icon->Transform(), 0.5f, 5, 10, 90);
        WndNewHint::Instance().Show(data_.LockTip());
        return;
    }
    if (m_cb) m_cb(m_param);
}

// Removes the same method bindings that were added, under the same event names, so that no message
// calls a tab that is gone. Both parts are skipped when nothing was added.
void ScrollButton::OnDestroy() {
    if (!m_strRedDot.empty()) {
        Messenger::RemoveListener(m_strRedDot,
                                  Callback<std::string_view>::Bind<&ScrollButton::RefreshRedDot>(*this));
        m_strRedDot.clear();
    }
    if (listensCommon_) {
        listensCommon_ = false;
        Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                                  Callback<>::Bind<&ScrollButton::SetText>(*this));
        Messenger::RemoveListener(MessengerEvent::UnlockScrollButton,
                                  Callback<std::string_view>::Bind<&ScrollButton::OnUnlockEvent>(*this));
    }
}

// --- ScrollPanel ----------------------------------------------------------------------------

ScrollPanel* ScrollPanel::instance() { return engine::World::Current().Get<PagerInstance>().pager.TryGet(); }

// Returned by reference, so callers can write the index as well as read it.
int& ScrollPanel::nowScrollIndex() { return engine::World::Current().Get<PagerInstance>().nowScrollIndex; }

// Receives the layout's nodes by name; other names are ignored. A node without the expected
// component leaves its field empty, which is why the code below tests the fields before using
// them.
void ScrollPanel::Bind(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (name == "scrollRect") {
        scrollRect = engine::Ref<engine::ScrollRect>(object.GetComponent<engine::ScrollRect>());
    } else if (name == "gridPanel") {
        gridPanel = engine::Ref<engine::GridLayoutGroup>(object.GetComponent<engine::GridLayoutGroup>());
    } else if (name == "rectBottom") {
        rectBottom = engine::Ref<engine::RectTransform>(object.GetComponent<engine::RectTransform>());
    } else if (name == "scrollbar") {
        scrollbar = engine::Ref<engine::Scrollbar>(object.GetComponent<engine::Scrollbar>());
    } else if (name == "tranItemGrid") {
        tranItemGrid = engine::Ref<engine::Transform>(&object.Transform());
    } else if (name == "goItem") {
        goItem = engine::Ref<engine::GameObject>(&object);
    }
}

// The layout's nodes get no click handler from here; each tab connects its own press in
// `ScrollButton::Init`.
engine::Delegate<void()> ScrollPanel::ClickMethod(std::string_view /*method*/) { return {}; }

namespace {

/// Binds the tab's own nodes, found by name below the tab's object.
void BindTab(ScrollButton& tab) {
    // Each copy of the template needs its own nodes, so they are searched below the tab and not
    // taken from the template. A missing node leaves its field as it was.
    engine::Transform& root = tab.GameObject().Transform();
    if (engine::Transform* t = root.Find("txtTitle"))
        tab.txtTitle = t->GameObject().GetComponent<engine::Label>();
    if (engine::Transform* t = root.Find("imgIcon"))
        tab.imgIcon = t->GameObject().GetComponent<engine::UiImage>();
    if (engine::Transform* t = root.Find("imgRedDot"))
        tab.imgRedDot = engine::Ref<engine::GameObject>(&t->GameObject());
    if (engine::Transform* t = root.Find("imgRedDot/txtRedDot"))
        tab.txtRedDot = t->GameObject().GetComponent<engine::Label>();
}

}  // namespace

// Builds the tabs from `ItemData`, which must be filled before. Afterwards it sets up the listener
// and places strip and indicator on the middle page. The pages are not opened here; `SetActive`
// does that.
void ScrollPanel::Init() {
    PagerInstance& shared = engine::World::Current().Get<PagerInstance>();
    shared.pager = engine::Ref<ScrollPanel>(this);
    registered_ = true;
    lstBtn_.clear();
    // Stable, so items with equal order keep the sequence in which they were added.
    std::stable_sort(ItemData.begin(), ItemData.end(),
                     [](const ScrollPanelItem& a, const ScrollPanelItem& b) { return a.order < b.order; });
    engine::GameObject* templ = goItem.TryGet();
    engine::Transform* grid = gridPanel ? &gridPanel->Transform() : nullptr;
    for (const ScrollPanelItem& item : ItemData) {
        BaseMono* page = item.WndMono.TryGet();
        if (item.TitleId == 0 || !page || !templ) continue;
        // The first tab is the template itself and the later ones are copies of it, so no spare
        // template is left in the row.
        engine::GameObject* tabObject = templ;
        if (!lstBtn_.empty()) {
            engine::GameObject* parent =
                tranItemGrid ? &tranItemGrid->GameObject() : &templ->Transform().Parent()->GameObject();
            tabObject = CommonFunction::GetItemWnd(parent, templ);
            if (!tabObject) continue;
        }
        // Named by the page's key, so that each tab can be found: the copies would all share one name.
        tabObject->SetName("goItem_" + (item.ParamKey.empty() ? std::string("main") : item.ParamKey));
        // Once the first tab is made the template has this component, so a copy can bring one
        // along; adding another without looking would leave two on the tab.
        ScrollButton* tab = tabObject->GetComponent<ScrollButton>();
        if (!tab) tab = &tabObject->AddComponent<ScrollButton>();
        // Comes before `Init`, which already writes the icon, the title and the red dot.
        BindTab(*tab);
        tab->Init(item, imgLock);
        page->isALLWnd = false;
        // Moves the page from the root view into the strip's grid and keeps its local placement.
        if (grid) page->Transform().SetParent(grid, false);
        tabObject->Transform().SetSiblingIndex(item.order);
        page->Transform().SetSiblingIndex(item.order);
        lstBtn_.emplace_back(tab);
    }
    const int n = TabCount();
    // The indicator takes the share of the selected tab, two parts of n + 1: with six tabs 2 / 7,
    // about 0.29 of the bar.
    if (scrollbar) scrollbar->SetSize(2.0f / static_cast<float>(n + 1));
    engine::GameObject* view = scrollRect ? &scrollRect->GameObject() : &GameObject();
    ScrollListener* pagerListener = view->GetComponent<ScrollListener>();
    if (!pagerListener) pagerListener = &view->AddComponent<ScrollListener>();
    listener_ = engine::Ref<ScrollListener>(pagerListener);
    const float cellWidth = gridPanel ? gridPanel->CellSize.x : 0;
    const float spacing = gridPanel ? gridPanel->Spacing.x : 0;
    engine::RectTransform* strip = scrollRect ? scrollRect->Content.TryGet() : nullptr;
    // Width, strip and count have to be set before `ResetIndex`, which works out the strip's
    // position from them.
    pagerListener->Init(cellWidth + spacing, strip, n);
    pagerListener->DragMinValue = kSwipeThreshold;
    pagerListener->OnPageChange = engine::Delegate<void(int)>::Bind<&ScrollPanel::OnPageChange>(*this);
    pagerListener->OnPageValidate = engine::Delegate<bool(int)>::Bind<&ScrollPanel::OnPageValidate>(*this);
    // The middle page: six pages start at index 3, five at index 2.
    const int start = n / 2;
    pagerListener->ResetIndex(start);
    SetIndicator(IndicatorValue(start));
    mTargetValue = IndicatorValue(start);
    if (engine::ScrollRect* rect = scrollRect.TryGet()) {
        // While the strip moves, its scroll position carries the indicator along, so the indicator
        // follows a finger too.
        rect->onValueChanged.Add(engine::Delegate<void(engine::Vec2)>::From(
            [this](engine::Vec2 position) { SetIndicator(position.x); }));
    }
    for (int i = 0; i < n; ++i) {
        ScrollButton& tab = *lstBtn_[i];
        tab.SetDefault(cellWidth / static_cast<float>(n + 1), i == start);
        // The parameter is the position in the list of tabs and not the item's order; the two
        // differ when a page is left out.
        tab.SetClick(engine::Delegate<void(int)>::Bind<&ScrollPanel::OnButtonClick>(*this), i);
    }
}

// Spreads the pages evenly from 0 to 1: with six pages, index 3 gives 3 / 5 = 0.6.
float ScrollPanel::IndicatorValue(int index) const {
    const int n = TabCount();
    // With one page there is nowhere for the indicator to move.
    return n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
}

void ScrollPanel::SetIndicator(float value) {
    // Set without notice, so that moving the indicator does not set off whatever listens to the
    // scrollbar.
    if (engine::Scrollbar* bar = scrollbar.TryGet()) bar->SetValueWithoutNotify(value);
}

// Opens the pages of all the tabs, not just the selected one, since neighbours come into view as
// soon as the strip is dragged.
void ScrollPanel::SetActive() {
    const int selected = listener_ ? listener_->CurIndex : 0;
    for (int i = 0; i < TabCount(); ++i) {
        ScrollButton* tab = lstBtn_[i].TryGet();
        if (!tab) continue;
        if (i == selected) tab->SetText();
        if (BaseMono* page = tab->Data().WndMono.TryGet()) page->OpenAsMdiWnd();
    }
}

// Slides to the page and lets `Update` bring the indicator to its target. The lock is not checked
// here, so `SendBtnClick` can open a locked page that a press would refuse.
void ScrollPanel::OnButtonClick(int index) {
    mTargetValue = IndicatorValue(index);
    mNeedMove = true;
    if (ScrollListener* pager = listener_.TryGet()) pager->SetCurIndex(index, true);
}

void ScrollPanel::SendBtnClick(std::string_view key) {
    for (int i = 0; i < TabCount(); ++i) {
        if (lstBtn_[i] && SameKey(lstBtn_[i]->Data().ParamKey, key)) {
            OnButtonClick(i);
            return;
        }
    }
}

engine::Transform* ScrollPanel::GetBtnTransform(std::string_view key) const {
    for (const auto& tab : lstBtn_) {
        if (tab && SameKey(tab->Data().ParamKey, key)) return &tab->Transform();
    }
    return nullptr;
}

bool ScrollPanel::OnPageValidate(int index) const {
    // The range is tested before the list is read. Swipes and the wheel ask here before entering a
    // page.
    if (index < 0 || index >= TabCount() || !lstBtn_[index]) return false;
    return !lstBtn_[index]->IsLock();
}

// Runs when the current page has changed. The shared index is written first, so that pages told
// below already read the new one.
void ScrollPanel::OnPageChange(int index) {
    nowScrollIndex() = index;
    for (int j = 0; j < TabCount(); ++j) {
        ScrollButton* tab = lstBtn_[j].TryGet();
        if (!tab) continue;
        tab->Selected(j == index);
        const ScrollPanelItem& item = tab->Data();
        if (j == index) {
            if (ScrollRepeater* inner = item.Repeater.TryGet()) {
                // The newly chosen page's list starts at its top: a vertical position of 1 is the
                // upper end.
                if (engine::ScrollRect* list = inner->Emitter.TryGet()) list->SetNormalizedPosition({0, 1});
            }
        }
        // Each page is told, so the one being left hears it as well as the one entered.
        if (BaseMono* page = item.WndMono.TryGet()) page->OnMdiSelected(j == index);
    }
    if (WndToutorial::UseExtraWeapon() && !WndToutorial::Instance().isOpen) WndToutorial::CheckStep();
}

void ScrollPanel::OnRectSizeChanged() {
    engine::RectTransform* own = GameObject().GetComponent<engine::RectTransform>();
    if (!own) return;
    const engine::Vec2 size = own->Size();
    const float spacing = gridPanel ? gridPanel->Spacing.x : 0;
    if (ScrollListener* pager = listener_.TryGet()) {
        // The page step follows the new width. The strip is then placed again on the current page,
        // because its old position would lie between two pages at the new step.
        pager->SingleItemWidth = size.x + spacing;
        pager->ResetIndex(pager->CurIndex);
    }
    const float inset = UIAdapt::GetOffsetHeight();
    if (engine::RectTransform* bar = rectBottom.TryGet()) bar->SetHeight(inset + kTabBarHeight);
    if (engine::RectTransform* view = RectOf(scrollRect ? &scrollRect->GameObject() : nullptr)) {
        view->SetOffsetMin({view->OffsetMin().x, inset});
    }
    // The page gives up the height that the tab bar takes, inset included, so that the two do not
    // overlap.
    const engine::Vec2 cell{size.x, size.y - (inset + kTabBarHeight)};
    if (engine::GridLayoutGroup* grid = gridPanel.TryGet()) grid->CellSize = cell;
    const int n = TabCount();
    for (const auto& tab : lstBtn_) {
        // Divided by n + 1 because the selected tab takes two parts; half the inset is how far its
        // icon is raised in addition.
        if (tab) tab->SetWidth(cell.x / static_cast<float>(n + 1), inset * 0.5f);
    }
}

void ScrollPanel::Update() {
    if (!mNeedMove || !scrollbar) return;
    const float value = scrollbar->Value();
    // Close enough: the indicator is set exactly on the target and its speed cleared, so that the
    // next move starts from rest.
    if (std::abs(value - mTargetValue) < kIndicatorSnap) {
        SetIndicator(mTargetValue);
        mNeedMove = false;
        mMoveSpeed = 0;
        return;
    }
    // Critically damped smoothing towards the target.
    const float dt = engine::World::Current().Time().deltaTime;
    const float omega = 2.0f / kIndicatorSmooth;
    const float x = omega * dt;
    // The polynomial approximates e to the power x, so the factor lies between 0 and 1 however
    // long the frame was, and the indicator does not run away. Starting from rest with x = 0.1,
    // the distance left is 1.1 * 0.905, about 0.995 of the former: a soft start.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = value - mTargetValue;
    const float temp = (mMoveSpeed + omega * change) * dt;
    mMoveSpeed = (mMoveSpeed - omega * temp) * exp;
    SetIndicator(mTargetValue + (change + temp) * exp);
}

void ScrollPanel::OnDestroy() {
    if (!registered_) return;
    PagerInstance& shared = engine::World::Current().Get<PagerInstance>();
    // Clears the shared reference only while it still points here, since a newer pager may have
    // taken its place.
    if (shared.pager.TryGet() == this) shared.pager = nullptr;
}

// --- ScrollRepeater -------------------------------------------------------------------------

void ScrollRepeater::RegistOnDrag(BaseMono* view, bool bind) {
    // Finds the first scroll rect below the view, inactive ones included, and works only once a
    // pager has registered itself in `Init`.
    if (!ScrollPanel::instance() || !view) return;
    RegistOnDrag(view, view->GameObject().GetComponentInChildren<engine::ScrollRect>(true), bind);
}

void ScrollRepeater::RegistOnDrag(BaseMono* view, engine::ScrollRect* list, bool bind) {
    ScrollPanel* pager = ScrollPanel::instance();
    if (!pager || !view || !list) return;
    // Reused when present, so repeated calls refresh the references and do not pile up components.
    ScrollRepeater* repeater = list->GameObject().GetComponent<ScrollRepeater>();
    if (!repeater) repeater = &list->GameObject().AddComponent<ScrollRepeater>();
    repeater->Emitter = engine::Ref<engine::ScrollRect>(list);
    repeater->Parent = pager->scrollRect;
    repeater->Listener = engine::Ref<ScrollListener>(pager->listener());
    if (!bind) return;
    // With `bind` the repeater is noted in the pager's item and in the tab's copy. `OnPageChange`
    // reads the tab's copy, so without the second loop the list would not return to its top.
    for (ScrollPanelItem& item : pager->ItemData) {
        if (item.WndMono.TryGet() == view) item.Repeater = engine::Ref<ScrollRepeater>(repeater);
    }
    for (const auto& tab : pager->lstBtn()) {
        if (tab && tab->Data().WndMono.TryGet() == view)
            const_cast<ScrollPanelItem&>(tab->Data()).Repeater = engine::Ref<ScrollRepeater>(repeater);
    }
}

// True when the drag runs along the pager's axis; without a pager that axis is taken to be
// horizontal.
bool ScrollRepeater::AlongPager() const {
    const engine::ScrollRect* pager = Parent.TryGet();
    const bool pagerHorizontal = pager ? pager->Horizontal : true;
    return isHorizontalMove == pagerHorizontal;
}

// The axis is not known yet, so the pager's scroll rect gets the start of the drag in any case.
// The listener's maxima are cleared here because its own `OnBeginDrag` is not called from this
// path.
void ScrollRepeater::OnBeginDrag(engine::PointerEventData& data) {
    if (ScrollListener* pager = Listener.TryGet()) {
        pager->maxDeltaLeft = 0;
        pager->maxDeltaRight = 0;
    }
    if (engine::ScrollRect* pager = Parent.TryGet()) pager->OnBeginDrag(data);
    beginDrag = true;
}

void ScrollRepeater::OnDrag(engine::PointerEventData& data) {
    // The first movement fixes the axis for the whole drag: 12 across and 5 down counts as
    // horizontal, and equal amounts count as vertical.
    if (beginDrag) {
        const engine::Vec2 moved = data.position - data.pressPosition;
        isHorizontalMove = std::abs(moved.x) > std::abs(moved.y);
        beginDrag = false;
    }
    engine::ScrollRect* list = Emitter.TryGet();
    engine::ScrollRect* pager = Parent.TryGet();
    ScrollListener* pagerListener = Listener.TryGet();
    // One side gets the drag and the other is switched off, so the list and the pager do not move
    // together. `OnEndDrag` later reads from these switches which way was taken.
    if (AlongPager()) {
        if (list) list->SetEnabled(false);
        if (pagerListener) pagerListener->OnDrag(data);
        if (pager) pager->OnDrag(data);
    } else {
        if (pager) pager->SetEnabled(false);
        if (pagerListener) pagerListener->SetEnabled(false);
    }
}

void ScrollRepeater::OnEndDrag(engine::PointerEventData& data) {
    engine::ScrollRect* list = Emitter.TryGet();
    engine::ScrollRect* pager = Parent.TryGet();
    ScrollListener* pagerListener = Listener.TryGet();
    if (list) {
        // Switched on again before the end is passed on, so the list can finish the drag it may
        // have begun.
        list->SetEnabled(true);
        list->OnEndDrag(data);
    }
    if (pager) {
        // A pager still enabled took part in the drag and gets its end. It is enabled afterwards
        // in either case, or the next swipe would find it switched off.
        if (pager->Enabled()) pager->OnEndDrag(data);
        pager->SetEnabled(true);
    }
    if (pagerListener) {
        if (pagerListener->Enabled()) {
            pagerListener->OnEndDrag(data);
        } else {
            // The drag belonged to the list, so no swipe is judged; the strip just settles on its
            // current page.
            pagerListener->SetCurIndex(pagerListener->CurIndex, true);
            pagerListener->maxDeltaX = 0;
        }
        pagerListener->SetEnabled(true);
    }
}

// --- Background and hero list --------------------------------------------------------------

void ScrollPanelBgMask::Fields(engine::FieldVisitor& visitor) {
    visitor("bg", bg)("mask", mask)("img", img)("MatchWidth", MatchWidth);
}

void ScrollPanelBgMask::OnRectSizeChanged() {
    engine::RectTransform* back = bg.TryGet();
    engine::RectTransform* square = mask.TryGet();
    if (!back || !square) return;
    const engine::Vec2 size = back->Size();
    // The mask becomes a square whose side is the background's width or height, as `MatchWidth`
    // says.
    const float side = MatchWidth ? size.x : size.y;
    square->SetSize({side, side});
    engine::RawImage* picture = img.TryGet();
    const engine::Vec2 maskSize = square->Size();
    // A mask without height would make the division below fail.
    if (!picture || maskSize.y <= 0) return;
    // The picture keeps its proportions: its height stays, its width follows the mask's shape.
    const float height = picture->UvRect().w;
    // On a square mask the ratio is 1, so a picture section of height 0.5 becomes 0.5 wide.
    picture->SetUvRect({0, 0, height * maskSize.x / maskSize.y, height});
}

void ScrollRectMe::OnEndDrag(engine::PointerEventData& /*data*/) {
    // Only a list in selection mode announces the end of a drag, so that the hero selection can
    // refresh.
    if (scrollType == ScrollType::SELECT) MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshHeroSelect);
}

}  // namespace game

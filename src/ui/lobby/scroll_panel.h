#pragma once
/// The lobby pager: one horizontal strip of full-screen pages under a tab bar.
///
/// `ScrollPanel` lays the strip and the tabs out from its page list (`ItemData`), snaps the
/// strip to one page after each swipe, refuses locked pages and lets the rest of the lobby
/// address a tab by its key ("equip", "shop", "Talent", "Trial", "endless", ignoring case).
/// `ScrollListener` turns swipes into page changes, `ScrollButton` is one tab and
/// `ScrollRepeater` lets a list inside a page hand horizontal swipes over to the strip.
///
///     ScrollPanel::instance()->SendBtnClick("equip");
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/pointer_events.h"
#include "foundation/events/callback.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
class Scrollbar;
class RawImage;
class FieldVisitor;
class Sprite;
class Transform;
class Tween;
class UiImage;
class GridLayoutGroup;
}  // namespace engine

namespace game {

class BaseMono;
class ScrollRepeater;

/// One page of the pager, as the lobby lists it.
struct ScrollPanelItem {
    int order = 0;
    /// Text id of the tab title; 0 skips the page.
    int TitleId = 0;
    const engine::Sprite* IconSelected = nullptr;
    /// The page's window view; none skips the page.
    engine::Ref<BaseMono> WndMono;
    std::string ParamKey;
    engine::Ref<ScrollRepeater> Repeater;

    /// The level that unlocks the page (the global parameters' limit for the key), 0 when none.
    int OpenLevel() const;
    /// Only the hero and gear page is locked by a flag of its own (until the first equipment).
    bool FuncIsLock() const;
    bool IsLock() const;
    /// The toast of a press on the locked tab.
    int LockTipId() const;
    std::string LockTip() const;
};

/// The toast of something that a progress level unlocks: "Clear 1-3 to unlock" for a feature that
/// opens once level 4 is reached. A chapter-wide text ("after chapter 0") would misread levels
/// inside the first chapter.
std::string LevelLockTip(int unlockLevel);

enum class MoveDirection { None = 0, Left = 1, Right = 2 };

/// Turns the strip's drags, and the wheel over it, into page changes; sits on the scroll view's
/// object.
class ScrollListener final : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler,
                             public engine::ScrollHandler {
public:
    /// The page pitch.
    float SingleItemWidth = 0;
    engine::Ref<engine::RectTransform> content;
    float DragMinValue = 5;
    float Smooth_Time = 1;
    MoveDirection direction = MoveDirection::None;
    int CurIndex = 0;
    int MaxIndex = 0;
    int NextIndex = 0;
    float maxDeltaLeft = 0;
    float maxDeltaRight = 0;
    float maxDeltaX = 0;

    engine::Delegate<void(int)> OnPageChange;
    engine::Delegate<void(int)> OnMoveEnd;
    engine::Delegate<bool(int)> OnPageValidate;

    void Init(float itemWidth, engine::RectTransform* strip, int itemCount);
    /// Places the strip on page `index` at once, without events.
    void ResetIndex(int index);
    void SetCurIndex(int index, bool smooth);
    void MoveToNext();
    bool CanSwitchPage(int index) const;
    /// 0.3 s while the lobby tutorial is open, else `Smooth_Time`.
    float GetSmoothTime() const;
    /// Stops the strip where it is.
    void StopMove();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    /// A wheel step of any size turns one page, towards the user or to the right the next one,
    /// as a swipe to the left would; the strip settles on it.
    void OnScroll(engine::PointerEventData& data) override;

private:
    void Record(float deltaX);
    float PagePosition(int index) const { return -SingleItemWidth * static_cast<float>(index); }

    engine::Ref<engine::Tween> move_;
};

/// One tab of the bar.
class ScrollButton final : public engine::Component {
public:
    static constexpr float SmoothTime = 0.2f;
    static constexpr float MoveLocalY = 70;

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::GameObject> imgRedDot;
    engine::Ref<engine::Label> txtRedDot;

    const ScrollPanelItem& Data() const { return data_; }
    bool IsLock() const { return isLock_; }
    bool selected() const { return selected_; }
    /// The red-dot event the tab listens to; empty while it listens to none.
    const std::string& RedDotEvent() const { return m_strRedDot; }
    engine::GameObject* LockMask() const { return m_lockMask.TryGet(); }
    float Width() const { return width_; }

    void Init(const ScrollPanelItem& item, const engine::Sprite* lockIcon);
    void SetClick(engine::Delegate<void(int)> callback, int param);
    void SetDefault(float width, bool selected);
    void SetWidth(float width, float height);
    void Selected(bool value);
    void SetText();
    void RefreshRedDot(std::string_view text);
    void RefreshUnlock(std::string_view key);
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void ReadLock();
    void ListenRedDot();
    void OrderPageChildren();
    void PlaceIcon(bool animate);
    void OnClickObject(engine::GameObject* object);
    void OnUnlockEvent(std::string_view key) { RefreshUnlock(key); }

    ScrollPanelItem data_;
    const engine::Sprite* lockIcon_ = nullptr;
    bool isLock_ = false;
    bool selected_ = false;
    int m_Id = 0;
    engine::Delegate<void(int)> m_cb;
    int m_param = 0;
    std::string m_strRedDot;
    bool listensCommon_ = false;
    engine::Ref<engine::GameObject> m_lockMask;
    float width_ = 0;
    float height_ = 0;
};

/// The pager; laid out from its layout file under its own object.
class ScrollPanel final : public engine::Component, public engine::LayoutBinder {
public:
    static constexpr float kIndicatorSmooth = 0.2f;
    static constexpr float kIndicatorSnap = 0.01f;
    static constexpr float kSwipeThreshold = 40;
    /// The tab bar's height above the safe-area inset.
    static constexpr float kTabBarHeight = 200;

    /// The pager of the running lobby, or null.
    static ScrollPanel* instance();
    /// The selected page index; 2 before the first page change.
    static int& nowScrollIndex();

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GridLayoutGroup> gridPanel;
    engine::Ref<engine::RectTransform> rectBottom;
    engine::Ref<engine::Scrollbar> scrollbar;
    const engine::Sprite* imgLock = nullptr;
    std::vector<ScrollPanelItem> ItemData;
    engine::Ref<engine::Transform> tranItemGrid;
    engine::Ref<engine::GameObject> goItem;

    ScrollListener* listener() const { return listener_.TryGet(); }
    const std::vector<engine::Ref<ScrollButton>>& lstBtn() const { return lstBtn_; }

    void Init();
    void SetActive();
    void OnButtonClick(int index);
    void SendBtnClick(std::string_view key);
    /// The tab button of that key, or null.
    engine::Transform* GetBtnTransform(std::string_view key) const;
    bool OnPageValidate(int index) const;
    void OnPageChange(int index);
    /// Page pitch, tab bar, cell size and tab widths for the pager's size.
    void OnRectSizeChanged() override;

    // engine::LayoutBinder
    void Bind(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int TabCount() const { return static_cast<int>(lstBtn_.size()); }
    float IndicatorValue(int index) const;
    void SetIndicator(float value);

    engine::Ref<ScrollListener> listener_;
    std::vector<engine::Ref<ScrollButton>> lstBtn_;
    float mTargetValue = 0;
    float mMoveSpeed = 0;
    bool mNeedMove = false;
    bool registered_ = false;
};

/// On a list inside a page: a gesture along the pager's axis moves the strip, any other scrolls
/// the list.
class ScrollRepeater final : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
public:
    engine::Ref<engine::ScrollRect> Emitter;
    engine::Ref<engine::ScrollRect> Parent;
    engine::Ref<ScrollListener> Listener;
    bool beginDrag = false;
    bool isHorizontalMove = false;

    /// The first scroll list inside `view` hands its swipes to the pager.
    static void RegistOnDrag(BaseMono* view, bool bind);
    static void RegistOnDrag(BaseMono* view, engine::ScrollRect* list, bool bind);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    bool AlongPager() const;
};

/// The pager's background picture: a square mask as wide as the background (or as high, when
/// `MatchWidth` is false) over a picture that keeps its proportions.
class ScrollPanelBgMask final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> bg;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RawImage> img;
    bool MatchWidth = true;

    void OnRectSizeChanged() override;
    void Fields(engine::FieldVisitor& visitor) override;
};

enum class ScrollType { SELECT = 1 };

/// A scroll list that tells the hero choice when a drag ends; nothing in the lobby listens.
class ScrollRectMe final : public engine::Component, public engine::EndDragHandler {
public:
    ScrollType scrollType = ScrollType::SELECT;

    void OnEndDrag(engine::PointerEventData& data) override;
};

}  // namespace game

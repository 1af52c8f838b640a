#pragma once
/// Small components that panels attach where they need them: a layout refresher, a four-stop
/// scroll bar, a safe-area fitter, a drawing-order setter, a panel that closes itself after its
/// closing move, and a base for panels that wait for the hero.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widgets.h"
#include "foundation/core/upward_link.h"
#include "foundation/events/callback.h"

namespace game {

/// Lays its rectangle out at once when enabled, then again at the end of every frame while it
/// is wider than 0.
class RebuildLayout : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    engine::Routine KeepBuilt();
};

/// A scroll bar that glides to one of four stops.
class SliderControl : public engine::Component {
public:
    static constexpr float MOVE_SPEED = 1.0f;
    static constexpr float SMOOTH_TIME = 0.1f;
    /// The stops, in these exact values.
    static constexpr float kStops[4] = {0, 0.3333f, 0.6667f, 1};

    engine::Ref<engine::Scrollbar> m_Scrollbar;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    float mTargetValue = 1;
    bool mNeedMove = false;
    /// The smoothing velocity.
    float mMoveSpeed = 0;
    float curScrollBarValue = 1;

    /// 1..4 pick a stop; any other value logs and keeps the target. The bar starts moving.
    void OnButtonClick(int value);
    /// One stop up or down from the target; a target between stops stays. Does not move.
    void OnMoveUp();
    void OnMoveDown();
    /// The player drags: the bar stops.
    void OnPointerDown();
    /// Announces the target and glides to it.
    void OnPointerUp();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};

/// Fits a panel into the screen's safe area whenever its rectangle changes size.
class SetCanvasBounds : public engine::Component {
public:
    engine::Ref<engine::RectTransform> panel;
    /// Leaves the lower anchor as authored.
    bool OnlyTopAnchor = false;
    engine::Rect lastSafeArea{0, 0, 0, 0};

    void Fields(engine::FieldVisitor& v) override;
    /// Applies the safe area when it differs from the last one applied.
    void OnRectSizeChanged() override;

private:
    void ApplySafeArea(const engine::Rect& area);
};

/// Sets a drawing order: an interface panel gets its own sorted canvas; anything else sorts
/// its effects and world sprites by it.
class CustomDepth : public engine::Component {
public:
    int order = 0;
    bool isUIPanel = true;
    /// Read by nothing.
    bool panelHasButtom = true;

    void OnRefresh();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override { OnRefresh(); }
};

/// The screen's shape.
namespace UIAdapt {
/// The height of the bottom inset, in pixels.
float GetOffsetHeight();
/// A tablet-like shape: height over width below 1.7.
bool isPad();
}  // namespace UIAdapt

/// Runs `PanelClose` once after the panel's closing move, then hides the panel.
class Panel_Close : public engine::Component {
public:
    Callback<> PanelClose;

    /// Called by the event that ends the panel's move.
    void moveCompleted();
};

enum class ShowUIType { CrystalKey = 0 };

/// Whether the fight's hero exists; the fight layer provides it.
class HeroPresence {
public:
    virtual ~HeroPresence() = default;
    virtual bool HeroExists() = 0;
};

class ComponentLinks : public engine::Service {
public:
    static ComponentLinks& Current() { return engine::World::Current().Get<ComponentLinks>(); }

    UpwardLink<HeroPresence> hero;
};

/// A base for panels that need the hero: `Init` runs once the hero exists. No panel derives
/// from it.
class ShowUI : public engine::Component {
public:
    ShowUIType uiType = ShowUIType::CrystalKey;
    Callback<> closeAction;
    Callback<> openAction;

    void Open();
    void Close();

protected:
    void Start() override;
    void OnDisable() override { OnUIDisable(); }
    void OnDestroy() override { OnUIDestroy(); }
    virtual void Init() {}
    virtual void OnUIDisable() {}
    virtual void OnUIDestroy() {}

private:
    engine::Routine WaitForHero();
};

}  // namespace game

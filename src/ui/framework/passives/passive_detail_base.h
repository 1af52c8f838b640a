#pragma once
/// What the two passive popups share: the card of one passive (title, name, description, icon
/// on frame and background, the locked placeholder and the close button) on the view, and the
/// binding of either `OnInit` form on the window.
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct PassiveData;

/// The view of a passive popup; a popup's own view adds its further parts.
class PassiveDetailMonoBase : public BaseMono {
public:
    PassiveDetailMonoBase() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> Txt_Title;
    /// Its parent is the icon frame.
    engine::Ref<engine::UiImage> Icon;
    engine::Ref<engine::UiImage> Quality_Icon;
    engine::Ref<engine::UiImage> QualityBG_Icon;
    engine::Ref<engine::Label> CombineSkillName;
    engine::Ref<engine::Label> CombineSkillDesc;
    engine::Ref<engine::GameObject> CloseBtn;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    /// The locked placeholder.
    engine::Ref<engine::GameObject> Empty;

    /// Finds the icon parts, which share their names with parts of the close button and of
    /// templates and so are not bound by name.
    void FindCard();
    /// The title text `titleText`, then the passive as `passive_parts::FillDetail` shows it.
    void FillCard(int titleText, const PassiveData& passive, bool isLock,
                  std::span<const std::string> values);

protected:
    /// Binds the card's named parts; true when `name` was one of them.
    bool BindCard(std::string_view name, engine::GameObject& object);
    void BindNode(std::string_view name, engine::GameObject& object) override { BindCard(name, object); }
};

/// A passive popup window: either `OnInit` form binds the view, finds the card, then calls
/// `OnBound` for the popup's own buttons (with no view as well).
template <class T, class View>
class PassiveDetailWndBase : public BaseWndSingleton<T, View> {
public:
    using BaseWndSingleton<T, View>::OnInit;
    void OnInit(View* view) override {
        BaseWndSingleton<T, View>::OnInit(view);
        FindCardAndBind();
    }
    void OnInit(engine::GameObject* _wnd) override {
        BaseWndSingleton<T, View>::OnInit(_wnd);
        FindCardAndBind();
    }

protected:
    virtual void OnBound() = 0;

private:
    void FindCardAndBind() {
        if (View* view = this->mono.TryGet()) view->FindCard();
        OnBound();
    }
};

}  // namespace game

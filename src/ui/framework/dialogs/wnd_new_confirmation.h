#pragma once
/// The confirmation dialogs: a message with an OK button (two variants that differ in label,
/// sound and whether OK keeps its callback) and the yes/cancel question before a purchase.
///
/// | | OK label | sound on opening | OK runs the callback ... |
/// |---|---|---|---|
/// | `WndNewConfirmation` | 1107 | none | once, and stays open |
/// | `WndNewConfirmation2` | 200202 | click | every time, and stays open |
/// | `WndNewConfirmation3` | yes 1201 / cancel 1202 | click | once, then closes |
///
/// The dialogs that stay open after OK leave their closing to the callback.
#include <string>

#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndNewConfirmationMono : public BaseMono {
public:
    /// Overlays: opening it hides no window below.
    WndNewConfirmationMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtMessage;
    engine::Ref<engine::GameObject> btnOK;
    engine::Ref<engine::Label> txtOK_Language;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewConfirmation3Mono : public BaseMono {
public:
    /// Overlays: opening it hides no window below.
    WndNewConfirmation3Mono() { isALLWnd = false; }

    engine::Ref<engine::Label> txtMessage;
    engine::Ref<engine::GameObject> btnYes;
    engine::Ref<engine::GameObject> btnCancel;
    engine::Ref<engine::Label> txtYes_Language;
    engine::Ref<engine::Label> txtCancel_Language;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewConfirmation : public BaseWndSingleton<WndNewConfirmation, WndNewConfirmationMono> {
public:
    static constexpr int kOkText = 1107;

    Callback<> _clickOK;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void Show(std::string content, Callback<> ClickOk);

private:
    void OnClickClose(engine::GameObject* obj);
    void OnClickOK(engine::GameObject* obj);
};

/// Not bound by the window manager: whoever shows it binds it to a confirmation view.
class WndNewConfirmation2 : public BaseWndSingleton<WndNewConfirmation2, WndNewConfirmationMono> {
public:
    static constexpr int kOkText = 200202;

    Callback<> _clickOK;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void Show(std::string content, Callback<> ClickOk);

private:
    void OnClickClose(engine::GameObject* obj);
    void OnClickOK(engine::GameObject* obj);
};

/// The question before a purchase: the callback is the purchase, run only on yes and at most
/// once per `Show`.
class WndNewConfirmation3 : public BaseWndSingleton<WndNewConfirmation3, WndNewConfirmation3Mono> {
public:
    static constexpr int kYesText = 1201;
    static constexpr int kCancelText = 1202;

    Callback<> _clickOK;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void Show(std::string content, Callback<> ClickOk);

private:
    void OnClickClose(engine::GameObject* obj);
    void OnClickOK(engine::GameObject* obj);
};

}  // namespace game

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

/// What tells the three dialogs apart, beyond their view and labels (the table above).
struct ConfirmationRules {
    enum class Ok {
        RunOnce,          ///< runs the callback and clears it; the dialog stays open
        RunKept,          ///< runs the callback and keeps it; the dialog stays open
        RunOnceAndClose,  ///< with a callback: runs it, clears it and closes; else nothing
    };
    bool clickOnOpen;
    bool clickOnClose;
    Ok ok;
};

/// The part the confirmation dialogs share: the stored callback, the binding of the close and
/// OK handlers, and `Show`. T is the dialog, which gives its `kRules`; View its view class.
template <class T, class View>
class ConfirmationDialog : public BaseWndSingleton<T, View> {
public:
    Callback<> _clickOK;

    using BaseWndSingleton<T, View>::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    /// Fills the labels, stores the callback and opens.
    void Show(std::string content, Callback<> ClickOk);

private:
    void OnClickClose(engine::GameObject* obj);
    void OnClickOK(engine::GameObject* obj);
};

class WndNewConfirmation : public ConfirmationDialog<WndNewConfirmation, WndNewConfirmationMono> {
public:
    static constexpr int kOkText = 1107;
    static constexpr ConfirmationRules kRules{
        .clickOnOpen = false, .clickOnClose = true, .ok = ConfirmationRules::Ok::RunOnce};
};

/// Not bound by the window manager: whoever shows it binds it to a confirmation view.
class WndNewConfirmation2 : public ConfirmationDialog<WndNewConfirmation2, WndNewConfirmationMono> {
public:
    static constexpr int kOkText = 200202;
    static constexpr ConfirmationRules kRules{
        .clickOnOpen = true, .clickOnClose = false, .ok = ConfirmationRules::Ok::RunKept};
};

/// The question before a purchase: the callback is the purchase, run only on yes and at most
/// once per `Show`.
class WndNewConfirmation3 : public ConfirmationDialog<WndNewConfirmation3, WndNewConfirmation3Mono> {
public:
    static constexpr int kYesText = 1201;
    static constexpr int kCancelText = 1202;
    static constexpr ConfirmationRules kRules{
        .clickOnOpen = true, .clickOnClose = false, .ok = ConfirmationRules::Ok::RunOnceAndClose};
};

}  // namespace game

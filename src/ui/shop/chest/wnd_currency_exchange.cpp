/*
 * Trades diamonds for gold and then runs whatever the caller wanted the gold for. Show stores the
 * price and the continuation and opens the window; a click on the exchange button starts the
 * payment, and OnPaid credits the gold, closes the window and runs the continuation.
 */
#include "ui/shop/chest/wnd_currency_exchange.h"

#include <string>

#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"

namespace game {

using CommonFunction::SetText;
namespace Save = GameDataManager;

namespace {
constexpr int kShortToast = 1010;
}

void WndCurrencyExchangeMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true; its overall result is not needed.
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "btnExchange", btnExchange) || Keep(name, object, "txtCost", txtCost);
}

void WndCurrencyExchange::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndCurrencyExchange::OnInit(WndCurrencyExchangeMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndCurrencyExchange::Bind() {
    // A continuation left from an earlier view is dropped, even when no view is bound now.
    callback = {};
    WndCurrencyExchangeMono* view = mono.TryGet();
    if (!view) return;
    using CommonFunction::SetButtonClick;
    using CommonFunction::SetCloseClick;
    using CommonFunction::VoidDelegate;
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndCurrencyExchange::OnClickClose>(*this));
    SetButtonClick(view->btnExchange.TryGet(),
                   VoidDelegate::Bind<&WndCurrencyExchange::ExchangeOnClick>(*this));
}

void WndCurrencyExchange::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (WndCurrencyExchangeMono* view = mono.TryGet()) {
        SetText(view->txtTitle.TryGet(), kTitleText);
        SetText(view->txtDesc.TryGet(), kDescText);
    }
}

void WndCurrencyExchange::Show(int diamond, Callback<> then) {
    cost = diamond;
    callback = std::move(then);
    if (WndCurrencyExchangeMono* view = mono.TryGet()) {
        SetText(view->txtCost, std::to_string(cost));
        // A balance of 99 against a cost of 100 turns the price red; exactly 100 leaves it white.
        CommonFunction::SetColor(view->txtCost.TryGet(), Save::PlayerCurrencyCT.Get() < cost
                                                             ? CommonFunction::colorRed
                                                             : engine::Color::White());
    }
    OnOpen();
}

void WndCurrencyExchange::OnClickClose(engine::GameObject* /*obj*/) {
    // Giving up drops the continuation. OnClose does not do this itself, because OnPaid closes the
    // window while the continuation is still needed.
    callback = {};
    OnClose();
}

void WndCurrencyExchange::ExchangeOnClick(engine::GameObject* /*obj*/) {
    if (!isOpen) return;
    // Compared again at the click, since the balance may have changed after Show coloured the
    // price.
    if (Save::PlayerCurrencyCT.Get() < cost) {
        WndNewHint::Instance().Show(kShortToast);
        return;
    }
    CommonFunction::ProcessingPlayerCT(cost, false, Callback<>::Bind<&WndCurrencyExchange::OnPaid>(*this));
}

void WndCurrencyExchange::OnPaid() {
    // The cost is widened to 64 bits before the multiplication, so the product is not limited to
    // the range of int. The gold is added before the continuation runs, which can therefore spend
    // it.
    Save::PlayerCurrencyGD.Set(Save::PlayerCurrencyGD.Get() + int64_t{cost} * CommonFunction::Diamond2Gold);
    OnClose();
    // Taken before it runs: the continuation may open the exchange again.
    Callback<> then = std::move(callback);
    callback = {};
    if (then) then();
}

}  // namespace game

#pragma once
/// The currency exchange: sells the gold that a purchase lacks for diamonds, 24 gold each, and
/// then lets the purchase go on. The close button only closes; the continuation runs once, after
/// the gold is in and the window closed.
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndCurrencyExchangeMono : public BaseMono {
public:
    WndCurrencyExchangeMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::GameObject> btnExchange;
    engine::Ref<engine::Label> txtCost;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndCurrencyExchange : public BaseWndSingleton<WndCurrencyExchange, WndCurrencyExchangeMono> {
public:
    static constexpr int kTitleText = 2166;
    static constexpr int kDescText = 2167;

    /// Diamonds asked.
    int cost = 0;
    /// What the caller does once the gold is in; may be empty.
    Callback<> callback;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndCurrencyExchangeMono* view) override;
    void OnOpen() override;

    /// Asks `diamond` diamonds for their gold, then runs `then`.
    void Show(int diamond, Callback<> then);
    void ExchangeOnClick(engine::GameObject* obj);

private:
    void Bind();
    void OnClickClose(engine::GameObject* obj);
    void OnPaid();
};

}  // namespace game

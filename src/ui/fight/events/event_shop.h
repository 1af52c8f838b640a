#pragma once
/// The adventure shop: up to three goods of the event row (weapons and hero fragments for
/// diamonds, materials for gold), each bought once per opening through a confirmation, paid
/// from the save's balances. Gold that falls short can be made up with diamonds (24 gold each)
/// in the exchange popup; the player then buys again.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "fight/mode/events/event_action.h"
#include "ui/fight/events/wnd_event.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class Event2Item : public BaseMono {
public:
    using Click = std::function<void(Event2Item&)>;

    Event2Item() { isALLWnd = false; }

    /// Parses `list` and shows the good; an empty list hides it.
    void SetData(std::string_view list, Click callback);
    /// Shows a copy of an already parsed good.
    void SetData(const GameEvent::EventAction& action, Click callback);
    void RefreshItem();
    /// The price, red when the matching saved balance does not reach it.
    void RefreshButton();
    void SetPurchased();
    /// The buy button was clicked.
    void OnBuyClick();
    bool Sold() const { return _sold; }
    /// Whether the good pays in diamonds (weapons and hero fragments) rather than gold.
    bool PaysDiamonds() const;

    engine::Ref<engine::UiImage> imgQuality, imgIcon, imgType, imgCost;
    engine::Ref<engine::Label> txtName, txtNum, txtDesc, txtCost;
    engine::Ref<engine::GameObject> goBtn, goMask;
    std::unique_ptr<GameEvent::EventAction> Event;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    Click _callback;
    bool _sold = false;
};

class Event2 : public EventBase {
public:
    static constexpr int kShortText = 1010;
    static constexpr int kExchangeTitle = 2166;
    static constexpr int kExchangeDesc = 2167;

    void Init(WndEvent& window, const GameEventData& dt) override;
    void Refresh() override;
    void Close() override;

    /// Opens the confirmation for `good`.
    void ItemOnClick(Event2Item& good);
    /// Buys the good being confirmed.
    void BuyOnClick();
    /// Shows the offer of `diamonds` for the missing gold.
    void ShowExchangeUI(int diamonds);
    void ExchangeOnClick();
    void CloseConfirm();
    void CloseExchange();

    std::array<engine::Ref<Event2Item>, 3> Btn;
    engine::Ref<engine::GameObject> BtnClose, goConfirm, goExchange, goBtnExchange;
    engine::Ref<Event2Item> itemConfirm;
    engine::Ref<engine::Label> txtTitleExchange, txtDescExchange, txtCostExchange;
    engine::Ref<Event2Item> currentItem;
    int cost = 0;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void Sold(Event2Item& good);
    void RefreshPrices();
};

}  // namespace game

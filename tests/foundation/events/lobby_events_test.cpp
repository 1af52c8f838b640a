// The named lobby events and the typed lobby broadcast.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"

namespace {

using game::BroadCastType;
using game::Callback;
using game::InvalidCastError;
using game::Messenger;
using game::MessengerEvent;
using game::MgrBroadCast;

struct Window : engine::Tracked {
    explicit Window(std::string* journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnRefresh() { *journal += name; }
    void OnRedDot(std::string_view text) { *journal += name + "[" + std::string(text) + "]"; }
    // Writes the name, the number of values and, if there are any, the first as a float. With 0.5f
    // in the list the bag writes "bag1=0.500000", since std::to_string prints six decimals.
    void OnSend(std::span<const std::any> values) {
        *journal += name + std::to_string(values.size());
        // any_cast needs the exact type: a double in the first place would throw
        // std::bad_any_cast, so senders in these tests must pass a float literal.
        if (!values.empty()) *journal += "=" + std::to_string(std::any_cast<float>(values[0]));
    }
    std::string* journal;
    std::string name;
};

// The world is declared first, so it exists before the windows and outlives them. The messenger
// and the typed broadcast are reached through static calls, so no test holds an object for them.
struct LobbyEvents : testing::Test {
    engine::World world;
    std::string heard;
    Window shop{&heard, "shop"}, bag{&heard, "bag"};
};

TEST(MessengerEvent, RedDotNamesArePageKeysInCapitals) {
    for (std::string_view key : {"equip", "Equip", "EQUIP"})
        EXPECT_EQ(MessengerEvent::RefreshRedDot(key), MessengerEvent::RefreshRedDot_Equip) << key;
    // This key is a special case: its event is not the key in capitals behind the usual prefix but
    // a constant with another name.
    EXPECT_EQ(MessengerEvent::RefreshRedDot("SeasonPass"), MessengerEvent::RefreshRedDot_SPReward);
    EXPECT_EQ(MessengerEvent::RefreshRedDot("CombinePassive"), "RefreshRedDot_COMBINEPASSIVE");
    // The computed name ends in capitals and differs from the constant's text, so a listener under
    // one does not hear a broadcast under the other.
    EXPECT_NE(MessengerEvent::RefreshRedDot("CombinePassive"), MessengerEvent::RefreshRedDot_CombinePassive);
}

TEST_F(LobbyEvents, ListenersHearTheirNameInOrder) {
    Messenger::AddListener(MessengerEvent::RefreshCurrency, Callback<>::Bind<&Window::OnRefresh>(shop));
    Messenger::AddListener(MessengerEvent::RefreshCurrency, Callback<>::Bind<&Window::OnRefresh>(bag));
    Messenger::AddListener(MessengerEvent::RefreshRedDot("Shop"),
                           Callback<std::string_view>::Bind<&Window::OnRedDot>(shop));
    Messenger::Broadcast(MessengerEvent::RefreshCurrency);
    // The type is spelled out because it has to match the listener's signature exactly; the
    // literal is then converted to a string_view.
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Shop, "1");
    EXPECT_EQ(heard, "shopbagshop[1]");

    heard.clear();
    Messenger::RemoveListener(MessengerEvent::RefreshCurrency, Callback<>::Bind<&Window::OnRefresh>(shop));
    Messenger::Broadcast(MessengerEvent::RefreshCurrency);
    Messenger::Broadcast(MessengerEvent::RefreshVIP);  // nobody listens: nothing happens
    EXPECT_EQ(heard, "bag");
    // Two listeners were added and one removed. The broadcasts in between do not use listeners up.
    EXPECT_EQ(Messenger::ListenerCount(MessengerEvent::RefreshCurrency), 1);
}

// The constant's text is not its own name: a listener under "RefreshRelicWhenUpdate" hears
// nothing, one under "RefreshRelicWhenAdded" does. Code that uses the constant on both sides is
// unaffected, but a listener added by literal text has to use the text the constant carries.
TEST_F(LobbyEvents, RelicEventsTravelUnderTheirText) {
    Messenger::AddListener("RefreshRelicWhenUpdate", Callback<>::Bind<&Window::OnRefresh>(bag));
    Messenger::Broadcast(MessengerEvent::RefreshRelicWhenUpdate);
    EXPECT_EQ(heard, "");
    Messenger::AddListener("RefreshRelicWhenAdded", Callback<>::Bind<&Window::OnRefresh>(shop));
    Messenger::Broadcast(MessengerEvent::RefreshRelicWhenUpdate);
    EXPECT_EQ(heard, "shop");
}

TEST_F(LobbyEvents, MismatchedArgumentsAreRefused) {
    Messenger::AddListener(MessengerEvent::RefreshKeyState, Callback<int>::From([](int) {}));
    EXPECT_THROW(Messenger::AddListener(MessengerEvent::RefreshKeyState, Callback<>::From([] {})),
                 InvalidCastError);
    EXPECT_THROW(Messenger::Broadcast(MessengerEvent::RefreshKeyState), InvalidCastError);
    // A float is not converted for an int listener; the argument types must be the same.
    EXPECT_THROW(Messenger::Broadcast<float>(MessengerEvent::RefreshKeyState, 1.0f), InvalidCastError);
    // The refused calls left the int listener in place, so the matching broadcast still goes
    // through without throwing.
    Messenger::Broadcast<int>(MessengerEvent::RefreshKeyState, 2);
}

// Nothing is caught on the way: the exception leaves Broadcast, and the shop, listed behind the
// thrower, is not called. A sender has to expect exceptions from its listeners.
TEST_F(LobbyEvents, AListenersExceptionReachesTheSender) {
    Messenger::AddListener(MessengerEvent::RefreshVIP,
                           Callback<>::From([] { throw std::runtime_error("vip"); }));
    Messenger::AddListener(MessengerEvent::RefreshVIP, Callback<>::Bind<&Window::OnRefresh>(shop));
    EXPECT_THROW(Messenger::Broadcast(MessengerEvent::RefreshVIP), std::runtime_error);
    EXPECT_EQ(heard, "");
}

// A kind holds one receiver. The bag's registration is ignored while the shop's stands, so two
// sends without values write "shop0" twice. Only after the kind is unregistered can the bag take
// the place.
TEST_F(LobbyEvents, TheFirstRegistrationOfAKindWins) {
    MgrBroadCast::ReginBroadCast(BroadCastType::UIRefreshRedDot,
                                 game::BroadCastItem::DelegateMethod::Bind<&Window::OnSend>(shop));
    MgrBroadCast::ReginBroadCast(BroadCastType::UIRefreshRedDot,
                                 game::BroadCastItem::DelegateMethod::Bind<&Window::OnSend>(bag));
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRedDot);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRedDot);
    EXPECT_EQ(heard, "shop0shop0");

    // Nobody registered: the send returns at once.
    const std::array<std::any, 1> value{0.5f};
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshButton, value);
    EXPECT_EQ(heard, "shop0shop0");

    heard.clear();
    MgrBroadCast::UnReginBroadCast(BroadCastType::UIRefreshRedDot);
    MgrBroadCast::ReginBroadCast(BroadCastType::UIRefreshRedDot,
                                 game::BroadCastItem::DelegateMethod::Bind<&Window::OnSend>(bag));
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRedDot, value);
    EXPECT_EQ(heard, "bag1=0.500000");
    // Pins the number behind this kind, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(BroadCastType::UIRefreshSetRedTogShare), 66);
}

}  // namespace
